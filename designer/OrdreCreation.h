#pragma once
// The creation order of a design window's zones: the order of its zone list, which is the order
// their zone lines are written in and the stacking order of their controls (the last on top).
// A working copy of the list is reordered row by row, then written back on OK.
#include <string>
#include <vector>

class TFenetreIntegree;
class TTableauZoneType;

// The text of a zone's row: "<text> - <type name>", the text being a label zone's text in the
// first language ("Texte vide" when empty) or any other zone's identifier.
std::string TexteLigneOrdreCreation(const TTableauZoneType& zone);

class TOrdreCreation {
public:
    // A working copy of the window's zone list (empty entries skipped).
    explicit TOrdreCreation(TFenetreIntegree& fenetre);

    const std::vector<TTableauZoneType*>& DonneZones() const { return zones_; }
    // Move the entry of row `rang` to the top, up one, down one or to the bottom; the row where
    // it ends, or `rang` unchanged when it does not move (no such row, already at that end).
    int PlaceEnPremier(int rang);
    int Remonte(int rang);
    int Descend(int rang);
    int PlaceEnDernier(int rang);
    // Empties the window's zone list, appends the zones in the working order and brings each
    // control to the front in that order.
    void Applique();

private:
    bool Valide(int rang) const { return rang >= 0 && rang < static_cast<int>(zones_.size()); }
    int Deplace(int rang, int vers);

    TFenetreIntegree& fenetre_;
    std::vector<TTableauZoneType*> zones_;   // not owned
};
