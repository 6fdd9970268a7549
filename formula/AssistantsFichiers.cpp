// The wizards of the zone and file functions, of the current filter and of the cube's count
// and total. Their lists are filled by their windows (formula/qt/FFmlAssistantsDonnees.h).
#include "formula/AssistantsDonnees.h"
#include "formula/AssistantsFormules.h"
#include "platform/TexteAnsi.h"

namespace {
using namespace plat::litteraux;
using G = GenreControle;

// The spans in the control tables point at this array, so it needs static storage. Its entries are
// already in alphabetical order, so Triee leaves the SYSTEM folder as item 0, the default choice
// of both directory lists.
constexpr std::string_view RepertoiresTravail[] = {"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>",
                                                   "<REP_DOSSIER_WORK_USERS>"};
constexpr std::string_view RepertoireBase = "Répertoire de base : "_ansi;

// --- ZoneModifieeOk
constexpr TControleAssistant CtlZoneModifiee[] = {
    {G::Liste, "cboZoneATester", "Nom de la zone à tester :"_ansi, {}, {}, -1, Triee, "lblTraitements"}};
void ComposeZoneModifieeOk(TCompositionAppel& a, const TSaisieAssistant& s)
{
    // Controls and arguments are read by their position in the tables above; inserting or moving a
    // row means changing these indexes too.
    ComposeZoneModifiee(a, s.Texte(0));
}

// --- FichierExiste
constexpr TArgumentAssistant ArgFichierExiste[] = {
    {"btnNomFichier", "Répertoire relatif + nom du fichier"_ansi, "Nom du fichier obligatoire"}};
constexpr TControleAssistant CtlFichierExiste[] = {
    {G::Liste, "cboCheminBase", RepertoireBase, RepertoiresTravail, {}, 0, Triee}};
void ComposeFichierExisteTable(TCompositionAppel& a, const TSaisieAssistant& s)
{
    ComposeFichierExiste(a, s.Texte(0), s.Argument(0));
}

// --- NbFichiersDansRepertoire
constexpr std::string_view Cibles[] = {"Répertoire défini"_ansi, "Objet liste de fichiers"};
constexpr TArgumentAssistant ArgNbFichiers[] = {{"btnRepertoireRelatif", "Répertoire relatif"_ansi}};
// The group opens on choice 1, the file-list object. With that default, control 2 (SiChoix 1) is
// shown, while control 1 (SiChoix 0) stays hidden until the user picks the defined directory.
constexpr TControleAssistant CtlNbFichiers[] = {
    {G::Groupe, "grpCible", "Cible", Cibles, {}, 1},
    {G::Liste, "cboCheminBase", RepertoireBase, RepertoiresTravail, {}, 0, Triee, "lblCheminBase", 0, 0},
    {G::Liste, "cboObjetListe", "Objet liste fichiers :", {}, {}, -1, Triee, "lblObjetListe", 0, 1},
};
// Read as argument 0, control 0, choice 0, visible: the relative directory button shows only while
// the group is on its first item, together with the base directory list.
constexpr TConditionArgument CondNbFichiers[] = {{0, 0, 0, true}};
void ComposeNbFichiersTable(TCompositionAppel& a, const TSaisieAssistant& s)
{
    // The arguments follow the order of ComposeNbFichiers, not that of the controls: Texte(2) is
    // the file-list zone, Texte(1) the base directory. Both are passed whatever the mode, and the
    // first argument tells which mode was chosen.
    ComposeNbFichiers(a, s.Choisi(0) == 1, s.Texte(2), s.Texte(1), s.Argument(0));
}

// --- ChargeFichier
constexpr TArgumentAssistant ArgChargeFichier[] = {
    {"btnDateAConvertir", "Répertoire + nom du fichier "_ansi, "Nom de fichier obligatoire"}};
constexpr TControleAssistant CtlChargeFichier[] = {
    {G::Libelle, "lblExemple", "Exemple : #ChargeFichier[<REP_DOSSIER_WORK_SYSTEM> . 'fichier.txt']"}};

// --- FiltreEnCours
constexpr TControleAssistant CtlFiltreEnCours[] = {
    {G::Liste, "cboTraitements", "Traitement cible :", {}, {}, -1, Triee, "lblTraitements"}};

// The chosen item, unchecked.
void ComposeChoix(TCompositionAppel& a, const TSaisieAssistant& s)
{
    // Shared by the current filter and both cube wizards, which works because each has its list as
    // control 0.
    a.Ajoute(s.Texte(0));
}

// ModeleAssistant finds a row by its exact call prefix, bracket included, so a prefix must not
// appear twice. The "#ChargeFichier[" row gives no composition function, so ComposeModele writes
// its visible argument instead.
constexpr TModeleAssistant Modeles[] = {
    {{"TFenFmlZoneModifieeOk", "Assistant Zone modifiée Ok"_ansi, "#ZoneModifieeOk[", {}}, CtlZoneModifiee,
     ComposeZoneModifieeOk},
    {{"TFenFmlFichierExiste", "Assistant Fichier existe", "#FichierExiste[", ArgFichierExiste}, CtlFichierExiste,
     ComposeFichierExisteTable},
    {{"TFenFmlNbFichiersDansRepertoire", "Assistant Comptage des fichiers dans répertoire ou objet liste fichiers"_ansi,
      "#NbFichiersDansRepertoire[", ArgNbFichiers},
     CtlNbFichiers, ComposeNbFichiersTable, CondNbFichiers},
    {{"TFenFmlChargeFichierRAM", "Chargement de fichier texte en mémoire"_ansi, "#ChargeFichier[", ArgChargeFichier},
     CtlChargeFichier},
    {{"TFenFmlAffFiltreAdditionnel", "Assistant Affichage Filtre Additionnel", "#FiltreEnCours[", {}},
     CtlFiltreEnCours, ComposeChoix},
};

// --- Cube: opened for "#Comptage[" and "#Total[" in aggregate mode only.
constexpr TControleAssistant CtlComptageCube[] = {
    {G::Liste, "cboColonneACompter", "Nom de la colonne dimension à compter :"_ansi, {}, {}, 0, Triee},
    {G::Libelle, "lblTypeFormule",
     "Ne mettez aucune colonne si vous souhaitez compter la totalité des enregistrements"_ansi}};
// Unlike the zone and filter lists, which open with no choice (-1), the cube lists open on item 0.
constexpr TControleAssistant CtlTotalCube[] = {
    {G::Liste, "cboColonneATotaliser", "Colonne valeur à totaliser :"_ansi, {}, {}, 0, Triee}};
// Kept apart from Modeles so that a search by prefix cannot return a cube wizard for "#Comptage["
// or "#Total[". The two accessors below rely on the order of these rows.
constexpr TModeleAssistant ModelesCube[] = {
    {{"TFenFmlComptageCube", "Assistant Comptage dimension", "#Comptage[", {}}, CtlComptageCube, ComposeChoix},
    {{"TFenFmlTotalCube", "Assistant Total cube", "#Total[", {}}, CtlTotalCube, ComposeChoix},
};

} // namespace

std::span<const TModeleAssistant> ModelesFichiers()
{
    // The span views the static table, so pointers to its rows stay valid for the whole run.
    return Modeles;
}

const TModeleAssistant& ModeleComptageCube()
{
    return ModelesCube[0];
}

const TModeleAssistant& ModeleTotalCube()
{
    return ModelesCube[1];
}
