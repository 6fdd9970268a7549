#pragma once
// Database description of the open dossier: tables with their fields, labels, triggers
// and notification settings, stored routines, publication sites and the link index.
// Kept in section [BDD] of system\config.conf (sites also in dossiers.conf).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dossier/ParamSiteWeb.h"
#include "dossier/ReserveBlocs.h"

class TListeStrings;
class TListeTabStrings;
class TTableBDD;
namespace plat {
class FichierIni;
struct BilanEcritures;
}

// Label of a table or a field in one language.
class TBDDTexteEnClair {
public:
    // A code "GB" is stored as "EN".
    TBDDTexteEnClair(std::string codeLangue, std::string texte, std::string texteUTF8);
    // The same without a UTF-8 label, made from views.
    TBDDTexteEnClair(std::string_view codeLangue, std::string_view texte);
    TBDDTexteEnClair(const TBDDTexteEnClair& autre);
    TBDDTexteEnClair& operator=(const TBDDTexteEnClair&) = default;
    bool operator==(const TBDDTexteEnClair&) const = default;
    VT_RESERVE_BLOCS

    std::string CodeLangue;
    // 8-bit label; for a language outside the ten standard ones, the bytes of its UTF-8 form.
    std::string Texte;
    // UTF-8 label of a non-standard language, empty otherwise.
    std::string TexteUTF8;
};

using TListeTextes = std::vector<std::unique_ptr<TBDDTexteEnClair>, AllocateurBlocs<std::unique_ptr<TBDDTexteEnClair>>>;

class TChampBDD {
public:
    // Empty field of the table, with the defaults.
    explicit TChampBDD(TTableBDD* table);
    // Field read from a descriptor of a Table line (8-bit, or UTF-8 with `utf8`).
    TChampBDD(TTableBDD* table, std::string_view descripteur, bool utf8 = false);
    // Copy of every value and label, owned by `table`.
    TChampBDD(const TChampBDD& source, TTableBDD* table);
    TChampBDD(const TChampBDD&) = delete;
    TChampBDD& operator=(const TChampBDD&) = delete;
    VT_RESERVE_BLOCS

    // Part of Nom after the first "." (the whole Nom without ".").
    std::string DonneNomCourt() const;
    std::string DonneNomMajuscules() const;
    static std::string DonneLibelleType(std::string_view type);
    TBDDTexteEnClair* ChercheTexteEnClair(std::string_view codeLangue) const;
    // Virtual field whose query holds an aggregate and no SELECT.
    bool EstAgregat() const;
    // The descriptor written into the fields item of a Table line.
    std::string DonneDescripteur(bool utf8 = false) const;
    // The same, appended to `s`.
    void AjouteDescripteur(std::string& s, bool utf8 = false) const;
    // Same content (the owner table aside).
    bool MemeContenu(const TChampBDD& autre) const;

    std::string Nom;           // table "." field
    std::string Type = "A";
    std::string Taille = "10";
    std::string Cle = "N";
    bool SuppressionParParent = false;
    uint16_t TypeNum = 1;      // 1 plain, 2 currency, 3 percentage
    std::string SymboleMonetaire;
    bool SymboleDevant = false;
    int32_t NbDecimales = 2;
    uint16_t TypeAlpha = 0;
    TTableBDD* Table = nullptr; // owner, not owned
    TListeTextes Textes;
    std::string FichierQRBAide;
    std::string CleAide;
    bool MotPasseChiffre = false;
    std::string Requete;
    uint16_t TypeVirtuel = 1;
    bool FormatMemoHTML = false;
    bool MemoGrandeTaille = false;
};

using TListeChamps = std::vector<std::unique_ptr<TChampBDD>>;

class TTriggerBDD {
public:
    TTriggerBDD() = default;
    TTriggerBDD(const TTriggerBDD&) = default;
    TTriggerBDD& operator=(const TTriggerBDD&) = default;
    bool operator==(const TTriggerBDD&) const = default;

    std::string Nom;
    std::string Moment = "AFTER";
    std::string Evenement = "INSERT";
    std::string Corps; // line breaks held as "[CRLF]"
};

