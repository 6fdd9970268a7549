// Loading of the open dossier's database description (completed with the system fields and
// the built-in tables), saving of the structure with its direct update on the local site, and
// the check of the local folder against the local site's URL.
#include <array>
#include <memory>
#include <string>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ServicesStructure.h"
#include "dossier/TablesSysteme.h"
#include "dossier/Textes.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "platform/LectureGroupee.h"
#include "platform/Messages.h"
#include "platform/Pompe.h"

namespace {

constexpr std::string_view SectionGeneral = "GENERAL";
constexpr std::string_view CleMajBddRequise = "MajBddRequise";

} // namespace

void TTableBDD::AssureChampsAudit(bool& modifie)
{
    ::AssureChampsAudit(*this, modifie);
}

void TTableBDD::AssureChampsSynchro(bool& modifie)
{
    ::AssureChampsSynchro(*this, modifie);
}

void TGestionnaireBDD::Charge(const std::string& cheminConfig, const std::string* cheminDossiersConf)
{
    sauveeAuChargement_ = false;
    Vide();
    VideLiens();
    VideProcedures();
    // No config.conf: an empty model, nothing added, nothing saved.
    if (!plat::Existe(cheminConfig))
        return;

    // One reading of the file for the description and the keys the load needs.
    std::string tableCalendrier, tableContacts;
    bool majRequise = false;
    {
        // config.conf and dossiers.conf as one: never half of another program's save of the sites.
        const plat::LectureGroupee lecture;
        if (!lecture.Permise()) {
            std::string fichiers = plat::CheminAffichage(cheminConfig);
            if (cheminDossiersConf)
                fichiers += ", " + plat::CheminAffichage(*cheminDossiersConf);
            plat::Messages().Erreur(textes::dossier::ChargementStructure, lecture.TexteEmpechee(fichiers));
            return;
        }
        const plat::FichierIni ini(cheminConfig);
        if (!LitDescription(ini, cheminDossiersConf, DossierUTF8())) {
            // Completing and saving what could not be read would replace the stored
            // description by the built-in tables alone.
            Vide();
            VideProcedures();
            plat::Messages().Erreur(textes::dossier::ChargementStructure,
                                    plat::Complete(textes::dossier::FichierIllisible, {plat::CheminAffichage(cheminConfig)}));
            return;
        }
        tableCalendrier = ini.Lit("EXCHANGE", "TableCalendrier");
        tableContacts = ini.Lit("EXCHANGE", "TableContacts");
        majRequise = !ini.Lit(SectionGeneral, CleMajBddRequise).empty();
    }

    bool modifie = false;
    CompleteDescription(cheminConfig, std::move(tableCalendrier), std::move(tableContacts), modifie);

    // An earlier structure update that the local site did not apply is still pending.
    if (!modifie && majRequise)
        modifie = true;
    if (modifie) {
        plat::TraiteMessagesEnAttente();
        EnregistreStructure(std::string(), true);
        sauveeAuChargement_ = true;
    }
    ConstruitLiens();
}

void TGestionnaireBDD::CompleteDescription(const std::string& cheminConfig, std::string tableCalendrier,
                                           std::string tableContacts, bool& modifie)
{
    // System fields of the tables read, and the built-in tables among them (the last of a
    // name counts).
    bool tableMultiUsers = false;
    std::array<TTableBDD*, NbTablesSysteme> trouvees{};
    for (const auto& t : Tables) {
        if (t->TypeMultiUsers)
            tableMultiUsers = true;
        const int indice = IndiceTableSysteme(t->Nom);
        if (indice >= 0)
            trouvees[static_cast<size_t>(indice)] = t.get();
        else
            t->AssureChampsAudit(modifie);
        if (RecoitChampsSynchroAuChargement(t->Nom))
            t->AssureChampsSynchro(modifie);
    }

    auto appliqueTables = [&](size_t debut, size_t fin) {
        for (size_t i = debut; i < fin; ++i)
            AppliqueTableSysteme(*this, TablesSysteme[i], trouvees[i], TableSystemeActive(TablesSysteme[i], tableMultiUsers),
                                 modifie);
    };
    appliqueTables(0, NbTablesSystemeAvantLiensSynchro);

    // Link fields of the Exchange synchronisation; the tables are asked for while either is unset.
    if (tableCalendrier.empty() || tableContacts.empty())
        ServicesStructure().ChoisitTablesExchange(*this, cheminConfig, tableContacts, tableCalendrier);
    for (const std::string* nom : {&tableCalendrier, &tableContacts}) {
        TTableBDD* table = nom->empty() ? nullptr : ChercheTable(*nom);
        if (!table)
            continue;
        AssureChampsLiensExchange(*table, modifie);
    }

    // Link fields of the Google calendar synchronisation.
    if (ParamGeneraux && ParamGeneraux->GoogleCalendrierActivation && !ParamGeneraux->GoogleCalendrierTableAction.empty()) {
        if (TTableBDD* table = ChercheTable(ParamGeneraux->GoogleCalendrierTableAction))
            AssureChampsLiensGoogle(*table, modifie);
    }

    appliqueTables(NbTablesSystemeAvantLiensSynchro, NbTablesSysteme);
}

