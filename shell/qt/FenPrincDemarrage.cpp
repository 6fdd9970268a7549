// The main window's start-up sequence, its closing, its dossiers and settings, the access
// password, the file tree and recent files, the probe's timer and the redraw message.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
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
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/ArbreFichiersQRB.h"
#include "shell/AstucesDemarrage.h"
#include "shell/FichiersRecents.h"
#include "shell/MotPasseAcces.h"
#include "shell/ParamProgramme.h"
#include "shell/Textes.h"
#include "shell/TextesDemarrage.h"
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
namespace txd = textes::demarrage;

constexpr int DureeAstuceMs = 10000;
constexpr int GaucheAstuce = 20;
constexpr int HautAstuce = 400;

std::string FichierParametres()
{
    return shell::CheminFichierParametres();
}

} // namespace

// ---- Start-up, closing, messages ----

void TFenPrinc::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (demarre_ || !DemarrageAuPremierAffichage)
        return;
    demarre_ = true;
    // From the event loop: every form of the program exists by then.
    QPointer<TFenPrinc> moi(this);
    QTimer::singleShot(0, this, [moi] {
        if (moi)
            moi->FormShow();
    });
}

void TFenPrinc::FormShow()
{
    std::string motPasse;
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
    if (std::string editeur = shell::LitParametre(fichier, tx::CleEditeurAssocie); !editeur.empty())
        EditeurExterne = std::move(editeur);
    if (!ChargeConfiguration(fichier) && EditePreferences(fichier))
        ChargeConfiguration(fichier);
    RestaurePanneaux();
    if (Gestionnaire) {
        OuvreDernierFichier();
        RemplitArbreFichiers(DonneRepDossier());
    }
    if (shell::AstucesAffichees(fichier))
        AfficheAstuceDemarrage();
    emit DemarrageTermine();
}

void TFenPrinc::AfficheAstuceDemarrage()
{
    const std::optional<int> numero = shell::TireAstuceDemarrage();
    if (!numero || !FenMessageInfo)
        return;
    const shell::TAstuce& astuce = shell::Astuce(*numero);
    FenMessageInfo->move(GaucheAstuce, HautAstuce);
    FenMessageInfo->AfficheMessage(DureeAstuceMs, astuce.ligne1, astuce.ligne2, astuce.ligne3);
}

void TFenPrinc::MasqueAstuce()
{
    if (FenMessageInfo)
        FenMessageInfo->Masque();
}

bool TFenPrinc::ConfirmeEnregistrement()
{
    if (!Gestionnaire || !Gestionnaire->EstModifie())
        return true;
    switch (plat::Messages().QuestionAnnulable(txd::Confirmation, txd::EnregistrerModifications)) {
    case plat::ReponseQuestion::Annuler:
        return false;
    case plat::ReponseQuestion::Oui:
        if (!Gestionnaire->EnregistreQRB())
            return false;
        break;
    case plat::ReponseQuestion::Non:
        break;
    }
    Gestionnaire->MarqueModifie(false);
    return true;
}

void TFenPrinc::closeEvent(QCloseEvent* e)
{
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
    if (ConfirmeEnregistrement())
        Termine();
}

void TFenPrinc::Termine()
{
    termine_ = true;
    close();
    // Does nothing unless the event loop runs.
    QCoreApplication::quit();
}

void TFenPrinc::AproposdeClick()
{
    QPointer<TFenAProposDe> boite = new TFenAProposDe(this);
    boite->exec();
    delete boite.data();
}

void TFenPrinc::PosteMessage(int message)
{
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
    if (StructureQRBCourante)
        Construit(StructureQRBCourante->Visionneur, 0, nullptr, nullptr, 0);
}

void TFenPrinc::TimerPrincipalTimer()
{
    if (Sonde)
        Sonde->ExecuteEnFond();
}

// ---- Settings and dossiers ----

std::string TFenPrinc::DonneRepDossier() const
{
    return Gestionnaire ? Gestionnaire->DonneRepDossier() : std::string();
}

void TFenPrinc::SelectionneDossierCourant()
{
    const QSignalBlocker blocage(cboDossierSelectionne);
    cboDossierSelectionne->setCurrentIndex(
        NomDossierCourant.empty() ? -1 : cboDossierSelectionne->findText(plat::VersQString(NomDossierCourant)));
}

