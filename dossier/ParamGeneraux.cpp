/*
 * Moves a dossier's general settings between its configuration file and one record, by tables when
 * reading and by explicit calls when writing. Charge and Sauve check that a dossier is open, then
 * hand its path to ChargeFichier and SauveFichier. Loading fills the texts, then the flags, then
 * the numbered font rows; saving sets the keys one by one and commits them with a single Sauve at
 * the end. The login pages are loaded with the rest but saved by their own pair of methods, so
 * neither save touches the other's keys.
 */
#include "dossier/ParamGeneraux.h"

#include <utility>

#include "base/Explode.h"
#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "platform/Ini.h"
#include "platform/LectureGroupee.h"

// The destructor of the record it points to sets it back to null, after which DossierUTF8 answers
// false instead of reading a deleted record.
TParamGeneraux* ParamGeneraux = nullptr;

bool DossierUTF8()
{
    return ParamGeneraux && ParamGeneraux->EstUTF8();
}

namespace {

// Section names shared by the tables and the save methods, so that a key is read from the section
// it is written to.
constexpr std::string_view General = "GENERAL";
constexpr std::string_view BDD = "BDD";
constexpr std::string_view Synchronisation = "SYNCHRONISATION";
constexpr std::string_view PolicesMemo = "POLICES_MEMO";

struct CleTexte {
    std::string_view section;
    std::string_view cle;
    // A pointer to member lets one loop fill fields that have nothing in common but their type.
    std::string TParamGeneraux::*champ;
};

struct CleDrapeau {
    std::string_view section;
    std::string_view cle;
    bool TParamGeneraux::*champ;
};

// Every text key, read alike (a missing or empty key keeps the default).
const CleTexte Textes[] = {
    {BDD, "FormatDateAffiche", &TParamGeneraux::FormatDateAffiche},
    {BDD, "FormatHeureAffiche", &TParamGeneraux::FormatHeureAffiche},
    {BDD, "FormatDateHeureAffiche", &TParamGeneraux::FormatDateHeureAffiche},
    {BDD, "NumeriqueSeparateurDecimal", &TParamGeneraux::NumeriqueSeparateurDecimal},
    {BDD, "NumeriqueSeparateurMilliersActif", &TParamGeneraux::NumeriqueSeparateurMilliersActif},
    {BDD, "NumeriqueSeparateurMilliersType", &TParamGeneraux::NumeriqueSeparateurMilliersType},
    {General, "TitreApplication", &TParamGeneraux::TitreApplication},
    {General, "PageLogin", &TParamGeneraux::PageLogin},
    {General, "PageLoginMOBILE", &TParamGeneraux::PageLoginMOBILE},
    {General, "PageLoginTABLETTE", &TParamGeneraux::PageLoginTABLETTE},
    {General, "TaillePaquetImport", &TParamGeneraux::TaillePaquetImport},
    {General, "TaillePaquetExport", &TParamGeneraux::TaillePaquetExport},
    {General, "TaillePaquetScanner", &TParamGeneraux::TaillePaquetScanner},
    {General, "TimeOutDeconnexion", &TParamGeneraux::TimeOutDeconnexion},
    {General, "LoginAdministrateur", &TParamGeneraux::LoginAdministrateur},
    {General, "MotPasseAdministrateur", &TParamGeneraux::MotPasseAdministrateur},
    {General, "GroupeAdministrateur", &TParamGeneraux::GroupeAdministrateur},
    {General, "FuseauHoraireServeur", &TParamGeneraux::FuseauHoraireServeur},
    {General, "ApiKeyGoogle", &TParamGeneraux::ApiKeyGoogle},
    {General, "ApiKeyGoogleTraduction", &TParamGeneraux::ApiKeyGoogleTraduction},
    {General, "GoogleCalendrierTableAction", &TParamGeneraux::GoogleCalendrierTableAction},
    {General, "IntervalleMonitoringServeur", &TParamGeneraux::IntervalleMonitoringServeur},
    {General, "CheminDossierPrive1", &TParamGeneraux::CheminDossierPrive1},
    {General, "UrlDossierPrive1", &TParamGeneraux::UrlDossierPrive1},
    {General, "CheminDossierPrive2", &TParamGeneraux::CheminDossierPrive2},
    {General, "UrlDossierPrive2", &TParamGeneraux::UrlDossierPrive2},
    {General, "CheminDossierPrive3", &TParamGeneraux::CheminDossierPrive3},
    {General, "UrlDossierPrive3", &TParamGeneraux::UrlDossierPrive3},
    {General, "CharSet", &TParamGeneraux::CharSet},
    {Synchronisation, "CodePoste", &TParamGeneraux::CodePoste},
    {General, "NbrFichesHistoNavigation", &TParamGeneraux::NbrFichesHistoNavigation},
};

// A flag needs a row here and a write in SauveFichier; with the write alone it would be saved but
// never loaded.
const CleDrapeau Drapeaux[] = {
    {BDD, "AfficheVideSiZero", &TParamGeneraux::AfficheVideSiZero},
    {General, "ActivationJournalConnexions", &TParamGeneraux::ActivationJournalConnexions},
    {General, "MotPasseObligatoireOk", &TParamGeneraux::MotPasseObligatoireOk},
    {General, "GoogleCalendrierActivation", &TParamGeneraux::GoogleCalendrierActivation},
    {General, "GoogleGmailActivation", &TParamGeneraux::GoogleGmailActivation},
    {General, "ActivationMonitoringServeur", &TParamGeneraux::ActivationMonitoringServeur},
    {General, "FichierUploadeConvertiOk", &TParamGeneraux::FichierUploadeConvertiOk},
    {General, "ActivationChatOk", &TParamGeneraux::ActivationChatOk},
    {General, "VantorDriveMsg_PullMethodOk", &TParamGeneraux::VantorDriveMsg_PullMethodOk},
    {General, "VerrouFiche", &TParamGeneraux::VerrouFiche},
};

// For flags written in both states. Those passed to siVrai have no value when false; both ways
// load alike, as a missing key reads as false.
const char* UnZero(bool v)
{
    return v ? "1" : "0";
}

} // namespace

