#pragma once
// The about box: the program's name and version and a link to its maker's web site. Created
// for each showing, run modally and destroyed by the caller.
#include "platform/qt/DialogueBase.h"

class QLabel;
class QPushButton;

class TFenAProposDe : public plat::TDialogueBase {
    Q_OBJECT
public:
    explicit TFenAProposDe(QWidget* proprietaire = nullptr);
    ~TFenAProposDe() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // Opens the maker's web site in the default browser.
    void lblAdresseWebClick();

    // The controls, each named after its field.
    QLabel* lblNomApplication = nullptr;
    QLabel* lblAdresseWeb = nullptr;
    QLabel* imgAdresseWeb = nullptr;   // acts as the link
    QPushButton* btnFermer = nullptr;
};
