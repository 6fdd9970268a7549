// SFTP connector: carries out the transfer order of the message file named by its only
// argument and writes its report "SFTP.log" beside that file (Rapport.h). Exit code 0 when
// everything was done, 1 otherwise (always after a stop, Arret.h).
//
// The password is taken from the message file and removed from it before connecting. The
// server's key is checked against the order's key file (ClePublique) or else the user's
// ~/.ssh/known_hosts (ClesHote.h); the commands go over a connection of the connector's own
// (SessionSftp.h), which is reported once when it fails: nothing more is tried and every file not
// sent gets its line.
// Remote folders are taken from the login folder; names go to the server in UTF-8.
// A listed name that is not a plain file name is never received: the report says it was passed
// over (not an error). A remote name to write or delete that plat::EstNomDistantSur refuses is
// an error of the report, and nothing is sent for it.
// An upload goes through the platform's rule (TransportSftp.h). A command without data gives up
// after the command delay (DelaiCommande of GENERAL, in seconds; 30 when absent), a transfer once
// nothing moved for the read delay (DelaiLecture; 600 when absent).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CleProgramme.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "platform/RemplacementDistant.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "publish/ConnecteurSftp.h"
#include "publish/CopieArchives.h"
#include "publish/connecteur/Arret.h"
#include "publish/connecteur/ClesHote.h"
#include "publish/connecteur/Rapport.h"
#include "publish/connecteur/SessionSftp.h"
#include "publish/connecteur/Textes.h"
#include "publish/connecteur/TransportSftp.h"

namespace {

using namespace connecteur;
using namespace plat::litteraux;

constexpr long DelaiLectureDefautS = 600;
constexpr long DelaiCommandeDefautS = 30;

bool CorrespondUnMasque(std::string_view nom, const std::vector<std::string>& masques)
{
    for (const std::string& m : masques)
        if (!m.empty() && plat::CorrespondMasque(nom, m))
            return true;
    return false;
}

// The order's transfers over its commands, and what their connection learnt; every line of the
// report.
class Ordres {
public:
    // `dossierProgramme`: the folder whose key proves the copies of uploads.
    Ordres(CommandesSftp& commandes, Rapport& rapport, const std::string& dossierProgramme)
        : c_(commandes), rapport_(rapport)
    {
        cle_.cle = plat::CleDuDossier(dossierProgramme);
        cle_.dossier = dossierProgramme;
    }

    // What cannot be done any more: a stop, or no connection.
    bool Bloque() const { return Interrompu() || c_.Impossible(); }
    // Why, for the report's lines of what was not done.
    static std::string RaisonNonFait()
    {
        return std::string(Interrompu() ? textes::Interrompu : textes::PasDeConnexion);
    }

    // The files of a remote folder (symbolic links included, folders left out), their names
    // byte for byte. With `absentPermis`, a missing folder lists as empty.
    bool Liste(std::string_view dossier, std::vector<std::string>& noms, bool absentPermis = false)
    {
        const std::string action = "Liste de " + std::string(dossier);
        std::vector<EntreeSftp> entrees;
        const IssueSftp issue = c_.Liste(CheminListe(dossier), entrees);
        if (issue.Refusee() && absentPermis && issue.statut == fx::Introuvable)
            return true;
        if (!issue.Faite()) {
            rapport_.Erreur(action + " : " + issue.raison);
            return false;
        }
        for (const EntreeSftp& e : entrees)
            if (e.attributs.Fichier() || e.attributs.Lien())
                noms.push_back(plat::Utf8VersAnsi(e.nom));
        return true;
    }

