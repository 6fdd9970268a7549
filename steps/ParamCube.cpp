/*
 * Moves a cube step's settings between the document tree and an editable record. Charge resets the
 * record, reads the tpl_config keys, then the column, measure and dimension blocks; Sauve takes
 * the reverse path, deleting the keys it owns before writing the ones that still apply and
 * rebuilding the child blocks. Key tables drive the reading and writing of measures and
 * dimensions, so both directions share one list of fields. The functions after Sauve work on the
 * document directly, without the record, and look up the edited step again at each call.
 */
#include "steps/ParamCube.h"

#include "base/Explode.h"
#include "base/Nombres.h"
#include "qrb/ClesBloc.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "steps/ParamAgenda.h"

namespace {

const TtplBlocQRB* Bloc(const std::unique_ptr<TGeneriqueQRB>& e)
{
    return CommeElement<TtplBlocQRB>(e);
}

void SiNonVide(TtplBlocQRB& b, std::string_view cle, const std::string& v)
{
    if (!v.empty())
        b.EcritParametre(cle, v);
}

// Three stored forms map to two fields: "0" forbids, "1" or a missing key allows everybody, and
// other text allows the users it lists. A stored "12;15" gives Autorise true and Codes "12;15". A
// key that is present but empty gives true with no codes, the same as "1".
void LitAutorisation(const TStructureQRB& d, const TtplBlocQRB* t, std::string_view cle, TAutorisationCube& a)
{
    bool present = false;
    const std::string v = d.LitConfig(t, cle, &present);
    a.Codes.clear();
    a.Autorise = !present || v != "0";
    if (present && v != "0" && v != "1")
        a.Codes = v;
}

// Inverse of LitAutorisation. A refusal wins over a filled Codes, so the list is not stored while
// Autorise is false and is gone after the next load.
std::string ValeurAutorisation(const TAutorisationCube& a)
{
    return !a.Autorise ? "0" : a.Codes.empty() ? "1" : a.Codes;
}

// Empties the first direct child block `nom` of its `enfant` blocks, or creates it last.
TtplBlocQRB& ConteneurVide(TStructureQRB& d, TtplBlocQRB& t, std::string_view nom, std::string_view enfant)
{
    if (TtplBlocQRB* b = t.ChercheBloc(nom, true)) {
        // Only the `enfant` blocks go; the container itself stays, and with it its place among the
        // step's children.
        b->SupprimeBlocs(enfant);
        return *b;
    }
    t.Enfants.push_back(std::make_unique<TtplBlocQRB>(nom, &d, &t));
    // The block lives on the heap and Enfants holds just its pointer, so the reference stays valid
    // when the vector grows. Sauve relies on this while it adds children.
    return *static_cast<TtplBlocQRB*>(t.Enfants.back().get());
}

TtplBlocQRB& AjouteEnfant(TStructureQRB& d, TtplBlocQRB& parent, std::string_view nom)
{
    parent.Enfants.push_back(std::make_unique<TtplBlocQRB>(nom, &d, &parent));
    return *static_cast<TtplBlocQRB*>(parent.Enfants.back().get());
}

using cles::Ecriture;
constexpr Ecriture Garde = Ecriture::SiRempliSinonGarde;

// A measure's keys before its source and after it (a width of "Auto" is not written).
using V = TPtesValeurs;
constexpr cles::Cle<V> ClesValeurTete[] = {
    {"Titre", &V::Titre},
    {"Style", &V::Style, Garde},
};
constexpr cles::Cle<V> ClesValeurSource[] = {
    {"ValeurSource", &V::ValeurSource},
    {"ValeurFormule", &V::ValeurFormule},
};
constexpr cles::Cle<V> ClesValeurSuite[] = {
    {"LargeurColonne", &V::LargeurColonne, Garde},
    {"TotalAffiche", &V::TotalAffiche, Garde},
    {"Cumul", &V::Cumul, Garde},
    {"Invisible", &V::Invisible, Garde},
    {"ZoneDedoublonneur", &V::ZoneDedoublonneur, Garde},
};

// A dimension's keys, then its chart's, written only with a chart type.
using D = TPtesDimensions;
constexpr cles::Cle<D> ClesDimension[] = {
    {"Titre", &D::Titre},
    {"Active", &D::Active},
    {"Style", &D::Style, Garde},
    {"MoisEnClair", &D::MoisEnClair, Garde},
    {"JourEnClair", &D::JourEnClair, Garde},
};
constexpr cles::Cle<D> ClesGraphiqueDimension[] = {
    {"TypeGraphique", &D::TypeGraphique},
    {"NoColonnesSelectionnees", &D::NoColonnesSelectionnees, Garde},
};

// Keys that Sauve deletes before writing. An optional key is written only when its setting is
// filled or on, so without its entry here an old value would survive being cleared. FichierAscii,
// ModifierTypeAutorise, ModifierDimensionCroiseeAutorise and ModifierValeurCroiseeAutorise are not
// written again, so a save drops them for good. DimensionCroisee and ValeurCroisee are left out on
// purpose of the split: other functions own them.
const char* const ClesRetirees[] = {"TableBDD", "CheminFichier", "CheminBase", "FiltreFixeBDD", "JointureBDD",
                                    "FichierAscii", "DimensionsCalculees", "TitreCube", "NumerotationLignes",
                                    "NbDimensionsMax", "Tri", "ModifierDimensionsAutorise", "ReconstruireCubeAutorise",
                                    "PressePapierAutorise", "ForcerReconstructionCube", "ModifierTypeAutorise",
                                    "ModifierDimensionCroiseeAutorise", "ModifierValeurCroiseeAutorise", "ModeListeOk"};

} // namespace

