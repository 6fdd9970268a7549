#pragma once
// The zone-identifier wizard's rules as plain values: the kinds of identifier, the zone
// families and field filters, the choice made at opening, what each kind shows, the checks and
// the normalisation of OK and the zone's format entry in the screen block.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TChampBDD;
class TGestionnaireBDD;
class TListeStrings;
class TtplBlocQRB;

// Kinds of identifier: the codes of the wizard's radio buttons and of its forced-kind argument.
namespace GenreId {
inline constexpr int ChampBDD = 0;
inline constexpr int VirtuelPrive = 1;
inline constexpr int Libre = 2;
inline constexpr int LoginMotPasse = 3;
inline constexpr int Aucun = 4;
inline constexpr int Nombre = 5;
} // namespace GenreId

// A: containers and action zones; B: display zones; C: every other zone type.
enum class FamilleZone { A, B, C };
FamilleZone FamilleDuTypeZone(std::uint16_t type);

// The field filter of a zone type: letters of the types left out, or the only ones kept (a
// plain substring test on the field's type letter).
struct TFiltreChampsId {
    std::optional<std::string> exclus;
    std::optional<std::string> gardes;
};
TFiltreChampsId FiltreChampsDuTypeZone(std::uint16_t type);

// The reserved identifiers of the application access page, and the exact test.
inline constexpr std::array<std::string_view, 3> IdentifiantsReserves = {
    "LOGIN-APPLICATION", "PASS-APPLICATION", "VALIDATION-APPLICATION"};
bool EstIdentifiantReserve(std::string_view id);

// Type letters of a private virtual field, by entry of the type group.
inline constexpr std::string_view LettresTypeVirtuel = "ANDHTM";
// The entry of a letter; 0 for any other text.
int EntreeLettreVirtuelle(std::string_view lettre);
// The letter of a field of type "V" by its virtual kind (1 to 6); "" for any other field.
std::string LettreChampVirtuel(const TChampBDD* champ);

// What the opening is given.
struct TOuvertureId {
    std::uint16_t typeZone = 0;
    std::string identifiant;
    bool champInterdit = false;
    bool libreInterdit = false;
    bool virtuelAutorise = false;
    std::string requete;            // the caller's private virtual query
    int typeTraitement = -1;        // of the screen block
    bool pageAcces = false;         // the document's TypePanneau is "5"
    const TListeStrings* champs = nullptr;   // the field list offered (kind 0)
    int genreForce = -1;
};

// What the opening decides.
struct TEtatOuvertureId {
    std::array<bool, GenreId::Nombre> actifs{};
    int genre = -1;                 // -1: none selected
    std::string texteLibre;         // the identifier box
    std::string champ;              // the entry selected in the field list ("" for none)
    std::string reserve;            // the entry selected in the reserved list ("" for none)
};
TEtatOuvertureId OuvreAssistantId(const TOuvertureId& o);

// The fields offered for the zone type among the tables ("t1;t2 AS a"): upper-case full names,
// sorted.
void RemplitChampsAssistantId(TListeStrings& champs, const TGestionnaireBDD& bdd, std::string_view tables,
                              std::uint16_t typeZone);

// What a kind shows. `couleur` is red, green, blue; empty texts are not shown, except `bas`
// where `garderBas` keeps the text shown before.
struct TAffichageGenreId {
    std::string_view banniere;
    std::array<int, 3> couleur;
    std::string_view invite;
    std::string_view bas;
    bool garderBas = false;
    bool formatCache = false;       // "Format spécifique" hidden whatever the zone type
};
const TAffichageGenreId& AffichageGenreId(int genre);
// "Format spécifique" shown at every refresh for the zone type (1001, 1002, 1005, 1008); for
// the others it stays as it is (hidden until a field choice shows it).
bool FormatVisibleParType(std::uint16_t typeZone);
// A field chosen in the list: true to show "Format spécifique", false to hide it, nothing to
// leave it as it is (the part before "." names no table).
std::optional<bool> FormatVisiblePourChamp(const TGestionnaireBDD* bdd, std::string_view champ);

// OK: the message that keeps the dialog open ("" when the identifier is accepted).
std::string_view ControleOkAssistantId(int genre, std::string_view identifiant, std::string_view requete);
// The identifier stored: kinds other than 0 have every character outside ".", letters, digits,
// "_" and "-" replaced by "_".
std::string IdentifiantNormalise(int genre, std::string identifiant);

// The zone's format entry after OK. The entry of the opening identifier is removed when the
// identifier changes or the held format is empty; the held format is written under the new
// identifier when it was edited, and carried over when the identifier changes. Nothing is
// written for an empty identifier.
void AppliqueFormatAssistantId(TtplBlocQRB* bloc, const std::string& idOuverture, const std::string& idNouveau,
                               const std::string& format, bool formatEdite);
