#pragma once
// Combo lists of a QRB: `tpl_combo` blocks, direct children of an owner block, found by their
// NomCle. A list comes from a database table, from fixed values, or is the list of the tables.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TtplBlocQRB;

// A fixed entry: the stored value and the displayed one.
using TValeurFixe = std::pair<std::string, std::string>;

// Everything the combo properties dialog edits.
struct TParamCombo {
    enum TypeCombo { BaseDeDonnees, ValeursFixes, ListeTables };
    std::string NomCle;
    TypeCombo Type = BaseDeDonnees;
    std::string Table, ColonneAffichee, ColonneStockage;
    int Tri = 0; // 0 none, 1 ascending, 2 descending
    std::string ColonneTri;
    std::string FiltreFixe;
    bool Dedoublonnage = false;
    bool ParametresRequete = false; // the selection-window title and size are written
    std::string Titre, Largeur, Hauteur;
    std::vector<TValeurFixe> Valeurs;
    bool ValeurVide = false;
};

// "v||d;v": entries joined by ";", the displayed value after "||" when not empty.
std::string EcritValeursFixes(const std::vector<TValeurFixe>& valeurs);
std::vector<TValeurFixe> LitValeursFixes(std::string_view texte);
// Why an entry cannot be stored without splitting when read back; empty when it can.
std::string RefusValeurFixe(std::string_view stockee, std::string_view affichee);

TtplBlocQRB* ChercheBlocCombo(const TtplBlocQRB& proprietaire, std::string_view nom);
std::vector<std::string> NomsBlocsCombo(const TtplBlocQRB& proprietaire);

void LitCombo(const TtplBlocQRB& bloc, TParamCombo& combo);
// Writes the list under its NomCle: an existing block of that name loses its combo keys (other
// children stay), else a new block is placed after the last tpl_combo, tpl_lien or tpl_config.
TtplBlocQRB& EcritCombo(TtplBlocQRB& proprietaire, const TParamCombo& combo);
