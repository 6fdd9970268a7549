#pragma once
// The menu wizard: the zone's identifier, position and anchors, the menu's type and theme, and
// its top-level articles (their first text); sub-articles are kept as they are.
#include <memory>

#include "platform/qt/DialogueBase.h"
#include "models/qt/OutilsAssistants.h"

class QComboBox;
class TStrDlgMenu;
struct TEditionContenu;

class TFenAssistantMenu : public plat::TDialogueBase {
public:
    TFenAssistantMenu(QWidget* proprietaire, TEditionContenu& edition, TStrDlgMenu& menu);

    std::unique_ptr<assistants::ChampsZone> Champs;
    QComboBox* cboTypeMenu;
    QComboBox* cboTheme;
    assistants::ListeSimple* Articles;

protected:
    bool ValideOk() override;

private:
    void Remplit();
    TEditionContenu& edition_;
    TStrDlgMenu& menu_;
};
