#pragma once
// The dynamic-image zone: a picture whose folder and name a formula works out at run time (the
// zone's entry of the screen's "tpl_formule_toujours"), with the base task run on a click.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLImageDynamique : public TTableauZoneType {
public:
    TZoneTypeHTMLImageDynamique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy with its own control on `proprietaire` when one is given; the formula entry belongs
    // to the screen and is not copied.
    TZoneTypeHTMLImageDynamique(const TZoneTypeHTMLImageDynamique& source, TSurfaceConception* proprietaire,
                                int gauche, int haut, int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLImageDynamique(surface, bloc);
    }

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    void ActualiseControle(bool rafraichir) override;

    // "CONSERVATION": drawn without deformation; anything else stretches the picture.
    std::string TailleImage = "DEFORMATION";
};
