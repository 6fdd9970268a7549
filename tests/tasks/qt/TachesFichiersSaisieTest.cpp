// The drive-office, folder deletion and quick-entry task editors opened through the dispatch
// and driven as a user would; the QRB's text compared byte for byte, and a reopened task saved
// unchanged giving the same bytes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>

#include "PiloteEditeurs.h"
#include "PiloteInspecteur.h"
#include "PiloteTaches.h"
#include "dossier/ParamGeneraux.h"
#include "formula/qt/FDlgFml.h"
#include "inspector/qt/FSaisieRapide.h"
#include "platform/TexteAnsi.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "tasks/StructTplLien.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenLienBase.h"
#include "tasks/qt/FenVantorDrive.h"
#include "tests/tasks/DocumentTaches.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

using TachesFichiers = EditeursTaches;

// The answer has to be registered before the click that opens the formula dialog, because that
// click only returns once the dialog is closed. The text is captured by value since the handler
// runs after this function has returned.
void QuandFormule(const QString& texte)
{
    QuandModal<TDlgFormule>([texte](TDlgFormule* d) {
        // The text replaces the whole formula, so an empty string is how the tests clear an
        // existing one.
        vttest::Enfant<QsciScintilla>(*d, "AdvMemo1")->setText(texte);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
}

// Presses a formula button once the start timer has enabled it, with the formula editor answered.
void Formule(QWidget* d, const char* bouton, const QString& texte)
{
    auto* b = Enfant<QPushButton>(d, bouton);
    // QPushButton::click() does nothing on a disabled button. Without this wait no dialog would
    // open, and the answer registered next would be left pending.
    EXPECT_TRUE(Attends([b] { return b->isEnabled(); }));
    QuandFormule(texte);
    b->click();
}

QString Memo(QWidget* d, const char* nom)
{
    return Enfant<QPlainTextEdit>(d, nom)->toPlainText();
}

// Opens the existing task with this key and runs the action inside its editor, returning what
// ModifieLien returns. The action runs before ModifieLien returns, so callers can capture their
// locals by reference and compare them afterwards.
bool Ouvre(const char* cle, std::function<void(TFenLienBase*)> action)
{
    // The list is loaded again on each call, so the task is looked up in the document as the
    // previous save left it. It also stays alive for the whole edit, since the task found belongs
    // to it.
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QuandEditeur(std::move(action));
    return ModifieLien(nullptr, TrouveStructLien(cle, liens), nullptr, cle, nullptr);
}

// Confirms the editor without touching a field. Only the result of the opening is checked here, so
// the caller must compare doc.Texte() afterwards to prove what was written.
void RouvreEtValide(const char* cle)
{
    EXPECT_TRUE(Ouvre(cle, [](TFenLienBase* d) { Clique(d, "btnOK"); }));
}

TEST(VantorDrive, TheWorkSystemPlaceholderIsTakenOutOfTheFileFormula)
{
    // A plus sign that follows a removed leading placeholder goes with it, and outer spaces are
    // trimmed. A plus sign placed before a placeholder stays: in the second case both placeholders
    // go, the first plus goes, and "'a'+" remains.
    const std::pair<const char*, const char*> cas[] = {
        {"<REP_DOSSIER_WORK_SYSTEM> + 'docs/a.xlsx'", "'docs/a.xlsx'"},
        {"  <REP_DOSSIER_WORK_SYSTEM>+'a'+<REP_DOSSIER_WORK_SYSTEM> ", "'a'+"},
        {"'x' + <REP_DOSSIER_WORK_SYSTEM>", "'x' +"},
        {"<REP_DOSSIER_WORK_SYSTEM>", ""},
    };
    for (const auto& [formule, attendu] : cas)
        EXPECT_EQ(TFenVantorDrive::RetireRepertoireSysteme(formule), attendu) << formule;
}

TEST_F(TachesFichiers, DriveBaseFolderListAndRewrittenFormula)
{
    // The base is empty here, but the formula starts with the system placeholder. The editor is
    // expected to turn that into a selected base and a shorter formula.
    const std::string systeme = Lien({"NomCle=SYS", "Type=VantorDriveOffice", "RepertoireBaseVantorDrive=",
                                      "NomFichierVantorDrive=<REP_DOSSIER_WORK_SYSTEM> + 'docs/a.xlsx'"});
    // This formula also names the system folder, but the base is already set to another one, so
    // the placeholder must survive the save.
    const std::string tmp = Lien({"NomCle=TMP", "Type=VantorDriveOffice", "RepertoireBaseVantorDrive=<REP_DOSSIER_WORK_TMP>",
                                  "NomFichierVantorDrive=<REP_DOSSIER_WORK_SYSTEM>+'b'", "AutoriserVantorDriveSi=1=1"});
    // ParamGeneraux has no second private folder at this point, so this base matches no entry of
    // the list.
    const std::string prive = Lien({"NomCle=PRV", "Type=VantorDriveOffice", "RepertoireBaseVantorDrive=<REP_DOSSIER_PRIVE2>",
                                    "NomFichierVantorDrive='c'"});
    DocumentTaches doc(Classeur(systeme + tmp + prive));
    QStringList bases;
    QString choisi, memo;
    EXPECT_TRUE(Ouvre("SYS", [&](TFenLienBase* d) {
        bases = Elements(Enfant<QComboBox>(d, "cboCheminBaseFichier"));
        choisi = Enfant<QComboBox>(d, "cboCheminBaseFichier")->currentText();
        memo = Memo(d, "memoAffVantorDrive");
        Clique(d, "btnOK");
    }));
    // No private folder is listed while none is configured; the same list is read again further
    // down with one set.
    EXPECT_EQ(bases, (QStringList{"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>"}));
    EXPECT_EQ(choisi, "<REP_DOSSIER_WORK_SYSTEM>");
    EXPECT_EQ(memo, "'docs/a.xlsx'");
    // Another base keeps the formula; an unlisted private folder is stored back empty; an
    // emptied condition is removed.
    EXPECT_TRUE(Ouvre("TMP", [&](TFenLienBase* d) {
        memo = Memo(d, "memoAffVantorDrive");
        Formule(d, "btnAutoriseSi", "");
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(memo, "<REP_DOSSIER_WORK_SYSTEM>+'b'");
    EXPECT_TRUE(Ouvre("PRV", [&](TFenLienBase* d) {
        choisi = Enfant<QComboBox>(d, "cboCheminBaseFichier")->currentText();
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(choisi, "");
    // SYS is the only formula rewritten: its placeholder has moved into RepertoireBaseVantorDrive.
    // TMP loses its condition key altogether, while PRV keeps its base key with an empty value.
    const std::string attendu =
        Classeur(Lien({"NomCle=SYS", "Type=VantorDriveOffice", "RepertoireBaseVantorDrive=<REP_DOSSIER_WORK_SYSTEM>",
                       "NomFichierVantorDrive='docs/a.xlsx'"}) +
                 Lien({"NomCle=TMP", "Type=VantorDriveOffice", "RepertoireBaseVantorDrive=<REP_DOSSIER_WORK_TMP>",
                       "NomFichierVantorDrive=<REP_DOSSIER_WORK_SYSTEM>+'b'"}) +
                 Lien({"NomCle=PRV", "Type=VantorDriveOffice", "RepertoireBaseVantorDrive=",
                       "NomFichierVantorDrive='c'"}));
    EXPECT_EQ(doc.Texte(), attendu);
    // The base is now explicit and the formula no longer holds the placeholder, so a second pass
    // must find nothing more to strip.
    RouvreEtValide("SYS");
    EXPECT_EQ(doc.Texte(), attendu);

    // The dossier's private folders join the list; a new task needs its file formula.
    TParamGeneraux generaux;
    // Only the second private folder is given a path, so exactly one entry is expected after the
    // three fixed ones.
    generaux.CheminDossierPrive2 = "/prive";
    // The global points at a local object, so it has to be reset before this test ends.
    ParamGeneraux = &generaux;
    QuandEditeur([&](TFenLienBase* d) {
        bases = Elements(Enfant<QComboBox>(d, "cboCheminBaseFichier"));
        choisi = Enfant<QComboBox>(d, "cboCheminBaseFichier")->currentText();
        Saisit(d, "edtNomCle", "NOUVEAU");
        // This first confirmation comes with no file formula: it must raise the message and leave
        // the editor open for the steps that follow.
        Clique(d, "btnOK");
        Formule(d, "btnRepFicOffice", "'d'");
        Formule(d, "btnAutoriseSi", "ADMIN=1");
        Clique(d, "btnOK");
    });
    // Type 35 creates a VantorDriveOffice task, as the text saved below shows.
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 35, false));
    ParamGeneraux = nullptr;
    EXPECT_EQ(bases, (QStringList{"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>",
                                  "<REP_DOSSIER_PRIVE2>"}));
    EXPECT_EQ(choisi, "");
    // Exactly one message is expected, so the second confirmation must have gone through without
    // any.
    EXPECT_EQ(Textes(), std::vector<std::string>{"Nom du fichier obligatoire"});
    // The new task is written after the existing ones, just before the closing tag. The expected
    // text is therefore the earlier one cut by the length of that tag and its line end, then the
    // new task, then the tag again.
    EXPECT_EQ(doc.Texte(), attendu.substr(0, attendu.size() - std::string("[/tpl_classeur_liens]\r\n").size()) +
                               Lien({"NomCle=NOUVEAU", "Type=VantorDriveOffice", "RepertoireBaseVantorDrive=",
                                     "NomFichierVantorDrive='d'", "AutoriserVantorDriveSi=ADMIN=1"}) +
                               "[/tpl_classeur_liens]\r\n");
}

TEST_F(TachesFichiers, FolderDeletionBaseConfirmationAndDateLimit)
{
    DocumentTaches doc(Classeur(Lien({"NomCle=VIEUX", "Type=SuppressionRepertoires",
                                      "RepertoireASupprimerBase=<REP_INCONNU>", "FmlRepertoireASupprimerRelatif='x'"})));
    QStringList bases;
    bool actif = true;
    QuandEditeur([&](TFenLienBase* d) {
        bases = Elements(Enfant<QComboBox>(d, "cboCheminBase"));
        // The state is read as soon as the editor opens, before the start timer has enabled the
        // button. Formule does the waiting later on.
        actif = Enfant(d, "btnDateLimite")->isEnabled();
        Saisit(d, "edtNomCle", "PURGE");
        // Confirming with only a name must be refused, since the relative folder is still empty.
        Clique(d, "btnOK");
        Formule(d, "btnSupprimeRepertoires", "'tmp/'+ID");
        Formule(d, "btnDateLimite", "AUJOURDHUI()-30");
        Clique(d, "cacMessageConfirmationOk");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 24, false));
    // Unlike the drive editor's list, this one begins with an empty entry.
    EXPECT_EQ(bases, (QStringList{"", "<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>"}));
    EXPECT_FALSE(actif);
    EXPECT_EQ(Textes(), std::vector<std::string>{std::string("Répertoire relatif obligatoire"_ansi)});
    const std::string vieux = Lien({"NomCle=VIEUX", "Type=SuppressionRepertoires", "RepertoireASupprimerBase=",
                                    "FmlRepertoireASupprimerRelatif='x'"});
    const std::string purge = Lien({"NomCle=PURGE", "Type=SuppressionRepertoires", "RepertoireASupprimerBase=",
                                    "MessageConfirmationSupprimerRepertoire=1",
                                    "FmlRepertoireASupprimerRelatif='tmp/'+ID", "FmlDateLimite=AUJOURDHUI()-30"});
    // VIEUX is stored with a base missing from the list, so this confirmation is expected to leave
    // it empty. PURGE, reopened next, must come back byte for byte.
    RouvreEtValide("VIEUX");
    EXPECT_EQ(doc.Texte(), Classeur(vieux + purge));
    RouvreEtValide("PURGE");
    EXPECT_EQ(doc.Texte(), Classeur(vieux + purge));
    // Unticked and the date emptied: both keys removed, never stored as "0" or empty.
    EXPECT_TRUE(Ouvre("PURGE", [](TFenLienBase* d) {
        // The box must start ticked, which shows that the stored 1 was read back; the click below
        // toggles it, so it would tick an unticked box.
        EXPECT_TRUE(Enfant<QCheckBox>(d, "cacMessageConfirmationOk")->isChecked());
        Choisit(Enfant<QComboBox>(d, "cboCheminBase"), "<REP_DOSSIER_WORK_TMP>");
        Clique(d, "cacMessageConfirmationOk");
        Formule(d, "btnDateLimite", "");
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(doc.Texte(), Classeur(vieux + Lien({"NomCle=PURGE", "Type=SuppressionRepertoires",
                                                  "RepertoireASupprimerBase=<REP_DOSSIER_WORK_TMP>",
                                                  "FmlRepertoireASupprimerRelatif='tmp/'+ID"})));
}

TEST_F(TachesFichiers, QuickEntryWindowSizesAndTheWholeInputSeriesRewritten)
{
    // The series has a hole at 3. Only inputs 1 and 2 are expected to be read, and 4 and 150
    // disappear on saving. The escaped semicolon in the first label must stay part of the label.
    DocumentTaches doc(Classeur(Lien({"NomCle=SR", "Type=Saisie_Rapide", "TacheEnregistrement=enr.php|A",
                                      "ZoneSaisie1=ALPHA;NOM;Nom\\;complet;;;;1", "Titre=Fiche", "Hauteur=120",
                                      "Largeur=30", "ZoneSaisie2=COMBO;PAYS;Pays;;;;0;pays,,pays.NOM(A),pays.ID,,1",
                                      "ZoneSaisie4=DATE;D;Date;;;;0", "ZoneSaisie150=CHECK;C;C;;;;0"})));
    QString hauteur, largeur, position;
    int lignes = 0;
    EXPECT_TRUE(Ouvre("SR", [&](TFenLienBase* d) {
        hauteur = Enfant<QLineEdit>(d, "edtHauteurFenetre")->text();
        largeur = Enfant<QLineEdit>(d, "edtLargeurFenetre")->text();
        position = Enfant<QComboBox>(d, "cboPosition")->currentText();
        // The definition dialog gets copies: cancelled after a deletion, nothing changes.
        messages.reponses = {true};
        // This handler is registered inside the editor's own action, before the click on
        // btnParametresSaisieRapide that opens the second dialog.
        QuandModal<TFenSaisieRapide>([&](TFenSaisieRapide* s) {
            lignes = vttest::Enfant<QTreeWidget>(s, "lstZones")->topLevelItemCount();
            SelectionneLigne(vttest::Enfant<QTreeWidget>(s, "lstZones"), "NOM");
            vttest::Enfant<QPushButton>(s, "btnSupprimer")->click();
            vttest::Enfant<QPushButton>(s, "btnAnnuler")->click();
        });
        Clique(d, "btnParametresSaisieRapide");
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(hauteur, "120");   // shown as stored, written raised to 200
    // The stored width of 30 already shows as 50, and is still written as 200 like the height.
    EXPECT_EQ(largeur, "50");
    EXPECT_EQ(position, Q("Centré à l'écran"_ansi));
    // Counted before the deletion, so this is the series as loaded, ending at the missing number
    // 3.
    EXPECT_EQ(lignes, 2);
    // Saving also settles the order of the keys: the inputs move after the window settings,
    // TacheChargement appears empty, and the missing position is written as CENTRE, the choice
    // shown.
    const std::string attendu =
        Classeur(Lien({"NomCle=SR", "Type=Saisie_Rapide", "TacheEnregistrement=enr.php|A", "Titre=Fiche",
                       "Hauteur=200", "Largeur=200", "TacheChargement=", "Position=CENTRE",
                       "ZoneSaisie1=ALPHA;NOM;Nom\\;complet;;;;1",
                       "ZoneSaisie2=COMBO;PAYS;Pays;;;;0;pays,,pays.NOM(A),pays.ID,,1"}));
    EXPECT_EQ(doc.Texte(), attendu);
    RouvreEtValide("SR");
    EXPECT_EQ(doc.Texte(), attendu);

    // A typed height under 200 is raised; the definition dialog confirmed after a deletion
    // leaves one input; the caller's position is stored.
    EXPECT_TRUE(Ouvre("SR", [&](TFenLienBase* d) {
        Saisit(d, "edtHauteurFenetre", "150");
        Choisit(Enfant<QComboBox>(d, "cboPosition"), Q("Coordonnées de l'appelant"_ansi));
        messages.reponses = {true};
        QuandModal<TFenSaisieRapide>([](TFenSaisieRapide* s) {
            SelectionneLigne(vttest::Enfant<QTreeWidget>(s, "lstZones"), "NOM");
            vttest::Enfant<QPushButton>(s, "btnSupprimer")->click();
            vttest::Enfant<QPushButton>(s, "btnOK")->click();
        });
        Clique(d, "btnParametresSaisieRapide");
        Clique(d, "btnOK");
    }));
    // With NOM deleted, the PAYS input moves from number 2 to number 1. Numbering restarts at 1
    // without a hole, which matters because reading stops at the first missing number.
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=SR", "Type=Saisie_Rapide", "TacheEnregistrement=enr.php|A",
                                          "Titre=Fiche", "Hauteur=200", "Largeur=200", "TacheChargement=",
                                          "Position=POSITIONNE",
                                          "ZoneSaisie1=COMBO;PAYS;Pays;;;;0;pays,,pays.NOM(A),pays.ID,,1"})));
    // A new task: the default sizes, no input.
    QuandEditeur([&](TFenLienBase* d) {
        hauteur = Enfant<QLineEdit>(d, "edtHauteurFenetre")->text();
        largeur = Enfant<QLineEdit>(d, "edtLargeurFenetre")->text();
        Saisit(d, "edtNomCle", "NEUF");
        // A name is enough here: one confirmation saves the task with its other texts empty.
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 47, false));
    EXPECT_EQ(hauteur, "200");
    EXPECT_EQ(largeur, "500");
    // Only the presence of the new task's block is checked; the rest of the document is not
    // compared again.
    EXPECT_NE(doc.Texte().find(Lien({"NomCle=NEUF", "Type=Saisie_Rapide", "TacheEnregistrement=",
                                     "TacheChargement=", "Titre=", "Hauteur=200", "Largeur=500", "Position=CENTRE"})),
              std::string::npos);
}

} // namespace
