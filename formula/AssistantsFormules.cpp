/*
 * Joins the wizard families into one list, finds a wizard by its call prefix and applies the rules
 * that its table describes. Visibility, enabling and window height are worked out from the current
 * choices, with the table's defaults standing in for choices not supplied. Composition then turns
 * the same choices and the entered texts into the pieces of the call. The rest gathers what
 * particular wizards offer: global variable names from the document and files, counter fields and
 * their maximum, and bar code fields. Nothing is cached between calls, so each result reflects the
 * arguments passed.
 */
#include "formula/AssistantsFormules.h"

#include <algorithm>

#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"

std::vector<const TModeleAssistant*> ModelesAssistants()
{
    std::vector<const TModeleAssistant*> modeles;
    // The spans are copied but their elements are not: the stored pointers lead into the family
    // tables, which must therefore outlive the list.
    for (const auto famille :
         {ModelesSimples(), ModelesDates(), ModelesChaines(), ModelesConditions(), ModelesFichiers(),
          ModelesLignes()})
        for (const TModeleAssistant& m : famille)
            modeles.push_back(&m);
    return modeles;
}

const TModeleAssistant* ModeleAssistant(std::string_view appel)
{
    // The comparison is exact and case-sensitive, and the first match wins, so with a repeated
    // prefix the order of the families decides.
    for (const TModeleAssistant* m : ModelesAssistants())
        if (m->Description.Appel == appel)
            return m;
    return nullptr;
}

bool ControleVisible(const TModeleAssistant& modele, int controle, std::span<const int> choix)
{
    if (controle < 0 || controle >= static_cast<int>(modele.Controles.size()))
        return false;
    const TControleAssistant& c = modele.Controles[static_cast<size_t>(controle)];
    if (c.SiControle < 0)
        return true;
    const auto i = static_cast<size_t>(c.SiControle);
    // A short or empty `choix` falls back on the default of the controlling control. For
    // #NbFichiersDansRepertoire with no choices, that default is 1, so control 2 is visible and
    // control 1 is not. SiControle must be a valid index in this model's table. Whether the
    // controlling control is itself visible is not considered.
    const int choisi = i < choix.size() ? choix[i] : modele.Controles[i].Choix;
    return choisi == c.SiChoix;
}

namespace {

// The state of an argument under the conditions of kind `visible`: true when no condition of
// that kind names it.
bool EtatArgument(const TModeleAssistant& modele, int argument, std::span<const int> choix, bool visible)
{
    // Conditions of one kind on the same argument add up: a single unmet one is enough to return
    // false. Those of the other kind are skipped, so visibility and enabling stay independent.
    for (const TConditionArgument& c : modele.Conditions) {
        if (c.Argument != argument || c.Visible != visible)
            continue;
        const auto i = static_cast<size_t>(c.Controle);
        const int choisi = i < choix.size() ? choix[i] : modele.Controles[i].Choix;
        if (choisi != c.Choix)
            return false;
    }
    return true;
}

} // namespace

bool ArgumentVisible(const TModeleAssistant& modele, int argument, std::span<const int> choix)
{
    return EtatArgument(modele, argument, choix, true);
}

bool ArgumentActif(const TModeleAssistant& modele, int argument, std::span<const int> choix)
{
    return EtatArgument(modele, argument, choix, false);
}

int HauteurClient(const TModeleAssistant& modele, std::span<const int> choix)
{
    if (modele.HauteurConcue <= 0)
        return 0;
    // One visible conditional control is enough for the full height. Controls without a condition
    // are ignored, since they show in both layouts.
    for (int i = 0; i < static_cast<int>(modele.Controles.size()); ++i)
        if (modele.Controles[static_cast<size_t>(i)].SiControle >= 0 && ControleVisible(modele, i, choix))
            return modele.HauteurConcue;
    return modele.HauteurReduite;
}

