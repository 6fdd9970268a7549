#pragma once
// "Paramètres généraux": the general settings of the open dossier in seven tabs (security,
// display, system, private paths, plug-ins, memo fonts, Google), plus the builder's access
// password. OK copies the controls into the record, keeps the builder password typed when it
// changed (NouveauMotPasseBuilder), renames the plug-in folders whose status changed and reloads
// the database description when a setting calls for built-in tables; the caller then saves the
// record and the access password file as one (shell::EnregistreParamGeneraux). Annuler and
// Escape change nothing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "shell/EditeurFichiersConfig.h"
#include "shell/EditionParamGeneraux.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class TGestionnaireBDD;
class TParamGeneraux;

// What the dialog works on. Empty members take the open dossier's (records, folders).
struct TContexteParamGeneraux {
    TParamGeneraux* param = nullptr;
    TGestionnaireBDD* bdd = nullptr;
    std::string repDossier;
    std::string repBase;
    // The builder's access password as the main window holds it.
    const std::string* motPasseBuilder = nullptr;
    // Reload of the database description; by default TGestionnaireBDD::Charge on the dossier's
    // config.conf and the base folder's dossiers.conf.
    std::function<void()> rechargeBdd;
    // Opens a file of the dossier in the configuration file editor; by default the editor,
    // modal, on the dossier's file (created from its model when missing).
    std::function<void(shell::TFichierConfig)> ouvreEditeurConfiguration;
};

class TFenParamGeneraux : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenParamGeneraux(QWidget* proprietaire, TContexteParamGeneraux contexte = {});

    // True when OK met a failure (already reported): a plug-in folder.
    bool EchecOk() const { return echecOk_; }
    // After OK, the builder password typed when it differs from the one held; nothing else.
    const std::optional<std::string>& NouveauMotPasseBuilder() const { return nouveauMotPasse_; }

    void btnStatutClick();
    void btnAjouterPoliceMemoClick();
    void btnModifierPoliceMemoClick();
    void btnSupprimerPoliceMemoClick();
    void btnDossiersCheminRacineClick(int groupe);   // 1 to 3
    void cacMotPasseAdministrateurEnClairClick();
    void cacMotPasseBuilderEnClairClick();

protected:
    // btnOkClick: the controls into the record, in the order of the settings.
    bool ValideOk() override;

private:
    QWidget* ConstruitSecurite();
    QWidget* ConstruitAffichage();
    QWidget* ConstruitSysteme();
    QWidget* ConstruitChemins();
    QWidget* ConstruitPlugins();
    QWidget* ConstruitPolices();
    QWidget* ConstruitGoogle();
    void Charge();
    void AfficheStatutPlugin(int ligne);
    void AjouteLignePolice(const std::string& ecran, const std::string& impression);
    void EnregistreMotPasseBuilder();
    void AppliquePlugins();
    void OuvreEditeur(shell::TFichierConfig fichier);

    TContexteParamGeneraux contexte_;
    TParamGeneraux* param_ = nullptr;
    std::vector<shell::TPluginDossier> plugins_;
    // Kept at opening: a reload is due when either is switched on.
    bool calendrierOuverture_ = false;
    bool chatOuverture_ = false;
    bool echecOk_ = false;
    std::optional<std::string> nouveauMotPasse_;

    // The controls, each named after its field.
    QTabWidget* Onglets = nullptr;
    // "Sécurité"
    QLineEdit* edtMotPasseBuilder = nullptr;
    QCheckBox* cacMotPasseBuilderEnClair = nullptr;
    QLineEdit* edtLoginAdministrateur = nullptr;
    QLineEdit* edtMotPasseAdministrateur = nullptr;
    QCheckBox* cacMotPasseAdministrateurEnClair = nullptr;
    QLineEdit* edtGroupeAdministrateur = nullptr;
    QCheckBox* cacMotPasseObligatoire = nullptr;
    QCheckBox* cacActivationJournalConnexions = nullptr;
    QCheckBox* cacVerrouFiche = nullptr;
    QLineEdit* edtCodePoste = nullptr;
    QToolButton* btnParametresAccesDirect = nullptr;
    // "Affichage"
    QLineEdit* edtFormatDateAffiche = nullptr;
    QLineEdit* edtFormatHeureAffiche = nullptr;
    QLineEdit* edtFormatDateHeureAffiche = nullptr;
    QLineEdit* edtNumeriqueSeparateurDecimal = nullptr;
    QCheckBox* cacNumeriqueSeparateurMilliersActif = nullptr;
    QComboBox* cboTypeSeparateurMilliers = nullptr;
    QCheckBox* cacVideSiZero = nullptr;
    QCheckBox* cacFichierUploadeConverti = nullptr;
    QLineEdit* edtTitreApplication = nullptr;
    QComboBox* cboFuseauHoraireServeur = nullptr;
    // "Système"
    QLineEdit* edtTaillePaquetImport = nullptr;
    QLineEdit* edtTaillePaquetExport = nullptr;
    QLineEdit* edtTaillePaquetScanner = nullptr;
    QLineEdit* edtTimeOutDeconnexion = nullptr;
    QCheckBox* cacMonitoringServer = nullptr;
    QLineEdit* edtIntervalleMonitoring = nullptr;
    QRadioButton* rbMethodePush = nullptr;      // items of grpNotificationVantorDrive
    QRadioButton* rbMethodePull = nullptr;
    QLineEdit* edtHistoNavigation = nullptr;
    QCheckBox* cacActivationChatOk = nullptr;
    // "Chemins privés", groups 1 to 3 at indexes 0 to 2
    QLineEdit* edtCheminDossierPrive[3] = {};
    QToolButton* btnDossiersCheminRacine[3] = {};
    QLineEdit* edtUrlDossierPrive[3] = {};
    // "Plugins"
    QTreeWidget* lstListePlugins = nullptr;
    QToolButton* btnStatut = nullptr;
    // "Polices mémo"
    QTreeWidget* lstCorrespondancesPolicesMemo = nullptr;
    QPushButton* btnAjouterPoliceMemo = nullptr;
    QPushButton* btnModifierPoliceMemo = nullptr;
    QPushButton* btnSupprimerPoliceMemo = nullptr;
    // "Google"
    QLineEdit* edtApiKeyGoogleMaps = nullptr;
    QLineEdit* edtApiKeyGoogleTraduction = nullptr;
    QCheckBox* cacGoogleCalendrierActivation = nullptr;
    QComboBox* cboGoogleCalendrierTableAction = nullptr;
    QToolButton* btnParametresGoogleCalendrier = nullptr;
    QCheckBox* cacGoogleGmailActivation = nullptr;
    QToolButton* btnParametresGoogleGmail = nullptr;

    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
