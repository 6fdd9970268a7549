/*
 * Moves the settings of an agenda or planning step between a QRB document and TParamAgenda, and
 * gathers the choices an editor offers for them. Charge and Sauve both start from TraitementEdite,
 * so they work on the same step; Charge reads through LitConfig, while Sauve writes through
 * Ecriture and then rebuilds the view block. The static tables of BlocsVues and VuesDuType link a
 * stored mode to its list index, block and size keys, so their order matters. The remaining
 * functions scan QRB files and the database description for files, tables, fields and zones.
 */
#include "steps/ParamAgenda.h"

#include <cctype>

#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/Nombres.h"
#include "base/StructRepertoire.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/TexteAnsi.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

using namespace plat::litteraux;

namespace {

// Highest number cleared before a numbered list is rewritten. Reading stops at the first missing
// number, so entries left over from a longer list would be read as part of the new one.
constexpr int NombreVisuelsEffaces = 100;
constexpr int NombreChampsEffaces = 300;

const char* const CodesJours[7] = {"1", "2", "3", "4", "5", "6", "7"};

// Builds the numbered keys: ("ChampPostDragDrop", 2) gives "ChampPostDragDrop2".
std::string Numerote(std::string_view cle, int n)
{
    return std::string(cle) + std::to_string(n);
}

// Reads Key<n> for n = 1, 2, … up to the first missing number.
template <class F>
void LitNumerotes(const TStructureQRB& d, const TtplBlocQRB* t, std::string_view cle, F&& f)
{
    // Presence ends the loop, not content: a key stored with an empty value still reaches f, and a
    // gap hides whatever is numbered after it.
    for (int n = 1;; ++n) {
        bool trouve = false;
        const std::string v = d.LitConfig(t, Numerote(cle, n), &trouve);
        if (!trouve)
            return;
        f(v);
    }
}

// The first of the two keys that is present; empty when neither is.
std::string LitOuNumero1(const TStructureQRB& d, const TtplBlocQRB* t, std::string_view cle, bool* present = nullptr)
{
    // Presence decides here too: an unnumbered key stored empty wins over a filled Key1.
    bool trouve = false;
    std::string v = d.LitConfig(t, cle, &trouve);
    if (!trouve)
        v = d.LitConfig(t, Numerote(cle, 1), &trouve);
    if (present)
        *present = trouve;
    return v;
}

// Gives null for a null step as well as for a missing block; Ecriture accepts that null.
TtplBlocQRB* ConfigDirecte(TtplBlocQRB* t)
{
    return t ? t->ChercheBloc("tpl_config", true) : nullptr;
}

// The writes of one save into the step's tpl_config.
class Ecriture {
public:
    // Keeps a plain pointer it does not own. With a null config each write or deletion does
    // nothing and Present answers false.
    explicit Ecriture(TtplBlocQRB* config) : c_(config) {}
    void Toujours(std::string_view cle, std::string_view v) { if (c_) c_->EcritParametre(cle, v); }
    void Efface(std::string_view cle) { if (c_) c_->SupprimeParametre(cle); }
    // An empty text deletes the key instead of storing it empty, so that the next load finds it
    // absent.
    void SiNonVide(std::string_view cle, std::string_view v) { v.empty() ? Efface(cle) : Toujours(cle, v); }
    // Unchecked means no key at all, whereas Booleen stores an explicit "0". Charge reads both as
    // false, since it compares with "1".
    void SiCoche(std::string_view cle, bool coche) { coche ? Toujours(cle, "1") : Efface(cle); }
    void Booleen(std::string_view cle, bool coche) { Toujours(cle, coche ? "1" : "0"); }
    // Deletes Key<debut..fin>, then writes the list from 1.
    void Liste(std::string_view cle, int fin, const std::vector<std::string>& valeurs)
    {
        // Deletion comes first: going from five entries to two must remove 3 to 5, and deleting
        // after the writes would lose the new entries.
        for (int n = 1; n <= fin; ++n)
            Efface(Numerote(cle, n));
        // Index 0 goes to Key1, the number at which LitNumerotes starts.
        for (std::size_t i = 0; i < valeurs.size(); ++i)
            Toujours(Numerote(cle, static_cast<int>(i) + 1), valeurs[i]);
    }
    bool Present(std::string_view cle) const
    {
        if (!c_)
            return false;
        // The type is tested before the cast, because the children of a block are not all
        // parameters.
        for (const auto& e : c_->Enfants)
            if (e && e->Type == QRB_PARAMETRE && CommeElement<TParametreType1QRB>(e)->Cle == cle)
                return true;
        return false;
    }

private:
    TtplBlocQRB* c_;
};

// Inverse of CoupePremierPointVirgule for the records that have Champ and Valeur. A ";" inside
// Valeur survives the round trip; one inside Champ would move the split.
template <class T>
std::vector<std::string> Joints(const std::vector<T>& champs)
{
    std::vector<std::string> v;
    for (const T& c : champs)
        v.push_back(c.Champ + ";" + c.Valeur);
    return v;
}

} // namespace

