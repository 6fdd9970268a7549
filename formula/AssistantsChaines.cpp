// The wizards of the string and number functions, and of the bar code.
#include <string>

#include "formula/AssistantsFormules.h"
#include "platform/TexteAnsi.h"

namespace {
using namespace plat::litteraux;
using G = GenreControle;

// Refusal messages are kept as views by the composition, which works because these constants live
// as long as the program.
constexpr std::string_view ChaineATraiter = "Chaîne à traiter"_ansi;
constexpr std::string_view ChaineATraiterObligatoire = "Chaîne à traiter obligatoire"_ansi;
constexpr std::string_view FormatObligatoire = "Format obligatoire";
constexpr std::string_view ChaineComplete = "Chaîne complète"_ansi;
constexpr std::string_view ChaineCompleteObligatoire = "Chaîne complète obligatoire"_ansi;

// --- AlphaFormate
constexpr std::string_view ChaineAFormaterObligatoire = "Chaine à formater obligatoire"_ansi;
constexpr TArgumentAssistant ArgAlphaFormate[] = {
    {"btnChaineAFormater", "Chaine à formater"_ansi, ChaineAFormaterObligatoire}};
// Suggestions only: the list is editable, so a typed mask reaches the call just as these do.
constexpr std::string_view Masques[] = {"A*", "Aa*", "9*", "99-99-99-99-99", "99 99 99 99 99"};
constexpr TControleAssistant CtlAlphaFormate[] = {
    {G::Apercu, "memoAffChaine", {}, {}, {}, 0},
    {G::ListeEditable, "cboFormat", "Masque de formatage :", Masques},
    {G::Libelle, {},
     "(A = lettre majuscule - a = lettre minuscule - x = Alpha-numérique sans changement - 9 = numérique"_ansi},
    {G::Libelle, {}, "Ex: A* = Tout en majuscule, Aa* = Première lettre en majuscule et le reste en minuscule...)"_ansi},
};
// Texte and Choisi take the position in the wizard's control table, labels and previews included,
// while Argument takes the position in its argument table. Here the preview is 0 and the mask list
// 1, so inserting or moving a control means renumbering the compose function.
void ComposeAlphaFormate(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), ChaineAFormaterObligatoire).Ajoute(s.Texte(1), FormatObligatoire);
}

// --- Arrondi
constexpr std::string_view ValeurObligatoire = "Valeur numérique obligatoire"_ansi;
constexpr TArgumentAssistant ArgArrondi[] = {
    {"btnChaineATraiter", "Valeur numérique à traiter"_ansi, ValeurObligatoire}};
constexpr TControleAssistant CtlArrondi[] = {
    {G::Edition, "edtPrecision", "Précision :"_ansi, {}, {}, 0, Chiffres},
    {G::Libelle, {}, "Exemple  :  #Arrondi[28.126;2] => 28.13"},
};
// Value 28.126 with precision 2 gives "28.126;2". Only an empty precision is refused, so 0 is
// accepted.
void ComposeArrondi(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), ValeurObligatoire).Ajoute(s.Texte(0), "Précision obligatoire"_ansi);
}

// --- ChaineLongueurFixe
constexpr TArgumentAssistant ArgChaineATraiter[] = {
    {"btnChaineATraiter", ChaineATraiter, ChaineATraiterObligatoire}};
// The order matters: position 1 is written as "D" by ComposeLongueurFixe, and any other choice as
// "G".
constexpr std::string_view Cadrages[] = {"Gauche", "Droite"};
constexpr TControleAssistant CtlLongueurFixe[] = {
    {G::Edition, "edtTailleMaxChaine", "Taille maximale de la chaîne :"_ansi, {}, "0", 0, Chiffres},
    {G::Edition, "edtCaractereRemplissage", "Caractère de remplissage :"_ansi, {}, {}, 0, UnCaractere},
    {G::Groupe, "grpCadrageChaine", "Cadrage de la chaine", Cadrages},
};
// True for "", "0" and "000", false for "10". It only looks for a character other than zero, so it
// relies on the field holding digits.
bool Nul(std::string_view chiffres)
{
    return chiffres.find_first_not_of('0') == std::string_view::npos;
}
// Writes four pieces: string, size, quoted fill character and side. The size needs its own rule
// because "0" is not empty and Ajoute would let it through. The fill character carries no message,
// so leaving it blank is not refused.
void ComposeLongueurFixe(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), ChaineATraiterObligatoire)
        .AjouteControle(s.Texte(0), Nul(s.Texte(0)), "Taille maximale supérieure à 0 obligatoire"_ansi)
        .Ajoute(EntreQuotes(s.Texte(1)))
        .Ajoute(s.Choisi(2) == 1 ? "D" : "G");
}