const std::array<std::string_view, 3>& CheminsBaseCube()
{
    static const std::array<std::string_view, 3> chemins{"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>",
                                                         "<REP_DOSSIER_WORK_USERS>"};
    return chemins;
}

// The three tables are read in turn into one record. A filled "TotalAffiche1" then replaces
// whatever "TotalAffiche" gave; EcritValeur writes just the latter, so a step saved once carries
// the total under a single key.
std::unique_ptr<TPtesValeurs> LitValeur(const TtplBlocQRB& b)
{
    auto v = std::make_unique<TPtesValeurs>();
    for (auto cles : {std::span<const cles::Cle<V>>(ClesValeurTete), std::span<const cles::Cle<V>>(ClesValeurSource),
                      std::span<const cles::Cle<V>>(ClesValeurSuite)})
        cles::LitBloc(b, *v, cles);
    // The total's older key.
    if (std::string total = b.LitParametre("TotalAffiche1"); !total.empty())
        v->TotalAffiche = std::move(total);
    return v;
}

// Tables are written in the order head, source, rest. A measure has one origin: when both
// ValeurSource and ValeurFormule are filled, the source is written and the formula is not.
void EcritValeur(TtplBlocQRB& b, const TPtesValeurs& v)
{
    cles::EcritBloc<V>(b, v, ClesValeurTete);
    // The source, or else the formula.
    const bool source = !v.ValeurSource.empty();
    // Picks exactly one row of ClesValeurSource: offset 0 is the source, offset 1 the formula.
    // Swapping the rows of that table would swap the choice. With both empty, the formula row is
    // the one used.
    cles::EcritBloc<V>(b, v, std::span<const cles::Cle<V>>(ClesValeurSource).subspan(source ? 0 : 1, 1));
    // The record is const, so the "Auto" width is blanked on a copy; the empty width is then
    // skipped by its write mode.
    TPtesValeurs suite = v;
    if (suite.LargeurColonne == "Auto")
        suite.LargeurColonne.clear();
    cles::EcritBloc<V>(b, suite, ClesValeurSuite);
}

std::unique_ptr<TPtesDimensions> LitDimension(const TtplBlocQRB& b)
{
    auto d = std::make_unique<TPtesDimensions>();
    cles::LitBloc<D>(b, *d, ClesDimension);
    cles::LitBloc<D>(b, *d, ClesGraphiqueDimension);
    return d;
}

// Without a chart type the series numbers are not written either, even when filled, so on a fresh
// block they are lost at the next load.
void EcritDimension(TtplBlocQRB& b, const TPtesDimensions& d)
{
    cles::EcritBloc<D>(b, d, ClesDimension);
    if (!d.TypeGraphique.empty())
        cles::EcritBloc<D>(b, d, ClesGraphiqueDimension);
}