// The entries must stay in the order of IndiceBlocVue, whose values index this array and
// TParamAgenda::Tailles. Within a block, the order of the keys fixes the position of each size.
// The number of keys differs by block, from six for the plannings down to four for the day agenda,
// so loops go by cles.size().
const std::array<TBlocVue, 4>& BlocsVues()
{
    static const std::array<TBlocVue, 4> blocs{{
        {"tpl_planning_horizontal", "PanneauPlanningHorizontal",
         {{"HauteurCelluleEnteteHoraire", "edtPH_HauteurCelluleEnteteHoraire", "Hauteur cellule entête horaire :"_ansi, "50"},
          {"HauteurCelluleEnteteJour", "edtPH_HauteurCelluleEnteteJour", "Hauteur cellule entête jour :"_ansi, "30"},
          {"HauteurCelluleEnteteMois", "edtPH_HauteurCelluleEnteteMois", "Hauteur cellule entête mois :"_ansi, "30"},
          {"LargeurCelluleEvenement", "edtPH_LargeurCelluleEvenement", "Largeur cellule événement :"_ansi, "Auto"},
          {"HauteurCelluleEvenement", "edtPH_HauteurCelluleEvenement", "Hauteur cellule événement :"_ansi, "30"},
          {"LargeurCelluleRessource", "edtPH_LargeurCelluleRessource", "Largeur cellule ressource :", "200"}}},
        {"tpl_planning_vertical", "PanneauPlanningVertical",
         {{"LargeurCelluleEnteteHoraire", "edtPV_LargeurCelluleEnteteHoraire", "Largeur cellule entête horaire :"_ansi, "50"},
          {"LargeurCelluleEnteteJour", "edtPV_LargeurCelluleEnteteJour", "Largeur cellule entête jour :"_ansi, "50"},
          {"LargeurCelluleEnteteMois", "edtPV_LargeurCelluleEnteteMois", "Largeur cellule entête mois :"_ansi, "100"},
          {"LargeurCelluleEvenement", "edtPV_LargeurCelluleEvenement", "Largeur cellule événement :"_ansi, "Auto"},
          {"HauteurCelluleEvenement", "edtPV_HauteurCelluleEvenement", "Hauteur cellule événement :"_ansi, "250"},
          {"HauteurCelluleRessource", "edtPV_HauteurCelluleRessource", "Hauteur cellule ressource :", "50"}}},
        {"tpl_agenda_semaine", "PanneauAgendaSemaine",
         {{"LargeurCelluleEnteteHoraire", "edtAS_LargeurCelluleEnteteHoraire", "Largeur cellule entête horaire :"_ansi, "35"},
          {"HauteurCelluleEnteteJour", "edtAS_HauteurCelluleEnteteJour", "Hauteur cellule entête jour :"_ansi, "35"},
          {"HauteurCelluleEnteteMois", "edtAS_HauteurCelluleEnteteMois", "Hauteur cellule entête mois :"_ansi, "30"},
          {"HauteurCelluleEvenement", "edtAS_HauteurCelluleEvenement", "Hauteur cellule événement :"_ansi, "400"},
          {"LargeurCelluleEvenement", "edtAS_LargeurCelluleEvenement", "Largeur cellule événement :"_ansi, "Auto"}}},
        {"tpl_agenda_jour", "PanneauAgendaJour",
         {{"LargeurCelluleEnteteHoraire", "edtAJ_LargeurCelluleEnteteHoraire", "Largeur cellule entête horaire :"_ansi, "50"},
          {"HauteurCelluleEnteteJour", "edtAJ_HauteurCelluleEnteteJour", "Hauteur cellule entête jour :"_ansi, "30"},
          {"HauteurCelluleEnteteMois", "edtAJ_HauteurCelluleEnteteMois", "Hauteur cellule entête mois :"_ansi, "30"},
          {"HauteurCelluleEvenement", "edtAJ_HauteurCelluleEvenement", "Hauteur cellule événement :"_ansi, "400"}}},
    }};
    return blocs;
}

