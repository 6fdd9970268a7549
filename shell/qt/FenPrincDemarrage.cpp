// The main window's start-up sequence, its closing, its dossiers and settings, the access
// password, the file tree and recent files, the probe's timer and the redraw message.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <optional>

#include "base/Chaines.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ServicesGestionnaire.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/Textes.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/Pompe.h"
#include "platform/Services.h"
#include "platform/qt/FenetreEcran.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/ArbreFichiersQRB.h"
#include "shell/AstucesDemarrage.h"
#include "shell/MotPasseAcces.h"
#include "shell/ParamProgramme.h"
#include "shell/Textes.h"
#include "shell/TextesShell.h"
#include "shell/qt/ArbreFichiers.h"
#include "shell/qt/FenAProposDe.h"
#include "shell/qt/FenMessageInfo.h"
#include "shell/qt/FenMotPasse.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/Preferences.h"
#include "shell/qt/SondeConnexionLocale.h"

namespace {

namespace tx = textes::shell;

constexpr int DureeAstuceMs = 10000;
// Offsets from the top left corner of the window's frame: with the frame at (0, 0), the tip starts
// at (20, 400).
constexpr int GaucheAstuce = 20;
constexpr int HautAstuce = 400;
// The start-up sequence waits no longer than this for the window to be on screen.
constexpr int DelaiExpositionMs = 2000;

std::string FichierParametres()
{
    return shell::CheminFichierParametres();
}

} // namespace

// ---- Start-up, closing, messages ----

void TFenPrinc::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // A window gets a show event each time it is shown again, so `demarre_` lets the start-up
    // sequence through once.
    if (demarre_ || !DemarrageAuPremierAffichage)
        return;
    // Set before the wait begins, so that another show event during the wait cannot queue a second
    // FormShow.
    demarre_ = true;
    // From the event loop, once the window is on screen: every form of the program exists by
    // then, the window's frame is known, and its maximising reaches the window manager (asked
    // before the window manager has framed the window, it may be lost).
    plat::ApresExposition(this, [this] { FormShow(); }, DelaiExpositionMs);
}

void TFenPrinc::BorneAEcran()
{
    const QScreen* ecran = screen();
    if (!ecran)
        return;
    // The frame's margins are known once the window is framed (none before).
    const QSize zone = ecran->availableGeometry().size() - (frameGeometry().size() - size());
    // The minimum is lowered before the resize because Qt never resizes a window below its
    // minimum. If the screen leaves 1350 x 729 and the minimum is 1400 x 800, the minimum becomes
    // 1350 x 729 and the resize can then reach it.
    setMinimumSize(minimumSize().boundedTo(zone));
    resize(size().boundedTo(zone));
}

void TFenPrinc::FormShow()
{
    // Inside the screen, behind the password prompt too.
    BorneAEcran();
    plat::RameneDansEcran(this);
    controleur_.AcheveEnregistrementsInterrompus();
    std::string motPasse;
    // A false result ends the program, whereas an empty password simply means that no prompt is
    // shown. Both refusals return before any dossier is loaded and without emitting
    // DemarrageTermine.
    if (!LitFichierMotPasse(motPasse)) {
        plat::Messages().Information("", tx::MsgFichierMotPasseIncorrect);
        Termine();
        return;
    }
    if (!motPasse.empty()) {
        MotPasseBuilder = motPasse;
        plat::TraiteMessagesEnAttente();
        if (!DemandeMotPasse(MotPasseBuilder)) {
            Termine();
            return;
        }
    }
    showMaximized();
    const std::string fichier = FichierParametres();
    // An empty parameter leaves the controller's external editor as it is.
    if (std::string editeur = shell::LitParametre(fichier, tx::CleEditeurAssocie); !editeur.empty())
        controleur_.EditeurExterne = std::move(editeur);
    // If the settings do not load, the preferences are offered once and the load is tried once
    // more when they are accepted. After a cancel the start-up goes on without a dossier, hence
    // the manager test below.
    if (!ChargeConfiguration(fichier) && EditePreferences(fichier))
        ChargeConfiguration(fichier);
    // Comes after the maximising and the load: the splitter sizes are computed from the current
    // widths, and they are restored only when a manager is open.
    RestaurePanneaux();
    if (controleur_.Gestionnaire()) {
        OuvreDernierFichier();
        RemplitArbreFichiers(controleur_.RepDossier());
    }
    if (shell::AstucesAffichees(fichier))
        AfficheAstuceDemarrage();
    // Emitted even when no dossier could be loaded.
    emit DemarrageTermine();
}

