#pragma once
// The model-script engine as its callers reach it: an installed service
// (plat::Service<TServiceScriptModele>()). Until an engine is installed no script runs and
// every call gives false.
#include <string>

class TListeStrings;
class TObjetADeplacer;
class TTableauZoneType;
class TtplBlocQRB;

// One run of a model script.
struct TAppelScriptModele {
    std::string Modele;                // full path of the model or script file
    bool EtapeNouveauFichier = false;  // the new-file step runs before the script's own steps
    std::string RepComposant;          // mode 2: the folder that received the component's files
    int Mode = 1;                      // 1 complete QRB, 2 component, 3 object, 4 processing step
    std::string Exclusion;             // ";"-separated words: options holding one are dropped
    // Mode 3: the zone just drawn, its selection frame and the screen block that holds it.
    TTableauZoneType* Zone = nullptr;
    TObjetADeplacer* Cadre = nullptr;
    TtplBlocQRB* BlocEcran = nullptr;
    // Mode 4: receive the options, the variables (keyed) and the database-changed flag.
    TListeStrings* OptionsSortie = nullptr;
    TListeStrings* VariablesSortie = nullptr;
    bool* BaseModifieeSortie = nullptr;
};

class TServiceScriptModele {
public:
    virtual ~TServiceScriptModele() = default;
    // True when the run went to its end; `cheminSortie` (may be null) receives the written QRB
    // (mode 1) or the QRB to open afterwards (mode 2); in mode 4 it names the work file that
    // receives the body. The engine reports its own errors.
    virtual bool ExecuteScriptModele(std::string* /*cheminSortie*/, const TAppelScriptModele& /*appel*/)
    {
        return false;
    }
};

// Runs the script through the installed engine.
bool ExecuteScriptModele(std::string* cheminSortie, const TAppelScriptModele& appel);