// Any type other than TRAITEMENT_PLANNING gets the agenda views. Positions in these lists are the
// values of TParamAgenda::Vue and must agree with the results of VueDuMode.
const std::vector<TVueAgenda>& VuesDuType(int typeTraitement)
{
    // Week and month share one view block, hence the same cell sizes; only the stored mode tells
    // them apart.
    static const std::vector<TVueAgenda> agenda{{"Agenda - jour", "2", BlocAgendaJour},
                                                {"Agenda - semaine", "3", BlocAgendaSemaine},
                                                {"Agenda - mois", "4", BlocAgendaSemaine}};
    static const std::vector<TVueAgenda> planning{{"Planning - horizontal", "0", BlocPlanningHorizontal},
                                                  {"Planning - vertical", "1", BlocPlanningVertical}};
    return typeTraitement == TRAITEMENT_PLANNING ? planning : agenda;
}

// Returns positions in the VuesDuType lists, not modes: for an agenda, mode "3" gives 1, the week.
// An absent or unknown mode falls back to month (2) for an agenda and to vertical (1) for a
// planning.
int VueDuMode(int typeTraitement, std::string_view mode, bool present)
{
    if (typeTraitement == TRAITEMENT_PLANNING)
        return present && mode == "0" ? 0 : 1;
    if (present && mode == "2")
        return 0;
    if (present && mode == "3")
        return 1;
    return 2;
}

// Gives a new step its default sizes, pushed in the key order of BlocsVues because Sauve pairs
// sizes and keys by index.
TParamAgenda::TParamAgenda()
{
    for (std::size_t b = 0; b < Tailles.size(); ++b)
        for (const TCleTaille& c : BlocsVues()[b].cles)
            Tailles[b].emplace_back(c.defaut);
}

TtplBlocQRB* TraitementEdite(const TStructureQRB& document)
{
    return document.TrouveBloc("tpl_traitement", 0);
}

// With only Saturday and Sunday unchecked the result is "6;7". All days checked gives an empty
// text, which makes Sauve delete the key.
std::string CodesJoursDecoches(const std::array<bool, 7>& jours)
{
    std::string codes;
    for (int j = 0; j < 7; ++j) {
        if (jours[static_cast<std::size_t>(j)])
            continue;
        // The separator goes in front of each code but the first, so none trails at the end.
        if (!codes.empty())
            codes += ';';
        codes += CodesJours[j];
    }
    return codes;
}

// Only clears boxes and never checks one, so the caller must set the whole array to true
// beforehand.
void DecocheJours(std::array<bool, 7>& jours, std::string_view codes)
{
    TExplodeToArray parties(codes, ";");
    for (int i = 0; i < parties.DonneNombre(); ++i) {
        const std::string p = parties.DonneElement(i);
        // The length test comes first, so an empty part is not indexed and "10" is not taken for
        // day 1. Code "6" clears index 5.
        if (p.size() == 1 && p[0] >= '1' && p[0] <= '7')
            jours[static_cast<std::size_t>(p[0] - '1')] = false;
    }
}

// Sauve stores this result; Charge only uses it to recognise the "Auto" cases and otherwise keeps
// the stored text.
std::string TailleFenetreSauvee(const std::string& texte)
{
    if (texte.empty() || texte == "0" || texte == "Auto")
        return "Auto";
    return FormateEntier(ConvertitAnsiEnEntier(texte));
}

// "  :  " counts as empty, but "00:00" does not, so midnight can be stored as a real time.
bool HeureVide(std::string_view heure)
{
    for (char c : heure)
        if (c != ' ' && c != ':')
            return false;
    return true;
}

// "a;b;c" gives "a" and "b;c". The text must not be a view of `premier`, which is overwritten
// before the second part is cut.
void CoupePremierPointVirgule(std::string_view texte, std::string& premier, std::string& second)
{
    const std::size_t p = texte.find(';');
    // Without a ";" p is npos, and substr(0, npos) then takes the whole text.
    premier = std::string(texte.substr(0, p));
    second = p == std::string_view::npos ? std::string() : std::string(texte.substr(p + 1));
}

