#pragma once
// The synchronisation window between the local site (the open dossier) and a target site, run
// modally and closed with "Fermer" or Escape. The caller may name the target before showing
// it; the upper panel PanneauHaut holds the choice of transfer, which a caller may hide.
// The transfers run in the engine (publish/MoteurSynchro.h): its requests go out in worker
// threads, and a timer runs its replies and posted steps on the GUI thread.
#include <memory>
#include <string>

#include "platform/qt/DialogueBase.h"
#include "publish/MoteurSynchro.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class TFenMaintenanceBDD;
class TParamSiteWeb;

class TFenSynchroBdd : public plat::TDialogueBase, private synchro::VueSynchro {
    Q_OBJECT
public:
    explicit TFenSynchroBdd(QWidget* proprietaire);
    ~TFenSynchroBdd() override;

    // Target of the transfer: the site (stays the caller's), its base folder, the dossier's
    // path under the site and the name of the dossier chosen there.
    TParamSiteWeb* SiteCible = nullptr;
    std::string RepertoireBaseCible;
    std::string CheminDossierCible;
    std::string NomDossierCible;
    // The access key of the control scripts (a program setting, given by the caller).
    std::string CleAcces;

    QWidget* PanneauHaut = nullptr;
    QLabel* lblSiteLocal = nullptr;
    QListWidget* lstListeEvts = nullptr;   // journal of the transfer
    QProgressBar* barProgression = nullptr;   // files and bytes of the copy under way
    QPushButton* btnExecuterTransfert = nullptr;     // "Exécuter"
    QPushButton* btnExecuterRestauration = nullptr;  // "Exécuter restauration"
    QPushButton* btnTestMajBDD = nullptr;            // "Test mise à jour"
    QPushButton* btnUtilisateursConnectes = nullptr; // "Utilisateurs connectés"
    QPushButton* btnMaintenanceBDD = nullptr;        // "Maintenance base de données", hidden
    QPushButton* btnFermer = nullptr;

    // The engine; the window's settings are copied into it when a button starts it.
    synchro::TMoteurSynchro& Moteur() { return *moteur_; }
    // The transport and the copy stage may be replaced before a transfer (tests, the copy stage).
    void FixeTransport(std::unique_ptr<synchro::TransportSynchro> transport);
    void FixeEtapeCopie(std::unique_ptr<synchro::EtapeCopie> copie);

    void btnExecuterTransfertClick();
    void btnExecuterRestaurationClick();
    void btnTestMajBDDClick();
    // The connected-users panel, modal over this window.
    void btnUtilisateursConnectesClick();
    // Users control, then the table maintenance window when nobody is connected.
    void btnMaintenanceBDDClick();

private:
    void AjouteJournal(const std::string& ligne) override;
    void ViderJournal() override;
    void MarqueOccupe(bool occupe) override;
    void AmeneDevant() override;
    void OuvreMaintenance() override;
    bool PanneauUtilisateursOuvert() const override;
    void AfficheUtilisateurs(const std::vector<std::string>& codes) override;
    void AfficheEtatPlateforme(bool active) override;
    bool MaintenanceOuverte() const override;
    void AfficheVerificationTables(const synchro::TVerificationTables& v) override;
    void AfficheProgression(const publish::ProgressionCopie& p) override;
    void PrepareMoteur();
    void CreeMoteur();

    std::unique_ptr<synchro::TransportSynchro> transport_;
    std::unique_ptr<synchro::EtapeCopie> copie_;
    std::unique_ptr<synchro::TMoteurSynchro> moteur_;
    QTimer* file_ = nullptr;
    TFenMaintenanceBDD* maintenance_ = nullptr;   // while open
    bool curseur_ = false;
};
