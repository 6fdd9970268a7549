#include "qrb/TypesZones.h"

#include <array>

#include "platform/CodePage.h"

namespace {

using TypeZone = TDescriptionTypeZone;

constexpr std::array<TypeZone, 29> Types{{
    {1001, "OBJET_LIBELLE_HTML", "Texte simple"},
    {1002, "OBJET_SAISIE_HTML", "Saisie"},
    {1003, "OBJET_MEMO_HTML", "Mémo"},
    {1004, "OBJET_CASE_A_COCHER_HTML", "Case à cocher"},
    {1005, "OBJET_BOITE_COMBO_HTML", "Boîte combo"},
    {1006, "OBJET_CADRE_HTML", "Conteneur : Base"},
    {1007, "OBJET_IMAGE_HTML", "Image"},
    {1008, "OBJET_CHAMP_HTML", "Champ"},
    {1009, "OBJET_BOUTON_HTML", "Bouton"},
    {1010, "OBJET_VIDEO_HTML", "Vidéo"},
    {1011, "OBJET_PROGRAMME_EXTERNE_HTML", "Conteneur : Plugin HTML externe"},
    {1012, "OBJET_LIGNE_HTML", "Ligne"},
    {1013, "OBJET_TEXTE_HTML", "Texte HTML"},
    {1014, "OBJET_CADRE_SIMPLE_HTML", "Cadre simple"},
    {1015, "OBJET_IMAGE_DYNAMIQUE_HTML", "Image dynamique"},
    {1016, "OBJET_MENU_HTML", "Menu"},
    {1017, "OBJET_PALETTE_HTML", "Palette"},
    {1018, "OBJET_SLIDE_HTML", "Slideshow images"},
    {1019, "OBJET_TRAITEMENT_INTEGRE", "Conteneur : Liste/Formulaire multi-lignes"},
    {1020, "OBJET_GRAPHIQUE", "Graphique"},
    {1021, "OBJET_URL_INCRUSTEE", "conteneur : Site Internet externe"},
    {1024, "OBJET_LISTE_FICHIERS", "Liste fichiers"},
    {1025, "OBJET_LISTE_BOUTONS_ACCES_QRB", "Liste traitements VantorTool (QRB)"},
    {1026, "OBJET_MULTI_USERS", "Multi-Utilisateurs"},
    {1027, "OBJET_BOUTONS_MAGNETOSCOPE", "Boutons magnétoscope"},
    {1028, "OBJET_FICHIER_ENCAPSULE_HTML", "Fichier encapsulé"},
    {1029, "OBJET_MOT_PASSE_HTML", "Mot de passe"},
    {1030, "OBJET_BOUTON_RADIO", "Bouton radio"},
    {1031, "OBJET_SLIDE_TEXTE", "Slideshow textes"},
}};

const TypeZone* Cherche(std::uint16_t code)
{
    for (const auto& t : Types)
        if (t.code == code)
            return &t;
    return nullptr;
}

} // namespace

void DonneLibelleTypeZone(std::uint16_t code, std::string& texte)
{
    if (const TypeZone* t = Cherche(code))
        texte = plat::Ansi(t->libelle);
}

std::uint16_t DonneCodeTypeZone(std::string_view mot)
{
    for (const auto& t : Types)
        if (mot == t.mot)
            return t.code;
    return 0;
}

std::string DonneMotCleTypeZone(std::uint16_t code)
{
    const TypeZone* t = Cherche(code);
    return t ? t->mot : "";
}

std::span<const TDescriptionTypeZone> DonneTypesZones()
{
    return Types;
}
