#pragma once
// The values of a theme element as the element editor shows and composes them: the kinds and
// their panels, the CSS value texts built from the panels' inputs, and the reading of an
// element into the panels' inputs and back. Qt-free; the editor window mirrors TSaisiesElement
// in its controls.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TElementTheme;

// The panels of the element editor, in the order in which the kind codes are compared.
enum class GenreElement { Couleur, Image, Fonte, Alignement, Bordure, Padding, Curseur, MemoHtml, Divers };

// Exact, case-sensitive comparison; every unknown code gives Divers.
GenreElement GenreDeCode(std::string_view code);
// "Col", "Img", …; "Div" for Divers.
std::string_view CodeDeGenre(GenreElement genre);
// The heading of the panel ("Couleur", "Image", "Police", …), 8-bit.
std::string_view TitreDeGenre(GenreElement genre);

// --- Lists offered by the panels (8-bit item texts) ---
// "4pt" … "72pt".
std::vector<std::string> ListeTaillesPolice();
// "0px" … "<max>px".
std::vector<std::string> ListePixels(int max);
inline constexpr int MaxEpaisseurBordure = 7;
inline constexpr int MaxComposantePixels = 70;
const std::vector<std::string>& ListeOpacites();       // "1", "0.9", … "0.1"
const std::vector<std::string>& ListeTraits();         // "Trait simple", … "Trait relief"
const std::vector<std::string>& ListeCurseurs();       // "default", "pointer", …
const std::vector<std::string>& ListeStylesMemoHtml(); // "blue", "silver", "black"

// --- Numbers typed in the boxes ---
// True when `texte` is an integer alone: the decimal writing of the integer read from its start
// (leading blanks, sign, digits; 0 without digits) has as many characters as the text. The
// writing is returned in `ecriture`.
bool EstEntierSeul(const std::string& texte, std::string& ecriture);

// --- Colour ---
enum class TypeCouleur { Defaut, Transparente, Simple, Degradee };
TypeCouleur TypeCouleurDe(const std::string& base, const std::string& degrade);
// "rgba(r,g,b,o)" of a colour (red in the low byte); o "1" when the opacity is empty.
std::string ComposeRgba(std::int32_t couleur, std::string_view opacite);
// The value with its opacity replaced; red, green and blue read from its "rgba(" form, else
// from the colour text (black for the empty text).
std::string ChangeOpacite(const std::string& valeur, std::string_view opacite);
// The colour a colour dialog starts on for a value: the colour read, else black.
std::int32_t CouleurInitiale(const std::string& valeur);

// --- Image ---
inline constexpr int NombreRepetitions = 4;
// "no-repeat", "repeat", "repeat-x", "repeat-y" for the items 0 to 3.
std::string_view MotRepetition(int item);
// The item of a repetition word; 0 ("Image unique") for any other text.
int ItemRepetition(std::string_view mot);
// "url(../images/<file name>)" for a chosen file (separators "\" or "/").
std::string ValeurImage(std::string_view cheminFichier);
// The preview file of an image value: <dossier>\system\images\<value without every
// "url(../images/" and every ")">.
std::string CheminApercuImage(const std::string& repDossier, const std::string& valeur);

// --- Font ---
// The family list with one more entry: "," first when the list is not empty, the entry between
// double quotes when it holds a space.
std::string AjouteFamille(const std::string& valeur, const std::string& entree);
// The size value for the text of the size list: "inherit" as is, an integer alone followed by
// "pt", otherwise the integer read from its start alone ("12pt" gives "12").
std::string ValeurTailleChoisie(const std::string& texte);
// The size as stored: an integer alone completed with "pt", other texts unchanged.
std::string CompleteTaillePt(const std::string& texte);
std::string_view MotGras(int item);        // "normal", "bold", "bolder", "lighter"
int ItemGras(std::string_view mot);        // 0 ("Normal") for any other word
std::string_view MotItalique(bool italique);
std::string_view MotSouligne(int item);    // "none", "underline", "line-through"
int ItemSouligne(std::string_view mot);    // 0 ("Normal") for any other word

// --- Alignment: items "Valeur par défaut", "Gauche", "Centre", "Droite" ---
std::string_view MotAlignement(int item);  // "", "left", "center", "right"
// 0 for the empty value, 2 "center", 3 "right", 1 for any other text.
int ItemAlignement(std::string_view valeur);

// --- Border, corners, shadow, padding ---
std::string_view MotTrait(std::string_view libelle);  // "solid" for an unknown item
std::string_view LibelleTrait(std::string_view mot);  // "Trait simple" for an unknown word
// "none" for a thickness of 0, else "<n>px <word> #RRGGBB".
std::string ComposeBordure(const std::string& epaisseur, std::string_view libelleTrait, std::int32_t couleur);
// A corner, shadow or padding component from a box's text: an integer alone followed by "px";
// the empty text gives "0" and becomes "0" in the box; any other text as typed.
std::string ComposantePixels(std::string& texte);
// The components of the boxes joined by one blank (boxes left empty become "0").
std::string ComposeComposantes(std::string* textes, int nombre);
// Shadow: horizontal offset, vertical offset, blur, then the colour "#RRGGBB".
std::string ComposeOmbre(std::array<std::string, 3>& textes, std::int32_t couleur);
// The parts of a value split at each single blank (no part for the empty text).
std::vector<std::string> DecoupeValeur(const std::string& valeur);