// Leaves every member untouched when there is no step. The type is read first because the view
// index and AvanceRapide depend on it.
bool TParamAgenda::Charge(const TStructureQRB& d)
{
    const TtplBlocQRB* t = TraitementEdite(d);
    if (!t)
        return false;
    TypeTraitement = t->DonneTypeTraitement();
    const auto lit = [&](std::string_view cle, bool* present = nullptr) { return d.LitConfig(t, cle, present); };
    // Only the exact text "1" counts as checked; an absent key, "0" or anything else is false.
    const auto un = [&](std::string_view cle) { return lit(cle) == "1"; };

    bool present = false;
    const std::string mode = lit("ModeAffichage", &present);
    Vue = VueDuMode(TypeTraitement, mode, present);

    // The presence of the key checks the title box, even if the title is empty. Sauve drops an
    // empty title, so the box comes back unchecked after such a save.
    Titre = lit("Titre", &AfficherTitre);
    // Vertical is tested last and therefore wins if both keys hold "1".
    PaletteAffichee = Palette::Aucune;
    if (un("AfficherPalette"))
        PaletteAffichee = Palette::Horizontale;
    if (un("AfficherPaletteVerticale"))
        PaletteAffichee = Palette::Verticale;
    // For a planning, anything but "SEMAINE", an absent key included, means by month. For an
    // agenda the member keeps the value it had.
    if (TypeTraitement == TRAITEMENT_PLANNING)
        AvanceRapide = lit("AvanceRapide") == "SEMAINE" ? 0 : 1;

    ActualiserAutomatiquement = un("ActualiserAutomatiquement");
    NbJoursAffiches = lit("NbJoursAffiches");
    MargeCelluleHoraire = lit("MargeCelluleHoraire");
    // Stored values 1 to 5 become list indexes 0 to 4, so "3" gives 2. Anything outside that range
    // selects nothing (-1), which Sauve writes back as "0".
    const int subdivision = ConvertitAnsiEnEntier(lit("SubdivisionBase"));
    SubdivisionBase = subdivision >= 1 && subdivision <= 5 ? subdivision - 1 : -1;
    SubdivisionBaseAffichee = un("SubdivisionBaseAffichee");
    RegroupementAnneeMois = un("RegroupementAnneeMois");
    AnneesMoisAffichesVerticalement = un("AnneesMoisAffichesVerticalement");
    RegroupementJour = un("RegroupementJour");
    JoursAffichesVerticalement = un("JoursAffichesVerticalement");
    HeureDebutJournee = lit("HeureDebutJournee");
    HeureFinJournee = lit("HeureFinJournee");
    HeureLimiteDemiJournee = lit("HeureLimiteDemiJournee");
    // One stored bound is enough to turn the midday break on, and the missing one gets its
    // default: a lone HeureDebutMidi of "11:30" gives 11:30 to 13:00. With neither stored, the
    // defaults are filled in but the break stays off.
    bool debutMidi = false, finMidi = false;
    HeureDebutMidi = lit("HeureDebutMidi", &debutMidi);
    HeureFinMidi = lit("HeureFinMidi", &finMidi);
    if (!debutMidi)
        HeureDebutMidi = "12:00";
    if (!finMidi)
        HeureFinMidi = "13:00";
    PauseMidiAffichee = debutMidi || finMidi;
    LargeurFenetre = TailleFenetreSauvee(lit("LargeurFenetre")) == "Auto" ? "Auto" : lit("LargeurFenetre");
    HauteurFenetre = TailleFenetreSauvee(lit("HauteurFenetre")) == "Auto" ? "Auto" : lit("HauteurFenetre");

    DateChargement = lit("DateChargement");
    RappelerDerniereDate = un("RappelerDerniereDate");

    // Both arrays are reset first, since DecocheJours can only uncheck; otherwise days unchecked
    // by an earlier load would stay so.
    JoursTravailles.fill(true);
    JoursAffiches.fill(true);
    DecocheJours(JoursTravailles, lit("CodesJoursNonTravailles"));
    DecocheJours(JoursAffiches, lit("CodesJoursNonAffiches"));

    // Four of the resource settings may be stored under a key ending in 1. Sauve deletes those
    // numbered forms and writes the unnumbered ones.
    TableBDDRessources = LitOuNumero1(d, t, "TableBDDRessources");
    JointureBDDRessources = lit("JointureBDDRessources");
    TriBDDRessources = lit("TriBDDRessources");
    ChampCodeRessources = LitOuNumero1(d, t, "ChampCodeRessources");
    InfosRessources = LitOuNumero1(d, t, "InfosRessources");
    FiltreFixeBDDRessources = LitOuNumero1(d, t, "FiltreFixeBDDRessources");
    if (TableBDDRessources.empty())
        TableBDDRessources = "sys_users";
    // A TABLE.FIELD text keeps its field.
    if (const std::size_t p = ChampCodeRessources.find('.'); p != std::string::npos) {
        // Element 1 is the part after the dot: "sys_users.NOM" becomes "NOM".
        TExplodeToArray parties(ChampCodeRessources, ".");
        ChampCodeRessources = parties.DonneElement(1);
    }

    FichierQRBevenement = lit("FichierQRBevenement");
    TableBDDEvenementsMAJ = lit("TableBDDEvenementsMAJ");
    TableBDDEvenements = lit("TableBDDEvenements");
    JointureBDD = lit("JointureBDD");
    FiltreFixeBDD = lit("FiltreFixeBDD");
    ChampDateDebut = lit("ChampDateDebut");
    ChampDateFin = lit("ChampDateFin");
    ChampHeureDebut = lit("ChampHeureDebut");
    ChampHeureFin = lit("ChampHeureFin");
    ChampCodeRessource = lit("ChampCodeRessource");
    ChampTypeEvenement = lit("ChampTypeEvenement");
    ChampEvenementTache = lit("ChampEvenementTache");
    InfosEvenement = lit("InfosEvenement");
    InfosBulle = lit("InfosBulle");
    UtilisateurSelectionneEnCreation = lit("UtilisateurSelectionneEnCreation");
    // The choice has no key of its own: it is deduced from the text, and Sauve stores the text
    // only when the choice is on.
    UtilisateurSelectionne = !UtilisateurSelectionneEnCreation.empty();

    // The reading callback appends, so each numbered list is emptied first; loading twice would
    // otherwise double it.
    Visuels.clear();
    LitNumerotes(d, t, "ClasseSpecifiqueEvt", [&](const std::string& v) {
        TVisuelEvenement visuel;
        CoupePremierPointVirgule(v, visuel.Classe, visuel.Condition);
        Visuels.push_back(std::move(visuel));
    });
    DragDropRessources = un("DragDropRessources");
    DragDropInterdit = un("DragDropInterdit");
    SuppressionInterdite = un("SuppressionInterdite");
    ModificationInterdite = un("ModificationInterdite");
    ChampsPostDragDrop.clear();
    LitNumerotes(d, t, "ChampPostDragDrop", [&](const std::string& v) {
        TStrChampPostDragDrop c;
        CoupePremierPointVirgule(v, c.Champ, c.Valeur);
        ChampsPostDragDrop.push_back(std::move(c));
    });
    ChampsInitialiseCreation.clear();
    LitNumerotes(d, t, "ChampInitialiseCreation", [&](const std::string& v) {
        TStrChampInitialiseCreation c;
        CoupePremierPointVirgule(v, c.Champ, c.Valeur);
        ChampsInitialiseCreation.push_back(std::move(c));
    });

    // View blocks: a present block gives its keys (absent ones empty), a missing one defaults.
    for (std::size_t b = 0; b < Tailles.size(); ++b) {
        // All four blocks are read, whatever the current view, and the sizes are pushed in key
        // order to match the indexes Sauve uses. As a save keeps only the block of the chosen
        // view, the other three come back with defaults at the next load.
        const TBlocVue& vue = BlocsVues()[b];
        const TtplBlocQRB* bloc = t->ChercheBloc(vue.nom, true);
        Tailles[b].clear();
        for (const TCleTaille& c : vue.cles)
            Tailles[b].push_back(bloc ? bloc->LitParametre(c.cle) : std::string(c.defaut));
    }
    PluginDrapDrop = lit("PluginDrapDrop");
    return true;
}

