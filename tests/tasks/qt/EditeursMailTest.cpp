// The mail-family task editors (e-mail and its attachments, mailing and its unsubscribe settings,
// bounces, notifications) opened through the dispatch and driven as a user would; the QRB's text
// compared byte for byte, and a reopened task confirmed unchanged changes no byte.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>

#include "PiloteTaches.h"
#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/TexteAnsi.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "tasks/StructTplLien.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenLienBase.h"
#include "tasks/qt/FenMailPiecesJointes.h"
#include "tasks/qt/FenParamDesabonnement.h"
#include "tests/tasks/DocumentTaches.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// An input screen with check boxes, a memo and key zones, and a list screen whose zone is not
// offered.
const std::string Saisie =
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_CASE_A_COCHER_HTML,Id=MAILS.AR,Left=5,Top=0,Width=50,Height=17]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=MAILS.ID_MAIL,Left=5,Top=20,Width=50,Height=17]\r\n"
    "            [Type=OBJET_MEMO_HTML,Id=MAILS.TEXTE,Left=5,Top=40,Width=50,Height=17]\r\n"
    "            [Type=OBJET_CASE_A_COCHER_HTML,Id=MAILS.DIRECT,Left=5,Top=60,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n";
// The zone is a check box on purpose: input-screen check boxes are offered for the read receipt,
// so its absence from that list comes from its screen and not from its kind.
const std::string Liste =
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=0\r\n    [/tpl_config]\r\n"
    "    [tpl_bloc_corps]\r\n        [tpl_formulaire:Hauteur=20]\r\n"
    "            [Type=OBJET_CASE_A_COCHER_HTML,Id=LISTE.CASE,Left=5,Top=0,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_bloc_corps]\r\n[/tpl_traitement]\r\n";
// The screens without a container, for the tests that create the first task; the expected texts
// then use Avec to say where the container must appear.
const std::string Ecrans = Saisie + Liste;

// The screens with the tasks' container where a new one goes: second.
std::string Avec(const std::string& liens)
{
    return Saisie + Classeur(liens) + Liste;
}

// The fixture gives the editors a small database and a fake message service for the length of one
// test. Tests reach the editors through CreeLien or Modifie, after handing QuandModal the action
// that will drive the dialog.
class EditeursMail : public ::testing::Test {
protected:
    EditeursMail()
    {
        // `pieces` is added before `annexes` so that the sorted table list cannot be mistaken for
        // the order of insertion. It has the one field of type "L"; the other fields are of type
        // "A".
        AjouteTable("pieces", {{"pieces.DOC", "L"}, {"pieces.DOC_FICHIER_NOM", "A"}, {"pieces.PID_MAIL", "A"}});
        AjouteTable("annexes", {{"annexes.NOTE", "A"}, {"annexes.ID_ANNEXE", "A"}});
        GestionnaireBDD = &bdd;
    }
    // The global points at a member of this fixture, so it is cleared before that member is
    // destroyed.
    ~EditeursMail() override { GestionnaireBDD = nullptr; }

    // Builds a table from pairs of field name and type, and hands it to `bdd`.
    void AjouteTable(const char* nom, std::initializer_list<std::pair<const char*, const char*>> champs)
    {
        auto t = std::make_unique<TTableBDD>(nom);
        for (const auto& [champ, type] : champs) {
            // The field receives the table's address. Moving the unique_ptr into `bdd` later does
            // not move the table itself, so that address stays valid.
            auto c = std::make_unique<TChampBDD>(t.get());
            c->Nom = champ;
            c->Type = type;
            t->Champs.push_back(std::move(c));
        }
        bdd.Tables.push_back(std::move(t));
    }

