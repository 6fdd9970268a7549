/*
 * Transfers files by way of a separate SFTP connector program, with which it talks through files.
 * TMessageSftp builds an INI order in a folder of its own: EcritConnexion comes first because it
 * starts the order afresh, then EcritEnvoi or EcritReception adds the work. ExecuteConnecteurSftp
 * saves the order, launches the connector on it and deletes it afterwards. SuiviRapport reads the
 * growing report for progress during the run, and the finished report and the exit code together
 * decide the result. NettoieOrdresSftpAbandonnes removes the folders left by processes that have
 * ended.
 */
#include "publish/ConnecteurSftp.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "base/Chaines.h"
#include "base/Executeur.h"
#include "dossier/MotsPasseComptes.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "publish/Textes.h"

namespace synchro {

namespace t = textes::publish;

namespace {

// Read and write for the owner alone, as the order holds the account's password.
constexpr uint32_t ProprietaireSeul = 0600;
// A file of the order done: the marker, its number, then whether it is in place.
constexpr std::string_view MarqueFichierFini = "*** FICHIER *** - Copie";
constexpr std::string_view FichierEnPlace = " : mis en place";
constexpr std::string_view FichierNonEnPlace = " : non mis en place";
// Bytes of a file under way: the marker, its number, then the bytes.
constexpr std::string_view MarqueOctets = "*** ENVOI *** - Copie";
constexpr std::string_view OctetsPris = " - octets pris par le serveur : ";
constexpr std::string_view PrefixeOrdre = "sftp-";

std::string PrefixeOrdreCourant()
{
    // The process id in the name is what lets ProcessusOrdre tell later whose folder it is.
    return std::string(PrefixeOrdre) + std::to_string(::getpid()) + "-";
}

// The process id of an order folder's name ("sftp-<pid>-" and six letters or digits), 0 for
// any other name.
long ProcessusOrdre(std::string_view nom)
{
    if (!nom.starts_with(PrefixeOrdre))
        return 0;
    nom.remove_prefix(PrefixeOrdre.size());
    const size_t tiret = nom.find('-');
    // For "sftp-4321-aB3x9Z", "4321-aB3x9Z" is left: the dash is at 4 and 11 - 4 - 1 = 6
    // characters follow, so the id is 4321. The limit of nine digits keeps the number within 32
    // bits.
    if (tiret == 0 || tiret == std::string_view::npos || tiret > 9 || nom.size() - tiret - 1 != 6)
        return 0;
    long pid = 0;
    for (char c : nom.substr(0, tiret)) {
        if (c < '0' || c > '9')
            return 0;
        pid = pid * 10 + (c - '0');
    }
    for (char c : nom.substr(tiret + 1))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return 0;
    return pid;
}

std::string Dans(const std::string& dossier, std::string_view nom)
{
    std::string chemin = dossier;
    chemin += '/';
    chemin += nom;
    return chemin;
}

// The decimal number that `texte` begins with, of 1 to `max` digits: its digits taken off.
bool LitNombre(std::string_view& texte, size_t max, long long& n)
{
    // Digits beyond `max` stay in `texte`, so the caller's check of what follows fails: "12345"
    // with a `max` of 3 gives 123 and leaves "45". The limits used, 9 and 18, fit an int and a
    // long long.
    size_t chiffres = 0;
    n = 0;
    while (chiffres < texte.size() && chiffres < max && texte[chiffres] >= '0' && texte[chiffres] <= '9')
        n = n * 10 + (texte[chiffres++] - '0');
    texte.remove_prefix(chiffres);
    return chiffres > 0;
}

// Follows the report as the connector writes it: each file of the order done, told once, and the
// bytes of the file under way.
class SuiviRapport {
public:
    // The two functions are kept by reference and must outlive this object.
    SuiviRapport(std::string chemin, const std::function<void(int, bool)>& fichierFini,
                 const std::function<void(int, long long)>& octets)
        : chemin_(std::move(chemin)), fichierFini_(fichierFini), octets_(octets)
    {
    }

