#pragma once
// The choice of the dossier's theme to edit: the desktop theme or the mobile one. Run modally;
// OK keeps the choice in ChoixMobile, Annuler (Escape) leaves it.
#include "platform/qt/DialogueBase.h"

class QPushButton;
class QRadioButton;

class TFenChoixThemeAModifier : public plat::TDialogueBase {
    Q_OBJECT
public:
    explicit TFenChoixThemeAModifier(QWidget* proprietaire);

    // The mobile theme was chosen (after OK).
    bool ChoixMobile = false;

    QRadioButton* radThemeBureau = nullptr;
    QRadioButton* radThemeMobile = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;

protected:
    bool ValideOk() override;
};
