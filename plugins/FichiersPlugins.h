#pragma once
// Plug-in files: the dossier's plug-in folder, a plug-in's place in it as a task stores it, the
// transmitted zones of a task, the models shipped with the program and a new plug-in copied
// from one.
#include <string>
#include <string_view>
#include <vector>

#include "tasks/PluginsLiens.h"

// The dossier's plug-in folder: RepertoirePlugins of tasks/PluginsLiens.h.
// The program's model folder: `repProgramme` + "\Plugins\".
std::string RepertoireModelesPlugins(std::string_view repProgramme);

// `chemin` with every occurrence of the plug-in folder's path removed (letters compared without
// regard to case).
std::string CheminRelatifPlugin(std::string_view chemin, std::string_view repPlugins);

// A task's plug-in: its folder relative to the plug-in folder with "/" separators, ending with
// "/" ("/" alone for the plug-in folder itself), and its file name.
struct TPluginTache {
    std::string RepertoirePHP;
    std::string FichierPHP;
};
TPluginTache DecomposeCheminPlugin(std::string_view chemin, std::string_view repPlugins);
// The full path shown for a task's plug-in: the plug-in folder, the folder ("/" as "\"), a "\"
// when missing, the file name.
std::string CheminCompletPlugin(std::string_view repPlugins, const TPluginTache& plugin);

// One transmitted zone: its identifier and the form of its value ("BDD" by default, "SAISIE", or
// a caller's own text stored like "SAISIE").
struct TZoneTransmise {
    std::string Id;
    std::string Format;
};
// Items split at ";", each at "," (identifier, format: "BDD" when empty or absent).
std::vector<TZoneTransmise> LitZonesTransmises(std::string_view texte);
// Items joined by ";": the identifier alone for an empty or "BDD" format, else "id,format".
std::string EcritZonesTransmises(const std::vector<TZoneTransmise>& zones);
// The identifier of a stored item: before its first ",".
std::string IdZoneTransmise(std::string_view item);

// Every "*.php" of the model folder and its sub-folders, full paths sorted byte by byte.
std::vector<std::string> ListeModelesPlugins(std::string_view repModeles);

// A new plug-in from `modele` (a full path, may be empty or missing) at `chemin` (folder, "\",
// name typed): the folder is made when missing (one level); the model's .php, .css and .js that
// exist are copied to the folder under the typed name without its extension, replacing files of
// that name and keeping the model's dates. The new .php path; empty when the folder can neither
// be found nor made.
std::string CreePluginDepuisModele(std::string_view modele, std::string_view chemin);
