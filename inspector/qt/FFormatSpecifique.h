#pragma once
// Dialog "Format spécifique": one format value (inspector/FormatSpecifique.h) for a type given
// by the caller, or chosen in the dialog when none is given. OK writes the value (after its
// checks); Annuler and Escape leave it.
#include <string>
#include <string_view>

#include "inspector/FormatSpecifique.h"
#include "platform/qt/DialogueBase.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TChampBDD;

class TFenFormatSpecifique : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The type: the field's (a virtual field's kind), else a non-empty `lettre`, else the
    // type group's. `valeur` is borrowed (in/out). An empty value takes the open dossier's
    // number settings.
    TFenFormatSpecifique(QWidget* proprietaire, std::string_view lettre, const TChampBDD* champ, std::string* valeur);
    // The same with the dossier's number settings given.
    TFenFormatSpecifique(QWidget* proprietaire, std::string_view lettre, const TChampBDD* champ, std::string* valeur,
                         const TAffichageNumerique& dossier);

    void btnOKClick();
    void cacFormatSpecifiqueClick();
    void grpTypeZoneClick();
    void grpFormatsNumeriqueClick();

    // Client height of the dialog when it was created.
    int HauteurPleine() const { return hauteurPleine_; }
    // The panel shown (index in LettresTypesFormat), or -1.
    int PanneauVisible() const;

    QRadioButton* rbTypes[5];       // "Alpha-numérique", "Numérique", "Date", "Heure", "Date/Heure"
    QWidget* pnlTypes[5];           // the panels, in the same order
    // Alphanumeric.
    QRadioButton* rbCasses[3];      // "Majuscule", "Minuscule", "1ère lettre en majuscule"
    QRadioButton* rbNumeriques[3];  // "Défaut", "Monétaire", "Pourcentage"

private:
    void Construit();
    void Affiche(const TEtatFormat& etat);
    TEtatFormat Etat() const;
    // Shows the panels, the group and the height for the state of the controls.
    void Rafraichit();
    void MontrePanneau(int panneau);

    TTypeFormat type_;
    std::string* valeur_;
    int hauteurPleine_ = 0;
    QButtonGroup* groupeTypes_;
    QButtonGroup* groupeCasses_;
    QButtonGroup* groupeNumeriques_;

    // The controls, each named after its field.
    QCheckBox* cacFormatSpecifique;
    QGroupBox* grpTypeZone;
    // Numeric.
    QLineEdit* edtNbDecimales;
    QWidget* pnlSymbole;            // symbol and position, shown for "Monétaire"
    QLineEdit* edtSymboleMonetaire;
    QComboBox* cboPositionSymbole;
    QLineEdit* edtSeparateurDecimal;
    QCheckBox* cacSeparateurMilliers;
    QComboBox* cboSeparateurMilliers;
    QCheckBox* cacValeurVideSiZero;
    // Date, time, date-time patterns.
    QComboBox* cboFormatDate;
    QComboBox* cboFormatHeure;
    QComboBox* cboFormatDateHeure;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Global form pointer (null while the dialog does not exist).
extern TFenFormatSpecifique* FenFormatSpecifique;
