#pragma once
// The embedded-processing zone's control: the kind of embedding as caption, the zone's
// identifier and the step's name or query.
#include "zones/qt/AdvControleSurface.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvTraitementIntegre : public TAdvControleSurface, public TControleTraitementIntegre {
public:
    TAdvTraitementIntegre(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, bool sql);
    // "Traitement SQL intégré" or "Liste/Formulaire multi-lignes intégré".
    void AffecteModeSQL(bool sql) override;
    // "Traitement intégré : " and the step's name or the query.
    void AffecteNomTraitement(const std::string& texte) override;
    std::string DonneNomTraitement() const;
    void Copie(const TAdvTraitementIntegre& source) { CopieGeometrie(source); }

    QLabel* LibelleTraitement = nullptr;

protected:
    // The step's line under the title's.
    void PlaceLibelles() override;
};

// Control factory of the zone registry, in SQL mode (the zone's default); the zone sets the
// mode it has.
TAdvControle* CreeControleTraitementIntegre(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche,
                                            int haut, int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the embedded-processing zone in the zone registry.
void InscritAdvTraitementIntegre(TRegistreZones& registre);
