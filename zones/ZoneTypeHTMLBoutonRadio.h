#pragma once
// The radio-button zone: a value zone whose value is chosen among a group of buttons. The
// buttons live in the screen block's radio group named by the zone's identifier
// (zones/StrBoutonRadio.h); the zone holds the group's presentation, its own font and colours,
// the remembering of the last value entered and the task run when the value changes.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLBoutonRadio : public TTableauZoneType {
public:
    // Vertical and framed, nothing remembered.
    TZoneTypeHTMLBoutonRadio(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of the zone's settings (not of the stored group) with its own control on
    // `proprietaire`, built framed as the source (none without a window); `nouvelId`, when not
    // empty, becomes the identifier.
    TZoneTypeHTMLBoutonRadio(const TZoneTypeHTMLBoutonRadio& source, TSurfaceConception* proprietaire, int gauche,
                             int haut, int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLBoutonRadio(surface, bloc);
    }

    // The control with its inner group framed after CadreRadios.
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // On OK the group is written again under the zone's identifier (the group of a former
    // identifier removed) and the QRB is marked modified.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Nothing on a "Liste standard" screen or in a print layout. A colour that is not three
    // decimal numbers is left out.
    void ActualiseControle(bool rafraichir) override;

    bool Horizontale() const;

    std::string PresentationRadios = "VERTICALE";
    bool CadreRadios = true;
    bool MemoriseDerniereSaisieOk = false;
};
