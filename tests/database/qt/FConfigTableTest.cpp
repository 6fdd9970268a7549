// The table properties window and the field properties dialog: renaming, adding fields of each
// kind, the special groups, deletion rules, engines, and the field dialog's controls both ways.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../BddExemple.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FAssistantNomTable.h"
#include "database/qt/FChoixTableLiee.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FPtesChamp.h"
#include "database/qt/LignesLangues.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "platform/TexteAnsi.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "SupportDialoguesBDD.h"

using namespace plat::litteraux;

namespace {

QStringList Colonne(const QTreeWidget* l, int colonne = 0)
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        r << l->topLevelItem(i)->text(colonne);
    return r;
}

void Choisit(QTreeWidget* l, const QString& texte)
{
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0) == texte)
            l->setCurrentItem(l->topLevelItem(i));
}

class ConfigTable : public ::testing::Test {
protected:
    ConfigTable()
    {
        vttest::RemplitBddExemple(bdd);
        vttest::InstalleLangues(langues, {{"FR", "fran\xE7" "ais"}, {"RU", "russe"}});
        GestionnaireBDD = &bdd;
    }
    ~ConfigTable() override
    {
        GestionnaireBDD = nullptr;
        ParamLangues = nullptr;
    }
    TTableBDD& Client() { return *bdd.Tables[0]; }

    TGestionnaireBDD bdd{"crm"};
    TParamLangues langues;
    vttest::MessagesInstalles messages;
};

TEST_F(ConfigTable, RenameCancelThenOk)
{
    {
        TFenConfigTable f(nullptr, &Client(), &bdd.Tables);
        EXPECT_EQ(Colonne(vttest::Enfant<QTreeWidget>(f, "lstListeChamps")).first(), "ACTIF");
        EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtNbChamps")->text(), "10");
        vttest::Enfant<TEditIdentifiant>(f, "edtNomTable")->setText("clients");
        EXPECT_EQ(f.Champs()[0]->Nom, "clients.ID_CLIENTS");
        vttest::Enfant<QPushButton>(f, "btnAnnuler")->click();
    }
    EXPECT_EQ(Client().Nom, "client");
    EXPECT_EQ(Client().Champs[0]->Nom, "client.ID_CLIENT");
    TFenConfigTable f(nullptr, &Client(), &bdd.Tables);
    for (const char* refus : {"", "commande", "ventes_alias"}) {
        vttest::Enfant<TEditIdentifiant>(f, "edtNomTable")->setText(refus);
        vttest::Enfant<QPushButton>(f, "btnOk")->click();
        EXPECT_TRUE(f.result() != plat::TDialogueBase::ResultatOk);
    }
    EXPECT_EQ(messages.messages[2].texte, "Contenu '_alias' non autorisé"_ansi);
    vttest::Enfant<TEditIdentifiant>(f, "edtNomTable")->setText("clients");
    vttest::Enfant<TEditIdentifiant>(f, "edtNomTable")->setText("client");
    vttest::Enfant<QComboBox>(f, "cboMoteur")->setCurrentIndex(1);
    EXPECT_TRUE(vttest::Enfant<QLabel>(f, "lblInfosMoteurs2")->isVisibleTo(&f));
    vttest::Enfant<QComboBox>(f, "cboMoteur")->setCurrentIndex(0);
    EXPECT_FALSE(vttest::Enfant<QLabel>(f, "lblInfosMoteurs2")->isVisibleTo(&f));
    vttest::Enfant<QComboBox>(f, "cboMoteur")->setCurrentIndex(1);
    vttest::Enfant<QCheckBox>(f, "cacAccesPublicAutorise")->setChecked(true);
    EXPECT_TRUE(vttest::Enfant<QPushButton>(f, "btnNotifications")->isVisibleTo(&f));
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_EQ(Client().Nom, "client");
    EXPECT_EQ(Client().Champs[0]->Nom, "client.ID_CLIENT");
    EXPECT_EQ(Client().Moteur, "InnoDB");
    EXPECT_TRUE(Client().AccesPublicAutorise);
}

