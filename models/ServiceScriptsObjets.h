#pragma once
// The designer's door to the model scripts (designer/ScriptsObjets.h): object models of new
// zones (mode 3), processing-step models (mode 4) and their options.
#include "designer/ScriptsObjets.h"

class TDialoguesScript;
class TServiceScriptModele;

class TServiceScriptsObjetsModeles : public TServiceScriptsObjets {
public:
    // `repProgramme` empty: the folder of the running program.
    TServiceScriptsObjetsModeles(TDialoguesScript& dialogues, TServiceScriptModele& moteur,
                                 std::string repProgramme = std::string());

    bool ChoisitScriptObjet(TSurfaceConception* fenetre, std::string& script, TTableauZoneType* zone) override;
    bool ExecuteScriptModele(const std::string& script, TTableauZoneType* zone, TObjetADeplacer* cadre,
                             TtplBlocQRB* traitement, TFormulaireQRB* formulaire) override;
    bool ExecuteModeleTraitement(const std::string& modele, const std::string& travail, TListeStrings& options,
                                 TListeStrings& variables, bool& baseModifiee) override;
    void ExecuteOptionsModele(const TListeStrings& options, const TListeStrings& variables,
                              TStructureQRB* document) override;
    std::string ChoisitCleLien(const std::string& table, const std::string& formulaire, bool aCreer,
                               const std::vector<std::string>& candidats) override;

private:
    TDialoguesScript& dialogues_;
    TServiceScriptModele& moteur_;
    std::string repProgramme_;
};
