#pragma once
// Dialog "Paramètres de téléchargement des fichiers" of an upload button: where the file goes (a
// folder, or a field of a table with its name, size, type and date fields and the fields the new
// record initialises), which zones show it, the options and the picture processing. It edits
// the upload settings of an inspector row: OK writes them back, clearing what the chosen
// destination does not use; Annuler and Escape leave the row unchanged.
#include <array>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TParamValeurInspecteur;

class TFenParametresFichierUploade : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The row is borrowed; its upload settings fill the dialog.
    TFenParametresFichierUploade(QWidget* proprietaire, TParamValeurInspecteur* ligne);

    void btnOKClick();
    // Enables what the destination, the update type and the two size boxes leave open.
    void ActualiseEtats();

    QTabWidget* Onglets;
    QRadioButton* rbRepertoire;
    QRadioButton* rbTable;
    QLineEdit* edtRepDestinationBase;
    QLineEdit* edtRepDestinationRelatif;
    QLineEdit* edtTableBDD;
    QLineEdit* edtChampBinaire;
    QLineEdit* edtChampNomFichier;
    QLineEdit* edtChampTailleFichier;
    QLineEdit* edtChampTypeFichier;
    QLineEdit* edtChampDateFichier;
    QRadioButton* rbMiseAJourFiche;
    QRadioButton* rbCreationEnregistrement;
    std::array<QLineEdit*, 12> edtChampInitialise{};
    std::array<QLineEdit*, 12> edtValeurInitialisee{};
    QLineEdit* edtAfficheObjetSaisie;
    QLineEdit* edtAfficheObjetImage;
    QLineEdit* edtAfficheObjetListeFichiers;
    QLineEdit* edtActualiseListeStandard;
    QLineEdit* edtExtensionsAutorisees;
    QLineEdit* edtLimiteTaille;
    QCheckBox* cacAutorisationRenommerOk;
    QLineEdit* edtIdConteneurDragDrop;
    QCheckBox* cacAjustementTailleImage;
    QLineEdit* edtLargeurAjustement;
    QLineEdit* edtHauteurAjustement;
    QCheckBox* cacCreationVignette;
    QLineEdit* edtLargeurVignette;
    QLineEdit* edtHauteurVignette;
    QLineEdit* edtRepertoireVignette;
    std::array<QLineEdit*, 5> edtChampsVignette{};   // content, name, size, type, date
    QCheckBox* cacRetoucheImage;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;

private:
    void Remplit();
    TParamValeurInspecteur* ligne_;
};
