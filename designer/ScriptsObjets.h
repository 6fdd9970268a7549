#pragma once
// What the designer uses of the object models: choosing the model script of a new zone's kind
// and running it on the zone. An installed service (plat::Service<TServiceScriptsObjets>()); the
// default finds no model, so that a new zone opens its own property editor.
#include <string>

class TFormulaireQRB;
class TObjetADeplacer;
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
};
