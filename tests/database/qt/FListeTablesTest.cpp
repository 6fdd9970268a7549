// The tables window: rows and engines, a new table with its links, deletion rules, engines of
// several rows, editing a table in its properties window, and what OK and Cancel hand over.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BddExemple.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FAssistantLienAvecAutresTables.h"
#include "database/qt/FAssistantNomTable.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FListeTables.h"
#include "database/qt/FPtesChamp.h"
#include "database/qt/LignesLangues.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "ParcoursTables.h"
#include "SupportDialoguesBDD.h"

using namespace plat::litteraux;

namespace {

QStringList Lignes(const QTreeWidget* l, int colonne = 0)
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        r << l->topLevelItem(i)->text(colonne);
    return r;
}

class ListeTables : public ::testing::Test {
protected:
    ListeTables()
    {
        vttest::RemplitBddExemple(bdd);
        bdd.Tables.push_back(std::make_unique<TTableBDD>("sys_users"));
        bdd.Tables.push_back(std::make_unique<TTableBDD>("Zeta"));
        bdd.Tables.back()->Moteur = "InnoDB";
        GestionnaireBDD = &bdd;
    }
    ~ListeTables() override { GestionnaireBDD = nullptr; }
    void Selectionne(TFenListeTables& f, const QString& nom)
    {
        auto* lstListeTables = vttest::Enfant<QTreeWidget>(f, "lstListeTables");
        lstListeTables->clearSelection();
        for (int i = 0; i < lstListeTables->topLevelItemCount(); ++i)
            if (lstListeTables->topLevelItem(i)->text(0) == nom) {
                lstListeTables->setCurrentItem(lstListeTables->topLevelItem(i));
                lstListeTables->topLevelItem(i)->setSelected(true);
            }
    }

    TGestionnaireBDD bdd{"crm"};
    vttest::MessagesInstalles messages;
};

TEST_F(ListeTables, RowsSortedByBytesWithEngines)
{
    TFenListeTables f(nullptr);
    EXPECT_EQ(f.windowTitle(), "Liste tables");
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(f, "lstListeTables")), (QStringList{"Zeta", "client", "commande", "ligne", "sys_users"}));
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListeTables")->currentItem()->text(0), "Zeta");
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboMoteur")->currentText(), "InnoDB");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtNbTables")->text(), "5");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListeTables")->topLevelItem(4)->background(0).color(), QColor(220, 220, 220));
    Selectionne(f, "client");
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboMoteur")->currentText(), "MyISAM");
    TGestionnaireBDD vide("vide");
    TFenListeTables g(nullptr, &vide);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(g, "lstListeTables")->topLevelItemCount(), 0);
    EXPECT_EQ(vttest::Enfant<QLineEdit>(g, "edtNbTables")->text(), "0");
    EXPECT_EQ(vttest::Enfant<QComboBox>(g, "cboMoteur")->currentIndex(), -1);
}

