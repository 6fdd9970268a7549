#pragma once
// Model side of the general settings dialog: the framed administrator password, the minimums
// of the delays, the plug-in folders of a dossier, when the database description must be
// reloaded, and the save of one OK.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EcritureGroupee.h"

class TParamGeneraux;

namespace shell {

// Random characters before and after the scrambled administrator password.
inline constexpr std::size_t CadreAvantMotPasseAdministrateur = 8;
inline constexpr std::size_t CadreApresMotPasseAdministrateur = 7;

// "" for an empty password; otherwise 8 random characters, the password scrambled with
// BrouilleAvecBourrage and 7 random characters (new ones at each call).
std::string EncadreMotPasseAdministrateur(std::string_view clair);
// The clear password of a stored text: the frame dropped and the rest unscrambled ("" when
// nothing is left inside the frame).
std::string DecadreMotPasseAdministrateur(std::string_view stocke);

// Minutes of inactivity before a forced logout: a value below 20 (or empty) gives "20", any
// other is kept as typed. Digits only are expected.
inline constexpr std::string_view DelaiInactiviteMinimum = "20";
std::string DelaiInactiviteValide(std::string_view saisi);
// Monitoring interval in seconds: empty or zero gives "30", any other is kept as typed.
inline constexpr std::string_view IntervalleMonitoringDefaut = "30";
std::string IntervalleMonitoringValide(std::string_view saisi);

// One plug-in of a dossier: a sub-folder of system\plugins, disabled when its name begins
// with "$".
struct TPluginDossier {
    std::string Nom;       // folder name without the "$"
    std::string Dossier;   // folder name when it was listed
    bool Actif = true;
};
inline constexpr char MarquePluginDesactive = '$';

// <dossier>\system\plugins (the dossier folder with or without a final separator).
std::string RepertoirePlugins(std::string_view repDossier);
// The sub-folders of the plug-in folder, in the file system's order.
std::vector<TPluginDossier> ListePlugins(std::string_view repDossier);
// Gives each listed plug-in folder the name its row asks for ("$" + name when disabled). A row
// is matched with the folder of the name it was listed with; a row whose folder has gone, or
// whose folder cannot be renamed, is not applied. Returns those folders' names.
std::vector<std::string> AppliqueStatutsPlugins(std::string_view repDossier, const std::vector<TPluginDossier>& lignes);

// The switches of the settings that call for built-in tables or fields of the database.
struct TDrapeauxBdd {
    bool verrouFiche = false;
    bool gmail = false;
    bool calendrier = false;
    bool chat = false;
};
// True when the description must be reloaded after OK: the record lock is on, the Gmail flag
// changed, or the calendar or the chat has just been switched on.
bool RechargeBddRequise(const TDrapeauxBdd& avant, const TDrapeauxBdd& apres);

// One OK saved as one (plat::EcritureGroupee): the record `param` into the dossier's config.conf
// and, when the dialog changed the builder password (`nouveauMotPasse`), the access password
// file at `cheminMotPasse`; the new password then replaces `motPasseBuilder` once its file has it
// or will have it at the next start. The bilan of the two files.
plat::BilanEcritures EnregistreParamGeneraux(TParamGeneraux& param, const std::string& cheminConfig,
                                             const std::optional<std::string>& nouveauMotPasse,
                                             const std::string& cheminMotPasse, std::string& motPasseBuilder);
// Tells the user how that save ended: "Enregistrement effectué" when both files were written
// and `annonce` (no other failure of the OK was reported), else what failed and, when nothing
// changed, that the builder password stays the old one too.
void SignaleEnregistrementParamGeneraux(const plat::BilanEcritures& bilan, bool motPasseChange, bool annonce);

} // namespace shell
