#pragma once
// The function wizards as tables, without widgets. A wizard is its description (caption, call
// prefix, argument buttons with their refusals), its own controls (radio groups, edit boxes,
// check boxes, lists, labels) with their defaults, and a composition that turns the arguments
// and the controls' values into the text between the call's brackets. The window is built
// from the table by formula/qt/FFmlAssistants.h.
//
// Adding a wizard: write its arguments, its controls and (when the default composition, every
// argument in order, is not enough) its composition function, and list its model in a family
// table (ModelesSimples, ModelesDates, ModelesChaines, …) that ModelesAssistants joins.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formula/AssistantFml.h"

class TGestionnaireBDD;
class TStructureQRB;
class TtplBlocQRB;

enum class GenreControle {
    Groupe,        // radio group: Libelle its caption, Elements its items, Choix the item chosen
    Edition,       // edit box: Libelle the label before it, Initial its text
    Case,          // check box: Libelle its caption, Choix 1 when ticked
    Liste,         // drop-down list: Elements its items, Choix the item chosen (-1: none)
    ListeEditable, // editable combo box: Elements its list, Initial its text
    Libelle,       // a label: Libelle its text
    Apercu,        // read-only memo showing argument number Choix once its editor closed with OK
};

// Options of a control.
enum OptionControle : unsigned {
    Chiffres = 1u,      // edit box: digits only
    Majuscules = 2u,    // edit box: every typed letter turned to upper case
    UnCaractere = 4u,   // edit box: one character at most
    ADroite = 8u,       // edit box: right-aligned
    Triee = 16u,        // list: keeps its items sorted
    DeuxColonnes = 32u, // radio group: two columns
    RemplitSiVide = 64u, // edit box: left empty, "Ok" puts its Initial text back in it
    Cache = 128u,        // hidden at opening; the wizard shows it itself
};

struct TControleAssistant {
    GenreControle Genre;
    std::string_view Nom;     // object name ("grpTypeOperation"); may be empty for a label
    std::string_view Libelle; // caption, label or label text (8-bit)
    std::span<const std::string_view> Elements = {};
    std::string_view Initial = {};
    int Choix = 0;
    unsigned Options = 0;
    std::string_view NomLibelle = {}; // object name of the label of an edit box or list
    // The control (and its label) is shown only while control SiControle has the choice
    // SiChoix; -1: always shown.
    int SiControle = -1;
    int SiChoix = 0;
};

// The state of an argument button tied to a control's choice.
struct TConditionArgument {
    int Argument;
    int Controle;
    int Choix;
    bool Visible; // true: shown only on that choice; false: enabled only on that choice
};

// What the user entered: the argument texts, and per control its text (edit box, list) and
// its choice (item of a group or list, 1 for a ticked box).
struct TSaisieAssistant {
    std::span<const std::string> Arguments;
    std::vector<std::string> Textes;
    std::vector<int> Choix;

    std::string_view Argument(size_t i) const { return i < Arguments.size() ? Arguments[i] : std::string_view{}; }
    std::string_view Texte(size_t i) const { return i < Textes.size() ? Textes[i] : std::string_view{}; }
    int Choisi(size_t i) const { return i < Choix.size() ? Choix[i] : -1; }
};

using ComposeAssistant = void (*)(TCompositionAppel& appel, const TSaisieAssistant& saisie);

struct TModeleAssistant {
    TDescriptionAssistant Description;
    std::span<const TControleAssistant> Controles = {};
    ComposeAssistant Compose = nullptr; // null: the arguments in order (ComposeArguments)
    std::span<const TConditionArgument> Conditions = {};
    // Client height while the conditional controls are shown, and otherwise; 0: not fixed.
    int HauteurConcue = 0;
    int HauteurReduite = 0;
    std::string_view LibelleOk = {}; // caption of "Ok" when it differs
    // Hints of the argument buttons, by position (an empty text: none).
    std::span<const std::string_view> Bulles = {};
};

// Every wizard of the tables, and the one of a call prefix (null when none).
std::vector<const TModeleAssistant*> ModelesAssistants();
const TModeleAssistant* ModeleAssistant(std::string_view appel);
// The families.
std::span<const TModeleAssistant> ModelesSimples();
std::span<const TModeleAssistant> ModelesDates();
std::span<const TModeleAssistant> ModelesChaines();
std::span<const TModeleAssistant> ModelesConditions();
std::span<const TModeleAssistant> ModelesFichiers();
std::span<const TModeleAssistant> ModelesLignes();
// The report sub-count and sub-total share their call prefixes with the screen ones; not listed.
const TModeleAssistant& ModeleSousComptageEdition();
const TModeleAssistant& ModeleSousTotalEdition();
// The cube wizards share their call prefixes with the database wizards; they are not listed.
const TModeleAssistant& ModeleComptageCube();
const TModeleAssistant& ModeleTotalCube();

// Layout rules of a model for the given choices (one per control).
bool ControleVisible(const TModeleAssistant& modele, int controle, std::span<const int> choix);
bool ArgumentVisible(const TModeleAssistant& modele, int argument, std::span<const int> choix);
bool ArgumentActif(const TModeleAssistant& modele, int argument, std::span<const int> choix);
// 0 when the model fixes no height.
int HauteurClient(const TModeleAssistant& modele, std::span<const int> choix);

// The pieces of the returned text: the model's composition, or its visible arguments in order.
void ComposeModele(const TModeleAssistant& modele, TCompositionAppel& appel, const TSaisieAssistant& saisie);

// `texte` between single quotes, as it stands.
std::string EntreQuotes(std::string_view texte);

// --- Global variables
// The names that "DefVar['" introduces in `contenu`: the characters after it up to the next
// single quote (to the end of the text when none follows), each added once to `noms`.
void AjouteNomsDefVar(std::string_view contenu, std::string_view marque, std::vector<std::string>& noms);
// The known names of global variables: those declared in `document` (may be null), those that
// the QRB files define (`fichiers`: paths relative to system\config of `repDossier`; a file
// that cannot be read is skipped) and, for a print layout, those that the step formulas define.
// `declares` is set when the document declares at least one.
std::vector<std::string> NomsVariablesGlobales(const TStructureQRB* document, std::string_view repDossier,
                                               std::span<const std::string> fichiers, bool* declares = nullptr);

// --- Counter
// Table names of the database description, sorted; fields of a table whose key is "I" or "U",
// as upper-case TABLE.FIELD.
std::vector<std::string> TablesCompteur(const TGestionnaireBDD* bdd);
std::vector<std::string> ChampsCompteur(const TGestionnaireBDD* bdd, std::string_view table);
enum class NiveauCompteur { Faible, Moyen, Bon };
struct TMaximumCompteur {
    std::string Texte;
    NiveauCompteur Niveau;
};
// The maximum label for the digits typed (empty or unreadable: as 1).
TMaximumCompteur MaximumCompteur(std::string_view chiffres);

// --- Bar code
// The alphanumeric fields of the tables of the step's TableBDD key (aliases in place of the
// table names), sorted; empty without step, key or database description.
std::vector<std::string> ChampsCodeBarre(const TStructureQRB* document, const TtplBlocQRB* traitement,
                                         const TGestionnaireBDD* bdd);
