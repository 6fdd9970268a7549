// The wizards of the condition, the global variables and the counter.
#include "formula/AssistantsFormules.h"
#include "platform/TexteAnsi.h"

namespace {
using namespace plat::litteraux;
using G = GenreControle;

// The two shared texts differ in use: this one is the message for a missing name in both
// ComposeDefVar and ComposeVar, while the next is the caption of the name control in their two
// wizards.
constexpr std::string_view NomVariableObligatoire = "Nom de la variable obligatoire";
constexpr std::string_view NomVariableGlobale = "Nom de la variable globale :";

// --- Si
constexpr std::string_view SiObligatoire = "Condition <Si> obligatoire";
constexpr std::string_view AlorsObligatoire = "Condition <Alors> obligatoire";
constexpr TArgumentAssistant ArgSi[] = {
    {"btnSi", "Si", SiObligatoire},
    {"btnAlors", "Alors", AlorsObligatoire},
    {"btnSinon", "Sinon"},
};
// The order is relied on by ComposeSi, which takes position 1 as the numeric return type.
constexpr std::string_view TypesRetour[] = {"Alpha-Numérique"_ansi, "Numérique"_ansi};
constexpr TControleAssistant CtlSi[] = {
    {G::Liste, "cboTypeValeurRetour", "Type de la valeur de retour : ", TypesRetour}};
// Pieces go out in the order Si, Alors, Sinon, then "N" for a numeric result. With conditions a
// and b, no Sinon and a numeric type, the pieces are a, b, '' and N.
void ComposeSi(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), SiObligatoire).Ajoute(s.Argument(1), AlorsObligatoire);
    const bool numerique = s.Choisi(0) == 1;
    // The '' piece fills the place of a missing Sinon only when "N" follows. Without it "N" would
    // land in the third place and be read as the Sinon value. For an alphanumeric result the place
    // is simply left off.
    if (!s.Argument(2).empty())
        a.Ajoute(s.Argument(2));
    else if (numerique)
        a.Ajoute("''");
    if (numerique)
        a.Ajoute("N");
}

// --- DefVar
constexpr std::string_view ValeurObligatoire = "Valeur stockée obligatoire"_ansi;
constexpr TArgumentAssistant ArgDefVar[] = {{"btnDateAFormater", "Valeur à stocker"_ansi, ValeurObligatoire}};
constexpr TControleAssistant CtlDefVar[] = {{G::Edition, "edtNomVariable", NomVariableGlobale}};
void ComposeDefVar(TCompositionAppel& a, const TSaisieAssistant& s)
{
    // The test for a missing name reads the raw text and not the quoted piece, since quotes put
    // around an empty name would hide that it is empty.
    a.AjouteControle(EntreQuotes(s.Texte(0)), s.Texte(0).empty(), NomVariableObligatoire)
        .Ajoute(s.Argument(0), ValeurObligatoire);
}

// --- Var: the names are filled by the window; the column and its notes are shown by it when
// the document declares variables.
constexpr TControleAssistant CtlVar[] = {
    {G::ListeEditable, "cboNomVariableGlobale", NomVariableGlobale, {}, {}, 0, Triee},
    {G::Edition, "edtIndexValeur", "Nom de la colonne à traiter :"_ansi, {}, {}, 0, Cache, "lblIndexValeur"},
    {G::Libelle, "lblInfo1", "Facultatif : dans le cas où la variable globale contiendrait plusieurs valeurs."_ansi,
     {}, {}, 0, Cache},
    {G::Libelle, "lblInfo2",
     "Si la définition de la variable globale est une pure requête SQL : par exemple - SELECT RAISON_SOC, "
     "CODE_POSTAL as CP FROM identification"_ansi,
     {}, {}, 0, Cache},
    {G::Libelle, "lblInfo3",
     "La variable globale aura stocké le résultat de 2 colonnes appelées : RAISON_SOC et CP. Pour accéder à la "
     "valeur de CP saisissez : #Var['Nom variable';'CP']"_ansi,
     {}, {}, 0, Cache},
    {G::Case, "cacValeurRetourneeTypeNumerique", "Valeur retournée de type numérique"_ansi},
};
void ComposeVar(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.AjouteControle(EntreQuotes(s.Texte(0)), s.Texte(0).empty(), NomVariableObligatoire);
    if (!s.Texte(1).empty())
        a.Ajoute(EntreQuotes(s.Texte(1)));
    // The indexes given to Texte and Choisi are positions in CtlVar with the labels counted: the
    // checkbox is number 5 because a list, an edit box and three labels come before it. Adding or
    // moving a control there means changing the indexes here.
    if (s.Choisi(5) == 1)
        a.Ajoute("1");
}

