#pragma once
// Initial-page entries of [PANNEAUX_INITIAUX] of a dossier's system\config.conf: the QRB files
// of the five panels of the page shown after login and the criteria under which the entry
// applies, in the order in which the run time evaluates them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TNewStructPageInitiale {
    std::string NomCle;         // required
    std::string Materiel;       // "Tous", "PC", "Mobile", "Tablette" (or whatever was stored)
    std::string Groupes;
    std::string Users;
    std::string UserAgent;      // key "User-agent"
    std::string LargeurEcran;   // key "Largeur-ecran", as typed
    std::string PanneauCentral; // required
    std::string PanneauHaut;
    std::string PanneauGauche;
    std::string PanneauDroit;
    std::string PanneauBas;
    bool ChargeDernierePage = false;
};

using TListePagesInitialesConnexion = std::vector<std::unique_ptr<TNewStructPageInitiale>>;

// One stored value: "key=value" pairs separated by ";", "\;" standing for a ";" inside a value.
// Pairs without "=" and unknown keys (compared exactly) are passed over.
TNewStructPageInitiale LitPageInitiale(std::string_view valeur);
// The stored value of an entry: NomCle, Materiel, PanneauCentral, the non-empty other panels,
// ChargeDernierePage ("1"/"0"), then the non-empty criteria; every ";" of a value is "\;".
std::string EcritPageInitiale(const TNewStructPageInitiale& page);

// "Materiel1", 2, … of [PANNEAUX_INITIAUX] up to the first missing or empty key.
TListePagesInitialesConnexion LitPanneauxInitiaux(const std::string& cheminConfig);
// Deletes "Materiel1" to "Materiel100", then writes the entries from 1 in list order; the rest of
// the file stays. False when the file cannot be written (it then stays whole).
bool EcritPanneauxInitiaux(const std::string& cheminConfig, const TListePagesInitialesConnexion& pages);
