/*
 * Runs a model script from reading to written result. Execute reads and classifies the lines,
 * seeds the variables for the mode, then plays the macros in order; each macro's parameters and
 * variable names replace those of the macro before, and the step's outcome moves the loop forward,
 * back or out. Termine then writes the body or rewrites the component's files, deals with the
 * options and renews the keys of fixed forms. Tables and fields created on the way are remembered
 * by name so that Annule can take them out again after an abandon or a failed write.
 */
#include "models/MoteurScript.h"

#include "base/AnalyseFichier.h"
#include "base/Identifiants.h"
#include "base/StructRepertoire.h"
#include "models/ClesTraitements.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "models/ExecutionScript.h"
#include "models/OptionsModele.h"
#include "models/TextesScripts.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "base/Chaines.h"
#include "platform/Fichiers.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace tx = textes::scripts;

namespace detail {

namespace {

// One row of the dispatch table: the word expected in "dlg-type" and the member function that
// plays it. A new command needs a row here and, unless it needs just a first variable, a case in
// PorteOuverte.
struct TCommande {
    std::string_view Mot;
    Suite (TExecutionScript::*Execute)();
};

// The commands in the order they are tested.
constexpr TCommande Commandes[] = {
    {"STORE_AUTO_DATA", &TExecutionScript::StoreAutoData},
    {"RENOMME_QRB", &TExecutionScript::RenommeQRB},
    {"CREATION_AUTO_TABLE", &TExecutionScript::CreationAutoTable},
    {"CREATION_FICHIER_QRB", &TExecutionScript::CreationFichierQRB},
    {"MONO_TABLE_BDD", &TExecutionScript::MonoTable},
    {"MULTI_TABLES_BDD", &TExecutionScript::MultiTables},
    {"STORE_USER_DATA", &TExecutionScript::StoreUserData},
    {"AFFICHE_MESSAGE", &TExecutionScript::AfficheMessage},
    {"AFFICHE_CHOIX_CONDITION", &TExecutionScript::ChoixCondition},
    {"CHERCHE_FICHIER_QRB", &TExecutionScript::ChercheFichierQRB},
    {"AFFICHE_FICHIER_QRB", &TExecutionScript::AfficheFichierQRB},
    {"CHAMPS_BDD", &TExecutionScript::ChampsBDD},
    {"CHAMPS_BDD_SPECIFIQUES", &TExecutionScript::ChampsSpecifiques},
    {"CREE_AIDE", &TExecutionScript::CreeAide},
    {"CREE_COMBO", &TExecutionScript::CreeCombo},
    {"CREE_LIEN", &TExecutionScript::CreeLien},
    {"AFFICHE_CHOIX_ID", &TExecutionScript::ChoixIdentifiant},
};

// The key and configuration block of each step of `document` that has a key, fixed forms aside
// (they get a fresh key of their own).
std::vector<std::pair<std::string, TtplBlocQRB*>> ConfigsTraitements(const TStructureQRB& document)
{
    // The returned pointers refer to blocks of `document`, so they can be used only while it
    // lives, and a change made through them is saved with it.
    std::vector<std::pair<std::string, TtplBlocQRB*>> r;
    for (TtplBlocQRB* traitement : document.ListeBlocs("tpl_traitement")) {
        TtplBlocQRB* config = traitement->ChercheBloc("tpl_config", true);
        if (!config || document.LitConfig(traitement, "TypeTraitement") ==
                           TexteTypeTraitement(TRAITEMENT_FORMULAIRE_FIXE))
            continue;
        if (std::string cle = config->LitParametre("NomCle"); !cle.empty())
            r.emplace_back(std::move(cle), config);
    }
    return r;
}

// Whether the macro passes the command's gate (mode, variables, screen block).
bool PorteOuverte(std::string_view mot, int mode, bool var1, bool ecran)
{
    // These commands work on an existing component, hence mode 2 alone.
    if (mot == "RENOMME_QRB" || mot == "CREATION_AUTO_TABLE" || mot == "AFFICHE_FICHIER_QRB")
        return mode == 2;
    if (mot == "CREE_AIDE" || mot == "CREE_COMBO" || mot == "CREE_LIEN" || mot == "AFFICHE_CHOIX_ID")
        return ecran && var1;
    if (mot == "STORE_AUTO_DATA" || mot == "CREATION_FICHIER_QRB" || mot == "AFFICHE_MESSAGE")
        return true;
    // The remaining commands need a name in "dlg-var1" to put their answer in. A closed gate is
    // not an error: ExecuteMacro goes on to the next macro.
    return var1;
}

} // namespace

std::string TExecutionScript::Substitue(std::string_view cle) const
{
    // A missing parameter and an empty one give the same result, so callers cannot tell them
    // apart.
    const std::string* v = Parametre(cle);
    return v ? SubstitueVariables(*v, Variables) : std::string();
}

std::string TExecutionScript::Variable(std::string_view nom) const
{
    const std::string* v = Variables.ChercheCle(nom);
    return v ? *v : std::string();
}

std::string TExecutionScript::ValeurVar(int k) const
{
    // Variables are numbered from 1 as in "dlg-var1", while the array starts at 0: k = 3 reads
    // noms_[2]. AVar must accept k before the array is touched.
    return AVar(k) ? Variable(noms_[k - 1]) : std::string();
}

void TExecutionScript::FixeVar(int k, std::string_view valeur)
{
    // Writing to a variable the macro does not name is silently ignored, so commands can set
    // optional results without testing first.
    if (AVar(k))
        FixeVariable(noms_[k - 1], valeur);
}

bool TExecutionScript::Condition() const
{
    return EvalueConditionMacro(parametres_, Variables);
}

TPresentationEtape TExecutionScript::Presentation() const
{
    TPresentationEtape p;
    p.Titre = Substitue("dlg-titre");
    p.Infos = Substitue("dlg-infos");
    p.Fin = derniere_;
    // Modes 2 and 3 offer no way back, whatever the position of the step.
    p.SansPrecedent = Appel.Mode == 2 || Appel.Mode == 3;
    return p;
}

Suite TExecutionScript::Abandonne(std::string_view message)
{
    plat::Messages().Information(tx::Titre, message);
    return Suite::Abandon;
}

Suite TExecutionScript::Apres(ResultatEtape r)
{
    // Translates a dialog's answer into the loop's next move: cancel stops the script, previous
    // goes back, next goes on.
    switch (r) {
    case ResultatEtape::Annule: return Suite::Abandon;
    case ResultatEtape::Precedent: return Suite::Retour;
    case ResultatEtape::Suivant: break;
    }
    return Suite::Continue;
}

Suite TExecutionScript::ExecuteMacro(const std::string& type)
{
    // An unknown type falls through to Continue, so a script with a foreign command still runs its
    // other macros.
    for (const TCommande& c : Commandes)
        if (c.Mot == type)
            return PorteOuverte(c.Mot, Appel.Mode, AVar(1), Appel.BlocEcran != nullptr) ? (this->*c.Execute)()
                                                                                    : Suite::Continue;
    return Suite::Continue;
}

bool TExecutionScript::Execute()
{
    TCorpsModele lignes;
    int numero = 0;
    // Nothing has been created yet at this point, so a failed read returns without calling Annule.
    switch (LitLignesNumerotees(Appel.Modele, lignes, numero)) {
    case EchecLecture::Aucun:
        break;
    case EchecLecture::Absent:
        plat::Messages().Information(tx::Titre, AvecValeur(tx::ModeleInexistantMoteur, plat::CheminAffichage(Appel.Modele)));
        return false;
    case EchecLecture::LigneTropLongue:
        plat::Messages().Information(
            tx::Titre, AvecValeur(AvecValeur(tx::LigneTropLongue, plat::CheminAffichage(Appel.Modele)), std::to_string(numero)));
        return false;
    case EchecLecture::Lecture:
        plat::Messages().Information(tx::Titre, AvecValeur(tx::LectureImpossible, plat::CheminAffichage(Appel.Modele)));
        return false;
    }
    // Added before the classification, which appends, so the new-file step comes ahead of the
    // script's own macros.
    if (Appel.EtapeNouveauFichier)
        Modele.Macros.push_back("dlg-type=CREATION_FICHIER_QRB");
    ClasseLignesModele(lignes, Appel.Exclusion, Modele);

    // The variables are set before the first macro runs, so that titles, conditions and the body
    // can use them.
    if (Appel.Mode == 2)
        FixeVariable("_REP_RELATIF_QRB_", FormeRelative(Appel.RepComposant));
    if (Appel.Mode == 4 && StructureQRBCourante) {
        const std::string& nom = StructureQRBCourante->NomFichier;
        // The name is brought to "\" separators before it is analysed, because it may hold "/".
        FixeVariable("_NOM_FICHIER_QRB_SANS_EXTENSION_", TAnalyseFichier(RemplaceTout(nom, "/", "\\")).NomSansExtension);
        FixeVariable("_NOM_FICHIER_QRB_AVEC_REPERTOIRE_", FormeRelative(nom));
    }
    // Searches from the end and stops at the first hit, giving the index of the last interactive
    // macro. Presentation uses it to mark the final step.
    const auto& macros = Modele.Macros;
    for (int i = static_cast<int>(macros.size()) - 1; i >= 0 && DerniereEtape < 0; --i)
        if (NommeCommandeInteractive(macros[static_cast<size_t>(i)]))
            DerniereEtape = i;

    // The index is moved in the body, not in the loop header, because a step may send it
    // backwards.
    for (int i = 0; i < static_cast<int>(macros.size());) {
        derniere_ = i == DerniereEtape;
        DecoupeMacro(macros[static_cast<size_t>(i)], parametres_);
        const std::string* type = Parametre("dlg-type");
        if (!type) {
            ++i;
            continue;
        }
        // All ten names are rewritten for each macro. An absent "dlg-var" clears its slot, so a
        // name from the preceding macro cannot leak into this one.
        for (int k = 0; k < 10; ++k) {
            const std::string* nom = Parametre("dlg-var" + std::to_string(k + 1));
            noms_[k] = nom ? *nom : std::string();
        }
        const Suite suite = ExecuteMacro(*type);
        if (suite == Suite::Abandon) {
            Annule();
            return false;
        }
        // The +1 applies to both directions, so the index returned for a step back is the one just
        // before the macro to run: -1 restarts at macro 0, and 2 resumes at macro 3.
        i = suite == Suite::Retour ? RetourMacroInteractivePrecedente(macros, i) + 1 : i + 1;
    }
    return Termine();
}

void TExecutionScript::Annule()
{
    // Undoes the creations by name, looking each one up afresh, so an entry that has already gone
    // is passed over. Fields are removed from their tables first, then the created tables
    // themselves.
    if (!GestionnaireBDD)
        return;
    for (int i = 0; i < ChampsCrees.DonneNombre(); ++i) {
        const std::string* nom = ChampsCrees.DonneChaine(i);
        TChampBDD* champ = nom ? GestionnaireBDD->ChercheChamp(*nom) : nullptr;
        if (!champ || !champ->Table)
            continue;
        auto& champs = champ->Table->Champs;
        // The comparison is on the address, so just the object found above is removed, not another
        // field of the same name elsewhere.
        std::erase_if(champs, [champ](const auto& c) { return c.get() == champ; });
    }
    for (int i = 0; i < TablesCreees.DonneNombre(); ++i) {
        const std::string* nom = TablesCreees.DonneChaine(i);
        TTableBDD* table = nom ? GestionnaireBDD->ChercheTable(*nom) : nullptr;
        std::erase_if(GestionnaireBDD->Tables, [table](const auto& t) { return t.get() == table; });
    }
}

bool TExecutionScript::Termine()
{
    // A created table is enough to mark the database as changed, whether or not a command has
    // already done so.
    if (TablesCreees.DonneNombre() > 0)
        BaseModifiee = true;
    if (Appel.Mode == 2) {
        // Mode 2 has no single output: every "*.qrb" found under the component's folder is read,
        // rewritten with the variables and saved again through ReenregistreQRB.
        TStructRepertoire scan;
        TListeStrings fichiers;
        scan.Parcourt(Appel.RepComposant, "", "*.qrb", &fichiers);
        for (int i = 0; i < fichiers.DonneNombre(); ++i) {
            const std::string* f = fichiers.DonneChaine(i);
            TCorpsModele lignes;
            if (!f)
                continue;
            // A file that cannot be read or written ends the whole run as a failure, and the
            // options are then not run.
            if (!LitLignesModele(*f, lignes) || !EcritCorpsModele(*f, lignes, Variables)) {
                Annule();
                return false;
            }
            ReenregistreQRB(*f);
        }
    } else if ((Appel.Mode == 1 || Appel.Mode == 4) && Sortie && !Sortie->empty()) {
        // The body is written before the keys are checked, because ProposeClesLibres loads the
        // file back from disk.
        if (!EcritCorpsModele(*Sortie, Modele.Corps, Variables, Appel.Modele)) {
            Annule();
            return false;
        }
        ProposeClesLibres();
    }
    // Modes 1 and 2 run the options and save the database structure here. Mode 4 does neither: it
    // hands the options, the variables and the changed flag to the caller, each through a pointer
    // that may be null.
    if (Appel.Mode == 1 || Appel.Mode == 2) {
        ExecuteOptionsModele(Dialogues, QRBCourant, Modele.Options, Variables, Appel.Mode, nullptr);
        if (BaseModifiee && GestionnaireBDD)
            GestionnaireBDD->SauveStructure("");
    } else if (Appel.Mode == 4) {
        if (Appel.OptionsSortie)
            for (const std::string& o : Modele.Options)
                Appel.OptionsSortie->Ajoute(o);
        if (Appel.VariablesSortie)
            Appel.VariablesSortie->Copie(Variables);
        if (Appel.BaseModifieeSortie)
            *Appel.BaseModifieeSortie = BaseModifiee;
    }
    // Comes last because it reloads the written file, including any key changed by
    // ProposeClesLibres.
    NouvellesClesFormulairesFixes();
    return true;
}

// Each fixed form (TypeTraitement 5) of the written QRB gets a fresh NomCle; a file that does
// not load is left as it is.
void TExecutionScript::NouvellesClesFormulairesFixes()
{
    if (Appel.Mode == 3 || !Sortie || Sortie->empty())
        return;
    TStructureQRB document;
    if (!document.ChargeFichier(*Sortie))
        return;
    for (TtplBlocQRB* traitement : document.ListeBlocs("tpl_traitement")) {
        if (document.LitConfig(traitement, "TypeTraitement") != TexteTypeTraitement(TRAITEMENT_FORMULAIRE_FIXE))
            continue;
        if (TtplBlocQRB* config = traitement->ChercheBloc("tpl_config", true))
            config->EcritParametre("NomCle", GenereJetonAntiCache());
    }
    if (!document.EnregistreFichier())
        plat::Messages().Information(tx::Titre, AvecValeur(tx::EcritureImpossible, plat::CheminAffichage(*Sortie)));
}

void TExecutionScript::ProposeClesLibres()
{
    if (Appel.Mode != 1)
        return;
    TStructureQRB document;
    if (!document.ChargeFichier(*Sortie))
        return;
    // The map goes from upper-case key to a text naming its holder. Keys of this document are
    // added with an empty text, and emplace leaves an existing entry alone. With "ABC" already
    // held by X, a step keyed "abc" still finds X and is questioned; a key held by nobody finds
    // the empty text and is skipped.
    TClesTraitements prises = ClesTraitementsDossier(*Sortie);
    const auto configs = ConfigsTraitements(document);
    for (const auto& [cle, config] : configs)
        prises.emplace(plat::MajusculesAnsi(cle), std::string());
    bool change = false;
    for (const auto& [cle, config] : configs) {
        const auto prise = prises.find(plat::MajusculesAnsi(cle));
        if (prise == prises.end() || prise->second.empty())
            continue;
        const std::string libre = CleLibre(cle, prises);
        // A refusal keeps the key as it is and goes on to the next step.
        if (!plat::Messages().Question(tx::TitreCleTraitement,
                                       plat::Complete(tx::CleTraitementPrise, {cle, prise->second, libre})))
            continue;
        config->EcritParametre("NomCle", libre);
        // The new key is recorded at once, so that CleLibre takes it into account for the steps
        // that follow.
        prises.emplace(plat::MajusculesAnsi(libre), std::string());
        change = true;
    }
    // The file is saved again only if at least one key was replaced.
    if (change && !document.EnregistreFichier())
        plat::Messages().Information(tx::Titre, AvecValeur(tx::EcritureImpossible, plat::CheminAffichage(*Sortie)));
}

} // namespace detail

