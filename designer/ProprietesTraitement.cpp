/*
 * Edits the settings of one tpl_traitement block in the object inspector and keeps them in its
 * tpl_config. EditeProprietesTraitement gathers zones, uniqueness rules and rows in a
 * TEditionTraitement, takes a snapshot of the row values and runs the dialog. On OK, TEcriture
 * sends each row, by its caption, to the keys it stands for and notes a few facts on the way.
 * Complete then uses those facts and the snapshot comparison for whatever depends on several rows,
 * such as conflicting keys, the generated key name and system fields, so it has to run after the
 * last row is written.
 */
#include "designer/ProprietesTraitement.h"

#include <vector>

#include "base/Identifiants.h"
#include "base/Nombres.h"
#include "designer/AppelsTraitements.h"
#include "designer/FenetreIntegree.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ProprietesTraitementInterne.h"
#include "designer/TextesTraitement.h"
#include "dossier/GestionnaireBDD.h"
#include "qrb/CommeElement.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace tt = textes::traitement;

namespace detail {

std::string LitCle(const TEditionTraitement& e, const char* cle)
{
    return e.Document->LitConfig(e.Bloc, cle);
}

} // namespace detail

namespace {

using detail::TEditionTraitement;

// "%d" of the text's leading whole number (0 without one).
std::string Entier(const std::string& texte)
{
    return std::to_string(ConvertitAnsiEnEntier(texte));
}

void MarqueModifie()
{
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(true);
}

// The block's own tpl_config, created as its first item when missing.
TtplBlocQRB* ConfigDuBloc(TEditionTraitement& e)
{
    if (TtplBlocQRB* c = e.Bloc->ChercheBloc("tpl_config", true))
        return c;
    // Reached only when the block has no tpl_config. The raw pointer is taken before ownership
    // moves into Enfants, and it stays valid afterwards.
    auto config = std::make_unique<TtplBlocQRB>("tpl_config", e.Document, e.Bloc);
    TtplBlocQRB* c = config.get();
    e.Bloc->Enfants.insert(e.Bloc->Enfants.begin(), std::move(config));
    return c;
}

// Writes the rows back into the block's tpl_config and remembers what the completion needs.
class TEcriture {
public:
    TEcriture(TEditionTraitement& e, TtplBlocQRB& config) : e_(e), config_(config) {}

    // Sections and separators hold no setting and are skipped. Titles are tested by prefix because
    // their caption ends in a language code; the others are looked up by whole caption. A caption
    // found in the flag or text table never reaches Particuliere, so a row that needs special
    // handling must not be listed there.
    void Applique(const TParamValeurInspecteur& l)
    {
        if (l.EstSection() || l.EstSeparateur())
            return;
        const std::string& v = l.DonneValeur();
        if (LibelleCommencePar(l, tt::PrefixeTitre))
            Titre(l);
        else if (const detail::TLigneDrapeau* d = detail::ChercheDrapeau(l.Libelle))
            Drapeau(*d, v);
        else if (const detail::TLigneTexte* t = detail::ChercheTexte(l.Libelle))
            EcritOuSupprime(t->Cle, v);
        else
            Particuliere(l, v);
    }

    bool NomCleEcrit = false;      // a non-empty key name came from a "Nom clé" row
    // Set when the initial-loading flag row ends up active; for a standard list, Complete then
    // drops the deferred-loading key.
    bool ChargementManuel = false;
    // Set by the row of the same name; it makes Complete ask for two more system fields in the
    // table of a multi-line form.
    bool PlierDeplier = false;

private:
    void Ecrit(const char* cle, std::string_view v) { config_.EcritParametre(cle, v); }
    void Supprime(const char* cle) { config_.SupprimeParametre(cle); }
    void EcritOuSupprime(const char* cle, const std::string& v)
    {
        if (v.empty())
            Supprime(cle);
        else
            Ecrit(cle, v);
    }