// The list exists from construction on, so loading and saving use it without a null test. The
// record owns it and cannot be copied, which keeps the delete in the destructor single.
TParamGeneraux::TParamGeneraux() : CorrespondancesPolicesMemo(new TListeTabStrings) {}

TParamGeneraux::~TParamGeneraux()
{
    delete CorrespondancesPolicesMemo;
    // The test keeps the end of some other record, such as a temporary one, from clearing the
    // pointer to the current one.
    if (ParamGeneraux == this)
        ParamGeneraux = nullptr;
}

void TParamGeneraux::Charge()
{
    // With no dossier open, the record keeps its defaults.
    if (DossierOuvert)
        ChargeFichier(CheminConfigDossier());
}

void TParamGeneraux::ChargeFichier(const std::string& cheminConfig)
{
    // Read after any running save of the settings (config.conf with the access password file);
    // past the wait the file is read all the same: it is replaced in one step, so whole.
    const plat::LectureGroupee lecture;
    // Opened after lecture and destroyed before it, so the grouped read covers the opening and all
    // the keys below.
    const plat::FichierIni ini(cheminConfig);
    for (const CleTexte& c : Textes) {
        std::string v = ini.Lit(c.section, c.cle, plat::TailleTamponIni);
        if (!v.empty())
            this->*c.champ = std::move(v);
    }
    // Unlike a text, a flag is assigned even when its key is missing, and then becomes false. This
    // fits because the flags in the table all default to false; one defaulting to true would lose
    // its default here. Only the first character counts.
    for (const CleDrapeau& c : Drapeaux)
        this->*c.champ = ini.Lit(c.section, c.cle, plat::TailleTamponIni).starts_with('1');
    // Numbering starts at 1 and stops at the first gap: with keys 1, 2 and 4, row 4 is not read.
    // Rows are appended, so a second load on the same record would double them.
    for (int n = 1;; ++n) {
        const std::string v = ini.Lit(PolicesMemo, "Correspondance" + std::to_string(n), plat::TailleTamponIni);
        if (v.empty())
            break;
        // "12;10" gives a row with the cells "12" and "10".
        TExplodeToArray parties(v, ";");
        CorrespondancesPolicesMemo->AjouteLigne(parties.DonneElement(0), parties.DonneElement(1));
    }
}

bool TParamGeneraux::Sauve()
{
    return DossierOuvert && SauveFichier(CheminConfigDossier());
}

