// The site list and site dialogs driven as a user would: entries, layout, checks, and what the
// working list and the description hold afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "dossier/GestionnaireBDD.h"
#include "dossier/MotsPasseComptes.h"
#include "dossier/TextesSites.h"
#include "dossier/qt/FenParamSitesWeb.h"
#include "dossier/qt/FenPtesSiteWeb.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "support/AttenteGui.h"
#include "support/FauxHorloge.h"
#include "support/FauxServiceMessages.h"
#include "support/EnfantNomme.h"

namespace {

namespace tx = textes::sites;

using vttest::QuandModal;

// Sends one key press per character, so the field's own key handling sees each of them; setText
// would bypass it. The key code is 0 and the text alone carries the character.
void Tape(QLineEdit* e, const QString& texte)
{
    for (QChar c : texte) {
        QKeyEvent presse(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &presse);
    }
}

// Gives each test two sites: index 0 is the local, active one, and index 1 is a remote one
// published to a folder. The constant random source makes framed passwords comparable with fixed
// texts.
class SitesWeb : public ::testing::Test {
protected:
    void SetUp() override
    {
        bdd.AjouteSiteDepuisLigne("NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=127.0.0.1;"
                                  "PortBDD=3306;DBName=crm;LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;"
                                  "Actif=1;UtilisateurEmail=;UrlSite=http://127.0.0.1/vt;ForcerHTTPS=0");
        // The C++ escapes halve the backslashes, so the folder reads \\SRV\www\vt. The password is
        // stored unencrypted, which lets a later test find "clair" in the field.
        bdd.AjouteSiteDepuisLigne("NomCle=PROD;ConnexionLocaleParametrage=0;TYPEBDD=MYSQL;HostBDD=db.prod;"
                                  "PortBDD=3307;DBName=crm;LoginBDD=vt;PasswordBDD=clair;PasswordBDDchiffre=0;"
                                  "Actif=0;UtilisateurEmail=;RepertoireDistant=\\\\SRV\\www\\vt;"
                                  "UrlSite=https://prod/vt;ForcerHTTPS=1");
    }
    TGestionnaireBDD bdd{"crm"};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    vttest::AleatoireScripte zero{[] { return 0; }};
    plat::ServiceInstalle<plat::ServiceAleatoire> installeAleatoire{&zero};
};

TEST_F(SitesWeb, NewSiteShowsDefaultsAndOkStoresThem)
{
    TFenParamSitesWeb liste(nullptr, &bdd);
    QTreeWidget* lst = vttest::Enfant<QTreeWidget>(&liste, "lstListeParamsConnexion");
    ASSERT_EQ(lst->topLevelItemCount(), 2);
    // Column 5 carries the X of the local site, which is Local at this point.
    EXPECT_EQ(lst->topLevelItem(0)->text(5), "X");
    EXPECT_EQ(lst->topLevelItem(1)->text(3), "3307");
    liste.show();
    // Has to be prepared before btnAjouter is clicked: the site dialog is modal, so that click
    // does not return until the dialog has been filled in and closed by this function.
    QuandModal<TFenPtesSiteWeb>([](TFenPtesSiteWeb* d) {
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtHostBDD")->text(), "127.0.0.1");
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtPortBDD")->text(), "3306");
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtLogin")->text(), "root");
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtPortFTP")->text(), "21");
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboProtocoleFTP")->currentText(), "FTP");
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(d, "cacMotPasseBDDChiffre")->isChecked() && vttest::Enfant<QCheckBox>(d, "cacMotPasseFTPChiffre")->isChecked());
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(d, "cacModePassif")->isChecked());
        EXPECT_EQ(vttest::Enfant<QLabel>(d, "lblTitreHTTP")->text(), plat::VersQString(tx::TitreHTTPDistants));
        vttest::Enfant<QLineEdit>(d, "edtNomCle")->setText("RECETTE");
        // Typed key by key because the field converts its input: the space becomes "_" and the
        // accented letter "E", giving crm_E in the stored line, while the lower case letters stay
        // as they are.
        Tape(vttest::Enfant<QLineEdit>(d, "edtNomBDD"), QStringLiteral("crm é"));
        vttest::Enfant<QLineEdit>(d, "edtUrl")->setText("http://recette/vt/index.php");
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(&liste, "btnAjouter")->click();
    ASSERT_EQ(lst->topLevelItemCount(), 3);
    // The added row becomes the current one, so the user can go on editing it.
    EXPECT_EQ(lst->currentItem(), lst->topLevelItem(2));
    EXPECT_EQ(bdd.Sites.size(), 2u);   // nothing reaches the description before OK
    vttest::Enfant<QPushButton>(&liste, "btnOk")->click();
    ASSERT_EQ(bdd.Sites.size(), 3u);
    // Both passwords were left empty with their encryption boxes checked, so each is stored as the
    // 37 zeros of a framed empty password. The untouched defaults, such as port 21, are written
    // too.
    EXPECT_EQ(TGestionnaireBDD::DonneLigneSite(*bdd.Sites[2]),
              "NomCle=RECETTE;ConnexionLocaleParametrage=0;TYPEBDD=MYSQL;HostBDD=127.0.0.1;PortBDD=3306;"
              "DBName=crm_E;LoginBDD=root;PasswordBDD=" + std::string(37, '0') + ";PasswordBDDchiffre=1;Actif=0;"
              "UtilisateurEmail=;HostFTP=;PortFTP=21;UserNameFTP=;PasswordFTP=" + std::string(37, '0') +
              ";PasswordFTPchiffre=1;RootFTP=;UrlSite=http://recette/vt;ForcerHTTPS=0");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SitesWeb, LayoutFollowsLocalTransferAndProtocol)
{
    // A reference into the description, not a copy; the dialog receives the record together with
    // the whole list.
    TParamSiteWeb& prod = *bdd.Sites[1];
    TFenPtesSiteWeb d(nullptr, bdd.Sites, prod);
    d.show();
    // A remote folder site: the folder is shown, the FTP controls are not.
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(&d, "rbTransfertRepertoire")->isChecked());
    EXPECT_TRUE(vttest::Enfant<QWidget>(&d, "PanneauRepertoire")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QWidget>(&d, "PanneauFTP")->isVisible());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(&d, "cacForcerHTTPS")->isChecked());

    // FTP empties the folder; SFTP fills an empty port with 22 and shows the key.
    vttest::Enfant<QRadioButton>(&d, "rbTransfertFTP")->click();
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(&d, "edtRepertoireDistant")->text().isEmpty());
    EXPECT_TRUE(vttest::Enfant<QWidget>(&d, "PanneauFTP")->isVisible());
    // Emptied first because the switch to SFTP fills in 22 only when no port is present.
    vttest::Enfant<QLineEdit>(&d, "edtPortFTP")->clear();
    vttest::Enfant<QComboBox>(&d, "cboProtocoleFTP")->setCurrentIndex(1);
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&d, "edtPortFTP")->text(), "22");
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(&d, "cacModePassif")->isVisible());
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(&d, "edtClePubliqueSftp")->isVisible());
    // Replaces the file chooser with a function returning a fixed path, so the button can be
    // tested without a second window.
    d.ChoisitFichier = [](QWidget*) { return std::string("/home/vt/cle.pub"); };
    vttest::Enfant<QPushButton>(&d, "btnClePubliqueSftp")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&d, "edtClePubliqueSftp")->text(), "/home/vt/cle.pub");
    // A port already typed stays.
    vttest::Enfant<QLineEdit>(&d, "edtPortFTP")->setText("21");
    // The combo is already on SFTP, and setting the same index again would signal no change. Going
    // through another protocol makes the switch really happen.
    vttest::Enfant<QComboBox>(&d, "cboProtocoleFTP")->setCurrentIndex(2);
    vttest::Enfant<QComboBox>(&d, "cboProtocoleFTP")->setCurrentIndex(1);
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&d, "edtPortFTP")->text(), "21");

    // Local: publication hidden, HTTPS unchecked and hidden, local title; back to FTP.
    vttest::Enfant<QRadioButton>(&d, "rbTransfertRepertoire")->click();
    // A real click runs the dialog's reaction to the user, which here changes the layout and two
    // other settings.
    vttest::Enfant<QCheckBox>(&d, "cacConnexionLocaleParametrage")->click();
    EXPECT_FALSE(vttest::Enfant<QWidget>(&d, "PanneauPublication")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(&d, "cacForcerHTTPS")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(&d, "cacForcerHTTPS")->isChecked());
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(&d, "rbTransfertFTP")->isChecked());
    EXPECT_EQ(vttest::Enfant<QLabel>(&d, "lblTitreHTTP")->text(), plat::VersQString(tx::TitreHTTPLocaux));

    // Passwords shown in clear on demand.
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&d, "edtMotPasse")->echoMode(), QLineEdit::Password);
    // Only the echo mode changes; the text in the field is the same before and after.
    vttest::Enfant<QCheckBox>(&d, "cacMotPasseBDDEnClair")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&d, "edtMotPasse")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&d, "edtMotPasse")->text(), "clair");
}