    // The whole lines written since the last look (a bounded read each time).
    void Regarde()
    {
        if ((!fichierFini_ && !octets_) || chemin_.empty())
            return;
        // The report may not exist yet; a failed opening just waits for the next look.
        const int fd = ::open(plat::CheminSysteme(chemin_).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        std::string bloc(LectureMax, '\0');
        // Reads on from the offset already reached, so a line is not read twice; what exceeds the
        // block is left for the next look.
        const ssize_t n = ::pread(fd, bloc.data(), bloc.size(), static_cast<off_t>(lus_));
        ::close(fd);
        if (n <= 0)
            return;
        lus_ += static_cast<size_t>(n);
        reste_.append(bloc.data(), static_cast<size_t>(n));
        size_t debut = 0;
        for (size_t fin; (fin = reste_.find('\n', debut)) != std::string::npos; debut = fin + 1)
            Ligne(std::string_view(reste_).substr(debut, fin - debut));
        // An unfinished last line is kept until its end arrives: "abc\nde" yields "abc" and keeps
        // "de".
        reste_.erase(0, debut);
        // A line that long is none of those followed: dropped.
        if (reste_.size() > LectureMax)
            reste_.clear();
    }

    // The report once read whole: the files done not told yet.
    void Fin(std::string_view rapport)
    {
        if (!fichierFini_)
            return;
        // From here on byte counts are ignored, since nothing is under way any more. The report is
        // read again from its start, and `vus_` keeps the files already told from being told
        // twice.
        fin_ = true;
        while (!rapport.empty()) {
            const size_t fin = rapport.find('\n');
            Ligne(rapport.substr(0, fin));
            rapport = fin == std::string_view::npos ? std::string_view() : rapport.substr(fin + 1);
        }
    }

private:
    static constexpr size_t LectureMax = 64 * 1024;

    void Ligne(std::string_view ligne)
    {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        int copie = 0;
        bool enPlace = false;
        long long octets = 0;
        if (LitFichierFiniSftp(ligne, copie, enPlace)) {
            // The insertion fails for a number already seen, so the first line about a file wins.
            if (fichierFini_ && vus_.insert(copie).second)
                fichierFini_(copie, enPlace);
        } else if (!fin_ && octets_ && LitOctetsSftp(ligne, copie, octets) && !vus_.contains(copie)) {
            octets_(copie, octets);
        }
    }

    std::string chemin_;
    const std::function<void(int, bool)>& fichierFini_;
    const std::function<void(int, long long)>& octets_;
    bool fin_ = false;
    size_t lus_ = 0;
    std::string reste_;
    // The copy numbers already told, shared by Regarde and Fin; filled only when `fichierFini_` is
    // set.
    std::set<int> vus_;
};

} // namespace

// Copy 3 in place gives "*** FICHIER *** - Copie3 : mis en place", which LitFichierFiniSftp must
// be able to read back.
std::string LigneFichierFiniSftp(int copie, bool enPlace)
{
    return std::string(MarqueFichierFini) + std::to_string(copie) +
           std::string(enPlace ? FichierEnPlace : FichierNonEnPlace);
}

bool LitFichierFiniSftp(std::string_view ligne, int& copie, bool& enPlace)
{
    if (!ligne.starts_with(MarqueFichierFini))
        return false;
    ligne.remove_prefix(MarqueFichierFini.size());
    long long n = 0;
    // Copies are numbered from 1, so 0 is refused, and the ending must match exactly. The two
    // results are set only when the whole line fits.
    if (!LitNombre(ligne, 9, n) || n == 0 || (ligne != FichierEnPlace && ligne != FichierNonEnPlace))
        return false;
    copie = static_cast<int>(n);
    enPlace = ligne == FichierEnPlace;
    return true;
}

std::string LigneOctetsSftp(int copie, long long octets)
{
    return std::string(MarqueOctets) + std::to_string(copie) + std::string(OctetsPris) + std::to_string(octets);
}

bool LitOctetsSftp(std::string_view ligne, int& copie, long long& octets)
{
    if (!ligne.starts_with(MarqueOctets))
        return false;
    ligne.remove_prefix(MarqueOctets.size());
    long long n = 0;
    if (!LitNombre(ligne, 9, n) || n == 0 || !ligne.starts_with(OctetsPris))
        return false;
    ligne.remove_prefix(OctetsPris.size());
    // Nothing may follow the bytes. `octets` may already be changed when this fails, whereas
    // `copie` is set only on success.
    if (!LitNombre(ligne, 18, octets) || !ligne.empty())
        return false;
    copie = static_cast<int>(n);
    return true;
}

// Members are initialised in the order of their declaration, which must stay folder, path, INI:
// each is built from the one before. A folder that could not be made leaves the path empty.
TMessageSftp::TMessageSftp(std::string_view parent)
    : repertoire_(parent, PrefixeOrdreCourant()),
      chemin_(Valide() ? Dans(repertoire_.Chemin(), NomMessageSftp) : std::string()),
      ini_(chemin_)
{
}

std::string TMessageSftp::CheminLog() const
{
    return Valide() ? Dans(repertoire_.Chemin(), NomLogSftp) : std::string();
}

bool TMessageSftp::Ecrit(std::string_view section, std::string_view cle, std::string_view valeur)
{
    return ini_.Ecrit(section, cle, valeur);
}

void TMessageSftp::EcritConnexion(const TParamSiteWeb& site)
{
    // The old file goes before `ini_` is rebuilt on the same path, so that sections of an earlier
    // order do not come back with it.
    Supprime();
    ini_ = plat::FichierIni(chemin_);
    // Kept in the form sent to the connector, so that the same text can be masked in the journal.
    motPasse_ = site.PasswordFTPchiffre ? DecadreMotPasseCompte(site.PasswordFTP) : site.PasswordFTP;
    Ecrit(SectionGeneralSftp, "Host", site.HostFTP);
    Ecrit(SectionGeneralSftp, "UserName", site.UserNameFTP);
    Ecrit(SectionGeneralSftp, "Password", motPasse_);
    if (!site.ClePubliqueSftp.empty())
        Ecrit(SectionGeneralSftp, "ClePublique", site.ClePubliqueSftp);
    Ecrit(SectionGeneralSftp, "Port", site.PortFTP.empty() ? std::string_view("22") : site.PortFTP);
    // Its key proves the copies earlier uploads of this program left.
    Ecrit(SectionGeneralSftp, "DossierProgramme", plat::RepertoireProgramme());
}

bool TMessageSftp::EcritEnvoi(std::string_view cheminWeb, bool vider, const std::vector<TCopieSftp>& copies)
{
    // The result tells whether every value can be carried. In the lines below the write stands
    // before `&& porte`, so it is still done after an earlier failure.
    bool porte = Ecrit(SectionEnvoiSftp, "Actif", "1");
    porte = Ecrit(SectionEnvoiSftp, "CheminFichiersWeb", cheminWeb) && porte;
    if (vider) {
        porte = Ecrit(SectionEnvoiSftp, "ViderRepertoireWeb", "1") && porte;
        porte = Ecrit(SectionEnvoiSftp, "MasqueSuppression", MasqueSuppressionSftp) && porte;
    }
    porte = Ecrit(SectionEnvoiSftp, CleNombreCopiesSftp, std::to_string(copies.size())) && porte;
    int n = 0;
    for (const TCopieSftp& copie : copies) {
        // The TAB makes the value non-empty even with two empty names, so front() and back() below
        // are defined.
        const std::string valeur = copie.cheminLocal + '\t' + copie.nomDistant;
        // The connector cuts the value at its first TAB; the INI layer trims its ends and drops
        // a pair of quotes around it.
        const bool entreGuillemets = (valeur.front() == '"' || valeur.front() == '\'') && valeur.back() == valeur.front();
        // A remote name ending in a space would lose it in the trimming, so it is refused. The
        // pair is still written: the caller has to heed the false result.
        porte = copie.cheminLocal.find('\t') == std::string::npos && copie.nomDistant.find('\t') == std::string::npos &&
                plat::RogneIni(valeur).size() == valeur.size() && !entreGuillemets && porte;
        // Keys run from Copie1, and the same numbers come back in the report's lines.
        porte = Ecrit(SectionEnvoiSftp, "Copie" + std::to_string(++n), valeur) && porte;
    }
    return porte;
}

void TMessageSftp::EcritReception(std::string_view cheminWeb, std::string_view cheminPC)
{
    Ecrit(SectionReceptionSftp, "Actif", "1");
    Ecrit(SectionReceptionSftp, "CheminFichiersWeb", cheminWeb);
    Ecrit(SectionReceptionSftp, "CheminFichiersPC", cheminPC);
    Ecrit(SectionReceptionSftp, "Masque", "*.zip");
    // Always asked for here, whereas EcritEnvoi leaves it to its caller.
    Ecrit(SectionReceptionSftp, "ViderRepertoireWeb", "1");
}

bool TMessageSftp::Sauve()
{
    if (!Valide())
        return false;
    plat::FichierTemporaire fichier(chemin_);
    if (fichier.Descripteur() < 0)
        return false;
    // Rights are narrowed before the password is written, not after.
    fichier.FixePermissions(ProprietaireSeul);
    const std::string contenu = ini_.Contenu();
    // A partial write is a failure too, and Valide() is then not reached.
    if (plat::EcritBrut(fichier.Descripteur(), contenu.data(), contenu.size()) != static_cast<int64_t>(contenu.size()))
        return false;
    return fichier.Valide();
}

void TMessageSftp::Supprime()
{
    if (!chemin_.empty() && plat::Existe(chemin_))
        plat::SupprimeFichier(chemin_);
}

std::string ParentOrdresSftp()
{
    std::error_code ec;
    // The error code keeps an unavailable temporary folder from throwing; the path is then empty.
    return plat::NomDepuisSysteme(std::filesystem::temp_directory_path(ec).string());
}

int NettoieOrdresSftpAbandonnes(std::string_view parent)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dossier = plat::CheminSysteme(parent);
    int supprimes = 0;
    // A missing folder or a failed step ends the loop without an exception.
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        const long pid = ProcessusOrdre(nom);
        // Skips foreign names and this process's own orders, which may be in use.
        if (pid <= 0 || pid == ::getpid())
            continue;
        struct stat st;
        // lstat does not follow links, so a symbolic link is not taken for a folder; folders of
        // other users are left alone.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        // Alive (or not ours to signal): kept.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        std::error_code e;
        // On error remove_all returns the largest value, which is above 0, hence the test of `e`
        // as well.
        if (fs::remove_all(it->path(), e) > 0 && !e)
            ++supprimes;
    }
    return supprimes;
}

