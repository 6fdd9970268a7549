// The wizards of the date and time functions: units, period codes and format codes.
#include <string>

#include "formula/AssistantsFormules.h"
#include "platform/TexteAnsi.h"

namespace {
using namespace plat::litteraux;
using G = GenreControle;

constexpr std::string_view Tiret = "-";
constexpr std::string_view PlusMoins = "±"_ansi;
constexpr std::string_view NombreUnites = "Nombre d'unités à ajouter/soustraire"_ansi;
constexpr std::string_view PrefixerMoins = "Préfixer la formule par un signe \"-\" en cas de soustraction"_ansi;
// The number of units (or minutes) may be negative.
constexpr std::string_view BullesOperation[] = {{}, "Nombre négatif = soustraction"_ansi};
constexpr std::string_view DateObligatoire1 = "Date 1 obligatoire";
constexpr std::string_view DateObligatoire2 = "Date 2 obligatoire";
constexpr std::string_view DateACalculer = "Date à calculer obligatoire"_ansi;
constexpr std::string_view NombreJours = "Nombre de jours à ajouter/soustraire obligatoire"_ansi;
constexpr std::string_view DateAFormater = "Date à formater"_ansi;
constexpr std::string_view DateAFormaterObligatoire = "Date à formater obligatoire"_ansi;
constexpr std::string_view FormatObligatoire = "Format obligatoire";
constexpr std::string_view TypeOperation = "Type d'opération"_ansi;
constexpr std::string_view FormatLibre = "Format libre :";

// The code of a radio group's item: its position plus one.
std::string Code(const TSaisieAssistant& s, size_t groupe, int decalage = 1, int pas = 1)
{
    // The code is position times pas plus decalage. With the defaults, item 0 gives 1 and item 5
    // gives 6; with a step of 2 and an offset of 1, item 2 gives 5. Reordering the items of a
    // group read through this function changes the codes written in formulas.
    return std::to_string(s.Choisi(groupe) * pas + decalage);
}

// --- DateComposee
constexpr TArgumentAssistant ArgDateComposee[] = {
    {"btnJour", "Jour", "Jour obligatoire"},
    {"btnMois", "Mois", "Mois obligatoire"},
    {"btnAnnee", "Année"_ansi, "Année obligatoire"_ansi},
};

// --- DateEcartJours, HeureEcartMinutes
constexpr TArgumentAssistant ArgDateEcart[] = {
    {"btnDate1", "Date 1", DateObligatoire1},
    {"btnDate2", "Date 2", DateObligatoire2},
};
constexpr TArgumentAssistant ArgHeureEcart[] = {
    {"btnHeure1", "Heure 1", "Heure 1 obligatoire"},
    {"btnHeure2", "Heure 2", "Heure 2 obligatoire"},
};
// Shared by the two gap wizards that only need a dash between their arguments, for dates and for
// hours; neither has a composer in the table below.
constexpr TControleAssistant CtlTiret[] = {{G::Libelle, "lblTiret", Tiret}};

// --- DateHeureEcart
constexpr TArgumentAssistant ArgDateHeureEcart[] = {
    {"btnDate1", "Date/heure 1", DateObligatoire1},
    {"btnDate2", "Date/heure 2", DateObligatoire2},
};
// ComposeDateHeureEcart tests for position 1, the HH:MM:SS item, so these two must stay in this
// order.
constexpr std::string_view FormatsEcart[] = {"Minutes au format numérique"_ansi, "Heures/Minutes au format HH:MM:SS"};
constexpr TControleAssistant CtlDateHeureEcart[] = {
    {G::Groupe, "grpFormatValeurRetour", "Valeur retournée"_ansi, FormatsEcart, {}, 0, DeuxColonnes},
    {G::Libelle, "lblTiret", Tiret},
    {G::Libelle, "lblAide",
     "Prendre un objet de type date/heure ou le reconstituer par formule . Exemple : "
     "#DateHeureEcart[{ACTION.DATE_ALARME} + ' ' + {ACTION.HEURE_ALARME};{ACTION.DATE_FIN} + ' ' + "
     "{ACTION.HEURE_FIN}]"},
};
void ComposeDateHeureEcart(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), DateObligatoire1).Ajoute(s.Argument(1), DateObligatoire2);
    // Minutes are the unmarked case: choosing them adds no third piece, and choosing HH:MM:SS adds
    // "1".
    if (s.Choisi(0) == 1)
        a.Ajoute("1");
}