    // Deletes a file of the folder emptied before the uploads: what became of it, for their report.
    plat::Effacement Supprime(std::string_view dossier, std::string_view nom)
    {
        if (!plat::EstNomDistantSur(nom)) {
            rapport_.Erreur(publish::TexteNomDistantRefuse(nom));
            return plat::Effacement::Aucun;
        }
        const std::string action = "Suppression de " + std::string(nom);
        // Not sent for want of a connection: it can never be carried out.
        if (!c_.Connecte()) {
            rapport_.Erreur(plat::Complete(textes::NonSupprime, {action, RaisonNonFait()}));
            return plat::Effacement::Aucun;
        }
        const IssueSftp issue = c_.Supprime(CheminDistant(dossier, nom));
        if (issue.Faite()) {
            rapport_.Ligne(action + " : ok");
            return plat::Effacement::Fait;
        }
        rapport_.Erreur(action + " : " + issue.raison);
        return plat::EffacementSelon(issue.reponse);
    }

    // Uploads the local file in place of `nom` in `dossier`, as the platform's rule says: an
    // error line when not in place, a warning when in place with a note (not in one step). The
    // file was deleted before as `effacement`.
    bool Envoie(std::string_view local, std::string_view dossier, std::string_view nom, plat::Effacement effacement)
    {
        const std::string action = "Envoi de " + std::string(local) + " vers " + plat::NomDistantLisible(nom);
        if (!plat::EstNomDistantSur(nom)) {
            rapport_.Erreur(action + " : " + publish::TexteNomDistantRefuse(nom));
            return false;
        }
        if (!LocalLisible(local)) {
            rapport_.Erreur(plat::Complete(textes::FichierLocalIllisible, {local}));
            return false;
        }
        if (!c_.Connecte() || Interrompu()) {
            rapport_.Erreur(action + " : " + plat::PhraseNonEnvoye(RaisonNonFait(), std::string(nom), effacement));
            return false;
        }
        const plat::IssueRemplacement issue = EnvoieRemplacantSftp(c_, savoir_, cle_, local, dossier, nom, effacement);
        if (!issue.enPlace) {
            rapport_.Erreur(action + " : " + issue.message);
            return false;
        }
        if (issue.message.empty())
            rapport_.Ligne(action + " : ok");
        else
            rapport_.Avertissement(action + " : ok ; " + issue.message);
        return true;
    }