void TFenPrinc::AfficheAstuceDemarrage()
{
    const std::optional<int> numero = shell::TireAstuceDemarrage();
    if (!numero || !FenMessageInfo)
        return;
    const shell::TAstuce& astuce = shell::Astuce(*numero);
    // Over the left panel, whose filters and lists the tips are about, and within it: its lines
    // wrap rather than cover the central panel's editor.
    const QRect panneau(PanneauGauche->mapToGlobal(QPoint()), PanneauGauche->size());
    const QPoint coin = frameGeometry().topLeft() + QPoint(GaucheAstuce, HautAstuce);
    FenMessageInfo->move(coin);
    // right() is the last pixel inside the panel, hence the + 1: a panel from 0 to 299 and a tip
    // starting at 20 give 299 + 1 - 20 = 280. A hidden panel gives 0.
    FenMessageInfo->LimiteLargeur(PanneauGauche->isVisible() ? panneau.right() + 1 - coin.x() : 0);
    FenMessageInfo->AfficheMessage(DureeAstuceMs, astuce.ligne1, astuce.ligne2, astuce.ligne3);
    // Checked after AfficheMessage, since the height depends on the text shown. With a panel from
    // 50 to 649 and a tip 200 high, the new top is 649 + 1 - 200 = 450; a tip taller than the
    // panel is aligned with the panel's top.
    if (FenMessageInfo->geometry().bottom() > panneau.bottom())
        FenMessageInfo->move(FenMessageInfo->x(), std::max(panneau.top(), panneau.bottom() + 1 - FenMessageInfo->height()));
}

void TFenPrinc::MasqueAstuce()
{
    if (FenMessageInfo)
        FenMessageInfo->Masque();
}

void TFenPrinc::closeEvent(QCloseEvent* e)
{
    // The question is skipped once `termine_` is set, so leaving through Termine asks nothing
    // here. A cancel ignores the event and the window stays open.
    if (!termine_ && !ConfirmeEnregistrement()) {
        e->ignore();
        return;
    }
    termine_ = true;
    e->accept();
    // Does nothing unless the event loop runs.
    QCoreApplication::quit();
}

void TFenPrinc::menuQuitterClick()
{
    // The question is asked here because Termine closes without asking.
    if (ConfirmeEnregistrement())
        Termine();
}

void TFenPrinc::Termine()
{
    // Must be set before close(), which calls closeEvent at once and would otherwise ask about
    // unsaved changes.
    termine_ = true;
    close();
    // Does nothing unless the event loop runs.
    QCoreApplication::quit();
}

void TFenPrinc::AproposdeClick()
{
    // The box is a child of the window, so it may be destroyed with it while exec() runs. The
    // QPointer is then null and the delete has no effect, instead of freeing the box twice.
    QPointer<TFenAProposDe> boite = new TFenAProposDe(this);
    boite->exec();
    delete boite.data();
}

void TFenPrinc::PosteMessage(int message)
{
    // Delivers the message from the event loop rather than inside the caller, and drops it if the
    // window has been destroyed meanwhile.
    QPointer<TFenPrinc> moi(this);
    plat::PosteAppel([moi, message] {
        if (moi)
            moi->Dispatch(message);
    });
}

void TFenPrinc::Dispatch(int message)
{
    if (message == MSG_REAFFICHAGE)
        ReconstruitStructure();
}

void TFenPrinc::ReconstruitStructure()
{
    // The structure is tested when the message arrives, not when it is posted: it may have been
    // closed in between.
    if (StructureQRBCourante)
        Construit(StructureQRBCourante->Visionneur, 0, nullptr, nullptr, 0);
}

void TFenPrinc::TimerPrincipalTimer()
{
    // The probe is created by MontreDossier, so ticks that come before a dossier is shown do
    // nothing.
    if (Sonde)
        Sonde->ExecuteEnFond();
}

// ---- Settings and dossiers ----

