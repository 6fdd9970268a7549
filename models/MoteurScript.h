#pragma once
// The model-script engine: reads a model script, runs its macros as wizard steps (through the
// dialogs given at construction), writes its body (modes 1 and 4) or rewrites a component's
// QRB files (mode 2), and runs or hands back its options.
#include <string>
#include <string_view>

#include "models/ScriptModele.h"

class TDialoguesScript;

class TMoteurScriptModele : public TServiceScriptModele {
public:
    explicit TMoteurScriptModele(TDialoguesScript& dialogues) : dialogues_(dialogues) {}

    bool ExecuteScriptModele(std::string* cheminSortie, const TAppelScriptModele& appel) override;

private:
    TDialoguesScript& dialogues_;
};

// The relative form of a path of the open dossier: the dossier's system\config folder removed
// (ignoring case), "\" made "/", one leading "/" dropped.
std::string FormeRelative(const std::string& chemin);
// "<dossier>\system\config" of the open dossier ("" when none is open).
std::string RepConfigDossier();
// True when `nom` is one name that stays in its folder: not empty, no separator, not "." or
// "..", no drive.
bool EstNomSimpleSur(std::string_view nom);