bool TParamGeneraux::SauveFichier(const std::string& cheminConfig, plat::EcritureGroupee* groupe)
{
    // Works on the existing file, so keys not named below, the login pages among them, are left
    // alone.
    plat::FichierIni ini(cheminConfig);
    // Writes the text even when empty. As loading ignores empty values, an emptied field that has
    // a default, such as TimeOutDeconnexion with "15", returns to it at the next load.
    auto toujours = [&ini](std::string_view section, std::string_view cle, const std::string& v) {
        ini.Ecrit(section, cle, v);
    };
    // Meant for texts whose default is empty: having no value then loads as the same empty text.
    // The optional is spelled out because both branches need a common type; its view of v is valid
    // for the length of the call.
    auto siNonVide = [&ini](std::string_view cle, const std::string& v) {
        ini.Ecrit(General, cle, v.empty() ? std::nullopt : std::optional<std::string_view>(v));
    };
    auto siVrai = [&ini](std::string_view cle, bool v) {
        ini.Ecrit(General, cle, v ? std::optional<std::string_view>("1") : std::nullopt);
    };

    toujours(BDD, "FormatDateAffiche", FormatDateAffiche);
    toujours(BDD, "FormatHeureAffiche", FormatHeureAffiche);
    toujours(BDD, "FormatDateHeureAffiche", FormatDateHeureAffiche);
    toujours(BDD, "NumeriqueSeparateurDecimal", NumeriqueSeparateurDecimal);
    toujours(BDD, "NumeriqueSeparateurMilliersActif", NumeriqueSeparateurMilliersActif);
    toujours(BDD, "NumeriqueSeparateurMilliersType", NumeriqueSeparateurMilliersType);
    ini.Ecrit(BDD, "AfficheVideSiZero", UnZero(AfficheVideSiZero));

    toujours(General, "TitreApplication", TitreApplication);
    toujours(General, "TaillePaquetImport", TaillePaquetImport);
    toujours(General, "TaillePaquetExport", TaillePaquetExport);
    toujours(General, "TaillePaquetScanner", TaillePaquetScanner);
    ini.Ecrit(General, "ActivationJournalConnexions", UnZero(ActivationJournalConnexions));
    ini.Ecrit(General, "FichierUploadeConvertiOk", UnZero(FichierUploadeConvertiOk));
    ini.Ecrit(General, "ActivationChatOk", UnZero(ActivationChatOk));
    toujours(General, "TimeOutDeconnexion", TimeOutDeconnexion);

    siNonVide("LoginAdministrateur", LoginAdministrateur);
    siNonVide("FuseauHoraireServeur", FuseauHoraireServeur);
    siNonVide("MotPasseAdministrateur", MotPasseAdministrateur);
    siNonVide("GroupeAdministrateur", GroupeAdministrateur);
    siVrai("MotPasseObligatoireOk", MotPasseObligatoireOk);
    // The interval is kept only while monitoring is on. Saving with it off drops an interval of
    // "60", and the next load gives the default "30".
    if (ActivationMonitoringServeur) {
        ini.Ecrit(General, "ActivationMonitoringServeur", "1");
        toujours(General, "IntervalleMonitoringServeur", IntervalleMonitoringServeur);
    } else {
        ini.Efface(General, "ActivationMonitoringServeur");
        ini.Efface(General, "IntervalleMonitoringServeur");
    }
    siNonVide("CheminDossierPrive1", CheminDossierPrive1);
    siNonVide("UrlDossierPrive1", UrlDossierPrive1);
    siNonVide("CheminDossierPrive2", CheminDossierPrive2);
    siNonVide("UrlDossierPrive2", UrlDossierPrive2);
    siNonVide("CheminDossierPrive3", CheminDossierPrive3);
    siNonVide("UrlDossierPrive3", UrlDossierPrive3);
    siNonVide("ApiKeyGoogle", ApiKeyGoogle);
    siNonVide("ApiKeyGoogleTraduction", ApiKeyGoogleTraduction);
    siVrai("VantorDriveMsg_PullMethodOk", VantorDriveMsg_PullMethodOk);
    siVrai("VerrouFiche", VerrouFiche);
    toujours(General, "NbrFichesHistoNavigation", NbrFichesHistoNavigation);
    // Stored exactly as held, case included, since EstUTF8 compares with case: "utf-8" would not
    // make a UTF-8 dossier.
    toujours(General, "CharSet", CharSet);
    toujours(General, "GoogleCalendrierTableAction", GoogleCalendrierTableAction);
    ini.Ecrit(General, "GoogleCalendrierActivation", UnZero(GoogleCalendrierActivation));
    ini.Ecrit(General, "GoogleGmailActivation", UnZero(GoogleGmailActivation));

    toujours(Synchronisation, "CodePoste", CodePoste);

    // Old rows go first, because loading reads on until a gap: after cutting five rows to three,
    // keys 4 and 5 would otherwise come back.
    ini.EffaceSerie(PolicesMemo, "Correspondance", 1, 100);
    for (int i = 0; i < CorrespondancesPolicesMemo->DonneNombre(); ++i) {
        // A cell can be null and is then written as empty text. A row with two empty cells still
        // gives ";", which is not empty, so loading does not stop there and lose the rows after
        // it.
        const std::string* ecran = CorrespondancesPolicesMemo->DonneCellule(i, 0);
        const std::string* impression = CorrespondancesPolicesMemo->DonneCellule(i, 1);
        ini.Ecrit(PolicesMemo, "Correspondance" + std::to_string(i + 1),
                  (ecran ? *ecran : std::string()) + ";" + (impression ? *impression : std::string()));
    }
    // Without a group the file is written at once, by this call alone.
    return groupe ? ini.Sauve(*groupe) : ini.Sauve();
}

bool TParamGeneraux::SauvePagesLogin()
{
    return DossierOuvert && SauvePagesLoginFichier(CheminConfigDossier());
}

bool TParamGeneraux::SauvePagesLoginFichier(const std::string& cheminConfig)
{
    // Opens the file afresh and sets three keys, so other fields changed in the record but not yet
    // saved stay out of the file.
    plat::FichierIni ini(cheminConfig);
    ini.Ecrit(General, "PageLogin", PageLogin);
    ini.Ecrit(General, "PageLoginMOBILE", PageLoginMOBILE);
    ini.Ecrit(General, "PageLoginTABLETTE", PageLoginTABLETTE);
    return ini.Sauve();
}