void TFenPrinc::SelectionneDossierCourant()
{
    // Signals are blocked so that this selection isn't taken for a choice by the user, which would
    // start a change of dossier.
    const QSignalBlocker blocage(cboDossierSelectionne);
    const std::string& nom = controleur_.NomDossierCourant();
    // findText returns -1 for a name that isn't in the list, so an unknown name shows no
    // selection, just like an empty one.
    cboDossierSelectionne->setCurrentIndex(nom.empty() ? -1 : cboDossierSelectionne->findText(plat::VersQString(nom)));
}

void TFenPrinc::MontreDossier()
{
    LigneEtatNomTrt->clear();
    // Needs an open manager, whose file list is passed by address; call this only after the
    // controller has loaded a dossier.
    ArbreFichiers->FixeDossier(controleur_.RepDossier(), controleur_.NomDossierCourant(),
                               &controleur_.Gestionnaire()->DonneListeFichiersQRB());
    ChargeListeFichiersRecents();
    // The old probe is destroyed before the new one is built. The assignment alone would build the
    // new one first, and both would exist for a moment.
    Sonde.reset();
    Sonde = std::make_unique<TLocalTCPConnexion>();
    Sonde->Teste(true);
}

bool TFenPrinc::ChargeConfiguration(const std::string& fichierParametres)
{
    using Etat = shell::TControleurDossier::EtatConfiguration;
    const Etat etat = controleur_.ChargeConfiguration(fichierParametres);
    // Returns before anything is touched, so the title and the lists stay as they were.
    if (etat == Etat::RepBaseAbsent)
        return false;
    setWindowTitle(plat::VersQString(controleur_.Titre()));
    // Here the settings were read but there is no dossier to show: the title is updated, the lists
    // are emptied, and false lets FormShow offer the preferences.
    if (etat == Etat::DossiersConfAbsent) {
        cboDossierSelectionne->clear();
        ArbreFichiers->FixeDossier({}, {}, nullptr);
        TWFichiers->clear();
        lstFichiersRecents->clear();
        LigneEtatNomTrt->clear();
        return false;
    }
    {
        // Adding the first item to an empty combo box selects it and emits a change, which must
        // not open that dossier.
        const QSignalBlocker blocage(cboDossierSelectionne);
        cboDossierSelectionne->clear();
        for (const std::string& nom : controleur_.NomsDossiers())
            cboDossierSelectionne->addItem(plat::VersQString(nom));
    }
    SelectionneDossierCourant();
    MontreDossier();
    return true;
}

bool TFenPrinc::EditePreferences(const std::string& fichierParametres)
{
    // The dialog works on a local copy, so a cancel leaves the controller's preferences unchanged.
    shell::TPreferences preferences = controleur_.Preferences();
    // The leading :: selects the free function; without it the name would be looked up as this
    // method.
    if (!::EditePreferences(this, fichierParametres, preferences))
        return false;
    // The result only decides whether the status line is cleared: accepted preferences return true
    // either way.
    if (controleur_.AppliquePreferences(preferences))
        LigneEtatNomTrt->clear();
    return true;
}

void TFenPrinc::menuProprietesClick()
{
    const std::string fichier = FichierParametres();
    // A cancel stops before the reload, and a failed reload stops before the tree is filled.
    if (!EditePreferences(fichier) || !ChargeConfiguration(fichier))
        return;
    RemplitArbreFichiers(controleur_.RepDossier());
    if (GestionnaireBDD)
        GestionnaireBDD->VerifieRepertoireLocal();
}

void TFenPrinc::RestaurePanneaux()
{
    const shell::TDispositionPanneaux d = controleur_.DispositionPanneaux(FichierParametres());
    // The filter setting is restored even without a dossier; the panel widths need an open
    // manager.
    ArbreFichiers->FixeFiltrage(d.filtrage);
    if (!controleur_.Gestionnaire())
        return;
    // The splitters share out the sizes given in proportion to their own width.
    auto place = [](QSplitter* s) { return std::max(0, s->width() - s->handleWidth()); };
    // The two sizes add up to the splitter's usable width, so Qt has nothing to rescale: with a
    // width of 1205, a handle of 5 and 300 saved, they are 300 and 900. A saved width beyond the
    // usable one gives the other side 0. An absent width leaves the splitter alone.
    if (d.largeurGauche)
        Splitter_panneauGauche->setSizes(
            {*d.largeurGauche, std::max(0, place(Splitter_panneauGauche) - *d.largeurGauche)});
    // The right panel is the second pane, so its saved width goes last and the rest goes first.
    if (d.largeurDroit)
        Splitter_panneauDroit->setSizes({std::max(0, place(Splitter_panneauDroit) - *d.largeurDroit), *d.largeurDroit});
}