// --- CommencePar, Contient
constexpr TArgumentAssistant ArgCommencePar[] = {
    {"btnChaineComplete", ChaineComplete, ChaineCompleteObligatoire},
    {"btnChaineCommencePar", "chaîne \"commence par\""_ansi, "Chaîne commence par obligatoire"_ansi},
};
constexpr TControleAssistant CtlCommencePar[] = {{G::Libelle, {}, "Commence par"}};
constexpr std::string_view ContientObligatoire = "Chaîne contient par obligatoire"_ansi;
constexpr TArgumentAssistant ArgContient[] = {
    {"btnChaineComplete", ChaineComplete, ChaineCompleteObligatoire},
    {"btnChaineContient", "chaîne \"contient\""_ansi, ContientObligatoire},
};
constexpr std::string_view TypesAide[] = {"Chaîne de caractère"_ansi, "Objet multi-utilisateurs"};
constexpr TControleAssistant CtlContient[] = {
    {G::Groupe, "grpType", "Type aide", TypesAide},
    {G::Libelle, {}, "Contient"},
};
// Ties argument 0, the complete string, to choice 0 of control 0, the case in which
// ComposeContient writes it.
constexpr TConditionArgument CondContient[] = {{0, 0, 0, false}};
// The marker takes the first place when choice 1 is set, so an empty complete string is not
// refused then. The call has two pieces either way, with the searched text second.
void ComposeContient(TCompositionAppel& a, const TSaisieAssistant& s)
{
    if (s.Choisi(0) == 1)
        a.Ajoute("<MULTI_USERS>");
    else
        a.Ajoute(s.Argument(0), ChaineCompleteObligatoire);
    a.Ajoute(s.Argument(1), ContientObligatoire);
}

// --- EnleveEspaces
constexpr std::string_view Portees[] = {"Enlever caractères à droite"_ansi, "Enlever caractères à gauche"_ansi,
                                        "Enlever caractères à gauche et à droite"_ansi};
constexpr std::string_view TypesCaractere[] = {"Caractère \"ESPACE\""_ansi, "Autres caractères"_ansi};
// The closing 1, 1 of the edit line name control 1 and its choice 1, the same case in which
// ComposeEnleveEspaces writes that text.
constexpr TControleAssistant CtlEnleveEspaces[] = {
    {G::Groupe, "grpPorteeOperation", "Portée de l'opération"_ansi, Portees},
    {G::Groupe, "grpTypeCaractere", "Type", TypesCaractere},
    {G::Edition, "edtTypeCaractere", "Type caractère  :"_ansi, {}, {}, 0, UnCaractere, "lblTypeCaractere", 1, 1},
};
// The scope is written as its position plus one: right is 1, left is 2, both sides is 3, so
// reordering Portees would change the meaning of the calls. The third piece appears only for other
// characters; for spaces the call stops after two.
void ComposeEnleveEspaces(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), ChaineATraiterObligatoire).Ajoute(std::to_string(s.Choisi(0) + 1));
    if (s.Choisi(1) == 1)
        a.Ajoute(EntreQuotes(s.Texte(2)));
}

// --- Extrait: the length is written only while its box is ticked.
constexpr TArgumentAssistant ArgExtrait[] = {
    {"btnChaineATraiter", ChaineATraiter, ChaineATraiterObligatoire},
    {"btnPosition", "Position de départ pour l'extraction"_ansi, {}, "1"},
    {"btnLongueur", "Longueur à extraire"_ansi, {}, "1"},
};
constexpr TControleAssistant CtlExtrait[] = {
    {G::Case, "cacLongueurExtraite", "Saisir une longueur spécifique"_ansi},
    {G::Libelle, {}, "Exemple 1 :  #Extrait['ABCDEF';2;2] => BC"},
    {G::Libelle, {}, "Exemple 2 :  #Extrait['ABCDEF';2] => BCDEF"},
    {G::Libelle, {}, "Exemple 3 :  #Extrait['ABCDEF';-2] => EF"},
    {G::Libelle, {}, "Exemple 4 :  #Extrait['ABCDEF';1;-1] => ABCDE"},
    {G::Libelle, {}, "Exemple 5 :  #Extrait['ABCDEF';-3;-1] => DE"},
    {G::Libelle, {}, "Début de la chaîne = position 1"_ansi},
};
// Argument 2, the length, depends on control 0, the box. Ticked, 'ABCDEF' with 2 and 2 gives three
// pieces; cleared, it gives "'ABCDEF';2". Position and length have no message, so leaving either
// blank is not refused.
constexpr TConditionArgument CondExtrait[] = {{2, 0, 1, true}};

