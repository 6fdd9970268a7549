#pragma once
// Zone type codes (1001-1031), their type words in zone lines ("OBJET_…") and their display
// names. 1022 and 1023 are tool codes of the designer, not zone types.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum : std::uint16_t {
    ZONE_LIBELLE = 1001,
    ZONE_SAISIE = 1002,
    ZONE_MEMO = 1003,
    ZONE_CASE_A_COCHER = 1004,
    ZONE_BOITE_COMBO = 1005,
    ZONE_CADRE = 1006,
    ZONE_IMAGE = 1007,
    ZONE_CHAMP = 1008,
    ZONE_BOUTON = 1009,
    ZONE_VIDEO = 1010,
    ZONE_PROGRAMME_EXTERNE = 1011,
    ZONE_LIGNE = 1012,
    ZONE_TEXTE_HTML = 1013,
    ZONE_CADRE_SIMPLE = 1014,
    ZONE_IMAGE_DYNAMIQUE = 1015,
    ZONE_MENU = 1016,
    ZONE_PALETTE = 1017,
    ZONE_SLIDE = 1018,
    ZONE_TRAITEMENT_INTEGRE = 1019,
    ZONE_GRAPHIQUE = 1020,
    ZONE_URL_INCRUSTEE = 1021,
    ZONE_LISTE_FICHIERS = 1024,
    ZONE_LISTE_BOUTONS_ACCES_QRB = 1025,
    ZONE_MULTI_USERS = 1026,
    ZONE_BOUTONS_MAGNETOSCOPE = 1027,
    ZONE_FICHIER_ENCAPSULE = 1028,
    ZONE_MOT_PASSE = 1029,
    ZONE_BOUTON_RADIO = 1030,
    ZONE_SLIDE_TEXTE = 1031,
};

// Sets `texte` to the display name of the code (8-bit); leaves it as it was for 1022, 1023 and
// codes outside 1001-1031.
void DonneLibelleTypeZone(std::uint16_t code, std::string& texte);
// Code of a type word (exact, case-sensitive); 0 for any other text.
std::uint16_t DonneCodeTypeZone(std::string_view mot);
// Type word of a code; "" for codes that have none.
std::string DonneMotCleTypeZone(std::uint16_t code);

// One zone type as the QRB model knows it: code, type word, display name (8-bit).
struct TDescriptionTypeZone {
    std::uint16_t code;
    const char* mot;
    std::string_view libelle;
};
// The 29 zone types in code order (the zone registry, zones/RegistreZones.h, builds on them).
std::span<const TDescriptionTypeZone> DonneTypesZones();