bool TGestionnaireBDD::SauveStructure(const std::string& jeuCaracteres)
{
    return EnregistreStructure(jeuCaracteres, false);
}

bool TGestionnaireBDD::EnregistreStructure(const std::string& jeuCaracteres, bool auChargement)
{
    const std::string chemin = CheminConfigDossier();
    if (chemin.empty())
        return false;
    TServicesStructure& services = ServicesStructure();
    const bool siteMuet = !services.TesteConnexionServeurLocal(true);
    if (siteMuet) {
        services.AfficheAttente(std::string(textes::dossier::AucuneConnexionLocale), 3);
        // What a load adds, it adds again at every load: only the pending update is recorded,
        // and the file keeps the description it had.
        if (auChargement) {
            plat::FichierIni ini(chemin);
            ini.Ecrit(SectionGeneral, CleMajBddRequise, "1");
            ini.Sauve();
            return false;
        }
    } else {
        services.AfficheAttente(std::string(textes::dossier::SauvegardeEnCours), -1);
    }

    // The Table lines are cleared and rewritten in one replacement of the file: a failed write
    // leaves the previous description whole. A silent local site gets the pending mark in the
    // same writing. The file is not touched when its bytes stay the same.
    plat::FichierIni ini(chemin);
    const std::string avant = ini.Contenu();
    bool ecrit = RemplitStructure(ini, DossierUTF8(), true);
    if (siteMuet)
        ecrit = ini.Ecrit(SectionGeneral, CleMajBddRequise, "1") && ecrit;
    ecrit = ecrit && (ini.Contenu() == avant || ini.Sauve());
    if (!siteMuet)
        services.MasqueAttente();
    if (!ecrit) {
        plat::Messages().Erreur(textes::dossier::SauvegardeStructure,
                                plat::Complete(textes::dossier::EnregistrementStructureImpossible, {plat::CheminAffichage(chemin)}));
    } else if (siteMuet) {
        // A change of character set is not carried over to a later update: its caller reports it.
        // Silent, or no local site set up at all: the user is told which.
        const TParamSiteWeb* local = ChercheSiteLocal();
        const std::string_view avis = !local || local->UrlSite.empty() ? textes::dossier::MiseAJourLocaleSansSite
                                                                        : textes::dossier::MiseAJourLocaleDifferee;
        if (jeuCaracteres.empty() && miseAJourDiffereeSignalee_ != avis) {
            miseAJourDiffereeSignalee_ = avis;
            plat::Messages().Information(textes::dossier::SauvegardeStructure, avis);
        }
        return false;
    }

    bool echec = !ecrit;
    if (ecrit)
        services.SynchroBddDirecteLocale(echec, jeuCaracteres);
    // The mark follows the outcome: kept (or set) while the local database is behind, deleted
    // once it is up to date.
    plat::FichierIni marque(chemin);
    if (echec)
        marque.Ecrit(SectionGeneral, CleMajBddRequise, "1");
    else
        marque.Efface(SectionGeneral, CleMajBddRequise);
    marque.Sauve();
    if (!echec)
        miseAJourDiffereeSignalee_ = {};
    return !echec;
}

bool TGestionnaireBDD::MiseAJourLocaleEnAttente() const
{
    const std::string chemin = CheminConfigDossier();
    return !chemin.empty() && !plat::LitCleIni(chemin, SectionGeneral, CleMajBddRequise).empty();
}

bool TGestionnaireBDD::VerifieRepertoireLocal() const
{
    const TParamSiteWeb* site = ChercheSiteLocal();
    if (!site)
        return true;
    const std::string repBase = DossierOuvert ? DossierOuvert->DonneRepBase() : std::string();
    if (RepertoireBaseConformeUrl(repBase, site->UrlSite))
        return true;
    plat::Messages().Information(textes::dossier::Information, MessageRepertoireBaseNonConforme(repBase, site->UrlSite));
    return false;
}