// --- The inputs of the panels ---
struct TProprieteSaisie {
    std::string Macro;
    std::string Valeur;   // the value field's text
    bool Cochee = false;  // the property's check box, where it has one
};

struct TLigneCouleur {
    std::int32_t Couleur = 0;
    std::string Opacite;  // empty: no item chosen
};

struct TSaisieBordure {
    std::string Epaisseur = "0px";
    std::string Trait = "Trait simple";
    std::int32_t Couleur = 0;
};

// Borders in the order of the panel: all sides, left, top, right, bottom.
inline constexpr int NombreBordures = 5;
// The pair number of a border (1, 4, 5, 6, 7) and of the corners (2) and shadow (3).
int PaireBordure(int bordure);
inline constexpr int PaireCoins = 2;
inline constexpr int PaireOmbre = 3;

struct TSaisiesElement {
    GenreElement Genre = GenreElement::Couleur;
    // Pairs 1 to 7 at 0 to 6.
    std::array<TProprieteSaisie, 7> Proprietes;

    TypeCouleur Couleur = TypeCouleur::Defaut;
    std::array<TLigneCouleur, 2> Couleurs;

    int Repetition = 0;

    bool FamilleHerite = false;
    std::string FamilleChoisie;  // the chooser's text; loading chooses the entry equal to it
    bool TailleHerite = false;
    std::string Taille;          // text of the size list
    int Gras = 0;
    bool Italique = false;
    int Souligne = 0;

    int Alignement = 0;

    std::array<TSaisieBordure, NombreBordures> Bordures;
    std::array<std::string, 4> Coins{"0px", "0px", "0px", "0px"};
    std::array<std::string, 3> Ombre{"0px", "0px", "0px"};
    std::int32_t CouleurOmbre = 0;

    std::array<std::string, 4> Padding{"0px", "0px", "0px", "0px"};

    std::string Curseur;   // empty: no item chosen
    std::string MemoHtml;  // empty: no item chosen
};

// --- What the panels' events do to the inputs ---
// Refreshes: the weight, style and decoration values of checked properties from their inputs;
// the repetition value when checked; for a simple or gradient colour, an opacity list without a
// choice chooses "1".
void ActualiseValeursFonte(TSaisiesElement& s);
void ActualiseValeurRepetition(TSaisiesElement& s);
void ActualiseOpacites(TSaisiesElement& s);
// The refresh of the panel of s.Genre (one of the three above); false for the memo html and
// direct-value panels, which have none.
bool ActualisePanneau(TSaisiesElement& s);
// Colour row 0 (base) or 1 (gradient): a colour chosen in the dialog, an opacity chosen.
void ChoisitCouleur(TSaisiesElement& s, int ligne, std::int32_t couleur);
void ChoisitOpacite(TSaisiesElement& s, int ligne, const std::string& opacite);
// The size list's text, an alignment item.
void ChoisitTaille(TSaisiesElement& s, const std::string& texte);
// A change of the family chooser's text: its chosen entry appended to the family value (the
// empty entry when none is chosen, which appends only the "," of a non-empty value).
void ChoisitFamille(TSaisiesElement& s, const std::string& entree);
// "Hérite" of the family (pair 1) or the size (pair 2) checked or not: the value "inherit", or
// the empty value; then the font refresh.
void ChoisitHeritage(TSaisiesElement& s, int paire, bool herite);
void ChoisitAlignement(TSaisiesElement& s, int item);
// The value of one border (0 to 4) from its inputs; the five of them (a border-panel check box);
// the corners, the shadow and the padding (empty boxes become "0").
void RecomposeBordure(TSaisiesElement& s, int bordure);
void RecomposeBordures(TSaisiesElement& s);
void RecomposeCoins(TSaisiesElement& s);
void RecomposeOmbre(TSaisiesElement& s);
void RecomposePadding(TSaisiesElement& s);

// Fills the inputs from the element, as the editor loads it, with the refreshes of the loaded
// panel (weight, style, decoration and repetition of checked properties rewritten from their
// inputs; an opacity list without a choice chooses "1" for a simple or gradient colour).
void ChargeSaisies(const TElementTheme& element, TSaisiesElement& saisies);
// Stores the inputs of the panel of saisies.Genre into the element: macros and values of pairs
// 1 to 7 (emptied first) and the kind code. Family, plain name and sub-headings are the
// caller's. With the font panel, a family or size that differs from the stored one sets
// *policesModifiees to 1 (never to 0).
void StockeSaisies(const TSaisiesElement& saisies, TElementTheme& element, std::uint8_t* policesModifiees);