// --- Compteur: the suffix always stands in the fifth place.
constexpr TArgumentAssistant ArgCompteur[] = {
    {"btnPrefixe", "Préfixe"_ansi},
    {"btnSuffixe", "Suffixe"},
};
// The first three controls must keep their places, because ComposeCompteur reads the table, the
// field and the number of digits as texts 0, 1 and 2.
constexpr TControleAssistant CtlCompteur[] = {
    {G::Liste, "cboTableCible", "Table cible :", {}, {}, 0, Triee},
    {G::Liste, "cboChampCible", "Champ cible :", {}, {}, -1, Triee},
    {G::Edition, "edtNombreChiffres", "Nombre de chiffres  :", {}, "6", 0, Chiffres},
    {G::Libelle, "lblMaximumPossible", {}},
    {G::Libelle, {},
     "Un compteur s'incrémente en fonction des valeurs différentes du préfixe - le suffixe n'est pas pris en "
     "compte dans l'incrémentation"_ansi},
    {G::Libelle, {},
     "Attention de ne pas définir des préfixes suceptibles d'être inclus les uns dans les autres. Par exemple : "
     "VDO et VDOS. "_ansi},
    {G::Libelle, {}, "[Préfixe] [Nombre de chiffres] [Suffixe] = Exemple VDO000001FR"_ansi},
};
void ComposeCompteur(TCompositionAppel& a, const TSaisieAssistant& s)
{
    // An empty or "0" digit count is replaced by "1" below, so the third piece is always filled.
    const std::string_view chiffres = s.Texte(2);
    // A name is accepted only when an item is selected and its text is not empty; either one
    // missing raises the message.
    a.AjouteControle(s.Texte(0), s.Choisi(0) < 0 || s.Texte(0).empty(), "Nom table cible obligatoire")
        .AjouteControle(s.Texte(1), s.Choisi(1) < 0 || s.Texte(1).empty(), "Nom champ cible obligatoire")
        .Ajoute(chiffres.empty() || chiffres == "0" ? "1" : chiffres);
    if (!s.Argument(0).empty())
        a.Ajoute(s.Argument(0));
    if (!s.Argument(1).empty()) {
        // An empty prefix piece is written only when a suffix follows. With suffix FR, no prefix
        // and 6 digits, the pieces are table, field, 6, an empty piece and FR; with neither prefix
        // nor suffix the call ends after the digits.
        if (s.Argument(0).empty())
            a.Ajoute("");
        a.Ajoute(s.Argument(1));
    }
}

// Each row ties a window's class name, title, formula opening and arguments to its controls and to
// the function that composes the call. Controls and composer must be changed together, as the
// composer finds its controls by position.
constexpr TModeleAssistant Modeles[] = {
    {{"TFenFmlSi", "Assistant Si", "#Si[", ArgSi}, CtlSi, ComposeSi},
    {{"TFenFmlDefVarGlobale", "Assistant définition Variable globale"_ansi, "#DefVar[", ArgDefVar}, CtlDefVar,
     ComposeDefVar},
    {{"TFenFmlVarGlobale", "Assistant Variable globale", "#Var[", {}}, CtlVar, ComposeVar},
    {{"TFenFmlCompteur", "Assistant Compteur", "#Compteur[", ArgCompteur}, CtlCompteur, ComposeCompteur},
};

} // namespace

std::span<const TModeleAssistant> ModelesConditions()
{
    return Modeles;
}
