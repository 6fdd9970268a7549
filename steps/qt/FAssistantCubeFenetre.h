#pragma once
// The cube editor ("Assistant Cube", TypeTraitement 12): the source tables, join and fixed
// filter, the columns, dimensions and measures with their dialogs, the storage folder and the
// options and permissions of the cube's page. Its settings live in a TParamCube between
// loading and saving; the three lists are the TParamCube's, row i of each view showing entry i.
#include <string>

#include "designer/qt/FormeEditeurTraitement.h"
#include "platform/TexteAnsi.h"
#include "steps/ParamCube.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class TListeTabStrings;

class TFenAssistantCubeFenetre : public TFormeEditeurTraitement {
    Q_OBJECT
public:
    TFenAssistantCubeFenetre(QWidget* proprietaire, bool modal);

    void ChargeTraitement() override;
    bool SauveTraitement() override;

    void ActualiseListeTri();
    void AfficheAutorisations();
    void ModifieColonne();
    void ModifieDimension();
    void ModifieValeur();

    TParamCube Param;
    // Field table lent by the task editor for the filter builder; never owned.
    const TListeTabStrings* ChampsPretes = nullptr;

    QToolButton *btnAjouterZone = nullptr, *btnModifierZone = nullptr, *btnSupprimerZone = nullptr;
    QToolButton *btnPositionDebut = nullptr, *btnReculeUn = nullptr, *btnAvanceUn = nullptr, *btnPositionFin = nullptr;
    QToolButton *btnAjouterDimension = nullptr, *btnModifierDimension = nullptr, *btnSupprimerDimension = nullptr;
    QToolButton *btnDimensionPositionDebut = nullptr, *btnDimensionReculerUn = nullptr,
                *btnDimensionAvancerUn = nullptr, *btnDimensionPositionFin = nullptr;
    QToolButton *btnAjouterValeur = nullptr, *btnModifierValeur = nullptr, *btnSupprimerValeur = nullptr;
    QToolButton *btnValeurPositionDebut = nullptr, *btnValeurReculerUn = nullptr, *btnValeurAvancerUn = nullptr,
                *btnValeurPositionFin = nullptr;
    QButtonGroup* boutonsSensTri = nullptr;
    QButtonGroup* boutonsModeAffichage = nullptr;

private:
    QWidget* ConstruitListe(QWidget* page, const char* nomListe, std::initializer_list<plat::VueAnsi> colonnes,
                            std::initializer_list<const char*> noms, std::initializer_list<QToolButton**> boutons,
                            QTreeWidget*& liste);
    void ConstruitOptions(QWidget* page);
    void Connecte();
    void RemplitVues();
    void btnTablesCibleesClick();
    void btnFiltreFixeSQLClick();
    void btnSelectionClick();
    void btnNomFichierClick();
    void btnAjouterZoneClick();
    void btnSupprimerZoneClick();
    void btnAjouterDimensionClick();
    void btnSupprimerDimensionClick();
    void btnAjouterValeurClick();
    void btnSupprimerValeurClick();
    // The last-position check on the dimension at `indice`.
    void VerifieDerniereDimension(int indice);

    // The controls, each named after its field.
    QLabel* lblBandeau = nullptr;
    QTabWidget* PageControl = nullptr;

    // Source of the data.
    QTreeWidget* lstListeColonnesExportees = nullptr;
    QPushButton* btnTablesCiblees = nullptr;
    QLineEdit* edtTablesBDD = nullptr;
    QPushButton* btnFiltreFixeSQL = nullptr;
    QPlainTextEdit* memoAffFiltreFixe = nullptr;
    QPushButton* btnSelection = nullptr;
    QComboBox* cboCheminBase = nullptr;
    QPushButton* btnNomFichier = nullptr;
    QPlainTextEdit* memoAffRepertoireRelatif = nullptr;

    // Dimensions.
    QTreeWidget* lstListeDimensions = nullptr;

    // Measures.
    QTreeWidget* lstListeValeurs = nullptr;

    // Options.
    QLineEdit* edtTitre = nullptr;
    QCheckBox* cacNoLigne = nullptr;
    QLineEdit* edtNbDimensionsMax = nullptr;
    QGroupBox* grpSensTri = nullptr;
    QComboBox* cboColonneTriee = nullptr;
    QGroupBox* grpModeAffichage = nullptr;
    QCheckBox* cacForcerReconstructionCube = nullptr;
    QCheckBox* cacReconstructionCubeAutorisee = nullptr;
    QLabel* lblUserRecontructionCubeAutorisee = nullptr;
    QLineEdit* edtUserRecontructionCubeAutorisee = nullptr;
    QCheckBox* cacModificationDimensionsAutorisee = nullptr;
    QLabel* lblUserModificationDimensionsAutorisee = nullptr;
    QLineEdit* edtUserModificationDimensionsAutorisee = nullptr;
    QCheckBox* cacAffichagePressePapier = nullptr;
    QLabel* lblAffichagePressePapier = nullptr;
    QLineEdit* edtAffichagePressePapier = nullptr;
};