using TListeTriggers = std::vector<std::unique_ptr<TTriggerBDD>>;

class TProcedureBDD {
public:
    TProcedureBDD() = default;
    TProcedureBDD(const TProcedureBDD&) = default;
    TProcedureBDD& operator=(const TProcedureBDD&) = default;
    bool operator==(const TProcedureBDD&) const = default;

    std::string Nom;
    std::string Genre = "PROCEDURE"; // or "FONCTION"
    std::string TypeRetour = "INT";
    std::string Parametres;
    std::string Corps; // line breaks held as "[CRLF]"
    std::string Determinisme = "NOT DETERMINISTIC";
    std::string AccesSQL = "CONTAINS SQL";
};

using TListeProcedures = std::vector<std::unique_ptr<TProcedureBDD>>;

class TParamNotificationBDD {
public:
    TParamNotificationBDD() = default;
    TParamNotificationBDD(const TParamNotificationBDD&) = default;
    TParamNotificationBDD& operator=(const TParamNotificationBDD&) = default;
    bool operator==(const TParamNotificationBDD&) const = default;

    // The notification item of a Table line (8-bit).
    std::string DonneLigne() const;
    // Sets every value from such an item.
    void LitLigne(std::string_view ligne);

    std::string FiltreFixe;
    std::string TitreNotification;
    std::string MessageNotification;
    std::string MessageSms;
    std::string NomQRB;
    std::string UtilisateurEmetteur;
    std::string UtilisateursDestinataires;
    std::string DateHeureDeclenchement;
    bool NotificationEcran = true;
    bool NotificationEmail = false;
    bool NotificationSms = false;
};

class TTableBDD {
public:
    explicit TTableBDD(std::string nom);
    // Deep copy; ClePrimaire of the copy stays empty.
    TTableBDD(const TTableBDD& source);
    TTableBDD& operator=(const TTableBDD&) = delete;
    ~TTableBDD();

    // First field whose Nom equals the full name, ignoring case.
    TChampBDD* ChercheChamp(std::string_view nomComplet) const;
    TBDDTexteEnClair* ChercheTexteEnClair(std::string_view codeLangue) const;
    TChampBDD* AjouteChamp(std::string_view descripteur);
    TChampBDD* AjouteChampUTF8(std::string_view descripteur);
    void RemplaceChamps(TListeChamps champs);
    void RemplaceTriggers(TListeTriggers triggers);
    void RemplaceTextes(TListeTextes textes);
    void TrieChamps();
    bool ContientChampsCarte() const;

    // The value of the Table key: ten items separated by ";" (the engine only when not MyISAM).
    std::string DonneLigne(std::string_view ligneDependants, bool utf8 = false) const;
    // Same content (fields, labels, triggers, notification, flags), ClePrimaire included.
    bool MemeContenu(const TTableBDD& autre) const;

    // The system fields of every table (catalogue in TablesSysteme.h); `modifie` is set when
    // a field is added, never cleared.
    void AssureChampsAudit(bool& modifie);
    void AssureChampsSynchro(bool& modifie);

    std::string Nom;
    std::string ClePrimaire;
    TListeChamps Champs;
    uint16_t Numero = 0;
    bool AccesPublicAutorise = false;
    bool TypeMultiUsers = false;
    bool ModifiableUsersViewers = false;
    std::string Moteur = "MyISAM";
    std::unique_ptr<TParamNotificationBDD> Notification;
    TListeTextes Textes;
    TListeTriggers Triggers;
};

using TListeTables = std::vector<std::unique_ptr<TTableBDD>>;

// One entry of the link index: the tables holding a PID_ field to `Table`.
class TBddTablesAvecLiens {
public:
    explicit TBddTablesAvecLiens(std::string table);
    ~TBddTablesAvecLiens();
    TBddTablesAvecLiens(const TBddTablesAvecLiens&) = delete;
    TBddTablesAvecLiens& operator=(const TBddTablesAvecLiens&) = delete;

    std::string Table;
    std::unique_ptr<TListeStrings> TablesLiees; // without keys, owned
};

using TListeLiens = std::vector<std::unique_ptr<TBddTablesAvecLiens>>;
using TListeSites = std::vector<std::unique_ptr<TParamSiteWeb>>;

