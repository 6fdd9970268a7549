/*
 * Copies a site's archives, database dump or single archive between the local disk and the server.
 * Execute clears the summary bilan_, then Copie picks the route: FTP or the SFTP connector when
 * the site has no RepertoireDistant, a direct folder copy otherwise. Each route builds its file
 * list first, and Avancement turns bytes and finished files into progress for the host. The
 * sending steps fill bilan_ as they go, because a failed or cancelled run is summed up from it at
 * the end. Local archives are removed only after the whole copy succeeded.
 */
#include "publish/CopieArchives.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "base/Chaines.h"
#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/MotsPasseComptes.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/CleProgramme.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ftp.h"
#include "platform/Ini.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "publish/Textes.h"

namespace publish {

namespace T = textes::publish;

namespace {

// Selects the local files sent as sources and is also the erase mask put in the SFTP order. It
// holds the same masks as MasqueSuppressionSftp in ConnecteurSftp.h.
constexpr std::string_view MasquesSources = "*.zip,*.php,*.htm,*.html,*.ico,*.txt,.htaccess.*,*.png";
constexpr std::string_view ArchiveSql = "fichiers_sql.zip";
constexpr int PauseReconnexionMs = 5000;

std::string Remplace(std::string texte, char de, char vers)
{
    for (auto& c : texte)
        if (c == de)
            c = vers;
    return texte;
}

// "a" + "b" with exactly one "/" between them (none when either is empty).
std::string JoinDistant(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return (a.back() == '/' ? a.substr(0, a.size() - 1) : a) + "/" + (b.front() == '/' ? b.substr(1) : b);
}

std::string NomFichier(const std::string& chemin)
{
    auto pos = chemin.find_last_of("\\/");
    return pos == std::string::npos ? chemin : chemin.substr(pos + 1);
}

// Empty when the path has no separator, which JoinLocal then takes as "no folder" and adds none.
std::string DossierDe(const std::string& chemin)
{
    auto pos = chemin.find_last_of("\\/");
    return pos == std::string::npos ? std::string() : chemin.substr(0, pos);
}

std::string JoinLocal(const std::string& dossier, const std::string& nom)
{
    if (dossier.empty() || dossier.back() == '\\' || dossier.back() == '/')
        return dossier + nom;
    return dossier + "/" + nom;
}

std::vector<std::string> FichiersLocaux(const std::string& dossier, std::string_view masques)
{
    TListeStrings noms;
    ListeFichiers(dossier, noms, masques);
    std::vector<std::string> r;
    for (const auto& nom : noms.DonneListe())
        if (nom)
            r.push_back(JoinLocal(dossier, *nom));
    return r;
}

// The local archives that a successful copy removes.
std::vector<std::string> ArchivesEffacees(const DemandeCopie& d, const std::string& dossier)
{
    // The names are fixed, so other files sent under the masks stay on the disk. A tables transfer
    // removes nothing.
    if (d.type == synchro::TransfertSources)
        return {JoinLocal(dossier, "fichiers_sources.zip")};
    if (d.type == synchro::TransfertSysteme)
        return {JoinLocal(dossier, "fichiers_systeme.zip"), JoinLocal(dossier, "fichiers_work.zip")};
    return {};
}

void SupprimeArchives(const std::vector<std::string>& chemins)
{
    for (const auto& c : chemins)
        if (plat::Existe(c))
            plat::SupprimeFichier(c);
}

// Counts the files put in place and their bytes, and tells the host: at the start, after each
// file, and within a file each time the bytes sent of it moved by another two-hundredth of the
// whole. A file that ends without being put in place counts for nothing.
class Avancement {
public:
    // A file whose size cannot be read counts for 0 bytes but still counts as a file. The step is
    // never 0: 1,000,000 bytes in all give 5001, and a total of 0 gives 1, so that calls which
    // move nothing are not passed on to the host.
    Avancement(HoteCopie& hote, const std::vector<std::string>& fichiers) : hote_(hote)
    {
        p_.fichiersTotal = static_cast<int>(fichiers.size());
        for (const auto& f : fichiers) {
            std::error_code ec;
            const auto taille = std::filesystem::file_size(plat::CheminSysteme(f), ec);
            tailles_.push_back(ec ? 0 : static_cast<long long>(taille));
            p_.octetsTotal += tailles_.back();
        }
        pas_ = p_.octetsTotal / 200 + 1;
        hote_.Progression(p_);
    }
    // Bytes of the file under way sent so far (from 0 again where it is sent again).
    void Octets(long long envoyes)
    {
        // The bytes are held within the size measured at the start, so a file that has grown since
        // cannot push the progress past the total. With 300 bytes done and a file of 200, a report
        // of 250 gives 500.
        const long long octets = fait_ + std::clamp(envoyes, 0LL, Taille(courant_));
        // The second test catches a step back, when a file is sent again from its start.
        if (octets >= p_.octets + pas_ || octets <= p_.octets - pas_) {
            p_.octets = octets;
            hote_.Progression(p_);
        }
    }
    // The same of the `copie`-th file (from 1): counted while it is the one under way.
    void OctetsDe(int copie, long long envoyes)
    {
        if (copie >= 1 && static_cast<size_t>(copie) == courant_ + 1)
            Octets(envoyes);
    }
    // The file under way has been put in place.
    void FichierFini() { Fini(courant_ + 1, true); }
    // The `copie`-th file (from 1) ended, put in place or not; those before it not told ended
    // without being put in place.
    void Fini(size_t copie, bool enPlace)
    {
        // A file already ended is ignored, so nothing is counted twice and ToutFini may follow
        // single reports. With three files, Fini(1, true) then Fini(3, true) leaves courant_ at 3
        // and two files counted: the second is taken as not put in place.
        if (copie <= courant_ || copie > tailles_.size())
            return;
        courant_ = copie;
        if (enPlace) {
            ++p_.fichiers;
            fait_ += Taille(copie - 1);
        }
        // Falling back to the bytes of the finished files drops what was shown of a file that
        // failed midway.
        p_.octets = fait_;
        hote_.Progression(p_);
    }
    // Every file put in place.
    void ToutFini()
    {
        // Each turn moves courant_ on by one, so the loop ends. Files already reported as not put
        // in place lie behind courant_ and stay uncounted.
        while (courant_ < tailles_.size())
            FichierFini();
    }
    std::function<void(long long)> SuiviOctets()
    {
        // The returned function holds this object's address, so the Avancement must live until the
        // transfer is over. The same goes for SuiviSftp.
        return [this](long long n) { Octets(n); };
    }
    SuiviCopieSftp SuiviSftp()
    {
        return {[this](int copie, bool enPlace) { Fini(static_cast<size_t>(copie), enPlace); },
                [this](int copie, long long octets) { OctetsDe(copie, octets); }};
    }

private:
    long long Taille(size_t i) const { return i < tailles_.size() ? tailles_[i] : 0; }