TEST_F(ListeTables, NewTableWithLinksThenCancelLeavesTheDescription)
{
    TFenListeTables f(nullptr);
    messages.reponses = {true, false};
    vttest::QuandModal<TFenAssistantNomTable>([](TFenAssistantNomTable* d) {
        vttest::Tape(vttest::Enfant<TEditIdentifiant>(*d, "edtNomTable"), "facture");
        d->edtNomTableExit();
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::QuandModal<TFenAssistantLienAvecAutresTables>([](TFenAssistantLienAvecAutresTables* d) {
        EXPECT_EQ(d->windowTitle(), "Etablir un lien entre la nouvelle table <facture> et d'autres tables");
        QTreeWidget* l = vttest::Enfant<QTreeWidget>(*d, "lstTablesLiees");
        EXPECT_EQ(Lignes(l, 1), (QStringList{"Non", "Non", "Non", "Non", "Non"}));
        // A dependency needs the link first; cutting the link cuts the dependency.
        l->setCurrentItem(l->topLevelItem(0));
        vttest::Enfant<QPushButton>(*d, "btnNameDependanceSuppression")->click();
        EXPECT_EQ(l->topLevelItem(0)->text(2), "Non");
        vttest::Enfant<QPushButton>(*d, "btnLien")->click();
        EXPECT_EQ(vttest::Enfant<QPushButton>(*d, "btnLien")->text(), "Couper le lien");
        EXPECT_EQ(vttest::Enfant<QLabel>(*d, "lblLien")->text(), "Un lien est paramétré entre la table <facture> et la table <client>"_utf8);
        vttest::Enfant<QPushButton>(*d, "btnNameDependanceSuppression")->click();
        EXPECT_EQ(l->topLevelItem(0)->text(2), "Oui");
        vttest::Enfant<QPushButton>(*d, "btnLien")->click();
        EXPECT_EQ(l->topLevelItem(0)->text(2) + l->topLevelItem(0)->text(1), "NonNon");
        vttest::Enfant<QPushButton>(*d, "btnLien")->click();
        vttest::Enfant<QPushButton>(*d, "btnNameDependanceSuppression")->click();
        l->setCurrentItem(l->topLevelItem(2));
        vttest::Enfant<QPushButton>(*d, "btnLien")->click();
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnAjouter")->click();
    ASSERT_GE(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages[0].texte, "Souhaitez-vous établir des liens d'autres tables ?"_ansi);
    EXPECT_EQ(messages.messages[1].texte, "Cliquez sur le bouton <Etablir le lien> au préalable"_ansi);
    EXPECT_EQ(messages.messages[2].texte, "Souhaitez-vous ouvrir la fenêtre de propriétés de la table <facture> créée"_ansi);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListeTables")->currentItem()->text(0), "facture");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtNbTables")->text(), "6");
    const TTableBDD& t = *f.Tables().back();
    ASSERT_EQ(t.Champs.size(), 11u);
    EXPECT_EQ(t.Champs[1]->Nom, "facture.PID_CLIENT");
    EXPECT_TRUE(t.Champs[1]->SuppressionParParent);
    EXPECT_EQ(t.Champs[2]->Nom, "facture.PID_LIGNE");
    EXPECT_FALSE(t.Champs[2]->SuppressionParParent);
    vttest::Enfant<QPushButton>(f, "btnAnnuler")->click();
    EXPECT_EQ(bdd.Tables.size(), 5u);
}

TEST_F(ListeTables, DeletionRulesAndEnginesOfSelectedRows)
{
    TFenListeTables f(nullptr);
    Selectionne(f, "sys_users");
    vttest::Enfant<QPushButton>(f, "btnSupprimerTable")->click();
    EXPECT_EQ(messages.messages.back().texte, "La table <sys_users> ne peut être supprimée"_ansi);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListeTables")->topLevelItemCount(), 5);
    Selectionne(f, "ligne");
    messages.reponses = {true};
    vttest::Enfant<QPushButton>(f, "btnSupprimerTable")->click();
    EXPECT_EQ(messages.messages.back().texte, "Confirmer la suppression de la table <ligne>");
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(f, "lstListeTables")), (QStringList{"Zeta", "client", "commande", "sys_users"}));
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListeTables")->currentItem()->text(0), "sys_users");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtNbTables")->text(), "4");
    // Three rows to InnoDB: No puts the combo back, Yes changes tables and rows.
    for (bool reponse : {false, true}) {
        vttest::Enfant<QTreeWidget>(f, "lstListeTables")->clearSelection();
        for (int i : {0, 1, 2})
            vttest::Enfant<QTreeWidget>(f, "lstListeTables")->topLevelItem(i)->setSelected(true);
        vttest::Enfant<QComboBox>(f, "cboMoteur")->setCurrentIndex(0);
        messages.reponses = {reponse};
        vttest::Enfant<QComboBox>(f, "cboMoteur")->setCurrentIndex(1);
        emit vttest::Enfant<QComboBox>(f, "cboMoteur")->activated(1);
        EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboMoteur")->currentIndex(), reponse ? 1 : 0);
    }
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(f, "lstListeTables"), 1), (QStringList{"InnoDB", "InnoDB", "InnoDB", "MyISAM"}));
    vttest::Enfant<QPushButton>(f, "btnOK")->click();
    ASSERT_EQ(bdd.Tables.size(), 4u);
    EXPECT_EQ(bdd.ChercheTable("client")->Moteur, "InnoDB");
    EXPECT_EQ(bdd.ChercheTable("ligne"), nullptr);
}

