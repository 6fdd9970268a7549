/*
 * Ties each zone class to its kind code at compile time, so that one template argument gives both
 * the code to compare and the class to cast to. CodeZone holds the table, EstZone compares the
 * zone's kind with it, and the CommeZone overloads add the cast. The reference forms pass through
 * the pointer forms, which keeps the rule in one place.
 */
#pragma once
// Checked casts of a zone to its class, from its kind (`TTableauZoneType::DonneType`):
// CommeZone<TZoneTypeHTMLLigne>(z) is the zone as a line, null when it is none or z is null. The
// kind is compared first and the class then confirmed, so a stand-in zone that borrows a kind's
// code is never taken for that class. The class of a kind: CodeZone.
#include <cstdint>
#include <type_traits>

#include "qrb/TypesZones.h"
#include "zones/TableauZoneType.h"

// Declarations are enough for the table and for EstZone, so including this header does not pull in
// every zone class. A file that calls CommeZone<Z> must include the definition of Z, because
// dynamic_cast needs the complete class.
class TZoneTypeHTMLLibelle;
class TZoneTypeHTMLSaisie;
class TZoneTypeHTMLMemo;
class TZoneTypeHTMLCheckBox;
class TZoneTypeHTMLBoiteCombo;
class TZoneTypeHTMLCadre;
class TZoneTypeHTMLImage;
class TZoneTypeHTMLChamp;
class TZoneTypeHTMLBouton;
class TZoneTypeHTMLVideo;
class TZoneTypeHTMLProgrammeExterne;
class TZoneTypeHTMLLigne;
class TZoneTypeTexteHTML;
class TZoneTypeHTMLCadreSimple;
class TZoneTypeHTMLImageDynamique;
class TZoneTypeHTMLMenu;
class TZoneTypeHTMLPalette;
class TZoneTypeHTMLSlide;
class TZoneTypeHTMLTraitementIntegre;
class TZoneTypeHTMLGraphique;
class TZoneTypeHTMLUrlIncrustee;
class TZoneTypeHTMLListeFichiers;
class TZoneTypeHTMLListeBoutonAccesQrb;
class TZoneTypeHTMLMultiUsers;
class TZoneTypeHTMLBoutonsMagnetoscope;
class TZoneTypeHTMLFichierEncapsule;
class TZoneTypeHTMLMotPasse;
class TZoneTypeHTMLBoutonRadio;
class TZoneTypeHTMLSlideTexte;