    void Drapeau(const detail::TLigneDrapeau& d, const std::string& v)
    {
        // With SaufInactif, every value other than the inactive caption switches the flag on,
        // which suits rows with more than two choices; without it, only the exact active caption
        // does. Off is stored as a missing key.
        const bool actif = d.SaufInactif ? v != d.Inactif : v == d.Actif;
        if (actif)
            Ecrit(d.Cle, d.Ecrite);
        else
            Supprime(d.Cle);
        if (d.Libelle == tt::ChargementInitial)
            ChargementManuel = actif;
        if (d.Libelle == tt::PlierDeplier)
            PlierDeplier = actif;
    }

    // "Titre (<code>)": the key "Texte|<code>", held as UTF-8 for a language outside the
    // standard ones.
    void Titre(const TParamValeurInspecteur& l)
    {
        const size_t ouvre = l.Libelle.find('(');
        // In "Titre (fr)" the brackets are at 6 and 9, so two characters are taken from 7 and the
        // key is "Texte|fr". Without a closing bracket, ferme is npos and substr stops at the end
        // of the caption.
        const size_t ferme = ouvre == std::string::npos ? ouvre : l.Libelle.find(')', ouvre + 1);
        const std::string code = ouvre == std::string::npos ? std::string() : l.Libelle.substr(ouvre + 1, ferme - ouvre - 1);
        const std::string cle = "Texte|" + code;
        if (l.DonneValeur().empty()) {
            config_.SupprimeParametre(cle);
        } else if (!l.EstUTF8) {
            config_.EcritParametre(cle, l.Valeur);
        } else {
            // A UTF-8 title leaves the plain value empty and passes its text through the last
            // argument of the second call.
            config_.EcritParametre(cle, "");
            config_.EcritParametre(cle, "", 0, l.ValeurUTF8);
        }
    }

    // Spreads one composite row over several keys. An option that is off removes its key, so no
    // "0" is ever written for it.
    void SaisieSimplifiee(const TSaisieSimplifieeLigne& l)
    {
        const auto drapeau = [&](const char* cle, bool on) { on ? Ecrit(cle, "1") : Supprime(cle); };
        drapeau("AutoriserCreationListeStandard", l.AutoriserCreation);
        drapeau("AutoriserModificationListeStandard", l.AutoriserModification);
        drapeau("AutoriserSuppressionListeStandard", l.AutoriserSuppression);
        drapeau("ForcerRechargementPostSauveListeStandard", l.ForcerRechargement);
        EcritOuSupprime("ConditionAccesSaisieListeStandard", l.ConditionAccesSaisie);
        // The base table is kept only while modifying or deleting is allowed; with creation alone
        // its key is removed, even if the row still names a table.
        if (l.TableBaseSaisie.empty() || !(l.AutoriserModification || l.AutoriserSuppression))
            Supprime("TableBaseSaisieSimplifieListeStandard");
        else
            Ecrit("TableBaseSaisieSimplifieListeStandard", l.TableBaseSaisie);
        // The column count is stored only together with the column mode, so both keys appear and
        // disappear as a pair.
        if (l.ModeColonne == "1") {
            Ecrit("SaisieSimplifieeModeColonneOk", "1");
            Ecrit("SaisieSimplifieeNombreColonnes", l.NombreColonnes);
        } else {
            Supprime("SaisieSimplifieeModeColonneOk");
            Supprime("SaisieSimplifieeNombreColonnes");
        }
        e_.Unicites.Sauve(e_.Document, e_.Bloc);
    }

    void Largeur(const std::string& v)
    {
        // Only the automatic flag is set here: the last LargeurFenetre stays stored. Entering a
        // number replaces that width and removes the flag.
        if (v == tt::AjusteeEcran) {
            Ecrit("LargeurAutomatique", "1");
            return;
        }
        Ecrit("LargeurFenetre", Entier(v));
        Supprime("LargeurAutomatique");
    }

