#pragma once
// The combo-box zone: a drop-down list filled from a combo list of the dossier.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLBoiteCombo : public TTableauZoneType {
public:
    TZoneTypeHTMLBoiteCombo(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of `source` with its own control on `proprietaire` at that rectangle; `nouvelId`, when
    // not empty, becomes the identifier.
    TZoneTypeHTMLBoiteCombo(const TZoneTypeHTMLBoiteCombo& source, TSurfaceConception* proprietaire, int gauche,
                            int haut, int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();

    // Model factory of the registry.
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);

    // Creates the zone's control on `proprietaire` (nothing without a window).
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    void ActualiseControle(bool rafraichir) override;

    bool Obligatoire = false;
    bool MemoriseDerniereSaisieOk = false;
};
