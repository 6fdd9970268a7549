#pragma once
// Device types forced from the browser's user agent, [TYPES_MATERIELS] of a dossier's
// system\config.conf: "Type%d" = device type "=" user-agent text, in list order.
#include <string>
#include <string_view>
#include <vector>

struct TTypeMateriel {
    std::string Materiel; // "Mobile", "PC", "Tablette"
    std::string AgentIP;  // all of the user agent or a part of it
};

// Splits a stored value at its first "=" (no "=": all of it is the device type).
TTypeMateriel LitTypeMateriel(std::string_view valeur);
std::string EcritTypeMateriel(const TTypeMateriel& type);

// "Type1", 2, … up to the first missing or empty value.
std::vector<TTypeMateriel> LitTypesMateriels(const std::string& cheminConfig);
// Deletes "Type1" to "Type100", then writes the list from 1. False when the file cannot be
// written (it then stays whole).
bool EcritTypesMateriels(const std::string& cheminConfig, const std::vector<TTypeMateriel>& types);
