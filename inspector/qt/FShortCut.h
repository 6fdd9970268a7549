#pragma once
// Dialog "Raccourcis clavier": a shortcut text, modifier "+" key, or none (the empty text).
// OK writes the text; Annuler and Escape leave it.
#include <string>

#include "platform/qt/DialogueBase.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TFenShortCut : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `raccourci` is borrowed (in/out).
    TFenShortCut(QWidget* proprietaire, std::string* raccourci);

    void btnOkClick();
    void grpTypeClick();

private:
    QButtonGroup* groupeType_;
    std::string* raccourci_;

    // The controls, each named after its field.
    QGroupBox* grpType;
    QRadioButton* rbAucunRaccourci;
    QRadioButton* rbRaccourciClavier;
    QComboBox* cboModifierKeys;
    QComboBox* cboShortcutKeys;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

// Global form pointer (null while the dialog does not exist).
extern TFenShortCut* FenShortCut;