// --- DateOperation
constexpr TArgumentAssistant ArgDateOperation[] = {
    {"btnCleRecherche", "Date de base", DateACalculer},
    {"btnNbJours", NombreUnites, NombreJours},
};
// The position decides the code written by ComposeOperation: "Jour" gives 1, "Mois" 3 and "Année"
// 6. A new unit can only go at the end without shifting the codes of the others.
constexpr std::string_view UnitesDate[] = {"Jour", "Semaine", "Mois", "Trimestre", "Semestre", "Année"_ansi};
constexpr TControleAssistant CtlDateOperation[] = {
    {G::Groupe, "grpTypeOperation", "Unité"_ansi, UnitesDate},
    {G::Libelle, "lblPlusMoins", PlusMoins},
    {G::Libelle, "lblAide1", PrefixerMoins},
    {G::Libelle, "lblAide2", "Prendre un objet de type date ou le reconstituer par formule."},
};
// Serves both #DateOperation and #DateHeureOperation, which is possible because each has its unit
// group as control 0 and takes a base date and a number as arguments. The unit code is the third
// piece; the sign of the number travels inside the second one.
void ComposeOperation(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), DateACalculer).Ajoute(s.Argument(1), NombreJours).Ajoute(Code(s, 0));
}

// --- DateHeureOperation
constexpr TArgumentAssistant ArgDateHeureOperation[] = {
    {"btnCleRecherche", "Date/heure de base", DateACalculer},
    {"btnNbJours", NombreUnites, NombreJours},
};
// The codes here are not those of UnitesDate: the year is 1 and the day 5, against 6 and 1 there.
// The number shown in each caption must match the position plus one, which is what
// ComposeOperation writes.
constexpr std::string_view UnitesDateHeure[] = {"Année (1)"_ansi, "Trimestre (2)", "Mois  (3)", "Semaine (4)",
                                                "Jour (5)",        "Heure (6)",     "Minute (7)", "Seconde (8)"};
constexpr TControleAssistant CtlDateHeureOperation[] = {
    {G::Groupe, "grpTypeUnite", "Unités"_ansi, UnitesDateHeure, {}, 6},
    {G::Libelle, "lblPlusMoins", PlusMoins},
    {G::Libelle, "lblAide1", PrefixerMoins},
    {G::Libelle, "lblAide2",
     "Prendre un objet de type date/heure ou le reconstituer par formule . Exemple : {ACTION.DATE_ALARME} + ' ' + "
     "{ACTION.HEURE_ALARME}, ou une zone simple zone date (l'heure sera évaluée à 00:00:00)"_ansi},
};

// --- HeureOperation
constexpr TArgumentAssistant ArgHeureOperation[] = {
    {"btnHeure", "Heure de base", "Heure à calculer obligatoire"_ansi},
    {"AdvGlowButton1", "Nombre minutes à ajouter/soustraire"_ansi,
     "Nombre de minutes à ajouter/soustraire obligatoire"_ansi},
};
// There is no radio group here because the amount is in minutes, so the call needs no unit code
// and the model's composer is null.
constexpr TControleAssistant CtlHeureOperation[] = {
    {G::Libelle, "lblPlusMoins", PlusMoins},
    {G::Libelle, "lblAide1", PrefixerMoins},
    {G::Libelle, "lblAide2", "Prendre un objet de type heure ou le reconstituer par formule."},
};

// --- DateFormate: the codes do not follow the order of the items.
constexpr TArgumentAssistant ArgDateFormate[] = {
    {"btnDateAFormater", "Zone type Date ou DateHeure à formater"_ansi, DateAFormaterObligatoire},
};
// This array and CodesFormatsDate run in parallel: an item added or moved here needs the same
// change there, and the limit in ComposeDateFormate has to follow the new size.
constexpr std::string_view FormatsDate[] = {
    "Code jour (1 = lundi, 2 = mardi, ...)", "Jour seul", "Mois seul", "Année seule"_ansi, "No de semaine",
    "Format libre", "Littéral"_ansi};
