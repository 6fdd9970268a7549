#pragma once
// Small helpers of the database dialogs: named buttons and check boxes, and the modal run of a
// dialog with its global form pointer set for the run.
#include <string_view>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QPushButton;
class QString;

namespace outils_bdd {

// A button named `nom` showing the 8-bit `texte`, with an optional hint.
QPushButton* Bouton(const QString& nom, std::string_view texte, std::string_view bulle = {});
QCheckBox* Case(const char* nom, std::string_view texte, bool coche);

// Runs the dialog modally; true when it closed with OK.
template <class D>
bool Execute(D& dialogue, D*& global)
{
    global = &dialogue;
    const bool ok = dialogue.exec() == plat::TDialogueBase::ResultatOk;
    global = nullptr;
    return ok;
}

} // namespace outils_bdd
