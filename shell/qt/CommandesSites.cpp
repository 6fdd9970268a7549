/*
 * Lets the user edit the dossier's sites, e-mail settings and Exchange tables, then stores the
 * result. Each command checks its globals, runs a modal dialog and leaves without saving unless
 * the dialog returns OK. The configuration path is asked for again by each command, so it follows
 * the dossier that is open at that moment.
 */
#include "shell/qt/CommandesSites.h"

#include <string>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamEMail.h"
#include "dossier/TextesSites.h"
#include "dossier/qt/FenParamSitesWeb.h"
#include "dossier/qt/FenPtesEMail.h"
#include "dossier/qt/FenTableExchange.h"
#include "platform/Fichiers.h"
#include "platform/EcritureGroupee.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"

namespace {

namespace tx = textes::sites;

void SignaleEcriture(bool ok, const std::string& fichier)
{
    if (ok)
        plat::Messages().Information("", tx::EnregistrementEffectue);
    else
        plat::Messages().Erreur("", plat::Complete(tx::EcritureImpossible, {plat::CheminEtRaisonEchec(fichier)}));
}

} // namespace

bool CommandeSitesWeb(QWidget* proprietaire)
{
    if (!DossierOuvert || !GestionnaireBDD)
        return false;
    {
        // The inner block destroys the dialog before the files are written and before any message
        // appears.
        TFenParamSitesWeb fen(proprietaire, GestionnaireBDD);
        if (fen.exec() != plat::TDialogueBase::ResultatOk)
            return false;
    }
    const std::string config = CheminConfigDossier();
    const std::string dossiersConf = JoinChemin(DossierOuvert->DonneRepBase(), "dossiers.conf");
    plat::BilanEcritures bilan;
    if (GestionnaireBDD->RemplaceLignesSites(config, &dossiersConf, &bilan))
        plat::Messages().Information("", tx::EnregistrementEffectue);
    // The result of the writes is reported whatever RemplaceLignesSites returned; only the success
    // message depends on its return value.
    plat::SignaleBilanEcritures(bilan);
    // True means that the user pressed OK, not that the writes succeeded.
    return true;
}

void CommandeEMail(QWidget* proprietaire)
{
    if (!ParamEMail)
        return;
    {
        TFenPtesEMail fen(proprietaire, ParamEMail);
        if (fen.exec() != plat::TDialogueBase::ResultatOk)
            return;
    }
    const std::string config = CheminConfigDossier();
    SignaleEcriture(ParamEMail->SauveFichier(config), config);
}

void CommandeTablesExchange(QWidget* proprietaire)
{
    if (!DossierOuvert)
        return;
    const std::string config = CheminConfigDossier();
    std::string calendrier = plat::LitCleIni(config, "EXCHANGE", "TableCalendrier", plat::TailleTamponIni);
    std::string contacts = plat::LitCleIni(config, "EXCHANGE", "TableContacts", plat::TailleTamponIni);
    // Keeps the values as they were read, since the dialog is handed the two working strings.
    // After OK, contacts going from "A" to "B" with the same calendar is enough to have the
    // structure saved; two equal pairs only bring the "no change" message.
    const std::string calendrierAvant = calendrier, contactsAvant = contacts;
    {
        TFenTableExchange fen(proprietaire, contacts, calendrier, GestionnaireBDD, config);
        if (fen.exec() != plat::TDialogueBase::ResultatOk)
            return;
    }
    if (contacts == contactsAvant && calendrier == calendrierAvant) {
        plat::Messages().Information("", tx::AucunChangementDetecte);
        return;
    }
    // The save reports its own failures; success alone is announced.
    if (GestionnaireBDD && GestionnaireBDD->SauveStructure(std::string()))
        plat::Messages().Information("", tx::EnregistrementEffectue);
}
