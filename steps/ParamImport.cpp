/*
 * Loads an import step into a record, checks it and saves it back, and offers helpers around the
 * source file. Charge reads the config keys, the file's columns and the correspondences between
 * source and target. Sauve goes ahead only if Valide finds nothing missing; it then writes or
 * deletes each key in place and rebuilds both groups of blocks. The remaining functions turn
 * refusals and formats into display texts, convert the duplicate-check value, and read column
 * names from a sample file.
 */
#include "steps/ParamImport.h"

#include "base/Chaines.h"
#include "base/EsAscii.h"
#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "base/Nombres.h"
#include "dossier/DossierOuvert.h"
#include "dossier/ParamGeneraux.h"
#include "qrb/ClesBloc.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "steps/FichierEtape.h"
#include "steps/ParamAgenda.h"
#include "steps/TextesImport.h"

namespace tx = textes::import;

namespace {

const TtplBlocQRB* Bloc(const std::unique_ptr<TGeneriqueQRB>& e)
{
    return CommeElement<TtplBlocQRB>(e);
}

// Direct child blocks of `parent` named `nom`, in order.
template <class F>
void PourBlocs(const TtplBlocQRB& parent, std::string_view nom, F f)
{
    // Children are tested one level deep; blocks nested further down are not visited. `f` must not
    // add or remove children of `parent`, as this would disturb the loop.
    for (const auto& e : parent.Enfants)
        if (const TtplBlocQRB* b = Bloc(e); b && b->Nom == nom)
            f(*b);
}

// The tpl_config that the save writes into: the step's direct one, made when missing.
TtplBlocQRB& ConfigEcrite(TStructureQRB& d, TtplBlocQRB& t)
{
    if (TtplBlocQRB* c = t.ChercheBloc("tpl_config", true))
        return *c;
    auto nouveau = std::make_unique<TtplBlocQRB>("tpl_config", &d, &t);
    TtplBlocQRB& c = *nouveau;
    // Placed ahead of the step's other children. `c` refers to the heap block itself, so it stays
    // valid after the pointer has moved into the vector.
    t.Enfants.insert(t.Enfants.begin(), std::move(nouveau));
    return c;
}

// Writes the key when the value is not empty, else deletes it.
void EcritOuSupprime(TtplBlocQRB& c, std::string_view cle, const std::string& v)
{
    if (v.empty())
        c.SupprimeParametre(cle);
    else
        c.EcritParametre(cle, v);
}

void EcritDrapeau(TtplBlocQRB& c, std::string_view cle, bool v)
{
    c.EcritParametre(cle, v ? "1" : "0");
}

// Builds a block already tied to its document and parent, then gives it to the parent. The
// returned reference is how callers fill it; `apres` lists the names of blocks after which it may
// go.
TtplBlocQRB& NouveauBloc(TStructureQRB& d, TtplBlocQRB& parent, std::string_view nom, std::string_view apres)
{
    auto nouveau = std::make_unique<TtplBlocQRB>(nom, &d, &parent);
    TtplBlocQRB& b = *nouveau;
    parent.InsereBlocApres(nouveau.release(), apres);
    return b;
}

using cles::Ecriture;
constexpr Ecriture Garde = Ecriture::SiRempliSinonGarde;

// A file column: its name, and its format when it has one.
using Col = TPtesColonneSource;
constexpr cles::Cle<Col> ClesColonneFichier[] = {
    {"NomColonne", &Col::NomColonne},
    {"Format", &Col::Format, Garde},
};

// A correspondence: its sources and target when given, then its two switches, always written;
// a switch reads on when it is missing.
using Corr = TPtesCorrespondanceImport;
constexpr cles::Cle<Corr> ClesCorrespondance[] = {
    {"ColonneSource", &Corr::ColonneSource, Garde},
    {"FormuleSource", &Corr::FormuleSource, Garde},
    {"ChampCible", &Corr::ChampCible, Garde},
    {"EnCreation", &Corr::EnCreation},
    {"EnModification", &Corr::EnModification},
};
// Number of text rows at the head of ClesCorrespondance. Charge reads that many as text and the
// rest as switches through Drapeau, so a text key added to the table must go before "EnCreation"
// and raise this to match.
constexpr std::size_t NombreTextesCorrespondance = 3;

// With the journal off, its paths and five detail switches are deleted and just "ActiverJournal"
// stays, as "0". The record's other journal values are therefore not kept across a save and
// reload.
void EcritJournal(TtplBlocQRB& c, const TParamImport& p)
{
    const std::pair<const char*, bool> drapeaux[] = {
        {"JournalRecapitulatifOk", p.JournalRecapitulatif}, {"JournalErreursOk", p.JournalErreurs},
        {"JournalEnregAjoutesOK", p.JournalEnregAjoutes}, {"JournalEnregModifiesOK", p.JournalEnregModifies},
        {"JournalEnregIgnoresOK", p.JournalEnregIgnores}};
    EcritDrapeau(c, "ActiverJournal", p.ActiverJournal);
    if (!p.ActiverJournal) {
        for (const char* cle : {"CheminBaseJournal", "NomFichierJournal"})
            c.SupprimeParametre(cle);
        for (const auto& [cle, v] : drapeaux)
            c.SupprimeParametre(cle);
        return;
    }
    c.EcritParametre("CheminBaseJournal", p.CheminBaseJournal);
    c.EcritParametre("NomFichierJournal", p.NomFichierJournal);
    for (const auto& [cle, v] : drapeaux)
        EcritDrapeau(c, cle, v);
}

// Same rule as the journal: the folder and name exist in the config only while archiving is on,
// and turning it off discards them.
void EcritArchivage(TtplBlocQRB& c, const TParamImport& p)
{
    EcritDrapeau(c, "ActiverArchivage", p.ActiverArchivage);
    if (p.ActiverArchivage) {
        c.EcritParametre("CheminBaseArchivage", p.CheminBaseArchivage);
        c.EcritParametre("NomFichierArchivage", p.NomFichierArchivage);
    } else {
        c.SupprimeParametre("CheminBaseArchivage");
        c.SupprimeParametre("NomFichierArchivage");
    }
}

// The order matters twice: the first entry is the default for a missing folder key, and each
// position matches a subfolder name in RepertoireEchantillon.
const char* const CheminsTravail[] = {"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>",
                                     "<REP_DOSSIER_WORK_USERS>"};

} // namespace

