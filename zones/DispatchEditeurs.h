#pragma once
// The "..." button of a typed inspector row: its one dispatch point, from the row's type text to
// an editor, and the registry through which the GUI supplies the editors.
//
// Each type text names one editor (several type texts may share one) together with the check
// made before it opens and the way its result becomes the cell's text. The editors themselves are
// registered under the names of their dialogs (NomsEditeurs); an editor not registered does
// nothing. The GUI registers its editors once at start (tests register their own doubles).
#include <functional>
#include <string>
#include <string_view>

class TChampBDD;
class TParamValeurInspecteur;

// What an editor reads of the grid while it runs (the grid, not the rows: what the user typed).
class TGrilleInspecteur {
public:
    virtual ~TGrilleInspecteur() = default;
    // Current 8-bit text of the value cell of the first row captioned `libelle` ("" when none).
    virtual std::string ValeurParLibelle(std::string_view libelle) const = 0;
    virtual bool ExisteLibelle(std::string_view libelle) const = 0;
};

// One press of a "..." button, as the editor receives it.
struct TAppelEditeur {
    TParamValeurInspecteur& Ligne;    // the pressed row; objects it lends are edited in place
    const TGrilleInspecteur& Grille;
    std::string TypeEditeur;          // the row's type text (editors shared by several types)
    // In: the value the editor opens on (the cell's 8-bit text, prepared by the dispatch).
    // Out, when the editor returns true: its result.
    std::string Valeur;
    std::string Tables;               // tables handed to the editors that take some
    bool ChaineNonVide = false;       // out: the chain editor tells whether the chain holds tasks
    TChampBDD* Champ = nullptr;       // the field of a simplified-entry column (null: none)
    void* Fenetre = nullptr;          // the inspector window (a QWidget*): owner of the dialog
};

// Runs an editor modally on the call; true when it was closed with OK.
using TEditeurInspecteur = std::function<bool(TAppelEditeur&)>;

