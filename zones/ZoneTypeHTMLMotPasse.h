#pragma once
// The password zone: the password of the application user whose login a formula gives, drawn
// as a button with an optional background picture, with the rules a password must meet (kinds
// of characters required, minimum length).
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLMotPasse : public TTableauZoneType {
public:
    // Centred caption, no rule, minimum length "0".
    TZoneTypeHTMLMotPasse(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of every setting with its own control on `proprietaire` (none without a window);
    // `nouvelId`, when not empty, becomes the identifier.
    TZoneTypeHTMLMotPasse(const TZoneTypeHTMLMotPasse& source, TSurfaceConception* proprietaire, int gauche, int haut,
                          int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLMotPasse(surface, bloc);
    }

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // On OK the control takes the selection frame's size as its content size.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Nothing on a "Liste standard" screen or in a print layout.
    void ActualiseControle(bool rafraichir) override;

    std::string FmlLoginUser;
    std::string Image;   // file of the dossier's system\images\ folder
    bool Majuscule = false;
    bool Minuscule = false;
    bool Numerique = false;
    bool Special = false;
    std::string NbCaracteres = "0";   // as typed
};
