#pragma once
// The container zone: a zone that holds other zones on the inner surface of its design control,
// with a title per language, a title formula, a border flag and the layout of its contents; it
// keeps an "Accès aux objets" button on the surface that holds it, which opens it to the mouse.
#include <cstdint>
#include <memory>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;
class TBoutonAcces;
class TControleCadre;

class TZoneTypeHTMLCadre : public TTableauZoneType {
public:
    // A new container: one empty title per configured language (8-bit for the standard
    // languages, UTF-8 for the others), positioned contents.
    TZoneTypeHTMLCadre(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of a container's own settings and box, without its contents (the duplicator copies
    // them onto the new inner surface); a new identifier when `id` is not empty. The copy gets
    // its control on `proprietaire`; without an owner it has none.
    TZoneTypeHTMLCadre(const TZoneTypeHTMLCadre& source, TSurfaceConception* proprietaire, int gauche, int haut,
                       int largeur, int hauteur, TSurfaceConception* reference, const std::string& id);
    // Frees the access button, then the control with its inner surface and the zones on it.
    ~TZoneTypeHTMLCadre() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    // A new container zone (model factory of the zone registry).
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);

    // Creates the design control on the owner (its inner surface served by `reference`, the
    // form's own surface; the owner when null) and a new hidden access button.
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur,
                      TSurfaceConception* reference);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    // The container's line, then the lines of the zones on its inner surface (their IdContainer
    // set to this Id), depth first; nothing at all without a control.
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // The base move and size; the access button follows the top-left corner.
    void Positionne(int gauche, int haut, int largeur, int hauteur) override;
    // Colour, background pictures, title and box of the control, then (with `rafraichir`) the
    // contained zones; nothing outside a screen or on a print layout.
    void ActualiseControle(bool rafraichir) override;

    // The access button at the control's top-left corner, shown; hidden.
    void AfficheBoutonAcces();
    void MasqueBoutonAcces();
    // Opens the inner surface to the mouse (captions hidden); closes it (captions shown).
    void OuvreAccesObjets();
    void FermeAccesObjets();

    // The data of the inner surface; null without a control or surface.
    TStructFenetreIntegree* DonneStructInterne() const;
    // The surface `CreeControle` was last given as reference (read by the control factory).
    TSurfaceConception* DonneSurfaceReference() const { return reference_; }

    std::unique_ptr<TBoutonAcces> BoutonAcces;
    std::unique_ptr<TListeStrings> Texte;
    std::unique_ptr<TListeStringsUTF8> TexteUTF8;
    std::string TitreFormule;
    bool BordureConteneur = false;
    std::int32_t PositionnementObjets = 1;   // 1 positioned, 2 centred on one line, 3 in one column

private:
    TControleCadre* ControleCadre() const;
    // The colour shown through when no colour applies: the container's that holds this one,
    // else the form's own background colour, else white.
    std::int32_t CouleurProprietaire() const;
    void AjouteLignesTitres(TListeLignesInspecteur& lignes) const;
    // Reads back one row its table leaves out; `rangTitre` counts the title rows met so far.
    void AppliqueLigne(const TParamValeurInspecteur& ligne, int& rangTitre);

    TSurfaceConception* reference_ = nullptr;
};