// Changes nothing when there is no step. Keys are set or deleted one by one, so parameters of
// tpl_config not named here stay as they are.
bool TParamAgenda::Sauve(TStructureQRB& d, bool tableMultiUsers) const
{
    TtplBlocQRB* t = TraitementEdite(d);
    if (!t)
        return false;
    Ecriture e(ConfigDirecte(t));
    const std::vector<TVueAgenda>& vues = VuesDuType(TypeTraitement);
    // An index that does not fit the kind falls back to the first view: Vue 2 is the month for an
    // agenda but gives horizontal for a planning, which has only two views.
    const TVueAgenda& vue = vues[static_cast<std::size_t>(Vue >= 0 && Vue < static_cast<int>(vues.size()) ? Vue : 0)];

    e.Toujours("ModeAffichage", vue.mode);
    AfficherTitre && !Titre.empty() ? e.Toujours("Titre", Titre) : e.Efface("Titre");
    // The three keys are deleted before the choice is written, so switching palettes cannot leave
    // both stored. AvanceRapide is kept only along with a palette, and any value but 0 is written
    // as "MOIS".
    e.Efface("AfficherPalette");
    e.Efface("AfficherPaletteVerticale");
    e.Efface("AvanceRapide");
    if (PaletteAffichee == Palette::Horizontale)
        e.Toujours("AfficherPalette", "1");
    if (PaletteAffichee == Palette::Verticale)
        e.Toujours("AfficherPaletteVerticale", "1");
    if (PaletteAffichee != Palette::Aucune)
        e.Toujours("AvanceRapide", AvanceRapide == 0 ? "SEMAINE" : "MOIS");
    e.Booleen("ActualiserAutomatiquement", ActualiserAutomatiquement);
    e.SiNonVide("NbJoursAffiches", NbJoursAffiches);
    // Shifts the list index back to the stored 1 to 5: index 2 gives "3".
    e.Toujours("SubdivisionBase", std::to_string(SubdivisionBase + 1));
    e.SiCoche("SubdivisionBaseAffichee", SubdivisionBaseAffichee);
    e.SiNonVide("MargeCelluleHoraire", MargeCelluleHoraire);
    e.SiCoche("RegroupementAnneeMois", RegroupementAnneeMois);
    e.SiCoche("AnneesMoisAffichesVerticalement", AnneesMoisAffichesVerticalement);
    e.SiCoche("RegroupementJour", RegroupementJour);
    e.SiCoche("JoursAffichesVerticalement", JoursAffichesVerticalement);
    // Pairs each key with the address of its member, so that the three times share one rule: a
    // blank time deletes its key.
    const std::pair<std::string_view, const std::string*> heures[] = {
        {"HeureDebutJournee", &HeureDebutJournee}, {"HeureFinJournee", &HeureFinJournee},
        {"HeureLimiteDemiJournee", &HeureLimiteDemiJournee}};
    for (const auto& [cle, heure] : heures)
        HeureVide(*heure) ? e.Efface(cle) : e.Toujours(cle, *heure);
    // With the break off both keys go, because the presence of either turns it on again in Charge.
    // If only one time is blank, that key alone is deleted and its default returns at the next
    // load.
    PauseMidiAffichee && !HeureVide(HeureDebutMidi) ? e.Toujours("HeureDebutMidi", HeureDebutMidi) : e.Efface("HeureDebutMidi");
    PauseMidiAffichee && !HeureVide(HeureFinMidi) ? e.Toujours("HeureFinMidi", HeureFinMidi) : e.Efface("HeureFinMidi");
    // Joined here rather than by Joints because this record has Condition instead of Valeur; the
    // stored form is the same.
    std::vector<std::string> visuels;
    for (const TVisuelEvenement& v : Visuels)
        visuels.push_back(v.Classe + ";" + v.Condition);
    e.Liste("ClasseSpecifiqueEvt", NombreVisuelsEffaces, visuels);
    e.SiCoche("DragDropRessources", DragDropRessources);
    e.SiCoche("DragDropInterdit", DragDropInterdit);
    e.SiCoche("ModificationInterdite", ModificationInterdite);
    e.SiCoche("SuppressionInterdite", SuppressionInterdite);
    e.Liste("ChampPostDragDrop", NombreChampsEffaces, Joints(ChampsPostDragDrop));
    e.Liste("ChampInitialiseCreation", NombreChampsEffaces, Joints(ChampsInitialiseCreation));
    // No key means that all days are checked, which is the state Charge starts from.
    e.SiNonVide("CodesJoursNonTravailles", CodesJoursDecoches(JoursTravailles));
    e.SiNonVide("CodesJoursNonAffiches", CodesJoursDecoches(JoursAffiches));

    // Deletes the consecutive numbered tables from 1 and stops at the first gap. Each number is
    // tested just before its own deletion, so deleting one does not end the loop early.
    for (int n = 1; e.Present(Numerote("TableBDDRessources", n)); ++n)
        e.Efface(Numerote("TableBDDRessources", n));
    // These deletions must stay ahead of the writes below: several of the same keys are written
    // again there, among them ChampCodeRessource further down, and would be lost if the order were
    // reversed.
    for (std::string_view cle : {"TableBDDRessources1", "ChampCodeRessources1", "InfosRessources1",
                                 "FiltreFixeBDDRessources1", "FiltreFixeBDDRessources", "JointureBDDRessources",
                                 "TriBDDRessources", "ChampCodeRessource"})
        e.Efface(cle);
    // Written even when empty; Charge then replaces an empty table with "sys_users".
    e.Toujours("TableBDDRessources", TableBDDRessources);
    e.SiNonVide("JointureBDDRessources", JointureBDDRessources);
    e.SiNonVide("TriBDDRessources", TriBDDRessources);
    e.Toujours("ChampCodeRessources", ChampCodeRessources);
    e.SiNonVide("InfosRessources", InfosRessources);
    e.SiNonVide("FiltreFixeBDDRessources", FiltreFixeBDDRessources);

    e.SiNonVide("FichierQRBevenement", FichierQRBevenement);
    e.SiNonVide("TableBDDEvenementsMAJ", TableBDDEvenementsMAJ);
    e.SiNonVide("TableBDDEvenements", TableBDDEvenements);
    e.SiNonVide("JointureBDD", JointureBDD);
    e.SiNonVide("FiltreFixeBDD", FiltreFixeBDD);
    e.SiNonVide("ChampDateDebut", ChampDateDebut);
    e.SiNonVide("ChampDateFin", ChampDateFin);
    e.SiNonVide("ChampHeureDebut", ChampHeureDebut);
    e.SiNonVide("ChampHeureFin", ChampHeureFin);
    // A multi-user main table has its resource field key deleted; for any other table the key is
    // written, even empty.
    tableMultiUsers ? e.Efface("ChampCodeRessource") : e.Toujours("ChampCodeRessource", ChampCodeRessource);
    e.SiNonVide("ChampTypeEvenement", ChampTypeEvenement);
    e.SiNonVide("ChampEvenementTache", ChampEvenementTache);
    // Both identifiers are derived from the update table, not edited: "RDV" gives the field
    // "RDV.ID_RDV" and the variable "ID_RDV". Charge does not read them back.
    e.Toujours("ChampIdEvenement", TableBDDEvenementsMAJ + ".ID_" + TableBDDEvenementsMAJ);
    e.Toujours("NomVariable", "ID_" + TableBDDEvenementsMAJ);
    e.SiNonVide("InfosEvenement", InfosEvenement);
    e.SiNonVide("InfosBulle", InfosBulle);
    e.Toujours("LargeurFenetre", TailleFenetreSauvee(LargeurFenetre));
    e.Toujours("HauteurFenetre", TailleFenetreSauvee(HauteurFenetre));
    e.SiNonVide("DateChargement", DateChargement);
    e.Booleen("RappelerDerniereDate", RappelerDerniereDate);
    UtilisateurSelectionne && !UtilisateurSelectionneEnCreation.empty()
        ? e.Toujours("UtilisateurSelectionneEnCreation", UtilisateurSelectionneEnCreation)
        : e.Efface("UtilisateurSelectionneEnCreation");
    e.SiNonVide("PluginDrapDrop", PluginDrapDrop);

    // The view block of the chosen view, right after tpl_config.
    for (const TBlocVue& b : BlocsVues())
        t->SupprimeBlocs(b.nom);
    // The blocks of all views have just been removed, so changing the view leaves no block of the
    // former one behind.
    const TBlocVue& bloc = BlocsVues()[vue.bloc];
    // The raw pointer is taken before release(), which empties the unique_ptr as the block is
    // inserted; the sizes are written through it afterwards.
    auto nouveau = std::make_unique<TtplBlocQRB>(bloc.nom, &d, t);
    TtplBlocQRB* b = nouveau.get();
    t->InsereBlocApres(nouveau.release(), "tpl_config");
    const std::vector<std::string>& tailles = Tailles[vue.bloc];
    // Goes by the keys of the block: a list of sizes that is too short gives empty values instead
    // of being read past its end, and extra sizes are ignored.
    for (std::size_t i = 0; i < bloc.cles.size(); ++i)
        b->EcritParametre(bloc.cles[i].cle, i < tailles.size() ? tailles[i] : std::string());
    return true;
}

