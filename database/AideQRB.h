#pragma once
// Help tables ("tables d'aide") of a QRB: `tpl_aide` blocks, direct children of an owner block,
// found by their NomCle. The records that hold a help table in memory, and the reading and
// writing of a block key by key (keys already present keep their place, others are appended).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TGestionnaireBDD;
class TListeTabStrings;
class TtplBlocQRB;

// One column of a table-based help table.
struct TPtesColonneAide {
    std::string NomColonne;
    bool Cachee = false;
    short Tri = 0;                        // 0 none, 1 ascending, 2 descending
    std::string ZoneCapture1;
    std::string ZoneCapture2;
    bool FiltreUtilisateur = false;
    std::string ValeurFiltreUtilisateur;
    std::string OperateurRechercheRapide = "==";
};
using TListeColonnesAide = std::vector<std::unique_ptr<TPtesColonneAide>>;

// One captured column of an added context: the zone that receives it and the column.
struct TCorrespondancesContexte {
    std::string Zone;
    std::string Colonne;
};

// The captures of one added context (empty name: the default set).
class TPtesJeuCaptures {
public:
    TPtesJeuCaptures() = default;
    TPtesJeuCaptures(const TPtesJeuCaptures& s);
    TPtesJeuCaptures& operator=(const TPtesJeuCaptures&) = delete;
    void Vide() { Correspondances.clear(); }

    std::string NomContexte;
    std::vector<std::unique_ptr<TCorrespondancesContexte>> Correspondances;
};

// Lines added automatically under a chosen line.
class TStructAideAvancee {
public:
    TStructAideAvancee() = default;
    TStructAideAvancee(const TStructAideAvancee& s);
    TStructAideAvancee& operator=(const TStructAideAvancee&) = delete;

    std::string SousTableBDD, SousJointureBDD, SousTriBDD, SousSensTriBDD, SousContexte, FmlSousContexte;
    std::string ChampFiltre, ValeurFiltre;
    std::vector<std::unique_ptr<TPtesJeuCaptures>> JeuxCaptures;
    std::string NomEnchainementDiffere;
    bool NbNiveauxIllimites = false;
};

// Everything a help table's properties dialog edits. Type: 0 table fields, 1 files of a folder,
// 2 embedded files.
struct TParamAide {
    std::string NomCle;
    std::string PositionX = "0", PositionY = "0", Largeur = "400", Hauteur = "500";
    bool HauteurDynamique = false;
    bool AspectCombo = false, CacherEntetes = false, Dedoublonnage = false, SaisieMultiple = false;
    std::string NbEnregPage = "Auto";
    std::string Titre;
    int Type = 0;
    // Types 0 and 2.
    std::string Tables, Jointure, FiltreFixe;
    TListeColonnesAide Colonnes;
    // Type 2.
    std::string TableChampFichier, ChampSource, ChampSourceVignette;
    bool MajFicheCourante = true; // "1", else a record created in another table ("2")
    std::string ChampDestination, ChampDestinationVignette, TableDestination, ChampLienPid, ValeurLienPid,
        IdListeStandard;
    // Type 1.
    std::string RepertoireBase = "<REP_DOSSIER_WORK_SYSTEM>";
    std::string CheminFichiers, Extensions, ConditionSuppression, FiltreFichiers, FiltreRepertoires, ZoneCapture;
    bool AutorisationEffacement = false, FiltreFichiersActif = false, FiltreRepertoiresActif = false;
    bool AfficherDate = false, AfficherTaille = false, NoeudsOuverts = false;
    std::unique_ptr<TStructAideAvancee> Avancee;
};

// The six column texts of a help table, built in one pass over its columns.
struct TTextesColonnesAide {
    std::string Affichees, Cachees, Captures, Tri, FiltreUtilisateur, Operateurs;
};
TTextesColonnesAide ConstruitTextesColonnes(const TListeColonnesAide& colonnes);
// The columns named by the six texts (visible ones, then hidden ones).
TListeColonnesAide LitColonnes(const TTextesColonnesAide& textes);

// First direct `tpl_aide` child of the owner whose NomCle equals `nom` exactly; null when none.
TtplBlocQRB* ChercheBlocAide(const TtplBlocQRB& proprietaire, std::string_view nom);
// Names of the owner's help tables, in child order ("" for a block without NomCle).
std::vector<std::string> NomsBlocsAide(const TtplBlocQRB& proprietaire);
// A new empty `tpl_aide` block, placed after the last tpl_aide, else tpl_lien, else tpl_config.
TtplBlocQRB& CreeBlocAide(TtplBlocQRB& proprietaire);

// Reads a help-table block (the defaults of an absent key included).
void LitAide(const TtplBlocQRB& bloc, TParamAide& aide);
// Writes the help table into the block in the order the readers of the file expect.
void EcritAide(TtplBlocQRB& bloc, const TParamAide& aide);

// Capture sets: the nested `tpl_correspondances_contexte_ajoute` blocks of a help-table block.
void LitJeuxCaptures(const TtplBlocQRB& bloc, TStructAideAvancee& avancee);
void EcritJeuxCaptures(TtplBlocQRB& bloc, const TStructAideAvancee& avancee);

// A standard list whose lines are entered in place (AutoriserModificationListeStandard "1"):
// the database-field zones of the design surface of the owner's second form whose field belongs
// to its TableBaseSaisieSimplifieListeStandard, each once; nullopt for any other owner.
std::optional<std::vector<std::string>> ZonesListeStandard(const TtplBlocQRB& proprietaire,
                                                           const TGestionnaireBDD* bdd);
// Value zones (identifier, type label) of the forms under the owner, sorted by identifier.
void ZonesValeurs(const TtplBlocQRB& proprietaire, TListeTabStrings& zones);
// Value zones of the document's screen forms (TypeTraitement 2, 3 or 5), sorted.
void ZonesEcrans(const TtplBlocQRB& proprietaire, TListeTabStrings& zones);

// Added contexts offered by the advanced settings: the owner's direct tpl_contexte children whose
// TypeContexte is empty or "1", named by their NomCle ("" without tpl_config), in child order.
std::vector<std::string> ContextesAjoutes(const TtplBlocQRB& proprietaire);
// The database fields (upper-case TABLE.FIELD, no ".ID_") named by the zones of the first
// added context of that name; nullopt when no context is chosen.
std::optional<std::vector<std::string>> ZonesContexte(const TtplBlocQRB& proprietaire, std::string_view contexte,
                                                      const TGestionnaireBDD* bdd);