void TFenPrinc::OuvreDossier(const std::string& repDossier)
{
    LigneEtatNomTrt->clear();
    Gestionnaire.reset();
    Gestionnaire = std::make_unique<TGestionnaireFenetrePerso>(repDossier, RepBase, NomDossierCourant);
    ArbreFichiers->FixeDossier(repDossier, NomDossierCourant, &Gestionnaire->DonneListeFichiersQRB());
    ChargeListeFichiersRecents();
    Sonde.reset();
    Sonde = std::make_unique<TLocalTCPConnexion>();
    Sonde->Teste(true);
}

bool TFenPrinc::ChargeConfiguration(const std::string& fichierParametres)
{
    shell::TConfiguration c = shell::ChargeConfiguration(fichierParametres);
    LecteurPdf = c.lecteurPdf;
    RepBase = c.repBase;
    using Etat = shell::TConfiguration::Etat;
    if (c.etat == Etat::RepBaseAbsent)
        return false;
    if (c.etat == Etat::DossiersConfAbsent) {
        Gestionnaire.reset();
        GestionnaireFenetrePerso = nullptr;
        NomDossierCourant.clear();
        NumeroDossierCourant = -1;
        cboDossierSelectionne->clear();
        setWindowTitle(plat::VersQString(tx::TitreSansDossier));
        ArbreFichiers->FixeDossier({}, {}, nullptr);
        TWFichiers->clear();
        lstFichiersRecents->clear();
        LigneEtatNomTrt->clear();
        return false;
    }
    NumeroDossierCourant = c.numeroDossierCourant;
    ListeDossiers = std::move(c.listeDossiers);
    {
        const QSignalBlocker blocage(cboDossierSelectionne);
        cboDossierSelectionne->clear();
        for (const std::string& entree : ListeDossiers)
            cboDossierSelectionne->addItem(plat::VersQString(shell::AnalyseEntreeDossier(entree).nom));
    }
    if (c.dossierCourant) {
        setWindowTitle(plat::VersQString(c.titre));
        NomDossierCourant = c.dossierCourant->nom;
    } else {
        // The base folder itself is opened: no entry of the list names it.
        setWindowTitle(plat::VersQString(tx::TitreSansDossier));
        NomDossierCourant.clear();
    }
    SelectionneDossierCourant();
    OuvreDossier(c.repDossier);
    return true;
}

bool TFenPrinc::EditePreferences(const std::string& fichierParametres)
{
    shell::TPreferences preferences{RepBase, EditeurExterne, LecteurPdf};
    if (!::EditePreferences(this, fichierParametres, preferences))
        return false;
    RepBase = preferences.repBase;
    EditeurExterne = preferences.editeurAssocie;
    LecteurPdf = preferences.lecteurPdf;
    if (Gestionnaire) {
        if (Gestionnaire->EstModifie()) {
            if (plat::Messages().Question(txd::Confirmation, txd::EnregistrerModifications))
                Gestionnaire->EnregistreQRB();
            Gestionnaire->MarqueModifie(false);
        }
        Gestionnaire->FermeQRB();
        LigneEtatNomTrt->clear();
    }
    return true;
}

void TFenPrinc::menuProprietesClick()
{
    const std::string fichier = FichierParametres();
    if (!EditePreferences(fichier) || !ChargeConfiguration(fichier))
        return;
    RemplitArbreFichiers(DonneRepDossier());
    if (GestionnaireBDD)
        GestionnaireBDD->VerifieRepertoireLocal();
}

void TFenPrinc::RestaurePanneaux()
{
    const shell::TDispositionPanneaux d =
        shell::LitDispositionPanneaux(FichierParametres(), Gestionnaire ? NomDossierCourant : std::string());
    ArbreFichiers->FixeFiltrage(Gestionnaire ? d.filtrage : shell::FiltreTous);
    if (!Gestionnaire)
        return;
    // The splitters share out the sizes given in proportion to their own width.
    auto place = [](QSplitter* s) { return std::max(0, s->width() - s->handleWidth()); };
    if (d.largeurGauche)
        Splitter_panneauGauche->setSizes(
            {*d.largeurGauche, std::max(0, place(Splitter_panneauGauche) - *d.largeurGauche)});
    if (d.largeurDroit)
        Splitter_panneauDroit->setSizes({std::max(0, place(Splitter_panneauDroit) - *d.largeurDroit), *d.largeurDroit});
}

