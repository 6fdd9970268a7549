// The wizards of the functions that take one formula argument.
#include "formula/AssistantsFormules.h"
#include "platform/TexteAnsi.h"

namespace {
using namespace plat::litteraux;

// Strings with accented letters carry _ansi; plain ASCII ones such as DateObligatoire go without,
// since their bytes are the same in an ANSI code page.
constexpr std::string_view ChaineAConvertir = "Chaîne à convertir"_ansi;
constexpr std::string_view ChaineAConvertirObligatoire = "Chaîne à convertir obligatoire"_ansi;
constexpr std::string_view DateAConvertir = "Date à convertir"_ansi;
constexpr std::string_view DateObligatoire = "Date obligatoire";
constexpr std::string_view DateAFormater = "Date à formater"_ansi;
constexpr std::string_view DateAFormaterObligatoire = "Date à formater obligatoire"_ansi;
constexpr std::string_view ZoneObligatoire = "Zone obligatoire";

// An entry gives the button, its caption and the message saying that the argument is required.
// This one serves Abs, VersAlpha and VersNum, so a change of wording shows in all three.
constexpr TArgumentAssistant ArgChaine[] = {{"btnChaineAConvertir", ChaineAConvertir, ChaineAConvertirObligatoire}};
constexpr TArgumentAssistant ArgDateConvertir[] = {{"btnDateAConvertir", DateAConvertir, DateObligatoire}};
constexpr TArgumentAssistant ArgDateFormater[] = {{"btnDateAFormater", DateAFormater, DateAFormaterObligatoire}};
// Same button and caption as ArgDateFormater but with the shorter DateObligatoire message, hence
// an array of its own for NoSemaine.
constexpr TArgumentAssistant ArgNoSemaine[] = {{"btnDateAFormater", DateAFormater, DateObligatoire}};
constexpr TArgumentAssistant ArgLongueur[] = {{"btnValeurAConvertir", "Chaîne à évaluer"_ansi, ZoneObligatoire}};
// Shares its button name and message with ArgLongueur and differs only in the caption; Majuscule
// and Minuscule both use it.
constexpr TArgumentAssistant ArgValeur[] = {{"btnValeurAConvertir", "Valeur à convertir"_ansi, ZoneObligatoire}};
constexpr TArgumentAssistant ArgNomPropre[] = {{"btnChaineAConvertir", ChaineAConvertir, "Chaîne obligatoire"_ansi}};
constexpr TArgumentAssistant ArgVersHeure[] = {
    {"btnChaineAConvertir", "Nombre à convertir (en secondes)"_ansi, "Numérique obligatoire"_ansi}};
constexpr TArgumentAssistant ArgEmail[] = {
    {"btnEmailAValider", "Email à contrôler"_ansi, "Email à contrôler obligatoire"_ansi}};

// Only the class name, title, prefix and argument are given; the controls and compose function
// that entries in AssistantsLignes.cpp can add stay at their defaults. EmailValide comes after
// VersNum, so the table is not sorted and a search has to walk it. Each prefix occurs once.
constexpr TModeleAssistant Modeles[] = {
    {{"TFenFmlAbs", "Assistant valeur absolue", "#Abs[", ArgChaine}},
    {{"TFenFmlAnnee", "Assistant année seule"_ansi, "#Annee[", ArgDateConvertir}},
    {{"TFenFmlCodeJourSemaine", "Assistant Date code jour semaine", "#CodeJourSemaine[", ArgDateFormater}},
    {{"TFenFmlDebutMois", "Assistant Date début mois"_ansi, "#DebutMois[", ArgDateFormater}},
    {{"TFenFmlDebutSemaine", "Assistant Date début semaine"_ansi, "#DebutSemaine[", ArgDateFormater}},
    {{"TFenFmlFinMois", "Assistant Date fin mois", "#FinMois[", ArgDateFormater}},
    {{"TFenFmlFinSemaine", "Assistant Date fin de semaine", "#FinSemaine[", ArgDateFormater}},
    {{"TFenFmlJour", "Assistant Jour seul", "#Jour[", ArgDateConvertir}},
    {{"TFenFmlLongueur", "Assistant Calcul de la longueur d'une chaîne"_ansi, "#Longueur[", ArgLongueur}},
    {{"TFenFmlMajuscule", "Assistant Majuscule", "#Majuscule[", ArgValeur}},
    {{"TFenFmlMinuscule", "Assistant Minuscule", "#Minuscule[", ArgValeur}},
    {{"TFenFmlMois", "Assistant Mois seul", "#Mois[", ArgDateConvertir}},
    {{"TFenFmlNomPropre", "Assistant NomPropre (Majuscule à chaque groupe de mots)"_ansi, "#NomPropre[",
      ArgNomPropre}},
    {{"TFenFmlNoSemaine", "Assistant Date no semaine", "#NoSemaine[", ArgNoSemaine}},
    {{"TFenFmlVersAlpha", "Assistant Conversion vers Alpha-numérique"_ansi, "#VersAlpha[", ArgChaine}},
    {{"TFenFmlVersHeure", "Assistant VersHeure", "#VersHeure[", ArgVersHeure}},
    {{"TFenFmlVersNum", "Assistant Conversion vers Numérique"_ansi, "#VersNum[", ArgChaine}},
    {{"TFenFmlEmailValide", "Assistant Email valide", "#EmailValide[", ArgEmail}},
};

} // namespace

// The span refers to an array with static storage, so callers may keep it for the whole run.
std::span<const TModeleAssistant> ModelesSimples()
{
    return Modeles;
}
