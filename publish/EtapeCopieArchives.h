#pragma once
// The archive copy stage of the transfer engine: the engine's demand becomes a DemandeCopie and
// CopieArchives runs in a worker thread of its own, so the window stays responsive. Its journal
// lines and its end go back through the engine's callbacks, which queue them for the engine's
// thread. A copy keeps its own copy of the site and of the stage's settings; the stage owns its
// thread, and destroying the stage waits for the copy under way (whose callbacks still run).
#include <functional>
#include <map>
#include <string>

#include "platform/TravailFond.h"
#include "publish/ConnecteurSftp.h"
#include "publish/CopieArchives.h"
#include "publish/MoteurSynchro.h"

namespace plat {
class ClientFtp;
}

namespace synchro {

// The remote root of a site: its RepertoireDistant for a site reached as a folder, otherwise its
// RootFTP without one leading and one trailing "/".
std::string RacineDistante(const TParamSiteWeb& site);

// The copy stage's demand for the engine's one (the site stays the engine's).
publish::DemandeCopie DemandeCopieArchives(const TDemandeCopie& demande);

// Emptying of the remote web folder before the sources are sent. Both pass over every failure.
// A folder: its pages and scripts (not its sub-folders), then the folder itself when empty.
void EffaceFichiersWebRepertoire(const std::string& racine);
// Over FTP: the files of the root (below the login folder) whose extension is one of the
// sources' (zip, php, htm, html, ico, txt, png); sub-folders are not entered. What each deletion
// sent did, by name (a refused one: Aucun; one refused because the file is already gone, another
// client having deleted it: Fait).
std::map<std::string, plat::Effacement> EffaceFichiersWebFTP(plat::ClientFtp& client, const std::string& racine);

class TEtapeCopieArchives : public EtapeCopie {
public:
    // The SFTP connector program.
    std::string connecteur = CheminConnecteurSftp();
    // Extra trusted certificates (PEM) for FTPS; empty: the system's.
    std::string fichierAutorites;

    TEtapeCopieArchives() = default;
    // Stops the copy under way, then waits for it.
    ~TEtapeCopieArchives() override;

    void Copie(const TDemandeCopie& demande, std::function<void(const std::string&)> journal,
               std::function<void(const publish::ProgressionCopie&)> progression,
               std::function<void(bool)> fin) override;
    // The connector is ended, an FTP transfer aborted, no reconnection tried: the copy fails.
    void Annule() override;

private:
    plat::Arret arret_;   // the stop of the latest copy
    plat::TravauxFond copies_;
};

} // namespace synchro
