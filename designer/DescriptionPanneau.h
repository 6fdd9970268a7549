#pragma once
// What a header panel of the structure view shows for its node, without widgets: the panel kind,
// the menu of structure actions, the icons, the caption and its colours. The panel reads it once
// when it is built.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class TGeneriqueQRB;
class TStructureQRB;
class TtplBlocQRB;

// One item of the panel's menu.
struct TEntreeMenuPanneau {
    enum class Genre { Commande, Separateur, Titre, LigneVide };
    Genre Sorte = Genre::Commande;
    std::string Libelle;   // 8-bit
    int Tag = -1;          // -1 for separators, titles and blank lines
};

// The pictures of the icons.
enum class ImagePanneau {
    Proprietes, ListeFormules, ListeAide, ListeCombo, ListeZonesSysteme, ColonnesListeSimple,
    AjoutTraitement, AjoutCtxEntete, AjoutCtxPied, Ordonne, Supprime, Mobile
};
// What a click on an icon does.
enum class ActionIcone {
    ProprietesFormulaire,   // properties of the first form of the node (or of the form's parent)
    Proprietes,             // the node's own properties by panel kind
    ListeFormulesStyles, ListeToutesAides, ListeToutesCombos, ListeZonesSysteme,
    ProprietesListeSimple, ProprietesQRBexterne,
    Divers,                 // the action of the tag in the icon's name ("_" followed by the tag)
    Suppression, Mobile
};

struct TIconePanneau {
    ActionIcone Action;
    ImagePanneau Image;
    std::string Bulle;   // hint, 8-bit
    std::string Nom;     // "_<tag>" for Divers, else empty
};

struct TDescriptionPanneau {
    std::int16_t TypeNoeud = 0;   // 0 other, 1 screen, 2 tab, 3 tab book, 4 floating container, 5 form
    std::string Panneau;          // application panel of the document
    std::vector<TEntreeMenuPanneau> Menu;
    std::vector<TIconePanneau> Icones;
    std::string Libelle;          // caption, 8-bit
    std::int32_t CouleurFond = -1;   // Windows colour (r + g*256 + b*65536); -1 leaves the default
    std::int32_t CouleurTexte = 0xFFFFFF;
    int TaillePolice = 9;
    bool Souligne = false;
    bool Italique = false;
};

// The application panel of the document from TypePanneau of tpl_general: "" or "1" CENTRAL,
// "2" HAUT, "3" GAUCHE, "4" DROIT, "5" ACCES, "13" BAS, anything else "".
std::string DonnePanneauApplication(const TStructureQRB& document);
// What describing a panel asks of the tree around its node, for every block of a document from
// one walk of it (explicit stack): the panels of a whole page, however deep the nest, are then
// described without walking it again. A block the walk did not see (or whose parent link
// disagrees with its place) is looked at directly.
class TVoisinagePanneaux {
public:
    explicit TVoisinagePanneaux(const TStructureQRB& document);
    // DonnePanneauApplication(document).
    const std::string& Panneau() const { return panneau_; }
    // Whether the document's top items or their children hold a tab.
    bool ContientOnglet() const { return onglet_; }
    // The block's topmost ancestor, itself without a parent.
    const TtplBlocQRB* Racine(const TtplBlocQRB& b) const;
    // The nearest tpl_traitement above the block.
    const TtplBlocQRB* Traitement(const TtplBlocQRB& b) const;
    // The forms under the block (at any depth), counted up to 2.
    int Formulaires(const TtplBlocQRB& b) const;
    // The first tpl_template under the block (at any depth, document order).
    const TtplBlocQRB* Modele(const TtplBlocQRB& b) const;
    // Whether a child of the block is a form, or a tpl_classeur_onglets.
    bool FormulaireEnfant(const TtplBlocQRB& b) const;
    bool ClasseurEnfant(const TtplBlocQRB& b) const;

private:
    struct Bloc {
        const TtplBlocQRB* Racine = nullptr;
        const TtplBlocQRB* Traitement = nullptr;
        int Formulaires = 0;
        const TtplBlocQRB* Modele = nullptr;
        bool FormulaireEnfant = false;
        bool ClasseurEnfant = false;
    };
    std::unordered_map<const TtplBlocQRB*, Bloc> blocs_;
    std::string panneau_;
    bool onglet_ = false;
};

// The panel of `noeud` (an item of `document`); with `voisinage` (made for `document`), what
// lies around the node is taken from it.
TDescriptionPanneau DecritPanneau(const TStructureQRB& document, TGeneriqueQRB* noeud,
                                  const TVoisinagePanneaux* voisinage = nullptr);
// The caption and colours alone (the fields Libelle to Italique).
void DecritLibelle(TGeneriqueQRB* noeud, TDescriptionPanneau& d);
// Windows colour of red, green, blue.
constexpr std::int32_t CouleurRVB(int r, int g, int b)
{
    return r + g * 256 + b * 65536;
}