// "%s" of a full field name: table part in lower case, "." and the field part in upper case.
std::string NormaliseNomChamp(const TChampBDD& champ);
// Rewrites the table part of the field's Nom.
void ChangeTableDuChamp(TChampBDD& champ, std::string_view nouvelleTable);

class TGestionnaireBDD {
public:
    explicit TGestionnaireBDD(std::string nomDossier);
    ~TGestionnaireBDD();
    TGestionnaireBDD(const TGestionnaireBDD&) = delete;
    TGestionnaireBDD& operator=(const TGestionnaireBDD&) = delete;

    // --- lookups and lists
    // Table by name (text before " AS " when present), ignoring case; in `liste` when given.
    TTableBDD* ChercheTable(std::string_view nom, const TListeTables* liste = nullptr) const;
    // Field by its full name "table.field".
    TChampBDD* ChercheChamp(std::string_view nomComplet) const;
    TParamSiteWeb* ChercheSite(std::string_view nomCle) const;
    TParamSiteWeb* ChercheSiteLocal() const;
    // One entry per field of the tables ("t1;t2 AS a"), then sorted. Types: letters of the
    // types to leave out / the only types to keep, std::nullopt for none.
    void ListeChamps(TListeStrings& destination, std::string_view tables,
                     const std::optional<std::string>& typesExclus = std::nullopt, bool nomCourt = false,
                     const std::optional<std::string>& typesGardes = std::nullopt) const;
    // One row (name, type, query, first label) per field, then sorted by the first cell.
    void ListeChampsDetailles(TListeTabStrings& destination, std::string_view tables, bool lettreBrute,
                              const std::optional<std::string>& typesExclus = std::nullopt,
                              bool indexesSeulement = false) const;
    void TrieTables();
    void VideProcedures();

    // --- link index
    void AjouteLien(std::string_view tableReferencee, std::string_view tableLiante, TListeLiens* liste = nullptr);
    void VideLiens();
    void ConstruitLiens();

    // --- [BDD] of config.conf
    // Frees every table and site (the lists stay).
    void Vide();
    void RemplaceTables(TListeTables tables);
    // The value of one Table key, 8-bit or UTF-8 as the file is; the table is appended.
    void AjouteTableDepuisLigne(std::string_view ligne);
    void AjouteTableDepuisLigneUTF8(std::string_view ligne);
    // Deletes "Table1" … "Table2000" of [BDD].
    void EffaceLignesTables(const std::string& cheminConfig);
    // Writes every Table line, then replaces the Trigger and Procedure keys.
    // The Table lines are UTF-8 when the open dossier is a UTF-8 dossier.
    // False when a line was refused or the file could not be written (it then stays whole).
    bool EcritStructure(const std::string& cheminConfig);
    bool EcritStructure(const std::string& cheminConfig, bool utf8);
    // EffaceLignesTables then EcritStructure, on one reading and one writing of the file.
    bool EffaceEtEcritStructure(const std::string& cheminConfig);
    bool EcritStructure(const std::string& cheminConfig, bool utf8, bool effaceTables);
    // "Trigger%d" value of a trigger of a table, and the reverse (false: table not found).
    static std::string DonneLigneTrigger(const TTriggerBDD& trigger, const TTableBDD& table);
    bool AjouteTriggerDepuisLigne(std::string_view ligne);
    static std::string DonneLigneProcedure(const TProcedureBDD& procedure);
    void AjouteProcedureDepuisLigne(std::string_view ligne);