void TFenPrinc::Splitter_panneauGaucheMoved()
{
    if (Gestionnaire)
        shell::EcritLargeurPanneau(FichierParametres(), NomDossierCourant, true, PanneauGauche->width());
}

void TFenPrinc::Splitter_panneauDroitMoved()
{
    if (Gestionnaire)
        shell::EcritLargeurPanneau(FichierParametres(), NomDossierCourant, false, PanneauDroit->width());
}

void TFenPrinc::ChangeDossier(const std::string& nom, bool ajout, const std::string& repertoire)
{
    if (ajout) {
        const QSignalBlocker blocage(cboDossierSelectionne);
        cboDossierSelectionne->addItem(plat::VersQString(nom));
        cboDossierSelectionne->setCurrentIndex(cboDossierSelectionne->count() - 1);
    }
    AfficheAttente(std::string(tx::ChargementEnCours), -1);
    const shell::TChangementDossier r =
        shell::ChangeDossier(ListeDossiers, NumeroDossierCourant, RepBase, nom, ajout, repertoire);
    if (r.change) {
        NumeroDossierCourant = r.numero;
        if (!r.ecrit)
            plat::Messages().Erreur(
                "", RemplaceTout(textes::dossier::EcritureImpossible, "%s",
                                 plat::CheminEtRaisonEchec(shell::JointChemin(RepBase, tx::NomFichierDossiers))));
        // An entry without folder stands for the base folder itself.
        NomDossierCourant = nom;
        setWindowTitle(plat::VersQString(r.titre));
        OuvreDossier(r.ouvre ? r.repDossier : RepBase);
        plat::Service<TServicesGestionnaire>().FermeFenetresAnnexes();
        RestaurePanneaux();
        RemplitArbreFichiers(DonneRepDossier());
        OuvreDernierFichier();
        TWFichiers->setFocus();
    }
    SelectionneDossierCourant();
    MasqueAttente();
    ArbreFichiers->VideMotsCles();
}

void TFenPrinc::cboDossierSelectionneChange(int indice)
{
    if (!Gestionnaire)
        return;
    if (ConfirmeEnregistrement())
        ChangeDossier(plat::DepuisQString(cboDossierSelectionne->itemText(indice)));
    else
        SelectionneDossierCourant();
}

// ---- Access password ----

bool TFenPrinc::EcritFichierMotPasse(const std::string& motPasse)
{
    const std::string chemin = shell::CheminFichierMotPasse();
    if (shell::EcritFichierMotPasse(chemin, motPasse))
        return true;
    plat::Messages().Erreur("", RemplaceTout(textes::dossier::EcritureImpossible, "%s", plat::CheminEtRaisonEchec(chemin)));
    return false;
}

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
    if (!Gestionnaire)
        return;
    const shell::TGestionnaireFichiersRecents recents(tx::NomFichierParametres, NomDossierCourant);
    for (const std::string& ligne : recents.ChargeListe())
        lstFichiersRecents->addItem(plat::VersQString(ligne));
}

void TFenPrinc::OuvreDernierFichier()
{
    const shell::TGestionnaireFichiersRecents recents(tx::NomFichierParametres, NomDossierCourant);
    const std::string dernier = recents.DonneDernierFichier();
    if (dernier.empty())
        return;
    const std::string chemin = shell::CheminFichierRecent(DonneRepDossier(), dernier);
    if (plat::Existe(chemin))
        OuvreQRB(chemin, shell::NomFichierRecent(dernier));
}

void TFenPrinc::lstFichiersRecentsDblClick()
{
    const QListWidgetItem* ligne = lstFichiersRecents->currentItem();
    if (!ligne || !Gestionnaire)
        return;
    const std::string texte = plat::DepuisQString(ligne->text());
    OuvreQRB(shell::CheminFichierRecent(DonneRepDossier(), texte), shell::NomFichierRecent(texte));
}