// Indexed by the item's position. "Jour seul" at position 1 gives code 4 and "Année seule" at
// position 3 gives code 2, so Code() cannot be used for this group.
constexpr int CodesFormatsDate[] = {1, 4, 3, 2, 5, 6, 7};
// This is the position of "Format libre" in the group and not its code, which is 6.
// ComposeDateFormate compares it with the choice, and the free-format controls below carry it too.
constexpr int DateFormatLibre = 5;
constexpr TControleAssistant CtlDateFormate[] = {
    {G::Groupe, "grpTypeOperation", TypeOperation, FormatsDate},
    {G::Edition, "edtFormatLibre", FormatLibre, {}, {}, 0, Majuscules, "lblFormatLibre", 0, DateFormatLibre},
    {G::Libelle, "lblFormatLibre2",
     "(JJ pour jour - MM pour mois - AAAA pour année complète AA pour année courte) - HH pour heures - mm pour "
     "minutes - SS pour secondes"_ansi,
     {}, {}, 0, 0, {}, 0, DateFormatLibre},
};
// Writes the date, the code of the format and, for the free format only, the quoted pattern. A
// free format of JJ/MM gives the date, 6 and then 'JJ/MM' in quotes.
void ComposeDateFormate(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), DateAFormaterObligatoire);
    const int choix = s.Choisi(0);
    // The range test keeps the lookup inside the seven codes: when nothing is selected the choice
    // is negative, and code 1, that of the day code, is written instead.
    a.Ajoute(std::to_string(choix >= 0 && choix < 7 ? CodesFormatsDate[choix] : 1));
    // The pattern is asked for only with the free format, so text left in the box under another
    // format neither reaches the call nor raises the message.
    if (choix == DateFormatLibre)
        a.AjouteControle(EntreQuotes(s.Texte(1)), s.Texte(1).empty(), FormatObligatoire);
}

// --- HeureFormate
constexpr std::string_view HeureAFormaterObligatoire = "Heure à formater obligatoire"_ansi;
constexpr TArgumentAssistant ArgHeureFormate[] = {
    {"btnHeureAFormater", "Zone type Heure ou DateHeure à formater"_ansi, HeureAFormaterObligatoire},
};
constexpr std::string_view FormatsHeure[] = {"Secondes", "Minutes", "Format décimal"_ansi, "Format libre"};
// Again a position: the code written for the free format is 4, one more than this value.
constexpr int HeureFormatLibre = 3;
constexpr TControleAssistant CtlHeureFormate[] = {
    {G::Groupe, "grpTypeOperation", TypeOperation, FormatsHeure},
    {G::Edition, "edtFormatLibre", FormatLibre, {}, {}, 0, Majuscules, "lblFormatLibre", 0, HeureFormatLibre},
    {G::Libelle, "lblFormatLibre2", "(HH pour heure - MM pour minutes- SS pour secondes)", {}, {}, 0, 0, {}, 0,
     HeureFormatLibre},
};
// Unlike the date formats, the codes here follow the order of the items, so Code() is enough:
// "Secondes" gives 1 and "Format décimal" 3. The quoted pattern is a third piece for the free
// format only.
void ComposeHeureFormate(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), HeureAFormaterObligatoire).Ajoute(Code(s, 0));
    if (s.Choisi(0) == HeureFormatLibre)
        a.AjouteControle(EntreQuotes(s.Texte(1)), s.Texte(1).empty(), FormatObligatoire);
}

// --- Periods: code 2n+1 for "Début …", 2n+2 for "Fin …".
constexpr TArgumentAssistant ArgPeriode[] = {{"btnDateAFormater", DateAFormater, DateAFormaterObligatoire}};
// Each period takes two neighbouring places, start then end, and this order makes the plain
// position plus one give the paired codes: "Début semaine" at position 4 gives 5 and "Fin semaine"
// at 5 gives 6.
constexpr std::string_view Periodes[] = {
    "Début mois"_ansi,      "Fin mois",        "Début année"_ansi,        "Fin année"_ansi,
    "Début semaine"_ansi,   "Fin semaine",     "Début trimestre"_ansi,    "Fin trimestre",
    "Début semestre"_ansi,  "Fin semestre",    "Début quadrimestre"_ansi, "Fin quadrimestre"};
