#pragma once
// General settings of the open dossier, kept in system\config.conf ([GENERAL], the
// display formats of [BDD], [SYNCHRONISATION] and [POLICES_MEMO]).
#include <string>

class TListeTabStrings;
namespace plat {
class EcritureGroupee;
}

class TParamGeneraux {
public:
    TParamGeneraux();
    ~TParamGeneraux();
    TParamGeneraux(const TParamGeneraux&) = delete;
    TParamGeneraux& operator=(const TParamGeneraux&) = delete;

    // Reads every key from the open dossier's config.conf (once, on the fresh record).
    void Charge();
    void ChargeFichier(const std::string& cheminConfig);
    // Writes every field except the three login pages. False when the file could not be
    // written (it then stays whole) or no dossier is open.
    bool Sauve();
    // With `groupe`, config.conf is one of the group's files, put in place at its Valide.
    bool SauveFichier(const std::string& cheminConfig, plat::EcritureGroupee* groupe = nullptr);
    // Writes PageLogin, PageLoginMOBILE and PageLoginTABLETTE only. False when the file could
    // not be written or no dossier is open.
    bool SauvePagesLogin();
    bool SauvePagesLoginFichier(const std::string& cheminConfig);

    // True exactly when CharSet is "UTF-8" (case-sensitive).
    bool EstUTF8() const { return CharSet == "UTF-8"; }

    // [BDD]
    std::string FormatDateAffiche;
    std::string FormatHeureAffiche;
    std::string FormatDateHeureAffiche;
    std::string NumeriqueSeparateurDecimal;
    std::string NumeriqueSeparateurMilliersActif;
    std::string NumeriqueSeparateurMilliersType;
    bool AfficheVideSiZero = false;
    // [GENERAL]
    std::string TitreApplication;
    std::string PageLogin;
    std::string PageLoginMOBILE;
    std::string PageLoginTABLETTE;
    std::string TaillePaquetImport = "300000";
    std::string TaillePaquetExport = "1000";
    std::string TaillePaquetScanner = "100";
    bool ActivationJournalConnexions = false;
    std::string TimeOutDeconnexion = "15";

    // Without key: default main CSS classes of screens and the picture of input zones.
    // Nothing fills them; their readers take their own defaults.
    std::string ClasseCSSDefautListeStandard;          // TypeTraitement 0
    std::string ClasseCSSDefautListeAvancee;           // 1
    std::string ClasseCSSDefautFormulaireStandard;     // 2
    std::string ClasseCSSDefautFormulaireMultiLignes;  // 3
    std::string ClasseCSSDefautFormulaireFixe;         // 5
    std::string ClasseCSSDefautPanneauHaut;            // TypePanneau "2"
    std::string ClasseCSSDefautPanneauGauche;          // "3"
    std::string ClasseCSSDefautPanneauDroit;           // "4"
    std::string ClasseCSSDefautPageAcces;              // "5"
    std::string ImageZoneSaisie;                       // picture in the system images folder

    std::string LoginAdministrateur;
    std::string MotPasseAdministrateur; // stored (scrambled) form, kept unchanged
    std::string GroupeAdministrateur;
    std::string FuseauHoraireServeur;
    bool MotPasseObligatoireOk = false;
    std::string ApiKeyGoogle;
    std::string ApiKeyGoogleTraduction;
    bool GoogleCalendrierActivation = false;
    std::string GoogleCalendrierTableAction;
    bool GoogleGmailActivation = false;
    bool ActivationMonitoringServeur = false;
    std::string IntervalleMonitoringServeur = "30";
    bool FichierUploadeConvertiOk = false;
    bool ActivationChatOk = false;
    std::string CheminDossierPrive1;
    std::string UrlDossierPrive1;
    std::string CheminDossierPrive2;
    std::string UrlDossierPrive2;
    std::string CheminDossierPrive3;
    std::string UrlDossierPrive3;
    // [POLICES_MEMO]: rows (size on screen, size in points when printed), owned.
    TListeTabStrings* CorrespondancesPolicesMemo = nullptr;
    std::string CharSet = "ISO-8859-15";
    // [SYNCHRONISATION]
    std::string CodePoste = "SRV";
    bool VantorDriveMsg_PullMethodOk = false;
    std::string NbrFichesHistoNavigation = "10";
    bool VerrouFiche = false;
};

// General settings of the open dossier; set by the dossier manager.
extern TParamGeneraux* ParamGeneraux;

// True when the open dossier is a UTF-8 dossier (false when no settings are loaded).
bool DossierUTF8();
