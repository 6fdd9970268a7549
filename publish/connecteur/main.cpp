// SFTP connector: carries out the transfer order of the message file named by its only
// argument (Ordres.h) and writes its report "SFTP.log" beside that file (Rapport.h). Exit code 0
// when everything was done, 1 otherwise (always after a stop, Arret.h).
//
// The password is taken from the message file and removed from it before connecting. The
// server's key is checked against the order's key file (ClePublique) or else the user's
// ~/.ssh/known_hosts (ClesHote.h); the commands go over a connection of the connector's own
// (SessionSftp.h), which is reported once when it fails: nothing more is tried and every file not
// sent gets its line.
// Remote folders are taken from the login folder; names go to the server in UTF-8. A command
// without data gives up after the command delay (DelaiCommande of GENERAL, in seconds; 30 when
// absent), a transfer once nothing moved for the read delay (DelaiLecture; 600 when absent).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "publish/ConnecteurSftp.h"
#include "publish/connecteur/Arret.h"
#include "publish/connecteur/ClesHote.h"
#include "publish/connecteur/Ordres.h"
#include "publish/connecteur/Rapport.h"
#include "publish/connecteur/SessionSftp.h"
#include "publish/connecteur/Textes.h"

namespace {

using namespace connecteur;
using namespace plat::litteraux;

constexpr long DelaiLectureDefautS = 600;
constexpr long DelaiCommandeDefautS = 30;

// A delay of the order's GENERAL section in seconds, `defaut` when absent or not positive.
long Delai(const plat::FichierIni& ordre, std::string_view cle, long defaut)
{
    const long s = std::atol(ordre.Lit(synchro::SectionGeneralSftp, cle).c_str());
    return s > 0 ? s : defaut;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <fichier message>\n", argv[0]);
        return 2;
    }
    InstalleSignaux();
    const std::string message = plat::NomDepuisSysteme(argv[1]);
    std::string dossier = message.substr(0, message.find_last_of("/\\") == std::string::npos ? 0 : message.find_last_of("/\\"));
    if (dossier.empty())
        dossier = ".";
    Rapport rapport(dossier + "/" + std::string(synchro::NomLogSftp));
    if (!plat::Existe(message)) {
        rapport.Erreur("Fichier message absent : " + message);
        return 1;
    }
    plat::FichierIni ordre(message);
    // The password stays in memory only: the message file outlives the connector when its
    // owner is killed.
    const std::string motPasse = ordre.Lit(synchro::SectionGeneralSftp, "Password", plat::TailleTamponIniLong);
    if (ordre.Contient(synchro::SectionGeneralSftp, "Password")) {
        ordre.Efface(synchro::SectionGeneralSftp, "Password");
        if (!ordre.Sauve())
            plat::SupprimeFichier(message);
    }

    Parametres p{ordre.Lit(synchro::SectionGeneralSftp, "Host"), ordre.Lit(synchro::SectionGeneralSftp, "Port"),
                 ordre.Lit(synchro::SectionGeneralSftp, "UserName"), plat::AnsiVersUtf8(motPasse), {}};
    if (p.port.empty())
        p.port = "22";
    // An order that names no program folder keys the uploads by its own folder.
    std::string dossierProgramme =
        ordre.Lit(synchro::SectionGeneralSftp, "DossierProgramme", plat::TailleTamponIniLong);
    if (dossierProgramme.empty())
        dossierProgramme = dossier;
    const std::string fichierCle = ordre.Lit(synchro::SectionGeneralSftp, "ClePublique", plat::TailleTamponIniLong);
    if (!fichierCle.empty()) {
        std::string raison;
        p.cle.cle = LitCleSite(fichierCle, raison);
        if (!p.cle.cle) {
            rapport.Erreur(raison);
            return 1;
        }
    } else if (const char* home = std::getenv("HOME")) {
        p.cle.knownHosts = plat::NomDepuisSysteme(std::string(home) + "/.ssh/known_hosts");
    }
    if (!p.cle.cle && p.cle.knownHosts.empty()) {
        rapport.Erreur("Clé du serveur inconnue : pas de clé publique ni de fichier known_hosts"_ansi);
        return 1;
    }

    if (libssh2_init(0) != 0) {
        rapport.Erreur(plat::textes::InitialisationConnexionImpossible);
        return 1;
    }
    {
        Garde garde;
        rapport.Ligne(std::string("Connexion à "_ansi) + p.hote + ":" + p.port);
        SessionSftp session(std::move(p), Delai(ordre, "DelaiCommande", DelaiCommandeDefautS),
                            Delai(ordre, "DelaiLecture", DelaiLectureDefautS), rapport);
        Ordres(session, rapport, dossierProgramme).Execute(ordre);
    }
    libssh2_exit();
    return rapport.Ok() && !Interrompu() ? 0 : 1;
}