    // Copies the texts of the messages recorded so far, in order. The list grows through the whole
    // test unless it is cleared, so expectations count the messages of earlier steps too.
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        for (const auto& m : messages.messages)
            t.push_back(m.texte);
        return t;
    }

    // Opens the task of that key in its editor, driven by `action`; true when it closed with OK.
    bool Modifie(const std::string& cle, std::function<void(TFenLienBase*)> action)
    {
        // Loaded anew on each call, so that the task is read from the text as the previous step
        // left it. The list must live until ModifieLien returns, since the task found in it is
        // passed to that call.
        TListeStructLiens liens;
        ChargeListeLiens(liens);
        // Must come before ModifieLien, which does not return until the editor has been driven and
        // closed.
        QuandModal<TFenLienBase>(std::move(action));
        return ModifieLien(nullptr, TrouveStructLien(cle, liens), nullptr, cle, nullptr);
    }

    // Reopens the task and confirms it: the text must not change.
    void ReouvertureSansChangement(DocumentTaches& doc, const std::string& cle)
    {
        // The text is copied before the editor opens, so the check needs no expected block and
        // works for whatever the calling test has just saved.
        const std::string avant = doc.Texte();
        EXPECT_TRUE(Modifie(cle, [](TFenLienBase* d) { Clique(d, "btnOK"); }));
        EXPECT_EQ(doc.Texte(), avant);
    }

    TGestionnaireBDD bdd{"demo"};
    FauxServiceMessages messages;
    // Declared after `messages` because it takes its address. Members are destroyed in reverse
    // order, so this installation ends before the fake service disappears.
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    MarquesModifie marques;
};

// Clicks a formula button once it is enabled; the formula editor receives `texte` and OK.
void Formule(QWidget* d, const char* bouton, const QString& texte, QStringList* zones = nullptr)
{
    auto* b = Enfant<QPushButton>(d, bouton);
    // A failed ASSERT leaves this helper but not the test that called it. This form of assertion
    // also requires the function to return void.
    ASSERT_TRUE(Attends([b] { return b->isEnabled(); }));
    // The text is captured by value, and `zones` must point to a list that outlives the click
    // below. The names are read from column 0 before OK closes the dialog.
    QuandModal<TDlgFormule>([texte, zones](TDlgFormule* f) {
        if (zones)
            for (int i = 0; i < f->DonneZonesEcran()->DonneNombre(); ++i)
                *zones << Q(*f->DonneZonesEcran()->DonneCellule(i, 0));
        vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText(texte);
        vttest::Enfant<QPushButton>(*f, "btnOK")->click();
    });
    // The formula dialog runs inside this click, so when Formule returns the formula has been
    // entered and the caller can go on to the next step.
    b->click();
}

// Asks whether the child would show if `d` were shown, so the answer does not depend on the window
// itself being on screen. A child that is not found counts as not visible.
bool Visible(QWidget* d, const char* nom)
{
    QWidget* w = Enfant(d, nom);
    return w && w->isVisibleTo(d);
}

