#pragma once
// The smartphone layout of a screen block: the zones marked for smartphones (MobileOk) placed in
// a grid of at most five columns by their working column and row (ColonneMobileTravail,
// LigneMobileTravail). Grid row 0 holds the column titles, grid row r (from 1) is smartphone row
// r, grid column c (from 0) is smartphone column c. The zones' Col, Row and mark change only in
// Valide; the zones are not owned and outlive the layout (it lives while a modal dialog does).
#include <string>
#include <vector>

class TTableauZoneType;
class TtplBlocQRB;

struct TCelluleMobile {
    int Ligne = 0;
    int Colonne = 0;
    bool operator==(const TCelluleMobile&) const = default;
};

enum class SensEchange { Haut, Bas, Gauche, Droite };

class TDispositionSmartphone {
public:
    static constexpr int ColonnesMax = 5;
    // Default column width and row height, each with its grid line.
    static constexpr int LargeurCellule = 291;
    static constexpr int HauteurCellule = 37;
    // Empty rows below the last placed one.
    static constexpr int LignesLibres = 500;
    // Stored places past these are not read as places (an unplaced zone, column 0).
    static constexpr int LigneMax = 100000;
    static constexpr int ColonneMax = 99;

    // Collects the marked zones of every form under the block, depth first, and of the inner
    // surfaces of their containers (a container is not placed itself), and places them: a zone
    // with a row keeps its row and column, the others go to column 0 on new rows below the last.
    // Columns are added up to the largest column ("5 colonnes au maximum" once per refused one).
    explicit TDispositionSmartphone(TtplBlocQRB* traitement);
    TDispositionSmartphone(const TDispositionSmartphone&) = delete;
    TDispositionSmartphone& operator=(const TDispositionSmartphone&) = delete;

    // Row count (title row included) and column count of the grid.
    int DonneNombreLignes() const { return nombreLignes_; }
    int DonneNombreColonnes() const { return nombreColonnes_; }
    // "Colonne n" on the title row, "name||type" for a cell holding a zone, else empty.
    std::string DonneTexte(TCelluleMobile cellule) const;
    // The grid zone placed at the cell (the last listed when several are), null when none.
    TTableauZoneType* ZoneEn(TCelluleMobile cellule) const;
    bool EstVide() const { return zones_.empty(); }
    const std::vector<TTableauZoneType*>& DonneZones() const { return zones_; }
    const std::vector<TTableauZoneType*>& DonneZonesRetirees() const { return retirees_; }
    // Cell text of a zone: its identifier (a label's first text, else its identifier, else
    // "Texte vide"), "||" and the display name of its type.
    static std::string TexteZone(const TTableauZoneType& zone);

    // The current cell (row 1, column 0 at first).
    TCelluleMobile DonneCourante() const { return courante_; }
    void SelectionneCellule(TCelluleMobile cellule) { courante_ = cellule; }

    // A further column, unless there are five ("5 colonnes au maximum"); true when added.
    bool AjouteColonne();
    // Removes the last column once the user agreed, its zones moved to column 0 on the rows after
    // the last row used by the other columns (the grid grows when they would leave it); refused
    // with one column. True when removed.
    bool SupprimeDerniereColonne();
    // Exchanges the current cell with its neighbour (either may be empty); the current cell
    // follows. False, and nothing changed, at the edge or on the title row.
    bool Echange(SensEchange sens);
    // Moves every zone at or below the current row one row down (the grid grows only when a zone
    // would leave it).
    void InsereLigne();
    // Moves every zone below the current row one row up; refused with a message when a zone
    // stands on the current row. True when deleted.
    bool SupprimeLigne();
    // Takes the zone at the current cell out of the grid; true when there was one.
    bool RetireZone();

    // The cell under a point of the grid (title row included, scrolled by the first visible
    // column and the first visible row below the titles). `largeurs`: the columns' widths with
    // their grid line, from the first column; the default width for a column without one.
    static TCelluleMobile CelluleSousPointeur(int x, int y, int premiereColonne, int premiereLigne,
                                              const std::vector<int>& largeurs = {});
    // Drag and drop of a zone to an empty cell: a drag starts from a cell that holds a zone; a
    // cell is accepted while it is empty and in the grid below the titles; the end moves the
    // zone when the last answer was an acceptance and the cell is still acceptable, and makes
    // the target current. Each gives true when the drag starts, is accepted, or dropped.
    bool CommenceGlisser(TCelluleMobile source);
    bool SurvoleGlisser(TCelluleMobile cible);
    bool TermineGlisser(TCelluleMobile cible);
    bool GlisserEnCours() const { return glisser_; }

    // Writes the places back: Col and Row of the grid zones; the zones taken out lose their mark
    // (and their control's marker), column 0, row -1.
    void Valide();

private:
    void Recense(const std::vector<TTableauZoneType*>& zones, int& ligneMax, int& colonneMax);
    bool EstDansGrille(TCelluleMobile cellule) const;
    bool EstCibleLibre(TCelluleMobile cellule) const;
    // Zones whose working row is at or after `ligne`, by working row.
    std::vector<TTableauZoneType*> ZonesAPartirDe(int ligne) const;

    std::vector<TTableauZoneType*> zones_;     // not owned
    std::vector<TTableauZoneType*> retirees_;  // not owned
    int nombreLignes_ = 2;
    int nombreColonnes_ = 1;
    TCelluleMobile courante_{1, 0};
    TCelluleMobile source_;
    bool glisser_ = false;
    bool accepte_ = false;
};
