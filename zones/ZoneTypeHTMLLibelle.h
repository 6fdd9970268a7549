#pragma once
// The text-label zone: a fixed text per dossier language on a screen or a printed page; a click
// task and a shortcut on screens, print borders and an alignment of its own on print layouts.
#include <memory>
#include <string>
#include <string_view>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLLibelle : public TTableauZoneType {
public:
    // A new label: one empty text per configured language (8-bit for the standard languages,
    // UTF-8 for the others).
    TZoneTypeHTMLLibelle(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of a label with its texts; a new identifier when `id` is not empty. With an owner,
    // the copy gets a control at that rectangle with the source control's box; without, none.
    TZoneTypeHTMLLibelle(const TZoneTypeHTMLLibelle& source, TSurfaceConception* proprietaire, int gauche,
                         int haut, int largeur, int hauteur, const std::string& id);
    ~TZoneTypeHTMLLibelle() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    // A new label zone (model factory of the zone registry).
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);

    // Creates the label's design control on the owner, showing the first text.
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    void ActualiseControle(bool rafraichir) override;

    // Rows of a list-column heading (identifier, texts, merged column, general or position rows)
    // appended to the caller's list, and their reading back.
    void AjouteLignesInspecteur(TListeLignesInspecteur& lignes, bool entete);
    void AppliqueLignesInspecteur(const TListeLignesInspecteur& lignes);

    // The first text, empty when the list has none.
    std::string PremierTexte() const;

    std::unique_ptr<TListeStrings> Texte;
    std::unique_ptr<TListeStringsUTF8> TexteUTF8;

private:
    void AjouteLignesTextes(TListeLignesInspecteur& lignes) const;
    // Reads back one row its table leaves out; `rangTexte` counts the text rows met so far.
    void AppliqueLigne(const TParamValeurInspecteur& ligne, int& rangTexte);
    void ActualiseImpression(bool fondPropre, bool textePropre);
    void ActualiseEcran(bool fondPropre, bool textePropre, bool policeAppliquee);
    void DimensionneSurTexte(TObjetADeplacer* cadre);
};

namespace detail {
// Choice of the "specific alignment" row for a code (1 left, 2 right, 3 centre, 4 none), and back;
// false (code untouched) for another text.
std::string_view TexteAlignementSpecifique(std::uint16_t alignement);
bool LitAlignementSpecifique(const std::string& valeur, std::uint16_t& alignement);
} // namespace detail