// Each refused OK reveals the next missing item: key, recipient, subject, then body. The test
// fills one item between two clicks and passes through the SMTP and Outlook types, whose fields
// differ, before the last OK.
TEST_F(EditeursMail, EmailChecksItsFormulasAndWritesByType)
{
    DocumentTaches doc(Ecrans);
    bool actifs = true, signatureLocale = true, signatureSmtp = false, outlookSmtp = true, outlookVisible = false;
    QStringList cases, formules;
    QuandModal<TFenLienBase>([&](TFenLienBase* d) {
        actifs = Enfant(d, "btnDestinataire")->isEnabled();
        cases = Elements(Enfant<QComboBox>(d, "cboAccuseReception"));
        // Read while the default type, the local mail program, is selected: the signature is
        // hidden there and appears once SMTP is chosen.
        signatureLocale = Visible(d, "memSignature");
        Clique(d, "btnOK");
        Saisit(d, "edtNomCle", Q("mél"_ansi));
        Clique(d, "btnOK");
        // MAILS.A is not one of the screen's zones, yet it is stored as typed. This first call
        // also collects the zones offered to the formula.
        Formule(d, "btnDestinataire", "MAILS.A", &formules);
        Clique(d, "btnOK");
        Formule(d, "btnSujet", "'Sujet'");
        Clique(d, "btnOK");
        Formule(d, "btnCorps", "'Corps'");
        CliqueRadio(d, "email serveur (SMTP)");
        signatureSmtp = Visible(d, "memSignature") && Visible(d, "btnGestionPiecesJointes");
        outlookSmtp = Visible(d, "cacSmtpSiVantorDriveAbsent");
        // Entered while SMTP is selected. The signature and the copy address survive the switch to
        // Outlook below and appear in the saved block.
        Formule(d, "btnSignature", "'Cordialement'");
        Formule(d, "btnDestinataireCC", "'copie@x.fr'");
        CliqueRadio(d, "email Outlook local");
        outlookVisible = Visible(d, "cboZoneEnvoiDirectEmailOutlook");
        Enfant<QCheckBox>(d, "cacSmtpSiVantorDriveAbsent")->click();
        Choisit(Enfant<QComboBox>(d, "cboZoneEnvoiDirectEmailOutlook"), "MAILS.DIRECT");
        Choisit(Enfant<QComboBox>(d, "cboAccuseReception"), "MAILS.AR");
        // Attachments in a linked table: the first table in name order, its fields.
        QuandModal<TFenMailPiecesJointes>([](TFenMailPiecesJointes* p) {
            EXPECT_EQ(Enfant<QComboBox>(p, "cboRepertoireBase")->currentText(), "<REP_DOSSIER_WORK_SYSTEM>");
            EXPECT_EQ(Elements(Enfant<QComboBox>(p, "cboTableBDD")), (QStringList{"annexes", "pieces"}));
            // Of the four input-screen zones, the plain input zone is offered as the search key;
            // the two check boxes and the memo are not.
            EXPECT_EQ(Elements(Enfant<QComboBox>(p, "cboCleRecherche")), QStringList{"MAILS.ID_MAIL"});
            EXPECT_TRUE(Enfant<QWidget>(p, "panneauFormulaire")->isVisibleTo(p));
            CliqueRadio(p, Q("Table liée contenant un enregistrement par pièce jointe"_ansi));
            EXPECT_TRUE(Enfant<QWidget>(p, "PanneauTable")->isVisibleTo(p));
            // The first table, `annexes`, is selected at this point, and it has no field of type
            // "L", so there is nothing to offer as binary field.
            EXPECT_EQ(Enfant<QComboBox>(p, "cboChampBinaire")->count(), 0);
            Choisit(Enfant<QComboBox>(p, "cboTableBDD"), "pieces");
            // Changing the table fills the list but selects nothing, so the field has to be chosen
            // explicitly. Its name is shown in capitals although the table was declared in lower
            // case.
            EXPECT_EQ(Enfant<QComboBox>(p, "cboChampBinaire")->currentIndex(), -1);
            Choisit(Enfant<QComboBox>(p, "cboChampBinaire"), "PIECES.DOC");
            Choisit(Enfant<QComboBox>(p, "cboChampNomFichier"), "PIECES.DOC_FICHIER_NOM");
            Choisit(Enfant<QComboBox>(p, "cboChampRecherche"), "PIECES.PID_MAIL");
            Clique(p, "btnOK");
        });
        // The attachments dialog prepared above opens inside this click. Its values reach the text
        // with the OK of the mail editor that follows.
        Clique(d, "btnGestionPiecesJointes");
        Clique(d, "btnOK");
    });
    std::string recu;
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, &recu, 11, false));
    EXPECT_FALSE(actifs);
    // The empty first entry is what allows a chosen receipt zone to be cleared again later. The
    // names after it are sorted, and the list screen's LISTE.CASE is absent.
    EXPECT_EQ(cases, (QStringList{"", "MAILS.AR", "MAILS.DIRECT"}));
    EXPECT_EQ(formules, (QStringList{"MAILS.AR", "MAILS.DIRECT", "MAILS.ID_MAIL", "MAILS.TEXTE"}));
    EXPECT_FALSE(signatureLocale);
    EXPECT_TRUE(signatureSmtp);
    EXPECT_FALSE(outlookSmtp);
    EXPECT_TRUE(outlookVisible);
    EXPECT_EQ(recu, "m_l");
    // Four messages for five clicks on the editor's OK: the fifth is accepted. The accented letter
    // is the single byte E9, as the service receives ANSI text.
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Nom cl\xE9 obligatoire", "Destinataire obligatoire",
                                                  "Sujet obligatoire", "Corps obligatoire"}));
    // Serveur=2 stands for Outlook and LocalisationPiecesJointes=2 for the linked table. The
    // folder shown by default in the attachments dialog is not written with this location.
    const std::string outlook = Lien({"NomCle=m_l", "Type=Email", "Serveur=2", "Destinataire=MAILS.A", "Sujet='Sujet'",
                                      "Corps='Corps'", "Signature='Cordialement'", "LocalisationPiecesJointes=2",
                                      "CleRecherchePiecesJointes=MAILS.ID_MAIL",
                                      "ChampRecherchePiecesJointes=PIECES.PID_MAIL", "TablePiecesJointes=pieces",
                                      "ChampContenuFichierEncapsule=PIECES.DOC",
                                      "ChampNomFichierEncapsule=PIECES.DOC_FICHIER_NOM", "DestinataireCC='copie@x.fr'",
                                      "SmtpSiVantorDriveAbsent=1", "ZoneEnvoiDirectEmailOutlook=MAILS.DIRECT",
                                      "ZoneAccuseReception=MAILS.AR"});
    EXPECT_EQ(doc.Texte(), Avec(outlook));
    ReouvertureSansChangement(doc, "m_l");

    // Cancel writes nothing, even after the attachments were confirmed; the reopened attachments
    // dialog shows what is stored.
    EXPECT_FALSE(Modifie("m_l", [](TFenLienBase* d) {
        // This dialog changes the location and is confirmed, but the editor that opened it is then
        // cancelled. The unchanged text shows that the attachment choices wait for the editor's
        // own OK.
        QuandModal<TFenMailPiecesJointes>([](TFenMailPiecesJointes* p) {
            EXPECT_EQ(Enfant<QComboBox>(p, "cboTableBDD")->currentText(), "pieces");
            EXPECT_EQ(Enfant<QComboBox>(p, "cboChampRecherche")->currentText(), "PIECES.PID_MAIL");
            EXPECT_EQ(Enfant<QComboBox>(p, "cboCleRecherche")->currentText(), "MAILS.ID_MAIL");
            CliqueRadio(p, Q("Zone du formulaire contenant le ou les noms des pièces jointes stockées sur le serveur"_ansi));
            Clique(p, "btnOK");
        });
        auto* pj = Enfant<QPushButton>(d, "btnGestionPiecesJointes");
        pj->click();
        Clique(d, "btnAnnuler");
    }));
    EXPECT_EQ(doc.Texte(), Avec(outlook));

    // Back to the mail program, the receipt zone cleared: only the mandatory keys stay.
    EXPECT_TRUE(Modifie("m_l", [](TFenLienBase* d) {
        EXPECT_TRUE(RadioCoche(d, "email Outlook local"));
        EXPECT_EQ(Enfant<QPlainTextEdit>(d, "memSignature")->toPlainText(), "'Cordialement'");
        CliqueRadio(d, "email local (Mailto html)");
        Choisit(Enfant<QComboBox>(d, "cboAccuseReception"), "");
        Clique(d, "btnOK");
    }));
    // The local mail program has no Serveur line. The signature, the copy address, the attachment
    // lines and the Outlook lines all go with the change of type.
    EXPECT_EQ(doc.Texte(), Avec(Lien({"NomCle=m_l", "Type=Email", "Destinataire=MAILS.A",
                                                   "Sujet='Sujet'", "Corps='Corps'"})));
}

