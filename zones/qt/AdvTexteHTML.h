#pragma once
// The HTML-text zone's control: a box whose content is the embedded HTML editor showing the
// zone's text. Before the editor goes, it fetches its text back.
#include <memory>

#include "zones/ControlesSuite.h"
#include "zones/qt/AdvControleQt.h"
#include "zones/qt/EditeurHTMLIntegre.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvTexteHTML : public TAdvControleQt, public TControleTexteHTML {
public:
    // The content size is the rectangle's (not laid out yet); the editor fills it.
    TAdvTexteHTML(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, const std::string& texte);
    ~TAdvTexteHTML() override;
    void PlaceContenu() override;
    void ChargeTexte(const std::string& texte) override;
    std::string RecupereTexte() override;
    void Copie(const TAdvTexteHTML& source) { CopieGeometrie(source); }

    std::unique_ptr<TEditeurHTMLIntegre> Editeur;
};

// Control factory of the zone registry, with an empty text (the zone loads its own).
TAdvControle* CreeControleTexteHTML(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                    int largeur, int hauteur);
