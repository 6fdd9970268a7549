#pragma once
// The HTML-text zone's control: a box whose content is the embedded HTML editor showing the
// zone's text. Before the editor goes, it fetches its text back. It makes the zone's
// "Paramétrage" button on the surface that holds it.
#include <memory>

#include "zones/ControleTexteHTML.h"
#include "zones/ControlesSuite.h"
#include "zones/qt/AdvControleQt.h"
#include "zones/qt/EditeurHTMLIntegre.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvTexteHTML : public TAdvControleQt, public TControleTexteHTML, public TControleBoutonParametrage {
public:
    // The content size is the rectangle's (not laid out yet); the editor fills it.
    TAdvTexteHTML(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, const std::string& texte);
    ~TAdvTexteHTML() override;
    void PlaceContenu() override;
    void ChargeTexte(const std::string& texte) override;
    std::string RecupereTexte() override;
    std::unique_ptr<TBoutonAcces> CreeBoutonParametrage(TSurfaceConception* proprietaire) override;
    void Copie(const TAdvTexteHTML& source) { CopieGeometrie(source); }

    std::unique_ptr<TEditeurHTMLIntegre> Editeur;
};

// Control factory of the zone registry, showing the zone's text (an HTML-text zone's).
TAdvControle* CreeControleTexteHTML(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                    int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the HTML-text zone in the zone registry.
void InscritAdvTexteHTML(TRegistreZones& registre);