void TGestionnaireBDD::AssureTableUsers(TTableBDD& t, bool& m) { ::AssureTableUsers(t, m); }
void TGestionnaireBDD::AssureTableUsersDependances(TTableBDD& t, bool& m) { ::AssureTableUsersDependances(t, m); }
void TGestionnaireBDD::AssureTableUsersConnectes(TTableBDD& t, bool& m) { ::AssureTableUsersConnectes(t, m); }
void TGestionnaireBDD::AssureTableUsersConnectesHistorique(TTableBDD& t, bool& m) { ::AssureTableUsersConnectesHistorique(t, m); }
void TGestionnaireBDD::AssureTableHistoNavigation(TTableBDD& t, bool& m) { ::AssureTableHistoNavigation(t, m); }
void TGestionnaireBDD::AssureTablePlanningJoursIndisponibles(TTableBDD& t, bool& m) { ::AssureTablePlanningJoursIndisponibles(t, m); }
void TGestionnaireBDD::AssureTableNotifications(TTableBDD& t, bool& m) { ::AssureTableNotifications(t, m); }
void TGestionnaireBDD::AssureTableNotificationsErreurs(TTableBDD& t, bool& m) { ::AssureTableNotificationsErreurs(t, m); }
void TGestionnaireBDD::AssureTableDroitsTaches(TTableBDD& t, bool& m) { ::AssureTableDroitsTaches(t, m); }
void TGestionnaireBDD::AssureTableDroitsUsers(TTableBDD& t, bool& m) { ::AssureTableDroitsUsers(t, m); }
void TGestionnaireBDD::AssureTableFiltrageUsers(TTableBDD& t, bool& m) { ::AssureTableFiltrageUsers(t, m); }
void TGestionnaireBDD::AssureTableGroupesUsers(TTableBDD& t, bool& m) { ::AssureTableGroupesUsers(t, m); }
void TGestionnaireBDD::AssureTableTrackEmailing(TTableBDD& t, bool& m) { ::AssureTableTrackEmailing(t, m); }
void TGestionnaireBDD::AssureTableUnsubscribedEmailing(TTableBDD& t, bool& m) { ::AssureTableUnsubscribedEmailing(t, m); }
void TGestionnaireBDD::AssureTableCube(TTableBDD& t, bool& m) { ::AssureTableCube(t, m); }
void TGestionnaireBDD::AssureTableFormulairePersonnalise(TTableBDD& t, bool& m) { ::AssureTableFormulairePersonnalise(t, m); }
void TGestionnaireBDD::AssureTableRequetesMemorisees(TTableBDD& t, bool& m) { ::AssureTableRequetesMemorisees(t, m); }
void TGestionnaireBDD::AssureTableGoogleJournal(TTableBDD& t, bool& m) { ::AssureTableGoogleJournal(t, m); }
void TGestionnaireBDD::AssureTableGoogleDateSynchro(TTableBDD& t, bool& m) { ::AssureTableGoogleDateSynchro(t, m); }
void TGestionnaireBDD::AssureTableChatMessages(TTableBDD& t, bool& m) { ::AssureTableChatMessages(t, m); }
void TGestionnaireBDD::AssureTableChatGroupes(TTableBDD& t, bool& m) { ::AssureTableChatGroupes(t, m); }
void TGestionnaireBDD::AssureTableChatUsersGroupes(TTableBDD& t, bool& m) { ::AssureTableChatUsersGroupes(t, m); }
void TGestionnaireBDD::AssureTableSynchroParametres(TTableBDD& t, bool& m) { ::AssureTableSynchroParametres(t, m); }
void TGestionnaireBDD::AssureTableSynchroParametresDetails(TTableBDD& t, bool& m) { ::AssureTableSynchroParametresDetails(t, m); }
void TGestionnaireBDD::AssureTableSynchroDeleted(TTableBDD& t, bool& m) { ::AssureTableSynchroDeleted(t, m); }
void TGestionnaireBDD::AssureTableSynchroScriptsNames(TTableBDD& t, bool& m) { ::AssureTableSynchroScriptsNames(t, m); }
void TGestionnaireBDD::AssureTableSynchroScriptsInstructions(TTableBDD& t, bool& m) { ::AssureTableSynchroScriptsInstructions(t, m); }
void TGestionnaireBDD::AssureTableSynchroJournal(TTableBDD& t, bool& m) { ::AssureTableSynchroJournal(t, m); }
void TGestionnaireBDD::AssureTableExchangeDeleted(TTableBDD& t, bool& m) { ::AssureTableExchangeDeleted(t, m); }
void TGestionnaireBDD::AssureTableExchangeJournal(TTableBDD& t, bool& m) { ::AssureTableExchangeJournal(t, m); }
void TGestionnaireBDD::AssureTableCtiJournal(TTableBDD& t, bool& m) { ::AssureTableCtiJournal(t, m); }
void TGestionnaireBDD::AssureTableSynchroTouchgoDeleted(TTableBDD& t, bool& m) { ::AssureTableSynchroTouchgoDeleted(t, m); }
void TGestionnaireBDD::AssureTableMultiUsers(TTableBDD& t, bool& m) { ::AssureTableMultiUsers(t, m); }
void TGestionnaireBDD::AssureTableRgpdBdd(TTableBDD& t, bool& m) { ::AssureTableRgpdBdd(t, m); }
void TGestionnaireBDD::AssureTableRgpdTables(TTableBDD& t, bool& m) { ::AssureTableRgpdTables(t, m); }
void TGestionnaireBDD::AssureTableRgpdChamps(TTableBDD& t, bool& m) { ::AssureTableRgpdChamps(t, m); }