    HoteCopie& hote_;
    ProgressionCopie p_;
    std::vector<long long> tailles_;
    size_t courant_ = 0;  // the files ended; the next one is under way
    long long fait_ = 0, pas_ = 1;
};

// What tells a file from the one that replaced it: the file a download writes is a new one,
// renamed over the old.
struct IdentiteFichier {
    bool existe = false;
    dev_t appareil = 0;
    ino_t inode = 0;
    bool operator==(const IdentiteFichier&) const = default;
};

IdentiteFichier Identite(const std::string& chemin)
{
    struct stat st;
    // A path that cannot be read gives the default identity, and two missing files therefore
    // compare equal. Callers must test `existe` as well as the comparison.
    if (::stat(plat::CheminSysteme(chemin).c_str(), &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino};
}

// "<a>, <b>", each name once (a file that two masks match is listed, and sent, twice).
std::string ListeNoms(const std::vector<std::string>& noms)
{
    std::string liste;
    // A name is written only where it first occurs, so the order of the list is kept: a, b, a
    // gives "<a>, <b>".
    for (auto it = noms.begin(); it != noms.end(); ++it)
        if (std::find(noms.begin(), it, *it) == it)
            liste += (liste.empty() ? "<" : ", <") + *it + ">";
    return liste;
}

// The journal line that names every file a copy takes from `dossier`: whatever lies there
// under the masks goes, an earlier run's archive too.
std::string TexteFichiersACopier(const std::vector<std::string>& fichiers, const std::string& dossier)
{
    if (fichiers.empty())
        return plat::Complete(T::AucunFichierACopier, {plat::CheminAffichage(dossier)});
    std::vector<std::string> noms;
    for (const auto& f : fichiers)
        noms.push_back(NomFichier(f));
    return plat::Complete(T::FichiersACopier, {ListeNoms(noms)});
}

// The FTP password in clear.
std::string MotDePasseFtp(const TParamSiteWeb& site)
{
    return site.PasswordFTPchiffre ? DecadreMotPasseCompte(site.PasswordFTP) : site.PasswordFTP;
}

} // namespace

std::string TexteNomDistantRefuse(std::string_view nom)
{
    return plat::Complete(T::NomDistantRefuse, {plat::NomDistantLisible(nom)});
}

std::string TexteNomDistantIgnore(std::string_view nom)
{
    return plat::Complete(T::NomDistantIgnore, {plat::NomDistantLisible(nom)});
}

// The folder only has to be free of control characters, while the name must also be acceptable
// remotely and keep its length through the INI trimming. A name with a blank at its end would
// otherwise reach the SFTP connector changed, since the order carries it in an INI value.
bool EstFichierEnvoyable(std::string_view dossier, std::string_view nom)
{
    // The cast matters where char is signed: bytes above 0x7F, such as accented letters, would be
    // negative there and pass for control characters.
    const auto controle = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    return std::none_of(dossier.begin(), dossier.end(), controle) && std::none_of(nom.begin(), nom.end(), controle) &&
           plat::EstNomDistantSur(nom) && plat::RogneIni(nom).size() == nom.size();
}

// Goes through the whole list instead of stopping at the first refusal, so that the journal names
// each file that prevents the copy.
bool CopieArchives::FichiersEnvoyables(const std::string& dossier, const std::vector<std::string>& fichiers)
{
    bool envoyables = true;
    // Each path is the folder joined with the name as the folder lists it ("\" included).
    const size_t debut = JoinLocal(dossier, "").size();
    for (const std::string& chemin : fichiers) {
        // The name is cut by the folder's length and not by NomFichier, which would split a name
        // holding "\" and check only its end. For the folder "/a", debut is 3 and "/a/x.zip" gives
        // "x.zip". The min keeps substr from throwing on a shorter path.
        const std::string nom = chemin.substr(std::min(debut, chemin.size()));
        if (EstFichierEnvoyable(dossier, nom))
            continue;
        const std::string lisible = plat::NomDistantLisible(JoinLocal(plat::CheminAffichage(dossier), nom));
        hote_.AjouteJournal(plat::Complete(T::FichierLocalNonEnvoyable, {lisible}));
        envoyables = false;
    }
    return envoyables;
}

// Takes off one slash at most at each end: "/www/" gives "www", and "/" gives an empty text, which
// stands for the login folder.
std::string SansBarresExtremes(std::string texte)
{
    if (!texte.empty() && texte.front() == '/')
        texte.erase(0, 1);
    if (!texte.empty() && texte.back() == '/')
        texte.pop_back();
    return texte;
}

// Rebuilds below the remote root the subfolder that the file has below the local base. With root
// "/www", base "C:\site" and file "C:\site\sub\x.zip", the folder "C:\site\sub" is cut to "\sub"
// and the result is "www/sub". The result has no leading slash because EntreDansDossier walks it
// from the login folder.
std::string DossierDistantFichier(const std::string& racine, const std::string& base, const std::string& cheminFichier)
{
    std::string dossier = DossierDe(cheminFichier);
    if (dossier.size() >= base.size() && plat::EgalSansCasse(std::string_view(dossier).substr(0, base.size()), base))
        dossier.erase(0, base.size());
    return SansBarresExtremes(JoinDistant(racine, Remplace(dossier, '\\', '/')));
}

// The host is kept by reference and must outlive this object.
CopieArchives::CopieArchives(HoteCopie& hote) : hote_(hote) {}

CopieArchives::~CopieArchives() = default;

bool CopieArchives::Execute(const DemandeCopie& d)
{
    bilan_ = {};
    const bool ok = Copie(d);
    const bool annulee = d.arret.Demandee();
    // A refused connection has already been journaled and nothing was sent, so the summary is
    // added only once connected or when the user cancelled. A run without `suivi`, such as a
    // folder copy, gets none.
    if (!ok && bilan_.suivi && (annulee || bilan_.connecte))
        hote_.AjouteJournal(TexteBilan(bilan_, annulee));
    return ok;
}

// Builds the closing sentence of a failed run from what the sending steps recorded: the file under
// way, the erasing, the files in place, then those not sent. A download returns early, as it puts
// nothing on the server.
std::string CopieArchives::TexteBilan(const Bilan& b, bool annulee)
{
    if (b.reception)
        return std::string(annulee ? T::ArchiveSqlNonRecueAnnulation : T::ArchiveSqlNonRecueInterruption);
    std::string texte;
    if (b.interrompu.empty())
        texte = annulee ? T::CopieAnnulee : T::CopieInterrompue;
    else
        texte = plat::Complete(annulee ? T::CopieAnnuleePendantEnvoi : T::CopieInterrompueEnvoi, {b.interrompu});
    if (!b.effacement.empty())
        texte += plat::Complete(T::EffacementDemande, {b.effacement});
    if (!b.enPlace.empty())
        texte += plat::Complete(T::FichiersMisEnPlace, {ListeNoms(b.enPlace)});
    // When the report left files untold, the text says that their state is unknown instead of
    // claiming that none was put in place.
    if (b.enPlaceIncomplet)
        texte += b.enPlace.empty() ? T::MisEnPlaceInconnus : T::AutresMisEnPlaceInconnus;
    else if (b.enPlace.empty())
        texte += b.interrompu.empty() ? T::AucunFichierMisEnPlace : T::AucunAutreFichierMisEnPlace;
    if (!b.nonEnvoyes.empty())
        texte += plat::Complete(T::FichiersNonEnvoyes, {ListeNoms(b.nonEnvoyes)});
    return texte;
}

// Completes the summary after an FTP upload stopped at file `i`: what was not sent goes into
// nonEnvoyes. Must be called after EnvoieFtp failed, since it relies on the `interrompu` that it
// leaves.
void CopieArchives::NoteEchecEnvoi(const DemandeCopie& d, const std::vector<std::string>& fichiers, size_t i)
{
    const auto parmi = [](const std::vector<std::string>& noms, const std::string& nom) {
        return std::find(noms.begin(), noms.end(), nom) != noms.end();
    };
    const std::string raison(d.arret.Demandee() ? plat::textes::TransfertAnnule : T::CopieInterrompue);
    // A set `interrompu` means that file `i` was being sent and EnvoieFtp has journaled its
    // failure, so the list starts after it. Left empty, the remote folder could not be entered and
    // file `i` itself was not sent.
    for (size_t j = bilan_.interrompu.empty() ? i : i + 1; j < fichiers.size(); ++j) {
        std::string nom = NomFichier(fichiers[j]);
        // A file matched by two masks is in the list twice, so its name may already be recorded as
        // sent, interrupted or not sent.
        if (nom == bilan_.interrompu || parmi(bilan_.enPlace, nom) || parmi(bilan_.nonEnvoyes, nom))
            continue;
        const plat::Effacement effacement =
            EffacementDe(DossierDistantFichier(d.racineDistante, d.repertoireBase, fichiers[j]), nom);
        // Only a file whose remote copy was touched by the erasing gets a line of its own. The
        // others appear just in the summary.
        if (effacement != plat::Effacement::Aucun)
            hote_.AjouteJournal(plat::Complete(T::ErreurEnvoiFichier, {nom, plat::PhraseNonEnvoye(raison, nom, effacement)}));
        bilan_.nonEnvoyes.push_back(std::move(nom));
    }
}

// Tells what the erasing before the upload did to the remote file `nom`. The erasing covered one
// folder, so a file going to another folder gets Aucun even when it has the same name as an erased
// one.
plat::Effacement CopieArchives::EffacementDe(const std::string& dossierDistant, const std::string& nom) const
{
    if (bilan_.effacement.empty() || plat::JoinCheminFtp(repertoireConnexionFtp_, dossierDistant) != bilan_.effacement)
        return plat::Effacement::Aucun;
    const auto efface = bilan_.effaces.find(nom);
    return efface == bilan_.effaces.end() ? plat::Effacement::Aucun : efface->second;
}

bool CopieArchives::Copie(const DemandeCopie& d)
{
    // Handled before the site test because CopieArchiveUnique checks its file first and the site
    // afterwards.
    if (d.type == synchro::TransfertArchive)
        return CopieArchiveUnique(d);
    if (!d.site) {
        hote_.Message(std::string(T::AucuneConnexionSelectionnee));
        return false;
    }
    std::string local = d.repertoireBase;
    std::string masques(MasquesSources);
    std::string annonce(T::AnnonceSources);
    std::string distant = d.site->RepertoireDistant;
    if (d.type == synchro::TransfertSysteme) {
        masques = "*.zip";
        annonce = d.avecWorkSystem ? T::AnnonceSystemeEtWork : T::AnnonceSysteme;
    } else if (d.type == synchro::TransfertTables) {
        // The dump goes to "work/tmp" below the remote folder: an empty RepertoireDistant and
        // "/dossier" give "/dossier/work/tmp". The separator is added only where it is missing.
        local = d.repertoireTmpLocal;
        masques = ArchiveSql;
        annonce.clear();
        distant += d.cheminDossierDistant;
        if (distant.empty() || (distant.back() != '/' && distant.back() != '\\'))
            distant += "/";
        distant += "work/tmp";
    }
    // An empty RepertoireDistant means that the server is reached through a connection. Otherwise
    // it names a folder that can be copied to directly.
    if (d.site->RepertoireDistant.empty())
        return CopieParConnexion(d, local, masques, annonce, distant);
    return CopieParDossier(d, local, masques, annonce, distant);
}

bool CopieArchives::CopieParConnexion(const DemandeCopie& d, const std::string& local, const std::string& masques,
                                      const std::string& annonce, std::string distant)
{
    const bool sftp = d.site->ProtocoleFTP == "SFTP";
    // An SFTP download gets no closing summary, while FTP in both directions and SFTP uploads do.
    bilan_.suivi = !sftp || d.sens != DistantVersLocal;
    bilan_.reception = d.sens == DistantVersLocal;
    // What is sent is what was checked, before anything on the server is deleted.
    std::vector<std::string> fichiers;
    if (d.sens != DistantVersLocal) {
        fichiers = FichiersLocaux(local, masques);
        if (!FichiersEnvoyables(local, fichiers))
            return false;
    }
    std::string message;
    // For SFTP this succeeds without connecting, so `connecte` then only tells that the run got as
    // far as preparing the connector's order.
    if (!PrepareConnexion(d, message)) {
        hote_.AjouteJournal(std::string(T::ConnexionFtpImpossible));
        return false;
    }
    bilan_.connecte = true;
    distant = Remplace(distant, '\\', '/');
    const std::string motDePasse = MotDePasseFtp(*d.site);
    if (d.sens == DistantVersLocal) {
        const std::string cheminDistant = JoinDistant(d.racineDistante, distant);
        hote_.AjouteJournal(std::string(T::AnnonceSqlVersLocal));
        if (sftp) {
            OrdreSftp ordre;
            ordre.envoi = false;
            ordre.cheminFichiersWeb = cheminDistant;
            ordre.cheminFichiersPC = plat::CheminNatif(d.repertoireTmpLocal);
            ordre.viderRepertoireWeb = true;
            // The connector passes over the names it refuses: the dump must have come all the same.
            const std::string dump = JoinLocal(d.repertoireTmpLocal, std::string(ArchiveSql));
            const IdentiteFichier avant = Identite(dump);
            if (!hote_.ExecuteSftp(*d.site, motDePasse, ordre, {}, {}))
                return false;
            // The connector ending well is not enough: an unchanged identity means that the dump
            // lying there is from before this run, and using it would pass old data off as new.
            const IdentiteFichier apres = Identite(dump);
            if (!apres.existe || apres == avant) {
                hote_.AjouteJournal(plat::Complete(T::ArchiveSqlNonRecue, {cheminDistant}));
                return false;
            }
            return true;
        }
        // A download never creates remote folders: a missing one is an error.
        if (!EntreDansDossier(d, cheminDistant, false)) {
            Deconnecte();
            return false;
        }
        std::vector<plat::EntreeFtp> entrees;
        std::string erreur;
        bool ok = ftp_->Liste(entrees, erreur);
        if (!ok)
            hote_.AjouteJournal(plat::Complete(T::ErreurDossierDistant, {cheminDistant, erreur}));
        // Only the dump archive, by its name: a listed name that would leave the local folder is
        // never it, and is passed over.
        std::vector<std::string> archives;
        for (const auto& e : entrees) {
            if (!e.fichier)
                continue;
            if (!plat::EstNomFichierSimple(e.nom))
                hote_.AjouteJournal(TexteNomDistantIgnore(e.nom));
            else if (e.nom == ArchiveSql)
                archives.push_back(e.nom);
        }
        // Tested only when the listing worked, so that a failed listing is not journaled a second
        // time as a missing archive.
        if (ok && archives.empty()) {
            hote_.AjouteJournal(plat::Complete(T::ArchiveSqlNonRecue, {cheminDistant}));
            ok = false;
        }
        Avancement avancement(hote_, std::vector<std::string>(archives.size()));  // sizes unknown here
        for (const auto& nom : archives) {
            if (!ftp_->Recoit(nom, plat::CheminSysteme(JoinLocal(d.repertoireTmpLocal, nom)), erreur)) {
                hote_.AjouteJournal(plat::Complete(T::ErreurReceptionFichier, {nom, erreur}));
                ok = false;
                break;
            }
            avancement.FichierFini();
        }
        Deconnecte();
        return ok;
    }

    OrdreSftp ordre;
    // An SFTP order has one remote folder for all its copies, whereas the FTP route works out a
    // folder for each file.
    if (sftp)
        ordre.cheminFichiersWeb = d.type == synchro::TransfertTables ? JoinDistant(d.racineDistante, distant) : d.racineDistante;
    // With SFTP the erasing is only asked for in the order and done by the connector. With FTP it
    // happens here, before the first upload, and its result is kept by file name so that EnvoieFtp
    // and NoteEchecEnvoi can tell what became of the remote copy.
    if (d.type == synchro::TransfertSources && d.effacerFichiers) {
        if (sftp) {
            ordre.viderRepertoireWeb = true;
            ordre.masqueSuppression = MasquesSources;
        } else {
            bilan_.effacement = plat::JoinCheminFtp(ftp_->RepertoireConnexion(), d.racineDistante);
            bilan_.effaces = hote_.EffaceFichiersWebFTP(*ftp_, d.racineDistante);
        }
    }
    hote_.AjouteJournal(annonce + std::string(T::Protocole) + d.site->ProtocoleFTP);
    hote_.AjouteJournal(TexteFichiersACopier(fichiers, local));
    // Without the program folder's key no upload's copy can be proven this program's later.
    if (const plat::RaisonSansCle cle = plat::RaisonCleAbsente(plat::RepertoireProgramme()); !cle.cause.empty())
        hote_.AjouteJournal(plat::Complete(T::CleProgrammeAbsente, {cle.cause, cle.remede}));
    Avancement avancement(hote_, fichiers);
    for (size_t i = 0; i < fichiers.size(); ++i) {
        const std::string& chemin = fichiers[i];
        if (sftp) {
            // Copies are queued in the order of `fichiers`, the list given to Avancement. The
            // connector's copy number n, counted from 1, therefore means the same file in both.
            ordre.copies.emplace_back(plat::CheminNatif(chemin), NomFichier(chemin));
            continue;
        }
        // Missing remote folders are created on this route. The first failure ends the upload, and
        // the files after it are not tried.
        if (!EnvoieFtp(d, chemin, DossierDistantFichier(d.racineDistante, d.repertoireBase, chemin), true,
                       avancement.SuiviOctets())) {
            NoteEchecEnvoi(d, fichiers, i);
            Deconnecte();
            return false;  // the local archives stay for another try
        }
        avancement.FichierFini();
    }
    if (sftp) {
        if (!ExecuteSftp(d, ordre, avancement.SuiviSftp()))
            return false;
        avancement.ToutFini();
    } else {
        Deconnecte();
    }
    // Reached only when every file was put in place, on either protocol. The earlier returns leave
    // the archives on the disk.
    SupprimeArchives(ArchivesEffacees(d, local));
    return true;
}

// Runs an upload order and checks it against the connector's reports. The callback fills bilan_
// while the transfer runs, so that a failed run still has its list of files in place. It refers to
// local variables, so the host must not keep it after the call returns.
bool CopieArchives::ExecuteSftp(const DemandeCopie& d, const OrdreSftp& ordre, const SuiviCopieSftp& suivi)
{
    // The connector uploads the copies in their order, and tells each one once.
    size_t dits = 0;
    std::vector<bool> misEnPlace(ordre.copies.size());
    const bool ok = hote_.ExecuteSftp(
        *d.site, MotDePasseFtp(*d.site), ordre,
        [&](int copie, bool enPlace) {
            // The number comes from the report, so it is checked before it is used as an index.
            // Copies are numbered from 1 and the vectors from 0.
            if (copie < 1 || copie > static_cast<int>(ordre.copies.size()))
                return;
            ++dits;
            suivi.fini(copie, enPlace);
            misEnPlace[static_cast<size_t>(copie - 1)] = enPlace;
            if (enPlace)
                bilan_.enPlace.push_back(ordre.copies[static_cast<size_t>(copie - 1)].second);
        },
        suivi.octets);
    // What it did not tell may have been put in place all the same.
    bilan_.enPlaceIncomplet = dits < ordre.copies.size();
    // `enPlaceIncomplet` is set before this return because the summary in Execute needs it
    // precisely when the run failed.
    if (!ok)
        return false;
    // Success only when the report says every file of the order put in place.
    std::vector<std::string> nonDits;
    // A file told as finished but not put in place is caught here too, even if the connector
    // reported overall success.
    for (size_t i = 0; i < ordre.copies.size(); ++i)
        if (!misEnPlace[i])
            nonDits.push_back(ordre.copies[i].second);
    if (nonDits.empty())
        return true;
    hote_.AjouteJournal(plat::Complete(T::FichiersNonDitsEnPlace, {ListeNoms(nonDits)}));
    return false;
}

// Into `dossier` (below the login folder), one component at a time, making the missing ones when `creer`.
bool CopieArchives::EntreDansDossier(const DemandeCopie& d, const std::string& dossier, bool creer)
{
    std::string erreur, message;
    // The connection may have dropped since the previous file, so it is opened again here before
    // any move.
    if (!ftp_->EstConnecte() && !ReconnecteFtp(d, message)) {
        hote_.Message(message);
        return false;
    }
    const std::string& relatif = dossier;
    // Already there (the previous file's folder): no walk again.
    if (ftp_->RepertoireCourant() == plat::JoinCheminFtp(repertoireConnexionFtp_, relatif))
        return true;
    // Going back to the login folder first gives the walk a known start, wherever the previous
    // file left the session.
    if (!ftp_->ChangeRepertoire(repertoireConnexionFtp_, erreur)) {
        hote_.AjouteJournal(plat::Complete(T::ErreurDossierDistant, {repertoireConnexionFtp_, erreur}));
        return false;
    }
    size_t debut = 0;
    while (debut < relatif.size()) {
        size_t fin = relatif.find('/', debut);
        if (fin == std::string::npos)
            fin = relatif.size();
        const std::string composant = relatif.substr(debut, fin - debut);
        debut = fin + 1;
        // Doubled, leading or final slashes give empty components, which are skipped: "www//a/" is
        // walked as "www", then "a".
        if (composant.empty())
            continue;
        if (ftp_->ChangeRepertoire(composant, erreur))
            continue;
        // Separates a lost connection from a missing folder. Without this test a creation would be
        // tried on a closed session and the journal would blame the folder.
        if (!ftp_->EstConnecte()) {
            hote_.AjouteJournal(plat::Complete(T::ErreurDossierDistant, {ftp_->RepertoireCourant(), erreur}));
            return false;
        }
        std::string refus;
        if (creer) {
            // Made with the server's default permissions; refused, its own reply says why.
            if (ftp_->CreeRepertoire(composant, refus))
                refus.clear();
            // Entering is tried again even when the creation was refused, since the folder may
            // exist by now. The refusal is journaled only if this fails too.
            if (ftp_->ChangeRepertoire(composant, erreur))
                continue;
        }
        const std::string chemin = plat::JoinCheminFtp(ftp_->RepertoireCourant(), composant);
        std::string ligne = plat::Complete(T::ErreurDossierDistant, {chemin, erreur});
        if (!refus.empty())
            ligne += plat::Complete(T::CreationDossierDistantRefusee, {refus});
        hote_.AjouteJournal(ligne);
        return false;
    }
    return true;
}

// Sends one file to `dossierDistant` and keeps bilan_ in step. A success may still come with a
// text in `erreur`, which is journaled as a note and not as a failure.
bool CopieArchives::EnvoieFtp(const DemandeCopie& d, const std::string& chemin, const std::string& dossierDistant,
                              bool creerDossiers, const std::function<void(long long)>& octetsEnvoyes)
{
    if (!EntreDansDossier(d, dossierDistant, creerDossiers))
        return false;
    std::string erreur;
    // Set after the folder was entered and before the sending starts. NoteEchecEnvoi reads from it
    // whether this file was begun, so moving this line would change which files are listed as not
    // sent.
    bilan_.interrompu = NomFichier(chemin);
    if (ftp_->Envoie(plat::CheminSysteme(chemin), NomFichier(chemin), erreur, octetsEnvoyes,
                     EffacementDe(dossierDistant, NomFichier(chemin)))) {
        if (!erreur.empty())
            hote_.AjouteJournal(plat::Complete(T::NoteEnvoiFichier, {NomFichier(chemin), erreur}));
        bilan_.enPlace.push_back(std::move(bilan_.interrompu));
        // A moved-from string has no guaranteed content, so it is cleared explicitly. A leftover
        // name would make the next failure look like an interrupted sending.
        bilan_.interrompu.clear();
        return true;
    }
    hote_.AjouteJournal(plat::Complete(T::ErreurEnvoiFichier, {NomFichier(chemin), erreur}));
    return false;
}

// Copies straight between two folders, with source and target swapped by the direction. The scan
// does the copying, while the list from FichiersLocaux serves the journal and the progress.
bool CopieArchives::CopieParDossier(const DemandeCopie& d, const std::string& local, const std::string& masques,
                                    const std::string& annonce, std::string distant)
{
    distant = Remplace(distant, '/', '\\');
    const bool versLocal = d.sens == DistantVersLocal;
    const std::string& source = versLocal ? distant : local;
    const std::string& cible = versLocal ? local : distant;
    TStructRepertoire scan;
    scan.Parcourt(source, "", masques, nullptr, false);
    hote_.AjouteJournal(annonce + plat::Complete(T::CopieDeA, {plat::CheminAffichage(source), plat::CheminAffichage(cible)}));
    const std::vector<std::string> fichiers = FichiersLocaux(source, masques);
    hote_.AjouteJournal(TexteFichiersACopier(fichiers, source));
    if (d.type == synchro::TransfertSources && d.effacerFichiers)
        hote_.EffaceFichiersWebRepertoire(d.racineDistante);
    scan.RepertoireDestination = cible;
    Avancement avancement(hote_, fichiers);
    // The tree is copied in one call, so the host sees no progress between the start and the end.
    // On failure the archives are kept.
    if (!scan.CopieArborescence()) {
        hote_.Message(scan.MessageErreur);
        hote_.AjouteJournal(std::string(T::CopieImpossible));
        return false;
    }
    avancement.ToutFini();
    SupprimeArchives(ArchivesEffacees(d, source));
    return true;
}

// Sends one archive chosen by its path, after checking that it exists, is no folder and has the
// extension "zip" in either case. Unlike the other transfers it leaves the local file in place
// after a success.
bool CopieArchives::CopieArchiveUnique(const DemandeCopie& d)
{
    const std::string& chemin = d.fichierArchive;
    if (chemin.empty()) {
        hote_.AjouteJournal(std::string(T::ErreurAucunFichier));
        return false;
    }
    if (!plat::Existe(chemin) || plat::EstDossier(chemin)) {
        hote_.AjouteJournal(plat::Complete(T::ErreurFichierInexistant, {plat::CheminAffichage(chemin)}));
        return false;
    }
    const std::string nom = NomFichier(chemin);
    const auto point = nom.rfind('.');
    // Only what follows the last dot counts: "a.b.ZIP" is accepted, "zip" without a dot is
    // refused.
    if (point == std::string::npos || !plat::EgalSansCasse(std::string_view(nom).substr(point + 1), "zip")) {
        hote_.AjouteJournal(plat::Complete(T::ErreurPasZip, {plat::CheminAffichage(chemin)}));
        return false;
    }
    if (!d.site) {
        hote_.Message(std::string(T::AucuneConnexionSelectionnee));
        return false;
    }
    if (d.site->RepertoireDistant.empty()) {
        if (!FichiersEnvoyables(DossierDe(chemin), {chemin}))
            return false;
        bilan_.suivi = true;
        std::string message;
        if (!PrepareConnexion(d, message)) {
            hote_.AjouteJournal(std::string(T::ErreurConnexionFtpImpossible));
            return false;
        }
        bilan_.connecte = true;
        hote_.AjouteJournal(plat::Complete(T::CopieArchiveServeur, {nom}) + std::string(T::Protocole) +
                            d.site->ProtocoleFTP);
        Avancement avancement(hote_, {chemin});
        bool ok = false;
        if (d.site->ProtocoleFTP == "SFTP") {
            OrdreSftp ordre;
            ordre.cheminFichiersWeb = d.racineDistante;
            ordre.copies.emplace_back(plat::CheminNatif(chemin), nom);
            ok = ExecuteSftp(d, ordre, avancement.SuiviSftp());
        } else {
            // Here the remote folder must already exist, as creation is turned off.
            ok = EnvoieFtp(d, chemin, SansBarresExtremes(d.racineDistante), false, avancement.SuiviOctets());
            if (!ok)
                NoteEchecEnvoi(d, {chemin}, 0);
            Deconnecte();
        }
        // After SFTP the file has already been counted by the connector's report and this adds
        // nothing. After FTP it is what counts the file.
        if (ok)
            avancement.ToutFini();
        return ok;
    }
    const std::string distant = Remplace(d.site->RepertoireDistant, '/', '\\');
    hote_.AjouteJournal(plat::Complete(T::CopieArchiveServeur, {nom}));
    hote_.AjouteJournal(plat::Complete(T::CopieDirecte, {plat::CheminAffichage(DossierDe(chemin)), plat::CheminAffichage(distant)}));
    TStructRepertoire scan;
    // The archive's own name serves as the mask for scanning its folder.
    scan.Parcourt(DossierDe(chemin), "", nom, nullptr, false);
    scan.RepertoireDestination = distant;
    Avancement avancement(hote_, {chemin});
    if (!scan.CopieArborescence()) {
        hote_.AjouteJournal(std::string(T::ErreurCopieImpossible));
        hote_.AjouteJournal(scan.MessageErreur);
        return false;
    }
    avancement.FichierFini();
    return true;
}

// Makes sure that a connection is ready and may be called again at any time: a live FTP session is
// reused. On failure the reason is put in `message` and also shown or journaled here.
bool CopieArchives::PrepareConnexion(const DemandeCopie& d, std::string& message)
{
    if (!d.site) {
        message = T::AucuneConnexionSelectionnee;
        hote_.Message(message);
        return false;
    }
    const TParamSiteWeb& site = *d.site;
    if (site.ProtocoleFTP == "SFTP")
        return true;  // the connector connects by itself
    if (ftp_ && ftp_->EstConnecte())
        return true;
    plat::OptionsFtp o;
    o.hote = site.HostFTP;
    o.utilisateur = site.UserNameFTP;
    o.motDePasse = MotDePasseFtp(site);
    o.passif = site.ModePassifFTP;
    o.arret = d.arret;
    // Its key proves the copies earlier uploads of this program left.
    o.dossierProgramme = plat::RepertoireProgramme();
    o.tls = site.ProtocoleFTP == "FTPS";
    if (o.tls)
        o.fichierAutorites = hote_.FichierAutorites();
    o.port = 21;
    if (!site.PortFTP.empty()) {
        int port = 0;
        auto [fin, ec] = std::from_chars(site.PortFTP.data(), site.PortFTP.data() + site.PortFTP.size(), port);
        // The whole text must be a number from 1 to 65535. "21x" leaves `fin` before the end, "
        // 21" is refused because from_chars skips no blanks, and a number too large for int sets
        // `ec`.
        if (ec != std::errc() || fin != site.PortFTP.data() + site.PortFTP.size() || port < 1 || port > 65535) {
            message = plat::Complete(T::PortFtpInvalide, {site.PortFTP});
            hote_.AjouteJournal(message);
            return false;
        }
        o.port = port;
    }
    // Replaces and destroys any earlier client, which is no longer connected at this point.
    ftp_ = std::make_unique<plat::ClientFtp>(o);
    std::string erreur;
    if (!ftp_->Connecte(erreur)) {
        message = erreur;
        hote_.AjouteJournal(message);
        return false;
    }
    // The base of later folder moves and comparisons, so it is read again after each new
    // connection.
    repertoireConnexionFtp_ = ftp_->RepertoireConnexion();
    return true;
}

// Tries twice at most, with a five-second pause before each try. The stop is looked at before and
// after the pause, so that a cancelled copy does not connect again.
bool CopieArchives::ReconnecteFtp(const DemandeCopie& d, std::string& message)
{
    if (ftp_ && ftp_->EstConnecte())
        return true;
    for (int essai = 0; essai < 2 && !d.arret.Demandee(); ++essai) {
        hote_.Attends(PauseReconnexionMs);
        if (!d.arret.Demandee() && PrepareConnexion(d, message))
            return true;
    }
    hote_.AjouteJournal(std::string(T::ConnexionFtpImpossible));
    return false;
}

void CopieArchives::Deconnecte()
{
    // ftp_ is null when the site uses SFTP from the start. The client object is kept after the
    // disconnection, and PrepareConnexion makes a new one when it finds it closed.
    if (ftp_)
        ftp_->Deconnecte();
}

} // namespace publish