// Names under which editors are registered. What each receives besides the call's Ligne, Grille
// and Fenetre:
namespace NomsEditeurs {
// "Fichier": Valeur in/out (a full path); folder Ligne.Repertoire, filter Ligne.FiltreFichiers.
inline constexpr std::string_view DlgOuvreFichier = "DlgOuvreFichier";
// "Dossier": Valeur in/out; base folder Ligne.Repertoire.
inline constexpr std::string_view TFenChoixRepertoire = "TFenChoixRepertoire";
// "Fonte": Valeur in/out (font text without colour).
inline constexpr std::string_view TFenDlgFonte = "TFenDlgFonte";
// "Couleur": Valeur in/out (colour text "%d-%d-%d", not the HTML notation).
inline constexpr std::string_view TFenDlgCouleur = "TFenDlgCouleur";
// "ShortCut": Valeur in/out.
inline constexpr std::string_view TFenShortCut = "TFenShortCut";
// The editors below are dialogs of the higher folders; those without a note take Valeur in and
// out and read what they need of Ligne.
inline constexpr std::string_view TDlgFormule = "TDlgFormule";
inline constexpr std::string_view TFenChoixUneTable = "TFenChoixUneTable";
inline constexpr std::string_view TFenChoixTables = "TFenChoixTables";       // Valeur: tables; Ligne.Jointures in/out
inline constexpr std::string_view TFenTraitementsLiesSauvegarde = "TFenTraitementsLiesSauvegarde";
inline constexpr std::string_view TFenListeTablesAide = "TFenListeTablesAide";
inline constexpr std::string_view TFenListeTablesCombo = "TFenListeTablesCombo";
// The help tables and combo lists of Ligne.BlocQRB (the structure view's icons).
inline constexpr std::string_view TFenListeToutesAides = "TFenListeToutesAides";
inline constexpr std::string_view TFenListeToutesCombos = "TFenListeToutesCombos";
inline constexpr std::string_view TFenListeLiens = "TFenListeLiens";
inline constexpr std::string_view TFenStyleAssocie = "TFenStyleAssocie";
inline constexpr std::string_view TFenEnchainement = "TFenEnchainement";     // out: ChaineNonVide
inline constexpr std::string_view TFenParentTableau = "TFenParentTableau";   // Tables: the grid's table
inline constexpr std::string_view TFenAssistantID = "TFenAssistantID";
inline constexpr std::string_view TFenAssistantRequete = "TFenAssistantRequete";   // Tables
inline constexpr std::string_view TFenPtesTriGeneral = "TFenPtesTriGeneral";       // Tables
inline constexpr std::string_view TFenPtesRegroupementBDD = "TFenPtesRegroupementBDD";   // Tables
inline constexpr std::string_view TDlgFiltreBDD = "TDlgFiltreBDD";           // Tables: the one table
inline constexpr std::string_view TDlgRequeteSQL = "TDlgRequeteSQL";
inline constexpr std::string_view TFenPtesGraphe = "TFenPtesGraphe";         // Valeur out: cell text
inline constexpr std::string_view TFenPtesSaisieListeStandard = "TFenPtesSaisieListeStandard";   // Tables
inline constexpr std::string_view TFenAssistantBoutonMemoHTML = "TFenAssistantBoutonMemoHTML";   // Valeur out
inline constexpr std::string_view TFenListeConditionsUnicites = "TFenListeConditionsUnicites";   // Tables; Valeur out
inline constexpr std::string_view TFenListeFichiersExclusAccesQrb = "TFenListeFichiersExclusAccesQrb";   // Tables: the folder
// Champ: the field the identifier names; sets Ligne.Valeur, which the cell takes.
inline constexpr std::string_view TFenPtesColonneSaisieListeStandard = "TFenPtesColonneSaisieListeStandard";
inline constexpr std::string_view TFenParametresFichierUploade = "TFenParametresFichierUploade";
inline constexpr std::string_view TFenParametresImages = "TFenParametresImages";   // reads Grille's "Identifiant"
inline constexpr std::string_view TFenParametresImageFondBouton = "TFenParametresImageFondBouton";
inline constexpr std::string_view TFenProprietesRadio = "TFenProprietesRadio";     // Valeur out: cell text
} // namespace NomsEditeurs

// Registers the editor of a dialog name, replacing the previous one; an empty function removes it.
void EnregistreEditeurInspecteur(std::string_view nomEditeur, TEditeurInspecteur editeur);
// The registered editor, or null.
const TEditeurInspecteur* DonneEditeurInspecteur(std::string_view nomEditeur);
// Runs the editor registered under `nomEditeur` from a dialog, on `ligne` with no inspector grid
// behind it; `valeur` in/out. False when it is cancelled or none is registered.
bool AppelleEditeurInspecteur(std::string_view nomEditeur, TParamValeurInspecteur& ligne, std::string_view typeEditeur,
                              std::string& valeur, const std::string& tables, void* fenetre);

// Registers an editor for the life of the object, then puts back the previous one (tests).
class TEditeurInspecteurInstalle {
public:
    TEditeurInspecteurInstalle(std::string_view nomEditeur, TEditeurInspecteur editeur);
    ~TEditeurInspecteurInstalle();
    TEditeurInspecteurInstalle(const TEditeurInspecteurInstalle&) = delete;
    TEditeurInspecteurInstalle& operator=(const TEditeurInspecteurInstalle&) = delete;

private:
    std::string nom_;
    TEditeurInspecteur precedent_;
};

// The dialog name that a type text opens; empty for a type text that the table does not list.
std::string_view EditeurDuType(std::string_view typeEditeur);

// The press of a typed row's button. `cellule` is the value cell's current 8-bit text. Runs the
// check of the row's type (a refusal is told through the message service), then its editor.
// True when the editor closed with OK; `cellule` then holds the cell's new text.
bool AdvStringGridButtonClick(TParamValeurInspecteur& ligne, std::string& cellule,
                              const TGrilleInspecteur& grille, void* fenetre);
