#pragma once
// Dialog "Paramètres de l'image" of a button's background: no picture, or a file of the
// dossier's system\images\ folder chosen with the file dialog (by the button "Image" or a click
// on the name) and shown in a preview. OK writes the name into the row (empty for no picture);
// Annuler and Escape leave the row unchanged.
#include "platform/qt/DialogueBase.h"

class QLabel;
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
    void btnImageAssocieeClick();

protected:
    // A picture chosen without name is refused with a message; otherwise the row takes it.
    bool ValideOk() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    TParamValeurInspecteur* ligne_;

    // The controls, each named after its field.
    QRadioButton* rbAucuneImage;
    QRadioButton* rbImageFond;
    QLabel* lblNomImage;
    QLineEdit* edtNomImageFixe;
    QPushButton* btnImageAssociee;
    QLabel* imgApercu;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
