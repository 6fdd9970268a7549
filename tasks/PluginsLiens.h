#pragma once
// The PHP plug-in that a task runs when the drive-office module hands a document back
// (PluginExecute): stored relative to the dossier's system/plugins/ folder when it lies there,
// shown as a whole path with "/" separators.
#include <string>
#include <string_view>

// "<dossier folder>\system\plugins\" (a "\" put after the folder when it has none).
std::string RepertoirePlugins(const std::string& repDossier);
// The stored value as the editor shows it: prefixed with the plug-in folder when it holds no
// "system/plugins", every "\" then turned into "/".
std::string AffichePlugin(std::string_view stocke, const std::string& repDossier);
// What a shown path stores: what follows the first "system/plugins/" (case-sensitive), else the
// whole text.
std::string StockePlugin(std::string_view affiche);
