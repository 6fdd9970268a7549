#pragma once
// The wizards of the functions that read the database or the lines of a screen or report
// (#ChercheValeur, #Comptage, #Total, #SousComptage, #SousTotal, #RecupereValeurRAM, #Jointure,
// the cube wizards, #FiltreEnCours), of #CertificatAcces and of the zone and file functions,
// without widgets: what their lists offer, read from the document and the database
// description, and the text that each returns.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/AssistantFml.h"

class TGestionnaireBDD;
class TStructureQRB;
class TtplBlocQRB;

// --- Fields of the database description

// Which fields a list keeps: all, numeric ("N", or "V" with virtual type 2), alphanumeric
// ("A", or "V" with virtual type 1), or only the type letters "A" / "N".
enum class SorteChamps { Tous, Numeriques, Alphanumeriques, LettreA, LettreN };

// The upper-case full names of the fields of the ";"-separated `tables` (names unknown to the
// description skipped) that `sorte` keeps, in description order.
std::vector<std::string> ChampsDesTables(const TGestionnaireBDD* bdd, std::string_view tables, SorteChamps sorte);

// --- Lookup, count and total

enum class AssistantDonnees { Cherche, Comptage, Total };

// The documents' lists of the four target modes.
struct TCiblesDocument {
    std::vector<std::string> Listes;      // NomCle of the steps of type 0, document order
    std::vector<std::string> Formulaires; // NomCle of the steps of type 3
    const TtplBlocQRB* PremierTraitement = nullptr;
};
TCiblesDocument CiblesDocument(const TStructureQRB* document);

// The modes that can be chosen (index 0 unused): a print layout allows 1 and 2; any other
// document 1, and 3 and 4 when `ecran` holds and the document has such lists or forms.
struct TModesActifs {
    bool Actif[5] = {false, false, false, false, false};
};
TModesActifs ModesActifs(const TStructureQRB* document, bool ecran);

// The normal contexts (TypeContexte empty or "1") of a step, in order, with their blocks;
// `exclu` (the editor's context) is left out. `total` gets the number of tpl_contexte blocks.
std::vector<std::pair<std::string, const TtplBlocQRB*>> ContextesNormaux(const TStructureQRB* document,
                                                                        const TtplBlocQRB* traitement,
                                                                        const TtplBlocQRB* exclu = nullptr,
                                                                        int* total = nullptr);

// What the field and criterion lists of a wizard offer in a mode. `cible` is the table
// (lookup, mode 1), the tables text (count and total, mode 1) or the chosen list or form
// (modes 3 and 4); `contexte` the chosen context of mode 4 (empty: the blank item).
struct TChampsOfferts {
    std::vector<std::string> Champs;
    std::vector<std::string> Criteres;
    bool Preselection = false; // the first field is chosen at filling
};
TChampsOfferts ChampsOfferts(AssistantDonnees assistant, int mode, const TStructureQRB* document,
                             const TtplBlocQRB* traitement, const TGestionnaireBDD* bdd, std::string_view cible,
                             std::string_view contexte = {});

// What the user chose in a lookup, count or total wizard.
struct TChoixDonnees {
    int Mode = 1;
    std::string Cible;       // table, tables text (";"-separated), list or form
    std::string Champ;       // search field (lookup), totalled field (total)
    std::string ChampRetour; // lookup
    bool Maximum = false;    // lookup
    std::string Filtre;
    std::string Jointure;    // count and total, mode 1
    bool CritereCoche = false;
    std::string Critere;
    bool Proprietaire = false; // count and total, mode 1
    bool Format = false;       // lookup
    std::string Contexte;
    bool ContexteVisible = true; // the count writes a context only while its chooser shows
};
void ComposeDonnees(AssistantDonnees assistant, TCompositionAppel& appel, const TChoixDonnees& choix);

// --- Sub-count, sub-total, value retrieval

enum class AssistantLignes { SousComptage, SousTotal, RecupereValeur };
// The fields named by the zones (labels included) of the context `contexte` of the step:
// numeric ones for the sub-total, all for the retrieval; sorted.
std::vector<std::string> ChampsContexte(const TStructureQRB* document, const TtplBlocQRB* traitement,
                                        std::string_view contexte, const TGestionnaireBDD* bdd, bool numeriques);
// The report sub-total's fields: numeric fields of the step's TableBDD tables, then the zones
// whose private virtual query is numeric.
std::vector<std::string> ChampsSousTotalEdition(const TStructureQRB* document, const TtplBlocQRB* traitement,
                                                const TGestionnaireBDD* bdd);
// `dessus`: "Lignes placées au-dessus" chosen. `zone` is unused by the sub-count.
void ComposeLignes(AssistantLignes assistant, TCompositionAppel& appel, std::string_view contexte,
                   std::string_view zone, bool dessus, std::string_view filtre);
void ComposeSousComptageEdition(TCompositionAppel& appel, std::string_view filtre);
void ComposeSousTotalEdition(TCompositionAppel& appel, std::string_view champ, std::string_view filtre);

// --- Join

struct TChampsJointure {
    std::vector<std::string> Noms; // every field, description order
    std::vector<std::string> Cles; // key letter "P", "I" or "U"
};
TChampsJointure ChampsJointure(const TGestionnaireBDD* bdd, std::string_view table);
struct TAutreChampJointure {
    std::string Champ;
    std::string Zone;
};
void ComposeJointure(TCompositionAppel& appel, std::string_view table, std::string_view champ,
                     std::string_view cle, std::string_view retour, const std::vector<TAutreChampJointure>& autres,
                     bool numerique);

// --- Current filter
// NomCle of the standard lists (type 0) of the document, tab books included, in order.
std::vector<std::string> ListesStandard(const TStructureQRB* document);

// --- Zone and file wizards

// The database-field zones of the last type-2 step of the document, in order.
std::vector<std::string> ZonesModifiables(const TStructureQRB* document, const TGestionnaireBDD* bdd);
// The file-list zones of the forms of the type-2 and type-5 steps, sorted.
std::vector<std::string> ZonesListesFichiers(const TStructureQRB* document);
void ComposeZoneModifiee(TCompositionAppel& appel, std::string_view zone);
void ComposeFichierExiste(TCompositionAppel& appel, std::string_view repertoire, std::string_view fichier);
// `liste`: file-list zone mode.
void ComposeNbFichiers(TCompositionAppel& appel, bool liste, std::string_view zone, std::string_view repertoire,
                       std::string_view relatif);

// --- Access certificate

// The id-field part for a QRB document: shown when its first type-2 step names tables.
struct TChampsCertificat {
    bool Visible = false;
    std::vector<std::string> Champs; // an empty entry first, then the fields
    std::string Choisi;              // TABLE.ID_TABLE when among the fields, else empty
    std::string Valeur;              // "{TABLE.ID_TABLE}"
};
// The QRB files of `repDossier`'s system\config folder and its sub-folders that hold a list or a
// form, as relative paths with "/", sorted; `existe` is cleared when the folder is missing.
std::vector<std::string> FichiersCertificat(std::string_view repDossier, bool* existe = nullptr);
// The folder that FichiersCertificat scans.
std::string RepertoireConfig(std::string_view repDossier);
TChampsCertificat ChampsCertificat(const TStructureQRB* document, const TGestionnaireBDD* bdd);
void ComposeCertificat(TCompositionAppel& appel, std::string_view code, std::string_view duree,
                       std::string_view qrb, std::string_view champId, std::string_view valeurId);
