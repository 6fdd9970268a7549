#pragma once
// Design windows and their surface data, as the zones and the form writer see them (no widget
// here): the window's strip and margin panels, its resolution, its flags, and the surface data
// with its zone list. The widget side (designer/qt/FenetreIntegreeQt.h) derives from
// TFenetreIntegree. Header only, so that the zone library uses it without linking the designer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Peripherique.h"
#include "qrb/StructQRB.h"
#include "zones/AdvControle.h"
#include "zones/TableauZoneType.h"

class TFenetreIntegree;

// Data of one design surface.
class TStructFenetreIntegree {
public:
    TStructFenetreIntegree() = default;
    ~TStructFenetreIntegree() { VideZones(); }
    TStructFenetreIntegree(const TStructFenetreIntegree&) = delete;
    TStructFenetreIntegree& operator=(const TStructFenetreIntegree&) = delete;

    // Zones placed on the surface, in placing order; owned; entries may be null.
    std::vector<TTableauZoneType*>& DonneListeZones() { return zones_; }
    const std::vector<TTableauZoneType*>& DonneListeZones() const { return zones_; }
    // Appends a zone (owned from now on).
    void AjouteZone(TTableauZoneType* zone) { zones_.push_back(zone); }
    // Destroys the zone and leaves a null entry in its place.
    void SupprimeZone(TTableauZoneType* zone)
    {
        for (auto& z : zones_)
            if (z == zone) {
                z = nullptr;
                delete zone;
                return;
            }
    }
    // Destroys every zone (each destroys its design control) and empties the list.
    void VideZones()
    {
        std::vector<TTableauZoneType*> zones;
        zones.swap(zones_);
        for (TTableauZoneType* z : zones)
            delete z;
    }

    TFenetreIntegree* Fenetre = nullptr;      // design window that serves the surface
    TFormulaireQRB* Formulaire = nullptr;     // form shown, null when none
    TtplBlocQRB* BlocProprietaire = nullptr;
    int TypePanneau = 0;                      // 2 mono-line form, 3 multi-line form, 5 fixed page
    TStructFenetreIntegree* SurfaceReference = nullptr; // main surface of the form
    TTableauZoneType* ZoneConteneur = nullptr;          // inner surface of a container zone

    // Form header styles kept for the surface (colours "r-g-b").
    std::string ClasseCSS;
    std::string Fonte;
    std::string CouleurFond;
    std::string CouleurTexte;
    std::string CouleurBordures;
    bool PoliceOk = false;
    bool CouleurFondOk = false;
    bool CouleurTexteOk = false;
    bool CouleurBorduresOk = false;
    bool BordureGauche = false;
    bool BordureDroite = false;
    bool BordureHaut = false;
    bool BordureBas = false;

private:
    std::vector<TTableauZoneType*> zones_;
};

// A design window, without its widget: the numbers and flags that zones and the writer read.
class TFenetreIntegree {
public:
    TFenetreIntegree() { structure_.Fenetre = this; }
    // Frees the zones of the surface (and so their controls), then detaches the window from the
    // form that owns it, so that the form does not free it again.
    virtual ~TFenetreIntegree()
    {
        structure_.VideZones();
        if (TFormulaireQRB* f = structure_.Formulaire; f && f->Fenetre == this) {
            f->Fenetre = nullptr;
            f->Surface = nullptr;
        }
    }
    TFenetreIntegree(const TFenetreIntegree&) = delete;
    TFenetreIntegree& operator=(const TFenetreIntegree&) = delete;

    TStructFenetreIntegree* DonneStructure() { return &structure_; }
    const TStructFenetreIntegree* DonneStructure() const { return &structure_; }

    // Position and size of the window on its parent, in pixels.
    virtual int DonneGauche() const = 0;
    virtual int DonneHaut() const = 0;
    virtual int DonneLargeur() const = 0;
    virtual int DonneHauteur() const = 0;
    virtual void Place(int gauche, int haut) = 0;
    virtual bool EstVisible() const = 0;
    virtual void FixeVisible(bool visible) = 0;
    // Repaints the window (the left strip follows the active flag).
    virtual void Repeint() {}
    // Height less the top and bottom margin panels.
    virtual int DonneHauteurUtile() const { return DonneHauteur() - HauteurPanneauHaut - HauteurPanneauBas; }
    // Applies every selection frame and frees them (the selection comes with the designer).
    virtual void EffaceSelection(bool /*liberer*/, int /*mode*/) {}
    void FinChargement() { Chargement = false; }

    int LargeurBandeGauche = 5;   // 0 for a framed (inner) surface
    int LargeurPanneauGauche = 0;
    int HauteurPanneauHaut = 0;
    int HauteurPanneauBas = 0;
    float HauteurMm = 0.0f;       // print layout: height in millimetres
    bool Actif = false;
    bool Chargement = false;
    bool Encadree = false;
    plat::ContextePeripherique Canevas;  // resolution of the millimetre conversions

private:
    TStructFenetreIntegree structure_;
};

// Data of the surface embedded in a container zone's design control (null for other controls).
inline TStructFenetreIntegree* DonneStructConteneur(TAdvControle* controle)
{
    TFenetreIntegree* f = controle ? controle->DonneSurfaceInterne() : nullptr;
    return f ? f->DonneStructure() : nullptr;
}

// The open QRB's modified flag. The dossier manager's MarqueModifie; the main window installs
// the hook that shows its modified marker and enables its save button.
struct TEtatQRBModifie {
    bool Modifie = false;
    std::function<void(bool)> Affichage;
};
inline TEtatQRBModifie& EtatQRBModifie()
{
    static TEtatQRBModifie etat;
    return etat;
}
inline void MarqueModifie(bool modifie)
{
    TEtatQRBModifie& e = EtatQRBModifie();
    e.Modifie = modifie;
    if (modifie && e.Affichage)
        e.Affichage(true);
}