bool TMoteurScriptModele::ExecuteScriptModele(std::string* cheminSortie, const TAppelScriptModele& appel)
{
    // The execution object lives for one call, so variables and undo lists do not carry over to
    // the next script.
    detail::TExecutionScript execution(dialogues_, appel, cheminSortie);
    return execution.Execute();
}

std::string RepConfigDossier()
{
    return DossierOuvert ? JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config") : std::string();
}

std::string FormeRelative(const std::string& chemin)
{
    // Both paths are brought to "\" so that they compare whatever separators they came with. With
    // the dossier C:\D, "C:/D/System/Config/sub/a.qrb" loses its first part, leaving "\sub\a.qrb",
    // and ends as "sub/a.qrb".
    std::string r = RemplaceTout(chemin, "/", "\\");
    const std::string config = RemplaceTout(RepConfigDossier(), "/", "\\");
    // Without an open dossier the folder is empty; searching for it would succeed at position 0
    // and erase nothing, so the loop would not end.
    if (!config.empty()) {
        const std::string majConfig = plat::MajusculesAnsi(config);
        // The position is found in the upper-case copy and used in the original, which relies on
        // the conversion keeping the length.
        for (size_t p; (p = plat::MajusculesAnsi(r).find(majConfig)) != std::string::npos;)
            r.erase(p, config.size());
    }
    r = RemplaceTout(r, "\\", "/");
    if (!r.empty() && r.front() == '/')
        r.erase(0, 1);
    return r;
}

bool EstNomSimpleSur(std::string_view nom)
{
    // Refusing ":" excludes drive prefixes such as "C:a". Only the text is judged, not whether the
    // file exists.
    return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of("\\/:") == std::string_view::npos;
}
