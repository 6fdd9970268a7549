#pragma once
// Dialog "Police": a font text "name;size;styles", with a fourth piece, the text colour
// "#RRGGBB", when created with the colour flag; or no specific font (the empty text). OK writes
// the text; Annuler and Escape leave it.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TDialogueCouleurSysteme;
class TPastilleCouleur;

class TFenDlgFonte : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `police` is borrowed (in/out); `couleurSysteme` opens the system colour dialog of the
    // colour button. The names offered are those of the program folder's font lists for the
    // open QRB.
    TFenDlgFonte(QWidget* proprietaire, std::string* police, bool avecCouleur, TDialogueCouleurSysteme& couleurSysteme);
    // The same with the names given (sorted here).
    TFenDlgFonte(QWidget* proprietaire, std::string* police, bool avecCouleur, TDialogueCouleurSysteme& couleurSysteme,
                 std::vector<std::string> noms);

    void btnOkClick();
    void btnCouleurTexteClick();
    void cacPoliceActiveClick();
    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The selected entry of the list filled from `entrees`, or "" without a selection.
    static std::string Selection(const QComboBox* liste, const std::vector<std::string>& entrees);
    static void Selectionne(QComboBox* liste, const std::vector<std::string>& entrees, const std::string& entree);

    std::string* police_;
    bool avecCouleur_;
    std::vector<std::string> noms_;
    TDialogueCouleurSysteme& couleurSysteme_;

    // The controls, each named after its field.
    QCheckBox* cacPoliceActive;
    QComboBox* cboNomPolice;
    QComboBox* cboTaille;
    QComboBox* cboStyle;
    QCheckBox* cacSouligne;
    QPushButton* btnCouleurTexte;
    TPastilleCouleur* affCouleurTexte;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

// Global form pointer (null while the dialog does not exist).
extern TFenDlgFonte* FenDlgFonte;