namespace {

// Shifts each part of a semicolon list and joins the results again. "2;4" with -1 gives "1;3", and
// "1;3" with 1 gives "2;4". The text is rebuilt from integers, so the original spelling of a part,
// such as leading zeros, is not kept.
std::string DecaleNumeros(std::string_view texte, int decalage)
{
    TExplodeToArray parties(texte, ";");
    std::string r;
    for (int i = 0; i < parties.DonneNombre(); ++i) {
        if (i)
            r += ';';
        r += FormateEntier(ConvertitAnsiEnEntier(parties.DonneElement(i)) + decalage);
    }
    return r;
}

} // namespace

std::string NumerosAffiches(std::string_view stockes)
{
    return DecaleNumeros(stockes, -1);
}

std::string NumerosStockes(std::string_view affiches)
{
    return affiches.empty() ? "2" : DecaleNumeros(affiches, 1);
}

bool TParamCube::Charge(const TStructureQRB& d)
{
    *this = TParamCube();
    const TtplBlocQRB* t = TraitementEdite(d);
    if (!t)
        return false;
    const auto lit = [&](std::string_view cle, bool* present = nullptr) { return d.LitConfig(t, cle, present); };
    TableBDD = lit("TableBDD");
    JointureBDD = lit("JointureBDD");
    FiltreFixeBDD = lit("FiltreFixeBDD");
    bool present = false;
    const std::string base = lit("CheminBase", &present);
    // A missing key selects the first folder (0), while a key with an unknown value selects none
    // (-1). The loop then sets the index on a match: "<REP_DOSSIER_WORK_TMP>" gives 1. It does not
    // run when the key is missing, which leaves the 0 in place.
    CheminBase = present ? -1 : 0;
    for (std::size_t i = 0; present && i < CheminsBaseCube().size(); ++i)
        if (base == CheminsBaseCube()[i])
            CheminBase = static_cast<int>(i);
    CheminFichier = lit("CheminFichier");
    std::vector<std::string> calculees;
    TExplodeToArray(lit("DimensionsCalculees"), ";", &calculees);
    TitreCube = lit("TitreCube");
    NumerotationLignes = lit("NumerotationLignes") == "1";
    const std::string max = lit("NbDimensionsMax", &present);
    // A missing key and "0" both become "1". An empty stored value passes through here, and Sauve
    // turns it into "1".
    NbDimensionsMax = present && max != "0" ? max : "1";

    for (const auto& e : t->Enfants)
        if (const TtplBlocQRB* b = Bloc(e); b && b->Nom == "tpl_colonne") {
            auto c = std::make_unique<TPtesColonneExportees>();
            c->ChampSource = b->LitParametre("ChampSource");
            c->FormuleSource = b->LitParametre("FormuleSource");
            // Not stored in the block: it is derived from which key is filled, with the field
            // winning over the formula. Sauve uses it to choose the single key it writes.
            c->TypeSource = c->ChampSource.empty() ? 1 : 0;
            c->Format = b->LitParametre("Format");
            c->Entete = b->LitParametre("Entete");
            Colonnes.push_back(std::move(c));
        }
    if (const TtplBlocQRB* vals = t->ChercheBloc("tpl_valeurs", true))
        for (const auto& e : vals->Enfants)
            if (const TtplBlocQRB* b = Bloc(e); b && b->Nom == "tpl_val")
                Valeurs.push_back(LitValeur(*b));
    if (const TtplBlocQRB* dims = t->ChercheBloc("tpl_dimensions", true))
        for (const auto& e : dims->Enfants)
            if (const TtplBlocQRB* b = Bloc(e); b && b->Nom == "tpl_dim") {
                Dimensions.push_back(LitDimension(*b));
                // Precalculation is stored in the config as a list of titles, not in the
                // dimension's block, so it is matched by title. Two dimensions with the same title
                // would both be marked.
                for (const std::string& c : calculees)
                    Dimensions.back()->Precalculee = Dimensions.back()->Precalculee || c == Dimensions.back()->Titre;
            }

    // Stored as direction, semicolon, title: "A;Total" sorts ascending on "Total", and a first
    // part other than "A" means descending. This must follow the reading of the measures, since
    // the title is checked against Valeurs; done earlier, it would find none and clear the column.
    const std::string tri = lit("Tri", &present);
    if (present) {
        TExplodeToArray parties(tri, ";");
        TriDescendant = parties.DonneElement(0) != "A";
        ColonneTriee = parties.DonneElement(1);
        // A title that is no measure's selects nothing.
        bool mesure = false;
        for (const auto& v : Valeurs)
            mesure = mesure || v->Titre == ColonneTriee;
        if (!mesure)
            ColonneTriee.clear();
    }
    ModeListe = lit("ModeListeOk") == "1";
    LitAutorisation(d, t, "ReconstruireCubeAutorise", ReconstruireCube);
    LitAutorisation(d, t, "ModifierDimensionsAutorise", ModifierDimensions);
    LitAutorisation(d, t, "PressePapierAutorise", PressePapier);
    ForcerReconstructionCube = lit("ForcerReconstructionCube") == "1";
    return true;
}