// Answers false for a null database and for an empty or unknown table name, so Sauve then keeps
// ChampCodeRessource.
bool TableMultiUsers(const TGestionnaireBDD* bdd, std::string_view table)
{
    const TTableBDD* t = bdd && !table.empty() ? bdd->ChercheTable(table) : nullptr;
    return t && t->TypeMultiUsers;
}

// "C:\Base" and "rdv/saisie.qrb" give "C:\Base\system\config\rdv\saisie.qrb". The conversion runs
// over the whole path, the dossier part included.
std::string CheminQRBDossier(const std::string& repDossier, std::string_view relatif)
{
    std::string chemin = repDossier;
    if (chemin.empty() || chemin.back() != '\\')
        chemin += '\\';
    chemin += "system\\config\\";
    chemin += relatif;
    for (char& c : chemin)
        if (c == '/')
            c = '\\';
    return chemin;
}

// `parcouru` lets the caller tell a failed scan from a folder with no matching file, as both
// return an empty list.
std::vector<std::string> FichiersQRBSaisie(const std::string& repDossier, bool* parcouru)
{
    std::vector<std::string> noms;
    std::string dossier = CheminQRBDossier(repDossier, "");
    // The empty relative path leaves a final "\", dropped for the scan and put back in `prefixe`
    // for cutting the names.
    dossier.pop_back();
    TListeStrings fichiers;
    TStructRepertoire arbre;
    const bool ok = arbre.Parcourt(dossier, dossier, "*.qrb", &fichiers, true) != 0;
    if (parcouru)
        *parcouru = ok;
    if (!ok)
        return noms;
    // The filter must run between the scan and the loop, which takes whatever names the list then
    // holds.
    arbre.FiltreFichiersQRB(nullptr, 512, -1);
    const std::string prefixe = dossier + "\\";
    for (int i = 0; i < fichiers.DonneNombre(); ++i) {
        const std::string* f = fichiers.DonneChaine(i);
        if (!f)
            continue;
        // A name that does not start with the folder is kept whole. The "/" form made next is the
        // one CheminQRBDossier turns back into "\".
        std::string nom = f->compare(0, prefixe.size(), prefixe) == 0 ? f->substr(prefixe.size()) : *f;
        for (char& c : nom)
            if (c == '\\')
                c = '/';
        noms.push_back(std::move(nom));
    }
    return noms;
}

