// The wizards of the sub-count, sub-total and value retrieval (screens and reports), of the
// access certificate and of the join. Their lists are filled by their windows (formula/qt/FFmlAssistantsDonnees.h).
#include "formula/AssistantsDonnees.h"
#include "formula/AssistantsFormules.h"
#include "platform/TexteAnsi.h"

namespace {
using namespace plat::litteraux;
using G = GenreControle;

constexpr std::string_view ContexteCible = "Contexte ciblé :"_ansi;
// Order matters: the compose functions below test for index 1, "au-dessous", so swapping the
// entries or inserting one would reverse the direction in the composed calls without any error.
constexpr std::string_view Sens[] = {"Lignes placées au-dessus"_ansi, "Lignes placées au-dessous"_ansi};
// The filter is the one formula argument of both the screen and the report wizards, which read it
// as Argument(0).
constexpr TArgumentAssistant ArgFiltre[] = {{"btnFiltre", "Filtre"}};

// --- Screens: control 0 the context, 1 the zone (sub-total, retrieval), last the direction.
constexpr TControleAssistant CtlSousComptage[] = {
    {G::Liste, "cboContexteSousTotalise", ContexteCible, {}, {}, -1},
    {G::Groupe, "grpSensCalcul", "Sens du calcul", Sens, {}, 0},
};
// This wizard has no zone control, so an empty zone is passed and the direction sits at control 1
// instead of 2.
void ComposeSousComptage(TCompositionAppel& a, const TSaisieAssistant& s)
{
    // Any choice but 1 counts as above: 0 gives true, 1 gives false, and so would a missing
    // selection give true.
    ComposeLignes(AssistantLignes::SousComptage, a, s.Texte(0), {}, s.Choisi(1) != 1, s.Argument(0));
}
constexpr TControleAssistant CtlSousTotal[] = {
    {G::Liste, "cboContexteSousTotalise", ContexteCible, {}, {}, -1},
    {G::Liste, "cboZonesNumeriques", "Zone à sous-totaliser :"_ansi, {}, {}, -1, Triee},
    {G::Groupe, "grpSensCalcul", "Sens du calcul", Sens, {}, 0},
};
void ComposeSousTotal(TCompositionAppel& a, const TSaisieAssistant& s)
{
    // The numbers are positions in CtlSousTotal; a control added before the group moves the
    // direction away from 2.
    ComposeLignes(AssistantLignes::SousTotal, a, s.Texte(0), s.Texte(1), s.Choisi(2) != 1, s.Argument(0));
}
constexpr TControleAssistant CtlRecupere[] = {
    {G::Liste, "cboContexteRecupereValeur", ContexteCible, {}, {}, -1},
    {G::Liste, "cboZonesARecuperer", "Zone à récupérer :"_ansi, {}, {}, -1, Triee},
    {G::Groupe, "grpSensCalcul", "Sens de recherche", Sens, {}, 0},
};
void ComposeRecupere(TCompositionAppel& a, const TSaisieAssistant& s)
{
    ComposeLignes(AssistantLignes::RecupereValeur, a, s.Texte(0), s.Texte(1), s.Choisi(2) != 1, s.Argument(0));
}

// --- Reports
void ComposeSousComptageBDD(TCompositionAppel& a, const TSaisieAssistant& s)
{
    // The model in ModelesEdition has an empty control list, so the filter is the sole input and
    // no context is passed.
    ComposeSousComptageEdition(a, s.Argument(0));
}
constexpr TControleAssistant CtlSousTotalBDD[] = {
    {G::Liste, "cboChampCible", "Champ numérique totalisé :"_ansi, {}, {}, -1, Triee}};
void ComposeSousTotalBDD(TCompositionAppel& a, const TSaisieAssistant& s)
{
    // Texte(0) is the field to total here, not a context as on the screens.
    ComposeSousTotalEdition(a, s.Texte(0), s.Argument(0));
}

// --- Access certificate: argument 0 the user's code, 1 the id value.
constexpr TArgumentAssistant ArgCertificat[] = {{"btnCodeUserDestinataire", "Code Utilisateur"},
                                                {"btnValeurId", "Valeur id :"}};
// The number in the two Apercu entries matches a position in ArgCertificat: 0 for memCodeUser, 1
// for memValeurId.
constexpr TControleAssistant CtlCertificat[] = {
    {G::Libelle, "Label1", "Code utilisateur accédant à VantorTool via le Certificat"_ansi},
    {G::Apercu, "memCodeUser", {}, {}, {}, 0},
    {G::Libelle, "Label3", "Durée de validité du Certificat"_ansi},
    {G::Edition, "edtDureeCertificat", "Durée :"_ansi, {}, "1", 0, Chiffres, "AdvSmoothLabel2"},
    {G::Libelle, "AdvSmoothLabel3", "jour(s)"},
    {G::Libelle, "Label2", "Nom du fichier QRB sur lequel vous serez automatiquement positionné"_ansi},
    {G::Liste, "cboNomQRB", "Nom du fichier QRB  :", {}, {}, -1, Triee, "AdvSmoothLabel1"},
    {G::Libelle, "lblInfosChampId", "Filtre permettant de retrouver la fiche sur laquelle vous serez positionné"_ansi,
     {}, {}, 0, Cache},
    {G::Liste, "cboChampId", "Champ id :", {}, {}, -1, Triee | Cache, "lblChampId"},
    {G::Apercu, "memValeurId", {}, {}, {}, 1, Cache},
};
void ComposeCertificatTable(TCompositionAppel& a, const TSaisieAssistant& s)
{
    // Positions count every entry of CtlCertificat, labels and previews included: 3 is
    // edtDureeCertificat, 6 cboNomQRB and 8 cboChampId. Adding or removing even a label above them
    // means renumbering here.
    ComposeCertificat(a, s.Argument(0), s.Texte(3), s.Texte(6), s.Texte(8), s.Argument(1));
}

// --- Join: argument 0 the key formula, 1 the return formula; the further returned fields and
// the composition belong to the window.
constexpr std::string_view TypesRetour[] = {"Alpha-Numérique"_ansi, "Numérique"_ansi};
constexpr TArgumentAssistant ArgJointure[] = {{"btnCleRecherche", "Clé de recherche"_ansi},
                                              {"btnValeurRetour", "Valeur de retour"}};
constexpr TControleAssistant CtlJointure[] = {
    {G::Liste, "cboTableCible", "Table cible :", {}, {}, -1, Triee},
    {G::Liste, "cboChampCible", "Champ de recherche  :", {}, {}, -1, Triee},
    {G::Apercu, "MemoAffCleRecherche", {}, {}, {}, 0},
    {G::Apercu, "MemoAffValeurRetour", {}, {}, {}, 1},
    {G::Liste, "cboTypeValeurRetour", "Type de la valeur de retour : ", TypesRetour, {}, 0},
};

// The class names and the function names inside the prefixes also stand in the catalogue of
// CatalogueFonctions.cpp, so a rename has to be made in both places. The join has no compose
// function because its window composes the call.
constexpr TModeleAssistant Modeles[] = {
    {{"TFenFmlSousComptage", "Assistant Sous-Comptage", "#SousComptage[", ArgFiltre}, CtlSousComptage,
     ComposeSousComptage},
    {{"TFenFmlSousTotal", "Assistant Sous-Total", "#SousTotal[", ArgFiltre}, CtlSousTotal, ComposeSousTotal},
    {{"TFenFmlRecupereValeur", "Assistant Récupère valeur"_ansi, "#RecupereValeurRAM[", ArgFiltre}, CtlRecupere,
     ComposeRecupere},
    {{"TFenFmlCertificat", "Assistant Certificat accès à VantorTool"_ansi, "#CertificatAcces[", ArgCertificat},
     CtlCertificat, ComposeCertificatTable},
    {{"TFenFmlJointure", "Assistant jointure", "#Jointure[", ArgJointure}, CtlJointure},
};

// The report variants share their prefixes with the screen ones.
constexpr TModeleAssistant ModelesEdition[] = {
    {{"TFenFmlSousComptageBDD", "Assistant Sous-comptage BDD", "#SousComptage[", ArgFiltre}, {},
     ComposeSousComptageBDD},
    {{"TFenFmlSousTotalBDD", "Assistant Sous-total BDD", "#SousTotal[", ArgFiltre}, CtlSousTotalBDD,
     ComposeSousTotalBDD},
};

} // namespace

// The report variants are not in this span: with them, "#SousComptage[" and "#SousTotal[" would
// each match two models. They are handed out one by one below.
std::span<const TModeleAssistant> ModelesLignes()
{
    return Modeles;
}

const TModeleAssistant& ModeleSousComptageEdition()
{
    // Picked by position, so ModelesEdition must keep the sub-count first and the sub-total
    // second.
    return ModelesEdition[0];
}

const TModeleAssistant& ModeleSousTotalEdition()
{
    return ModelesEdition[1];
}
