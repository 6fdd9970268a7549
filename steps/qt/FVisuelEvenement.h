#pragma once
// One event visual of an agenda: a specific CSS class of the dossier (category AGENDA_EVT or
// none) and its display condition. The class text changes at each press of Ok, the condition
// at each OK of the formula editor; callers hand copies.
#include <string>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class TFenVisuelEvenement : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenVisuelEvenement(QWidget* proprietaire, std::string* condition, std::string* classe, std::string tables);

    void btnConditionAffichageClick();

protected:
    bool ValideOk() override;

private:
    std::string* condition_;
    std::string* classe_;
    std::string tables_;

    // The controls, each named after its field.
    QComboBox* cboClasseCSS = nullptr;
    QPushButton* btnConditionAffichage = nullptr;
    QPlainTextEdit* memoConditionAffichage = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