// Must list its periods in the same order as the pairs of Periodes, because ComposeDebutPeriode
// works out the code from the position alone. The quarter, half-year and four-month periods are
// not offered here.
constexpr std::string_view DebutsPeriode[] = {"Début mois"_ansi, "Début année"_ansi, "Début semaine"_ansi};
// Same rule as for the starts: month, year and week must stay in the order of the pairs in
// Periodes.
constexpr std::string_view FinsPeriode[] = {"Fin mois", "Fin année"_ansi, "Fin semaine"};
constexpr TControleAssistant CtlDatePeriode[] = {{G::Groupe, "grpType", "Type", Periodes}};
constexpr TControleAssistant CtlDebutPeriode[] = {{G::Groupe, "grpTypeOperation", TypeOperation, DebutsPeriode}};
constexpr TControleAssistant CtlFinPeriode[] = {{G::Groupe, "grpTypeOperation", TypeOperation, FinsPeriode}};
// The full list already alternates starts and ends, so the default step and offset give the right
// code, from 1 to 12.
void ComposeDatePeriode(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), DateAFormaterObligatoire).Ajoute(Code(s, 0));
}
// A step of 2 skips the "Fin" codes: month, year and week give 1, 3 and 5, the same values that
// ComposeDatePeriode writes for these periods.
void ComposeDebutPeriode(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), DateAFormaterObligatoire).Ajoute(Code(s, 0, 1, 2));
}
// An offset of 2 moves to the even codes: month, year and week ends give 2, 4 and 6.
void ComposeFinPeriode(TCompositionAppel& a, const TSaisieAssistant& s)
{
    a.Ajoute(s.Argument(0), DateAFormaterObligatoire).Ajoute(Code(s, 0, 2, 2));
}

constexpr int HauteurFormat = 465;
// The product is taken before the division because these are integers: 465 * 374 / 465 gives 374,
// while 374 / 465 worked out first would give 0.
constexpr int HauteurFormatReduite = HauteurFormat * 374 / 465;

// Rows that stop after the controls, or after the arguments as for #DateComposee, have no composer
// of their own, since their calls have no choice to add to the arguments. The three operation
// wizards also carry BullesOperation, whose empty first entry leaves the hint about negative
// numbers to the second argument.
constexpr TModeleAssistant Modeles[] = {
    {{"TFenFmlDateComposee", "Assistant Date composée"_ansi, "#DateComposee[", ArgDateComposee}},
    {{"TFenFmlDateEcartJours", "Assistant écart entre deux dates"_ansi, "#DateEcartJours[", ArgDateEcart}, CtlTiret},
    {{"TFenFmlDateHeureEcart", "Assistant écart entre deux objets dates/heures"_ansi, "#DateHeureEcart[",
      ArgDateHeureEcart},
     CtlDateHeureEcart, ComposeDateHeureEcart},
    {{"TFenFmlDateOperation", "Assistant Date opération"_ansi, "#DateOperation[", ArgDateOperation},
     CtlDateOperation, ComposeOperation, {}, 0, 0, {}, BullesOperation},
    {{"TFenFmlDateHeureOperation", "Assistant Date/Heure opération"_ansi, "#DateHeureOperation[",
      ArgDateHeureOperation},
     CtlDateHeureOperation, ComposeOperation, {}, 0, 0, {}, BullesOperation},
    {{"TFenFmlHeureEcartMinutes", "Assistant écart entre deux heures"_ansi, "#HeureEcartMinutes[", ArgHeureEcart},
     CtlTiret},
    {{"TFenFmlHeureOperation", "Assistant Heure opération"_ansi, "#HeureOperation[", ArgHeureOperation},
     CtlHeureOperation, nullptr, {}, 0, 0, {}, BullesOperation},
    {{"TFenFmlDateFormate", "Assistant DateFormate", "#DateFormate[", ArgDateFormate}, CtlDateFormate,
     ComposeDateFormate, {}, HauteurFormat, HauteurFormatReduite},
    {{"TFenFmlHeureFormate", "Assistant HeureFormate", "#HeureFormate[", ArgHeureFormate}, CtlHeureFormate,
     ComposeHeureFormate, {}, HauteurFormat, HauteurFormatReduite},
    {{"TFenFmlDatePeriode", "Assistant date période"_ansi, "#DatePeriode[", ArgPeriode}, CtlDatePeriode,
     ComposeDatePeriode},
    {{"TFenFmlDebutPeriode", "Assistant Date début période"_ansi, "#DebutPeriode[", ArgPeriode}, CtlDebutPeriode,
     ComposeDebutPeriode},
    {{"TFenFmlFinPeriode", "Assistant Date fin période"_ansi, "#FinPeriode[", ArgPeriode}, CtlFinPeriode,
     ComposeFinPeriode},
};

} // namespace

// The span points at a constant array with static storage, so the caller may keep it for the whole
// run.
std::span<const TModeleAssistant> ModelesDates()
{
    return Modeles;
}
