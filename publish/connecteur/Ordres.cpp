/*
 * Works through a transfer order read from an ini file, section by section, and turns each outcome
 * into a line of the report. Execute runs Envoi, then Reception; both go through the same
 * CommandesSftp, so a stop or a lost connection met in one is still seen by the other. Envoi may
 * first empty the remote folder, and remembers what became of each name so that the later upload
 * of that name can tell it. Failures do not end the order: the loops go on, and once Bloque is
 * true the files left get an error line instead of a transfer.
 */
#include "publish/connecteur/Ordres.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "platform/CleProgramme.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "publish/ConnecteurSftp.h"
#include "publish/CopieArchives.h"
#include "publish/MasquesEffacement.h"
#include "publish/connecteur/Textes.h"

namespace connecteur {

namespace {

using namespace plat::litteraux;

// The least time between two lines of a file's bytes sent.
constexpr int IntervalleAvancementMs = 200;

// An empty mask is skipped, so a list that is empty, or holds nothing but empty masks, takes no
// file.
bool CorrespondUnMasque(std::string_view nom, const std::vector<std::string>& masques)
{
    for (const std::string& m : masques)
        if (!m.empty() && plat::CorrespondMasque(nom, m))
            return true;
    return false;
}

// A count of the order: up to six digits (no order holds a million files); nothing otherwise.
std::optional<int> LitNombre(std::string_view texte)
{
    // The limit of six digits also keeps the value at 999999 at most, so the sum below cannot
    // overflow an int.
    if (texte.empty() || texte.size() > 6)
        return std::nullopt;
    int n = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // "12" gives 1, then 1 * 10 + 2 = 12; leading zeros count as digits, so "007" is 7.
        n = n * 10 + (c - '0');
    }
    return n;
}

// The greatest n of the order's "Copie<n>" keys (0: none).
int DerniereCopie(const plat::FichierIni& ordre)
{
    int derniere = 0;
    for (std::string_view ligne : ordre.LignesSection(synchro::SectionEnvoiSftp)) {
        // Without '=' the whole line is taken as the key here, and the test on npos below then
        // discards it.
        const size_t egal = ligne.find('=');
        const std::string_view cle = plat::RogneIni(ligne.substr(0, egal));
        // The size test wants at least one character after "Copie". A suffix that is not a number
        // counts as 0 and changes nothing. Keys Copie1 and Copie3 give 3, so that the gap at 2 is
        // visited and reported by Envoi.
        if (egal != std::string_view::npos && cle.size() > 5 && plat::EgalSansCasse(cle.substr(0, 5), "Copie"))
            derniere = std::max(derniere, LitNombre(cle.substr(5)).value_or(0));
    }
    return derniere;
}

bool LocalLisible(std::string_view local)
{
    // The file is really opened, then closed at once: this is only a test, and the upload is given
    // the path, not this descriptor.
    const int fd = ::open(plat::CheminSysteme(local).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Shared by Envoie and Envoi, so that the line of a file sent and that of a file given up begin
// alike.
std::string ActionEnvoi(std::string_view local, std::string_view nom)
{
    return "Envoi de " + std::string(local) + " vers " + plat::NomDistantLisible(nom);
}

} // namespace

// The commands and the report are kept by reference: both must outlive this object. The key is
// worked out once here and serves all the uploads.
Ordres::Ordres(CommandesSftp& commandes, Rapport& rapport, const std::string& dossierProgramme)
    : c_(commandes), rapport_(rapport)
{
    cle_.cle = plat::CleDuDossier(dossierProgramme);
    cle_.dossier = dossierProgramme;
}

void Ordres::Execute(const plat::FichierIni& ordre)
{
    // Exactly "1" is needed: a section with another value is passed over without a line.
    if (ordre.Lit(synchro::SectionEnvoiSftp, "Actif") == "1")
        Envoi(ordre);
    if (ordre.Lit(synchro::SectionReceptionSftp, "Actif") == "1")
        Reception(ordre);
}

bool Ordres::Bloque() const
{
    // Asked again before each file, since either state can appear while an earlier one is being
    // transferred.
    return c_.ArretDemande() || c_.Impossible();
}

std::string Ordres::RaisonNonFait() const
{
    // Call it only once something is known to be blocked: without a stop it answers "no
    // connection" whatever the state. A stop comes first when both are true.
    return std::string(c_.ArretDemande() ? textes::Interrompu : textes::PasDeConnexion);
}

// Names are added to `noms`, which is not cleared. False means the error line is already written,
// so callers add none.
bool Ordres::Liste(std::string_view dossier, std::vector<std::string>& noms, bool absentPermis)
{
    const std::string action = "Liste de " + std::string(dossier);
    std::vector<EntreeSftp> entrees;
    const IssueSftp issue = c_.Liste(CheminListe(dossier), entrees);
    // Only the "not found" status passes for an empty folder; another refusal, or no answer at
    // all, remains an error.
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

plat::Effacement Ordres::Supprime(std::string_view dossier, std::string_view nom)
{
    // Tested before the connection, so a refused name is reported as such even when nothing can be
    // sent. Nothing was deleted, hence Aucun.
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
    // Three outcomes: done, already absent (a plain line, since the file is gone as wanted), or an
    // error with its reason. The same result is then reduced to the Effacement that Envoi keeps
    // for the upload of that name.
    const plat::IssueCommande issue = IssueSuppression(c_.Supprime(CheminDistant(dossier, nom)));
    if (issue.reponse == plat::ReponseDistante::Faite)
        rapport_.Ligne(action + " : ok");
    else if (issue.introuvable)
        rapport_.Ligne(plat::Complete(textes::DejaAbsent, {action}));
    else
        rapport_.Erreur(action + " : " + issue.raison);
    return plat::EffacementSelon(issue);
}

// The name, the local file and the connection are checked in that order, each failure giving one
// error line before anything is sent. The finished line of the file is left to Envoi.
bool Ordres::Envoie(int copie, std::string_view local, std::string_view dossier, std::string_view nom,
                    plat::Effacement effacement)
{
    const std::string action = ActionEnvoi(local, nom);
    if (!plat::EstNomDistantSur(nom)) {
        rapport_.Erreur(action + " : " + publish::TexteNomDistantRefuse(nom));
        return false;
    }
    if (!LocalLisible(local)) {
        rapport_.Erreur(plat::Complete(textes::FichierLocalIllisible, {local}));
        return false;
    }
    // Envoi has tested Bloque just before, but this also asks whether the connection is there now.
    // The earlier deletion is passed on so that the sentence can take it into account.
    if (!c_.Connecte() || c_.ArretDemande()) {
        rapport_.Erreur(action + " : " + plat::PhraseNonEnvoye(RaisonNonFait(), std::string(nom), effacement));
        return false;
    }
    // None for a file sent within the interval.
    auto prochaine = std::chrono::steady_clock::now() + std::chrono::milliseconds(IntervalleAvancementMs);
    // Holds `prochaine` by reference, which is why it must not be kept beyond this call. With 200
    // ms, reports at 150, 210, 300 and 420 ms after the start write lines at 210 and 420 only.
    const auto avancement = [&](long long octets) {
        const auto maintenant = std::chrono::steady_clock::now();
        if (maintenant < prochaine)
            return;
        // Counted from the line just written, not from the time it was due, so a stalled transfer
        // is not followed by a burst of lines.
        prochaine = maintenant + std::chrono::milliseconds(IntervalleAvancementMs);
        rapport_.Ligne(synchro::LigneOctetsSftp(copie, octets));
    };
    // `savoir_` belongs to the object, so what is kept in it during one upload is there for the
    // next ones.
    const plat::IssueRemplacement issue =
        EnvoieRemplacantSftp(c_, savoir_, cle_, local, dossier, nom, effacement, avancement);
    if (!issue.enPlace) {
        rapport_.Erreur(action + " : " + issue.message);
        return false;
    }
    // In place with a message is still a success for the caller; only the level of the line
    // changes.
    if (issue.message.empty())
        rapport_.Ligne(action + " : ok");
    else
        rapport_.Avertissement(action + " : ok ; " + issue.message);
    return true;
}

bool Ordres::Recoit(std::string_view dossier, std::string_view nom, std::string_view local)
{
    const std::string action = std::string("Réception de "_ansi) + std::string(nom);
    // The name is joined to the folder as it is, so it must be a plain file name: Reception lets
    // no other through.
    const std::string cible = std::string(local) + "/" + std::string(nom);
    plat::FichierTemporaire fichier(cible);
    if (fichier.Descripteur() < 0) {
        rapport_.Erreur("Ecriture impossible : " + plat::CheminEtRaisonEchec(cible));
        return false;
    }
    // Valide is reached only when the whole download, its close included, succeeded; a transfer
    // cut short returns before it.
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

// Once the remote file is open, every way out closes it. After a failed read or write the result
// of that close is ignored, so that the first failure is the one reported.
IssueSftp Ordres::Telecharge(const std::string& chemin, int fd, const std::string& cible)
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
        // A successful read of zero bytes marks the end of the file.
        if (lus == 0)
            break;
        // A partial write counts as a failure, as on a full disk. The server refused nothing, so
        // the issue is built here with status 0 and the local reason.
        if (plat::EcritBrut(fd, tampon.data(), lus) != static_cast<long long>(lus)) {
            c_.Ferme(fichier);
            return {plat::ReponseDistante::SansReponse, 0, "Ecriture impossible : " + plat::CheminEtRaisonEchec(cible)};
        }
    }
    // The close decides the result: if it fails, the download fails even though all the bytes were
    // read.
    return c_.Ferme(fichier);
}

void Ordres::Envoi(const plat::FichierIni& ordre)
{
    const std::string_view s = synchro::SectionEnvoiSftp;
    const std::string web = ordre.Lit(s, "CheminFichiersWeb", plat::TailleTamponIniLong);
    // What the emptying of the folder did to each name, for the uploads' report.
    std::map<std::string, plat::Effacement> effaces;
    if (ordre.Lit(s, "ViderRepertoireWeb") == "1") {
        const std::string masques = ordre.Lit(s, "MasqueSuppression", plat::TailleTamponIniLong);
        std::vector<std::string> noms;
        // A folder not made yet has nothing to empty.
        if (!Bloque() && Liste(web, noms, true))
            for (const std::string& nom : noms) {
                if (!publish::CorrespondMasquesEffacement(nom, masques))
                    continue;
                // A refused name goes to Supprime even when blocked, because it reports the
                // refusal before looking at the connection. Names given up here get no entry in
                // `effaces`, and so count as not deleted.
                if (Bloque() && plat::EstNomDistantSur(nom))
                    rapport_.Erreur(plat::Complete(textes::NonSupprime, {"Suppression de " + nom, RaisonNonFait()}));
                else
                    effaces[nom] = Supprime(web, nom);
            }
    }
    // Every file of the order, the missing ones included: a key the order lacks is an error of its
    // own, never the order's end. The order says how many files it holds (one written by hand
    // may not: read up to its last key).
    int copies = DerniereCopie(ordre);
    // The larger number wins. NombreCopies=5 with keys up to Copie3 visits 4 and 5 too, and
    // reports them missing; NombreCopies=2 with a Copie3 still sends the third. An unreadable
    // count is an error line, and the last key then sets the end.
    if (ordre.Contient(s, synchro::CleNombreCopiesSftp)) {
        const std::string texte = ordre.Lit(s, synchro::CleNombreCopiesSftp);
        if (const std::optional<int> nombre = LitNombre(texte))
            copies = std::max(copies, *nombre);
        else
            rapport_.Erreur(plat::Complete(textes::NombreCopiesInvalide, {plat::NomDistantLisible(texte)}));
    }
    for (int n = 1; n <= copies; ++n) {
        const std::string cle = "Copie" + std::to_string(n);
        const std::string copie = ordre.Lit(s, cle, plat::TailleTamponIniLong);
        const size_t tab = copie.find('\t');
        bool enPlace = false;
        // Asked before looking at the tab, so that a missing key is told apart from a value
        // without a remote name.
        if (!ordre.Contient(s, cle)) {
            rapport_.Erreur(plat::Complete(textes::CopieAbsente, {cle}));
        } else if (tab == std::string::npos) {
            rapport_.Erreur(cle + " sans nom distant");
        } else {
            // Cut at the first tab: "index.htm", a tab and "accueil.htm" has it at 9, giving the
            // local file before and the remote name after. Further tabs would stay in the name.
            const std::string local = copie.substr(0, tab), nom = copie.substr(tab + 1);
            // The match is exact, case included.
            const auto efface = effaces.find(nom);
            const plat::Effacement effacement = efface == effaces.end() ? plat::Effacement::Aucun : efface->second;
            if (Bloque())
                rapport_.Erreur(ActionEnvoi(local, nom) + " : " +
                                plat::PhraseNonEnvoye(RaisonNonFait(), nom, effacement));
            else
                enPlace = Envoie(n, local, web, nom, effacement);
        }
        // Outside the branches on purpose: a copy that is missing, malformed, blocked or failed
        // also gets its finished line, with false.
        rapport_.Ligne(synchro::LigneFichierFiniSftp(n, enPlace));
    }
}

void Ordres::Reception(const plat::FichierIni& ordre)
{
    const std::string_view s = synchro::SectionReceptionSftp;
    const std::string web = ordre.Lit(s, "CheminFichiersWeb", plat::TailleTamponIniLong);
    const std::string local = ordre.Lit(s, "CheminFichiersPC", plat::TailleTamponIniLong);
    const std::vector<std::string> masques = Decoupe(ordre.Lit(s, "Masque"), ',');
    std::vector<std::string> noms;
    // When blocked from the start there is no list of names, so a single line stands for the whole
    // reception.
    if (Bloque()) {
        rapport_.Erreur(plat::Complete(textes::NonRecu, {"Liste de " + web, RaisonNonFait()}));
        return;
    }
    // Here a missing remote folder is an error, unlike in the emptying. The result of Recoit is
    // not looked at: one failed file does not keep the next from being tried.
    if (Liste(web, noms))
        for (const std::string& nom : noms) {
            // Passed over, also when it matches: the copy stage fails when a file it needs is missing.
            if (!plat::EstNomFichierSimple(nom))
                rapport_.Ligne(publish::TexteNomDistantIgnore(nom));
            else if (!CorrespondUnMasque(nom, masques))
                continue;
            else if (Bloque())
                rapport_.Erreur(plat::Complete(textes::NonRecu, {std::string("Réception de "_ansi) + nom,
                                                                RaisonNonFait()}));
            else
                Recoit(web, nom, local);
        }
}

} // namespace connecteur