bool TParamCube::Sauve(TStructureQRB& d) const
{
    TtplBlocQRB* t = TraitementEdite(d);
    // Both refusals come before the first change, which is what keeps the document untouched when
    // the result is false.
    if (!t || TableBDD.empty())
        return false;
    if (TtplBlocQRB* config = t->ChercheBloc("tpl_config", true))
        for (const char* cle : ClesRetirees)
            config->SupprimeParametre(cle);
    const auto ecrit = [&](std::string_view cle, const std::string& v) { d.EcritConfig(t, cle, v); };
    ecrit("TableBDD", TableBDD);
    if (!JointureBDD.empty())
        ecrit("JointureBDD", JointureBDD);
    if (!FiltreFixeBDD.empty())
        ecrit("FiltreFixeBDD", FiltreFixeBDD);
    ecrit("CheminFichier", CheminFichier);
    // The range test protects the array index; -1, meaning no folder, is written as an empty
    // value.
    ecrit("CheminBase", CheminBase >= 0 && CheminBase < 3 ? std::string(CheminsBaseCube()[static_cast<std::size_t>(CheminBase)])
                                                          : std::string());
    if (!TitreCube.empty())
        ecrit("TitreCube", TitreCube);
    if (NumerotationLignes)
        ecrit("NumerotationLignes", "1");
    if (ForcerReconstructionCube)
        ecrit("ForcerReconstructionCube", "1");
    if (ModeListe)
        ecrit("ModeListeOk", "1");
    ecrit("NbDimensionsMax", NbDimensionsMax.empty() || NbDimensionsMax == "0" ? "1" : NbDimensionsMax);

    // Old columns are removed and built again from Colonnes, so removals and edits need no
    // comparison with the stored blocks.
    t->EnleveBlocs("tpl_colonne");
    for (const auto& c : Colonnes) {
        auto nouveau = std::make_unique<TtplBlocQRB>("tpl_colonne", &d, t);
        // Taken before release(), because `nouveau` is null afterwards while the block still has
        // to be filled.
        TtplBlocQRB* b = nouveau.get();
        t->InsereBlocApres(nouveau.release(), "tpl_colonne,tpl_aide,tpl_requete,tpl_config");
        if (c->TypeSource == 0)
            b->EcritParametre("ChampSource", c->ChampSource);
        else
            b->EcritParametre("FormuleSource", c->FormuleSource);
        b->EcritParametre("Entete", c->Entete);
        SiNonVide(*b, "Format", c->Format);
    }

    TtplBlocQRB& dims = ConteneurVide(d, *t, "tpl_dimensions", "tpl_dim");
    std::string calculees;
    for (const auto& dim : Dimensions) {
        EcritDimension(AjouteEnfant(d, dims, "tpl_dim"), *dim);
        // Collects titles for the config key that Charge splits again: marked dimensions "Mois"
        // and "Client" give "Mois;Client". With none marked the key is not written, and the
        // deletion above has already removed the old one.
        if (dim->Precalculee)
            calculees += (calculees.empty() ? "" : ";") + dim->Titre;
    }
    if (!calculees.empty())
        ecrit("DimensionsCalculees", calculees);
    TtplBlocQRB& vals = ConteneurVide(d, *t, "tpl_valeurs", "tpl_val");
    for (const auto& v : Valeurs)
        EcritValeur(AjouteEnfant(d, vals, "tpl_val"), *v);

    // A direction alone is not stored. With no sorted column the "Tri" key stays deleted, and the
    // next load gives the default ascending direction.
    if (!ColonneTriee.empty())
        ecrit("Tri", std::string(TriDescendant ? "D" : "A") + ";" + ColonneTriee);
    ecrit("ModifierDimensionsAutorise", ValeurAutorisation(ModifierDimensions));
    ecrit("ReconstruireCubeAutorise", ValeurAutorisation(ReconstruireCube));
    ecrit("PressePapierAutorise", ValeurAutorisation(PressePapier));
    return true;
}