TEST_F(SitesWeb, RefusedOkKeepsTheDialogAndTheRecord)
{
    // A copy, since the dialog works on the record itself and a reference would change along with
    // it.
    const TParamSiteWeb avant = *bdd.Sites[1];
    TFenPtesSiteWeb d(nullptr, bdd.Sites, *bdd.Sites[1]);
    d.show();
    // The other site already has this name, so OK must refuse it.
    vttest::Enfant<QLineEdit>(&d, "edtNomCle")->setText("Local");
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Information);
    EXPECT_EQ(messages.messages[0].texte, tx::NomConnexionExistante);
    // Its own name is accepted although the list contains it: the next refusal concerns the
    // address, not the name.
    vttest::Enfant<QLineEdit>(&d, "edtNomCle")->setText("PROD");
    vttest::Enfant<QLineEdit>(&d, "edtUrl")->clear();
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages.messages.back().texte, tx::UrlObligatoire);
    // A login that the site line would read back with ";" and another key.
    vttest::Enfant<QLineEdit>(&d, "edtUrl")->setText("http://h/vt");
    // The first login contains the complete token, which would be read back as
    // "a;PasswordBDD=owned" and so set a second key. The second has just the start of the token
    // followed by a real semicolon, and is refused as well.
    for (const char* login : {"a%pointVirgule%PasswordBDD=owned", "%pointVirgule;"}) {
        vttest::Enfant<QLineEdit>(&d, "edtLogin")->setText(login);
        vttest::Enfant<QPushButton>(&d, "btnOk")->click();
        EXPECT_TRUE(d.isVisible()) << login;
        EXPECT_EQ(messages.messages.back().texte, tx::JetonPointVirgule) << login;
    }
    vttest::Enfant<QPushButton>(&d, "btnAnnuler")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatAnnule);
    // Compares the whole record, after four refused OKs and one Cancel.
    EXPECT_EQ(*bdd.Sites[1], avant);
}

