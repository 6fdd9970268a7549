/*
 * Turns a chain of tasks from block parameters into an editable list and back, and works out which
 * confirmation answers of other tasks an entry may depend on. Free functions parse and format
 * single entries and settings, and TModeleEnchainement builds on them. Charge has to run first,
 * because task lookups and condition labels rest on the task list it loads. After edits,
 * ActualiseCondition or VerifieConditions drops conditions that are no longer offered, and Ecrit
 * puts the result into a block.
 */
#include "tasks/Enchainement.h"

#include <algorithm>

#include "base/Explode.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"

namespace {

namespace tx = textes::taches;
namespace en = enchainement;
constexpr std::string_view CleEntree = "NomCleLien";
constexpr std::string_view CleSauvegarde = "ExecutionSauvegardeAutomatique";
constexpr std::string_view CleRechargement = "RechargementFicheAutomatique";

bool EgalSansCasse(std::string_view a, std::string_view b)
{
    return plat::MajusculesAnsi(a) == plat::MajusculesAnsi(b);
}

bool Contient(const std::vector<std::string>& v, std::string_view s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

void EcritReglage(TtplBlocQRB& bloc, std::string_view cle, const std::string& valeur)
{
    // AUTO is stored as the absence of the key, which LitReglageEnchainement reads back as AUTO.
    if (valeur == en::Auto)
        bloc.SupprimeParametre(cle);
    else
        bloc.EcritParametre(cle, valeur);
}

} // namespace

std::vector<TStructEnchainement> LitEntreesEnchainement(const TtplBlocQRB& bloc)
{
    std::vector<TStructEnchainement> entrees;
    // The index picks among parameters of the same name; the first empty value ends the loop, so
    // an entry stored after a gap would not be read.
    for (int i = 0;; ++i) {
        const std::string valeur = bloc.LitParametre(CleEntree, i);
        if (valeur.empty())
            return entrees;
        entrees.push_back(LitEntreeEnchainement(valeur));
    }
}

std::string LitReglageEnchainement(const TtplBlocQRB& bloc, std::string_view cle)
{
    std::string v = bloc.LitParametre(cle);
    return v.empty() ? std::string(en::Auto) : v;
}

TStructEnchainement LitEntreeEnchainement(std::string_view valeur)
{
    const TExplodeToArray parties(valeur, en::Separateur);
    TStructEnchainement e(parties.DonneElement(0));
    // This replaces the constructor's default mode: a bare task text leaves Mode empty, not
    // "toujours_executer", and IndiceModeEnchainement gives 0 for both.
    e.Mode = parties.DonneElement(1);
    e.Condition = parties.DonneElement(2);
    return e;
}

std::string TexteEntreeEnchainement(const TStructEnchainement& e)
{
    // A mode word other than the two conditional ones is dropped together with its condition, so
    // an unknown word does not survive a save.
    if (e.Mode != en::Si && e.Mode != en::PasSi)
        return e.Tache;
    return e.Tache + std::string(en::Separateur) + e.Mode + std::string(en::Separateur) + e.Condition;
}

int IndiceModeEnchainement(std::string_view mode)
{
    if (mode.empty() || mode == en::Toujours)
        return 0;
    if (mode == en::Si)
        return 1;
    return mode == en::PasSi ? 2 : -1;
}

std::vector<std::string> ClesDansTexte(std::string_view texte)
{
    std::vector<std::string> cles;
    // Quotes are taken in pairs and the search resumes after the closing one: "'A' + 'B'" gives A
    // and B, not the " + " between them.
    for (size_t debut = texte.find('\''); debut != std::string_view::npos;) {
        const size_t fin = texte.find('\'', debut + 1);
        if (fin == std::string_view::npos)
            break;
        if (fin > debut + 1)
            cles.emplace_back(texte.substr(debut + 1, fin - debut - 1));
        debut = texte.find('\'', fin + 1);
    }
    return cles;
}

bool ExcluDesEnchainements(std::uint16_t code, bool modeSauvegardeAuto)
{
    const TTypeLien* t = DonneTypeLien(code);
    // A code without a known type gives a null pointer and counts as not excluded.
    return t && (t->Chaine == ChaineLien::Jamais || (modeSauvegardeAuto && t->Chaine == ChaineLien::HorsSauvegardeAuto));
}

bool EstCleSauvegardeAuto(std::string_view cle)
{
    return EgalSansCasse(cle, en::CleSauvegardeAuto);
}

bool EstCleFichierQrbCharge(std::string_view cle)
{
    return EgalSansCasse(cle, en::CleFichierQrbCharge);
}

bool EstCleReservee(std::string_view cle)
{
    return cle == "SAUVEGARDEAUTOMATIQUE" || cle == "LIENFICHIERQRBCHARGE";
}

TModeleEnchainement::TModeleEnchainement(std::string ancienneCle, bool modeSauvegardeAuto)
    : ancienneCle_(std::move(ancienneCle)), modeSauvegardeAuto_(modeSauvegardeAuto)
{
}

void TModeleEnchainement::Charge()
{
    // The list must be loaded before the Tache lookups below; leaving out the old key keeps the
    // chain from being offered as an entry of itself.
    RafraichitTaches(ancienneCle_);
    if (const TStructTplLien* s = Tache(en::CleSauvegardeAuto); s && s->Bloc) {
        sauvegardeAutoConnue_ = true;
        for (const TStructEnchainement& e : LitEntreesEnchainement(*s->Bloc))
            textesSauvegardeAuto_.push_back(e.Tache);
    }
    const TStructTplLien* chaine = ancienneCle_.empty() ? nullptr : Tache(ancienneCle_);
    if (!chaine || !chaine->Bloc)
        return;
    Entrees = LitEntreesEnchainement(*chaine->Bloc);
    Sauvegarde = LitReglageEnchainement(*chaine->Bloc, CleSauvegarde);
    Rechargement = LitReglageEnchainement(*chaine->Bloc, CleRechargement);
}

void TModeleEnchainement::RafraichitTaches(std::string_view cleExclue)
{
    ChargeListeLiens(taches_);
    // possibles_ holds plain pointers to tasks owned by taches_, so it has to be rebuilt with the
    // list; do not keep pointers from TachesPossibles across this call.
    possibles_.clear();
    for (const auto& t : taches_)
        if (t->NomCle != cleExclue && !ExcluDesEnchainements(t->CodeType, modeSauvegardeAuto_))
            possibles_.push_back(t.get());
}

bool TModeleEnchainement::PeutConfirmer(std::string_view cle) const
{
    const TStructTplLien* t = Tache(cle);
    return t && DonneBlocLienAvecConfirmation(*t);
}

void TModeleEnchainement::AjouteConditions(std::string_view cle, std::vector<std::string>& vues,
                                           std::vector<std::string>& labels) const
{
    const TStructTplLien* t = Tache(cle);
    if (!t || !DonneBlocLienAvecConfirmation(*t) || Contient(vues, cle))
        return;
    // The key is noted before its type is examined, so a task named by several entries adds its
    // pair of labels once.
    vues.emplace_back(cle);
    const TTypeLien* type = DonneTypeLien(t->CodeType);
    const ConfirmationLien confirmation = type ? type->Confirmation : ConfirmationLien::Aucune;
    if (confirmation == ConfirmationLien::Enregistrement) {
        labels.push_back(plat::Complete(tx::FmtClicOui, {cle}));
        labels.push_back(plat::Complete(tx::FmtClicNon, {cle}));
    } else if (confirmation == ConfirmationLien::Message) {
        labels.push_back(plat::Complete(tx::FmtClicBouton1, {cle}));
        labels.push_back(plat::Complete(tx::FmtClicBouton2, {cle}));
    }
}

std::vector<std::string> TModeleEnchainement::ConditionsPossibles(int n) const
{
    std::vector<std::string> vues, labels;
    // Runs backwards so that the labels of the nearest entry come first; n is clamped to the last
    // entry, and -1 skips the loop.
    for (int i = std::min(n, static_cast<int>(Entrees.size()) - 1); i >= 0; --i)
        for (const std::string& cle : ClesDansTexte(Entrees[i].Tache))
            AjouteConditions(cle, vues, labels);
    // The automatic-save chain is not offered its own answers a second time. Its texts are taken
    // as one quoted key, so the first and last characters are cut: "'T1'" gives T1.
    if (sauvegardeAutoConnue_ && !EstCleSauvegardeAuto(ancienneCle_))
        for (const std::string& texte : textesSauvegardeAuto_)
            AjouteConditions(texte.size() < 2 ? std::string() : texte.substr(1, texte.size() - 2), vues, labels);
    return labels;
}

std::vector<std::string> TModeleEnchainement::ActualiseCondition(int i)
{
    if (i < 0 || i >= static_cast<int>(Entrees.size()))
        return {};
    // Entry i may depend on what runs before it, hence i - 1; for the first entry this leaves the
    // labels of the automatic-save chain.
    std::vector<std::string> labels = ConditionsPossibles(i - 1);
    TStructEnchainement& e = Entrees[i];
    const bool offerte = std::any_of(labels.begin(), labels.end(),
                                     [&](const std::string& l) { return EgalSansCasse(l, e.Condition); });
    if (!offerte) {
        e.Condition.clear();
        e.Mode.clear();
    }
    return labels;
}

void TModeleEnchainement::VerifieConditions()
{
    for (int i = 0; i < static_cast<int>(Entrees.size()); ++i) {
        TStructEnchainement& e = Entrees[i];
        // The labels depend on the task texts, which this loop leaves alone, so clearing one entry
        // cannot invalidate another and a single pass is enough.
        if (!Contient(ConditionsPossibles(i), e.Condition)) {
            e.Condition.clear();
            e.Mode.clear();
        }
    }
}

void TModeleEnchainement::Ecrit(TtplBlocQRB& bloc) const
{
    // Each call removes one occurrence; repeating until none is left keeps old entries from
    // lingering when the chain has become shorter.
    while (bloc.SupprimeParametre(CleEntree))
        ;
    // Counts written entries, not list positions: tasks A, "", B go to indexes 0 and 1, since a
    // gap would end the next reading early.
    int n = 0;
    for (const TStructEnchainement& e : Entrees)
        if (!e.Tache.empty())
            bloc.EcritParametre(CleEntree, TexteEntreeEnchainement(e), n++);
    EcritReglage(bloc, CleSauvegarde, Sauvegarde);
    EcritReglage(bloc, CleRechargement, Rechargement);
}
