/*
 * Drives the publication window and three of its tools through real button clicks, against a local
 * HTTP server that plays back scripted replies. A test registers its replies first, because clicks
 * send requests at once, and then installs a callback that runs while the modal dialog is open.
 * Inside the callback it clicks, waits for the engine to go idle, and compares labels, lists,
 * recorded requests and recorded messages with what the replies should produce. The callback has
 * to close the dialog itself, and a flag or result captured by reference proves that it ran.
 * Waiting on both a request count and an idle engine keeps the checks from running before a reply
 * has been handled.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "publish/Textes.h"
#include "publish/qt/FenMaintenanceBDD.h"
#include "publish/qt/FenSynchroBdd.h"
#include "publish/qt/FenUsersConnectes.h"
#include "support/EnfantNomme.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"
#include "PublicationFenetre.h"

using namespace plat::litteraux;

namespace {

namespace t = textes::publish;

// Goes in front of a script name when a reply is registered; the request counters take the bare
// script name instead.
const std::string& Scripts = vttest::ScriptsProd;
using vttest::Lignes;
using vttest::Publication;

// Reads the colour from the WindowText role of the palette, the role a QLabel draws its text with.
QColor Couleur(const QLabel* l)
{
    return l->palette().color(QPalette::WindowText);
}

// Closes a dialog from the keyboard path, which QDialog treats as a rejection. sendEvent delivers
// synchronously and straight to the widget, so keyboard focus does not matter, and it takes no
// ownership, so both events can live on the stack.
void Echappe(QWidget* w)
{
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QApplication::sendEvent(w, &relache);
}

} // namespace

// "Utilisateurs connectés" opens the panel, which asks the site at once; "Actualiser", the
// platform switch (both ways) and the forced logout each show the site's answer.
TEST(FenUsersConnectes, ShowsAndControlsTheTargetSite)
{
    Publication p;
    // Two replies for one script are served in the order registered: the empty list answers the
    // opening of the panel, the three tab-separated names answer the refresh.
    p.serveur.Repond(Scripts + "sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|"));
    p.serveur.Repond(Scripts + "sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|ALAIN\tBRUNO\tCLAUDE"));
    p.serveur.Repond(Scripts + "sync_ctrl_vantortool_actif.php", vttest::Reponse(200, "1"));
    // The body is the new platform state: "0" after the first click shows it as disabled, "1"
    // after the second shows it as active again.
    p.serveur.Repond(Scripts + "sync_desactiver_vantortool_serveur.php", vttest::Reponse(200, "0"));
    p.serveur.Repond(Scripts + "sync_desactiver_vantortool_serveur.php", vttest::Reponse(200, "1"));
    p.serveur.Repond(Scripts + "sync_forcer_deconnexion.php", vttest::Reponse(200, "SUCCES|"));

    bool vu = false;
    // Has to be installed before the click that opens the panel, since that click comes back only
    // after the panel has closed.
    vttest::QuandModal<TFenUsersConnectes>([&](TFenUsersConnectes* d) {
        vu = true;
        EXPECT_EQ(d->windowTitle(), "Panneau des utilisateurs en cours de connexion");
        // The global pointer designates the panel while it is open; the check after the click
        // expects it to be null again.
        EXPECT_EQ(FenUsersConnectes, d);
        // Nobody connected, platform active.
        EXPECT_TRUE(vttest::Attends([&] {
            // The request count alone could be reached before its reply is processed, and an idle
            // engine alone could be seen before the state request has left. Together they mean the
            // opening sequence is over.
            return p.Requetes("sync_ctrl_vantortool_actif.php") == 1 && !p.fen.Moteur().AttenteReponse();
        }));
        EXPECT_EQ(vttest::Enfant<QListWidget>(*d, "lstUsersConnecte")->count(), 0);
        EXPECT_EQ(vttest::Enfant<QLabel>(*d, "lblNbrUsersConnectes")->text(), "Aucun utilisateur connecté"_utf8);
        EXPECT_EQ(Couleur(vttest::Enfant<QLabel>(*d, "lblNbrUsersConnectes")), QColor(Qt::darkGreen));
        // isHidden() looks at the widget's own hidden state, whereas isVisible() would also depend
        // on its parents being shown.
        EXPECT_TRUE(vttest::Enfant<QPushButton>(*d, "btnForcerDeconnexion")->isHidden());
        EXPECT_EQ(vttest::Enfant<QLabel>(*d, "lblVantortoolActive")->text(), "Vantortool est activé"_utf8);
        // Red goes with an active platform and dark green with a disabled one, so the colours
        // follow the opposite sense to the word "activé".
        EXPECT_EQ(Couleur(vttest::Enfant<QLabel>(*d, "lblVantortoolActive")), QColor(Qt::red));
        EXPECT_EQ(vttest::Enfant<QPushButton>(*d, "btnDesactiverVantortool")->text(), "Désactiver Vantortool"_utf8);
        // The four information labels go with a disabled platform: hidden here, shown once the
        // switch has been turned off.
        for (const char* info : {"lblInfo1", "lblInfo2", "lblInfo3", "lblInfo4"})
            EXPECT_TRUE(vttest::Enfant<QLabel>(*d, info)->isHidden());

        // Three users.
        vttest::Enfant<QPushButton>(*d, "btnActualiser")->click();
        EXPECT_TRUE(vttest::Attends([&] { return vttest::Enfant<QListWidget>(*d, "lstUsersConnecte")->count() == 3; }));
        EXPECT_EQ(Lignes(vttest::Enfant<QListWidget>(*d, "lstUsersConnecte")), (std::vector<std::string>{"ALAIN", "BRUNO", "CLAUDE"}));
        EXPECT_EQ(vttest::Enfant<QLabel>(*d, "lblNbrUsersConnectes")->text(), "3 utilisateurs connectés"_utf8);
        EXPECT_EQ(Couleur(vttest::Enfant<QLabel>(*d, "lblNbrUsersConnectes")), QColor(Qt::red));
        EXPECT_FALSE(vttest::Enfant<QPushButton>(*d, "btnForcerDeconnexion")->isHidden());
        // The list is filled as soon as the users reply arrives, possibly with a request still
        // pending; the next click needs an idle engine.
        EXPECT_TRUE(vttest::Attends([&] { return !p.fen.Moteur().AttenteReponse(); }));

        // The switch: off ("0"), then on again.
        vttest::Enfant<QPushButton>(*d, "btnDesactiverVantortool")->click();
        EXPECT_TRUE(vttest::Attends([&] { return vttest::Enfant<QLabel>(*d, "lblVantortoolActive")->text() == "Vantortool est désactivé"_utf8; }));
        EXPECT_EQ(Couleur(vttest::Enfant<QLabel>(*d, "lblVantortoolActive")), QColor(Qt::darkGreen));
        EXPECT_EQ(vttest::Enfant<QPushButton>(*d, "btnDesactiverVantortool")->text(), "Réactiver Vantortool"_utf8);
        for (const char* info : {"lblInfo1", "lblInfo2", "lblInfo3", "lblInfo4"})
            EXPECT_FALSE(vttest::Enfant<QLabel>(*d, info)->isHidden());
        EXPECT_TRUE(p.fen.Moteur().PlateformeDesactivee());
        vttest::Enfant<QPushButton>(*d, "btnDesactiverVantortool")->click();
        EXPECT_TRUE(vttest::Attends([&] { return vttest::Enfant<QLabel>(*d, "lblVantortoolActive")->text() == "Vantortool est activé"_utf8; }));
        EXPECT_EQ(vttest::Enfant<QPushButton>(*d, "btnDesactiverVantortool")->text(), "Désactiver Vantortool"_utf8);
        EXPECT_FALSE(p.fen.Moteur().PlateformeDesactivee());
        // One request per click on the switch, the same script serving both directions.
        EXPECT_EQ(p.Requetes("sync_desactiver_vantortool_serveur.php"), 2u);

        // Forced logout: the message, then an empty list whatever the users control would say.
        vttest::Enfant<QPushButton>(*d, "btnForcerDeconnexion")->click();
        // The last users reply registered still holds three names, so a list filled from it would
        // show 3 entries, not 0.
        EXPECT_TRUE(vttest::Attends([&] { return vttest::Enfant<QListWidget>(*d, "lstUsersConnecte")->count() == 0; }));
        EXPECT_TRUE(p.Message(t::UtilisateursDeconnectes));
        EXPECT_EQ(vttest::Enfant<QLabel>(*d, "lblNbrUsersConnectes")->text(), "Aucun utilisateur connecté"_utf8);
        EXPECT_TRUE(vttest::Enfant<QPushButton>(*d, "btnForcerDeconnexion")->isHidden());
        vttest::Enfant<QPushButton>(*d, "btnFermer")->click();
    });
    vttest::Enfant<QPushButton>(p.fen, "btnUtilisateursConnectes")->click();
    // Without this check, a panel that never opened would skip every expectation in the callback
    // and the test would still pass.
    EXPECT_TRUE(vu);
    EXPECT_EQ(FenUsersConnectes, nullptr);
    // None of these successful exchanges writes a line in the main window's event list.
    EXPECT_TRUE(vttest::Enfant<QListWidget>(p.fen, "lstListeEvts")->count() == 0);
}

// A failed forced logout goes the common failure path and clears its own pending request: the
// next users control is shown as such. A missing state script (404) changes nothing, silently.
TEST(FenUsersConnectes, FailuresLeaveThePanelAsItWas)
{
    Publication p;
    // This single reply serves both users requests of the test. Nothing is registered for the
    // state script, which is what produces the 404.
    p.serveur.Repond(Scripts + "sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|ALAIN"));
    p.serveur.Repond(Scripts + "sync_forcer_deconnexion.php", vttest::Reponse(500, "panne"));

    bool vu = false;
    vttest::QuandModal<TFenUsersConnectes>([&](TFenUsersConnectes* d) {
        vu = true;
        EXPECT_TRUE(vttest::Attends([&] {
            // Three conditions, because the users reply fills the list before the failing state
            // request is finished.
            return vttest::Enfant<QListWidget>(*d, "lstUsersConnecte")->count() == 1 && p.Requetes("sync_ctrl_vantortool_actif.php") == 1 &&
                   !p.fen.Moteur().AttenteReponse();
        }));
        EXPECT_TRUE(p.messages.messages.empty());
        // Differs from "Vantortool est activé", the text set by a "1" reply, and so shows that the
        // failed request left the label untouched.
        EXPECT_EQ(vttest::Enfant<QLabel>(*d, "lblVantortoolActive")->text(), "Vantortool activé"_utf8);

        vttest::Enfant<QPushButton>(*d, "btnForcerDeconnexion")->click();
        EXPECT_TRUE(vttest::Attends([&] { return !p.fen.Moteur().AttenteReponse(); }));
        // An assertion rather than an expectation, because the next line indexes the first
        // message. On failure it leaves the callback, not the whole test.
        ASSERT_EQ(p.messages.messages.size(), 1u);
        EXPECT_EQ(p.messages.messages[0].titre, t::ConnexionImpossible);
        ASSERT_GT(vttest::Enfant<QListWidget>(p.fen, "lstListeEvts")->count(), 0);
        EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QListWidget>(p.fen, "lstListeEvts")->item(0)->text()), t::VerifierConnexion);
        // ALAIN stays listed: only a successful logout empties the list.
        EXPECT_EQ(vttest::Enfant<QListWidget>(*d, "lstUsersConnecte")->count(), 1);

        vttest::Enfant<QPushButton>(*d, "btnActualiser")->click();
        EXPECT_TRUE(vttest::Attends([&] {
            return p.Requetes("sync_ctrl_users_connectes.php") == 2 && !p.fen.Moteur().AttenteReponse();
        }));
        EXPECT_EQ(vttest::Enfant<QLabel>(*d, "lblNbrUsersConnectes")->text(), "1 utilisateur connecté"_utf8);
        // Had the logout still been pending, this "SUCCES" reply could have been taken for its
        // answer and announced the users as disconnected. The one message left is the earlier
        // connection failure.
        EXPECT_FALSE(p.Message(t::UtilisateursDeconnectes));
        EXPECT_EQ(p.messages.messages.size(), 1u);
        Echappe(d);
    });
    vttest::Enfant<QPushButton>(p.fen, "btnUtilisateursConnectes")->click();
    EXPECT_TRUE(vu);
}

// Without a target site the button opens nothing.
TEST(FenUsersConnectes, NoTargetSiteNoPanel)
{
    Publication p(0);
    bool ouvert = false;
    // Queued before the click as a safety net: if a modal window did open, its event loop would
    // run this and close it, so the test would fail instead of hanging. If none opens,
    // processEvents() below runs it and it finds nothing.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            ouvert = true;
            w->close();
        }
    });
    vttest::Enfant<QPushButton>(p.fen, "btnUtilisateursConnectes")->click();
    QApplication::processEvents();
    EXPECT_FALSE(ouvert);
    EXPECT_TRUE(p.serveur.Requetes().empty());
}

// The maintenance button (hidden) asks the users control, then opens the window when nobody is
// connected; its three buttons send the check with the ticked options, the repair and the
// optimisation, and the replies fill its lists.
TEST(FenMaintenanceBDD, ChecksRepairsAndOptimisesTheTargetTables)
{
    Publication p;
    p.serveur.Repond(Scripts + "sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|"));
    // In a "SUCCES" reply the third field lists the tables checked and the fourth those to repair,
    // both tab-separated. Here the fourth is empty, so no problem is reported; in the next reply
    // it names "factures".
    p.serveur.Repond(Scripts + "sync_check_bdd.php", vttest::Reponse(200, "SUCCES|1|clients\tfactures|"));
    p.serveur.Repond(Scripts + "sync_check_bdd.php", vttest::Reponse(200, "SUCCES|1|clients\tfactures|factures"));
    p.serveur.Repond(Scripts + "sync_check_bdd.php", vttest::Reponse(200, "SUCCES|2|factures|"));
    p.serveur.Repond(Scripts + "sync_check_bdd.php", vttest::Reponse(200, "ERREUR|base absente"));
    // click() works on a hidden button as long as it is enabled, which lets the test use it
    // further down.
    EXPECT_TRUE(vttest::Enfant<QPushButton>(p.fen, "btnMaintenanceBDD")->isHidden());

    // Neither QDialog::Rejected (0) nor QDialog::Accepted (1), so -1 means the dialog has not
    // finished yet.
    int resultat = -1;
    vttest::QuandModal<TFenMaintenanceBDD>([&](TFenMaintenanceBDD* d) {
        // The signal fires when the dialog closes, so the variable it writes has to be declared
        // outside the callback.
        QObject::connect(d, &QDialog::finished, [&](int r) { resultat = r; });
        EXPECT_EQ(d->windowTitle(), "Maintenance des tables de la base de données : base_prod"_utf8);
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(*d, "cacQuick")->isChecked());
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(*d, "cacFast")->isChecked());
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(*d, "cacMedium")->isChecked());
        // The count runs from the start of the test, not from the last click, hence the calls with
        // 1, 2, 3 and 4.
        auto attends = [&](size_t n) {
            EXPECT_TRUE(vttest::Attends([&] {
                return p.Requetes("sync_check_bdd.php") == n && !p.fen.Moteur().AttenteReponse();
            }));
        };

        vttest::Enfant<QCheckBox>(*d, "cacQuick")->setChecked(false);
        vttest::Enfant<QPushButton>(*d, "btnVerification")->click();
        attends(1);
        // Matching the following parameter as well proves that the options value is empty, not
        // merely that it starts the same way.
        EXPECT_NE(p.DerniereRequete("sync_check_bdd.php").find("&options=&anti-cache="), std::string::npos);
        EXPECT_EQ(Lignes(vttest::Enfant<QListWidget>(*d, "lstTablesVerifiees")), (std::vector<std::string>{"clients", "factures"}));
        EXPECT_EQ(vttest::Enfant<QListWidget>(*d, "lstTablesAReparer")->count(), 0);
        EXPECT_TRUE(p.Message(t::AucunProbleme));

        for (QCheckBox* c : {vttest::Enfant<QCheckBox>(*d, "cacQuick"), vttest::Enfant<QCheckBox>(*d, "cacFast"), vttest::Enfant<QCheckBox>(*d, "cacMedium")})
            c->setChecked(true);
        vttest::Enfant<QPushButton>(*d, "btnVerification")->click();
        attends(2);
        // Each ticked option is sent with a space before it, encoded as "+", so three boxes give
        // "+QUICK+FAST+MEDIUM". It also shows that the boxes do not exclude each other.
        EXPECT_NE(p.DerniereRequete("sync_check_bdd.php").find("&options=+QUICK+FAST+MEDIUM&anti-cache="),
                  std::string::npos);
        EXPECT_EQ(Lignes(vttest::Enfant<QListWidget>(*d, "lstTablesAReparer")), std::vector<std::string>{"factures"});
        EXPECT_TRUE(p.Message(t::ProblemesDetectes));

        // The boxes stay ticked: repair and optimise ignore them.
        vttest::Enfant<QPushButton>(*d, "btnReparation")->click();
        attends(3);
        EXPECT_NE(p.DerniereRequete("sync_check_bdd.php").find("&options=&repairOk=1&"), std::string::npos);
        // The reply replaces the list instead of adding to it: "clients", left by the previous
        // check, is gone.
        EXPECT_EQ(Lignes(vttest::Enfant<QListWidget>(*d, "lstTablesVerifiees")), std::vector<std::string>{"factures"});
        EXPECT_EQ(vttest::Enfant<QListWidget>(*d, "lstTablesAReparer")->count(), 0);
        EXPECT_TRUE(p.Message(t::ReparationEffectuee));

        vttest::Enfant<QPushButton>(*d, "btnOptimisaiton")->click();
        attends(4);
        EXPECT_NE(p.DerniereRequete("sync_check_bdd.php").find("&options=&optimizationOk=1&"), std::string::npos);
        ASSERT_FALSE(p.messages.messages.empty());
        // Messages pile up over the whole test, so only the last one belongs to this request. Its
        // text is what follows "ERREUR|" in the reply.
        EXPECT_EQ(p.messages.messages.back().titre, t::TitreErreurVerification);
        EXPECT_EQ(p.messages.messages.back().texte, "base absente");
        // An error reply leaves the lists as the repair filled them.
        EXPECT_EQ(Lignes(vttest::Enfant<QListWidget>(*d, "lstTablesVerifiees")), std::vector<std::string>{"factures"});
        Echappe(d);
    });
    vttest::Enfant<QPushButton>(p.fen, "btnMaintenanceBDD")->click();
    // The window opens only after the users control has been answered, so the end of the dialog is
    // waited for instead of being assumed once click() returns.
    EXPECT_TRUE(vttest::Attends([&] { return resultat != -1; }));
    EXPECT_EQ(resultat, QDialog::Rejected);

    // Opened again: the lists start empty, and "Fermer" gives OK.
    resultat = -1;
    // The result was put back to -1 just before; otherwise the wait below would end at once on the
    // value left by the first dialog.
    vttest::QuandModal<TFenMaintenanceBDD>([&](TFenMaintenanceBDD* d) {
        QObject::connect(d, &QDialog::finished, [&](int r) { resultat = r; });
        EXPECT_EQ(vttest::Enfant<QListWidget>(*d, "lstTablesVerifiees")->count(), 0);
        vttest::Enfant<QPushButton>(*d, "btnFermer")->click();
    });
    vttest::Enfant<QPushButton>(p.fen, "btnMaintenanceBDD")->click();
    EXPECT_TRUE(vttest::Attends([&] { return resultat != -1; }));
    EXPECT_EQ(resultat, QDialog::Accepted);
}

// "Test mise à jour" on the local site chosen in the structure list: a base folder whose name is
// not the URL's last segment gives the warning and sends nothing; a matching one runs the test,
// then the SQL passes.
TEST(FenSynchroBdd, TestMiseAJourChecksTheLocalSiteFolder)
{
    for (const bool conforme : {false, true}) {
        SCOPED_TRACE(conforme);
        // Built anew for each case, so messages, requests and event lines from the mismatching
        // case cannot reach the matching one.
        Publication p;
        p.serveur.Repond("/crm/sources/interne/sync_bdd/sync_prep.php", vttest::Reponse(200, ""));
        // The leading "0" is not displayed: the event list is expected to end with "Structure a
        // jour" alone.
        p.serveur.Repond("/crm/sources/interne/sync_bdd/jrs_sql.php", vttest::Reponse(200, "0Structure a jour"));
        // Makes "gestion" the last segment of the site's URL, which no longer agrees with the base
        // folder.
        if (!conforme)
            p.bdd.Sites[0]->UrlSite = p.serveur.Url("/gestion");
        vttest::Choisit(vttest::Enfant<QComboBox>(p.fen, "cboConnexionStructureBdd"), "local");
        // A leftover line that shows the list is cleared by the click: the mismatching case
        // expects 0 lines, the matching one expects the test's own title at index 0.
        vttest::Enfant<QListWidget>(p.fen, "lstListeEvts")->addItem("ancienne ligne");
        vttest::Enfant<QPushButton>(p.fen, "btnTestMajBDD")->click();
        if (!conforme) {
            // Checked without waiting, since the folder comparison needs no server reply and the
            // warning is already recorded when click() returns.
            ASSERT_EQ(p.messages.messages.size(), 1u);
            EXPECT_NE(p.messages.messages[0].texte.find(" - Url de base : " + p.serveur.Url("/gestion")),
                      std::string::npos);
            EXPECT_EQ(vttest::Enfant<QListWidget>(p.fen, "lstListeEvts")->count(), 0);
            EXPECT_FALSE(p.fen.Moteur().Occupe());
            EXPECT_TRUE(p.serveur.Requetes().empty());
            continue;
        }
        // This line comes from the SQL script's reply, so reaching it means the preparation
        // request has gone through as well.
        EXPECT_TRUE(vttest::Attends([&] {
            return vttest::DerniereLigneJournal(p.fen) == "Structure a jour";
        }));
        EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QListWidget>(p.fen, "lstListeEvts")->item(0)->text()), t::TestStructure);
        EXPECT_TRUE(p.messages.messages.empty());
    }
}
