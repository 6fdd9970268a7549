#pragma once
// The pieces a zone type's file assembles its registry descriptor from (zones/RegistreZones.h):
// the control maker, the copy factories and the usual descriptor of a zone class.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ListeStrings.h"
#include "zones/RegistreZones.h"

class TSurfaceConception;
class TTableauZoneType;

namespace descripteur {

// The class's CreeControle on `proprietaire` (the reference surface is for containers only).
template <class Z>
void Controle(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur,
              TSurfaceConception*)
{
    static_cast<Z&>(zone).CreeControle(proprietaire, gauche, haut, largeur, hauteur);
}

// The class's copy constructor, taking the new identifier.
template <class Z>
TTableauZoneType* Copie(const TTableauZoneType& source, TSurfaceConception* cible, int gauche, int haut, int largeur,
                        int hauteur, TSurfaceConception*, const std::string& id)
{
    return new Z(static_cast<const Z&>(source), cible, gauche, haut, largeur, hauteur, id);
}

// The copy constructor of a class whose copies always keep the identifier.
template <class Z>
TTableauZoneType* CopieSansId(const TTableauZoneType& source, TSurfaceConception* cible, int gauche, int haut,
                              int largeur, int hauteur, TSurfaceConception*, const std::string&)
{
    return new Z(static_cast<const Z&>(source), cible, gauche, haut, largeur, hauteur);
}

// The zone a tool makes with the class's constructor for a zone drawn by the user.
template <class Z>
TTableauZoneType* Dessinee(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, const TOptionsCreation&)
{
    return new Z(surface, bloc, true);
}

// The first per-language text, when the list has an entry to hold it.
inline void FixePremierTexte(TListeStrings* liste, std::string_view texte)
{
    if (std::string* t = liste ? liste->DonneChaine(0) : nullptr)
        *t = texte;
}

// The usual descriptor of class Z: its model factory (Z::Fabrique), its CreeControle, the tools,
// unless the copy rule excludes copies, `Duplique` (by default its copy constructor), and its
// inspector rows' table when it has one (Z::MembresInspecteur); `lecture`: how the loader reads
// its keys.
template <class Z, FabriqueCopieZone Duplique = &Copie<Z>>
TDescripteurZone DeClasse(std::uint16_t code, std::vector<TOutilZone> outils, TCopieZone copie,
                          const TLectureZone* lecture = nullptr)
{
    TDescripteurZone d;
    d.Code = code;
    d.Modele = &Z::Fabrique;
    d.CreeControle = &Controle<Z>;
    d.Outils = std::move(outils);
    if (copie.Regle != RegleCopie::Exclue)
        copie.Duplique = Duplique;
    d.Copie = copie;
    d.Lecture = lecture;
    if constexpr (requires { Z::MembresInspecteur(); })
        d.Membres = Z::MembresInspecteur();
    return d;
}

} // namespace descripteur
