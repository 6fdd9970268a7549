// The zone, file, current-filter and cube wizards driven offscreen on a dossier with a database
// description and real QRB files: lists filled, choices made, the returned text or the refusal.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../DossierDonnees.h"
#include "AideDialoguesFormules.h"
#include "base/ListeTabStrings.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/FFmlAssistants.h"
#include "formula/qt/FFmlAssistantsDonnees.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

using namespace plat::litteraux;

namespace {

using Reglages = std::function<void(TFenFmlAssistantTable&)>;

QComboBox* Liste(TFenFmlAssistantTable& w, std::string_view nom)
{
    return qobject_cast<QComboBox*>(w.Controle(nom));
}

QStringList Elements(TFenFmlAssistantTable& w, std::string_view nom)
{
    QStringList textes;
    if (QComboBox* l = Liste(w, nom))
        for (int i = 0; i < l->count(); ++i)
            textes << l->itemText(i);
    return textes;
}

void EcritArgument(TFenFmlAssistant& w, std::string_view bouton, const QString& texte)
{
    QuandModal<TDlgFormule>([texte](TDlgFormule& e) {
        e.AdvMemo1->setText(texte);
        e.btnOK->click();
    });
    w.BoutonArgument(bouton)->click();
}

std::unique_ptr<TFenFmlAssistantTable> Ouvre(TDlgFormule& editeur, std::string_view appel, std::string* retour)
{
    for (auto& [prefixe, fabrique] : AssistantsStandard())
        if (prefixe == appel)
            if (auto* w = dynamic_cast<TFenFmlAssistantTable*>(fabrique(editeur, retour)))
                return std::unique_ptr<TFenFmlAssistantTable>(w);
    return nullptr;
}

class FenFmlAssistantsDonnees : public ::testing::Test, public DossierDonnees {
protected:
    FenFmlAssistantsDonnees() { GestionnaireBDD = &Bdd; }
    ~FenFmlAssistantsDonnees() override { GestionnaireBDD = nullptr; }

    // Opens the wizard of `appel`, applies `reglages`, presses "Ok": the returned text, or "!"
    // and the one message shown (the window then stays open).
    std::string Joue(TDlgFormule& editeur, std::string_view appel, const Reglages& reglages = {})
    {
        MessagesFormules messages;
        std::string retour;
        const auto w = Ouvre(editeur, appel, &retour);
        if (!w) {
            ADD_FAILURE() << "no wizard for " << appel;
            return {};
        }
        w->show();
        if (reglages)
            reglages(*w);
        w->btnOK->click();
        if (messages.messages.empty()) {
            EXPECT_EQ(w->result(), QDialog::Accepted);
            return retour;
        }
        EXPECT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(retour.empty());
        return "!" + messages.messages[0].texte;
    }
};

} // namespace