    // --- sites
    // Deletes "ParamBDD1" … "ParamBDD1000" of [BDD] of config.conf and of the dossier's
    // section of dossiers.conf (when given and the dossier name is not empty).
    void EffaceLignesSites(const std::string& cheminConfig, const std::string* cheminDossiersConf);
    // One site line per record of `liste` (or Sites), in dossiers.conf or in config.conf.
    // The lines of config.conf are UTF-8 in a UTF-8 dossier, as the loader reads them.
    // False when a line was refused (nothing is then written) or a file could not be written.
    bool EcritSites(const std::string& cheminConfig, const TListeSites* liste,
                    const std::string* cheminDossiersConf);
    bool EcritSites(const std::string& cheminConfig, const TListeSites* liste,
                    const std::string* cheminDossiersConf, bool utf8);
    // `effaceAvant`: EffaceLignesSites then EcritSites, on one reading of each file; both files
    // are then written as one (plat::EcritureGroupee). `bilan`, when given, receives what became
    // of them (the file that could not be read or written, why).
    bool EcritSites(const std::string& cheminConfig, const TListeSites* liste,
                    const std::string* cheminDossiersConf, bool utf8, bool effaceAvant,
                    plat::BilanEcritures* bilan = nullptr);
    // The sites of the model in place of the old lines of both files, in the open dossier's
    // encoding.
    bool RemplaceLignesSites(const std::string& cheminConfig, const std::string* cheminDossiersConf,
                             plat::BilanEcritures* bilan = nullptr);
    static std::string DonneLigneSite(const TParamSiteWeb& site);
    TParamSiteWeb* AjouteSiteDepuisLigne(std::string_view ligne);
    void RemplaceSites(TListeSites sites);

    // --- reading of the description
    // Empties the model, then reads the Table and site lines of [BDD], the triggers, the
    // routines and the sites of the dossier's section of dossiers.conf (when given; a site of
    // config.conf that dossiers.conf holds too is kept once, as dossiers.conf has it), and
    // rebuilds the link index. Any line length is read; a value that is not a number reads
    // as the default. False when config.conf exists but cannot be read (the model is then
    // left empty).
    bool ChargeLignes(const std::string& cheminConfig, const std::string* cheminDossiersConf);
    bool ChargeLignes(const std::string& cheminConfig, const std::string* cheminDossiersConf, bool utf8);
    // Load of the open dossier's description: ChargeLignes (the Table lines in the dossier's
    // character set), then the system fields of every table, the built-in tables, the link
    // fields of the Exchange and Google synchronisations (the Exchange tables are asked for
    // while either is unset), and, when anything was added or an earlier structure update is
    // still pending ("MajBddRequise" of [GENERAL]), the save of SauveStructure; while the local
    // site does not answer, that save only keeps the update pending (nothing else is written,
    // nothing told). A config.conf that cannot be read is reported and leaves the model empty
    // and the file untouched.
    void Charge(const std::string& cheminConfig, const std::string* cheminDossiersConf);
    // Whether the last Charge ran the structure save (the local site applied it, or the update
    // was left pending).
    bool StructureSauveeAuChargement() const { return sauveeAuChargement_; }
    // Writes the description into the open dossier's config.conf (in one replacement of the
    // file, left untouched when its bytes would not change) and has the local site apply it
    // (ServicesStructure.h); a success deletes "MajBddRequise" of [GENERAL]. `jeuCaracteres`:
    // empty, or the dossier's new character set. False, with "MajBddRequise" = "1", when the
    // local server does not answer or no local site is set up (the description is written all
    // the same and, for an ordinary save, the user is told which, and that the local database
    // will be updated later, once until a save succeeds or the reason changes), when the file
    // cannot be written (reported; the direct update is then not run) or when the direct update
    // fails. False without anything done when no dossier is open.
    bool SauveStructure(const std::string& jeuCaracteres);
    // Whether "MajBddRequise" of [GENERAL] of the open dossier's config.conf is set: a
    // structure update of the local database is still due.
    bool MiseAJourLocaleEnAttente() const;
    // False, after a message, when the last name of the builder's base folder differs from the
    // last "/" segment of the local site's UrlSite; true without a local site.
    bool VerifieRepertoireLocal() const;