TEST_F(SitesWeb, SecondLocalSiteClearsTheFirstAndCancelKeepsTheDescription)
{
    // Keeps the two sites as text, so the comparison after Cancel covers everything that would be
    // written.
    const std::string ligne0 = TGestionnaireBDD::DonneLigneSite(*bdd.Sites[0]);
    const std::string ligne1 = TGestionnaireBDD::DonneLigneSite(*bdd.Sites[1]);
    {
        TFenParamSitesWeb liste(nullptr, &bdd);
        liste.show();
        QTreeWidget* lst = vttest::Enfant<QTreeWidget>(&liste, "lstListeParamsConnexion");
        // Modify and Delete act on the current row, so PROD is selected before either is used.
        lst->setCurrentItem(lst->topLevelItem(1));
        QuandModal<TFenPtesSiteWeb>([](TFenPtesSiteWeb* d) {
            vttest::Enfant<QCheckBox>(d, "cacConnexionLocaleParametrage")->click();
            vttest::Enfant<QPushButton>(d, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(&liste, "btnModifierTable")->click();
        // At most one site may be local: confirming PROD as local clears the flag on the first
        // site of the working list. The description itself is still untouched.
        EXPECT_FALSE(liste.ListeTravail()[0]->ConnexionLocaleParametrage);
        EXPECT_TRUE(liste.ListeTravail()[1]->ConnexionLocaleParametrage);
        EXPECT_EQ(lst->topLevelItem(0)->text(5), "X");   // row not refreshed
        EXPECT_EQ(lst->topLevelItem(1)->text(5), "X");

        // The answers are used in order, one per confirmation: the first deletion is declined and
        // the second accepted.
        messages.reponses = {false, true};
        vttest::Enfant<QPushButton>(&liste, "btnSupprimerTable")->click();   // No
        EXPECT_EQ(lst->topLevelItemCount(), 2);
        vttest::Enfant<QPushButton>(&liste, "btnSupprimerTable")->click();   // Yes
        ASSERT_EQ(messages.messages.size(), 2u);
        EXPECT_EQ(messages.messages[0].titre, tx::Suppression);
        EXPECT_EQ(messages.messages[0].texte, "Confirmer la suppression de la connexion au site <PROD>");
        // Stops here if the row is still present, as the lines below rely on one remaining site.
        ASSERT_EQ(lst->topLevelItemCount(), 1);
        EXPECT_EQ(liste.ListeTravail().size(), 1u);
        // After the deletion the remaining row becomes current, so the buttons still have a site
        // to act on.
        EXPECT_EQ(lst->currentItem()->text(0), "Local");
        vttest::Enfant<QPushButton>(&liste, "btnAnnuler")->click();
    }
    // The deletion and the changed flags lived in the working list, which Cancel discards.
    ASSERT_EQ(bdd.Sites.size(), 2u);
    EXPECT_EQ(TGestionnaireBDD::DonneLigneSite(*bdd.Sites[0]), ligne0);
    EXPECT_EQ(TGestionnaireBDD::DonneLigneSite(*bdd.Sites[1]), ligne1);

    // Confirmed this time: the first site is stored as not local, the second local and active.
    TFenParamSitesWeb liste(nullptr, &bdd);
    liste.show();
    QTreeWidget* lst = vttest::Enfant<QTreeWidget>(&liste, "lstListeParamsConnexion");
    lst->setCurrentItem(lst->topLevelItem(1));
    QuandModal<TFenPtesSiteWeb>([](TFenPtesSiteWeb* d) {
        vttest::Enfant<QCheckBox>(d, "cacConnexionLocaleParametrage")->click();
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(&liste, "btnModifierTable")->click();
    vttest::Enfant<QPushButton>(&liste, "btnOk")->click();
    EXPECT_FALSE(bdd.Sites[0]->ConnexionLocaleParametrage);
    EXPECT_TRUE(bdd.Sites[1]->ConnexionLocaleParametrage);
    // The site was loaded with Actif=0; becoming the local one also makes it active.
    EXPECT_TRUE(bdd.Sites[1]->Actif);
    // Going local moves the transfer choice from folder to FTP, and that choice empties the remote
    // folder.
    EXPECT_EQ(bdd.Sites[1]->RepertoireDistant, "");
}

TEST_F(SitesWeb, EscapeCancelsTheSiteDialog)
{
    const TParamSiteWeb avant = *bdd.Sites[0];
    TFenPtesSiteWeb d(nullptr, bdd.Sites, *bdd.Sites[0]);
    d.show();
    QLineEdit* nom = vttest::Enfant<QLineEdit>(&d, "edtNomCle");
    // Changes the field first, so that a write on Escape would show in the final comparison.
    nom->setText("Autre");
    nom->setFocus();
    // The events go to the line edit, not to the dialog: a key the field does not use passes on to
    // its parent, and this is the path being tested.
    QKeyEvent presse(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(nom, &presse);
    // The release follows the press as on a keyboard, so the result holds whichever of the two the
    // dialog reacts to.
    QApplication::sendEvent(nom, &relache);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatAnnule);
    EXPECT_EQ(*bdd.Sites[0], avant);
}

} // namespace
