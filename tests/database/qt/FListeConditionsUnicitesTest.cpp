// The uniqueness dialogs driven as a user would, from the inspector's "ControleUnicite" row:
// a control added through the SQL editor and the formula editor, a warning turned into an error,
// the list saved errors first and the tpl_config compared byte for byte; the kind switch, the
// refusal of an empty control and Cancel.
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <string>

#include "../BddExemple.h"
#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DialoguesBDD.h"
#include "database/qt/DlgRequeteSQL.h"
#include "database/qt/FListeConditionsUnicites.h"
#include "designer/StructListeUnicites.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/ServiceDialoguesBDD.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "support/TestSupport.h"
#include "SupportDialoguesBDD.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

using namespace plat::litteraux;

namespace {

class Unicites : public ::testing::Test {
protected:
    Unicites()
    {
        vttest::RemplitBddExemple(bdd);
        GestionnaireBDD = &bdd;
        EXPECT_TRUE(doc.ChargeTexte(vttest::ReadBytes(vttest::DataDir() / "database" / "unicites.qrb")));
        etape = doc.TrouveBloc("tpl_traitement", 0);
        zones.AjouteLigne("ZONE_A", "Saisie");
    }
    ~Unicites() override { GestionnaireBDD = nullptr; }

    static void Clique(TGroupeRadio* g, int i) { g->findChildren<QAbstractButton*>()[i]->click(); }
    static void AttendsMinuterie(TFenCtrlUniciteEnreg* c)
    {
        EXPECT_FALSE(c->btnRequeteCtrlUnicite->isEnabled());
        EXPECT_TRUE(vttest::Attends([c] { return c->btnRequeteCtrlUnicite->isEnabled(); }));
    }

