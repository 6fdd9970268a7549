#pragma once
// The properties of one menu article: its kind, its texts and tooltips per language, its tasks,
// the formula that hides it, its picture, its default selection and its shortcut. Works on
// copies; OK writes them into the article.
#include <string>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
class TStrDlgItemMenu;
class TtplBlocQRB;
namespace assistants {
class LignesLangues;
}

class TFenPtesItemMenu : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenPtesItemMenu(QWidget* proprietaire, TStrDlgItemMenu* article, TtplBlocQRB* bloc, bool nouveau);

    // Enables the command buttons, 200 ms after the dialog opens.
    void TimerTimer();
    void btnTacheClick();
    void btnCacheSiClick();
    void btnImageAssocieeClick();
    void btnSupprimerImageAssocieeClick();
    void btnShortCutClick();

    // Working copies.
    std::string NomCleLien;
    std::string CacheSi;
    std::string NomImageAssociee;

protected:
    bool ValideOk() override;

private:
    void ActualiseType();
    TStrDlgItemMenu* article_;
    TtplBlocQRB* bloc_;

    // The controls, each named after its field.
    assistants::LignesLangues* Langues;
    QTimer* Timer;
    QComboBox* cboTypeMenu;
    QPushButton* btnTache;
    QPushButton* btnCacheSi;
    QCheckBox* cacSelectionneParDefaut;
    QPushButton* btnImageAssociee;
    QLineEdit* edtNomImageAssociee;
    QPushButton* btnSupprimerImageAssociee;
    QLineEdit* edtShortCut;
    QPushButton* btnShortCut;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};