void TFenPrinc::Splitter_panneauGaucheMoved()
{
    // The flag tells the sides apart: true for the left panel, false for the right one.
    controleur_.EcritLargeurPanneau(FichierParametres(), true, PanneauGauche->width());
}

void TFenPrinc::Splitter_panneauDroitMoved()
{
    controleur_.EcritLargeurPanneau(FichierParametres(), false, PanneauDroit->width());
}

void TFenPrinc::ChangeDossier(const std::string& nom, bool ajout, const std::string& repertoire)
{
    // A new dossier has no entry in the combo box yet. It is added and selected with signals
    // blocked, or the selection would start a second change within this one.
    if (ajout) {
        const QSignalBlocker blocage(cboDossierSelectionne);
        cboDossierSelectionne->addItem(plat::VersQString(nom));
        cboDossierSelectionne->setCurrentIndex(cboDossierSelectionne->count() - 1);
    }
    AfficheAttente(std::string(tx::ChargementEnCours), -1);
    if (controleur_.ChangeDossier(nom, ajout, repertoire)) {
        setWindowTitle(plat::VersQString(controleur_.Titre()));
        MontreDossier();
        plat::Service<TServicesGestionnaire>().FermeFenetresAnnexes();
        RestaurePanneaux();
        RemplitArbreFichiers(controleur_.RepDossier());
        OuvreDernierFichier();
        TWFichiers->setFocus();
    }
    // Runs after success and failure alike: the combo box goes back to the controller's current
    // dossier, which undoes the selection when the change failed.
    SelectionneDossierCourant();
    MasqueAttente();
    ArbreFichiers->VideMotsCles();
}

void TFenPrinc::cboDossierSelectionneChange(int indice)
{
    if (!controleur_.Gestionnaire())
        return;
    // The combo box already shows the new name at this point, so a refusal has to put the current
    // dossier back.
    if (controleur_.ConfirmeEnregistrement())
        ChangeDossier(plat::DepuisQString(cboDossierSelectionne->itemText(indice)));
    else
        SelectionneDossierCourant();
}

// ---- Access password ----

bool TFenPrinc::LitFichierMotPasse(std::string& motPasse)
{
    return shell::LitFichierMotPasse(shell::CheminFichierMotPasse(), motPasse);
}

bool TFenPrinc::DemandeMotPasse(const std::string& attendu)
{
    return ::DemandeMotPasse(this, attendu);
}

// ---- File tree and recent files ----

void TFenPrinc::RemplitArbreFichiers(const std::string& repDossier, const std::string& motsCles)
{
    ArbreFichiers->RemplitArbreFichiers(repDossier, motsCles);
}

void TFenPrinc::SauveFiltrage()
{
    ArbreFichiers->SauveFiltrage();
}

std::string TFenPrinc::DonneFichierSelectionne(std::string* texteNoeud) const
{
    return ArbreFichiers->DonneFichierSelectionne(texteNoeud);
}

QTreeWidgetItem* TFenPrinc::ChercheNoeud(const std::string& nom) const
{
    return ArbreFichiers->ChercheNoeud(nom);
}

void TFenPrinc::ChargeListeFichiersRecents()
{
    plat::TraiteMessagesEnAttente();
    lstFichiersRecents->clear();
    for (const std::string& ligne : controleur_.FichiersRecents())
        lstFichiersRecents->addItem(plat::VersQString(ligne));
}

void TFenPrinc::OuvreDernierFichier()
{
    // Without a last file, nothing is opened and the window stays as it is.
    if (const std::optional<shell::TControleurDossier::TFichierRecent> f = controleur_.DernierFichier())
        OuvreQRB(f->chemin, f->nomAffiche);
}

void TFenPrinc::lstFichiersRecentsDblClick()
{
    const QListWidgetItem* ligne = lstFichiersRecents->currentItem();
    if (!ligne || !controleur_.Gestionnaire())
        return;
    // The row's text is the key by which the controller finds the path, so the rows must keep the
    // exact text that FichiersRecents() gave.
    const shell::TControleurDossier::TFichierRecent f = controleur_.FichierRecent(plat::DepuisQString(ligne->text()));
    OuvreQRB(f.chemin, f.nomAffiche);
}
