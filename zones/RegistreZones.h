#pragma once
// The zone type registry: for each zone type code its type word and display name (from the QRB
// model's table, qrb/TypesZones.h), its palette picture, its model factory and its design
// control factory. The loader, creation by type and the palette ask it instead of switching on
// the code. An installed service (plat::Service<TRegistreZones>()): main fills one with
// InscritModelesZones and InscritControlesZones (zones/qt/) and installs it; the default knows
// every code and has no factory.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TAdvControle;
class TStructFenetreIntegree;
class TSurfaceConception;
class TTableauZoneType;
class TtplBlocQRB;

// A new zone of the type on a surface, for a block.
using FabriqueModeleZone = TTableauZoneType* (*)(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
// The design control of a zone on a window, at that rectangle (the zone does not own it yet).
using FabriqueControleZone = TAdvControle* (*)(TTableauZoneType& zone, TSurfaceConception* proprietaire,
                                               int gauche, int haut, int largeur, int hauteur);

struct TTypeZoneInscrit {
    std::uint16_t Code = 0;
    std::string_view Mot;        // type word of zone lines ("OBJET_…")
    std::string Libelle;         // display name, 8-bit
    std::string_view Image;      // palette picture (file name of the resource)
    FabriqueModeleZone Modele = nullptr;
    FabriqueControleZone Controle = nullptr;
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
    bool InscritControle(std::uint16_t code, FabriqueControleZone fabrique);

    // A new zone of the code; null for an unknown code or a type without model factory.
    TTableauZoneType* CreeZone(std::uint16_t code, TStructFenetreIntegree* surface, TtplBlocQRB* bloc) const;
    // The design control of the zone's type; null when its type has no control factory.
    TAdvControle* CreeControle(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                               int largeur, int hauteur) const;
    // The placeholder control of the zones kept as read (zones/ZoneOpaque.h), whatever their type;
    // null until one is registered.
    void InscritControleOpaque(FabriqueControleZone fabrique) { controleOpaque_ = fabrique; }
    FabriqueControleZone DonneControleOpaque() const { return controleOpaque_; }

private:
    TTypeZoneInscrit* Entree(std::uint16_t code);
    std::vector<TTypeZoneInscrit> types_;
    FabriqueControleZone controleOpaque_ = nullptr;
};

// Registers the model factory of every zone type built so far.
void InscritModelesZones(TRegistreZones& registre);