// True only says that the file was read; the caller must set `table` beforehand to notice that no
// value was found.
bool TablePrincipaleSaisie(const std::string& chemin, std::string& table)
{
    TStructureQRB document;
    if (!document.ChargeFichier(chemin))
        return false;
    for (const TtplBlocQRB* t : document.ListeBlocs("tpl_traitement")) {
        if (t->DonneTypeTraitement() != TRAITEMENT_FORMULAIRE_STANDARD)
            continue;
        // Presence counts, so a TableBDD stored empty does overwrite `table`. Later form steps are
        // not looked at, even if this one has no such key.
        bool trouve = false;
        const std::string v = document.LitConfig(t, "TableBDD", &trouve);
        if (trouve)
            table = v;
        return true;
    }
    return true;
}

bool ChampsEvenements(const TGestionnaireBDD* bdd, std::string_view table, std::vector<std::string>& dates,
                      std::vector<std::string>& heures, std::vector<std::string>& alphas)
{
    const TTableBDD* t = bdd && !table.empty() ? bdd->ChercheTable(table) : nullptr;
    if (!t)
        return false;
    // Cleared only once the table is known, so a failed call keeps the caller's former lists.
    dates.clear();
    heures.clear();
    alphas.clear();
    // Fields of any other type go into none of the three lists.
    for (const auto& c : t->Champs) {
        if (c->Type == "D")
            dates.push_back(c->DonneNomMajuscules());
        else if (c->Type == "H")
            heures.push_back(c->DonneNomMajuscules());
        else if (c->Type == "A")
            alphas.push_back(c->DonneNomMajuscules());
    }
    return true;
}

