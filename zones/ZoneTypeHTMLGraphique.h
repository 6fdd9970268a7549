#pragma once
// The chart zone: all its settings are one owned TStructureGraphique, written after the common
// part of its line and edited through the chart dialog of the inspector.
#include <memory>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;
class TStructureGraphique;

class TZoneTypeHTMLGraphique : public TTableauZoneType {
public:
    // Default chart settings, no control.
    TZoneTypeHTMLGraphique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Its own copy of the source's chart settings, with its own control on `proprietaire` when
    // one is given; `nouvelId` replaces the identifier when not empty.
    TZoneTypeHTMLGraphique(const TZoneTypeHTMLGraphique& source, TSurfaceConception* proprietaire, int gauche,
                           int haut, int largeur, int hauteur, const std::string& nouvelId);
    ~TZoneTypeHTMLGraphique() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLGraphique(surface, bloc);
    }

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // Rows "Type graphique" (a working copy of the settings for the chart dialog) and "Classe CSS
    // spécifique"; on OK the copy replaces the settings and the identifier is normalised.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Identifier and chart preview; nothing on a "Liste standard" screen or in a print layout.
    void ActualiseControle(bool rafraichir) override;

    // The chart kind as the inspector and the control name it: "Barre" for horizontal bars.
    std::string LibelleType() const;

    std::unique_ptr<TStructureGraphique> Graphique;   // never null
};