TEST_F(EditeursMail, EmailAttachmentsReopenOnTheirLocation)
{
    // A vanished receipt zone shows no selection and goes on OK; location "3" opens on the table,
    // a stored folder outside the three shows none and is written empty with the files location.
    DocumentTaches doc(Avec(Lien({"NomCle=M", "Type=Email", "Serveur=1", "Destinataire=D", "Sujet=S",
                                               "Corps=C", "LocalisationPiecesJointes=3", "TablePiecesJointes=disparue",
                                               "RepertoireBasePiecesJointes=C:\\autre", "PiecesJointes=P",
                                               "ZoneAccuseReception=MAILS.VIEUX"})));
    // Starts at 0, a valid position, so that the -1 expected below can come from the editor alone.
    int selection = 0;
    EXPECT_TRUE(Modifie("M", [&](TFenLienBase* d) {
        selection = Enfant<QComboBox>(d, "cboAccuseReception")->currentIndex();
        QuandModal<TFenMailPiecesJointes>([](TFenMailPiecesJointes* p) {
            EXPECT_TRUE(Enfant<QWidget>(p, "PanneauTable")->isVisibleTo(p));
            // The stored table "disparue" is not in the database, so the dialog falls back to the
            // first table in name order.
            EXPECT_EQ(Enfant<QComboBox>(p, "cboTableBDD")->currentText(), "annexes");
            EXPECT_EQ(Enfant<QComboBox>(p, "cboRepertoireBase")->currentIndex(), -1);
            // The stored file names are loaded even though the dialog opens on the table panel, so
            // they are there when the location changes.
            EXPECT_EQ(Enfant<QPlainTextEdit>(p, "memPiecesJointes")->toPlainText(), "P");
            CliqueRadio(p, Q("Zone du formulaire contenant le ou les noms des pièces jointes stockées sur le serveur"_ansi));
            // A third level of dialog: the formula editor opens from the attachments dialog,
            // itself opened from the mail editor. Each action is prepared just before the click
            // that needs it.
            QuandModal<TDlgFormule>([](TDlgFormule* f) {
                vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText("MAILS.FICHIER");
                vttest::Enfant<QPushButton>(*f, "btnOK")->click();
            });
            Clique(p, "btnPiecesJointes");
            Clique(p, "btnOK");
        });
        auto* pj = Enfant<QPushButton>(d, "btnGestionPiecesJointes");
        pj->click();
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(selection, -1);
    // Location 3 becomes 1 and the table line goes. The folder has no selection, and no line is
    // written for it.
    EXPECT_EQ(doc.Texte(), Avec(Lien({"NomCle=M", "Type=Email", "Serveur=1", "Destinataire=D", "Sujet=S",
                                                   "Corps=C", "LocalisationPiecesJointes=1",
                                                   "PiecesJointes=MAILS.FICHIER"})));
}

// The first part creates the task with an external HTML file; the second reopens it and moves the
// message to a memo zone. Messages are cleared between the two so that each part can check its
// own.
TEST_F(EditeursMail, MailingMessageLocationZonesAndUnsubscribePages)
{
    DocumentTaches doc(Ecrans);
    bool actif = true, memoVisible = true;
    QStringList memos, toutes;
    QuandModal<TFenLienBase>([&](TFenLienBase* d) {
        actif = Enfant(d, "grpLocalisationMessage")->isEnabled();
        memoVisible = Visible(d, "cboZoneMemo");
        // The memo list takes zones of the memo kind, here MAILS.TEXTE alone, while the unique key
        // list takes all four zones of the input screen.
        memos = Elements(Enfant<QComboBox>(d, "cboZoneMemo"));
        toutes = Elements(Enfant<QComboBox>(d, "cboZoneCleUnique"));
        Saisit(d, "edtNomCle", "CAMPAGNE");
        Clique(d, "btnOK");
        Formule(d, "btnNomFichierMessageHTML", "'lettre.html'");
        // The help button adds a message of its own, which is why two texts are expected although
        // OK was refused just once.
        Clique(d, "btnAideFichierDonnees");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 12, false));
    EXPECT_FALSE(actif);
    EXPECT_FALSE(memoVisible);
    EXPECT_EQ(memos, QStringList{"MAILS.TEXTE"});
    EXPECT_EQ(toutes, (QStringList{"MAILS.AR", "MAILS.DIRECT", "MAILS.ID_MAIL", "MAILS.TEXTE"}));
    // An ASSERT rather than an EXPECT, because the lines below index both elements.
    ASSERT_EQ(Textes().size(), 2u);
    EXPECT_EQ(Textes()[0], "Nom du fichier HTML externe obligatoire");
    // The heading is 34 bytes long: 32 for the words, with the accented letter as one byte, and 2
    // for the line breaks. The literal is cut after \xE9 because the following "e" is a
    // hexadecimal digit and would be taken into the escape.
    EXPECT_EQ(Textes()[1].substr(0, 34), "Structure du fichier des donn\xE9" "es\n\n");
    EXPECT_NE(Textes()[1].find("\n - ID_CAMPAGNE = Contient un identifiant unique"), std::string::npos);
    // The three numeric settings were left alone, yet each is written with the value 0.
    EXPECT_EQ(doc.Texte(), Avec(Lien({"NomCle=CAMPAGNE", "Type=Emailing", "FichierMessageHTML='lettre.html'",
                                                   "DureeAttente=0", "NbMailsLot=0", "DelaiEntre2Lots=0"})));
    ReouvertureSansChangement(doc, "CAMPAGNE");

    // The memo location, tracking, a test zone without its box, a return zone, the unsubscribe pages.
    messages.messages.clear();
    QStringList legendes;
    EXPECT_TRUE(Modifie("CAMPAGNE", [&](TFenLienBase* d) {
        auto* groupe = Enfant(d, "grpLocalisationMessage");
        // The location group is disabled at opening, so the test waits for it before using the
        // radio button. A failed ASSERT here ends the driving action, not the whole test.
        ASSERT_TRUE(Attends([groupe] { return groupe->isEnabled(); }));
        CliqueRadio(d, Q("Zone mémo dans la fiche"_ansi));
        // Refused because the memo location is selected without a zone. Tracking is not yet
        // ticked, so this click brings no reminder.
        Clique(d, "btnOK");
        Choisit(Enfant<QComboBox>(d, "cboZoneMemo"), "MAILS.TEXTE");
        // An emptied count removes the NbMailsLot line, while the untouched DureeAttente keeps its
        // 0.
        Saisit(d, "edtNbMailsLot", "");
        Saisit(d, "edtDelaiEntre2Lots", "30");
        Enfant<QCheckBox>(d, "cacActivationTracking")->click();
        Choisit(Enfant<QComboBox>(d, "cboZoneEmailTest"), "MAILS.AR");
        Enfant<QCheckBox>(d, "cacEmailUrlRetour")->click();
        EXPECT_TRUE(Visible(d, "cboEmailUrlRetour"));
        Choisit(Enfant<QComboBox>(d, "cboEmailUrlRetour"), "MAILS.ID_MAIL");
        QuandModal<TFenParamDesabonnement>([&](TFenParamDesabonnement* p) {
            // Captions are collected before and after the box is ticked, then compared as one list
            // of five: the first two belong to the unticked state and the last three to the ticked
            // one.
            legendes << Enfant<QLabel>(p, "lblUrlDesabonnement")->text() << p->lblInfos[2]->text();
            Enfant<QCheckBox>(p, "cacUrlBaseVantorToolDesabonnement")->click();
            legendes << Enfant<QLabel>(p, "lblUrlDesabonnement")->text() << p->lblInfos[2]->text()
                     << Enfant<QLabel>(p, "lblConfirmationDesabonnement")->text();
            Enfant<QLineEdit>(p, "edtUrlDesabonnement")->setText("desabonnement/modele_desinscription.php");
            Enfant<QLineEdit>(p, "edtUrlConfirmationDesabonnement")->setText("http://site/ok.html");
            Clique(p, "btnOK");
        });
        Clique(d, "btnParametresDesabonnement");
        Clique(d, "btnOK");
    }));
    // Ticking the box turns the unsubscribe address into a complement and shows an example for it;
    // the confirmation page still asks for a complete address.
    EXPECT_EQ(legendes, (QStringList{Q("url complète :"_ansi), "", Q("url complémentaire :"_ansi),
                                     "Par exemple : desabonnement/modele_desinscription.php",
                                     Q("url complète :"_ansi)}));
    // The first text comes from the refused OK, the second from the accepted one: the tracking
    // reminder does not keep the editor open.
    EXPECT_EQ(Textes(), (std::vector<std::string>{
                            "Zone m\xE9mo contenant le message HTML obligatoire",
                            "Tracking activ\xE9 - n'oubliez pas les colonnes ID_DESTINATAIRE et ID_CAMPAGNE dans le "
                            "fichier texte des donn\xE9" "es"}));
    // The memo zone is stored under Corps, and FichierMessageHTML disappears with the change of
    // location. The test zone is written although its box was not ticked.
    const std::string memo = Lien({"NomCle=CAMPAGNE", "Type=Emailing", "DureeAttente=0", "DelaiEntre2Lots=30",
                                   "Corps=MAILS.TEXTE", "ActivationTracking=1",
                                   "UrlDesabonnement=desabonnement/modele_desinscription.php",
                                   "UrlBaseVantorToolDesabonnement=1", "UrlConfirmationDesabonnement=http://site/ok.html",
                                   "IdZoneEmailTest=MAILS.AR", "IdZoneEmailRetour=MAILS.ID_MAIL"});
    EXPECT_EQ(doc.Texte(), Avec(memo));
    // Confirming the task again leaves the text alone but adds one more reminder, which makes the
    // three messages counted below.
    ReouvertureSansChangement(doc, "CAMPAGNE");
    // The reminder comes on every OK with tracking on.
    EXPECT_EQ(Textes().size(), 3u);
}

// Once the key is typed, OK is accepted at once; the saved block has just its key and its type.
TEST_F(EditeursMail, BounceTaskHoldsItsKeyOnly)
{
    DocumentTaches doc(Ecrans);
    QString titre;
    QuandModal<TFenLienBase>([&](TFenLienBase* d) {
        titre = d->windowTitle();
        Saisit(d, "edtNomCle", "BOUNCE");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 13, false));
    EXPECT_EQ(titre, Q("E-mailings non délivrés"_ansi));
    EXPECT_EQ(doc.Texte(), Avec(Lien({"NomCle=BOUNCE", "Type=EmailingBounce"})));
    ReouvertureSansChangement(doc, "BOUNCE");
}

// Covers an internal notification on screen, then the same task turned into an external one by
// SMS. In both cases an OK without a channel is refused first, and the wording of that refusal
// depends on the type.
TEST_F(EditeursMail, NotificationsByTypeAndChannel)
{
    DocumentTaches doc(Ecrans);
    TDossierOuvert dossier{"/dossier", "/", "dossier"};
    // The global points at a local object, so it is set back to null at the end of the test.
    DossierOuvert = &dossier;
    // Gives the task a file name to record: with the folder opened at /dossier, the part after
    // system/config/ is kept, so the block stores sous/Fiche.qrb.
    doc.document.NomFichier = "/dossier/system/config/sous/Fiche.qrb";
    bool ecran = false, externeVisible = true;
    QString emetteur, info;
    QuandModal<TFenLienBase>([&](TFenLienBase* d) {
        ecran = Enfant<QCheckBox>(d, "cacNotificationEcranInterne")->isChecked();
        emetteur = Enfant<QPlainTextEdit>(d, "memoAffCodeUtilisateurEmetteur")->toPlainText();
        externeVisible = Visible(d, "PanelExterne");
        Saisit(d, "edtNomCle", "NOTIF");
        // The screen box is ticked by default, so this click unticks it and leaves no channel for
        // the OK that follows. The second click ticks it again.
        Enfant<QCheckBox>(d, "cacNotificationEcranInterne")->click();
        Clique(d, "btnOK");
        Enfant<QCheckBox>(d, "cacNotificationEcranInterne")->click();
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 45, false));
    EXPECT_TRUE(ecran);
    EXPECT_EQ(emetteur, "<CODE_UTILISATEUR>");
    EXPECT_FALSE(externeVisible);
    // The literal is cut after \xE9 because the "c" of the next word is a hexadecimal digit and
    // would extend the escape.
    EXPECT_EQ(Textes(), std::vector<std::string>{
                            "Veuillez param\xE9trer un message de notification par e-mail ou SMS ou \xE0 l'\xE9" "cran"});
    const std::string fin = "NotificationNomFichierQRB=sous/Fiche.qrb";
    // Unlike the optional lines of an e-mail task, the empty values are written here as a name
    // followed by an equals sign, and unticked channels as 0.
    EXPECT_EQ(doc.Texte(), Avec(Lien({"NomCle=NOTIF", "Type=Notifications",
                                                   "CodeUtilisateurEmetteur=<CODE_UTILISATEUR>",
                                                   "DateHeureNotification=", "CodesUtilisateursDestinataires=",
                                                   "NotificationEcranOk=1", "NotificationEmailOk=0",
                                                   "MessageNotification=", "TitreNotification=",
                                                   "NotificationSmsOk=0", fin.c_str()})));
    ReouvertureSansChangement(doc, "NOTIF");

    // External by SMS: an internal title typed before is not carried over.
    messages.messages.clear();
    EXPECT_TRUE(Modifie("NOTIF", [&](TFenLienBase* d) {
        // Typed while the type is still internal, to check that it reaches neither the internal
        // nor an external title once the type changes.
        Formule(d, "btnTitreEmailEcranInterne", "'Titre interne'");
        CliqueRadio(d, "Externe");
        info = Enfant<QLabel>(d, "lblInfoTypeNotification")->text();
        EXPECT_TRUE(Visible(d, "PanelExterne"));
        // Refused because no external channel is ticked yet. The message no longer mentions the
        // screen, which is a channel of the internal type.
        Clique(d, "btnOK");
        Enfant<QCheckBox>(d, "cacNotificationSmsExterne")->click();
        Formule(d, "btnTelSmsExterne", "MAILS.TEL");
        Formule(d, "btnMessageSmsExterne", "'Bonjour'");
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(info, Q("Génération d'une notification pour un tiers via son adresse e-mail ou son n° de SMS."_ansi));
    EXPECT_EQ(Textes(), std::vector<std::string>{"Veuillez param\xE9trer un message de notification par e-mail ou SMS"});
    // The internal lines go: recipients, screen, message and title. The external ones follow the
    // file name, and the SMS text has its own key, MessageNotificationSms.
    EXPECT_EQ(doc.Texte(), Avec(Lien({"NomCle=NOTIF", "Type=Notifications",
                                                   "CodeUtilisateurEmetteur=<CODE_UTILISATEUR>",
                                                   "DateHeureNotification=", "NotificationEmailOk=0",
                                                   "NotificationSmsOk=1", fin.c_str(), "TypeNotificationExterneOk=1",
                                                   "TelSmsDestinataire=MAILS.TEL",
                                                   "MessageNotificationSms='Bonjour'"})));
    ReouvertureSansChangement(doc, "NOTIF");
    DossierOuvert = nullptr;
}

} // namespace
