#pragma once
// The only way the task lists and the chain editor open task editors: a new task (its kind chosen
// in the catalogue when none is given) or an existing one, each in the editor of its kind, run
// modally and destroyed. The key comes back through the receiver the editor fills on OK; a task
// written or deleted marks the QRB modified.
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/DialogueBase.h"

class QWidget;
class TtplBlocQRB;
struct TStructTplLien;

// What an editor is opened with: its owner, the current block, the task's key (null for a new
// task) and the receiver of the key on OK.
struct TOuvertureLien {
    QWidget* proprietaire = nullptr;
    TtplBlocQRB* bloc = nullptr;
    const std::string* cle = nullptr;
    std::string* recepteur = nullptr;
};

// True when the editor closed with OK (the task written, or deleted with Supprimer). False when
// the catalogue or the editor was cancelled, or the kind has no editor.
bool CreeLien(QWidget* proprietaire, TtplBlocQRB* blocCourant, bool modeSauvegardeAuto, std::string* recepteur,
              int code, bool dansEnchainement);
// The editor of the task's kind on its key; false for a null task or a kind outside the table.
bool ModifieLien(QWidget* proprietaire, const TStructTplLien* lien, TtplBlocQRB* blocCourant, const std::string& cle,
                 std::string* recepteur);

// The editor of a kind whose window lies above this folder (the PHP plug-in task), installed at
// start into the kind's row (tasks/TypesLiens.h); it replaces any editor of the kind installed
// before. The editors of this folder are registered into the rows on first use.
using FabriqueEditeurLien =
    std::function<std::unique_ptr<plat::TDialogueBase>(QWidget* proprietaire, const std::string* cle, std::string* recepteur)>;
void InscritEditeurLien(int code, FabriqueEditeurLien fabrique);
// Registers the editors of this folder into the kind table (done once; later calls do nothing).
void InscritEditeursLiens();