TEST_F(FenFmlAssistantsDonnees, ZonesEtFichiers)
{
    std::string formule;
    TListeTabStrings zonesEcran;
    zonesEcran.AjouteLigne(std::string("CLIENT.NOM"), std::string("Saisie"));
    TDlgFormule editeur(nullptr, &formule, &zonesEcran);
    const auto argument = [](std::string_view bouton, QString texte) {
        return [bouton, texte](TFenFmlAssistantTable& w) { EcritArgument(w, bouton, texte); };
    };
    const auto nbFichiersRepertoire = [](int chemin, QString relatif) {
        return [chemin, relatif](TFenFmlAssistantTable& w) {
            w.Controle("grpCible")->findChild<QButtonGroup*>()->button(0)->click();
            Liste(w, "cboCheminBase")->setCurrentIndex(chemin);
            if (!relatif.isEmpty())
                EcritArgument(w, "btnRepertoireRelatif", relatif);
        };
    };
    const struct {
        const char* nom;
        TStructureQRB* document;
        std::string appel;
        Reglages reglages;
        std::string attendu;
    } cas[] = {
        {"zone modifiee", &Ecran, "#ZoneModifieeOk[", {}, "{CLIENT.NOM}"},
        {"zone modifiee sans etape", &Edition, "#ZoneModifieeOk[", {},
         "!" + std::string("Nom de la zone à tester obligatoire"_ansi)},
        {"fichier existe", &Ecran, "#FichierExiste[", argument("btnNomFichier", "'factures/' . <CODE_LANGUE> . '.pdf'"),
         "<REP_DOSSIER_WORK_SYSTEM>;'factures/' . <CODE_LANGUE> . '.pdf'"},
        {"fichier existe vide", &Ecran, "#FichierExiste[", {}, "!Nom du fichier obligatoire"},
        {"nb fichiers liste", &Ecran, "#NbFichiersDansRepertoire[", {}, "LST_DOCS"},
        {"nb fichiers liste vide", &Edition, "#NbFichiersDansRepertoire[", {}, ""},
        {"nb fichiers repertoire", &Ecran, "#NbFichiersDansRepertoire[", nbFichiersRepertoire(1, {}),
         "<REP_DOSSIER_WORK_TMP>"},
        {"nb fichiers relatif", &Ecran, "#NbFichiersDansRepertoire[", nbFichiersRepertoire(2, "'docs/'"),
         "<REP_DOSSIER_WORK_USERS>;'docs/'"},
        {"charge fichier", &Ecran, "#ChargeFichier[",
         argument("btnDateAConvertir", "<REP_DOSSIER_WORK_SYSTEM> . 'a.txt'"), "<REP_DOSSIER_WORK_SYSTEM> . 'a.txt'"},
        {"charge fichier vide", &Ecran, "#ChargeFichier[", {}, "!Nom de fichier obligatoire"},
        {"filtre en cours", &Ecran, "#FiltreEnCours[", {}, "LISTE_CLIENTS"},
        {"filtre en cours sans liste", nullptr, "#FiltreEnCours[", {}, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        StructureQRBCourante = c.document;
        EXPECT_EQ(Joue(editeur, c.appel, c.reglages), c.attendu);
    }
}

TEST_F(FenFmlAssistantsDonnees, DispositionDuComptageDeFichiers)
{
    StructureQRBCourante = &Ecran;
    std::string formule, retour;
    TDlgFormule editeur(nullptr, &formule);
    const auto w = Ouvre(editeur, "#NbFichiersDansRepertoire[", &retour);
    ASSERT_NE(w, nullptr);
    w->show();
    EXPECT_EQ(Elements(*w, "cboCheminBase"),
              (QStringList{"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>"}));
    const auto visibles = [&](bool repertoire) {
        EXPECT_EQ(w->Controle("cboCheminBase")->isVisible(), repertoire);
        EXPECT_EQ(w->LibelleDe("cboCheminBase")->isVisible(), repertoire);
        EXPECT_EQ(w->BoutonArgument("btnRepertoireRelatif")->isVisible(), repertoire);
        EXPECT_EQ(w->Controle("cboObjetListe")->isVisible(), !repertoire);
        EXPECT_EQ(w->LibelleDe("cboObjetListe")->isVisible(), !repertoire);
    };
    visibles(false);
    auto* groupe = w->Controle("grpCible")->findChild<QButtonGroup*>();
    groupe->button(0)->click();
    visibles(true);
    groupe->button(1)->click();
    visibles(false);
}

TEST_F(FenFmlAssistantsDonnees, CubeParLEditeur)
{
    InscritAssistantsStandard();
    StructureQRBCourante = &Ecran;
    TListeTabStrings dimensions, valeurs, aucune;
    dimensions.AjouteLigne(std::string("REGION"), std::string("A"));
    dimensions.AjouteLigne(std::string("ANNEE"), std::string("N"));
    valeurs.AjouteLigne(std::string("MONTANT"), std::string("N"));
    valeurs.AjouteLigne(std::string("D'ORIGINE"), std::string("N"));
    const struct {
        const char* nom;
        const TListeTabStrings* ecran;
        std::string piece;
        std::function<void(TFenFmlAssistantTable&)> reglage;
        std::string attendu;
    } cas[] = {
        {"comptage vide", &valeurs, "#Comptage[", {}, "#Comptage[]"},
        {"comptage dimension", &valeurs, "#Comptage[",
         [](TFenFmlAssistantTable& w) { Liste(w, "cboColonneACompter")->setCurrentText("REGION"); },
         "#Comptage['REGION']"},
        {"total", &valeurs, "#Total[", {}, "#Total['D'ORIGINE']"},
        {"total sans colonne", &aucune, "#Total[", {}, "#Total['']"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string formule;
        TDlgFormule editeur(nullptr, &formule, c.ecran, &dimensions);
        editeur.ModeAgregats = true;
        editeur.show();
        editeur.ElementAInserer = c.piece;
        QuandModal<TFenFmlAssistantTable>([&](TFenFmlAssistantTable& w) {
            if (c.piece == "#Comptage[") {
                EXPECT_EQ(Elements(w, "cboColonneACompter"), (QStringList{"", "ANNEE", "REGION"}));
                EXPECT_EQ(Liste(w, "cboColonneACompter")->currentIndex(), 0);
            }
            if (c.reglage)
                c.reglage(w);
            w.btnOK->click();
        });
        editeur.InsereElement();
        EXPECT_EQ(plat::DepuisQString(editeur.AdvMemo1->text()), c.attendu);
    }
    // Outside a cube the database wizards answer these prefixes; the cube ones do not open.
    std::string formule, retour;
    TDlgFormule editeur(nullptr, &formule, &valeurs, &dimensions);
    EXPECT_EQ(Ouvre(editeur, "#Comptage[", &retour), nullptr);
    EXPECT_EQ(Ouvre(editeur, "#Total[", &retour), nullptr);
}
