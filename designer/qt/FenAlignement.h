#pragma once
// "Alignement": two radio groups, "Horizontal" and "Vertical", whose choices OK applies to the
// zones of the selection frames of a design window (designer/Alignement.h). Also the radio group
// the equal-size dialog shares.
#include <initializer_list>
#include <string_view>
#include <vector>

#include <QGroupBox>

#include "platform/qt/DialogueBase.h"

class QButtonGroup;
class QPushButton;
class TFenetreIntegree;
class TObjetADeplacer;

// A titled column of radio buttons, one selected, addressed by index.
class TGroupeRadioCadre : public QGroupBox {
    Q_OBJECT
public:
    TGroupeRadioCadre(QWidget* parent, std::string_view titre, std::initializer_list<std::string_view> choix);
    int DonneIndex() const;
    void FixeIndex(int index);

private:
    QButtonGroup* boutons_;
};

// Places the OK and Cancel buttons of the two dialogs: 75 x 25, 30 pixels above the bottom, at
// one third and two thirds (plus 75) of the width less 150.
void PlaceBoutonsOkAnnuler(QWidget& dialogue, QPushButton& ok, QPushButton& annuler);

class TDlgAlignement : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `proprietaire`: the design window's widget; `selection` is not owned.
    TDlgAlignement(QWidget* proprietaire, TFenetreIntegree& surface, const std::vector<TObjetADeplacer*>& selection);

    // Applies the choices and closes with OK.
    void BtnOkClick();

private:
    TFenetreIntegree& surface_;
    const std::vector<TObjetADeplacer*>& selection_;

    // The controls, each named after its field.
    TGroupeRadioCadre* rgHorizontal;
    TGroupeRadioCadre* rgVertical;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
};

// The dialog while it runs, null otherwise.
extern TDlgAlignement* DlgAlignement;
