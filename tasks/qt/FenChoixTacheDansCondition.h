#pragma once
// "Choix de la tâche à afficher": which of the task keys a chain entry's formula names to open.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLabel;
class QPushButton;

class TFenChoixTacheDansCondition : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `cle` receives the chosen key on OK; the keys are shown sorted without regard to case.
    TFenChoixTacheDansCondition(QWidget* proprietaire, const std::vector<std::string>& cles, std::string* cle,
                                std::string_view formule);

protected:
    bool ValideOk() override;

private:
    std::string* cle_;
    QLabel* lblFormuleComplete = nullptr;
    QComboBox* cboListeTaches = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
