#pragma once
// The system zones of a screen block: zones whose `Systeme` setting is on (their controls are
// hidden on the design surface), found in every form of the block and, through the inner
// surfaces of containers, at any depth.
#include <string>
#include <vector>

class TtplBlocQRB;
class TTableauZoneType;

// One listed zone and, for a multi-line form screen, the name of the context holding its form.
struct TZoneSysteme {
    TTableauZoneType* Zone = nullptr;   // not owned
    std::string Contexte;
};

class TListeZonesSysteme {
public:
    // The system zones of the block's forms, depth-first, each form's zones in surface order; a
    // system container is listed but not searched.
    explicit TListeZonesSysteme(const TtplBlocQRB& bloc);

    // The block is a multi-line form screen (TypeTraitement 3): rows carry the context name.
    bool AvecContexte() const { return avecContexte_; }
    const std::vector<TZoneSysteme>& DonneZones() const { return zones_; }
    // The first listed zone bearing exactly that identifier, null when none.
    TTableauZoneType* Cherche(const std::string& id) const;
    // Opens the properties of the first zone bearing the identifier; when they are accepted its
    // control shows exactly when it is no longer a system zone. False when nothing was accepted.
    bool ModifieZone(const std::string& id) const;
    // Makes the first zone bearing the identifier an ordinary zone (control shown, setting off,
    // control refreshed), drops the entry of row `rang` (the row the dialog deletes) and marks
    // the QRB modified. False when no zone bears it.
    bool RendVisible(const std::string& id, int rang);

private:
    void Parcourt(const std::vector<TTableauZoneType*>& zones, const std::string& contexte);

    bool avecContexte_ = false;
    std::vector<TZoneSysteme> zones_;
};
