#pragma once
// Popup menus of a design window, without widgets: items with an 8-bit caption, a tag, enabled
// and checked states and a kind (command, title line, empty line, separator). The widget side
// (designer/qt/MenusFenetreQt.h) shows them and sends the chosen item's tag back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class GenreEntreeMenu { Commande, Titre, LigneVide, Separateur };

class TEntreeMenu {
public:
    std::string Libelle;        // 8-bit caption; "-" for a separator
    int Tag = 0;                // -1: no click action
    bool Actif = true;
    bool Coche = false;
    GenreEntreeMenu Genre = GenreEntreeMenu::Commande;
    TEntreeMenu* Parent = nullptr;  // null for an item of the menu itself
    std::vector<std::unique_ptr<TEntreeMenu>> Enfants;

    // The item runs the window's click handler when chosen.
    bool AvecClic() const { return Tag != -1 && Actif && Genre == GenreEntreeMenu::Commande; }
};

class TMenuSurgissant {
public:
    std::vector<std::unique_ptr<TEntreeMenu>> Entrees;

    bool EstVide() const { return Entrees.empty(); }
    // First item, at any depth, with that tag; null when none.
    TEntreeMenu* Cherche(int tag) const;
    // The captions of the items in order ("title:…" for a title line, "empty" for an empty line),
    // sub-items after their parent.
    std::vector<std::string> DonneLibelles() const;
};

// A command item (or a separator for "-" with tag -1) under `parent`, or in the menu without
// one (null with neither); a disabled title line; a disabled empty line.
TEntreeMenu* AjouteEntreeMenu(const std::string& libelle, int tag, TMenuSurgissant* menu, TEntreeMenu* parent);
TEntreeMenu* AjouteTitreMenu(const std::string& libelle, TMenuSurgissant* menu);
TEntreeMenu* AjouteLigneVideMenu(TMenuSurgissant* menu);

// Caption of a title line as drawn: every "&" removed.
std::string LibelleTitreMenu(const std::string& libelle);

// Where a title line's text goes in its rectangle: centred, each half rounded toward zero.
struct TPositionTexte {
    int Gauche = 0, Haut = 0;
};
TPositionTexte PlaceTitreMenu(int gauche, int haut, int largeur, int hauteur, int largeurTexte, int hauteurTexte);

// Zone type a palette tag chooses (0 for a tag that chooses none).
std::uint16_t TypeZoneOutil(int tag);

// Tags of the commands of a design window's menus (the palette's tools are 1000-1034).
namespace commande_zone {
constexpr int OrdreCreation = 1009;
constexpr int Supprimer = 1050;
constexpr int Alignement = 1051;
constexpr int Retaillage = 1052;
constexpr int Proprietes = 1053;
constexpr int Duplication = 1054;
constexpr int AvantPlan = 1055;
constexpr int ArrierePlan = 1056;
constexpr int Deplacer = 1057;
constexpr int ModeSmartphone = 1058;
} // namespace commande_zone
