#pragma once
// What a header panel of the structure view shows for its node, without widgets: the panel kind,
// the menu of structure actions, the icons, the caption and its colours. The panel reads it once
// when it is built.
#include <cstdint>
#include <string>
#include <vector>

class TGeneriqueQRB;
class TStructureQRB;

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
// The panel of `noeud` (an item of `document`).
TDescriptionPanneau DecritPanneau(const TStructureQRB& document, TGeneriqueQRB* noeud);
// The caption and colours alone (the fields Libelle to Italique).
void DecritLibelle(TGeneriqueQRB* noeud, TDescriptionPanneau& d);
// Windows colour of red, green, blue.
constexpr std::int32_t CouleurRVB(int r, int g, int b)
{
    return r + g * 256 + b * 65536;
}