// --- PurgerCaracteres
constexpr TControleAssistant CtlPurger[] = {
    {G::Edition, "edtCaracteresAPurger", "Caractères à purger :"_ansi}};
// The raw text is tested rather than the quoted piece, since quotes around nothing would hide that
// the field is empty.
void ComposePurger(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), ChaineATraiterObligatoire)
        .AjouteControle(EntreQuotes(s.Texte(0)), s.Texte(0).empty(), "Caractères à purger obligatoire"_ansi);
}

// --- Remplacer
constexpr TArgumentAssistant ArgRemplacer[] = {
    {"btnChainerATraiter", ChaineATraiter, ChaineATraiterObligatoire},
    {"btnSousChaineARemplacer", "Sous-chaîne à remplacer"_ansi, "Sous-chaîne à remplacer obligatoire"_ansi},
    {"btnSousChaineRemplacement", "Sous-chaîne de remplacement"_ansi,
     "Sous-chaîne de remplacement obligatoire"_ansi},
};

// --- NumeriqueFormate: the parts of the numeric display format of zones.
constexpr std::string_view NumeriqueObligatoire = "Numérique à formater obligatoire"_ansi;
constexpr TArgumentAssistant ArgNumerique[] = {
    {"btnNumeriqueAFormater", "Numérique à formater"_ansi, NumeriqueObligatoire}};
constexpr std::string_view FormatsNumeriques[] = {"Défaut"_ansi, "Monétaire"_ansi, "Pourcentage"};
constexpr std::string_view PositionsSymbole[] = {"Devant", "Derrière"_ansi};
// This marker is written into the call as it stands; no step here turns it into a real space.
constexpr std::string_view SeparateursMilliers[] = {"<ESPACE>"};
// These are positions in FormatsNumeriques and must follow its order; position 0 is the default
// format.
constexpr int Monetaire = 1, Pourcentage = 2;
constexpr TControleAssistant CtlNumerique[] = {
    {G::Groupe, "grpFormatNumerique", "Formats", FormatsNumeriques},
    {G::Edition, "edtNombreDecimales", "Nombre de décimales :"_ansi, {}, "0", 0, Chiffres | ADroite},
    {G::Edition, "edtSymboleMonetaire", "Symbole monétaire :"_ansi, {}, {}, 0, 0, {}, 0, Monetaire},
    {G::Liste, "cboPositionSymbole", "Position symbole :", PositionsSymbole, {}, 1, 0, {}, 0, Monetaire},
    {G::Edition, "edtSeparateurDecimal", "Séparateur décimal :"_ansi, {}, ".", 0, RemplitSiVide},
    {G::Case, "cacSeparateurMilliers", "Séparateur milliers"_ansi},
    {G::ListeEditable, "cboSeparateurMilliers", {}, SeparateursMilliers},
    {G::Case, "cacVideSiZero", "Affichage une valeur vide si 0"},
};
// Writes seven pieces in fixed order, plus an eighth, "1", only when the box for zero is ticked.
// For an argument X, two decimals, percentage, a point and no thousands separator, the result is
// "X;2;%;1;.;0;", ending with an empty piece.
void ComposeNumerique(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), NumeriqueObligatoire).Ajoute(s.Texte(1).empty() ? "0" : s.Texte(1));
    const int format = s.Choisi(0);
    // Each branch adds exactly two pieces, symbol and position, so the separators that follow keep
    // their places. Percentage fixes the position at 1, the index of "Derrière"; the default
    // format leaves both empty.
    if (format == Monetaire)
        a.Ajoute(s.Texte(2), "Symbole monétaire non renseigné"_ansi).Ajoute(std::to_string(s.Choisi(3)));
    else if (format == Pourcentage)
        a.Ajoute("%").Ajoute("1");
    else
        a.Ajoute("").Ajoute("");
    // The thousands flag and its separator are both written even when the box is cleared, which
    // keeps the optional last piece in eighth place.
    a.Ajoute(s.Texte(4).empty() ? "." : s.Texte(4)).Ajoute(s.Choisi(5) == 1 ? "1" : "0").Ajoute(s.Texte(6));
    if (s.Choisi(7) == 1)
        a.Ajoute("1");
}

