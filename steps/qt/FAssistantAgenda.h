#pragma once
// The agenda and planning editor (TypeTraitement 6 or 7): its settings in a TParamAgenda read
// from and written to the current document, the views with their size panels, the companion
// dialogs on the event and resource settings and the list of event visuals.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "base/ListeTabStrings.h"
#include "designer/qt/FormeEditeurTraitement.h"
#include "steps/ParamAgenda.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QWidget;

class TFenAssistantAgenda : public TFormeEditeurTraitement {
    Q_OBJECT
public:
    TFenAssistantAgenda(QWidget* proprietaire, bool modal);
    ~TFenAssistantAgenda() override;

    void ChargeTraitement() override;
    bool SauveTraitement() override;

    void RemplitChampsRessource();
    void RemplitChampsEvenements();
    void LitFichierSaisie();
    void AfficheUtilisateurCreation();
    void AppliqueTypeAffichage();
    void AffichePauseMidi();
    void ModifieVisuelEvt();

    // The agenda's plug-in dialog (PHP plug-ins), run on the plug-in path with the main table;
    // true on OK. Not set while that dialog does not exist: the button then does nothing.
    static std::function<bool(QWidget* proprietaire, std::string* chemin, const std::string& table)> FenPluginAgenda;

    // The settings between loading and saving; the held texts are its members.
    TParamAgenda Param;
    TListeTabStrings ZonesAppelants;

    std::array<QCheckBox*, 7> cacTravaille{};   // cacLundiTravaille … cacDimancheTravaille
    std::array<QCheckBox*, 7> cacAffiche{};     // cacLundiAffiche … cacDimancheAffiche
    QButtonGroup* boutonsPalette = nullptr;
    QButtonGroup* boutonsUserCreation = nullptr;
    std::array<QWidget*, 4> PanneauxTailles{};          // by IndiceBlocVue
    std::array<std::vector<QWidget*>, 4> EditsTailles;  // QLineEdit, or an editable QComboBox

private:
    void ConstruitGeneral(QWidget* page);
    void ConstruitRessources(QWidget* page);
    void ConstruitEvenements(QWidget* page);
    void ConstruitVisuels(QWidget* page);
    void ConstruitDimensions(QWidget* page);
    void Connecte();
    void ControlesDepuisParam();
    void ParamDepuisControles();
    void AfficheTablePrincipale(bool chargement);
    // Commands.
    void btnTablesEvenementsClick();
    void btnFiltreFixeSQLClick();
    void btnInfosEvtClick();
    void btnInfosBulleClick();
    void btnFmlDateChargementClick();
    void btnIntialisationChampsAgendaClick();
    void btnExecutionPluginClick();
    void btnTablesRessourceClick();
    void btnFiltreFixeBDDressourceClick();
    void btnFmlRessourceAfficheeClick();
    void btnTriFixeSQLClick();
    void btnAjouterVisuelEvtClick();
    void btnSupprimerVisuelEvtClick();
    void grpCodeUserCreationClick();
    // The formula editor on a held text with the detailed field rows of the tables; on OK the
    // memo shows it and the QRB is marked modified.
    void FormuleChamps(std::string& formule, const std::string& tables, QPlainTextEdit* memo);

