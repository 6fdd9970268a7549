#pragma once
// The data of one design surface: its owned zone list, the window that serves it, the form it
// shows and that form's header styles.
#include <string>
#include <vector>

class TAdvControle;
class TFormulaireQRB;
class TSurfaceConception;
class TTableauZoneType;
class TtplBlocQRB;

class TStructFenetreIntegree {
public:
    TStructFenetreIntegree() = default;
    // Destroys every zone still listed.
    ~TStructFenetreIntegree();
    TStructFenetreIntegree(const TStructFenetreIntegree&) = delete;
    TStructFenetreIntegree& operator=(const TStructFenetreIntegree&) = delete;

    // Zones placed on the surface, in placing order; owned; entries may be null.
    std::vector<TTableauZoneType*>& DonneListeZones() { return zones_; }
    const std::vector<TTableauZoneType*>& DonneListeZones() const { return zones_; }
    // Appends a zone (owned from now on).
    void AjouteZone(TTableauZoneType* zone) { zones_.push_back(zone); }
    // Destroys the zone and leaves a null entry in its place; nothing when it is not listed.
    void SupprimeZone(TTableauZoneType* zone);
    // Destroys every zone (each destroys its design control) and empties the list.
    void VideZones();
    // Makes this the inner surface of a container zone placed on `externe`: served by the outer
    // window, sharing its form, block, panel kind and reference surface.
    void LieAuConteneur(TSurfaceConception* externe, TTableauZoneType* conteneur);
    // True when a zone of `zones` (this surface's list when null), or of the inner surface of a
    // container among them, bears exactly that identifier.
    bool ContientIdentifiant(const std::string& id, const std::vector<TTableauZoneType*>* zones = nullptr) const;

    TSurfaceConception* Fenetre = nullptr;    // design window that serves the surface
    bool EstInterieure = false;               // inner window of a container zone
    TFormulaireQRB* Formulaire = nullptr;     // form shown, null when none
    TtplBlocQRB* Traitement = nullptr;        // the tpl_traitement block the form belongs to
    int TypeTraitement = 0;                   // that block's TypeTraitement (2 mono-line form, 3 multi-line, 5 fixed)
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
    std::string Titre;

private:
    std::vector<TTableauZoneType*> zones_;
};

// Data of the surface embedded in a container zone's design control (null for other controls).
TStructFenetreIntegree* DonneStructConteneur(TAdvControle* controle);