// --- CodeBarre: no formula argument; the field list is filled by the window from the step.
constexpr std::string_view TypesCodeBarre[] = {"ean8",    "ean13",   "code11", "code39", "code93",
                                               "code128", "codabar", "int25",  "msi",    "upc"};
constexpr TControleAssistant CtlCodeBarre[] = {
    {G::Liste, "cboTypeCodeBarre", "Type code barre :", TypesCodeBarre, {}, 1},
    {G::Liste, "cboChampNoCodeBarre", "Champ numéro code barre :"_ansi, {}, {}, -1, Triee},
};
// The field is refused when nothing is selected as well as when the selected text is empty; Ajoute
// alone would test only the text. The type is quoted, the field name is not.
void ComposeCodeBarre(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(EntreQuotes(s.Texte(0)))
        .AjouteControle(s.Texte(1), s.Choisi(1) < 0 || s.Texte(1).empty(),
                        "Nom champ numéro code barre obligatoire"_ansi);
}

// In the table below, 365 * 314 / 365 gives 314. The product must come first: in integers, 314 /
// 365 alone would be 0. Changing this constant scales the other dimension with it.
constexpr int HauteurEnleveEspaces = 365;

// One row per wizard: description, controls, compose function, conditions, then two dimensions and
// a button text where they differ from the defaults. CommencePar, Extrait and Remplacer name no
// compose function, as their calls consist of their arguments alone.
constexpr TModeleAssistant Modeles[] = {
    {{"TFenFmlAlphaFormate", "Assistant AlphaFormate", "#AlphaFormate[", ArgAlphaFormate}, CtlAlphaFormate,
     ComposeAlphaFormate},
    {{"TFenFmlArrondi", "Assistant Arrondi", "#Arrondi[", ArgArrondi}, CtlArrondi, ComposeArrondi},
    {{"TFenFmlChaineLongueurFixe", "Assistant Chaine longueur fixe", "#ChaineLongueurFixe[", ArgChaineATraiter},
     CtlLongueurFixe, ComposeLongueurFixe},
    {{"TFenFmlCommencePar", "Commence par", "#CommencePar[", ArgCommencePar}, CtlCommencePar},
    {{"TFenFmlContient", "Contient", "#Contient[", ArgContient}, CtlContient, ComposeContient, CondContient},
    {{"TFenFmlEnleveEspaces", "Assistant Enlève espaces"_ansi, "#EnleveEspaces[", ArgChaineATraiter},
     CtlEnleveEspaces, ComposeEnleveEspaces, {}, HauteurEnleveEspaces, HauteurEnleveEspaces * 314 / 365},
    {{"TFenFmlExtrait", "Assistant Extrait", "#Extrait[", ArgExtrait}, CtlExtrait, nullptr, CondExtrait},
    {{"TFenFmlPurgerCaracteres", "Assistant Purger caractères"_ansi, "#PurgerCaracteres[", ArgChaineATraiter},
     CtlPurger, ComposePurger},
    {{"TFenFmlRemplacer", "Assistant Remplacer", "#Remplacer[", ArgRemplacer}},
    {{"TFenFmlNumericFormate", "Assistant NumeriqueFormate", "#NumeriqueFormate[", ArgNumerique}, CtlNumerique,
     ComposeNumerique, {}, 0, 0, "OK"},
    {{"TFenFmlCodeBarre", "Assistant Code barre", "#CodeBarre[", {}}, CtlCodeBarre, ComposeCodeBarre},
};

} // namespace

// The span refers to the constant table above, so it stays valid throughout the program and the
// caller has nothing to free.
std::span<const TModeleAssistant> ModelesChaines()
{
    return Modeles;
}
