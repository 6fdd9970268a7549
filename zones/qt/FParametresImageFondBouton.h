#pragma once
// Dialog "Paramètres de l'image" of a button's background: no picture, or a file of the
// dossier's system\images\ folder. OK writes the name into the row (empty for no picture);
// Annuler and Escape leave the row unchanged.
#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class TParamValeurInspecteur;

class TFenParametresImageFondBouton : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The row is borrowed; its ImageFixe is the picture edited.
    TFenParametresImageFondBouton(QWidget* proprietaire, TParamValeurInspecteur* ligne);

    void grpTypeImageClick();

    QRadioButton* rbAucuneImage;
    QRadioButton* rbImageFond;
    QLineEdit* edtNomImageFixe;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;

protected:
    // A picture chosen without name is refused with a message; otherwise the row takes it.
    bool ValideOk() override;

private:
    TParamValeurInspecteur* ligne_;
};