    // The three states exclude each other, so each branch removes the flags of the others; leaving
    // one behind would store two contradictory modes. HauteurFenetre is kept under both flags.
    void Hauteur(const std::string& v)
    {
        if (v == tt::HauteurAuto) {
            Ecrit("HauteurAutomatique", "1");
            Supprime("HauteurAjustee");
        } else if (v == tt::AjusteeEcran) {
            Ecrit("HauteurAjustee", "1");
            Supprime("HauteurAutomatique");
        } else {
            Ecrit("HauteurFenetre", Entier(v));
            Supprime("HauteurAutomatique");
            Supprime("HauteurAjustee");
        }
    }

    void ClasseCSS(std::string v)
    {
        if (e_.Type != TRAITEMENT_FORMULAIRE_STANDARD && e_.Type != TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
            return;
        // Cuts the class at its first '+' when the part right after it is the style marker. With M
        // as the marker, "A+M+B" becomes "A", while "A+B+M" is kept whole because only the first
        // part is compared.
        const size_t plus = v.find('+');
        if (plus != std::string::npos &&
            v.substr(plus + 1, v.find('+', plus + 1) - plus - 1) == tt::MarqueurStyleIdentifiant)
            v.erase(plus);
        Ecrit("ClasseCSSPrincipale", v);
    }

    void Pagineur(const std::string& v)
    {
        // A caption other than these three writes an empty value; the key is not removed.
        const char* p = v == tt::PagineurHautBas ? "1" : v == tt::PagineurHaut ? "2" : v == tt::PagineurBas ? "3" : "";
        Ecrit("PositionPagineur", p);
    }

    void Particuliere(const TParamValeurInspecteur& l, const std::string& v)
    {
        const std::string& c = l.Libelle;
        if (c == tt::NomCle) {
            std::string nom = v;
            NormaliseNomFichier(nom);
            Ecrit("NomCle", nom);
            // Tested after normalisation, so a name that normalises to nothing counts as not given
            // and Complete may generate one.
            NomCleEcrit = !nom.empty();
        } else if (c == tt::TableBDD) {
            Ecrit("TableBDD", v);
        } else if (c == tt::TablesBDD) {
            // Shares its key with the single-table row; the joins are not part of the shown value
            // and come from the row's own Jointures.
            Ecrit("TableBDD", v);
            EcritOuSupprime("JointureBDD", l.Jointures);
        } else if (c == tt::EspaceVertical) {
            // Zero is stored as a missing key, and so is a text without a leading number, since it
            // converts to 0.
            const std::int32_t mm = ConvertitAnsiEnEntier(v);
            mm == 0 ? Supprime("EspaceVerticalAvecTraitementSuivant")
                    : Ecrit("EspaceVerticalAvecTraitementSuivant", std::to_string(mm));
        } else if (c == tt::SaisieSimplifiee) {
            SaisieSimplifiee(l.SaisieSimplifiee);
        } else if (c == tt::Unicite) {
            e_.Unicites.Sauve(e_.Document, e_.Bloc);
        } else if (c == tt::FiltreFixe) {
            // A value starting with the automatic-filter prefix only describes a filter; it is not
            // stored as a fixed one, and any earlier fixed filter is removed.
            EcritOuSupprime("FiltreFixeBDD", v.compare(0, tt::PrefixeFiltreAuto.size(), tt::PrefixeFiltreAuto) == 0
                                                 ? std::string()
                                                 : v);
        } else if (c == tt::HauteurPalette) {
            v == tt::Auto ? Supprime("HauteurPalette") : Ecrit("HauteurPalette", Entier(v));
        } else if (c == tt::PositionPagineur) {
            Pagineur(v);
        } else if (c == tt::ChargementDiffere) {
            // Removed whichever choice is made, so that it cannot remain beside the
            // deferred-loading key decided on the next line.
            Supprime("ChargementAccesOnglet");
            v == tt::Oui ? Ecrit("ChargementListeDiffere", "1") : Supprime("ChargementListeDiffere");
        } else if (c == tt::ClasseCSS) {
            ClasseCSS(v);
        } else if (c == tt::Largeur) {
            Largeur(v);
        } else if (c == tt::Hauteur) {
            Hauteur(v);
        } else if (c == tt::MargeGauche) {
            Ecrit("MargeGauche", Entier(v));
        } else if (c == tt::MargeHaut) {
            Ecrit("MargeHaut", Entier(v));
        } else if (c == tt::MargeDroite) {
            Ecrit("MargeDroite", Entier(v));
        } else if (c == tt::MargeBas) {
            Ecrit("MargeBas", Entier(v));
        } else if (c == tt::HauteurReduction) {
            Ecrit("HauteurFormulaireModeReduction", Entier(v));
        }
        // "Requête utilisateur" works on the tpl_requete block itself; other captions are not ours.
    }

    TEditionTraitement& e_;
    TtplBlocQRB& config_;
};

// Creates the field "<table>.<nom>" in the table unless the database model has it; true when
// it was created.
bool AssureChamp(TTableBDD& table, const std::string& nomTable, const char* nom, const char* type,
                 const char* taille, const char* cle)
{
    const std::string complet = nomTable + "." + nom;
    // A field already in the model is left as it is, even if its type or size differs from the one
    // asked for.
    if (GestionnaireBDD->ChercheChamp(complet))
        return false;
    auto champ = std::make_unique<TChampBDD>(&table);
    champ->Nom = complet;
    champ->Type = type;
    if (taille)
        champ->Taille = taille;
    if (cle)
        champ->Cle = cle;
    // The table takes ownership here, in memory only; the caller saves the structure once all
    // fields have been handled.
    table.Champs.push_back(std::move(champ));
    return true;
}

// The system fields that a multi-line form needs in its table.
void AssureChampsMultiLignes(const TEditionTraitement& e, bool plierDeplier)
{
    // Reads the table name from the stored settings, so the rows must have been written back
    // first. An empty or unknown name, or no database manager, means nothing is created.
    const std::string nomTable = detail::LitCle(e, "TableBDD");
    TTableBDD* table = nomTable.empty() || !GestionnaireBDD ? nullptr : GestionnaireBDD->ChercheTable(nomTable);
    if (!table)
        return;
    bool cree = AssureChamp(*table, nomTable, "SYS_CONTEXTE", "A", "32", "I");
    // The call stands to the left of || on purpose: with cree first, short-circuit evaluation
    // would skip it as soon as an earlier field had been created.
    cree = AssureChamp(*table, nomTable, "SYS_NO_LIGNE", "N", nullptr, nullptr) || cree;
    if (plierDeplier) {
        cree = AssureChamp(*table, nomTable, "SYS_ETAT_PLIE", "A", "5", nullptr) || cree;
        cree = AssureChamp(*table, nomTable, "SYS_NIVEAU_NOMENCLATURE", "N", nullptr, nullptr) || cree;
    }
    // One save covers all the new fields, and none is made when the table already had them.
    if (cree)
        GestionnaireBDD->SauveStructure("");
}

// What the rows hold, to tell an edit from an OK on the values shown.
std::vector<std::string> ValeursLignes(const TListeLignesInspecteur& lignes)
{
    std::vector<std::string> r;
    for (const auto& l : lignes)
        if (l) {
            r.push_back(l->DonneValeur());
            // Joins are recorded too, because they can change while the table row's shown value
            // stays the same.
            r.push_back(l->Jointures);
        }
    return r;
}

// `edite`: a row's value changed in the dialog.
void Complete(TEditionTraitement& e, TtplBlocQRB& config, const TEcriture& ecriture, bool edite)
{
    if (e.Type == TRAITEMENT_FORMULAIRE_STANDARD)
        config.EcritParametre("PaletteCachee", "1");
    // Only a fixed form with a single design window sets FenetreFixe; its merged rows are applied
    // by that window.
    if (e.FenetreFixe)
        e.FenetreFixe->AppliqueProprietes(e.Lignes, e.ClasseAvant);
    MarqueModifie();
    // A typed name wins. Otherwise a token is generated if a value changed or no name is stored: a
    // print holding "k1" keeps it on a plain OK, but gets a new name once a row has been edited.
    if ((e.Type == TRAITEMENT_IMPRESSION || e.Type == TRAITEMENT_FORMULAIRE_FIXE ||
        e.Type == TRAITEMENT_IMPRESSION_MARGES) && !ecriture.NomCleEcrit &&
        (edite || config.LitParametre("NomCle").empty()))
        config.EcritParametre("NomCle", GenereJetonAntiCache());
    // Done after all rows, because the deferred-loading row may have written this key before or
    // after the manual-loading flag was read.
    if (e.Type == TRAITEMENT_LISTE_STANDARD && ecriture.ChargementManuel)
        config.SupprimeParametre("ChargementListeDiffere");
    std::vector<TFormulaireQRB*> formulaires;
    e.Bloc->RecenseFormulaires(formulaires);
    for (TFormulaireQRB* f : formulaires)
        if (f && f->Fenetre)
            f->Fenetre->AppliqueStylePage(true);
    if (e.Type == TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
        AssureChampsMultiLignes(e, ecriture.PlierDeplier);
    MarqueModifie();
}

// The zone lists the rows offer to their editors.
void PrepareZones(TEditionTraitement& e)
{
    e.Document->RecenseZones(e.ZonesDocument, false, true, false, false);
    e.ZonesDocument.TrieCroissant();
    // Callers' zones are gathered only for the document currently open as StructureQRBCourante;
    // for another one the list stays empty.
    if (e.Document == StructureQRBCourante)
        NettoieTraitementsAppelants(&e.ZonesAppelants, false);
    e.ZonesAppelants.TrieCroissant();
    // Callers come first, then the document's zones. Each part was sorted beforehand, so the
    // combined list is sorted within each part but not as a whole. A null cell is added as an
    // empty text.
    for (const TListeTabStrings* source : {&e.ZonesAppelants, &e.ZonesDocument})
        for (int i = 0; i < source->DonneNombre(); ++i) {
            const std::string* id = source->DonneCellule(i, 0);
            const std::string* libelle = source->DonneCellule(i, 1);
            e.ZonesFiltre.AjouteLigne(id ? std::string_view(*id) : std::string_view(),
                                      libelle ? std::string_view(*libelle) : std::string_view());
        }
}

} // namespace

bool EditeProprietesTraitement(TGeneriqueQRB* element, TStructureQRB* document)
{
    if (!element || !document || element->Type != QRB_BLOC)
        return false;
    auto* bloc = CommeElement<TtplBlocQRB>(element);
    if (bloc->Nom != "tpl_traitement")
        return false;
    TEditionTraitement e;
    e.Document = document;
    e.Bloc = bloc;
    e.Type = bloc->DonneTypeTraitement();
    PrepareZones(e);
    if (e.Type == TRAITEMENT_LISTE_STANDARD || e.Type == TRAITEMENT_FORMULAIRE_STANDARD)
        e.Unicites.Charge(bloc);
    // Comes after the zone lists and uniqueness rules are filled, since the rows are built from
    // this same structure.
    detail::ConstruitLignesTraitement(e);

    std::string titre = DonneLibelleTypeTraitement(e.Type);
    if (titre.empty())
        titre = textes::inspecteur::TitreFenetre;
    // Taken before the dialog, which edits the rows in place; the second reading at the end is
    // compared with it to detect a change.
    const std::vector<std::string> avant = ValeursLignes(e.Lignes);
    if (!plat::Service<TServiceInspecteur>().Execute(e.Lignes, titre))
        return false;

    // Looked up or created only after OK, so Cancel does not leave an empty tpl_config behind.
    TtplBlocQRB* config = ConfigDuBloc(e);
    config->SupprimeParametre("MargeAjustementTailleEcran");
    TEcriture ecriture(e, *config);
    for (const auto& l : e.Lignes)
        if (l)
            ecriture.Applique(*l);
    Complete(e, *config, ecriture, ValeursLignes(e.Lignes) != avant);
    return true;
}
