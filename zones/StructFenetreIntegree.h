#pragma once
// The data of one design surface: its owned zone list, the window that serves it, the form it
// shows and that form's header styles.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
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

    // Zones placed on the surface, in placing order; entries may be null. The list changes only
    // through the members below.
    const std::vector<TTableauZoneType*>& DonneListeZones() const { return liste_; }
    // Appends a zone, owned from now on (a null entry for null); returns it.
    TTableauZoneType* Ajoute(std::unique_ptr<TTableauZoneType> zone);
    // Takes the zone off the list and hands it back; null when it is not listed.
    std::unique_ptr<TTableauZoneType> Retire(const TTableauZoneType* zone);
    // Destroys the zone and leaves a null entry in its place; nothing when it is not listed.
    void SupprimeZone(const TTableauZoneType* zone);
    // Destroys every zone (each destroys its design control) and empties the list.
    void VideZones();
    // Moves a listed zone to the end of the list (`enFin`) or to its start.
    void Deplace(const TTableauZoneType* zone, bool enFin);
    // Puts the listed zones in that order; null entries are dropped and zones that `ordre` does
    // not name follow it in their present order.
    void Ordonne(const std::vector<TTableauZoneType*>& ordre);
    // Makes this the inner surface of a container zone placed on `externe`: served by the outer
    // window, sharing its form, block, panel kind and reference surface.
    void LieAuConteneur(TSurfaceConception* externe, TTableauZoneType* conteneur);
    // True when a zone of `zones` (this surface's list when null), or of the inner surface of a
    // container among them, bears exactly that identifier.
    bool ContientIdentifiant(const std::string& id, const std::vector<TTableauZoneType*>* zones = nullptr) const;
    // Hands each zone of `zones` (this surface's list when null) to `visite`, each container's
    // inner zones right after it, until `visite` answers true; true then.
    bool ChercheZone(const std::function<bool(const TTableauZoneType&)>& visite,
                     const std::vector<TTableauZoneType*>* zones = nullptr) const;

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
    // The owners and, in the same order, the pointers handed out (liste_[i] == zones_[i].get()).
    std::vector<std::unique_ptr<TTableauZoneType>> zones_;
    std::vector<TTableauZoneType*> liste_;
};

// Data of the surface embedded in a container zone's design control (null for other controls).
TStructFenetreIntegree* DonneStructConteneur(TAdvControle* controle);

// What a surface takes from the containers around it: the nearest enclosing container with a CSS
// class (`Cadre`), else the outermost surface reached (`Sommet`, null when a container has no
// surface).
struct TClassesEnglobantes {
    const TTableauZoneType* Cadre = nullptr;
    const TStructFenetreIntegree* Sommet = nullptr;
};

// Walks from `surface`, which lies in a container, up the enclosing containers. While a
// TMemoClassesEnglobantes lives on this thread, each surface's answer is kept and reused, so
// laying out a nest costs steps in proportion to its size, not to the square of its depth.
TClassesEnglobantes DonneClassesEnglobantes(const TStructFenetreIntegree* surface);

// Keeps the answers of DonneClassesEnglobantes for as long as it lives (the last one made on a
// thread serves; they end in the reverse order of their making). Live only while the enclosing containers and their CSS classes stay as they are, e.g. while
// the zones of a screen are laid out.
class TMemoClassesEnglobantes {
public:
    TMemoClassesEnglobantes();
    ~TMemoClassesEnglobantes();
    TMemoClassesEnglobantes(const TMemoClassesEnglobantes&) = delete;
    TMemoClassesEnglobantes& operator=(const TMemoClassesEnglobantes&) = delete;
    // Containers passed by the walks made while this memo lives.
    std::size_t DonneNombrePas() const { return pas_; }

private:
    friend TClassesEnglobantes DonneClassesEnglobantes(const TStructFenetreIntegree* surface);
    TMemoClassesEnglobantes* precedent_;
    std::unordered_map<const TStructFenetreIntegree*, TClassesEnglobantes> reponses_;
    std::size_t pas_ = 0;
};
