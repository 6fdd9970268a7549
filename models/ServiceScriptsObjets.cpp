/*
 * Turns the designer's requests into calls on the model-script engine and the script dialogs.
 * Object scripts run in mode 3 and processing-step models in mode 4; the latter return options and
 * variables, which the designer hands back to ExecuteOptionsModele with the document to work on.
 */
#include "models/ServiceScriptsObjets.h"

#include "base/ListeStrings.h"
#include "models/DialoguesScript.h"
#include "models/ObjetsModeles.h"
#include "models/OptionsModele.h"
#include "models/ScriptModele.h"
#include "platform/Fichiers.h"

TServiceScriptsObjetsModeles::TServiceScriptsObjetsModeles(TDialoguesScript& dialogues, TServiceScriptModele& moteur,
                                                           std::string repProgramme)
    : dialogues_(dialogues), moteur_(moteur), repProgramme_(std::move(repProgramme))
{
}

bool TServiceScriptsObjetsModeles::ChoisitScriptObjet(TSurfaceConception*, std::string& script, TTableauZoneType* zone)
{
    // The leading :: is needed because the member of the same name would otherwise be found first.
    // The program folder is looked up at each call when none was given.
    return ::ChoisitScriptObjet(dialogues_, repProgramme_.empty() ? plat::RepertoireProgramme() : repProgramme_, script,
                                zone);
}

bool TServiceScriptsObjetsModeles::ExecuteScriptModele(const std::string& script, TTableauZoneType* zone,
                                                       TObjetADeplacer* cadre, TtplBlocQRB* traitement,
                                                       TFormulaireQRB*)
{
    TAppelScriptModele appel;
    appel.Modele = script;
    appel.Mode = 3;
    appel.Zone = zone;
    appel.Cadre = cadre;
    appel.BlocEcran = traitement;
    // No output path is requested: a mode 3 run acts on the zone, frame and block passed in the
    // call.
    return moteur_.ExecuteScriptModele(nullptr, appel);
}

bool TServiceScriptsObjetsModeles::ExecuteModeleTraitement(const std::string& modele, const std::string& travail,
                                                           TListeStrings& options, TListeStrings& variables,
                                                           bool& baseModifiee)
{
    TAppelScriptModele appel;
    appel.Modele = modele;
    appel.Mode = 4;
    appel.OptionsSortie = &options;
    appel.VariablesSortie = &variables;
    appel.BaseModifieeSortie = &baseModifiee;
    // The engine takes a writable string while the caller's path is const, so it gets a copy and
    // any change it makes to the name is dropped.
    std::string sortie = travail;
    return moteur_.ExecuteScriptModele(&sortie, appel);
}

void TServiceScriptsObjetsModeles::ExecuteOptionsModele(const TListeStrings& options, const TListeStrings& variables,
                                                        TStructureQRB* document)
{
    std::vector<std::string> liste;
    for (int i = 0; i < options.DonneNombre(); ++i)
        if (const std::string* o = options.DonneChaine(i))
            liste.push_back(*o);
    ::ExecuteOptionsModele(dialogues_, std::string(), liste, variables, 4, document);
}

std::string TServiceScriptsObjetsModeles::ChoisitCleLien(const std::string& table, const std::string& formulaire,
                                                         bool aCreer, const std::vector<std::string>& candidats)
{
    if (candidats.empty())
        return {};
    TListeStrings liste;
    for (const std::string& c : candidats)
        liste.Ajoute(c);
    // The first candidate is the initial choice and remains the result if the dialog leaves it
    // untouched.
    std::string choisi = candidats.front();
    dialogues_.LienAutoTable(table, formulaire, aCreer, choisi, liste);
    return choisi;
}
