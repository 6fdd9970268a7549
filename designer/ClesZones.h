#pragma once
// The zone-line loader's reading of keys (designer/ChargementZones.h): the pieces of a line, the
// language rank of a per-language key, and for each zone type with a zone class here the way the
// loader creates the zone and the branch that reads the type's own keys. A type word without a
// row in the type table (ClesZones.cpp) is kept as a line (zones/ZoneOpaque.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Peripherique.h"

class TListeStrings;
class TListeStringsUTF8;
class TStructFenetreIntegree;
class TSurfaceConception;
class TTableauZoneType;
class TtplBlocQRB;

namespace detail::chargement {

// One item of a zone line: key and value trimmed, "%virgule%" in the value turned into ",".
struct Piece {
    std::string Cle;
    std::string Valeur;
};

// What the keys of one line are read against.
struct Contexte {
    TSurfaceConception* Surface = nullptr;   // where the zone is placed
    bool Impression = false;                 // the document is a print layout
    plat::ContextePeripherique Canevas;      // resolution of the millimetre conversions
};

// True when `cle` begins with `prefixe`.
inline bool Prefixe(std::string_view cle, std::string_view prefixe)
{
    return cle.substr(0, prefixe.size()) == prefixe;
}
inline bool Oui(const std::string& valeur)
{
    return valeur == "Oui";
}
// Language rank of a per-language key ("BulleAide|EN"): 0 without "|"; else the rank of the
// code among the configured languages of its kind (standard or other), or with `toutes` among
// all the configured languages; -1 when the code is not configured.
int RangLangue(std::string_view cle, bool toutes);
// Entry `rang` of the list set to `valeur`; false (nothing set) outside the list.
bool AffecteRang(TListeStrings* liste, int rang, const std::string& valeur);
bool AffecteRangUTF8(TListeStringsUTF8* liste, int rang, const std::string& valeur);
// A number read with ConvertitAnsiEnReel ("," as the decimal point, 0 when none); 0 for a value
// beyond the range of a float.
float ReelBorne(const std::string& valeur);
// A per-language text of the 8-bit pieces: entry `RangLangue` of the 8-bit list for a standard
// language (or no code), of the UTF-8 list for another language (an 8-bit file holds those texts
// inline, in UTF-8). True when it was set in the 8-bit list at rank 0.
bool AffecteTexteLangue(TListeStrings* standard, TListeStringsUTF8* autres, std::string_view cle,
                        const std::string& valeur);

// A zone type the loader builds with its zone class.
struct TypeCharge {
    std::uint16_t Code;
    // A new zone of the class for a line, its control made on `proprietaire` at 0, 0, 0, 0
    // (`fenetre`: the form's own window, which a container's control needs).
    TTableauZoneType* (*Cree)(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                              TSurfaceConception* fenetre);
    // Applies one of the type's own keys; false when the key is not one of them.
    bool (*Cle)(TTableauZoneType& zone, const Piece& piece, const Contexte& contexte);
    // After "Id": what the control shows of the identifier; null when nothing.
    void (*AfficheId)(TTableauZoneType& zone);
    // In a print layout, before "Width" or "Height" size the control: the control's frame of
    // print layouts; null when the type has none.
    void (*CadreImpression)(TTableauZoneType& zone);
    // The UTF-8 list that the type's text key (`PrefixeTexte`) fills in the UTF-8 pass; null
    // when the type has none.
    TListeStringsUTF8* (*TexteUTF8)(TTableauZoneType& zone);
    std::string_view PrefixeTexte;
};

// The row of a type word; null for a word kept as a line.
const TypeCharge* ChercheType(std::string_view mot);

// The inner surface of a container zone's control (null for another zone).
TSurfaceConception* SurfaceInterne(TTableauZoneType& zone);

// Rows of the type table, one per zone class (ClesZones*.cpp).
extern const TypeCharge TypeLibelle;
extern const TypeCharge TypeSaisie;
extern const TypeCharge TypeMemo;
extern const TypeCharge TypeCaseACocher;
extern const TypeCharge TypeBoiteCombo;
extern const TypeCharge TypeImage;
extern const TypeCharge TypeBouton;
extern const TypeCharge TypeCadre;
extern const TypeCharge TypeChamp;
extern const TypeCharge TypeTexteHTML;
extern const TypeCharge TypeTraitementIntegre;
extern const TypeCharge TypeGraphique;
extern const TypeCharge TypeVideo;
extern const TypeCharge TypeProgrammeExterne;
extern const TypeCharge TypeLigne;
extern const TypeCharge TypeCadreSimple;
extern const TypeCharge TypeImageDynamique;
extern const TypeCharge TypeMenu;
extern const TypeCharge TypePalette;
extern const TypeCharge TypeSlide;
extern const TypeCharge TypeUrlIncrustee;
extern const TypeCharge TypeListeFichiers;
extern const TypeCharge TypeListeBoutonAccesQrb;
extern const TypeCharge TypeMultiUsers;
extern const TypeCharge TypeFichierEncapsule;

extern const TypeCharge TypeBoutonsMagnetoscope;
extern const TypeCharge TypeMotPasse;
extern const TypeCharge TypeBoutonRadio;
extern const TypeCharge TypeSlideTexte;
} // namespace detail::chargement
