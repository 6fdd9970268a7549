#pragma once
// The synchronisation window between the local site and the remote sites, run modally. The user
// chooses the transfer type, the remote site, the direction, the mode, the tables or the system
// files and the erase option; the upper panel PanneauHaut holds those choices and the new
// dossier's copy hides it. Nothing chosen here is stored. The transfers run in the engine
// (publish/MoteurSynchro.h): its requests go out in worker threads, and a timer runs its
// replies and posted steps on the GUI thread. Closing is refused while the engine is busy;
// destroying the window annuls the requests under way and waits for them and for the copy
// under way (the transport and the copy stage own their threads), and drops their replies.
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "publish/MoteurSynchro.h"
#include "publish/SelectionsSynchro.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class TFenMaintenanceBDD;
class TParamSiteWeb;

class TFenSynchroBdd : public plat::TDialogueBase, private synchro::VueSynchro {
    Q_OBJECT
public:
    explicit TFenSynchroBdd(QWidget* proprietaire);
    ~TFenSynchroBdd() override;

    // The target site: the site chosen last in either site list (the database model's), or the
    // new dossier's record given by CopieVersNouveauDossier.
    TParamSiteWeb* SiteCible = nullptr;
    // Its remote root: RootFTP without its end slashes, or the folder of a site reached as one.
    std::string RacineDistante;
    int SensTransfert = 1;   // 1 local to remote, 2 remote to local
    // The dossier's path on the destination side and the new dossier's name (its copy only).
    std::string CheminDossierCible;
    std::string NomDossierCible;
    // The access key of the control scripts (a program setting, given by the caller).
    std::string CleAcces;

    // The engine; the window's settings are copied into it when a button starts it.
    synchro::TMoteurSynchro& Moteur() { return *moteur_; }
    // The transport and the copy stage may be replaced before a transfer (tests, the copy stage).
    void FixeTransport(std::unique_ptr<synchro::TransportSynchro> transport);
    void FixeEtapeCopie(std::unique_ptr<synchro::EtapeCopie> copie);

    // The copy of this dossier's tables into a new dossier: the target is the caller's record
    // (its RepertoireDistant the base folder), the full-table type is chosen and the upper
    // panel hidden.
    void CopieVersNouveauDossier(TParamSiteWeb& cible, const std::string& repertoireBase,
                                 const std::string& cheminDossier, const std::string& nomDossier);

    // The system-file list as the window holds it.
    const std::vector<synchro::TFichierSysteme>& FichiersSysteme() const { return fichiers_; }
    bool TousFichiersSystemeSelectionnes() const;

    void ActualiseTypeTransfert(bool afficheSite);
    void ActualiseSensTransfert();
    void AfficheSiteCible();
    void AfficheSiteStructure();

    void btnExecuterTransfertClick();
    void btnExecuterRestaurationClick();
    void btnTestMajBDDClick();
    // The connected-users panel, modal over this window.
    void btnUtilisateursConnectesClick();
    // Users control, then the table maintenance window when nobody is connected.
    void btnMaintenanceBDDClick();
    void btnFichierArchiveVantortoolSyncClick();

    // Closing ("Fermer", Escape, the close box) is refused while the engine is busy. During the
    // copy stage it cancels the copy: the window stays open, its journal saying at once that the
    // stop waits for the server (again at each attempt until the copy has ended), then what the
    // copy left on the server, and closes at the next attempt once the copy has ended.
    void done(int resultat) override;

private:
    void AjouteJournal(const std::string& ligne) override;
    void ViderJournal() override;
    void MarqueOccupe(bool occupe) override;
    void AmeneDevant() override;
    void OuvreMaintenance() override;
    void DecocheTables() override;
    bool PanneauUtilisateursOuvert() const override;
    void AfficheUtilisateurs(const std::vector<std::string>& codes) override;
    void AfficheEtatPlateforme(bool active) override;
    bool MaintenanceOuverte() const override;
    void AfficheVerificationTables(const synchro::TVerificationTables& v) override;
    void AfficheProgression(const publish::ProgressionCopie& p) override;
    void PrepareMoteur();
    void CreeMoteur();
    void CreeControles();
    void RemplitSites();
    void RemplitListeTables();
    void RemplitFichiersSysteme();
    void AfficheFichiersSysteme();
    // Offers the erase box only while every system file is marked.
    void ActualiseEffacement();
    void AfficheSite(TParamSiteWeb& site, bool structure);
    void grpModeTransfertClick();
    void lstFichiersDblClick();
    bool DemandeFermeture();

