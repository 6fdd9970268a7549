#pragma once
// The object inspector without its window: the rows, the texts of their value cells as the user
// edits them, and what the grid shows of each row (spans, editors, read-only cells, colours).
// Validation reads the cells back into the rows. The Qt grid (inspector/qt) is a view over it.
//
// A value cell holds its text in the row's encoding (UTF-8 for a UTF-8 row, 8-bit otherwise), so
// a value that is not edited goes back into its row byte for byte.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

// Grid columns.
enum ColonneInspecteur : int { ColonneFixe = 0, ColonneLibelle = 1, ColonneValeur = 2, ColonneBouton = 3, NombreColonnesInspecteur = 4 };

// Colours of one cell (0xRRGGBB); an unset colour keeps the grid's own.
struct TAspectCellule {
    std::optional<uint32_t> Texte;
    std::optional<uint32_t> Fond;
    bool Gras = false;
};

// The editor of a cell.
enum class EditeurCellule { Aucun, Texte, ComboModifiable, ComboListe };

// Cells merged from a column over some columns of the same row.
struct TFusionCellules {
    int Colonne = 0;
    int NombreColonnes = 1;
};

class TModeleInspecteur : public TGrilleInspecteur {
public:
    TModeleInspecteur();
    ~TModeleInspecteur() override;

    // Shows the rows (null entries are removed from the list first) and sets MarqueModifieSurOk.
    // The list stays the caller's and must outlive the filling.
    void Remplit(TListeLignesInspecteur* liste);
    void AffecteMarqueModifieSurOk(bool marque) { MarqueModifieSurOk = marque; }

    int NombreLignes() const { return static_cast<int>(cellules_.size()); }
    TParamValeurInspecteur& Ligne(int i) const { return *(*ListeLignes)[i]; }

    // Text of row i's value cell, in the row's encoding.
    const std::string& Cellule(int i) const { return cellules_[i]; }
    void FixeCellule(int i, std::string texte) { cellules_[i] = std::move(texte); }
    // The cell as 8-bit text, and its setting from 8-bit text.
    std::string CelluleAnsi(int i) const;
    void FixeCelluleAnsi(int i, std::string_view ansi);

    // Choices of a combo row, in order.
    std::vector<std::string> Choix(int i) const;
    // Merged cells of the row (none: nullopt).
    std::optional<TFusionCellules> Fusion(int i) const;
    // Captions and the header are never editable, nor the values of typed rows, sections and
    // separators.
    bool AdvStringGridCanEditCell(int i, int colonne) const;
    // A drop-down (with or without typing) for combo rows, the text editor for the other
    // editable cells.
    EditeurCellule AdvStringGridGetEditorType(int i, int colonne) const;
    // Caption column grey; mandatory rows navy and bold; sections white on black; separators white.
    TAspectCellule AdvStringGridGetCellColor(int i, int colonne) const;
    bool AvecBouton(int i) const;

    // Current 8-bit text of the value cell of the first row captioned `libelle` ("" when none).
    std::string ValeurParLibelle(std::string_view libelle) const override;
    bool ExisteLibelle(std::string_view libelle) const override;

    // Reads the cells back into the rows in list order and checks the mandatory rows; on the
    // first failing row, tells its message ("Contrôle de saisie") and returns false (rows after
    // it are not read back).
    bool Valide();

    // The press of row i's "..." button (see AdvStringGridButtonClick); true when the cell changed.
    bool AppuiBouton(int i, void* fenetre);

    TListeLignesInspecteur* ListeLignes = nullptr;
    bool MarqueModifieSurOk = false;

private:
    int IndiceLibelle(std::string_view libelle) const;
    bool DependDeIdentifiantVide(int i) const;

    std::vector<std::string> cellules_;
};
