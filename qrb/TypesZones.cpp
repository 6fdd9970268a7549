/*
 * Translates zone type codes to and from their keywords, and gives their display labels, by linear
 * search in one constant table. Searches by code share Cherche, while the keyword search walks the
 * table itself. Each function has its own answer for a missing entry, so callers must know which
 * one they get.
 */
#include "qrb/TypesZones.h"

#include <array>

#include "platform/TexteAnsi.h"

namespace {

using namespace plat::litteraux;
using TypeZone = TDescriptionTypeZone;

// Codes 1022 and 1023 have no row, so a position cannot be computed from a code. The array size
// must follow the number of rows: too small does not compile, too large leaves empty rows at the
// end that the searches would still visit.
constexpr std::array<TypeZone, 29> Types{{
    {1001, "OBJET_LIBELLE_HTML", "Texte simple"_ansi},
    {1002, "OBJET_SAISIE_HTML", "Saisie"_ansi},
    {1003, "OBJET_MEMO_HTML", "Mémo"_ansi},
    {1004, "OBJET_CASE_A_COCHER_HTML", "Case à cocher"_ansi},
    {1005, "OBJET_BOITE_COMBO_HTML", "Boîte combo"_ansi},
    {1006, "OBJET_CADRE_HTML", "Conteneur : Base"_ansi},
    {1007, "OBJET_IMAGE_HTML", "Image"_ansi},
    {1008, "OBJET_CHAMP_HTML", "Champ"_ansi},
    {1009, "OBJET_BOUTON_HTML", "Bouton"_ansi},
    {1010, "OBJET_VIDEO_HTML", "Vidéo"_ansi},
    {1011, "OBJET_PROGRAMME_EXTERNE_HTML", "Conteneur : Plugin HTML externe"_ansi},
    {1012, "OBJET_LIGNE_HTML", "Ligne"_ansi},
    {1013, "OBJET_TEXTE_HTML", "Texte HTML"_ansi},
    {1014, "OBJET_CADRE_SIMPLE_HTML", "Cadre simple"_ansi},
    {1015, "OBJET_IMAGE_DYNAMIQUE_HTML", "Image dynamique"_ansi},
    {1016, "OBJET_MENU_HTML", "Menu"_ansi},
    {1017, "OBJET_PALETTE_HTML", "Palette"_ansi},
    {1018, "OBJET_SLIDE_HTML", "Slideshow images"_ansi},
    {1019, "OBJET_TRAITEMENT_INTEGRE", "Conteneur : Liste/Formulaire multi-lignes"_ansi},
    {1020, "OBJET_GRAPHIQUE", "Graphique"_ansi},
    {1021, "OBJET_URL_INCRUSTEE", "conteneur : Site Internet externe"_ansi},
    {1024, "OBJET_LISTE_FICHIERS", "Liste fichiers"_ansi},
    {1025, "OBJET_LISTE_BOUTONS_ACCES_QRB", "Liste traitements VantorTool (QRB)"_ansi},
    {1026, "OBJET_MULTI_USERS", "Multi-Utilisateurs"_ansi},
    {1027, "OBJET_BOUTONS_MAGNETOSCOPE", "Boutons magnétoscope"_ansi},
    {1028, "OBJET_FICHIER_ENCAPSULE_HTML", "Fichier encapsulé"_ansi},
    {1029, "OBJET_MOT_PASSE_HTML", "Mot de passe"_ansi},
    {1030, "OBJET_BOUTON_RADIO", "Bouton radio"_ansi},
    {1031, "OBJET_SLIDE_TEXTE", "Slideshow textes"_ansi},
}};

const TypeZone* Cherche(std::uint16_t code)
{
    for (const auto& t : Types)
        if (t.code == code)
            return &t;
    return nullptr;
}

} // namespace

// An unknown code leaves texte as it was, so the caller can preset a fallback there; 1022, for
// example, keeps the preset text.
void DonneLibelleTypeZone(std::uint16_t code, std::string& texte)
{
    if (const TypeZone* t = Cherche(code))
        texte = t->libelle;
}

// The comparison is exact, including case: "OBJET_IMAGE_HTML" gives 1007. No row uses code 0,
// which leaves it free to mean not found.
std::uint16_t DonneCodeTypeZone(std::string_view mot)
{
    for (const auto& t : Types)
        if (mot == t.mot)
            return t.code;
    return 0;
}

// Unlike the label lookup, an unknown code gives an empty string here.
std::string DonneMotCleTypeZone(std::uint16_t code)
{
    const TypeZone* t = Cherche(code);
    return t ? t->mot : "";
}

std::span<const TDescriptionTypeZone> DonneTypesZones()
{
    return Types;
}
