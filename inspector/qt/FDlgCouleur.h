#pragma once
// Dialog "Couleur": a colour text, in decimal ("%d-%d-%d") or HTML ("#RRGGBB") notation, or no
// specific colour (the empty text). OK writes the text; Annuler and Escape leave it.
#include <cstdint>
#include <string>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QPushButton;
class TDialogueCouleurSysteme;
class TPastilleCouleur;

class TFenDlgCouleur : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `couleur` is borrowed (in/out). A decimal text whose first three pieces are not whole
    // numbers cannot be shown: exec() then reports it and returns ResultatAnnule at once.
    // `couleurSysteme` opens the system colour dialog of the colour button.
    TFenDlgCouleur(QWidget* proprietaire, std::string* couleur, bool notationHTML,
                   TDialogueCouleurSysteme& couleurSysteme);

    // False when the colour text could not be read.
    bool Chargee() const { return chargee_; }
    int exec() override;

    void btnOkClick();
    void btnCouleurFondClick();
    void cacCouleurActiveClick();
    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::string* couleur_;
    bool notationHTML_;
    TDialogueCouleurSysteme& couleurSysteme_;
    bool chargee_ = true;

    // The controls, each named after its field.
    QCheckBox* cacCouleurActive;
    TPastilleCouleur* affCouleurFond;
    QPushButton* btnCouleurFond;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

// Global form pointer (null while the dialog does not exist).
extern TFenDlgCouleur* FenDlgCouleur;