    // The controls, each named after its field.
    QLabel* TitreTraitement = nullptr;
    QTabWidget* PageControl = nullptr;
    QComboBox* cboTypeAgendaPlanning = nullptr;
    QCheckBox* cacAfficherTitre = nullptr;
    QLineEdit* edtTitre = nullptr;
    QLabel* lblNombreJoursAffiches = nullptr;
    QLineEdit* edtNombreJoursAffiches = nullptr;
    QLabel* lblSubdivisionBase = nullptr;
    QComboBox* cboSubdivisionBase = nullptr;
    QCheckBox* cacSubdivisionBaseAffichee = nullptr;
    QCheckBox* cacLigneAnneeMoisAffichee = nullptr;
    QCheckBox* cacAnneesMoisAffichesVerticalement = nullptr;
    QCheckBox* cacLigneJourAffichee = nullptr;
    QCheckBox* cacJoursAffichesVerticalement = nullptr;
    QLabel* lblDefinitionHoraire = nullptr;
    QLabel* lblDefinitionEntete = nullptr;
    QLabel* lblHeureDebutAffichage = nullptr;
    QLineEdit* edtHeureDebutAffichage = nullptr;
    QLabel* lblHeureFinAffichage = nullptr;
    QLineEdit* edtHeureFinAffichage = nullptr;
    QLabel* lblHeureLimiteDemiJournee = nullptr;
    QLineEdit* edtHeureLimiteDemiJournee = nullptr;
    QCheckBox* cacPauseMidiAffichee = nullptr;
    QLabel* lblPauseMidiDebut = nullptr;
    QLineEdit* edtPauseMidiDebut = nullptr;
    QLabel* lblPauseMidiFin = nullptr;
    QLineEdit* edtPauseMidiFin = nullptr;
    QWidget* CodesJours = nullptr;
    QPushButton* btnFmlDateChargement = nullptr;
    QPlainTextEdit* memFmlDateChargement = nullptr;
    QLabel* lblDateSelectionnee = nullptr;
    QCheckBox* cacRappelerDerniereDate = nullptr;
    QCheckBox* cacActualiserAutomatiquement = nullptr;
    QGroupBox* grpPalette = nullptr;
    QLabel* lblAvanceRapide = nullptr;
    QComboBox* cboAvanceRapide = nullptr;
    QCheckBox* cacDragDropRessourceOk = nullptr;
    QCheckBox* cacDragDropInterditOk = nullptr;
    QCheckBox* cacModificationInterditeOk = nullptr;
    QCheckBox* cacSuppressionInterditeOk = nullptr;
    QPushButton* btnExecutionPlugin = nullptr;

    // Resources.
    QPushButton* btnTablesRessource = nullptr;
    QLineEdit* edtTablesBDDressources = nullptr;
    QComboBox* cboChampCodeRessource = nullptr;
    QPushButton* btnFiltreFixeBDDressource = nullptr;
    QPlainTextEdit* memFiltreFixeBDDressource = nullptr;
    QPushButton* btnFmlRessourceAffichee = nullptr;
    QPlainTextEdit* memFmlRessourceAffichee = nullptr;
    QPushButton* btnTriFixeSQL = nullptr;

    // Events.
    QComboBox* cboFichierQrbSaisie = nullptr;
    QLabel* lblTablePrincipale = nullptr;
    QPushButton* btnTablesEvenements = nullptr;
    QLineEdit* edtTablesBDDevenements = nullptr;
    QPushButton* btnFiltreFixeSQL = nullptr;
    QPlainTextEdit* memoAffFiltreFixe = nullptr;
    QComboBox* cboDateDebut = nullptr;
    QComboBox* cboDateFin = nullptr;
    QComboBox* cboHeureDebut = nullptr;
    QComboBox* cboHeureFin = nullptr;
    QLabel* lblCodeRessource = nullptr;
    QComboBox* cboCodeRessource = nullptr;
    QComboBox* cboCategorieEvenement = nullptr;
    QComboBox* cboEvenementTache = nullptr;
    QPushButton* btnInfosEvt = nullptr;
    QPlainTextEdit* memInfosEvt = nullptr;
    QPushButton* btnInfosBulle = nullptr;
    QPlainTextEdit* memInfosBulle = nullptr;
    QGroupBox* grpCodeUserCreation = nullptr;
    QComboBox* cboUtilisateurSelectionneEnCreation = nullptr;
    QPushButton* btnIntialisationChampsAgenda = nullptr;

    // Event visuals.
    QTreeWidget* lstListeCodesEvts = nullptr;
    QToolButton* btnAjouterVisuelEvt = nullptr;
    QToolButton* btnModifierVisuelEvt = nullptr;
    QToolButton* btnSupprimerVisuelEvt = nullptr;
    QToolButton* btn_critere_position_debut = nullptr;
    QToolButton* btn_critere_recule_un = nullptr;
    QToolButton* btn_critere_avance_un = nullptr;
    QToolButton* btn_critere_position_fin = nullptr;

    // Dimensions.
    QLineEdit* edtMargeCelluleHoraire = nullptr;
    QComboBox* cboLargeurConteneur = nullptr;
    QComboBox* cboHauteurConteneur = nullptr;
};

// Sets the memo (none: nothing) to the text as one line, wrapped at its width.
void AfficheMemoUneLigne(QPlainTextEdit* memo, const std::string& texte);
// The rows (upper-case TABLE.FIELD or alias, type label) of every field of the tables, sorted.
void ChampsDetailles(const std::string& tables, TListeTabStrings& lignes);
