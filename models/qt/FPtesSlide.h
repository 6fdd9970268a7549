#pragma once
// The properties of one picture of a slide show: its file in the picture folder and its caption
// in every language. Works on copies; OK writes them into the item.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TStrItemSlide;
class TStrSlide;
class TtplBlocQRB;
namespace assistants {
class LignesLangues;
}

class TFenPtesSlide : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenPtesSlide(QWidget* proprietaire, TStrItemSlide* item, TtplBlocQRB* bloc, const TStrSlide& slide);

    std::string NomImageAssociee;   // working copy

    void TimerTimer();
    void btnImageAssocieeClick();

protected:
    bool ValideOk() override;

private:
    TStrItemSlide* item_;
    std::string repertoire_;

    // The controls, each named after its field.
    assistants::LignesLangues* Langues;
    QTimer* Timer;
    QPushButton* btnImageAssociee;
    QLineEdit* edtNomImageAssociee;
    QLabel* apercuImage;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};
