#pragma once
// Settings of an agenda or planning processing step (TypeTraitement 6 or 7), as the agenda
// editor holds them between loading and saving: every Key=Value of the step's tpl_config that
// the editor handles, the two lists of event-field records and the cell sizes of the four view
// blocks. Charge reads them from a document, Sauve writes them back in the editor's order.
// Texts are 8-bit. Lists shown in the editor hold the selected item's text ("" for none).
#include <array>
#include <string>
#include <string_view>
#include <vector>

class TStructureQRB;
class TtplBlocQRB;
class TGestionnaireBDD;
class TListeTabStrings;

// A field of the main table (upper-case TABLE.FIELD) and the formula that sets it after an
// event was moved or resized by drag and drop.
class TStrChampPostDragDrop {
public:
    std::string Champ;
    std::string Valeur;
};

// The same, set when an event is created from a calling processing step.
class TStrChampInitialiseCreation {
public:
    std::string Champ;
    std::string Valeur;
};

// One specific event visual: a CSS class and its display condition.
struct TVisuelEvenement {
    std::string Classe;
    std::string Condition;
};

// The view blocks and their keys, with the controls and defaults of their panels.
struct TCleTaille {
    std::string_view cle;
    std::string_view controle;
    std::string_view libelle;
    std::string_view defaut;
};
struct TBlocVue {
    std::string_view nom;
    std::string_view panneau;
    std::vector<TCleTaille> cles;
};
// tpl_planning_horizontal, tpl_planning_vertical, tpl_agenda_semaine, tpl_agenda_jour.
const std::array<TBlocVue, 4>& BlocsVues();
enum IndiceBlocVue { BlocPlanningHorizontal, BlocPlanningVertical, BlocAgendaSemaine, BlocAgendaJour };

// The views: items of the view list of a kind, with their ModeAffichage and view block.
struct TVueAgenda {
    std::string_view libelle;
    std::string_view mode;
    IndiceBlocVue bloc;
};
// Agenda (6): day, week, month; planning (7): horizontal, vertical.
const std::vector<TVueAgenda>& VuesDuType(int typeTraitement);
// Index of the view chosen by a stored ModeAffichage (present or not) for the kind.
int VueDuMode(int typeTraitement, std::string_view mode, bool present);

enum class Palette { Horizontale = 0, Verticale = 1, Aucune = 2 };

class TParamAgenda {
public:
    int TypeTraitement = 6;
    int Vue = 2;                      // index in VuesDuType(TypeTraitement)
    bool AfficherTitre = false;
    std::string Titre;
    Palette PaletteAffichee = Palette::Aucune;
    int AvanceRapide = -1;            // -1 none, 0 "Par semaine", 1 "Par mois"
    bool ActualiserAutomatiquement = false;
    std::string NbJoursAffiches;
    int SubdivisionBase = -1;         // -1 none, 0 to 4
    bool SubdivisionBaseAffichee = false;
    std::string MargeCelluleHoraire;
    bool RegroupementAnneeMois = false;
    bool AnneesMoisAffichesVerticalement = false;
    bool RegroupementJour = false;
    bool JoursAffichesVerticalement = false;
    std::string HeureDebutJournee, HeureFinJournee, HeureLimiteDemiJournee;
    bool PauseMidiAffichee = false;
    std::string HeureDebutMidi = "12:00", HeureFinMidi = "13:00";
    std::vector<TVisuelEvenement> Visuels;
    bool DragDropRessources = false;
    bool DragDropInterdit = false;
    bool ModificationInterdite = false;
    bool SuppressionInterdite = false;
    std::vector<TStrChampPostDragDrop> ChampsPostDragDrop;
    std::vector<TStrChampInitialiseCreation> ChampsInitialiseCreation;
    std::array<bool, 7> JoursTravailles{true, true, true, true, true, true, true};   // Monday first
    std::array<bool, 7> JoursAffiches{true, true, true, true, true, true, true};
    std::string TableBDDRessources, JointureBDDRessources, TriBDDRessources, ChampCodeRessources, InfosRessources,
        FiltreFixeBDDRessources;
    std::string FichierQRBevenement;
    std::string TableBDDEvenementsMAJ, TableBDDEvenements, JointureBDD, FiltreFixeBDD;
    std::string ChampDateDebut, ChampDateFin, ChampHeureDebut, ChampHeureFin, ChampCodeRessource,
        ChampTypeEvenement, ChampEvenementTache;
    std::string InfosEvenement, InfosBulle;
    std::string LargeurFenetre = "Auto", HauteurFenetre = "Auto";
    std::string DateChargement;
    bool RappelerDerniereDate = false;
    bool UtilisateurSelectionne = false;   // "Utilisateur sélectionné" rather than "Utilisateur courant"
    std::string UtilisateurSelectionneEnCreation;
    std::string PluginDrapDrop;
    // Cell sizes, by view block then by key of BlocsVues().
    std::array<std::vector<std::string>, 4> Tailles;