// The kind code of each zone class.
template <class Z>
struct CodeZone;
// The general template has no definition, so a class without a line below fails to compile instead
// of getting a wrong code. A new zone class needs both a declaration above and a specialisation
// here. Nothing checks that two classes have different codes; if they shared one, EstZone would be
// true for both and only the cast would tell them apart.
template <>
struct CodeZone<TZoneTypeHTMLLibelle> : std::integral_constant<std::uint16_t, ZONE_LIBELLE> {};
template <>
struct CodeZone<TZoneTypeHTMLSaisie> : std::integral_constant<std::uint16_t, ZONE_SAISIE> {};
template <>
struct CodeZone<TZoneTypeHTMLMemo> : std::integral_constant<std::uint16_t, ZONE_MEMO> {};
template <>
struct CodeZone<TZoneTypeHTMLCheckBox> : std::integral_constant<std::uint16_t, ZONE_CASE_A_COCHER> {};
template <>
struct CodeZone<TZoneTypeHTMLBoiteCombo> : std::integral_constant<std::uint16_t, ZONE_BOITE_COMBO> {};
template <>
struct CodeZone<TZoneTypeHTMLCadre> : std::integral_constant<std::uint16_t, ZONE_CADRE> {};
template <>
struct CodeZone<TZoneTypeHTMLImage> : std::integral_constant<std::uint16_t, ZONE_IMAGE> {};
template <>
struct CodeZone<TZoneTypeHTMLChamp> : std::integral_constant<std::uint16_t, ZONE_CHAMP> {};
template <>
struct CodeZone<TZoneTypeHTMLBouton> : std::integral_constant<std::uint16_t, ZONE_BOUTON> {};
template <>
struct CodeZone<TZoneTypeHTMLVideo> : std::integral_constant<std::uint16_t, ZONE_VIDEO> {};
template <>
struct CodeZone<TZoneTypeHTMLProgrammeExterne> : std::integral_constant<std::uint16_t, ZONE_PROGRAMME_EXTERNE> {};
template <>
struct CodeZone<TZoneTypeHTMLLigne> : std::integral_constant<std::uint16_t, ZONE_LIGNE> {};
template <>
struct CodeZone<TZoneTypeTexteHTML> : std::integral_constant<std::uint16_t, ZONE_TEXTE_HTML> {};
template <>
struct CodeZone<TZoneTypeHTMLCadreSimple> : std::integral_constant<std::uint16_t, ZONE_CADRE_SIMPLE> {};
template <>
struct CodeZone<TZoneTypeHTMLImageDynamique> : std::integral_constant<std::uint16_t, ZONE_IMAGE_DYNAMIQUE> {};
template <>
struct CodeZone<TZoneTypeHTMLMenu> : std::integral_constant<std::uint16_t, ZONE_MENU> {};
template <>
struct CodeZone<TZoneTypeHTMLPalette> : std::integral_constant<std::uint16_t, ZONE_PALETTE> {};
template <>
struct CodeZone<TZoneTypeHTMLSlide> : std::integral_constant<std::uint16_t, ZONE_SLIDE> {};
template <>
struct CodeZone<TZoneTypeHTMLTraitementIntegre> : std::integral_constant<std::uint16_t, ZONE_TRAITEMENT_INTEGRE> {};
template <>
struct CodeZone<TZoneTypeHTMLGraphique> : std::integral_constant<std::uint16_t, ZONE_GRAPHIQUE> {};
template <>
struct CodeZone<TZoneTypeHTMLUrlIncrustee> : std::integral_constant<std::uint16_t, ZONE_URL_INCRUSTEE> {};
template <>
struct CodeZone<TZoneTypeHTMLListeFichiers> : std::integral_constant<std::uint16_t, ZONE_LISTE_FICHIERS> {};
template <>
struct CodeZone<TZoneTypeHTMLListeBoutonAccesQrb> : std::integral_constant<std::uint16_t, ZONE_LISTE_BOUTONS_ACCES_QRB> {};
template <>
struct CodeZone<TZoneTypeHTMLMultiUsers> : std::integral_constant<std::uint16_t, ZONE_MULTI_USERS> {};
template <>
struct CodeZone<TZoneTypeHTMLBoutonsMagnetoscope> : std::integral_constant<std::uint16_t, ZONE_BOUTONS_MAGNETOSCOPE> {};
template <>
struct CodeZone<TZoneTypeHTMLFichierEncapsule> : std::integral_constant<std::uint16_t, ZONE_FICHIER_ENCAPSULE> {};
template <>
struct CodeZone<TZoneTypeHTMLMotPasse> : std::integral_constant<std::uint16_t, ZONE_MOT_PASSE> {};
template <>
struct CodeZone<TZoneTypeHTMLBoutonRadio> : std::integral_constant<std::uint16_t, ZONE_BOUTON_RADIO> {};
template <>
struct CodeZone<TZoneTypeHTMLSlideTexte> : std::integral_constant<std::uint16_t, ZONE_SLIDE_TEXTE> {};

// Whether the zone (not null) is of the kind of class Z.
template <class Z>
bool EstZone(const TTableauZoneType* z)
{
    // A null zone gives false before DonneType is called. Removing const lets EstZone<const
    // TZoneTypeHTMLLigne> find the same table entry as the plain class.
    return z && z->DonneType() == CodeZone<std::remove_const_t<Z>>::value;
}

// For a zone of kind ZONE_LIGNE, asking for TZoneTypeHTMLMemo stops at the comparison and gives
// null, while asking for TZoneTypeHTMLLigne goes on to the cast. An object of a class derived from
// Z also gives null when it reports another kind, although dynamic_cast alone would accept it.
template <class Z>
Z* CommeZone(TTableauZoneType* z)
{
    return EstZone<Z>(z) ? dynamic_cast<Z*>(z) : nullptr;
}
// Same test for a const zone; the result stays const, so the cast cannot be used to change the
// zone.
template <class Z>
const Z* CommeZone(const TTableauZoneType* z)
{
    return EstZone<Z>(z) ? dynamic_cast<const Z*>(z) : nullptr;
}
// The argument cannot be null here but the result can, when the kind or the class differs, so
// callers still have to test it.
template <class Z>
Z* CommeZone(TTableauZoneType& z)
{
    return CommeZone<Z>(&z);
}
// Chosen for a const reference; &z is then a pointer to const, which leads to the const pointer
// form.
template <class Z>
const Z* CommeZone(const TTableauZoneType& z)
{
    return CommeZone<Z>(&z);
}
