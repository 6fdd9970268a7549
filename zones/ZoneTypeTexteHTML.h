#pragma once
// The HTML-text zone: a block of free HTML on a screen. Its design control embeds the HTML
// editor's view of the text; the text is edited through a "Paramétrage" button shown on the
// zone while it is the current zone of its surface.
#include <memory>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;
class TBoutonAcces;

class TZoneTypeTexteHTML : public TTableauZoneType {
public:
    TZoneTypeTexteHTML(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of the text and flag (not the button) with its own control on `proprietaire` when one
    // is given, the text loaded into it; `nouvelId` replaces the identifier when not empty.
    TZoneTypeTexteHTML(const TZoneTypeTexteHTML& source, TSurfaceConception* proprietaire, int gauche, int haut,
                       int largeur, int hauteur, const std::string& nouvelId);
    // Frees the settings button, then the control (which hands its text back).
    ~TZoneTypeTexteHTML() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeTexteHTML(surface, bloc);
    }

    // The control showing the zone's text, then a new hidden settings button at (left, top).
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // The base move and size; the settings button follows the top-left corner.
    void Positionne(int gauche, int haut, int largeur, int hauteur) override;
    void ActualiseControle(bool rafraichir) override;

    // The settings button at the control's top-left corner, shown; hidden.
    void AfficheBoutonParametrage();
    void MasqueBoutonParametrage();

    // Sets the text and gives it to the control's editor.
    void ChargeTexte(const std::string& texte);
    // The text back from an editing: when it differs, it becomes the zone's text, the control
    // shows it and the document is marked modified. True when it changed.
    bool AppliqueTexteEdite(const std::string& texte);
    // The field list offered by the modal editor: in a print layout the fields of the screen's
    // "TableBDD" tables joined by ";", else empty.
    std::string DonneListeChampsEdition() const;

    std::string Texte;
    bool SuppressionLignesVidesOk = false;
    std::unique_ptr<TBoutonAcces> BoutonParametrage;
};
