/*
 * Translates between the CSS texts held by a theme element and TSaisiesElement, the form state in
 * which they are edited. ChargeSaisies cuts the values of pairs 1 to 7 into list items, lengths
 * and colours; the Choisit and Recompose functions change a choice or rebuild the text of its
 * pair; StockeSaisies writes the pairs back. The form thus holds the same data twice, as separate
 * choices and as finished text in Proprietes, and which of the two gets stored depends on the kind
 * of element. Words and labels are matched by index, so the order of the tables matters.
 */
#include "themes/ValeursElement.h"

#include "base/AnalyseFichier.h"
#include "base/Chaines.h"
#include "base/Explode.h"
#include "base/Identifiants.h"
#include "base/Nombres.h"
#include "dossier/DossierOuvert.h"
#include "platform/TexteAnsi.h"
#include "themes/Theme.h"
#include "zones/TableauZoneType.h"

using namespace plat::litteraux;

namespace {

// Ties a kind to its code in theme.conf and to its title.
struct Genre {
    GenreElement genre;
    std::string_view code;
    std::string_view titre;
};

// The rows must follow the numeric order of GenreElement, because CodeDeGenre and TitreDeGenre use
// the value as an unchecked index.
const Genre kGenres[] = {
    {GenreElement::Couleur, "Col", "Couleur"},
    {GenreElement::Image, "Img", "Image"},
    {GenreElement::Fonte, "Fonte", "Police"},
    {GenreElement::Alignement, "Alignement", "Alignement"},
    {GenreElement::Bordure, "Bordure", "Bordure"},
    {GenreElement::Padding, "Padding", "Marges intérieures"_ansi},
    {GenreElement::Curseur, "Cursor", "Curseur souris"},
    {GenreElement::MemoHtml, "MemoHtml", "Spécial Mémo html"_ansi},
    {GenreElement::Divers, "Div", "Divers"},
};

// In these tables the index is the item number kept in the form, and entry 0 is what Mot returns
// for an item out of range.
constexpr std::string_view kRepetitions[] = {"no-repeat", "repeat", "repeat-x", "repeat-y"};
constexpr std::string_view kGras[] = {"normal", "bold", "bolder", "lighter"};
constexpr std::string_view kSouligne[] = {"none", "underline", "line-through"};
// Entry 0 is empty and stands for no alignment; StockeSaisies then writes an empty value.
constexpr std::string_view kAlignements[] = {"", "left", "center", "right"};
// Same order and length as ListeTraits, since MotTrait and LibelleTrait pass from one to the other
// by index: "dashed" and "Trait tirets" both stand at 2.
constexpr std::string_view kMotsTraits[] = {"solid", "double", "dashed", "dotted", "groove", "ridge"};

// The item of `mot` in `mots`, `defaut` when none equals it.
template <size_t N>
int Item(const std::string_view (&mots)[N], std::string_view mot, int defaut)
{
    for (size_t i = 0; i < N; ++i)
        if (mots[i] == mot)
            return static_cast<int>(i);
    return defaut;
}

template <size_t N>
std::string_view Mot(const std::string_view (&mots)[N], int item)
{
    // An item outside the table, such as -1, gives the first word instead of a read past the
    // array.
    return item >= 0 && static_cast<size_t>(item) < N ? mots[item] : mots[0];
}

// The entry of the list equal to `texte`, else `defaut`.
std::string Choisit(const std::vector<std::string>& liste, const std::string& texte, const std::string& defaut)
{
    for (const std::string& item : liste)
        if (item == texte)
            return item;
    return defaut;
}

std::string Composantes(std::int32_t couleur)
{
    // Red is the low byte, then green, then blue: 33023 is 255 + 128 * 256 and gives "255,128,0".
    // The unsigned copy keeps the sign bit out of the shifts.
    const auto c = static_cast<std::uint32_t>(couleur);
    return std::to_string(c & 255u) + "," + std::to_string((c >> 8) & 255u) + "," + std::to_string((c >> 16) & 255u);
}

// Fills one colour line of the form and sets champ to the text of the pair. An rgba text is kept
// unchanged, so its exact alpha survives until a colour or an opacity is chosen; a value with "#"
// is rewritten as rgba, and other texts stay as they are.
void ChargeLigneCouleur(const std::string& valeur, std::string& champ, TLigneCouleur& ligne)
{
    if (CherchePosition(valeur, "rgba(", 0, true) >= 0) {
        std::int32_t couleur = 0;
        float alpha = 1.0f;
        if (AnalyseCouleurCSS(valeur, couleur, alpha)) {
            ligne.Couleur = couleur;
            // An alpha whose text is not in the list leaves Opacite empty; ActualiseOpacites,
            // called later by ChargeSaisies, turns that into "1".
            ligne.Opacite = Choisit(ListeOpacites(), FormateReel(alpha, 0), "");
        } else {
            ligne.Couleur = 0;
            ligne.Opacite.clear();
        }
        champ = valeur;
        return;
    }
    ligne.Couleur = ConvertitCouleurCSS(valeur);
    champ = valeur.find('#') != std::string::npos ? ConvertitHexaEnRgba(valeur.c_str()) : valeur;
    ligne.Opacite = ListeOpacites().front();
}

} // namespace

