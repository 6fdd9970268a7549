/*
 * Converts a chart's two data sources between the texts of its record and editable values, and
 * finds the lists and columns a chart can draw on. LitSeries and EcritSeries work on four parallel
 * ";"-joined texts; LitTableau and EcritTableau work on the Series and Etiquettes lists, with
 * AjusteTableau setting the table's size. ListesStandard and ColonnesListe share one recursive
 * walk over the document's blocks. Nothing is kept between calls: all state is in the arguments.
 */
#include "inspector/SourcesGraphe.h"

#include <functional>

#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "inspector/ProprietesGraphe.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"
#include "zones/CommeZone.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/StructureGraphique.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLTraitementIntegre.h"

namespace graphe {

namespace {

using namespace plat::litteraux;

std::string Joint(const std::vector<std::string>& t, std::string_view separateur)
{
    std::string r;
    for (size_t i = 0; i < t.size(); ++i)
        r += (i ? std::string(separateur) : std::string()) + t[i];
    return r;
}

std::string Defaut(std::string t, std::string_view defaut)
{
    return t.empty() ? std::string(defaut) : t;
}

// Every standard-list step of the items, depth first.
void PourChaqueListe(const TListeElementsQRB& elements, const std::function<void(const TtplBlocQRB&)>& f)
{
    for (const auto& e : elements) {
        const TtplBlocQRB* bloc = CommeElement<TtplBlocQRB>(e);
        // A null result skips the element with whatever is under it. Descent does not depend on
        // the block's name, so a list nested in another list is found too, after its parent.
        if (!bloc)
            continue;
        const TtplBlocQRB& b = *bloc;
        if (b.Nom == "tpl_traitement" && b.DonneTypeTraitement() == TRAITEMENT_LISTE_STANDARD)
            f(b);
        PourChaqueListe(b.Enfants, f);
    }
}

const TZoneTypeHTMLTraitementIntegre* PremierConteneur(const TStructFenetreIntegree* surface)
{
    if (surface)
        for (const TTableauZoneType* z : surface->DonneListeZones())
            if (z && z->CodeType == ZONE_TRAITEMENT_INTEGRE)
                return CommeZone<TZoneTypeHTMLTraitementIntegre>(z);
    return nullptr;
}

} // namespace

std::vector<TSerie> LitSeries(const TStructureGraphique& g)
{
    std::vector<TSerie> series;
    const TExplodeToArray colonnes(g.NoColonnesValeurs, ";"), couleurs(g.CouleursSeries, ";"),
        types(g.GraphesParticuliersSeries, ";"), fonds(g.CouleursFondCourbes, ";");
    for (int i = 0; i < colonnes.DonneNombre(); ++i) {
        const std::string c = colonnes.DonneElement(i);
        // With "2-4;7" the range gives columns 2, 3 and 4 and takes nothing from the other texts,
        // but it still uses up index 0, so column 7 reads its colour, type and background at index
        // 1. A range whose end is below its start gives no series.
        if (const size_t tiret = c.find('-'); tiret != std::string::npos) {
            const int fin = Chiffres(std::string_view(c).substr(tiret + 1));
            for (int k = Chiffres(c); k <= fin; ++k)
                series.push_back({std::to_string(k)});
            continue;
        }
        series.push_back({c, Defaut(couleurs.DonneElement(i), "Auto"), Defaut(types.DonneElement(i), "Auto"),
                          fonds.DonneElement(i) == "O"});
    }
    return series;
}

void EcritSeries(const std::vector<TSerie>& series, TStructureGraphique& g)
{
    std::vector<std::string> colonnes, couleurs, types, fonds;
    for (const TSerie& s : series) {
        colonnes.push_back(s.Colonne);
        couleurs.push_back(s.Couleur);
        types.push_back(s.Type);
        fonds.push_back(s.Fond ? "O" : "N");
    }
    // Ranges are not rebuilt: "2-4;7" comes back as "2;3;4;7", and each of the four texts then has
    // four elements, so one index serves them all.
    g.NoColonnesValeurs = Joint(colonnes, ";");
    g.CouleursSeries = Joint(couleurs, ";");
    g.GraphesParticuliersSeries = Joint(types, ";");
    g.CouleursFondCourbes = Joint(fonds, ";");
}

std::string NomSerie(int k)
{
    return std::string("Série "_ansi) + std::to_string(k);
}

std::string NomEtiquette(int k)
{
    return "Etiquette " + std::to_string(k);
}

TTableauManuel LitTableau(const TStructureGraphique& g)
{
    TTableauManuel t;
    const TListeStrings* series = g.Series.get();
    // Without series, labels in the record are ignored and AjusteTableau fills the still empty
    // table.
    if (!series || series->DonneNombre() == 0) {
        AjusteTableau(t, 1, 1);
        return t;
    }
    if (g.Etiquettes)
        for (int i = 0; i < g.Etiquettes->DonneNombre(); ++i)
            t.Etiquettes.push_back(g.Etiquettes->DonneChaine(i) ? *g.Etiquettes->DonneChaine(i) : std::string());
    for (int l = 0; l < series->DonneNombre(); ++l) {
        const std::string entree = series->DonneChaine(l) ? *series->DonneChaine(l) : std::string();
        const size_t barre = entree.find('|');
        t.Noms.push_back(entree.substr(0, barre));
        // Only the first "|" separates: "Nord|10;20" gives the name "Nord" and the values "10" and
        // "20", and an entry without "|" is all name. The loop below runs over the labels, so with
        // a single label "20" is dropped.
        const TExplodeToArray valeurs(barre == std::string::npos ? std::string() : entree.substr(barre + 1), ";");
        std::vector<std::string>& v = t.Valeurs.emplace_back();
        for (size_t k = 0; k < t.Etiquettes.size(); ++k)
            v.push_back(valeurs.DonneElement(static_cast<int>(k)));
    }
    return t;
}

void EcritTableau(const TTableauManuel& t, TStructureGraphique& g)
{
    if (!g.Series)
        g.Series = std::make_unique<TListeStrings>();
    if (!g.Etiquettes)
        g.Etiquettes = std::make_unique<TListeStrings>();
    g.Series->Vide();
    g.Etiquettes->Vide();
    for (size_t l = 0; l < t.Noms.size(); ++l) {
        std::vector<std::string> valeurs;
        // A row may be short or absent, so both bounds are tested and each entry gets exactly one
        // value per label. With three labels and the row "10", "20", the entry ends in "|10;20;".
        for (size_t k = 0; k < t.Etiquettes.size(); ++k)
            valeurs.push_back(l < t.Valeurs.size() && k < t.Valeurs[l].size() ? t.Valeurs[l][k] : std::string());
        g.Series->Ajoute(t.Noms[l] + "|" + Joint(valeurs, ";"));
    }
    for (const std::string& e : t.Etiquettes)
        g.Etiquettes->Ajoute(e);
}

void AjusteTableau(TTableauManuel& t, int series, int etiquettes)
{
    const size_t ns = static_cast<size_t>(series < 1 ? 1 : series), ne = static_cast<size_t>(etiquettes < 1 ? 1 : etiquettes);
    // Captions come from the position, not from the names in use: going from two series to four
    // adds "Série 3" and "Série 4". The resize that follows can then only shorten.
    while (t.Noms.size() < ns)
        t.Noms.push_back(NomSerie(static_cast<int>(t.Noms.size()) + 1));
    t.Noms.resize(ns);
    t.Valeurs.resize(ns);
    while (t.Etiquettes.size() < ne)
        t.Etiquettes.push_back(NomEtiquette(static_cast<int>(t.Etiquettes.size()) + 1));
    t.Etiquettes.resize(ne);
    // Short rows stay short, which EcritTableau allows for, but long ones are cut so that dropped
    // values do not come back if the label count grows again.
    for (auto& v : t.Valeurs)
        if (v.size() > ne)
            v.resize(ne);
}

void TableZonesGraphe(const TtplBlocQRB* bloc, TListeTabStrings& table)
{
    table.Vide();
    if (bloc)
        bloc->RecenseZones(table, false, false, false, false);
    table.TrieCroissant();
}

std::vector<std::string> ListesStandard(const TStructureQRB* document, const TStructFenetreIntegree* surface)
{
    std::vector<std::string> listes;
    if (surface)
        for (const TTableauZoneType* z : surface->DonneListeZones())
            if (z && z->CodeType == ZONE_TRAITEMENT_INTEGRE)
                listes.push_back(z->Id);
    if (document)
        PourChaqueListe(document->Elements,
                        [&](const TtplBlocQRB& b) { listes.push_back(plat::MajusculesAnsi(b.DonneNomCle())); });
    return listes;
}

bool ColonnesListe(const TStructureQRB* document, const TStructFenetreIntegree* surface, std::string_view nom,
                   std::vector<std::string>& colonnes)
{
    std::string cherche(nom);
    // With a container, `nom` is not used at all: the container's NomTraitement is searched for
    // instead. Without one, `nom` is compared as given, so it must already be in upper case, as
    // ListesStandard gives the step names.
    if (const TZoneTypeHTMLTraitementIntegre* c = PremierConteneur(surface))
        cherche = plat::MajusculesAnsi(c->NomTraitement);
    const TtplBlocQRB* liste = nullptr;
    if (document)
        PourChaqueListe(document->Elements, [&](const TtplBlocQRB& b) {
            // The walk does not stop at a match, so the test on `liste` keeps the first of several
            // lists with the same name.
            if (!liste && plat::MajusculesAnsi(b.DonneNomCle()) == cherche)
                liste = &b;
        });
    if (!liste)
        return false;
    const TtplBlocQRB* corps = liste->ChercheBloc("tpl_bloc_corps", false);
    if (!corps)
        return false;
    TListeTabStrings table;
    corps->RecenseZones(table, true, false, true, false);
    // Emptied only once both the list and its body are found, which leaves the caller's columns
    // untouched on failure.
    colonnes.clear();
    for (int i = 0; i < table.DonneNombre(); ++i) {
        const std::string* id = table.DonneCellule(i, 0);
        const std::string* type = table.DonneCellule(i, 1);
        colonnes.push_back((id ? *id : std::string()) + " (" + (type ? *type : std::string()) + ")");
    }
    return true;
}

} // namespace graphe