    TParamAgenda();

    // Reads the first tpl_traitement of the document (false, nothing read, when there is
    // none). Values are taken as stored; the editor drops those its lists do not offer.
    bool Charge(const TStructureQRB& document);
    // Writes into the first direct tpl_config of the step and its view block; false when the
    // document has no tpl_traitement. `tableMultiUsers`: the main table is multi-user.
    bool Sauve(TStructureQRB& document, bool tableMultiUsers) const;
};

// The step the editors work on: the first tpl_traitement of the document (tab blocks counted).
TtplBlocQRB* TraitementEdite(const TStructureQRB& document);

// Day codes of the unchecked boxes joined by ";" (1 Monday to 7 Sunday).
std::string CodesJoursDecoches(const std::array<bool, 7>& jours);
// Unchecks the box of each part "1" to "7" of the ";"-separated codes; others are ignored.
void DecocheJours(std::array<bool, 7>& jours, std::string_view codes);
// A window size as saved: "Auto" for "", "0" or "Auto", else the leading integer (0 when none).
std::string TailleFenetreSauvee(const std::string& texte);
// True for an empty time edit ("" or only blanks and the colon).
bool HeureVide(std::string_view heure);
// Splits at the first ";" only (no ";": an empty second part).
void CoupePremierPointVirgule(std::string_view texte, std::string& premier, std::string& second);

// The main table is multi-user: found in the database description with TypeMultiUsers set.
bool TableMultiUsers(const TGestionnaireBDD* bdd, std::string_view table);
// The QRB files under the dossier's system\config (sub-folders too) holding a step of
// TypeTraitement 2, as paths relative to it with "/"; empty when the folder cannot be scanned.
std::vector<std::string> FichiersQRBSaisie(const std::string& repDossier, bool* parcouru = nullptr);
// Full path of a QRB given relative to system\config ("/" or "\"): the dossier folder with "\"
// ensured, "system\config\", the relative path, every "/" turned into "\".
std::string CheminQRBDossier(const std::string& repDossier, std::string_view relatif);
// The TableBDD of the first step of TypeTraitement 2 of the QRB into `table` (left as it is when
// there is no such step or value); false when the QRB cannot be read.
bool TablePrincipaleSaisie(const std::string& chemin, std::string& table);
// Event-field lists of the main table, its fields in their order: dates ("D"), times ("H") and
// alphanumeric fields ("A"), each in upper-case TABLE.FIELD form. False (lists untouched) when
// the table is empty or unknown.
bool ChampsEvenements(const TGestionnaireBDD* bdd, std::string_view table, std::vector<std::string>& dates,
                      std::vector<std::string>& heures, std::vector<std::string>& alphas);
// Short names of the fields of the resource tables, sorted; false when the tables text is empty.
bool ChampsRessource(const TGestionnaireBDD* bdd, std::string_view tables, std::vector<std::string>& champs);
// Value zones of the input screens of the calling QRBs (TraitementAppelant<n> of the document's
// tpl_general), each identifier once; unreadable QRBs are skipped.
void ZonesAppelantsAgenda(const TStructureQRB& document, const std::string& repDossier, TListeTabStrings& zones);