// An empty tables text leaves `champs` as it was, whereas a missing database empties it and still
// returns true.
bool ChampsRessource(const TGestionnaireBDD* bdd, std::string_view tables, std::vector<std::string>& champs)
{
    if (tables.empty())
        return false;
    champs.clear();
    if (!bdd)
        return true;
    TListeStrings liste;
    bdd->ListeChamps(liste, tables, std::nullopt, true);
    liste.TrieCroissant();
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* s = liste.DonneChaine(i))
            champs.push_back(*s);
    return true;
}

// Adds to `zones` without clearing it, so lines already there also count as duplicates.
void ZonesAppelantsAgenda(const TStructureQRB& document, const std::string& repDossier, TListeTabStrings& zones)
{
    for (int n = 1;; ++n) {
        bool trouve = false;
        const std::string entree = document.LitGeneral(Numerote("TraitementAppelant", n), &trouve);
        // A missing number ends the search, while an unreadable file further down only moves on to
        // the next number.
        if (!trouve)
            return;
        std::string appelant, reste;
        // Only the part before the first ";" is the path; the rest of the entry is not used here.
        CoupePremierPointVirgule(entree, appelant, reste);
        TStructureQRB qrb;
        if (!qrb.ChargeFichier(CheminQRBDossier(repDossier, appelant)))
            continue;
        TListeTabStrings trouvees;
        qrb.RecenseZones(trouvees, false, true, false, false);
        for (int i = 0; i < trouvees.DonneNombre(); ++i) {
            const std::string* id = trouvees.DonneCellule(i, 0);
            // The first caller that declares an identifier sets its type; later ones with the same
            // identifier are skipped.
            if (!id || zones.ChercheLigne(*id, false))
                continue;
            const std::string* type = trouvees.DonneCellule(i, 1);
            zones.AjouteLigne(*id, type ? *type : std::string());
        }
    }
}
