/*
 * Reads and writes the groups of parameters that a call task keeps in its block, with small
 * helpers for field names, table lists and PDF display codes. Fixed keys go through constexpr
 * tables that tie a key name to a member, so reading, writing and removal share one list.
 * Initialisations and passed parameters are numbered series read until the first empty number,
 * which is why their writers leave no gaps. The multi-edition also carries a query block, whose
 * ownership moves from the settings to the task's block on saving.
 */
#include "tasks/ParametresAppel.h"

#include <algorithm>

#include "qrb/ClesBloc.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "tasks/SeriesNumerotees.h"

namespace {

std::vector<std::string> Elements(std::string_view liste)
{
    std::vector<std::string> items;
    size_t debut = 0;
    // The "<=" lets a last empty item through: "A;" gives "A" and "", and an empty list gives one
    // empty item.
    while (debut <= liste.size()) {
        const size_t fin = std::min(liste.find(';', debut), liste.size());
        items.emplace_back(liste.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return items;
}

using E = TParamEncapsulationPdf;
using M = TParamMultiEditions;

// The storage's keys in their written order (the numbered pairs follow them).
constexpr cles::Cle<E> ClesEncapsulation[] = {
    {"TableFichierBinaire", &E::Table},
    {"ChampContenuFichierBinaire", &E::Contenu},
    {"ChampNomFichierBinaire", &E::Nom},
    {"ChampTailleFichierBinaire", &E::Taille},
    {"ChampTypeFichierBinaire", &E::Type},
    {"ChampDateFichierBinaire", &E::Date},
    {"ChampIdFiche", &E::IdFiche},
    {"CreationEnregEncapsuleOk", &E::Creation},
    {"IdListeStandardAActualiser", &E::ListeStandard, cles::Ecriture::SiRempli},
};

// The query's texts, written in this order when the multi-edition is on.
constexpr cles::Cle<M> ClesMultiEditions[] = {
    {"TablesBddRequete", &M::Tables},
    {"JointureBddRequete", &M::Jointure},
    {"ZoneGenereeRequete", &M::Zone},
    {"AliasZoneRequete", &M::Alias},
    {"NbExemplairesGenere", &M::NbExemplaires},
};

using F = TParamPanneauFlottant;
constexpr cles::Cle<F> ClesPanneauFlottant[] = {
    {"PanneauFlottantOk", &F::PanneauFlottantOk},
    {"PositionPanneauFlottant", &F::PositionPanneauFlottant},
    {"FermeturePanneauFlottant", &F::FermeturePanneauFlottant},
};

using D = TParamDocumentPDF;
// Keys marked SiRempli are written when they hold something; TypeAffichagePDF is the one here
// without that condition.
constexpr cles::Cle<D> ClesDocumentPDF[] = {
    {"TraitementCibleFormule", &D::TraitementCibleFormule, cles::Ecriture::SiRempli},
    {"NomFichierPDF", &D::NomFichierPDF, cles::Ecriture::SiRempli},
    {"TypeAffichagePDF", &D::TypeAffichagePDF},
    {"IdConteneur", &D::IdConteneur, cles::Ecriture::SiRempli},
};

// Whether a key of the multi-edition follows the block's child `i`.
bool CleMultiEditionApres(const TtplBlocQRB& bloc, size_t i)
{
    for (size_t n = i + 1; n < bloc.Enfants.size(); ++n) {
        const auto* p = CommeElement<TParametreType1QRB>(bloc.Enfants[n]);
        if (!p)
            continue;
        // The pagination key is compared by hand because it is not in ClesMultiEditions; Lit and
        // Ecrit also treat it separately.
        if (p->Cle == "DossierPaginationGlobaleOk")
            return true;
        for (const cles::Cle<M>& c : ClesMultiEditions)
            if (p->Cle == c.Nom)
                return true;
    }
    return false;
}

} // namespace

// The spans point to tables with static storage, so callers may keep them.
std::span<const cles::Cle<F>> TParamPanneauFlottant::Cles() { return ClesPanneauFlottant; }
std::span<const cles::Cle<D>> TParamDocumentPDF::Cles() { return ClesDocumentPDF; }

void LitInitialisations(const TtplBlocQRB& bloc, TListeInitialisations& liste)
{
    // Entries are appended to whatever the list already holds. A value without ";" is skipped but
    // does not end the series.
    for (size_t n = 1;; ++n) {
        const std::string valeur = bloc.LitParametre(CleNumerotee("InitialisationCle", n));
        if (valeur.empty())
            return;
        const size_t p = valeur.find(';');
        if (p == std::string::npos)
            continue;
        // A second ";" ends the field: in "NOM;CLIENT.NOM;X", p is 3 and q is 14, so 10 characters
        // are kept, "CLIENT.NOM". Without one, npos as the length takes the rest.
        const size_t q = valeur.find(';', p + 1);
        liste.push_back(std::make_unique<TInitialisationCle>(
            TInitialisationCle{valeur.substr(0, p), valeur.substr(p + 1, q == std::string::npos ? q : q - p - 1)}));
    }
}

void EcritInitialisations(TtplBlocQRB& bloc, const TListeInitialisations& liste)
{
    // Clearing the series first keeps higher numbers from an earlier, longer list from being read
    // back.
    SupprimeSerieNumerotee(bloc, "InitialisationCle");
    for (size_t i = 0; i < liste.size(); ++i)
        bloc.EcritParametre(CleNumerotee("InitialisationCle", i + 1), liste[i]->ZoneSource + ";" + liste[i]->ChampCible);
}

void LitParametresTransmis(const TtplBlocQRB& bloc, TListeParametresTransmis& liste)
{
    if (std::string zone = bloc.LitParametre("ZoneTransmise"); !zone.empty())
        liste.push_back(
            std::make_unique<TParametreTransmis>(TParametreTransmis{std::move(zone), bloc.LitParametre("NomVariable")}));
    for (size_t n = 1;; ++n) {
        std::string zone = bloc.LitParametre(CleNumerotee("ZoneTransmise", n));
        // The zone alone decides where the series ends; an empty alias is kept as an entry.
        if (zone.empty())
            return;
        liste.push_back(std::make_unique<TParametreTransmis>(
            TParametreTransmis{std::move(zone), bloc.LitParametre(CleNumerotee("NomVariable", n))}));
    }
}

void SupprimeParametresTransmis(TtplBlocQRB& bloc)
{
    bloc.SupprimeParametre("NomVariable");
    bloc.SupprimeParametre("ZoneTransmise");
    SupprimeSerieNumerotee(bloc, "NomVariable");
    SupprimeSerieNumerotee(bloc, "ZoneTransmise");
}

void EcritParametresTransmis(TtplBlocQRB& bloc, const TListeParametresTransmis& liste)
{
    // Numbers follow the written entries, so zones A, "", B become 1 and 2. Nothing is removed
    // here: call SupprimeParametresTransmis first, or leftover numbers and the unnumbered pair
    // would be read back along with the new series.
    size_t n = 0;
    for (const auto& p : liste) {
        if (p->Zone.empty())
            continue;
        ++n;
        bloc.EcritParametre(CleNumerotee("NomVariable", n), p->Alias);
        bloc.EcritParametre(CleNumerotee("ZoneTransmise", n), p->Zone);
    }
}

TListeParametresTransmis CopieParametresTransmis(const TListeParametresTransmis& liste)
{
    TListeParametresTransmis copie;
    // The list holds unique_ptr and cannot be copied directly, so each element is cloned; the
    // pointers must not be null.
    for (const auto& p : liste)
        copie.push_back(std::make_unique<TParametreTransmis>(*p));
    return copie;
}

std::string ProposeAlias(std::string_view zone)
{
    std::string_view alias = zone;
    if (const size_t p = zone.find('.'); p != std::string_view::npos) {
        alias = zone.substr(p + 1);
        alias = alias.substr(0, alias.find('.'));
    }
    // Just one capital P is dropped: "CLIENT.PNOM.X" gives "PNOM", then "NOM". The rule also
    // applies without a dot, so "PRIX" gives "RIX".
    if (!alias.empty() && alias.front() == 'P')
        alias.remove_prefix(1);
    return std::string(alias);
}

std::string NomChampSeul(std::string_view champ)
{
    const size_t p = champ.find('.');
    if (p == std::string_view::npos)
        return {};
    champ.remove_prefix(p + 1);
    return std::string(champ.substr(0, champ.find('.')));
}

bool MemesTables(std::string_view anciennes, std::string_view nouvelles)
{
    // Sorting makes the order irrelevant, but repeated items still count: "A;A;B" and "A;B" are
    // different.
    std::vector<std::string> a = Elements(anciennes), b = Elements(nouvelles);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

int IndiceAffichagePDF(std::string_view code)
{
    // The list order is not the code order: codes "0", "3", "1", "2" are items 0 to 3. Keep this
    // in step with the table in CodeAffichagePDF, its inverse; an unknown code such as "7" becomes
    // item 0, which maps back to "0".
    if (code == "1")
        return 2;
    if (code == "3")
        return 1;
    if (code == "2")
        return 3;
    return 0;
}

std::string_view CodeAffichagePDF(int indice)
{
    constexpr std::string_view codes[] = {"0", "3", "1", "2"};
    return indice >= 0 && indice < 4 ? codes[indice] : std::string_view();
}

void TParamEncapsulationPdf::Lit(const TtplBlocQRB& bloc)
{
    cles::LitBloc<E>(bloc, *this, ClesEncapsulation);
    // The slots are read without stopping at an empty one, so a pair keeps its position; slot 0 is
    // number 1 in the block.
    for (size_t n = 0; n < NombrePaires; ++n) {
        Champs[n] = bloc.LitParametre(CleNumerotee("ChampInitialise", n + 1));
        Valeurs[n] = bloc.LitParametre(CleNumerotee("ValeurInitialisee", n + 1));
    }
}

void TParamEncapsulationPdf::Ecrit(TtplBlocQRB& bloc) const
{
    cles::EcritBloc<E>(bloc, *this, ClesEncapsulation);
    for (size_t n = 0; n < NombrePaires; ++n) {
        const std::string champ = CleNumerotee("ChampInitialise", n + 1), valeur = CleNumerotee("ValeurInitialisee", n + 1);
        // Half a pair is treated as no pair and both keys are removed. Slots are not closed up: a
        // filled third slot keeps number 3 even if the second is empty.
        if (!Champs[n].empty() && !Valeurs[n].empty()) {
            bloc.EcritParametre(champ, Champs[n]);
            bloc.EcritParametre(valeur, Valeurs[n]);
        } else {
            bloc.SupprimeParametre(champ);
            bloc.SupprimeParametre(valeur);
        }
    }
}

void TParamEncapsulationPdf::Supprime(TtplBlocQRB& bloc)
{
    cles::SupprimeBloc<E>(bloc, ClesEncapsulation);
    for (size_t n = 1; n <= NombrePaires; ++n) {
        bloc.SupprimeParametre(CleNumerotee("ChampInitialise", n));
        bloc.SupprimeParametre(CleNumerotee("ValeurInitialisee", n));
    }
}

// Defined here and not in the header, where TtplBlocQRB is merely declared: destroying the
// unique_ptr needs its full type.
TParamMultiEditions::TParamMultiEditions() = default;
TParamMultiEditions::~TParamMultiEditions() = default;

void TParamMultiEditions::Lit(const TtplBlocQRB& bloc, TStructureQRB& document)
{
    cles::LitBloc<M>(bloc, *this, ClesMultiEditions);
    // The presence of a text is what counts, so even "0" would turn pagination on.
    Pagination = !bloc.LitParametre("DossierPaginationGlobaleOk").empty();
    if (bloc.ChercheBloc("tpl_requete", true))
        Requete.reset(document.CreeBlocRequete(bloc.ChercheBloc("tpl_requete", false)));
}

TtplBlocQRB& TParamMultiEditions::AssureRequete(TStructureQRB& document)
{
    if (!Requete)
        Requete.reset(document.CreeBlocRequete(nullptr));
    // The settings keep ownership; Lit may replace the block behind this reference, and Ecrit may
    // hand it over to the task.
    return *Requete;
}

void TParamMultiEditions::Ecrit(TtplBlocQRB& bloc, bool coche)
{
    // The query keeps the first old one's place when a key of the multi-edition follows it, so that
    // a task saved unchanged keeps its bytes; otherwise it goes last, after the keys this save added.
    int place = bloc.DonneIndexBloc("tpl_requete");
    if (place >= 0 && !CleMultiEditionApres(bloc, static_cast<size_t>(place)))
        place = -1;
    // The place had to be found before this removal. It stays usable afterwards, as it belongs to
    // the first query and nothing ahead of it goes away.
    bloc.SupprimeBlocs("tpl_requete");
    if (!coche) {
        for (std::string_view cle :
             {"TablesBddRequete", "JointureBddRequete", "ZoneGenereeRequete", "AliasZoneRequete", "DossierPaginationGlobaleOk"})
            bloc.SupprimeParametre(cle);
        return;
    }
    // After the move Requete is null and the block owns the query, so a later AssureRequete starts
    // an empty one. With children [a, query, b], place is 1, removal leaves [a, b], and inserting
    // at 1 restores the order.
    if (Requete && !Requete->Enfants.empty()) {
        Requete->Parent = &bloc;
        const auto position = place < 0 ? bloc.Enfants.end() : bloc.Enfants.begin() + place;
        bloc.Enfants.insert(position, std::move(Requete));
    }
    cles::EcritBloc<M>(bloc, *this, ClesMultiEditions);
    if (Pagination)
        bloc.EcritParametre("DossierPaginationGlobaleOk", "1");
    else
        bloc.SupprimeParametre("DossierPaginationGlobaleOk");
}
