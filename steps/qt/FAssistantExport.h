#pragma once
// The export editor ("Export de fichiers", TypeTraitement 8): the kind of export (text file or
// Excel sheet), the file's base folder and name, the source of the rows (tables and join, user
// query, fixed filter, sort, grouping, group filter), the text-file options, the Excel
// presentation and the ordered exported columns. Its settings live in a TParamExport between
// loading and saving; row i of the column list shows its column i.
#include <string>

#include "designer/qt/FormeEditeurTraitement.h"
#include "steps/ParamExport.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QWidget;
class TDialogueCouleurSysteme;
class TListeTabStrings;

class TFenAssistantExport : public TFormeEditeurTraitement {
    Q_OBJECT
public:
    // `couleurSysteme` opens the system colour dialog of the Excel settings' font and colour dialogs.
    TFenAssistantExport(QWidget* proprietaire, bool modal, TDialogueCouleurSysteme& couleurSysteme);

    void ChargeTraitement() override;
    bool SauveTraitement() override;

    // Text export or Excel sheet, fixed or variable columns: which panels and boxes show.
    void ActualiseTypeExport();
    void ActualiseTailleColonnes();
    bool ExportExcel() const;
    bool TailleFixe() const;

    void btnNomFichierClick();
    void btnTablesCibleesClick();
    void btnSelectionClick();
    void btnFiltreFixeSQLClick();
    void btnHavingClick();
    void btnTriFixeSQLClick();
    void btnRegroupementClick();
    void btnParametresExcelClick();
    void btnAjouterZoneClick();
    void ModifieColonne();
    void btnSupprimerZoneClick();
    void btnInitialisationColonnesClick();

    TParamExport Param;
    // The caller's value zones offered to the filter builder (modal use from a task); not owned.
    const TListeTabStrings* VariablesAppelant = nullptr;

    QButtonGroup* boutonsTypeExport = nullptr;
    QButtonGroup* boutonsTailleColonnes = nullptr;
    QToolButton *btnAjouterZone = nullptr, *btnModifierZone = nullptr, *btnSupprimerZone = nullptr;
    QToolButton *btn_critere_position_debut = nullptr, *btn_critere_recule_un = nullptr,
                *btn_critere_avance_un = nullptr, *btn_critere_position_fin = nullptr;

private:
    TDialogueCouleurSysteme& couleurSysteme_;

    QWidget* ConstruitSource();
    QWidget* ConstruitFichierTexte();
    QWidget* ConstruitColonnes();
    void Connecte();
    // The column dialog of this export's mode on `colonne`; true on OK.
    bool EditeColonne(TPtesColonneExportees& colonne);
    // The filter builder on a held text with the caller's or the calling screens' variables.
    bool EditeFiltre(std::string& filtre, bool regroupement);

    // The controls, each named after its field.
    QLabel* lblTitre = nullptr;
    QGroupBox* grpTypeExport = nullptr;
    QComboBox* cboCheminBase = nullptr;
    QPushButton* btnNomFichier = nullptr;
    QLineEdit* edtNomFichier = nullptr;
    QPushButton* btnTablesCiblees = nullptr;
    QLineEdit* edtTablesBDD = nullptr;
    QPushButton* btnSelection = nullptr;
    QPushButton* btnFiltreFixeSQL = nullptr;
    QPlainTextEdit* memoAffFiltreFixe = nullptr;
    QPushButton* btnTriFixeSQL = nullptr;
    QPushButton* btnRegroupement = nullptr;
    QPushButton* btnHaving = nullptr;
    QWidget* PanneauExportAscii = nullptr;
    QGroupBox* grpTailleColonnesExportees = nullptr;
    QLabel* lblSeparateur = nullptr;
    QComboBox* cboSeparateur = nullptr;
    QLabel* lblDelimiteur = nullptr;
    QLineEdit* edtDelimiteur = nullptr;
    QCheckBox* cacLigneEntete = nullptr;
    QCheckBox* cacFichierGenereAucuneDonnee = nullptr;
    QCheckBox* cacConversionANSI = nullptr;
    QWidget* PanneauExcel = nullptr;
    QPushButton* btnParametresExcel = nullptr;
    QTreeWidget* lstListeColonnesExportees = nullptr;
    QPushButton* btnInitialisationColonnes = nullptr;
};
