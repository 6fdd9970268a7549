#pragma once
// The zone type registry, the one place a zone type is known: for each zone type code its type
// word and display name (from the QRB model's table, qrb/TypesZones.h), its palette picture, and
// the descriptor its own file registers (model factory, the design tools that draw it with their
// creation defaults, how a copy is made, how its control is made, how the loader reads its
// keys, the caption → member table of its inspector rows) plus its design control factory
// (registered from zones/qt/). The loader, creation by tool, copying and the palette ask it
// instead of switching on the code. main fills one with InscritModelesZones and
// InscritControlesZones (zones/qt/), hands it to the design windows it opens
// (designer/ServicesSurface.h), whose zones make their controls with it, and installs it for
// zones placed on no surface; the default knows every code and has no factory.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TAdvControle;
class TStructFenetreIntegree;
class TSurfaceConception;
class TTableauZoneType;
class TtplBlocQRB;
struct TLigneMembre;

// A new zone of the type on a surface, for a block.
using FabriqueModeleZone = TTableauZoneType* (*)(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
// The design control of a zone on a window, at that rectangle (the zone does not own it yet).
using FabriqueControleZone = TAdvControle* (*)(TTableauZoneType& zone, TSurfaceConception* proprietaire,
                                               int gauche, int haut, int largeur, int hauteur);

// Height of a new zone drawn by a tool: fixed, the window's text height plus `Hauteur`, or
// `Hauteur` bounded by the window's height less 10.
enum class GenreHauteur { Fixe, Texte, Fenetre };

// Identifier of a copy made by duplication.
enum class RegleCopie {
    NouveauSaufChamp,   // a new one, unless the source's names a database field
    NouveauSiId,        // a new one when the source has one, none otherwise
    Garde,              // the source's
    Exclue,             // the zone is not copied
};

// What the design window tells the zone a tool makes.
struct TOptionsCreation {
    std::uint16_t TypeBouton = 1;   // kind of button the button tool makes
};

// A design tool that draws zones of a type: its code (the type's own; 1022 and 1023 draw zones
// of types 1019 and 1008), the zone's size on creation and its identifier prefix.
struct TOutilZone {
    std::uint16_t Code = 0;
    int Largeur = 100;
    GenreHauteur Genre = GenreHauteur::Fixe;
    int Hauteur = 20;
    std::string_view Prefixe;   // identifier prefix of a new zone, empty for none
    // The new zone with the tool's settings, no control; null: the model factory's zone.
    TTableauZoneType* (*Nouvelle)(TStructFenetreIntegree* surface, TtplBlocQRB* bloc,
                                  const TOptionsCreation& options) = nullptr;
};

// A copy of a zone of the type with its control on `cible` (`reference`: the top-level window
// an inner surface of a container copy serves); `id` replaces the identifier when not empty.
using FabriqueCopieZone = TTableauZoneType* (*)(const TTableauZoneType& source, TSurfaceConception* cible,
                                                int gauche, int haut, int largeur, int hauteur,
                                                TSurfaceConception* reference, const std::string& id);
// Makes the zone's design control on `proprietaire` at that rectangle (`reference`: the form's
// own surface, which a container's inner surface serves).
using CreationControleZone = void (*)(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche,
                                      int haut, int largeur, int hauteur, TSurfaceConception* reference);

struct TLectureZone;

// How a type is copied by duplication: the rule of the copy's identifier, its prefix, and the
// copy factory (null: not copied).
struct TCopieZone {
    RegleCopie Regle = RegleCopie::NouveauSiId;
    std::string_view Prefixe;
    FabriqueCopieZone Duplique = nullptr;
};

struct TTypeZoneInscrit {
    std::uint16_t Code = 0;
    std::string_view Mot;        // type word of zone lines ("OBJET_…")
    std::string Libelle;         // display name, 8-bit
    std::string_view Image;      // palette picture (file name of the resource)
    FabriqueModeleZone Modele = nullptr;
    FabriqueControleZone Controle = nullptr;
    // The rest of the descriptor, registered by the type's own file (TRegistreZones::Inscrit).
    CreationControleZone CreeControle = nullptr;
    std::vector<TOutilZone> Outils;
    TCopieZone Copie;
    const TLectureZone* Lecture = nullptr;   // the loader's reading of its keys; null: kept as a line
    std::span<const TLigneMembre> Membres;   // its plain inspector rows (zones/MembresInspecteur.h)
};

// The descriptor a zone type's file registers (code, model factory, control maker, tools, copy,
// keys, inspector rows); the word, name and picture come from the registry's own table.
struct TDescripteurZone {
    std::uint16_t Code = 0;
    FabriqueModeleZone Modele = nullptr;
    CreationControleZone CreeControle = nullptr;
    std::vector<TOutilZone> Outils;
    TCopieZone Copie;
    const TLectureZone* Lecture = nullptr;
    std::span<const TLigneMembre> Membres;   // empty: no table
};

class TRegistreZones {
public:
    // Every zone type, in code order, without factories.
    TRegistreZones();

    const std::vector<TTypeZoneInscrit>& DonneTypes() const { return types_; }
    // The entry of a code or of a type word (exact, case-sensitive); null when unknown.
    const TTypeZoneInscrit* Cherche(std::uint16_t code) const;
    const TTypeZoneInscrit* ChercheMot(std::string_view mot) const;

    // Registers a factory; false (and nothing registered) for an unknown code.
    bool InscritModele(std::uint16_t code, FabriqueModeleZone fabrique);
    // Registers a type's descriptor (all but its control factory); false for an unknown code.
    bool Inscrit(const TDescripteurZone& descripteur);
    bool InscritControle(std::uint16_t code, FabriqueControleZone fabrique);

    // A new zone of the code; null for an unknown code or a type without model factory.
    TTableauZoneType* CreeZone(std::uint16_t code, TStructFenetreIntegree* surface, TtplBlocQRB* bloc) const;
    // The design control of the zone's type; null when its type has no control factory.
    TAdvControle* CreeControle(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                               int largeur, int hauteur) const;
    // The type and tool of a tool code; null (and `type` untouched) when no type has that tool.
    const TOutilZone* ChercheOutil(std::uint16_t code, const TTypeZoneInscrit** type = nullptr) const;

    // The placeholder control of the zones kept as read (zones/ZoneOpaque.h), whatever their type;
    // null until one is registered.
    void InscritControleOpaque(FabriqueControleZone fabrique) { controleOpaque_ = fabrique; }
    FabriqueControleZone DonneControleOpaque() const { return controleOpaque_; }

private:
    TTypeZoneInscrit* Entree(std::uint16_t code);
    std::vector<TTypeZoneInscrit> types_;
    FabriqueControleZone controleOpaque_ = nullptr;
};

// Registers the descriptor of every zone type built so far.
void InscritModelesZones(TRegistreZones& registre);
