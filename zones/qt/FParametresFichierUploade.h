#pragma once
// Dialog "Paramètres de téléchargement des fichiers" of an upload button: where the file goes (a
// folder, or a field of a table with its name, size, type and date fields and the fields the new
// record initialises), which zones show it, the options and the picture processing. The lists
// offer the database description's tables and fields and the open QRB's zones. It edits the
// upload settings of an inspector row: OK writes them back, clearing what the chosen destination
// does not use; Annuler and Escape leave the row unchanged.
#include <array>
#include <string>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TParamValeurInspecteur;

class TFenParametresFichierUploade : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The row is borrowed; its upload settings fill the dialog.
    TFenParametresFichierUploade(QWidget* proprietaire, TParamValeurInspecteur* ligne);

    void btnOKClick();
    void grpDestinationFichierClick();
    void cboTableBDDChange();
    void grpTypeMiseAJourClick();
    void cacTailleClick();
    void cacRetoucheImageClick();
    void btnRepDestinationRelatifClick();
    void btnRepertoireVignetteClick();

    std::array<QComboBox*, 12> cboChampInitialise{};
    std::array<QComboBox*, 12> cboValeurInitialisee{};
    std::array<QComboBox*, 5> cboChampsVignette{};   // content, name, size, type, date

private:
    void Construit();
    void Remplit();
    // Runs the formula editor on `formule`; true on OK.
    bool EditeFormule(std::string& formule, bool avecBlocs);

    TParamValeurInspecteur* ligne_;
    std::string repRelatif_;
    std::string repVignette_;

    // The controls, each named after its field.
    QTabWidget* Onglets;
    QRadioButton* rbRepertoire;
    QRadioButton* rbTable;
    QComboBox* cboRepDestinationBase;
    QPushButton* btnRepDestinationRelatif;
    QPlainTextEdit* memoRepDestinationRelatif;
    QComboBox* cboTableBDD;
    QComboBox* cboChampBinaire;
    QComboBox* cboChampNomFichier;
    QComboBox* cboChampTailleFichier;
    QComboBox* cboChampTypeFichier;
    QComboBox* cboChampDateFichier;
    QRadioButton* rbMiseAJourFiche;
    QRadioButton* rbCreationEnregistrement;
    QComboBox* cboAfficheObjetSaisie;
    QComboBox* cboAfficheObjetImage;
    QComboBox* cboAfficheObjetListeFichiers;
    QComboBox* cboActualiseListeStandard;
    QLineEdit* edtExtensionsAutorisees;
    QLineEdit* edtLimiteTaille;
    QCheckBox* cacAutorisationRenommerOk;
    QComboBox* cboIdConteneurDragDrop;
    QLabel* lblTelechargementMultiple;
    QCheckBox* cacAjustementTailleImage;
    QLineEdit* edtLargeurAjustement;
    QLineEdit* edtHauteurAjustement;
    QCheckBox* cacCreationVignette;
    QLineEdit* edtLargeurVignette;
    QLineEdit* edtHauteurVignette;
    QLineEdit* edtRepBaseVignette;
    QPushButton* btnRepertoireVignette;
    QPlainTextEdit* memoRepertoireVignette;
    QCheckBox* cacRetoucheImage;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;

    // Panels and lines shown or hidden by the destination and the update type.
    QWidget* pnlRepertoire;
    QWidget* pnlTable;
    QWidget* pnlChampsInitialises;
    QWidget* pnlRepertoireVignette;
    QWidget* pnlChampsVignette;
    QWidget* ligneObjetSaisie;
    QWidget* ligneObjetImage;
    QWidget* ligneObjetListeFichiers;
    QWidget* ligneListeStandard;
};
