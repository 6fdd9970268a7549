#pragma once
// The embedded-file zone: a value zone for a file held in a field of the form's record (its
// identifier names the field). No setting of its own; drawn like a memo, styled as a text area.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLFichierEncapsule : public TTableauZoneType {
public:
    // `nouvelleZone` is accepted like the memo's (drawn by the user); it changes nothing here.
    TZoneTypeHTMLFichierEncapsule(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, bool nouvelleZone);
    // Copy of the base settings with its own control on `proprietaire` (none without one), which
    // takes the box of the source's control; `nouvelId` replaces the identifier when not empty.
    TZoneTypeHTMLFichierEncapsule(const TZoneTypeHTMLFichierEncapsule& source, TSurfaceConception* proprietaire,
                                  int gauche, int haut, int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLFichierEncapsule(surface, bloc, false);
    }

    // The control, captioned with the field part of a non-empty identifier.
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // Rows: identifier and the base rows. On OK the caption follows the identifier; the frame
    // and the size are left as they are.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    // The base part only.
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Except on "Liste standard" screens and in print layouts: font and box from the style
    // sheets ("textarea", "BUILDER-MEMO"), the box laid out, then the base.
    void ActualiseControle(bool rafraichir) override;
};
