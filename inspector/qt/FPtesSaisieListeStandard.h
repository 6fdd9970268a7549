#pragma once
// "Paramètres de saisie simplifiée": the options of a standard list's simplified input
// (TFenPtesSaisieListeStandard) and the input settings of one of its columns
// (TFenPtesColonneSaisieListeStandard), both over an inspector row (inspector/
// SaisieListeStandard.h holds the rules).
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
class QTimer;
class TChampBDD;
class TParamValeurInspecteur;
class TtplBlocQRB;

class TFenPtesSaisieListeStandard : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `tables`: ";"-separated names offered as the target; the row's fields are edited on OK
    // (the uniqueness controls by their own dialog at once).
    TFenPtesSaisieListeStandard(QWidget* proprietaire, const std::string& tables, TParamValeurInspecteur* ligne);

    // Shows what the four check boxes leave open.
    void AppliqueVisibilite();
    void btnUniciteClick();
    void btnConditionClick();

protected:
    bool ValideOk() override;

private:
    TParamValeurInspecteur* ligne_;
    std::string condition_;

    // The controls, each named after its field.
    QCheckBox* cacCreation;
    QCheckBox* cacModification;
    QCheckBox* cacSuppression;
    QCheckBox* cacRechargement;
    QLabel* lblRechargement;
    QLabel* lblTable;
    QComboBox* cboTable;
    QPushButton* btnUnicite;
    QPushButton* btnCondition;
    QRadioButton* radModeLigne;
    QRadioButton* radModeColonne;
    QLabel* lblNombreColonnes;
    QLineEdit* edtNombreColonnes;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

class TFenPtesColonneSaisieListeStandard : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The row's column fields are edited in place; `champ` is the column's database field.
    TFenPtesColonneSaisieListeStandard(QWidget* proprietaire, TParamValeurInspecteur* ligne, const TChampBDD* champ);

    // The enabling rules for the status, the field's type and the combo box.
    void AppliqueRegles();
    // What the one-shot timer does: the seven buttons enabled.
    void FinMinuterie();

    // "Formule toujours", "Formule création", "Style toujours", "Style création".
    std::array<QPushButton*, 4> btnFormules{};
    std::array<QPlainTextEdit*, 4> memoFormules{};
    QTimer* Minuterie;

protected:
    bool ValideOk() override;

private:
    void EditeFormule(int i);
    void EditeCle(std::string_view editeur, std::string& cle);

    TParamValeurInspecteur* ligne_;
    std::string typeChamp_;

    // The controls, each named after its field.
    QRadioButton* radModificationAutorisee;
    QRadioButton* radNonModifiable;
    QCheckBox* cacObligatoire;
    QCheckBox* cacTypeCombo;
    QPushButton* btnTableAide;
    QPushButton* btnParametresCombo;
    QPushButton* btnPaletteMemoHTML;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Registers both dialogs as the editors of their inspector rows.
void EnregistreEditeursSaisieListeStandard();