    const TParamSiteWeb* siteLocal_ = nullptr;
    std::vector<synchro::TFichierSysteme> fichiers_;
    std::unique_ptr<synchro::TransportSynchro> transport_;
    std::unique_ptr<synchro::EtapeCopie> copie_;
    std::unique_ptr<synchro::TMoteurSynchro> moteur_;
    QButtonGroup* modes_ = nullptr;
    QTimer* file_ = nullptr;
    TFenMaintenanceBDD* maintenance_ = nullptr;   // while open
    bool curseur_ = false;

    // The controls, each named after its field.
    QWidget* PanneauHaut = nullptr;
    QComboBox* cboTypeTransfert = nullptr;
    QGroupBox* grpModeTransfert = nullptr;
    QRadioButton* optAutomatique = nullptr;
    QRadioButton* optManuel = nullptr;
    QCheckBox* cacEffacerFichiers = nullptr;
    QCheckBox* cacAvecWorkSystem = nullptr;
    QLabel* lblFichierArchiveVantortoolSync = nullptr;
    QLineEdit* memFichierArchiveVantortoolSync = nullptr;
    QPushButton* btnFichierArchiveVantortoolSync = nullptr;
    QComboBox* cboSensTransfert = nullptr;
    QWidget* panneauTransfert = nullptr;
    QLabel* imgFlecheDroite = nullptr;
    QLabel* imgFlecheGauche = nullptr;
    QGroupBox* panelSiteParametrage = nullptr;
    QLabel* lblNomSiteParametrage = nullptr;
    QGroupBox* panelSite = nullptr;
    QComboBox* cboConnexionsCible = nullptr;
    QComboBox* cboConnexionStructureBdd = nullptr;
    QLabel* lblUrlHTTP = nullptr;
    QLabel* lblIntituleRepertoireRacine = nullptr;
    QLabel* lblRepertoireRacineFTP = nullptr;
    QLabel* lblDbName = nullptr;
    QGroupBox* PanneauGaucheTables = nullptr;
    QListWidget* lstTablesTransferees = nullptr;
    QPushButton* btnToutSelectionner = nullptr;
    QPushButton* btnToutDeselectionner = nullptr;
    QGroupBox* PanneauGaucheSysteme = nullptr;
    QTableWidget* lstFichiers = nullptr;
    QPushButton* btnToutSelectionnerFichiersSysteme = nullptr;
    QPushButton* btnToutDeselectionnerFichiersSysteme = nullptr;
    QPushButton* btnFichiersSystemeModifiesJournee = nullptr;
    QListWidget* lstListeEvts = nullptr;   // journal of the transfer
    QProgressBar* barProgression = nullptr;   // files and bytes of the copy under way
    QPushButton* btnExecuterTransfert = nullptr;     // "Exécuter"
    QPushButton* btnExecuterRestauration = nullptr;  // "Exécuter restauration"
    QPushButton* btnTestMajBDD = nullptr;            // "Test mise à jour"
    QPushButton* btnUtilisateursConnectes = nullptr; // "Utilisateurs connectés"
    QPushButton* btnMaintenanceBDD = nullptr;        // "Maintenance base de données", hidden
    QPushButton* btnFermer = nullptr;
};