// The engine question as its message box shows it, accents and all; No keeps the engine.
TEST_F(ListeTables, EngineQuestionReadsInFrench)
{
    plat::ServiceMessagesQt boites;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&boites);
    TFenListeTables f(nullptr);
    Selectionne(f, "client");
    auto* cboMoteur = vttest::Enfant<QComboBox>(f, "cboMoteur");
    cboMoteur->setCurrentIndex(0);
    QString titre, texte;
    vttest::QuandModal<QMessageBox>([&](QMessageBox* m) {
        titre = m->windowTitle();
        texte = m->text();
        m->button(QMessageBox::No)->click();
    });
    cboMoteur->setCurrentIndex(1);
    emit cboMoteur->activated(1);
    EXPECT_EQ(titre, QStringLiteral("Changement de moteur de stockage de la table")) << titre.toStdString();
    EXPECT_EQ(texte, QStringLiteral("Souhaitez-vous affecter le moteur <InnoDB> aux tables sélectionnées"))
        << texte.toStdString();
    EXPECT_EQ(cboMoteur->currentIndex(), 0);
}

TEST_F(ListeTables, EditingATableInItsPropertiesWindow)
{
    TFenListeTables f(nullptr);
    Selectionne(f, "client");
    vttest::QuandModal<TFenConfigTable>([](TFenConfigTable* d) {
        vttest::Enfant<TEditIdentifiant>(*d, "edtNomTable")->setText("clients");
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnModifierTable")->click();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListeTables")->currentItem()->text(0), "client");
    vttest::QuandModal<TFenConfigTable>([](TFenConfigTable* d) {
        EXPECT_EQ(d->windowTitle(), "Propriétés de la table <client>"_utf8);
        vttest::Enfant<TEditIdentifiant>(*d, "edtNomTable")->setText("clients");
        vttest::Enfant<QCheckBox>(*d, "cacTypeMultiUsers")->setChecked(true);
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnModifierTable")->click();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListeTables")->currentItem()->text(0), "clients");
    vttest::Enfant<QPushButton>(f, "btnOK")->click();
    const TTableBDD* t = bdd.ChercheTable("clients");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Champs[0]->Nom, "clients.ID_CLIENTS");
    EXPECT_TRUE(t->TypeMultiUsers);
    // The multi-user table was added without a question; the link index follows the new name.
    EXPECT_TRUE(bdd.ChercheTable("sys_multi_users"));
    EXPECT_EQ(bdd.Tables.back()->Nom, "sys_multi_users");
    // Clearing the flag asks before removing it.
    TFenListeTables g(nullptr);
    Selectionne(g, "clients");
    vttest::QuandModal<TFenConfigTable>([](TFenConfigTable* d) {
        vttest::Enfant<QCheckBox>(*d, "cacTypeMultiUsers")->setChecked(false);
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(g, "btnModifierTable")->click();
    messages.reponses = {true};
    vttest::Enfant<QPushButton>(g, "btnOK")->click();
    EXPECT_EQ(messages.messages.back().titre, "Aucune table en mode multi-users détectée"_ansi);
    EXPECT_FALSE(bdd.ChercheTable("sys_multi_users"));
}

} // namespace

