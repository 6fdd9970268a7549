#pragma once
// The block order of one level of a QRB, without its dialog: which items of the level are
// listed (one row each, caption and description), their moves, and the level rewritten in the
// new order, the listed items back as one group at the insertion index among the items that are
// not listed. The items themselves are never copied or changed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TGeneriqueQRB;
class TStructureQRB;
class TtplBlocQRB;

class TOrdreBlocsQRB {
public:
    // Mode: 65535 for the whole document (no block), 500 for tabs, screens in a tab, or a standard
    // form's template, 1300-1305 for one kind of report block. A screen of TypeTraitement 2
    // reorders its first tpl_template; a standard list, an advanced list and a print-dossier
    // margin screen show a notice first. Without a block the document's top level is reordered.
    TOrdreBlocsQRB(std::uint16_t mode, TtplBlocQRB* bloc, TStructureQRB* document);
    TOrdreBlocsQRB(const TOrdreBlocsQRB&) = delete;
    TOrdreBlocsQRB& operator=(const TOrdreBlocsQRB&) = delete;

    struct Ligne {
        std::string Type;        // "Type colonne"
        std::string Descriptif;  // "Descriptif"
    };
    // Row i stands for listed item i.
    const std::vector<Ligne>& DonneLignes() const { return lignes_; }
    const std::vector<TGeneriqueQRB*>& DonneListes() const { return listes_; }
    // Where the listed items go back among the others; -1 when not set (they are appended).
    int DonneIndiceInsertion() const { return indiceInsertion_; }
    // False when there is no level to reorder (a standard form screen without tpl_template).
    bool EstValide() const { return niveau_ != nullptr; }

    // Move the row `ligne` (with its item) to the top, up one, down one, to the bottom; the
    // row's new index, or -1 when nothing moved (no such row, up on the first, down on the last).
    int PositionDebut(int ligne);
    int ReculeUn(int ligne);
    int AvanceUn(int ligne);
    int PositionFin(int ligne);

    // OK: the level's list replaced by the items in their new order.
    void Applique();

private:
    void Liste(TGeneriqueQRB* e, std::string type, std::string descriptif);
    int Deplace(int ligne, int cible);

    std::vector<std::unique_ptr<TGeneriqueQRB>>* niveau_ = nullptr;   // the reordered item list
    int typeTraitement_ = -1;
    std::vector<TGeneriqueQRB*> restants_;
    std::vector<TGeneriqueQRB*> listes_;
    std::vector<Ligne> lignes_;
    int indiceInsertion_ = -1;
    bool groupe_ = false;   // the listed items are one kind of child of the block
};