    bool Recoit(std::string_view dossier, std::string_view nom, std::string_view local)
    {
        const std::string action = std::string("Réception de "_ansi) + std::string(nom);
        const std::string cible = std::string(local) + "/" + std::string(nom);
        plat::FichierTemporaire fichier(cible);
        if (fichier.Descripteur() < 0) {
            rapport_.Erreur("Ecriture impossible : " + plat::CheminEtRaisonEchec(cible));
            return false;
        }
        const IssueSftp issue = Telecharge(CheminDistant(dossier, nom), fichier.Descripteur(), cible);
        if (!issue.Faite()) {
            rapport_.Erreur(action + " : " + issue.raison);
            return false;
        }
        if (!fichier.Valide()) {
            rapport_.Erreur("Ecriture impossible : " + plat::CheminEtRaisonEchec(cible));
            return false;
        }
        rapport_.Ligne(action + " : ok");
        return true;
    }

private:
    static bool LocalLisible(std::string_view local)
    {
        const int fd = ::open(plat::CheminSysteme(local).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }

    // Downloads `chemin` into `fd` (the local file `cible`, for the report). A stop ends it.
    IssueSftp Telecharge(const std::string& chemin, int fd, const std::string& cible)
    {
        FichierSftp fichier;
        IssueSftp issue = c_.Ouvre(chemin, Ouverture::Lecture, fichier);
        if (!issue.Faite())
            return issue;
        std::vector<char> tampon(TailleTampon);
        for (;;) {
            size_t lus = 0;
            issue = c_.Lit(fichier, tampon.data(), tampon.size(), lus);
            if (!issue.Faite()) {
                c_.Ferme(fichier);
                return issue;
            }
            if (lus == 0)
                break;
            if (plat::EcritBrut(fd, tampon.data(), lus) != static_cast<long long>(lus)) {
                c_.Ferme(fichier);
                return {plat::ReponseDistante::SansReponse, 0, "Ecriture impossible : " + plat::CheminEtRaisonEchec(cible)};
            }
        }
        return c_.Ferme(fichier);
    }

    CommandesSftp& c_;
    Rapport& rapport_;
    SavoirConnexion savoir_;
    CleEnvois cle_;
};

void Envoi(const plat::FichierIni& ordre, Ordres& ordres, Rapport& rapport)
{
    const std::string_view s = synchro::SectionEnvoiSftp;
    const std::string web = ordre.Lit(s, "CheminFichiersWeb", plat::TailleTamponIniLong);
    // What the emptying of the folder did to each name, for the uploads' report.
    std::map<std::string, plat::Effacement> effaces;
    if (ordre.Lit(s, "ViderRepertoireWeb") == "1") {
        std::vector<std::string> masques = Decoupe(ordre.Lit(s, "MasqueSuppression", plat::TailleTamponIniLong), ',');
        std::vector<std::string> noms;
        // A folder not made yet has nothing to empty.
        if (!ordres.Bloque() && ordres.Liste(web, noms, true))
            for (const std::string& nom : noms) {
                if (!CorrespondUnMasque(nom, masques))
                    continue;
                if (ordres.Bloque() && plat::EstNomDistantSur(nom))
                    rapport.Erreur(plat::Complete(textes::NonSupprime, {"Suppression de " + nom, Ordres::RaisonNonFait()}));
                else
                    effaces[nom] = ordres.Supprime(web, nom);
            }
    }
    for (int n = 1; ordre.Contient(s, "Copie" + std::to_string(n)); ++n) {
        const std::string copie = ordre.Lit(s, "Copie" + std::to_string(n), plat::TailleTamponIniLong);
        const size_t tab = copie.find('\t');
        if (tab == std::string::npos) {
            rapport.Erreur("Copie" + std::to_string(n) + " sans nom distant");
            continue;
        }
        const std::string local = copie.substr(0, tab), nom = copie.substr(tab + 1);
        const auto efface = effaces.find(nom);
        const plat::Effacement effacement = efface == effaces.end() ? plat::Effacement::Aucun : efface->second;
        if (ordres.Bloque()) {
            rapport.Erreur("Envoi de " + local + " vers " + plat::NomDistantLisible(nom) + " : " +
                           plat::PhraseNonEnvoye(Ordres::RaisonNonFait(), nom, effacement));
            continue;
        }
        ordres.Envoie(local, web, nom, effacement);
    }
}

void Reception(const plat::FichierIni& ordre, Ordres& ordres, Rapport& rapport)
{
    const std::string_view s = synchro::SectionReceptionSftp;
    const std::string web = ordre.Lit(s, "CheminFichiersWeb", plat::TailleTamponIniLong);
    const std::string local = ordre.Lit(s, "CheminFichiersPC", plat::TailleTamponIniLong);
    const std::vector<std::string> masques = Decoupe(ordre.Lit(s, "Masque"), ',');
    std::vector<std::string> noms;
    if (ordres.Bloque()) {
        rapport.Erreur(plat::Complete(textes::NonRecu, {"Liste de " + web, Ordres::RaisonNonFait()}));
        return;
    }
    if (ordres.Liste(web, noms))
        for (const std::string& nom : noms) {
            // Passed over, also when it matches: the copy stage fails when a file it needs is missing.
            if (!plat::EstNomFichierSimple(nom))
                rapport.Ligne(publish::TexteNomDistantIgnore(nom));
            else if (!CorrespondUnMasque(nom, masques))
                continue;
            else if (ordres.Bloque())
                rapport.Erreur(plat::Complete(textes::NonRecu, {std::string("Réception de "_ansi) + nom,
                                                               Ordres::RaisonNonFait()}));
            else
                ordres.Recoit(web, nom, local);
        }
}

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
        Ordres ordres(session, rapport, dossierProgramme);
        if (ordre.Lit(synchro::SectionEnvoiSftp, "Actif") == "1")
            Envoi(ordre, ordres, rapport);
        if (ordre.Lit(synchro::SectionReceptionSftp, "Actif") == "1")
            Reception(ordre, ordres, rapport);
    }
    libssh2_exit();
    return rapport.Ok() && !Interrompu() ? 0 : 1;
}