    // The built-in sys_* tables: each appends the catalogue fields that `table` lacks and sets
    // `modifie` when it adds or changes anything (TablesSysteme.h).
    static void AssureTableUsers(TTableBDD& table, bool& modifie);
    static void AssureTableUsersDependances(TTableBDD& table, bool& modifie);
    static void AssureTableUsersConnectes(TTableBDD& table, bool& modifie);
    static void AssureTableUsersConnectesHistorique(TTableBDD& table, bool& modifie);
    static void AssureTableHistoNavigation(TTableBDD& table, bool& modifie);
    static void AssureTablePlanningJoursIndisponibles(TTableBDD& table, bool& modifie);
    static void AssureTableNotifications(TTableBDD& table, bool& modifie);
    static void AssureTableNotificationsErreurs(TTableBDD& table, bool& modifie);
    static void AssureTableDroitsTaches(TTableBDD& table, bool& modifie);
    static void AssureTableDroitsUsers(TTableBDD& table, bool& modifie);
    static void AssureTableFiltrageUsers(TTableBDD& table, bool& modifie);
    static void AssureTableGroupesUsers(TTableBDD& table, bool& modifie);
    static void AssureTableTrackEmailing(TTableBDD& table, bool& modifie);
    static void AssureTableUnsubscribedEmailing(TTableBDD& table, bool& modifie);
    static void AssureTableCube(TTableBDD& table, bool& modifie);
    static void AssureTableFormulairePersonnalise(TTableBDD& table, bool& modifie);
    static void AssureTableRequetesMemorisees(TTableBDD& table, bool& modifie);
    static void AssureTableGoogleJournal(TTableBDD& table, bool& modifie);
    static void AssureTableGoogleDateSynchro(TTableBDD& table, bool& modifie);
    static void AssureTableChatMessages(TTableBDD& table, bool& modifie);
    static void AssureTableChatGroupes(TTableBDD& table, bool& modifie);
    static void AssureTableChatUsersGroupes(TTableBDD& table, bool& modifie);
    static void AssureTableSynchroParametres(TTableBDD& table, bool& modifie);
    static void AssureTableSynchroParametresDetails(TTableBDD& table, bool& modifie);
    static void AssureTableSynchroDeleted(TTableBDD& table, bool& modifie);
    static void AssureTableSynchroScriptsNames(TTableBDD& table, bool& modifie);
    static void AssureTableSynchroScriptsInstructions(TTableBDD& table, bool& modifie);
    static void AssureTableSynchroJournal(TTableBDD& table, bool& modifie);
    static void AssureTableExchangeDeleted(TTableBDD& table, bool& modifie);
    static void AssureTableExchangeJournal(TTableBDD& table, bool& modifie);
    static void AssureTableCtiJournal(TTableBDD& table, bool& modifie);
    static void AssureTableSynchroTouchgoDeleted(TTableBDD& table, bool& modifie);
    static void AssureTableMultiUsers(TTableBDD& table, bool& modifie);
    static void AssureTableRgpdBdd(TTableBDD& table, bool& modifie);
    static void AssureTableRgpdTables(TTableBDD& table, bool& modifie);
    static void AssureTableRgpdChamps(TTableBDD& table, bool& modifie);

    TListeTables Tables;
    TListeSites Sites;
    std::string NomDossier;
    TListeLiens Liens;
    TListeProcedures Procedures;

private:
    void AjouteTable(std::string_view ligne, bool utf8);
    // The Table lines (after deleting the old ones when `effaceTables`), then the Trigger and
    // Procedure keys, into the file as `ini` holds it. False when a line was refused.
    bool RemplitStructure(plat::FichierIni& ini, bool utf8, bool effaceTables) const;
    // SauveStructure, or the save of Charge (`auChargement`).
    bool EnregistreStructure(const std::string& jeuCaracteres, bool auChargement);
    // The Table and site lines of [BDD], the triggers, the routines (from the file as `ini`
    // holds it) and the sites of dossiers.conf, into the emptied model. False when the file
    // could not be read.
    bool LitDescription(const plat::FichierIni& ini, const std::string* cheminDossiersConf, bool utf8);
    // Steps of Charge after the reading: system fields, built-in tables, link fields.
    void CompleteDescription(const std::string& cheminConfig, std::string tableCalendrier,
                             std::string tableContacts, bool& modifie);

    bool sauveeAuChargement_ = false;
    // What the user was last told of a local database to be updated later (the local site
    // silent, or not set up); cleared by a save that the local site applied.
    std::string_view miseAJourDiffereeSignalee_;
};

// Database description of the open dossier; set by the dossier manager.
extern TGestionnaireBDD* GestionnaireBDD;