namespace {

std::vector<std::string> Noms(const TListeTables& tables)
{
    std::vector<std::string> r;
    for (const auto& t : tables)
        r.push_back(t->Nom);
    return r;
}

// Every table opened in its properties window and closed with OK, then with Cancel: the
// description keeps its order (the order of the Table lines) and is reported unchanged; an
// edited engine is reported, and its table goes to the end.
TEST_F(ListeTables, UntouchedPropertiesKeepTheOrderAndReportNoChange)
{
    // Table names are lower case by rule: an OK writes a name in upper case in lower case.
    bdd.ChercheTable("Zeta")->Nom = "zeta";
    const std::vector<std::string> avant = Noms(bdd.Tables);
    ASSERT_GE(avant.size(), 3u);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TFenListeTables f(nullptr);
        for (int i = 0; i < vttest::Enfant<QTreeWidget>(f, "lstListeTables")->topLevelItemCount(); ++i) {
            Selectionne(f, vttest::Enfant<QTreeWidget>(f, "lstListeTables")->topLevelItem(i)->text(0));
            vttest::QuandModal<TFenConfigTable>([ok](TFenConfigTable* d) { (ok ? vttest::Enfant<QPushButton>(*d, "btnOk") : vttest::Enfant<QPushButton>(*d, "btnAnnuler"))->click(); });
            vttest::Enfant<QPushButton>(f, "btnModifierTable")->click();
        }
        EXPECT_EQ(Noms(f.Tables()), avant);
        vttest::Enfant<QPushButton>(f, "btnOK")->click();
        EXPECT_FALSE(f.StructureModifiee());
        EXPECT_EQ(Noms(bdd.Tables), avant);
    }
    TFenListeTables f(nullptr);
    Selectionne(f, "client");
    vttest::QuandModal<TFenConfigTable>([](TFenConfigTable* d) {
        auto* cboMoteur = vttest::Enfant<QComboBox>(*d, "cboMoteur");
        cboMoteur->setCurrentIndex(cboMoteur->currentIndex() == 0 ? 1 : 0);
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnModifierTable")->click();
    vttest::Enfant<QPushButton>(f, "btnOK")->click();
    EXPECT_TRUE(f.StructureModifiee());
    std::vector<std::string> apres = avant;
    std::erase(apres, "client");
    apres.push_back("client");
    EXPECT_EQ(Noms(bdd.Tables), apres);
}

// A description as the dossier's Table lines give it (primary-key names set, labels in one of
// the two languages): every table's and every field's properties closed with OK untouched, the
// tables window reports no change; a label given to a field is reported.
TEST(ListeTablesChargees, UntouchedTableAndFieldPropertiesReportNoChange)
{
    TGestionnaireBDD bdd{"crm"};
    bdd.AjouteTableDepuisLigne("client;ID_CLIENT(A:P:32:TEXTE|FR=Identifiant),NOM(A:I:50:TEXTE|FR=Nom:TEXTE|EN=Name),"
                               "SOLDE(R:N:10.2:NB_DEC=2:TEXTE|FR=Solde);0;0;TEXTE|FR=Clients;;;0;0;InnoDB");
    bdd.AjouteTableDepuisLigne("ligne;ID_LIGNE(A:P:32),PID_CLIENT(A:I:32),SYS_NO_LIGNE(N:N:10:NB_DEC=2);0;0;;;;0;0");
    ASSERT_EQ(bdd.Tables.size(), 2u);
    ASSERT_EQ(bdd.Tables[0]->ClePrimaire, "client.ID_CLIENT");
    TParamLangues langues;
    vttest::InstalleLangues(langues, {{"FR", "fran\xE7" "ais"}, {"EN", "anglais"}});
    GestionnaireBDD = &bdd;
    vttest::MessagesInstalles messages;
    for (const bool edite : {false, true}) {
        SCOPED_TRACE(edite ? "a label given" : "untouched");
        int champs = 0;
        TFenListeTables f(nullptr);
        vttest::ParcourtTablesEtChamps(f, [&](TFenPtesChamp& p) {
            // The English label of the first field, empty before.
            if (++champs == 1 && edite)
                vttest::Tape(vttest::Enfant<TLignesLangues>(p, "lignesLangues")->Edit(1), "Identifier");
        });
        vttest::Enfant<QPushButton>(f, "btnOK")->click();
        EXPECT_EQ(f.StructureModifiee(), edite);
        EXPECT_EQ(champs, 6);
    }
    EXPECT_NE(bdd.ChercheTable("client")->DonneLigne({}).find("TEXTE|EN=Identifier"), std::string::npos);
    EXPECT_EQ(messages.messages.size(), 0u);
    GestionnaireBDD = nullptr;
    ParamLangues = nullptr;
}

} // namespace