bool TParamImport::Charge(const TStructureQRB& d)
{
    *this = TParamImport();
    const TtplBlocQRB* t = TraitementEdite(d);
    if (!t)
        return false;
    bool present = false;
    // Each call overwrites the shared `present`, so it describes the latest key read. `base` below
    // tests it right after its own read for that reason.
    const auto lit = [&](std::string_view cle) { return d.LitConfig(t, cle, &present); };
    const auto drapeau = [&](std::string_view cle) { return lit(cle) == "1"; };
    // Only a missing key gets the default folder. A key stored empty, or with a folder outside
    // CheminsTravail, is returned as it stands.
    const auto base = [&](std::string_view cle) {
        const std::string v = lit(cle);
        return present ? v : std::string(CheminsTravail[0]);
    };
    TableBDD = lit("TableBDD");
    CheminFichier = base("CheminFichier");
    NomFichier = lit("NomFichier");
    Separateur = SeparateurAffiche(lit("Separateur"));
    Delimiteur = lit("Delimiteur");
    ConditionGenerale = lit("ConditionGenerale");
    ModifierSiDoublon = drapeau("ModifierSiDoublon");
    CreationInterdite = drapeau("CreationInterdite");
    MiseABlancAvantImport = drapeau("MiseABlancAvantImport");
    FmlMultiUsers = lit("FmlMultiUsers");

    if (const TtplBlocQRB* fichier = t->ChercheBloc("tpl_colonnes_fichier", true))
        PourBlocs(*fichier, "tpl_col", [&](const TtplBlocQRB& b) {
            auto c = std::make_unique<TPtesColonneSource>();
            cles::LitBloc<Col>(b, *c, ClesColonneFichier);
            Colonnes.push_back(std::move(c));
        });

    FiltreExpert = lit("DedoublonnageExpert");
    const std::string standard = lit("Dedoublonnage");
    // The expert filter wins when both keys are filled, and the standard value is then not parsed.
    // With both empty the type keeps its default.
    if (!FiltreExpert.empty()) {
        Dedoublonnage = TypeDedoublonnage::Expert;
    } else if (!standard.empty()) {
        Dedoublonnage = TypeDedoublonnage::Standard;
        LitDedoublonnage(standard, ChampDedoublonnage, ColonneDedoublonnage);
    }

    PourBlocs(*t, "tpl_colonne", [&](const TtplBlocQRB& b) {
        auto c = std::make_unique<TPtesCorrespondanceImport>();
        const std::span<const cles::Cle<Corr>> table(ClesCorrespondance);
        cles::LitBloc(b, *c, table.first(NombreTextesCorrespondance));
        // Switches are read by hand because a missing or empty one counts as on: "" and "1" give
        // true, "0" gives false. The plain flags of the step, read through `drapeau`, treat a
        // missing key as off.
        for (const cles::Cle<Corr>& cle : table.subspan(NombreTextesCorrespondance)) {
            const std::string v = b.LitParametre(cle.Nom);
            (*c).*cle.Drapeau = v.empty() || v == "1";
        }
        Correspondances.push_back(std::move(c));
    });

    SuppressionFichierApresImport = drapeau("SuppressionFichierApresImport");
    ImportNonTraiteSiFichierAbsent = drapeau("ImportNonTraiteSiFichierAbsent");
    FichierSansEntete = drapeau("FichierSansEntete");
    ActiverJournal = drapeau("ActiverJournal");
    ConversionUtf8 = drapeau("ConversionUtf8Ok");
    CheminBaseJournal = base("CheminBaseJournal");
    NomFichierJournal = lit("NomFichierJournal");
    // Off, the journal shows "Récapitulatif" checked for when it is switched on.
    JournalRecapitulatif = !ActiverJournal || drapeau("JournalRecapitulatifOk");
    JournalErreurs = drapeau("JournalErreursOk");
    JournalEnregAjoutes = drapeau("JournalEnregAjoutesOK");
    JournalEnregModifies = drapeau("JournalEnregModifiesOK");
    JournalEnregIgnores = drapeau("JournalEnregIgnoresOK");
    ActiverArchivage = drapeau("ActiverArchivage");
    CheminBaseArchivage = base("CheminBaseArchivage");
    NomFichierArchivage = lit("NomFichierArchivage");
    return true;
}