    TGestionnaireBDD bdd{"T"};
    TStructureQRB doc;
    TtplBlocQRB* etape = nullptr;
    TListeTabStrings zones;
    vttest::MessagesInstalles messages;
};

TEST_F(Unicites, EditedFromTheInspectorRowAndSavedErrorsFirst)
{
    TStructListeUnicites liste;
    liste.Charge(etape);
    ASSERT_EQ(liste.Controles.size(), 2u);
    InstalleDialoguesBDD();
    vttest::GrilleFixe grille;
    grille.valeurs = {{"Table BDD", "client"}};
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "ControleUnicite";
    ligne.ListeUnicites = &liste;
    ligne.ZonesEcran = &zones;
    std::string cellule = "Oui";
    vttest::QuandModal<TFenListeConditionsUnicites>([this](TFenListeConditionsUnicites* l) {
        EXPECT_EQ(FenListeConditionsUnicites, l);
        ASSERT_EQ(l->lstListeUnicitesErreur->topLevelItemCount(), 1);
        ASSERT_EQ(l->lstListeUnicitesAvertissement->topLevelItemCount(), 1);
        EXPECT_EQ(l->lstListeUnicitesErreur->topLevelItem(0)->text(0), "Aucune condition");
        // A new error control, advanced, written in the SQL editor, with a condition.
        vttest::QuandModal<TFenCtrlUniciteEnreg>([this](TFenCtrlUniciteEnreg* c) {
            AttendsMinuterie(c);
            c->btnOK->click();
            EXPECT_EQ(messages.messages.back().texte, "Formule d'unicité obligatoire"_ansi);
            Clique(c->grpTypeControle, 1);
            EXPECT_EQ(c->btnRequeteCtrlUnicite->text(), QString::fromUtf8("Requête complète unicité"));
            EXPECT_TRUE(c->lblInfoControleAvance->isVisibleTo(c));
            vttest::QuandModal<TDlgRequeteSQL>([](TDlgRequeteSQL* s) {
                EXPECT_FALSE(s->btnAssistantRequete->isVisibleTo(s));
                s->AdvMemo1->setText("SELECT count(*) FROM client WHERE client.nom='x'");
                s->btnOK->click();
            });
            c->btnRequeteCtrlUnicite->click();
            EXPECT_EQ(c->memoAffCtrlUnicite->toPlainText(), "SELECT count(*) FROM client WHERE client.NOM='x'");
            vttest::QuandModal<TDlgFormule>([](TDlgFormule* f) {
                ASSERT_TRUE(f->DonneZonesEcran());
                f->AdvMemo1->setText("1");
                f->btnOK->click();
            });
            c->btnConditionApplicationUnicite->click();
            c->btnOK->click();
        });
        l->btnAjouterUniciteErreur->click();
        // The warning becomes an error: it goes to the end of the error list.
        l->lstListeUnicitesAvertissement->topLevelItem(0)->setSelected(true);
        vttest::QuandModal<TFenCtrlUniciteEnreg>([](TFenCtrlUniciteEnreg* c) {
            EXPECT_EQ(c->grpTypeUnicite->ItemIndex(), 1);
            Clique(c->grpTypeUnicite, 0);
            c->btnOK->click();
        });
        l->btnModifierUniciteAvertissement->click();
        EXPECT_EQ(l->lstListeUnicitesAvertissement->topLevelItemCount(), 0);
        ASSERT_EQ(l->lstListeUnicitesErreur->topLevelItemCount(), 3);
        EXPECT_EQ(l->lstListeUnicitesErreur->topLevelItem(2)->text(1), "CLIENT.VILLE = {CLIENT.VILLE}");
        l->btnOK->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "Oui");
    liste.Sauve(&doc, etape);
    std::string texte;
    ASSERT_TRUE(doc.Serialise(texte));
    EXPECT_EQ(texte, vttest::ReadBytes(vttest::DataDir() / "database" / "unicites.attendu.qrb"));
    plat::InstalleService<ServiceDialoguesBDD>(nullptr);
}

TEST_F(Unicites, KindSwitchEmptiesTheTextAndCancelKeepsTheList)
{
    std::string controle = "CLIENT.NOM = {CLIENT.NOM}", message, condition = "Aucune condition", typeU = "1",
                typeC = "0";
    {
        TFenCtrlUniciteEnreg c(nullptr, "client", &zones, &controle, &message, &condition, &typeU, &typeC);
        c.show();
        EXPECT_TRUE(c.lblInfoControleStandard->isVisibleTo(&c));
        EXPECT_FALSE(c.grpTypeControle->isEnabled());
        AttendsMinuterie(&c);
        Clique(c.grpTypeControle, 1);
        EXPECT_EQ(controle, "");
        EXPECT_EQ(c.memoAffCtrlUnicite->toPlainText(), "");
        c.btnOK->click();
        EXPECT_EQ(c.result(), 0);
        c.btnAnnuler->click();
    }
    // "Aucune condition" typed as a condition reads back as none.
    TStructListeUnicites liste;
    auto u = std::make_unique<TStructUneUnicite>();
    u->ControleUnicite = "X";
    u->ConditionApplicationUnicite = "Aucune condition";
    u->TypeUnicite = 2;
    liste.Controles.push_back(std::move(u));
    {
        TFenListeConditionsUnicites l(nullptr, "client", &zones, &liste);
        EXPECT_EQ(l.lstListeUnicitesAvertissement->topLevelItem(0)->text(0), "Aucune condition");
        l.btnOK->click();
    }
    ASSERT_EQ(liste.Controles.size(), 1u);
    EXPECT_EQ(liste.Controles.front()->ConditionApplicationUnicite, "");
    {
        TFenListeConditionsUnicites l(nullptr, "client", &zones, &liste);
        l.lstListeUnicitesAvertissement->topLevelItem(0)->setSelected(true);
        messages.reponses = {true};
        l.btnSupprimerUniciteAvertissement->click();
        EXPECT_EQ(messages.messages.back().texte, "Confirmer la suppression du contrôle d'unicité"_ansi);
        EXPECT_EQ(l.lstListeUnicitesAvertissement->topLevelItemCount(), 0);
        l.btnAnnuler->click();
    }
    EXPECT_EQ(liste.Controles.size(), 1u);
    TFenListeConditionsUnicites l(nullptr, "client", &zones, &liste);
    l.lstListeUnicitesAvertissement->topLevelItem(0)->setSelected(true);
    messages.reponses = {true};
    l.btnSupprimerUniciteAvertissement->click();
    l.btnOK->click();
    EXPECT_TRUE(liste.Controles.empty());
}

} // namespace