std::vector<std::string> ErreursLogSftp(std::string_view contenu)
{
    std::vector<std::string> erreurs;
    while (!contenu.empty()) {
        size_t fin = contenu.find('\n');
        std::string_view ligne = contenu.substr(0, fin);
        // A last line without a line feed is still examined, then the loop ends.
        contenu = fin == std::string_view::npos ? std::string_view() : contenu.substr(fin + 1);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        if (ligne.find(MarqueErreurSftp) != std::string_view::npos)
            erreurs.emplace_back(ligne);
    }
    return erreurs;
}

std::string CheminConnecteurSftp()
{
    std::string chemin = Dans(plat::RepertoireProgramme(), NomConnecteurSftp);
    if (plat::Existe(chemin))
        return chemin;
    // A program folder named by VANTORTOOL_HOME holds no executable: the connector built or
    // installed beside the program's executable.
    std::string voisin = Dans(plat::RepertoireExecutable(), NomConnecteurSftp);
    // When neither exists, the first path is returned, so there is still a name to report at
    // launch.
    return plat::Existe(voisin) ? voisin : chemin;
}

bool ExecuteConnecteurSftp(TMessageSftp& message, std::string_view connecteur,
                           const std::function<void(std::string_view)>& journal, const plat::Arret& arret,
                           const std::function<void(int copie, bool enPlace)>& fichierFini,
                           const std::function<void(int copie, long long octets)>& octets)
{
    journal(t::ExecutionConnecteurSftp);
    // A report left by an earlier run must go first, or its lines would be taken for this run's.
    const std::string log = message.CheminLog();
    if (!log.empty() && plat::Existe(log))
        plat::SupprimeFichier(log);
    if (!message.Sauve()) {
        journal(plat::Complete(t::MessageSftpImpossible, {plat::CheminEtRaisonEchec(message.Chemin())}));
        message.Supprime();
        return false;
    }

    // Quoted, since both paths may contain spaces.
    const std::string ligne = "\"" + std::string(connecteur) + "\" \"" + message.Chemin() + "\"";
    TExecuteur executeur;
    executeur.Interruption = arret;
    // Once stopped, the connector deletes what it was uploading (over a new connection when
    // needed) and ends within this delay, after which it is killed.
    executeur.DelaiArretMs = DelaiArretConnecteurSftpMs;
    SuiviRapport suivi(log, fichierFini, octets);
    executeur.Veille = [&suivi] { suivi.Regarde(); };
    // A result under 32 is taken as a failed launch.
    const bool lance = executeur.Execute(ligne, 1, true) >= 32;
    // Deleted before the outcome is looked at, so the password does not stay on disk whether or
    // not the launch worked.
    message.Supprime();
    if (!lance) {
        journal(plat::Complete(t::ConnecteurSftpNonLance, {connecteur}));
        return false;
    }

    bool reussi = true;
    std::optional<std::string> rapport = plat::LitFichierEntier(log);
    if (rapport) {
        plat::SupprimeFichier(log);
        // Tells the files finished since the last look, before the journal lines.
        suivi.Fin(*rapport);
        // A connector echoing the password must not put it in the journal.
        const std::string& motPasse = message.MotPasse();
        // Its errors, its warnings and the listed names it passed over, in file order.
        const std::string_view ignore = t::NomDistantIgnore.substr(0, t::NomDistantIgnore.find('<'));
        std::string_view reste = *rapport;
        while (!reste.empty()) {
            const size_t fin = reste.find('\n');
            std::string_view ligne = reste.substr(0, fin);
            reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
            if (!ligne.empty() && ligne.back() == '\r')
                ligne.remove_suffix(1);
            const bool erreur = ligne.find(MarqueErreurSftp) != std::string_view::npos;
            if (!erreur && !ligne.starts_with(ignore) && ligne.find(MarqueAvertissementSftp) == std::string_view::npos)
                continue;
            // An empty password has nothing to mask and is not searched for.
            journal(motPasse.empty() ? std::string(ligne) : RemplaceTout(std::string(ligne), motPasse, "****"));
            // One error line makes the whole run a failure, even with exit code 0; warnings and
            // names passed over do not.
            reussi = reussi && !erreur;
        }
    }
    if (executeur.Interrompu) {
        // An interruption is told first and hides the exit code, except 128 + 9 = 137, which shows
        // that the delay ran out and the connector was killed.
        journal(t::ConnecteurSftpInterrompu);
        // The code of a program ended by a signal: 128 and the signal's number.
        if (executeur.CodeSortie == 128 + SIGKILL)
            journal(plat::Complete(t::ConnecteurSftpTue, {std::to_string(DelaiArretConnecteurSftpMs / 1000)}));
        reussi = false;
    } else if (executeur.CodeSortie != 0) {
        journal(plat::Complete(t::ConnecteurSftpCodeSortie, {std::to_string(executeur.CodeSortie)}));
        reussi = false;
    }
    // Without a report success cannot be confirmed, so even exit code 0 counts as a failure.
    if (!rapport) {
        journal(t::ConnecteurSftpSansRapport);
        reussi = false;
    }
    return reussi;
}

} // namespace synchro
