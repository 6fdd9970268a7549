#pragma once
// The task kinds, each one row of one table: code 1-47, the stored `Type` word(s), the French
// label, its place in the kind catalogue, whether chains may call it, the keys of its parameter
// table, and its editor. The table is Qt-free: the editors are registered into it from tasks/qt/
// (tasks/qt/DispatchLiens.h), the kinds whose editor lies above this folder from there.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qrb/MotsTaches.h"

// The headings of the kind catalogue, in their order; the head holds the chain kind alone, with
// no heading.
enum class RubriqueLien : std::uint8_t { Tete, Fiche, Traitement, Systeme, GoogleMaps };
inline constexpr int NombreRubriquesLiens = 5;

// When the catalogue offers a kind: always, or not for the page's automatic-save chain, or not
// for a task added from inside a chain, or neither.
enum class OffreLien : std::uint8_t { Toujours, HorsSauvegardeAuto, HorsEnchainement, NiSauvegardeAutoNiEnchainement };

// Whether a chain may call a kind: always, not in the page's automatic-save chain, never.
enum class ChaineLien : std::uint8_t { Toujours, HorsSauvegardeAuto, Jamais };

// The confirmation a kind puts to the user, which a chain's step can test.
enum class ConfirmationLien : std::uint8_t {
    Aucune,
    Enregistrement,   // the save's question, when a confirmation key is on (Oui/Non)
    Suppression,      // the deletion's question, always
    Message,          // a message of two buttons, when it is a personal or confirmation message
};

// Where a kind sits in the catalogue: its heading, its rank under it and when it is offered.
struct TCatalogueLien {
    RubriqueLien Rubrique = RubriqueLien::Fiche;
    std::uint8_t Rang = 0;
    OffreLien Offre = OffreLien::Toujours;
};

struct TOuvertureLien;   // what an editor is opened with (tasks/qt/DispatchLiens.h)
// Opens the kind's editor modally; true when it closed with OK.
using EditeurLien = std::function<bool(const TOuvertureLien&)>;

// One row of the kind table (8-bit texts).
struct TTypeLien {
    std::uint16_t Code;
    std::string_view Mot;            // the word an editor writes as `Type`
    std::string_view MotAlternatif;  // a second word read as the same kind ("" when none)
    std::string_view Libelle;
    TCatalogueLien Catalogue;
    ChaineLien Chaine = ChaineLien::Toujours;
    ConfirmationLien Confirmation = ConfirmationLien::Aucune;
    // The keys of the kind's parameter table, in the order they are written (null: the kind's
    // keys are written by its editor's own code).
    std::vector<std::string_view> (*Parametres)() = nullptr;
    // The editor lies above tasks/ and is registered at start (the PHP plug-in task).
    bool EditeurExterne = false;
    EditeurLien Editeur;             // registered from tasks/qt/; empty until then
};

inline constexpr int NombreTypesLiens = 47;


// Every kind, in code order.
std::span<const TTypeLien> DonneTypesLiens();
// The row of a code; null outside 1-47.
const TTypeLien* DonneTypeLien(int code);
// The stored word of a code; "" outside 1-47.
std::string_view MotTypeLien(int code);
// The code of a stored word (exact, case-sensitive comparison); 0 for a word outside the table.
std::uint16_t CodeTypeLien(std::string_view mot);
// The code of a label (exact comparison); 0 for any other text.
std::uint16_t CodeDuLibelleLien(std::string_view libelle);
// The label of a code; "" outside 1-47.
std::string DonneLibelleTypeLien(int code);
// Registers the editor of a kind, replacing any registered before; false (nothing registered)
// outside 1-47.
bool InscritEditeurTypeLien(int code, EditeurLien editeur);