void ComposeModele(const TModeleAssistant& modele, TCompositionAppel& appel, const TSaisieAssistant& saisie)
{
    // A model's own composition takes over completely; it receives all the input and must itself
    // leave out what the current mode hides.
    if (modele.Compose) {
        modele.Compose(appel, saisie);
        return;
    }
    // One flag per argument, in table order. Only visibility counts here: an argument that is
    // shown but disabled is still flagged as written.
    std::vector<bool> ecrits;
    for (int i = 0; i < static_cast<int>(modele.Description.Arguments.size()); ++i)
        ecrits.push_back(ArgumentVisible(modele, i, saisie.Choix));
    ComposeArguments(appel, modele.Description.Arguments, saisie.Arguments, ecrits);
}

std::string EntreQuotes(std::string_view texte)
{
    std::string s = "'";
    s += texte;
    s += '\'';
    return s;
}

// --- Global variables

void AjouteNomsDefVar(std::string_view contenu, std::string_view marque, std::vector<std::string>& noms)
{
    // With the mark "DefVar['", the text "DefVar['A',1] DefVar['B',2]" gives A then B. `marque`
    // must not be empty, because an empty mark matches even at the end of the text and the loop
    // would not finish.
    for (size_t p = contenu.find(marque); p != std::string_view::npos; p = contenu.find(marque, p)) {
        p += marque.size();
        // Without a closing quote, find gives npos and min brings it back to the text's size; the
        // name then runs to the end and the next search stops the loop.
        const size_t fin = std::min(contenu.find('\'', p), contenu.size());
        std::string nom(contenu.substr(p, fin - p));
        if (std::find(noms.begin(), noms.end(), nom) == noms.end())
            noms.push_back(std::move(nom));
        p = fin;
    }
}

namespace {

// Used on raw file contents; lacking the "#", it matches the call both with and without that sign.
// Step formulas use the stricter mark below.
constexpr std::string_view MarqueDefVar = "DefVar['";
constexpr std::string_view MarqueAppelDefVar = "#DefVar['";

void AjouteNomsDeclares(const TStructureQRB& document, std::vector<std::string>& noms)
{
    const TtplBlocQRB* variables = document.TrouveBlocNomCle(nullptr, "tpl_variables_globales");
    if (!variables)
        return;
    for (const auto& e : variables->Enfants) {
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b)
            continue;
        std::string nom = b->LitParametre("NomVariable");
        if (std::find(noms.begin(), noms.end(), nom) == noms.end())
            noms.push_back(std::move(nom));
    }
}

void AjouteNomsFichiers(std::string_view repDossier, std::span<const std::string> fichiers,
                        std::vector<std::string>& noms)
{
    std::string rep(repDossier);
    // Adds the separator only when missing: "C:\D" and "sub/a.qrb" give
    // "C:\D\system\config\sub\a.qrb" once the slashes are turned.
    if (rep.empty() || rep.back() != '\\')
        rep += '\\';
    for (const std::string& relatif : fichiers) {
        std::string chemin = rep + "system\\config\\" + relatif;
        std::replace(chemin.begin(), chemin.end(), '/', '\\');
        if (const auto contenu = plat::LitFichierEntier(chemin))
            AjouteNomsDefVar(*contenu, MarqueDefVar, noms);
    }
}

// The DefVar calls of the step formulas of a print layout.
void AjouteNomsFormules(const TStructureQRB& document, std::vector<std::string>& noms)
{
    // Walks down four levels: step, block whose name contains "tpl_bloc_", its
    // "tpl_formule_toujours" blocks, then their entries of type QRB_ENTREE, whose text is
    // searched.
    for (const TtplBlocQRB* traitement : document.ListeBlocs("tpl_traitement"))
        for (const auto& e : traitement->Enfants) {
            const TtplBlocQRB* bloc = CommeElement<TtplBlocQRB>(e);
            if (!bloc || bloc->Nom.find("tpl_bloc_") == std::string::npos)
                continue;
            for (const auto& f : bloc->Enfants) {
                const TtplBlocQRB* formules = CommeElement<TtplBlocQRB>(f);
                if (!formules || formules->Nom != "tpl_formule_toujours")
                    continue;
                for (const auto& g : formules->Enfants)
                    if (g && g->Type == QRB_ENTREE)
                        AjouteNomsDefVar(CommeElement<TParametreType2QRB>(g)->Texte, MarqueAppelDefVar,
                                         noms);
            }
        }
}

} // namespace