TEST_F(ConfigTable, SpecialGroupsAndDeletionRules)
{
    TFenConfigTable f(nullptr, &Client(), &bdd.Tables);
    vttest::QuandModal<TFenFichierEncapsule>([](TFenFichierEncapsule* d) {
        vttest::Tape(vttest::Enfant<TEditIdentifiant>(*d, "edtNomChamps"), "photo");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnChampsPourFichiersEncapsules")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtNbChamps")->text(), "15");
    vttest::QuandModal<TFenFichierEncapsule>([](TFenFichierEncapsule* d) {
        vttest::Tape(vttest::Enfant<TEditIdentifiant>(*d, "edtNomChamps"), "PHOTO");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnChampsPourFichiersEncapsules")->click();
    EXPECT_EQ(messages.messages.back().texte, "Champ existant");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtNbChamps")->text(), "15");
    vttest::Enfant<QPushButton>(f, "btnChampsGoogleMaps")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtNbChamps")->text(), "19");
    vttest::Enfant<QPushButton>(f, "btnChampsGoogleMaps")->click();
    EXPECT_EQ(messages.messages.back().texte, "Les champs spéciaux pour le géocodage Google Maps sont déjà existants"_ansi);
    // Deleting one geocoding field deletes the four after one question.
    Choisit(vttest::Enfant<QTreeWidget>(f, "lstListeChamps"), "SYS_MAP_LATITUDE");
    messages.reponses = {true};
    vttest::Enfant<QPushButton>(f, "btnSupprimer")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtNbChamps")->text(), "15");
    Choisit(vttest::Enfant<QTreeWidget>(f, "lstListeChamps"), "ID_CLIENT");
    vttest::Enfant<QPushButton>(f, "btnSupprimer")->click();
    EXPECT_EQ(messages.messages.back().texte, "Suppression de la clé primaire <client.ID_CLIENT> interdite"_ansi);
    Choisit(vttest::Enfant<QTreeWidget>(f, "lstListeChamps"), "VILLE");
    messages.reponses = {true};
    vttest::Enfant<QPushButton>(f, "btnSupprimer")->click();
    EXPECT_EQ(messages.messages.back().texte, "Confirmer la suppression du champ <client.VILLE>");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtNbChamps")->text(), "14");
    EXPECT_EQ(static_cast<int>(f.Champs().size()), 14);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListeChamps")->topLevelItemCount(), 14);
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_EQ(Client().Champs.size(), 14u);
    EXPECT_EQ(Client().Champs[9]->Nom, "client.PHOTO_FICHIER_CONTENU");
    EXPECT_EQ(Client().Champs[11]->NbDecimales, 0);
}

TEST_F(ConfigTable, AddFieldsThroughTheFieldDialog)
{
    TFenConfigTable f(nullptr, &Client(), &bdd.Tables);
    // A DECIMAL number: refused with more decimals than digits, then stored as R 10.2.
    vttest::QuandModal<TFenPtesChamp>([this](TFenPtesChamp* d) {
        EXPECT_EQ(d->windowTitle(), "Propriétés champ"_utf8);
        vttest::Tape(vttest::Enfant<TEditIdentifiant>(*d, "edtNomChamp"), "prix é"_utf8);
        EXPECT_EQ(vttest::Enfant<TEditIdentifiant>(*d, "edtNomChamp")->text(), "PRIX_E");
        d->edtNomChampExit();
        EXPECT_EQ(vttest::Enfant<TLignesLangues>(*d, "lignesLangues")->Edit(0)->text(), "Prix_e");
        vttest::Enfant<QComboBox>(*d, "cboTypeChamp")->setCurrentIndex(1);
        emit vttest::Enfant<QComboBox>(*d, "cboTypeChamp")->activated(1);
        EXPECT_TRUE(vttest::Enfant<QComboBox>(*d, "cboTypeMySQL")->isVisibleTo(d));
        vttest::Enfant<TEditChiffres>(*d, "edtNombreDecimales")->setText("2");
        d->edtNombreDecimalesChange();
        EXPECT_TRUE(vttest::Enfant<QLabel>(*d, "lblInfoDecimal")->isVisibleTo(d));
        vttest::Enfant<QComboBox>(*d, "cboTypeMySQL")->setCurrentIndex(1);
        emit vttest::Enfant<QComboBox>(*d, "cboTypeMySQL")->activated(1);
        EXPECT_FALSE(vttest::Enfant<QLabel>(*d, "lblInfoDecimal")->isVisibleTo(d));
        EXPECT_EQ(vttest::Enfant<TEditChiffres>(*d, "edtTailleChamp")->text(), "12");
        vttest::Enfant<TEditChiffres>(*d, "edtTailleChamp")->setText("1");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        EXPECT_TRUE(d->isVisible());
        vttest::Enfant<TEditChiffres>(*d, "edtTailleChamp")->setText("10");
        vttest::Enfant<TLignesLangues>(*d, "lignesLangues")->Edit(1)->setText(QString::fromUtf8("Цена"));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        EXPECT_EQ(messages.messages.back().texte,
                  "Le nombre de décimales ne peut être supérieur au nombre total de chiffres"_ansi);
    });
    vttest::Enfant<QPushButton>(f, "btnAjouter")->click();
    const TChampBDD& prix = *f.Champs().back();
    EXPECT_EQ(prix.Nom, "client.PRIX_E");
    EXPECT_EQ(prix.Type + prix.Taille, "R10.2");
    EXPECT_EQ(prix.Textes[1]->TexteUTF8, "\xD0\xA6\xD0\xB5\xD0\xBD\xD0\xB0");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListeChamps")->currentItem()->text(0), "PRIX_E");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListeChamps")->currentItem()->text(5), QString::fromUtf8("Цена"));
    // A secondary key on commande, with its cascade box.
    vttest::QuandModal<TFenChoixTableLiee>([](TFenChoixTableLiee* d) {
        vttest::Enfant<QListWidget>(*d, "lstChoixTables")->setCurrentRow(1);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    vttest::QuandModal<TFenPtesChamp>([](TFenPtesChamp* d) {
        EXPECT_EQ(d->windowTitle(), "Propriétés champ (Clé secondaire)"_utf8);
        EXPECT_EQ(vttest::Enfant<QCheckBox>(*d, "cacEffacementTable")->text(),
                  "Suppression d'un enregistrement dans la table \"client\" effectuée si suppression dans la table \"COMMANDE\""_utf8);
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboCleIndex")->currentText(), "Index");
        vttest::Enfant<QCheckBox>(*d, "cacEffacementTable")->setChecked(true);
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnCleSecondaire")->click();
    EXPECT_EQ(f.Champs().back()->Nom, "client.PID_COMMANDE");
    EXPECT_TRUE(f.Champs().back()->SuppressionParParent);
    // A virtual field without query is refused; the stand-in editor gives it one.
    const TEditeurRequeteVirtuelle ancien = EditeurRequeteChampVirtuel;
    EditeurRequeteChampVirtuel = [](QWidget*, std::string& r, const std::string& t) {
        r = "SELECT COUNT(*) FROM " + t;
        return true;
    };
    vttest::QuandModal<TFenPtesChamp>([](TFenPtesChamp* d) {
        EXPECT_TRUE(vttest::Enfant<QPushButton>(*d, "btnRequeteChampVirtuel")->isVisibleTo(d));
        EXPECT_FALSE(vttest::Enfant<QComboBox>(*d, "cboCleIndex")->isVisibleTo(d));
        vttest::Enfant<TEditIdentifiant>(*d, "edtNomChamp")->setText("NB");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        EXPECT_TRUE(d->isVisible());
        vttest::Enfant<QPushButton>(*d, "btnRequeteChampVirtuel")->click();
        vttest::Enfant<TGroupeRadio>(*d, "grpTypeZone")->FixeItemIndex(1);
        d->grpTypeZoneClick();
        EXPECT_TRUE(vttest::Enfant<QWidget>(*d, "PanneauNumerique")->isVisibleTo(d));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnAjouterChampVirtuel")->click();
    EditeurRequeteChampVirtuel = ancien;
    EXPECT_EQ(messages.messages.back().texte, "Requête associée obligatoire"_ansi);
    EXPECT_EQ(f.Champs().back()->Requete, "SELECT COUNT(*) FROM client");
    EXPECT_EQ(f.Champs().back()->TypeVirtuel, 2);
    // Modifying an existing field and cancelling leaves it as it was.
    Choisit(vttest::Enfant<QTreeWidget>(f, "lstListeChamps"), "NOM");
    vttest::QuandModal<TFenPtesChamp>([](TFenPtesChamp* d) {
        vttest::Enfant<TEditIdentifiant>(*d, "edtNomChamp")->setText("VILLE");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnModifier")->click();
    EXPECT_EQ(f.Champs()[1]->Nom, "client.NOM");
    EXPECT_TRUE(f.Champs()[1]->Textes.empty());
    EXPECT_EQ(messages.messages.back().texte, "Nom champ déjà existant"_ansi);
}

// Leaving the name box of a new field proposes a label; the label box shows it selected, so
// that a label typed there replaces it, whether the box is reached with Tab or with a click.
TEST_F(ConfigTable, TypedLabelReplacesTheProposedOne)
{
    for (const bool clic : {false, true}) {
        SCOPED_TRACE(clic ? "click" : "Tab");
        TFenConfigTable f(nullptr, &Client(), &bdd.Tables);
        QString libelle;
        vttest::QuandModal<TFenPtesChamp>([&libelle, clic](TFenPtesChamp* d) {
            // The dialog active first, so that no late activation moves the focus (and with it
            // the label's selection) once the test has placed it.
            d->activateWindow();
            EXPECT_TRUE(vttest::Attends([d] { return d->isActiveWindow(); })) << "the field dialog active";
            vttest::Tape(vttest::Enfant<TEditIdentifiant>(*d, "edtNomChamp"), "prix");
            // The name box loses the focus: to the label box by Tab, or by a click in it, which
            // places its cursor after the label was proposed. The window system may already have
            // taken the focus away while typing: the label is proposed anew from an empty box.
            vttest::Enfant<TLignesLangues>(*d, "lignesLangues")->Edit(0)->clear();
            d->edtNomChampExit();
            QLineEdit* l = vttest::Enfant<TLignesLangues>(*d, "lignesLangues")->Edit(0);
            if (clic) {
                const QPoint fin(l->width() - 4, l->height() / 2);
                for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent e(t, fin, l->mapToGlobal(fin), Qt::LeftButton,
                                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(l, &e);
                }
            }
            EXPECT_EQ(l->text(), "Prix");
            EXPECT_TRUE(vttest::Attends([l] { return l->selectedText() == "Prix"; })) << "the proposed label selected";
            vttest::Tape(l, "Prix de vente");
            libelle = l->text();
            vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
        });
        vttest::Enfant<QPushButton>(f, "btnAjouter")->click();
        EXPECT_EQ(libelle, "Prix de vente");
    }
}

// Types "select" into the name box of the active dialog `d`, leaves it by Tab (`parTab`) or by
// the click, and clicks in the middle of the proposed label `l`, where a click puts the cursor;
// then types "Choix", clicks at the end and types " fait". Gives what the label shows after each.
struct Saisies {
    std::string propose, selection, libelle, apresSecondClic;
};
Saisies CliqueDansLaProposition(QWidget* d, QLineEdit* nom, QLineEdit* l, bool parTab)
{
    Saisies r;
    d->activateWindow();
    EXPECT_TRUE(vttest::Attends([d] { return d->isActiveWindow(); })) << "the dialog active";
    nom->setFocus();
    EXPECT_TRUE(vttest::Attends([nom] { return nom->hasFocus(); })) << "the focus in the name box";
    QTest::keyClicks(nom, "select");
    if (parTab) {
        QTest::keyClick(nom, Qt::Key_Tab);
        EXPECT_FALSE(nom->hasFocus());
    }
    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(l->width() / 6, l->height() / 2));
    EXPECT_TRUE(l->hasFocus());
    r.propose = l->text().toStdString();
    r.selection = l->selectedText().toStdString();
    QTest::keyClicks(l, "Choix");
    r.libelle = l->text().toStdString();
    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(l->width() - 4, l->height() / 2));
    EXPECT_FALSE(l->hasSelectedText());
    QTest::keyClicks(l, " fait");
    r.apresSecondClic = l->text().toStdString();
    return r;
}

// The name box of a new field is left by a click in the label box or by Tab, and then the user
// clicks in the label box: the first click selects the proposed label wherever it lands, so that
// what is typed replaces it; a further click places the cursor as usual.
TEST_F(ConfigTable, FirstClickInTheLabelSelectsTheProposal)
{
    for (const bool parTab : {false, true}) {
        SCOPED_TRACE(parTab ? "name left by Tab, then a click" : "name left by the click");
        TFenConfigTable f(nullptr, &Client(), &bdd.Tables);
        Saisies s;
        vttest::QuandModal<TFenPtesChamp>([&](TFenPtesChamp* d) {
            s = CliqueDansLaProposition(d, vttest::Enfant<TEditIdentifiant>(*d, "edtNomChamp"),
                                        vttest::Enfant<TLignesLangues>(*d, "lignesLangues")->Edit(0), parTab);
            vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
        });
        vttest::Enfant<QPushButton>(f, "btnAjouter")->click();
        EXPECT_EQ(s.propose, "Select");
        EXPECT_EQ(s.selection, "Select");
        EXPECT_EQ(s.libelle, "Choix");
        EXPECT_EQ(s.apresSecondClic, "Choix fait");
    }
}

// The same in the name dialog of a new table, whose displayed value is proposed; there Tab leads
// from the name into the displayed value, and a click after it still selects the proposal.
TEST_F(ConfigTable, FirstClickInTheDisplayedValueSelectsTheProposal)
{
    for (const bool parTab : {false, true}) {
        SCOPED_TRACE(parTab ? "name left by Tab, then a click" : "name left by the click");
        TTableBDD nouvelle("");
        TFenAssistantNomTable d(nullptr, &nouvelle, bdd.Tables);
        d.show();
        const Saisies s = CliqueDansLaProposition(&d, vttest::Enfant<TEditIdentifiant>(d, "edtNomTable"),
                                                  vttest::Enfant<QLineEdit>(d, "edtValeurEnClair"), parTab);
        EXPECT_EQ(s.propose, "Select");
        EXPECT_EQ(s.selection, "Select");
        EXPECT_EQ(s.libelle, "Choix");
        EXPECT_EQ(s.apresSecondClic, "Choix fait");
    }
}

} // namespace