namespace {

TtplBlocQRB* ConfigDuCube(TStructureQRB& d)
{
    TtplBlocQRB* t = TraitementEdite(d);
    return t ? t->ChercheBloc("tpl_config", true) : nullptr;
}

} // namespace

void EcritCroisement(TStructureQRB& d, const std::string& dimension, const std::string& valeur)
{
    TtplBlocQRB* t = TraitementEdite(d);
    // ConfigDuCube serves only as a test here, so that a step with no direct tpl_config is left as
    // it is.
    if (!t || !ConfigDuCube(d))
        return;
    d.EcritConfig(t, "DimensionCroisee", dimension);
    d.EcritConfig(t, "ValeurCroisee", valeur);
}

void SupprimeCroisement(TStructureQRB& d)
{
    if (TtplBlocQRB* c = ConfigDuCube(d)) {
        c->SupprimeParametre("DimensionCroisee");
        c->SupprimeParametre("ValeurCroisee");
    }
}

bool RetireCroisementFinal(TStructureQRB& d, const std::string& dimension)
{
    TtplBlocQRB* t = TraitementEdite(d);
    bool present = false;
    // LitConfig must run before `present` is tested, because it sets it; the left operand is
    // evaluated first. The test keeps a missing key from passing as a match when `dimension` is
    // empty.
    if (!t || d.LitConfig(t, "DimensionCroisee", &present) != dimension || !present)
        return false;
    if (TtplBlocQRB* c = ConfigDuCube(d))
        c->SupprimeParametre("DimensionCroisee");
    return true;
}

std::string LitFormatValeur(const TStructureQRB& d, const std::string& titre)
{
    return TtplBlocQRB::LitFormatZone(TraitementEdite(d), titre);
}

void AppliqueFormatValeur(TStructureQRB& d, const std::string& ancienTitre, const std::string& titre,
                          const std::vector<std::string>& titres, const TChangementFormat& changement)
{
    TtplBlocQRB* t = TraitementEdite(d);
    if (!t)
        return;
    // Formats are filed under the measure's title, so a rename leaves the old entry without an
    // owner. It is removed, not moved: renaming "CA" to "Ventes" without a new format leaves
    // "Ventes" with none from this call.
    if (changement.supprime || (!ancienTitre.empty() && ancienTitre != titre))
        TtplBlocQRB::SupprimeFormatZone(t, ancienTitre);
    if (!changement.nouveauFormat)
        return;
    if (TtplBlocQRB* formats = t->ChercheBloc("tpl_formats_zones", true)) {
        // Titles are gathered first and deleted after the loop, since deleting during it would
        // change the children being walked. They are copied as strings, so they outlive the
        // entries they come from.
        std::vector<std::string> orphelins;
        for (const auto& e : formats->Enfants) {
            // The cast below is valid just for entries of this type, so other children are skipped
            // first.
            if (!e || e->Type != QRB_ENTREE)
                continue;
            const auto* entree = CommeElement<TParametreType2QRB>(e);
            bool mesure = false;
            for (const std::string& tt : titres)
                mesure = mesure || tt == entree->Qualificatif;
            if (entree->Section == "tpl_format" && !mesure)
                orphelins.push_back(entree->Qualificatif);
        }
        for (const std::string& o : orphelins)
            TtplBlocQRB::SupprimeFormatZone(t, o);
    }
    // Comes after the orphan removal, so the new entry is kept even when `titres` does not yet
    // contain `titre`.
    TtplBlocQRB::EcritFormatZone(t, titre, *changement.nouveauFormat);
}