std::vector<std::string> NomsVariablesGlobales(const TStructureQRB* document, std::string_view repDossier,
                                               std::span<const std::string> fichiers, bool* declares)
{
    std::vector<std::string> noms;
    if (document)
        AjouteNomsDeclares(*document, noms);
    // Must be read before the files and formulas add their names, or it would no longer tell
    // whether the document itself declares a variable.
    if (declares)
        *declares = !noms.empty();
    AjouteNomsFichiers(repDossier, fichiers, noms);
    if (document && document->Impression)
        AjouteNomsFormules(*document, noms);
    // The names are left unsorted: declared ones first, then those of the files, then those of the
    // formulas, with duplicates dropped across all three.
    return noms;
}

// --- Counter

std::vector<std::string> TablesCompteur(const TGestionnaireBDD* bdd)
{
    std::vector<std::string> tables;
    if (bdd)
        for (const auto& t : bdd->Tables)
            tables.push_back(t->Nom);
    std::sort(tables.begin(), tables.end());
    return tables;
}

std::vector<std::string> ChampsCompteur(const TGestionnaireBDD* bdd, std::string_view table)
{
    std::vector<std::string> champs;
    // A missing description, an empty table name and an unknown table all end in an empty list.
    const TTableBDD* t = bdd && !table.empty() ? bdd->ChercheTable(table) : nullptr;
    if (!t)
        return champs;
    for (const auto& c : t->Champs)
        if (c->Cle == "I" || c->Cle == "U")
            champs.push_back(c->DonneNomMajuscules());
    std::sort(champs.begin(), champs.end());
    return champs;
}

namespace {

using namespace plat::litteraux;
constexpr std::string_view MaximumFaible =
    " (FAIBLE) - attention le nombre de chiffres n'est pas facile à modifier sur des données existantes"_ansi;
constexpr std::string_view MaximumMoyen =
    " (MOYEN) - attention le nombre de chiffres n'est pas facile à modifier sur des données existantes"_ansi;
constexpr std::string_view MaximumBon = " (BON)";

} // namespace

TMaximumCompteur MaximumCompteur(std::string_view chiffres)
{
    // Only the digits edit feeds this; a text that is no small number counts as 1 digit.
    size_t n = 0;
    for (const char c : chiffres) {
        // The limit is tested before the new digit is added, so "1000" still passes while a
        // further digit resets n to 0. The string of nines built below thus stays at 1009
        // characters or fewer.
        if (c < '0' || c > '9' || n > 100) {
            n = 0;
            break;
        }
        n = n * 10 + static_cast<size_t>(c - '0');
    }
    if (n == 0)
        n = 1;
    // Up to 4 digits is weak, exactly 5 medium, 6 or more good: "3" gives 999 with the weak text,
    // "6" gives 999999 with the good one.
    const NiveauCompteur niveau = n <= 4 ? NiveauCompteur::Faible : n == 5 ? NiveauCompteur::Moyen : NiveauCompteur::Bon;
    std::string texte = "Compteur maximum possible : " + std::string(n, '9');
    texte += niveau == NiveauCompteur::Faible ? MaximumFaible : niveau == NiveauCompteur::Moyen ? MaximumMoyen : MaximumBon;
    return {std::move(texte), niveau};
}

// --- Bar code

std::vector<std::string> ChampsCodeBarre(const TStructureQRB* document, const TtplBlocQRB* traitement,
                                         const TGestionnaireBDD* bdd)
{
    std::vector<std::string> champs;
    if (!document || !traitement || !bdd)
        return champs;
    bool trouve = false;
    // `trouve` separates a step without the TableBDD key, which returns an empty list at once,
    // from one whose key was read.
    const std::string tables = document->LitConfig(traitement, "TableBDD", &trouve);
    if (!trouve)
        return champs;
    TListeStrings liste;
    bdd->ListeChamps(liste, tables, std::nullopt, false, std::string("A"));
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* c = liste.DonneChaine(i))
            champs.push_back(plat::MajusculesAnsi(*c));
    // Sorting comes after the upper-casing, because the comparison is by byte and changing the
    // case afterwards could break the order.
    std::sort(champs.begin(), champs.end());
    return champs;
}
