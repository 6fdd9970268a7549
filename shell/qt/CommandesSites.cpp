#include "shell/qt/CommandesSites.h"

#include <string>
#include <vector>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamEMail.h"
#include "dossier/ParamSiteWeb.h"
#include "dossier/TextesSites.h"
#include "dossier/qt/FenParamSitesWeb.h"
#include "dossier/qt/FenPtesEMail.h"
#include "dossier/qt/FenTableExchange.h"
#include "platform/Fichiers.h"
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

bool MemesSites(const std::vector<TParamSiteWeb>& avant, const TListeSites& apres)
{
    if (avant.size() != apres.size())
        return false;
    for (size_t i = 0; i < avant.size(); ++i) {
        if (!apres[i])
            return false;
        // Where the line is kept is not an edit: the dialog's copies go to dossiers.conf.
        TParamSiteWeb site = *apres[i];
        site.StockeDansDossiersConf = avant[i].StockeDansDossiersConf;
        if (!(avant[i] == site))
            return false;
    }
    return true;
}

} // namespace

bool CommandeSitesWeb(QWidget* proprietaire)
{
    if (!DossierOuvert || !GestionnaireBDD)
        return false;
    std::vector<TParamSiteWeb> avant;
    for (const auto& site : GestionnaireBDD->Sites)
        if (site)
            avant.push_back(*site);
    {
        TFenParamSitesWeb fen(proprietaire, GestionnaireBDD);
        if (fen.exec() != plat::TDialogueBase::ResultatOk)
            return false;
    }
    // Untouched sites are not written again (a write would also move the lines of config.conf
    // into dossiers.conf).
    if (MemesSites(avant, GestionnaireBDD->Sites))
        return true;
    const std::string config = CheminConfigDossier();
    const std::string dossiersConf = JoinChemin(DossierOuvert->DonneRepBase(), "dossiers.conf");
    std::string enEchec;
    const bool ok = GestionnaireBDD->RemplaceLignesSites(config, &dossiersConf, &enEchec);
    SignaleEcriture(ok, enEchec);
    return true;
}

void CommandeEMail(QWidget* proprietaire)
{
    if (!ParamEMail)
        return;
    const TParamEMail avant = *ParamEMail;
    {
        TFenPtesEMail fen(proprietaire, ParamEMail);
        if (fen.exec() != plat::TDialogueBase::ResultatOk)
            return;
    }
    // Untouched settings are not written again (the passwords would be scrambled anew).
    if (*ParamEMail == avant)
        return;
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