// Returns the first problem found, in the order table, separator, journal name, archive name. The
// two names are required only while their feature is on. The file name and the correspondences are
// not checked.
RefusImport TParamImport::Valide() const
{
    if (TableBDD.empty())
        return RefusImport::Table;
    // Tests the stored form, since that is what Sauve writes, not the text shown in the editor.
    if (SeparateurStocke(Separateur).empty())
        return RefusImport::Separateur;
    if (ActiverJournal && NomFichierJournal.empty())
        return RefusImport::NomJournal;
    if (ActiverArchivage && NomFichierArchivage.empty())
        return RefusImport::NomArchivage;
    return RefusImport::Aucun;
}

bool TParamImport::Sauve(TStructureQRB& d, bool dossierUTF8) const
{
    TtplBlocQRB* t = TraitementEdite(d);
    // Must precede ConfigEcrite, which may already add a block to the step; a refused save
    // therefore changes nothing.
    if (!t || Valide() != RefusImport::Aucun)
        return false;
    TtplBlocQRB& c = ConfigEcrite(d, *t);
    // Both conditions are needed: saving in a dossier that is not UTF-8 deletes the key even if
    // the record asks for the conversion.
    if (dossierUTF8 && ConversionUtf8)
        c.EcritParametre("ConversionUtf8Ok", "1");
    else
        c.SupprimeParametre("ConversionUtf8Ok");
    c.EcritParametre("NomFichier", NomFichier);
    c.EcritParametre("CheminFichier", CheminFichier);
    c.EcritParametre("TableBDD", TableBDD);
    c.EcritParametre("Separateur", SeparateurStocke(Separateur));
    EcritOuSupprime(c, "Delimiteur", Delimiteur);
    EcritOuSupprime(c, "ConditionGenerale", ConditionGenerale);
    // Both keys go before one is written, so that the two forms cannot coexist. A leftover expert
    // filter would win at the next load over a newly chosen standard check. The expert type with
    // an empty filter writes neither key and reloads as no choice.
    c.SupprimeParametre("Dedoublonnage");
    c.SupprimeParametre("DedoublonnageExpert");
    if (Dedoublonnage == TypeDedoublonnage::Standard)
        c.EcritParametre("Dedoublonnage", ValeurDedoublonnage(ChampDedoublonnage, ColonneDedoublonnage));
    else if (Dedoublonnage == TypeDedoublonnage::Expert && !FiltreExpert.empty())
        c.EcritParametre("DedoublonnageExpert", FiltreExpert);
    EcritDrapeau(c, "ModifierSiDoublon", ModifierSiDoublon);
    EcritDrapeau(c, "CreationInterdite", CreationInterdite);
    EcritDrapeau(c, "MiseABlancAvantImport", MiseABlancAvantImport);
    EcritOuSupprime(c, "FmlMultiUsers", FmlMultiUsers);

    // Correspondences are rebuilt from the record in its order, on fresh blocks, so keys left out
    // by their write mode leave no old value behind.
    t->EnleveBlocs("tpl_colonne");
    for (const auto& corr : Correspondances)
        cles::EcritBloc<Corr>(NouveauBloc(d, *t, "tpl_colonne", "tpl_colonne,tpl_aide,tpl_requete,tpl_config"), *corr,
                              ClesCorrespondance);
    // The container is replaced as a whole, unlike the config, which is edited in place. It is
    // created even when Colonnes is empty.
    t->SupprimeBlocs("tpl_colonnes_fichier");
    TtplBlocQRB& fichier = NouveauBloc(d, *t, "tpl_colonnes_fichier", "tpl_config");
    for (const auto& col : Colonnes) {
        fichier.Enfants.push_back(std::make_unique<TtplBlocQRB>("tpl_col", &d, &fichier));
        cles::EcritBloc<Col>(static_cast<TtplBlocQRB&>(*fichier.Enfants.back()), *col, ClesColonneFichier);
    }

    // `c` is still valid although children were removed and added since: the config block was not
    // among those removed, and the vector moves pointers, not blocks.
    EcritDrapeau(c, "SuppressionFichierApresImport", SuppressionFichierApresImport);
    EcritDrapeau(c, "ImportNonTraiteSiFichierAbsent", ImportNonTraiteSiFichierAbsent);
    if (FichierSansEntete)
        c.EcritParametre("FichierSansEntete", "1");
    else
        c.SupprimeParametre("FichierSansEntete");
    EcritJournal(c, *this);
    EcritArchivage(c, *this);
    return true;
}

