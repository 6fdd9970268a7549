// The help table a field offers in queries (opened from the field dialog's button) and the plain
// values of a private virtual query.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/ListeStrings.h"
#include "database/qt/FPtesChamp.h"
#include "database/qt/FPtesChampAideDansRequete.h"
#include "database/qt/FValeursEnClairRequeteVirtuellePrivee.h"
#include "database/qt/LignesLangues.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/TestSupport.h"
#include "SupportDialoguesBDD.h"

namespace {

std::string Ecran(const std::string& blocs)
{
    return "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n" + blocs +
           "[/tpl_traitement]\r\n";
}

// Makes a help or combo block. With fixes the block is marked as having fixed values, and the help
// dialog does not offer its key.
std::string Bloc(const std::string& nom, const std::string& cle, bool fixes = false)
{
    return "    [" + nom + "]\r\n        NomCle=" + cle + "\r\n" + (fixes ? "        TypeValeursFixes=1\r\n" : "") +
           "    [/" + nom + "]\r\n";
}

// Sets up a real dossier on disk with three screens, since the dialog finds the helps by going
// through the config folder.
class AideChamp : public ::testing::Test {
protected:
    AideChamp()
    {
        const auto config = base.path() / "crm" / "system" / "config";
        std::filesystem::create_directories(config / "ventes");
        vttest::WriteBytes(config / "clients.qrb", Ecran(Bloc("tpl_aide", "AIDE_CLIENT") + Bloc("tpl_combo", "VILLES")));
        // Stands in a subfolder to show that the search goes down into folders and that the name
        // is kept relative, as ventes/fixe.qrb.
        vttest::WriteBytes(config / "ventes" / "fixe.qrb", Ecran(Bloc("tpl_combo", "ETATS", true)));
        // A screen without any help block, which must not appear in the list of files.
        vttest::WriteBytes(config / "vide.qrb", Ecran(""));
        dossier = std::make_unique<TDossierOuvert>((base.path() / "crm").string(), base.str(), "crm");
        DossierOuvert = dossier.get();
    }
    // The global is a plain pointer to the dossier owned by the fixture. It is cleared here,
    // before the members are destroyed, so it never points to a freed object.
    ~AideChamp() override { DossierOuvert = nullptr; }

    // Declared before the dossier, so it is destroyed after it: the folder is still there while
    // the dossier closes.
    vttest::TempDir base;
    std::unique_ptr<TDossierOuvert> dossier;
    vttest::MessagesInstalles messages;
};

TEST_F(AideChamp, FilesWithHelpsAndTheirEntries)
{
    // The key does not exist in clients.qrb: the file is still selected, and the first help of
    // that file is shown instead.
    std::string cle = "PERDUE", fichier = "clients.qrb";
    TFenPtesChampAideDansRequete f(nullptr, &cle, &fichier);
    EXPECT_EQ(vttest::Elements(vttest::Enfant<QComboBox>(f, "cboFichierQRBavecAides")), (QStringList{"", "clients.qrb", "ventes/fixe.qrb"}));
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboFichierQRBavecAides")->currentText(), "clients.qrb");
    EXPECT_EQ(vttest::Elements(vttest::Enfant<QComboBox>(f, "cboAideSelectionnee")), (QStringList{"AIDE_CLIENT", "VILLES"}));
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboAideSelectionnee")->currentText(), "AIDE_CLIENT");
    vttest::Enfant<QComboBox>(f, "cboFichierQRBavecAides")->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it to have the helps reloaded.
    emit vttest::Enfant<QComboBox>(f, "cboFichierQRBavecAides")->activated(2);
    // ventes/fixe.qrb is listed as a file with a combo, but its one block has fixed values, so no
    // key is offered.
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboAideSelectionnee")->count(), 0);
    vttest::Enfant<QComboBox>(f, "cboFichierQRBavecAides")->setCurrentIndex(0);
    emit vttest::Enfant<QComboBox>(f, "cboFichierQRBavecAides")->activated(0);
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    // The empty first entry means no help: OK clears both the file and the key that were given.
    EXPECT_EQ(cle + "|" + fichier, "|");
}

TEST_F(AideChamp, ChosenFromTheFieldDialogStaysWhenItIsCancelled)
{
    TTableBDD table("client");
    TChampBDD champ(&table);
    champ.Nom = "client.NOM";
    TListeChamps champs;
    TFenPtesChamp f(nullptr, "client", &champ, &champs, false);
    // Prepared before the click, because the button opens a modal dialog and the click does not
    // return until that dialog is closed.
    vttest::QuandModal<TFenPtesChampAideDansRequete>([](TFenPtesChampAideDansRequete* d) {
        vttest::Enfant<QComboBox>(*d, "cboFichierQRBavecAides")->setCurrentIndex(1);
        emit vttest::Enfant<QComboBox>(*d, "cboFichierQRBavecAides")->activated(1);
        // Index 1 is VILLES, the second help of clients.qrb; the list was filled by the activated
        // signal just above.
        vttest::Enfant<QComboBox>(*d, "cboAideSelectionnee")->setCurrentIndex(1);
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnTableAideRequete")->click();
    vttest::Enfant<QPushButton>(f, "btnAnnuler")->click();
    // OK of the help dialog writes straight into the field, so Cancel in the field dialog does not
    // undo it.
    EXPECT_EQ(champ.FichierQRBAide + "|" + champ.CleAide, "clients.qrb|VILLES");
}

TEST_F(AideChamp, MissingConfigFolderIsReported)
{
    // Without an open dossier there is no config folder to search. The dialog still gets built,
    // with one message and an empty file list.
    DossierOuvert = nullptr;
    std::string cle, fichier;
    TFenPtesChampAideDansRequete f(nullptr, &cle, &fichier);
    ASSERT_EQ(messages.messages.size(), 1u);
    // rfind with position 0 tests the start of the text, so the path between the brackets does not
    // matter.
    EXPECT_EQ(messages.messages[0].texte.rfind("R\xE9pertoire inexistant : [", 0), 0u);
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboFichierQRBavecAides")->count(), 0);
}

TEST(ValeursEnClair, OneRowPerStandardLanguage)
{
    TParamLangues langues;
    vttest::InstalleLangues(langues, {{"FR", "FR"}, {"RU", "RU"}, {"EN", "EN"}});
    TListeStrings valeurs;
    valeurs.Ajoute("Oui");
    valeurs.Ajoute("Yes");
    TFenValeursEnClairRequeteVirtuellePrivee f(nullptr, &valeurs);
    // RU gets no row because this list keeps the standard languages. The values follow the rows
    // shown, so the second value belongs to EN and not to RU.
    EXPECT_EQ(vttest::Enfant<TLignesLangues>(f, "lignesLangues")->Codes(), (std::vector<std::string>{"FR", "EN"}));
    EXPECT_EQ(vttest::Enfant<TLignesLangues>(f, "lignesLangues")->Edit(1)->text(), "Yes");
    vttest::Enfant<TLignesLangues>(f, "lignesLangues")->Edit(0)->setText(QString::fromUtf8("Clé"));
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    // The global is cleared before the local langues goes out of scope.
    ParamLangues = nullptr;
    ASSERT_EQ(valeurs.DonneNombre(), 2);
    // Typed as Unicode in the row, the value is stored in ANSI, with é as the single byte E9.
    EXPECT_EQ(*valeurs.DonneChaine(0), "Cl\xE9");
}

} // namespace
