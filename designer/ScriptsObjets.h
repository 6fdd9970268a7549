#pragma once
// What the designer uses of the model scripts: choosing the model script of a new zone's kind
// and running it on the zone, and running a processing-step model and its options. An installed
// service (plat::Service<TServiceScriptsObjets>()); the default finds no model, so that a new
// zone opens its own property editor, and runs no processing-step model.
#include <string>
#include <vector>

class TFormulaireQRB;
class TListeStrings;
class TObjetADeplacer;
class TStructureQRB;
class TSurfaceConception;
class TTableauZoneType;
class TtplBlocQRB;

class TServiceScriptsObjets {
public:
    virtual ~TServiceScriptsObjets() = default;
    // The model script of the zone's kind: true with its path, true with an empty path when the
    // user left the chooser; false when the kind has no model or the user chose the direct access
    // to the properties.
    virtual bool ChoisitScriptObjet(TSurfaceConception* /*fenetre*/, std::string& /*script*/,
                                    TTableauZoneType* /*zone*/)
    {
        return false;
    }
    // Runs the model script on the new zone (its frame, the screen block and the form of the
    // window); true on success.
    virtual bool ExecuteScriptModele(const std::string& /*script*/, TTableauZoneType* /*zone*/,
                                     TObjetADeplacer* /*cadre*/, TtplBlocQRB* /*traitement*/,
                                     TFormulaireQRB* /*formulaire*/)
    {
        return false;
    }
    // Runs a processing-step model (mode 4): its body into `travail`; its options, variables
    // and database-changed flag handed back. False when cancelled or failed.
    virtual bool ExecuteModeleTraitement(const std::string& /*modele*/, const std::string& /*travail*/,
                                         TListeStrings& /*options*/, TListeStrings& /*variables*/,
                                         bool& /*baseModifiee*/)
    {
        return false;
    }
    // Runs a processing-step model's options on the open document.
    virtual void ExecuteOptionsModele(const TListeStrings& /*options*/, const TListeStrings& /*variables*/,
                                      TStructureQRB* /*document*/)
    {
    }
    // The key field that links a new screen to the standard form (its table and name), among two
    // or more candidates; `aCreer` when none exists yet. By default the first candidate.
    virtual std::string ChoisitCleLien(const std::string& /*table*/, const std::string& /*formulaire*/,
                                       bool /*aCreer*/, const std::vector<std::string>& candidats)
    {
        return candidats.empty() ? std::string() : candidats.front();
    }
};