std::string_view MessageRefusImport(RefusImport refus)
{
    switch (refus) {
    case RefusImport::Table: return tx::TableObligatoire;
    case RefusImport::Separateur: return tx::SeparateurObligatoire;
    case RefusImport::NomJournal: return tx::NomJournalObligatoire;
    case RefusImport::NomArchivage: return tx::NomArchivageObligatoire;
    case RefusImport::Aucun: break;
    }
    return {};
}

// The type is the part before the first semicolon: "N;2" gives "N", hence numeric. Without a
// semicolon the whole text is compared. An empty or unknown letter falls back to alphanumeric.
std::string_view LibelleTypeFormat(std::string_view format)
{
    const std::string_view lettre = format.substr(0, format.find(';'));
    if (lettre == "N")
        return tx::Numerique;
    if (lettre == "D")
        return tx::Date;
    if (lettre == "H")
        return tx::Heure;
    return tx::AlphaNumerique;
}

// Field "CODE" and column "Ref" give "CODE;{ASCII:Ref}", the form that LitDedoublonnage takes
// apart.
std::string ValeurDedoublonnage(std::string_view champ, std::string_view colonne)
{
    return std::string(champ) + ";{ASCII:" + std::string(colonne) + "}";
}

// Splits at the first semicolon, then strips the wrapper: "CODE;{ASCII:Ref}" gives "CODE" and
// "{ASCII:Ref}", then "Ref}", then "Ref". The last character is dropped without looking at it, so
// the value has to end with the closing brace. With nothing after the semicolon the column stays
// empty.
void LitDedoublonnage(std::string_view valeur, std::string& champ, std::string& colonne)
{
    std::string reste;
    CoupePremierPointVirgule(valeur, champ, reste);
    colonne = RemplaceTout(reste, "{ASCII:", "");
    if (!colonne.empty())
        colonne.pop_back();
}

bool LitEnteteFichier(const std::string& chemin, std::string_view separateur, std::string_view delimiteur,
                      bool sansEntete, std::vector<std::string>& noms)
{
    TEsAscii fichier(chemin);
    if (!fichier.Ouvre(1, 1))
        return false;
    std::string ligne;
    const bool lue = fichier.LitLigne(ligne, 60000) == 1;
    // Closed before the result is tested, so both outcomes leave the file closed.
    fichier.Ferme();
    if (!lue)
        return false;
    std::vector<std::string> parties;
    // The editor shows a tab as a word; it is turned into the real character before the line is
    // split.
    TExplodeToArray(ligne, separateur == tx::Tabulation ? std::string_view("\t") : separateur, &parties);
    if (parties.empty())
        return false;
    // Cleared only once the line has been read and split, so each failure above leaves the
    // caller's names unchanged.
    noms.clear();
    for (std::size_t i = 0; i < parties.size(); ++i) {
        std::string nom = parties[i];
        // Without a header the first line is data, and it serves only to count the columns: three
        // parts give "Colonne1", "Colonne2" and "Colonne3".
        if (sansEntete)
            nom = "Colonne" + FormateEntier(static_cast<int>(i + 1));
        noms.push_back(RemplaceTout(nom, delimiteur, ""));
    }
    return true;
}

// Maps a base folder marker to a real directory under the dossier's "work" folder:
// "<REP_DOSSIER_WORK_TMP>" is entry 1 and adds "tmp". A marker that matches no entry returns the
// "work" folder itself.
std::string RepertoireEchantillon(const std::string& repDossier, std::string_view cheminBase)
{
    const char* const sousDossiers[] = {"system", "tmp", "users"};
    std::string rep = JoinChemin(repDossier, "work\\");
    for (std::size_t i = 0; i < 3; ++i)
        if (cheminBase == CheminsTravail[i])
            rep += sousDossiers[i];
    return rep;
}

// Adds to `noms` without emptying it, in column order; the entries must not be null.
void NomsColonnes(const TColonnesSource& colonnes, TListeStrings& noms)
{
    for (const auto& c : colonnes)
        noms.Ajoute(c->NomColonne);
}
