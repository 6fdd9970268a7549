#pragma once
// The transfer engine wired for a publication from the local site "LOCAL" to the remote site
// "PROD" (root "/www/site/"), with the real transport and the real copy stage, and a loopback
// HTTP stand-in of the server scripts (the local site at /local, the remote one at /distant)
// on which nobody is connected. The database block goes over plain HTTP (the user says yes).
// The servers of the remote site are the test's: made before this, gone after it.
#include <filesystem>
#include <string>
#include <vector>

#include "dossier/ParamSiteWeb.h"
#include "platform/Services.h"
#include "publish/MoteurSynchro.h"
#include "support/EtapeCopieEspionnee.h"
#include "support/FauxServiceMessages.h"
#include "support/FileMoteur.h"
#include "support/ServeurFtpTest.h"
#include "support/ServeurHttpTest.h"
#include "support/SiteFtpTest.h"
#include "support/VueJournal.h"

namespace vttest {

struct MoteurPublication {
    // `base`: the local site's root folder; `tmp`: the dossier's work\tmp there.
    MoteurPublication(const std::filesystem::path& base, const std::filesystem::path& tmp, std::string charSet)
    {
        http.Repond("/distant/sources/interne/sync_bdd/sync_ctrl_users_connectes.php", Reponse(200, "SUCCES|"));
        local.NomCle = "LOCAL";
        local.ConnexionLocaleParametrage = true;
        local.UrlSite = http.Url("/local");
        cible.NomCle = "PROD";
        cible.UrlSite = http.Url("/distant");
        cible.PasswordFTPchiffre = false;
        cible.RootFTP = "/www/site/";
        cible.HostFTP = "127.0.0.1";
        moteur.SiteLocal = &local;
        moteur.SiteCible = &cible;
        moteur.Contexte.cle = std::string(100, 'K');
        moteur.Contexte.charSet = std::move(charSet);
        moteur.Contexte.cheminDossierLocal = moteur.Contexte.cheminDossierDistant = "/dossiers/demo";
        moteur.Parametres.repertoireBase = base.string();
        moteur.Parametres.repertoireTmpLocal = tmp.string();
        messages.reponses = {true};
    }

    // The remote site reached by FTP (or FTPS) on that server.
    void CibleFtp(const ServeurFtpTest& ftp, const std::string& protocole = "FTP")
    {
        RenseigneSiteFtp(cible, ftp, protocole);
    }

    // Runs the queue as the worker threads feed it, until the transfer has ended.
    void Execute()
    {
        TraiteFileTant(moteur, [&] { return moteur.Occupe(); }, [&] { moteur.Executer(); });
    }

    // The scripts requested so far, by file name, in order.
    std::vector<std::string> Scripts() const
    {
        std::vector<std::string> r;
        for (const auto& q : http.Requetes())
            r.push_back(q.chemin.substr(q.chemin.rfind('/') + 1));
        return r;
    }

    ServeurHttpTest http;
    TParamSiteWeb local, cible;
    VueJournal vue;
    synchro::TransportCurl transport;
    EtapeCopieEspionnee copie;
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> service{&messages};
    synchro::TMoteurSynchro moteur{vue, transport, copie};
};

} // namespace vttest