GenreElement GenreDeCode(std::string_view code)
{
    // Divers is left out of the search because it is the answer for whatever is not found, its own
    // code "Div" included. An element with an unknown code is therefore stored back as "Div".
    for (const Genre& g : kGenres)
        if (g.genre != GenreElement::Divers && g.code == code)
            return g.genre;
    return GenreElement::Divers;
}

std::string_view CodeDeGenre(GenreElement genre)
{
    return kGenres[static_cast<int>(genre)].code;
}

std::string_view TitreDeGenre(GenreElement genre)
{
    return kGenres[static_cast<int>(genre)].titre;
}

std::vector<std::string> ListeTaillesPolice()
{
    std::vector<std::string> liste;
    for (int n = 4; n <= 72; ++n)
        liste.push_back(std::to_string(n) + "pt");
    return liste;
}

std::vector<std::string> ListePixels(int max)
{
    std::vector<std::string> liste;
    // max is included, so 3 gives four entries. It must not be negative: ChargeSaisies calls
    // front() on the result to get "0px" as its default.
    for (int n = 0; n <= max; ++n)
        liste.push_back(std::to_string(n) + "px");
    return liste;
}

const std::vector<std::string>& ListeOpacites()
{
    // "1" has to stay first, since front() serves as the default opacity. Being static, the list
    // outlives the call and the reference stays valid.
    static const std::vector<std::string> liste{"1", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1"};
    return liste;
}

const std::vector<std::string>& ListeTraits()
{
    static const std::vector<std::string> liste{"Trait simple",
                                                "Trait double",
                                                "Trait tirets",
                                                std::string("Trait pointillés"_ansi),
                                                std::string("Trait enfoncé"_ansi),
                                                "Trait relief"};
    return liste;
}

const std::vector<std::string>& ListeCurseurs()
{
    static const std::vector<std::string> liste{"default", "pointer", "crosshair", "text", "wait"};
    return liste;
}

const std::vector<std::string>& ListeStylesMemoHtml()
{
    static const std::vector<std::string> liste{"blue", "silver", "black"};
    return liste;
}

bool EstEntierSeul(const std::string& texte, std::string& ecriture)
{
    // The text passes when the number read from it, written out again, has the same length. An
    // empty text fails, since a number has at least one digit. ecriture is filled in either case,
    // and ValeurTailleChoisie uses it even after a failure.
    ecriture = std::to_string(ConvertitAnsiEnEntier(texte));
    return ecriture.size() == texte.size();
}

TypeCouleur TypeCouleurDe(const std::string& base, const std::string& degrade)
{
    // The order of the tests decides: "transparent" wins even when a second colour is given, and a
    // second colour without a first counts as a gradient.
    if (base.empty() && degrade.empty())
        return TypeCouleur::Defaut;
    if (base == "transparent")
        return TypeCouleur::Transparente;
    if (degrade.empty())
        return TypeCouleur::Simple;
    return TypeCouleur::Degradee;
}

std::string ComposeRgba(std::int32_t couleur, std::string_view opacite)
{
    // An empty opacity is written as 1, so there are four components in either case: 255 with
    // "0.5" gives "rgba(255,0,0,0.5)".
    return "rgba(" + Composantes(couleur) + "," + std::string(opacite.empty() ? "1" : opacite) + ")";
}

std::int32_t CouleurInitiale(const std::string& valeur)
{
    std::int32_t couleur = 0;
    float alpha = 1.0f;
    // An unreadable value gives 0, black, whatever the parser may have left in couleur.
    return AnalyseCouleurCSS(valeur, couleur, alpha) ? couleur : 0;
}

std::string ChangeOpacite(const std::string& valeur, std::string_view opacite)
{
    std::int32_t r = 0, v = 0, b = 0;
    std::int32_t couleur = 0;
    // The masks keep each component within its byte. "rgba(10,20,30,1)" gives 10 + 5120 + 1966080
    // = 1971210, and with "0.5" becomes "rgba(10,20,30,0.5)". An empty value skips both branches
    // and comes out black.
    if (AnalyseRgba(valeur, r, v, b))
        couleur = (r & 255) + (v & 255) * 256 + (b & 255) * 65536;
    else if (!valeur.empty())
        couleur = ConvertitCouleurCSS(valeur);
    return ComposeRgba(couleur, opacite);
}

std::string_view MotRepetition(int item)
{
    return Mot(kRepetitions, item);
}

int ItemRepetition(std::string_view mot)
{
    return Item(kRepetitions, mot, 0);
}

std::string ValeurImage(std::string_view cheminFichier)
{
    // Slashes are turned round first so that TAnalyseFichier meets a single kind of separator.
    // Only the file name is kept: "C:/img/fond.png" gives "url(../images/fond.png)".
    return "url(../images/" + TAnalyseFichier(RemplaceTout(cheminFichier, "/", "\\")).NomFichier + ")";
}

std::string CheminApercuImage(const std::string& repDossier, const std::string& valeur)
{
    // Takes off what ValeurImage put round the name; a value without that wrapping is used as the
    // name itself.
    const std::string nom = RemplaceTout(RemplaceTout(valeur, "url(../images/", ""), ")", "");
    return JoinChemin(repDossier, "system\\images\\" + nom);
}

std::string AjouteFamille(const std::string& valeur, const std::string& entree)
{
    std::string resultat = valeur;
    if (!resultat.empty())
        resultat += ",";
    // Quotes hold a name with spaces together as one family: Arial followed by Times New Roman
    // gives Arial,"Times New Roman". An entry already in the list is added again.
    if (entree.find(' ') != std::string::npos)
        resultat += "\"" + entree + "\"";
    else
        resultat += entree;
    return resultat;
}

std::string ValeurTailleChoisie(const std::string& texte)
{
    if (texte == "inherit")
        return texte;
    std::string ecriture;
    // A text that is not a plain integer is reduced to the number read from it, without a unit;
    // CompleteTaillePt adds "pt" when the element is stored.
    return EstEntierSeul(texte, ecriture) ? ecriture + "pt" : ecriture;
}

std::string CompleteTaillePt(const std::string& texte)
{
    std::string ecriture;
    // Unlike ValeurTailleChoisie, this lets a text with its own unit through unchanged, and an
    // empty one too, so an unticked size stays empty.
    if (texte != "inherit" && EstEntierSeul(texte, ecriture))
        return ecriture + "pt";
    return texte;
}

std::string_view MotGras(int item) { return Mot(kGras, item); }
int ItemGras(std::string_view mot) { return Item(kGras, mot, 0); }
std::string_view MotItalique(bool italique) { return italique ? "italic" : "normal"; }
std::string_view MotSouligne(int item) { return Mot(kSouligne, item); }
int ItemSouligne(std::string_view mot) { return Item(kSouligne, mot, 0); }

std::string_view MotAlignement(int item)
{
    return Mot(kAlignements, item);
}

int ItemAlignement(std::string_view valeur)
{
    // An unknown word such as "justify" gives item 1, not 0: item 0 would make StockeSaisies erase
    // the value, while with 1 the pair's original text is stored.
    return valeur.empty() ? 0 : Item(kAlignements, valeur, 1);
}

std::string_view MotTrait(std::string_view libelle)
{
    const auto& traits = ListeTraits();
    for (size_t i = 0; i < traits.size(); ++i)
        if (traits[i] == libelle)
            return kMotsTraits[i];
    return kMotsTraits[0];
}

std::string_view LibelleTrait(std::string_view mot)
{
    return ListeTraits()[static_cast<size_t>(Item(kMotsTraits, mot, 0))];
}

std::string ComposeBordure(const std::string& epaisseur, std::string_view libelleTrait, std::int32_t couleur)
{
    // Only the number in epaisseur counts, as the lists supply texts like "2px". "2px" with "Trait
    // double" gives "2px double" and the colour; a thickness of zero drops style and colour and
    // gives "none".
    const std::int32_t n = ConvertitAnsiEnEntier(epaisseur);
    if (n == 0)
        return "none";
    return std::to_string(n) + "px " + std::string(MotTrait(libelleTrait)) + " " + ConvertitCouleurEnHexa(couleur);
}

// Returns a length with its unit. A plain integer gets "px" in the result only, and a text such as
// "50%" passes as it is. An empty text is also changed to "0" in the caller's string, so the form
// shows what was written.
std::string ComposantePixels(std::string& texte)
{
    std::string ecriture;
    if (EstEntierSeul(texte, ecriture))
        return ecriture + "px";
    if (texte.empty()) {
        texte = "0";
        return texte;
    }
    return texte;
}

std::string ComposeComposantes(std::string* textes, int nombre)
{
    std::string valeur;
    // textes must hold at least nombre strings. "4", an empty text and "50%" give "4px 0 50%".
    for (int i = 0; i < nombre; ++i) {
        if (i)
            valeur += " ";
        valeur += ComposantePixels(textes[i]);
    }
    return valeur;
}

std::string ComposeOmbre(std::array<std::string, 3>& textes, std::int32_t couleur)
{
    return ComposeComposantes(textes.data(), 3) + " " + ConvertitCouleurEnHexa(couleur);
}

std::vector<std::string> DecoupeValeur(const std::string& valeur)
{
    std::vector<std::string> parties;
    // The temporary object serves only to fill parties: "2px solid #000" gives three parts.
    TExplodeToArray(valeur, " ", &parties);
    return parties;
}

int PaireBordure(int bordure)
{
    // Border 0 uses pair 1, border 1 pair 4, border 2 pair 5 and so on, so no border falls on
    // pairs 2 and 3.
    return bordure == 0 ? 1 : bordure + 3;
}

namespace {

TProprieteSaisie& Propriete(TSaisiesElement& s, int paire)
{
    // Pairs count from 1 and the array from 0. paire is not checked; 0 would wrap round to a huge
    // index.
    return s.Proprietes[static_cast<size_t>(paire - 1)];
}

} // namespace

// Copies the weight, italic and underline choices into pairs 3 to 5, ticked pairs only; an
// unticked pair keeps its text, which StockeSaisies does not write. A loaded word missing from its
// table has become item 0 by then, so the table's first word replaces it here.
void ActualiseValeursFonte(TSaisiesElement& s)
{
    if (Propriete(s, 3).Cochee)
        Propriete(s, 3).Valeur = MotGras(s.Gras);
    if (Propriete(s, 4).Cochee)
        Propriete(s, 4).Valeur = MotItalique(s.Italique);
    if (Propriete(s, 5).Cochee)
        Propriete(s, 5).Valeur = MotSouligne(s.Souligne);
}

void ActualiseValeurRepetition(TSaisiesElement& s)
{
    // This keeps the pair's text in line with the choice; StockeSaisies takes the word from
    // Repetition itself.
    if (Propriete(s, 2).Cochee)
        Propriete(s, 2).Valeur = MotRepetition(s.Repetition);
}

void ActualiseOpacites(TSaisiesElement& s)
{
    if (s.Couleur != TypeCouleur::Simple && s.Couleur != TypeCouleur::Degradee)
        return;
    // Both lines are filled even for a simple colour, so the second has an opacity if the type
    // changes to a gradient.
    for (TLigneCouleur& ligne : s.Couleurs)
        if (ligne.Opacite.empty())
            ligne.Opacite = ListeOpacites().front();
}

bool ActualisePanneau(TSaisiesElement& s)
{
    switch (s.Genre) {
    case GenreElement::Couleur:
        ActualiseOpacites(s);
        break;
    case GenreElement::Image:
        ActualiseValeurRepetition(s);
        break;
    case GenreElement::Fonte:
        ActualiseValeursFonte(s);
        break;
    case GenreElement::MemoHtml:
    case GenreElement::Divers:
        // These two kinds have no text to derive and give false; alignment, borders, padding and
        // cursor are left untouched as well but give true.
        return false;
    default:
        break;
    }
    return true;
}

void ChoisitCouleur(TSaisiesElement& s, int ligne, std::int32_t couleur)
{
    TLigneCouleur& l = s.Couleurs[static_cast<size_t>(ligne)];
    l.Couleur = couleur;
    Propriete(s, ligne + 1).Valeur = ComposeRgba(couleur, l.Opacite);
}

void ChoisitOpacite(TSaisiesElement& s, int ligne, const std::string& opacite)
{
    s.Couleurs[static_cast<size_t>(ligne)].Opacite = opacite;
    std::string& valeur = Propriete(s, ligne + 1).Valeur;
    // The colour comes from the pair's text, not from the line's Couleur, so an empty pair becomes
    // black with the chosen opacity.
    valeur = ChangeOpacite(valeur, opacite);
}

void ChoisitTaille(TSaisiesElement& s, const std::string& texte)
{
    // The form keeps the text as entered while the pair gets the completed one: "12" stands beside
    // "12pt".
    s.Taille = texte;
    Propriete(s, 2).Valeur = ValeurTailleChoisie(texte);
}

void ChoisitFamille(TSaisiesElement& s, const std::string& entree)
{
    std::string& valeur = Propriete(s, 1).Valeur;
    valeur = AjouteFamille(valeur, entree);
}

void ChoisitHeritage(TSaisiesElement& s, int paire, bool herite)
{
    (paire == 1 ? s.FamilleHerite : s.TailleHerite) = herite;
    // Giving up inheritance leaves the pair empty, as the value it had before is not kept. paire
    // has to be 1 for the family or 2 for the size.
    Propriete(s, paire).Valeur = herite ? "inherit" : "";
    ActualiseValeursFonte(s);
}

void ChoisitAlignement(TSaisiesElement& s, int item)
{
    s.Alignement = item;
    Propriete(s, 1).Valeur = MotAlignement(item);
}

void RecomposeBordure(TSaisiesElement& s, int bordure)
{
    const TSaisieBordure& b = s.Bordures[static_cast<size_t>(bordure)];
    // The text is rebuilt whether or not the pair is ticked; the tick counts only when
    // StockeSaisies writes it.
    Propriete(s, PaireBordure(bordure)).Valeur = ComposeBordure(b.Epaisseur, b.Trait, b.Couleur);
}

void RecomposeBordures(TSaisiesElement& s)
{
    for (int b = 0; b < NombreBordures; ++b)
        RecomposeBordure(s, b);
}

void RecomposeCoins(TSaisiesElement& s)
{
    // ComposeComposantes works on the form's own strings, so empty corners also turn into "0" in
    // s.Coins.
    Propriete(s, PaireCoins).Valeur = ComposeComposantes(s.Coins.data(), static_cast<int>(s.Coins.size()));
}

void RecomposeOmbre(TSaisiesElement& s)
{
    Propriete(s, PaireOmbre).Valeur = ComposeOmbre(s.Ombre, s.CouleurOmbre);
}

void RecomposePadding(TSaisiesElement& s)
{
    Propriete(s, 1).Valeur = ComposeComposantes(s.Padding.data(), static_cast<int>(s.Padding.size()));
}

void ChargeSaisies(const TElementTheme& element, TSaisiesElement& s)
{
    // Starting from a fresh state keeps choices of a previously loaded element, perhaps of another
    // kind, from showing through.
    s = TSaisiesElement();
    s.Genre = GenreDeCode(element.Champ(champs_theme::Genre));
    for (int k = 1; k <= 7; ++k) {
        TProprieteSaisie& p = s.Proprietes[static_cast<size_t>(k - 1)];
        p.Macro = element.MacroPaire(k);
        // The tick follows from the value alone: a pair with a macro name but no value starts
        // unticked.
        p.Cochee = !element.ValeurPaire(k).empty();
    }
    auto valeur = [&](int k) -> const std::string& { return element.ValeurPaire(k); };
    auto prop = [&](int k) -> TProprieteSaisie& { return s.Proprietes[static_cast<size_t>(k - 1)]; };
    // A part missing from a short value reads as empty, so "4px" alone fills the first corner and
    // leaves the others blank.
    auto partie = [](const std::vector<std::string>& parties, size_t i) {
        return i < parties.size() ? parties[i] : std::string();
    };

    switch (s.Genre) {
    case GenreElement::Couleur:
        s.Couleur = TypeCouleurDe(valeur(1), valeur(2));
        // For the default and transparent types the pair texts stay empty, because StockeSaisies
        // writes those from s.Couleur.
        if (s.Couleur == TypeCouleur::Simple || s.Couleur == TypeCouleur::Degradee) {
            ChargeLigneCouleur(valeur(1), prop(1).Valeur, s.Couleurs[0]);
            if (s.Couleur == TypeCouleur::Degradee)
                ChargeLigneCouleur(valeur(2), prop(2).Valeur, s.Couleurs[1]);
        }
        ActualiseOpacites(s);
        break;
    case GenreElement::Image:
        prop(1).Valeur = valeur(1);
        prop(2).Valeur = valeur(2);
        s.Repetition = ItemRepetition(valeur(2));
        ActualiseValeurRepetition(s);
        break;
    case GenreElement::Fonte:
        for (int k = 1; k <= 5; ++k)
            prop(k).Valeur = valeur(k);
        // "inherit" leaves FamilleChoisie empty, whereas Taille below keeps the word.
        s.FamilleHerite = valeur(1) == "inherit";
        if (!s.FamilleHerite)
            s.FamilleChoisie = valeur(1);
        s.TailleHerite = valeur(2) == "inherit";
        s.Taille = valeur(2);
        s.Gras = ItemGras(valeur(3));
        s.Italique = valeur(4) == "italic";
        s.Souligne = ItemSouligne(valeur(5));
        // Has to come after Gras, Italique and Souligne are set, since it writes them into the
        // ticked pairs; earlier it would write the defaults over the loaded values.
        ActualiseValeursFonte(s);
        break;
    case GenreElement::Alignement:
        prop(1).Valeur = valeur(1);
        s.Alignement = ItemAlignement(valeur(1));
        break;
    case GenreElement::Bordure: {
        const std::vector<std::string> epaisseurs = ListePixels(MaxEpaisseurBordure);
        for (int b = 0; b < NombreBordures; ++b) {
            const int k = PaireBordure(b);
            // A border without a value keeps the initial thickness, style and colour of the form.
            if (!prop(k).Cochee)
                continue;
            prop(k).Valeur = valeur(k);
            const std::vector<std::string> parties = DecoupeValeur(valeur(k));
            TSaisieBordure& bordure = s.Bordures[static_cast<size_t>(b)];
            const std::string epaisseur = partie(parties, 0);
            // The last border takes only a thickness found in the list and otherwise "0px"; the
            // others keep whatever text is there. For "2px dashed #ff0000" the parts give "2px",
            // "Trait tirets" and the colour.
            if (b == NombreBordures - 1)
                bordure.Epaisseur = Choisit(epaisseurs, epaisseur, epaisseurs.front());
            else
                bordure.Epaisseur = epaisseur.empty() ? epaisseurs.front() : epaisseur;
            bordure.Trait = LibelleTrait(partie(parties, 1));
            bordure.Couleur = ConvertitCouleurCSS(partie(parties, 2));
        }
        prop(PaireCoins).Valeur = valeur(PaireCoins);
        const std::vector<std::string> coins = DecoupeValeur(valeur(PaireCoins));
        // Corners are taken as written, with no list to match.
        for (size_t i = 0; i < s.Coins.size(); ++i)
            s.Coins[i] = partie(coins, i);
        prop(PaireOmbre).Valeur = valeur(PaireOmbre);
        const std::vector<std::string> ombre = DecoupeValeur(valeur(PaireOmbre));
        const std::vector<std::string> pixels = ListePixels(MaxComposantePixels);
        // A length outside the list shows as "0px", but the pair keeps its original text until
        // RecomposeOmbre runs.
        for (size_t i = 0; i < s.Ombre.size(); ++i)
            s.Ombre[i] = Choisit(pixels, partie(ombre, i), pixels.front());
        // The colour is the fourth part, after the three lengths, the order in which ComposeOmbre
        // writes them.
        s.CouleurOmbre = ConvertitCouleurCSS(partie(ombre, 3));
        break;
    }
    case GenreElement::Padding: {
        prop(1).Valeur = valeur(1);
        const std::vector<std::string> parties = DecoupeValeur(valeur(1));
        for (size_t i = 0; i < s.Padding.size(); ++i)
            s.Padding[i] = partie(parties, i);
        break;
    }
    case GenreElement::Curseur:
        prop(1).Valeur = valeur(1);
        // A cursor outside the list shows as no choice, yet the pair still holds its text and that
        // is what gets stored.
        s.Curseur = Choisit(ListeCurseurs(), valeur(1), "");
        break;
    case GenreElement::MemoHtml:
        // Here the choice itself is stored, not the pair's text, so a style outside the list is
        // written back as empty.
        s.MemoHtml = Choisit(ListeStylesMemoHtml(), valeur(1), "");
        break;
    case GenreElement::Divers:
        prop(1).Valeur = valeur(1);
        break;
    }
}

void StockeSaisies(const TSaisiesElement& s, TElementTheme& element, std::uint8_t* policesModifiees)
{
    auto prop = [&](int k) -> const TProprieteSaisie& { return s.Proprietes[static_cast<size_t>(k - 1)]; };
    auto cochee = [&](int k) { return prop(k).Cochee ? prop(k).Valeur : std::string(); };

    // The comparison needs the old values and so must come before the clearing below. The flag is
    // set but never reset here, so one variable can gather changes over several elements.
    if (s.Genre == GenreElement::Fonte && policesModifiees &&
        (cochee(1) != element.Champ(champs_theme::Valeur1) || cochee(2) != element.ValeurPaire(2)))
        *policesModifiees = 1;

    element.Champ(champs_theme::Macro1).clear();
    element.Champ(champs_theme::Valeur1).clear();
    // Fields 5 to 16 are pairs 2 to 7. Clearing them all means a kind that writes fewer pairs
    // leaves no remains, while family, label, sub-headings and class pair are untouched.
    for (int n = champs_theme::Macro2; n < champs_theme::PremierReserve; ++n)
        element.Champ(n).clear();
    element.Champ(champs_theme::Genre) = std::string(CodeDeGenre(s.Genre));

    auto paire = [&](int k, const std::string& valeur) {
        // The reverse of MacroPaire: k = 5 gives 5 + 2 * 3 = 11, with the value at 12. The macro
        // name is written even when the value is empty, so an unticked pair keeps its name.
        const int macro = k == 1 ? champs_theme::Macro1 : champs_theme::Macro2 + 2 * (k - 2);
        element.Champ(macro) = prop(k).Macro;
        element.Champ(macro + 1) = valeur;
    };

    switch (s.Genre) {
    case GenreElement::Couleur: {
        std::string base;
        // For colours the type decides and the ticks are ignored; the default type writes two
        // empty values, which TypeCouleurDe reads back as default.
        if (s.Couleur == TypeCouleur::Transparente)
            base = "transparent";
        else if (s.Couleur == TypeCouleur::Simple || s.Couleur == TypeCouleur::Degradee)
            base = prop(1).Valeur;
        paire(1, base);
        paire(2, s.Couleur == TypeCouleur::Degradee ? prop(2).Valeur : std::string());
        break;
    }
    case GenreElement::Image:
        paire(1, cochee(1));
        paire(2, prop(2).Cochee ? std::string(MotRepetition(s.Repetition)) : std::string());
        break;
    case GenreElement::Fonte:
        // The size alone gets a missing "pt", so a bare "12" is stored as "12pt".
        for (int k = 1; k <= 5; ++k)
            paire(k, k == 2 ? CompleteTaillePt(cochee(2)) : cochee(k));
        break;
    case GenreElement::Alignement:
        paire(1, s.Alignement == 0 ? std::string() : prop(1).Valeur);
        break;
    case GenreElement::Bordure:
        for (int k = 1; k <= 7; ++k)
            paire(k, cochee(k));
        break;
    case GenreElement::Padding:
    case GenreElement::Curseur:
        paire(1, cochee(1));
        break;
    case GenreElement::MemoHtml:
        paire(1, s.MemoHtml);
        break;
    case GenreElement::Divers:
        // The tick is not consulted, so a text entered for a pair that was empty on loading is
        // still stored.
        paire(1, prop(1).Valeur);
        break;
    }
}
