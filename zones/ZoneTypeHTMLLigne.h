#pragma once
// The line zone: a horizontal or vertical rule in the colour of the base's border colour.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLLigne : public TTableauZoneType {
public:
    TZoneTypeHTMLLigne(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy with its own control on `proprietaire` (none without one), which takes the source
    // control's box and orientation.
    TZoneTypeHTMLLigne(const TZoneTypeHTMLLigne& source, TSurfaceConception* proprietaire, int gauche, int haut,
                       int largeur, int hauteur);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Outside "Liste standard" screens (print layouts included): colour, orientation, layout.
    void ActualiseControle(bool rafraichir) override;

    // The colour the line is drawn in: CouleurBordures when it counts, else black.
    std::int32_t DonneCouleur() const;

    bool Verticale = false;
    bool Complete = false;
};
