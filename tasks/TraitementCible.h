#pragma once
// The target of a call task: another QRB of the dossier, named relative to system\config with
// "/" between folders. The kinds of call, the targets offered for each, the target read into a
// document of its own, and the guard that lends the current document to a step editor.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qrb/DocumentCourant.h"

class TListeTabStrings;
class TStructureQRB;

// One of the nine kinds of call.
struct TGenreAppel {
    std::uint16_t Code;
    std::uint16_t Masque;           // kinds of step offered as targets (TStructRepertoire::FiltreFichiersQRB)
    int Hauteur;                    // client height, out of 571
    std::string_view GenreModele;   // model kind of a new target; "" when none can be created
};

// The row of a call kind; null for any other code.
const TGenreAppel* DonneGenreAppel(int code);

// <dossier>\system\config (empty while no dossier is open).
std::string RepertoireTraitementsCibles();
// False for a name that would leave system\config (absolute, drive, "..") or is empty.
bool NomCibleValide(std::string_view nom);
// Reads the target into `document`; false when the name is refused or the file does not load.
bool ChargeTraitementCible(TStructureQRB& document, const std::string& nom);
// The names of the QRB files under system\config (sub-folders included) holding a step whose
// kind the mask admits, sorted by the whole text; with `creationSeulement`, only those holding
// a standard form. False when the folder is missing.
bool ListeTraitementsCibles(std::uint16_t masque, bool creationSeulement, std::vector<std::string>& noms);
// True when the target loads and holds a step of TypeTraitement 2 (a non-integer value is not).
bool EstCibleCreation(const std::string& nom);
// The value-zone identifiers of the target's input screens, in census order; none when it does
// not load.
void ListeZonesCible(const std::string& nom, std::vector<std::string>& zones);
// The value zones of the current document's input screens (identifier, type label), sorted.
void ZonesEcransAppelant(TListeTabStrings& zones);
// The value zones of every form of the current document, each identifier once, sorted.
std::vector<std::string> ZonesAppelant();
// "Cube" when the target's first step is of TypeTraitement 12 or cannot be read, else "CubeListe".
std::string MotTypeCube(const std::string& nom);

