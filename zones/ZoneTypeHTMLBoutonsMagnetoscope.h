#pragma once
// The media-buttons zone: up to four picture buttons (first, previous, next, last) that move a
// form from record to record, in the order of the calling standard list named by its key, or
// in a sort order and under a fixed filter of the zone's own.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLBoutonsMagnetoscope : public TTableauZoneType {
public:
    // All four buttons shown, no picture, no sort, filter or list.
    TZoneTypeHTMLBoutonsMagnetoscope(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of every setting with its own control on `proprietaire` (none without a window);
    // `nouvelId`, when not empty, becomes the identifier.
    TZoneTypeHTMLBoutonsMagnetoscope(const TZoneTypeHTMLBoutonsMagnetoscope& source, TSurfaceConception* proprietaire,
                                     int gauche, int haut, int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLBoutonsMagnetoscope(surface, bloc);
    }

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // False, after its message, when no button is shown (all four are shown again) or when a
    // picture is missing; the rows' values stay applied.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Nothing in a print layout; else the pictures of the shown buttons side by side.
    void ActualiseControle(bool rafraichir) override;

    std::string TriDeplacementMagnetoscope;
    std::string FiltreFixeBDD;
    std::string ListeAsservie;
    bool BoutonDebutVisible = true;
    bool BoutonPrecedentVisible = true;
    bool BoutonSuivantVisible = true;
    bool BoutonFinVisible = true;
    // Full paths; the zone line holds their file names.
    std::string ImageDebutMagnetoscope;
    std::string ImagePrecedentMagnetoscope;
    std::string ImageSuivantMagnetoscope;
    std::string ImageFinMagnetoscope;
};
