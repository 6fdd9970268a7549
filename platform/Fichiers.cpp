/*
 * Gives the program file access under 8-bit path names that may use backslashes and any letter
 * case, on a POSIX system whose names are case-sensitive and usually UTF-8. A path is first turned
 * into system form by CheminSysteme, or by a ResolveurChemins that remembers the folders it has
 * read, and then handed to the system call; names read back go through NomDepuisSysteme. Failures
 * come back as false, -1 or an empty optional, with the errno value kept per thread for
 * DerniereErreurFichier. Whole-file writes go through a FichierTemporaire beside the target,
 * filled first and then renamed over it by Valide, so a failed write leaves the old file in place.
 * The Brut functions work on plain descriptors that the caller must close.
 */
#include "platform/Fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>

#include "platform/CleProgramme.h"
#include "platform/CodePage.h"
#include "platform/Textes.h"

namespace plat {

namespace {

// Works like errno: a success does not clear it, so it means something only right after a failure.
// EcritFichierAtomique is the one function here that resets it to 0 on entry.
thread_local int gErreur = 0;

// Returns false so that a failing function can record the error and leave in one statement;
// functions that return a descriptor or a count add ", -1" after the call.
bool Echec(int erreur)
{
    gErreur = erreur;
    return false;
}

// Follows symbolic links, so a link whose target is gone counts as missing. On failure errno is
// still that of stat, which Existe relies on.
bool ExisteSysteme(const std::string& s, struct stat* st = nullptr)
{
    struct stat local;
    return ::stat(s.c_str(), st ? st : &local) == 0;
}

// The names of one system folder (system form), "." and ".." left out.
thread_local uint64_t gNomsLus = 0;

bool NomsDuDossier(const std::string& dossierSysteme, std::vector<std::string>& noms)
{
    // An empty folder part means the current folder, which opendir knows only as ".".
    DIR* d = ::opendir(dossierSysteme.empty() ? "." : dossierSysteme.c_str());
    if (!d)
        return Echec(errno);
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        ++gNomsLus;
        // Names are added in the order the disk gives them; callers that need a stable choice sort
        // them or keep the smallest.
        noms.emplace_back(e->d_name);
    }
    ::closedir(d);
    return true;
}

int64_t Nanosecondes(const struct timespec& t)
{
    // The fraction counts forward even before 1970: half a second before the epoch is tv_sec -1
    // and tv_nsec 500000000, which gives -500000000.
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

EntreeRepertoire EntreeDepuisStat(std::string nom, const struct stat& st)
{
    EntreeRepertoire e;
    e.nom = std::move(nom);
    e.dossier = S_ISDIR(st.st_mode);
    // Only the owner's write bit decides the read-only attribute, the same bit that
    // CibleRemplacable tests and FixeAttributs changes.
    e.lectureSeule = (st.st_mode & S_IWUSR) == 0;
    e.taille = static_cast<int64_t>(st.st_size);
    e.dateModification = Nanosecondes(st.st_mtim);
    e.peripherique = static_cast<uint64_t>(st.st_dev);
    e.inode = static_cast<uint64_t>(st.st_ino);
    return e;
}

// Folder part (may be empty) and last component of a "/" path.
void Coupe(const std::string& chemin, std::string& dossier, std::string& nom)
{
    // The slash stays with the folder part, so dossier + nom rebuilds the path: "a/b.txt" gives
    // "a/" and "b.txt", "b.txt" gives an empty folder, and "a/" gives an empty name.
    auto p = chemin.rfind('/');
    if (p == std::string::npos) {
        dossier.clear();
        nom = chemin;
    } else {
        dossier = chemin.substr(0, p + 1);
        nom = chemin.substr(p + 1);
    }
}

// Whether an existing file may be replaced by a rename: only where writing it in place would
// be allowed. A file without its owner's write permission carries the read-only attribute,
// which binds every user, the superuser included (access() would let root through); any other
// file must be writable by this process. An absent target or one that is not a regular file is
// left to the rename itself. False sets the error (EACCES, or what access() reports).
bool CibleRemplacable(const std::string& cibleSysteme)
{
    struct stat st;
    // lstat looks at the name itself: a real folder is refused here, while a link to a folder
    // passes, since rename replaces the link and not what it points to.
    if (::lstat(cibleSysteme.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return Echec(EISDIR);
    if (::stat(cibleSysteme.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return true;
    if ((st.st_mode & S_IWUSR) == 0)
        return Echec(EACCES);
    // AT_EACCESS asks for the effective user, the one the system checks when a file is opened;
    // plain access() would test the real user.
    if (::faccessat(AT_FDCWD, cibleSysteme.c_str(), W_OK, AT_EACCESS) != 0)
        return Echec(errno);
    return true;
}

mode_t ModeParDefaut()
{
    static const mode_t masque = [] {
        // The mask can be read only by setting it, so it is changed for an instant and put back at
        // once. The static makes this happen once per process; a later change of the mask is not
        // seen. A mask of 022 gives new files 0644.
        mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return 0666 & ~masque;
}

bool CorrespondBrut(std::string_view nom, std::string_view masque)
{
    return CorrespondEtoiles(nom, masque, true);
}

} // namespace

bool CorrespondEtoiles(std::string_view nom, std::string_view masque, bool commeLeSysteme)
{
    // `etoile` is the place of the last star met in the mask, and `reprise` the place in the name
    // where the text after that star is currently being tried. Going back to the last star alone
    // is enough, so no recursion is needed.
    size_t n = 0, m = 0, etoile = std::string_view::npos, reprise = 0;
    const auto egal = [commeLeSysteme](char a, char b) {
        // With `commeLeSysteme`, case is ignored and "?" stands for one character; without it, "?"
        // is an ordinary character and only the star is special.
        return commeLeSysteme ? MajusculeAnsi(static_cast<unsigned char>(a)) == MajusculeAnsi(static_cast<unsigned char>(b))
                              : a == b;
    };
    while (n < nom.size()) {
        if (m < masque.size() && masque[m] == '*') {
            // The star first stands for nothing. It is tested before plain equality, so a star in
            // the mask acts as a joker even when the name holds a star at that place.
            etoile = m++;
            reprise = n;
        } else if (m < masque.size() && ((commeLeSysteme && masque[m] == '?') || egal(masque[m], nom[n]))) {
            ++m;
            ++n;
        } else if (etoile != std::string_view::npos) {
            // After a mismatch the star swallows one more character and the rest of the mask
            // starts again. For "abcbd" against "a*bd", the "b" at index 1 is followed by "c", so
            // the search resumes at index 2, then at 3, where "bd" fits.
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    // The name is used up: stars left at the end can stand for nothing, but any other character
    // left in the mask means no match.
    while (m < masque.size() && masque[m] == '*')
        ++m;
    return m == masque.size();
}

int DerniereErreurFichier()
{
    return gErreur;
}

void FixeErreurFichier(int erreur)
{
    gErreur = erreur;
}

std::string CheminNatif(std::string_view chemin)
{
    std::string s(chemin);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string CheminAffichage(std::string_view chemin)
{
    // Runs of separators of either kind shrink to one slash, at the start as well: "a\\\\b//c"
    // becomes "a/b/c". The result is meant for messages; CheminNatif keeps the runs.
    std::string s;
    s.reserve(chemin.size());
    for (const char c : chemin) {
        const bool separateur = c == '/' || c == '\\';
        if (!separateur)
            s += c;
        else if (s.empty() || s.back() != '/')
            s += '/';
    }
    return s;
}

std::string NomDepuisSysteme(std::string_view nom)
{
    // A name that is not valid UTF-8 is taken as being in 8-bit form already and kept byte for
    // byte, so it can still be shown and compared.
    if (EstUtf8Valide(nom))
        return Utf8VersAnsi(nom);
    return std::string(nom);
}

bool EstNomFichierSimple(std::string_view nom)
{
    if (nom.empty() || nom == "." || nom == "..")
        return false;
    // Accepts a single path component only: separators, the colon and control characters are
    // refused, while bytes from 0x80 up, such as accented letters, pass.
    for (unsigned char c : nom)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

std::string TirageAleatoire(std::string_view alphabet, size_t longueur)
{
    std::random_device source;
    // Both bounds are included, hence size() - 1; `alphabet` must therefore hold at least one
    // character.
    std::uniform_int_distribution<size_t> tirage(0, alphabet.size() - 1);
    std::string s;
    for (size_t i = 0; i < longueur; ++i)
        s += alphabet[tirage(source)];
    return s;
}

std::string CheminSysteme(std::string_view chemin)
{
    std::string s = AnsiVersUtf8(CheminNatif(chemin));
    // The path exactly as written wins, and costs one stat. Folders are listed only when it is not
    // found, to look for the same name in another letter case.
    if (s.empty() || ExisteSysteme(s))
        return s;
    // Component by component: the part found so far, then the rest as given.
    std::string resolu;
    size_t i = 0;
    if (s[0] == '/') {
        resolu = "/";
        i = 1;
    }
    while (i < s.size()) {
        size_t fin = s.find('/', i);
        bool dernier = fin == std::string::npos;
        std::string composant = s.substr(i, dernier ? std::string::npos : fin - i);
        std::string essai = resolu + composant;
        // Empty components, "." and ".." are kept as they are: they have no other spelling to look
        // for.
        if (!composant.empty() && composant != "." && composant != ".." && !ExisteSysteme(essai)) {
            std::vector<std::string> noms;
            int erreurAvant = gErreur;
            if (!NomsDuDossier(resolu, noms)) {
                // Failing to list a folder is not an error of the caller's operation, so the
                // earlier error value is put back and the path is returned as written.
                gErreur = erreurAvant;
                return s;
            }
            // If several names differ only by case, sorting makes the choice the same each time,
            // whatever the order on disk.
            std::sort(noms.begin(), noms.end());
            std::string voulu = NomDepuisSysteme(composant);
            auto trouve = std::find_if(noms.begin(), noms.end(), [&](const std::string& n) {
                return EgalSansCasse(NomDepuisSysteme(n), voulu);
            });
            // Nothing fits, so the rest is joined unchanged, which lets a new file be created
            // under a resolved folder: with "data" on disk, "Data/New/x.txt" gives
            // "data/New/x.txt".
            if (trouve == noms.end())
                return resolu + s.substr(i);
            essai = resolu + *trouve;
        }
        resolu = essai;
        if (dernier)
            break;
        resolu += '/';
        i = fin + 1;
    }
    return resolu;
}

bool ContientJoker(std::string_view texte)
{
    return texte.find_first_of("*?") != std::string_view::npos;
}

// Adds the DOS rules for names without an extension: a final ".*" may also stand for nothing, and
// a final "." asks for a name without a dot.
bool CorrespondMasque(std::string_view nom, std::string_view masque)
{
    if (CorrespondBrut(nom, masque))
        return true;
    bool sansPoint = nom.find('.') == std::string_view::npos;
    // "README" does not fit "*.*" directly, as it has no dot, but fits the "*" that remains once
    // ".*" is taken off.
    if (masque.size() >= 2 && masque.substr(masque.size() - 2) == ".*")
        return CorrespondBrut(nom, masque.substr(0, masque.size() - 2));
    // Limited to names without a dot, so that "*." finds "README" but not "README.txt".
    if (sansPoint && !masque.empty() && masque.back() == '.')
        return CorrespondBrut(nom, masque.substr(0, masque.size() - 1));
    return false;
}

DateHeure DateHeureLocale(int64_t nanosecondes)
{
    time_t t = static_cast<time_t>(nanosecondes / 1000000000);
    // Division rounds toward zero, so a date before 1970 with a fraction must go down one second:
    // -1 ns gives 0 and then -1, the last second of 1969 in UTC.
    if (nanosecondes < 0 && nanosecondes % 1000000000 != 0)
        --t;
    struct tm tm {};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

namespace {

// Both forms are needed: the 8-bit one is matched, sorted and given to the caller, while only the
// system one is sure to open the file again.
struct NomTrouve {
    std::string nom;       // 8-bit
    std::string systeme;   // as the folder holds it
};

// The order in which the file system lists a folder, whatever order the disk keeps: names
// compared ignoring case (both in upper case, then byte order), then as written, then by their
// system form, so that two listings of the same folder agree.
bool AvantDansLeDossier(const NomTrouve& a, const NomTrouve& b)
{
    if (const int c = CompareSansCasse(a.nom, b.nom); c != 0)
        return c < 0;
    if (const int c = CompareOctets(a.nom, b.nom); c != 0)
        return c < 0;
    return a.systeme < b.systeme;
}

} // namespace

// Takes a snapshot: the matching entries are read and sorted at once, and Suivant only moves
// through them. Jokers count only in the last component; in the folder part they are ordinary
// characters.
bool RechercheFichiers::Premier(std::string_view motif)
{
    entrees_.clear();
    indice_ = 0;
    std::string dossier, masque;
    Coupe(CheminNatif(motif), dossier, masque);
    if (!ContientJoker(masque)) {
        // Without a joker the motif is one path, looked up directly without reading the whole
        // folder, unless its letter case has to be resolved.
        if (auto e = InfosFichier(motif)) {
            entrees_.push_back(std::move(*e));
            return true;
        }
        return false;
    }
    std::string dossierSysteme = CheminSysteme(dossier);
    std::vector<std::string> noms;
    if (!NomsDuDossier(dossierSysteme, noms))
        return false;
    std::vector<NomTrouve> trouves;
    for (auto& n : noms) {
        std::string nom = NomDepuisSysteme(n);
        if (CorrespondMasque(nom, masque))
            trouves.push_back({std::move(nom), std::move(n)});
    }
    std::sort(trouves.begin(), trouves.end(), AvantDansLeDossier);
    for (auto& [nom, systeme] : trouves) {
        struct stat st;
        // When stat fails, lstat still describes a link whose target is gone, so it is listed too.
        // A name that fails both, for instance because it was deleted since the listing, is
        // skipped.
        if (::stat((dossierSysteme + systeme).c_str(), &st) != 0 &&
            ::lstat((dossierSysteme + systeme).c_str(), &st) != 0)
            continue;
        entrees_.push_back(EntreeDepuisStat(std::move(nom), st));
    }
    if (entrees_.empty())
        return Echec(ENOENT);
    return true;
}

bool RechercheFichiers::Suivant()
{
    // Written as indice_ + 1 so that an empty list gives 1 >= 0 and stops, where size() - 1 would
    // wrap around. At the end the index stays on the last entry, and further calls fail in the
    // same way.
    if (indice_ + 1 >= entrees_.size()) {
        indice_ = entrees_.empty() ? 0 : entrees_.size() - 1;
        return Echec(ENOENT);
    }
    ++indice_;
    return true;
}

std::vector<EntreeRepertoire> ListeRepertoire(std::string_view motif)
{
    std::vector<EntreeRepertoire> entrees;
    RechercheFichiers r;
    if (r.Premier(motif)) {
        // Premier already stands on the first entry, so it is taken before Suivant is called. The
        // last Suivant leaves ENOENT as the error even when the listing went well.
        do
            entrees.push_back(r.Entree());
        while (r.Suivant());
    }
    return entrees;
}

uint64_t NomsDossierLus()
{
    return gNomsLus;
}

namespace {

// Raised by Resout for each component that is neither empty nor ".", and counted per thread like
// gNomsLus.
thread_local uint64_t gComposantsParcourus = 0;

} // namespace

uint64_t ResolveurChemins::ComposantsParcourus()
{
    return gComposantsParcourus;
}

ResolveurChemins::ResolveurChemins(std::string_view racine) : racine_(CheminSysteme(racine))
{
    // The root ends with a slash so that components can be joined directly. An empty root stays
    // empty and means the current folder, as adding a slash would turn it into "/".
    if (!racine_.empty() && racine_.back() != '/')
        racine_ += '/';
}

// Reads a folder at most once for each node of the tree. Names that something else creates or
// deletes later are not noticed; the changes made through this class are carried over by Ajoute
// and Supprime.
void ResolveurChemins::Lit(Dossier& d, const std::string& dossierSysteme)
{
    if (d.lu)
        return;
    // Set before reading, so a folder that could not be listed is not tried again and counts as
    // empty until Ajoute fills it.
    d.lu = true;
    std::vector<std::string> noms;
    const int erreurAvant = gErreur;
    if (!NomsDuDossier(dossierSysteme, noms))
        gErreur = erreurAvant;   // a folder not made yet holds nothing
    for (std::string& n : noms)
        Ajoute(d, n);
}

// `noms` holds the exact system names, and `plies` maps the lower-case 8-bit form to one of them.
// When several names share that form the smallest in byte order wins, as in CheminSysteme:
// "README" is kept over "Readme".
void ResolveurChemins::Ajoute(Dossier& d, const std::string& nomSysteme)
{
    d.noms.insert(nomSysteme);
    auto [it, nouveau] = d.plies.try_emplace(MinusculesAnsi(NomDepuisSysteme(nomSysteme)), nomSysteme);
    if (!nouveau && nomSysteme < it->second)
        it->second = nomSysteme;
}

void ResolveurChemins::Supprime(Dossier& d, const std::string& nomSysteme)
{
    d.noms.erase(nomSysteme);
    // The remembered content of a folder goes with its name; otherwise a new folder of the same
    // name would appear to hold the old files.
    d.sousDossiers.erase(nomSysteme);
    const std::string plie = MinusculesAnsi(NomDepuisSysteme(nomSysteme));
    auto it = d.plies.find(plie);
    // The folded entry stands for another spelling that is still there, so it must stay.
    if (it == d.plies.end() || it->second != nomSysteme)
        return;
    d.plies.erase(it);
    // The removed name was the one found when ignoring case; another name with the same folded
    // form, if there is one, takes its place so that it can still be found.
    for (const std::string& n : d.noms)
        if (MinusculesAnsi(NomDepuisSysteme(n)) == plie) {
            d.plies.emplace(plie, n);
            break;
        }
}

// Walks the path from the root through the remembered tree. On return `r` holds the system path,
// the last component's name and its parent node; `parent` is null when an earlier component is
// missing. A component is only looked up in its own turn and entered in the next, so the last one
// may be a file. With `creer`, each missing component is made as a folder, the last one included.
bool ResolveurChemins::Resout(std::string_view relatif, Resolution& r, bool creer)
{
    const std::string s = AnsiVersUtf8(CheminNatif(relatif));
    r = Resolution{};
    r.chemin = racine_;
    Dossier* d = &arbre_;
    size_t i = 0;
    while (i < s.size()) {
        size_t fin = s.find('/', i);
        if (fin == std::string::npos)
            fin = s.size();
        std::string composant = s.substr(i, fin - i);
        i = fin + 1;
        if (composant.empty() || composant == ".")
            continue;
        ++gComposantsParcourus;
        if (!d) {
            // Below a missing component nothing exists.
            if (!r.chemin.empty() && r.chemin.back() != '/')
                r.chemin += '/';
            r.chemin += composant;
            continue;
        }
        if (r.parent) {
            // The previous component is a folder on the way: step into it.
            if (!r.existe && creer) {
                // EEXIST is accepted because the folder may have been made since its parent was
                // read.
                if (::mkdir(r.chemin.c_str(), 0777) != 0 && errno != EEXIST)
                    return Echec(errno);
                Ajoute(*r.parent, r.nom);
                r.existe = true;
            }
            if (!r.existe) {
                // A null `d` marks that the walk has left the existing tree. With "a" missing,
                // "a/b/c" comes here for "b", and "c" is then simply joined by the branch above.
                d = nullptr;
                r.parent = nullptr;
                r.chemin += '/';
                r.chemin += composant;
                continue;
            }
            // The node is created empty and filled by Lit below. Being held by pointer, it keeps
            // its address while other folders are added, so `d` and `r.parent` stay valid.
            auto& sous = r.parent->sousDossiers[r.nom];
            if (!sous)
                sous = std::make_unique<Dossier>();
            d = sous.get();
            r.chemin += '/';
        }
        Lit(*d, r.chemin);
        // The exact spelling goes first and the folded one second; if neither is known, the
        // component keeps the spelling given, which a later creation will use.
        if (!d->noms.contains(composant)) {
            auto it = d->plies.find(MinusculesAnsi(NomDepuisSysteme(composant)));
            if (it != d->plies.end())
                composant = it->second;
            else
                r.existe = false;
        }
        r.parent = d;
        r.nom = composant;
        r.chemin += composant;
    }
    if (!d)
        r.existe = false;
    // The loop makes a missing folder only when another component follows it, so the last one is
    // made here.
    if (creer && r.parent && !r.existe) {
        if (::mkdir(r.chemin.c_str(), 0777) != 0 && errno != EEXIST)
            return Echec(errno);
        Ajoute(*r.parent, r.nom);
        r.existe = true;
    }
    return true;
}

std::string ResolveurChemins::Chemin(std::string_view relatif, bool& existe)
{
    Resolution r;
    Resout(relatif, r, false);
    existe = r.existe;
    return r.chemin;
}

bool ResolveurChemins::CreeDossiers(std::string_view relatif)
{
    Resolution r;
    return Resout(relatif, r, true);
}

// Creates the file or empties an existing one, but does not make missing folders: CreeDossiers
// must have been called for them. The caller owns the descriptor.
int ResolveurChemins::OuvreEcriture(std::string_view relatif)
{
    Resolution r;
    Resout(relatif, r, false);
    // O_NOFOLLOW makes the open fail when the last component is a symbolic link, so the write
    // cannot land in the file it points to.
    const int fd = ::open(r.chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        Echec(errno);
        return -1;
    }
    // Recorded only once the open has succeeded, so that the tree does not announce a file that
    // was not made.
    if (!r.existe && r.parent)
        Ajoute(*r.parent, r.nom);
    return fd;
}

bool ResolveurChemins::DeplaceVers(std::string_view relatif, ResolveurChemins& cible, std::string_view relatifCible)
{
    Resolution source;
    Resout(relatif, source, false);
    if (!source.existe || !source.parent)
        return Echec(ENOENT);
    // Without a separator find_last_of gives npos and min brings it back to the full length, which
    // the next test reads as "no folder part". "a/b.txt" gives "a"; "b.txt" gives all 5 characters
    // and no folder is made.
    const std::string_view dossierCible = relatifCible.substr(0, std::min(relatifCible.size(), relatifCible.find_last_of("\\/")));
    if (dossierCible.size() < relatifCible.size() && !cible.CreeDossiers(dossierCible))
        return false;
    Resolution destination;
    // Resolved after the folders are made, so that the parent node exists and their real spelling
    // is used.
    cible.Resout(relatifCible, destination, false);
    if (::rename(source.chemin.c_str(), destination.chemin.c_str()) != 0)
        return Echec(errno);
    Supprime(*source.parent, source.nom);
    if (destination.parent) {
        // A folder replaced or moved in is read again when looked into.
        destination.parent->sousDossiers.erase(destination.nom);
        if (!destination.existe)
            Ajoute(*destination.parent, destination.nom);
    }
    return true;
}

bool Existe(std::string_view chemin)
{
    if (chemin.empty())
        return false;
    std::string natif = CheminNatif(chemin);
    std::string dossier, nom;
    Coupe(natif, dossier, nom);
    // With jokers the question becomes whether at least one entry fits.
    if (ContientJoker(nom)) {
        RechercheFichiers r;
        return r.Premier(natif);
    }
    if (!ExisteSysteme(CheminSysteme(natif)))
        return Echec(errno);
    return true;
}

bool EstDossier(std::string_view chemin)
{
    struct stat st;
    if (chemin.empty() || !ExisteSysteme(CheminSysteme(chemin), &st))
        return false;
    return S_ISDIR(st.st_mode);
}

std::optional<EntreeRepertoire> InfosFichier(std::string_view chemin)
{
    std::string s = CheminSysteme(chemin);
    struct stat st;
    if (s.empty() || ::stat(s.c_str(), &st) != 0) {
        Echec(s.empty() ? ENOENT : errno);
        return std::nullopt;
    }
    std::string dossier, nom;
    // The name comes from the resolved path, so the entry shows the spelling on disk and not the
    // one asked for. A path ending in a separator gives an empty name.
    Coupe(s, dossier, nom);
    return EntreeDepuisStat(NomDepuisSysteme(nom), st);
}

bool CreeDossier(std::string_view chemin)
{
    std::string s = CheminSysteme(chemin);
    if (::mkdir(s.c_str(), 0777) != 0)
        return Echec(errno);
    return true;
}

bool SupprimeDossier(std::string_view chemin)
{
    if (::rmdir(CheminSysteme(chemin).c_str()) != 0)
        return Echec(errno);
    return true;
}

bool SupprimeFichier(std::string_view chemin)
{
    std::string s = CheminSysteme(chemin);
    struct stat st;
    // Folders are refused up front with one clear error. lstat lets a link to a folder through, as
    // unlink removes only the link.
    if (::lstat(s.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return Echec(EISDIR);
    if (::unlink(s.c_str()) != 0)
        return Echec(errno);
    return true;
}

// Copies into a temporary file that takes the target's name only at the end, so an interrupted
// copy does not damage the existing target. Each early return leaves it to the destructor of `tmp`
// to delete the partial copy.
bool CopieFichier(std::string_view source, std::string_view cible, bool garderDate)
{
    int src = OuvreBrut(source, 1);
    if (src < 0)
        return false;
    struct stat st;
    if (::fstat(src, &st) != 0) {
        // Saved first, because close may change errno.
        int e = errno;
        ::close(src);
        return Echec(e);
    }
    FichierTemporaire tmp(cible);
    if (tmp.Descripteur() < 0) {
        ::close(src);
        return false;
    }
    std::vector<char> bloc(1 << 16);
    for (;;) {
        int64_t lu = LitBrut(src, bloc.data(), bloc.size());
        // EcritBrut may return less than asked after an error, so the count is compared with `lu`
        // rather than tested for a negative value.
        if (lu < 0 || (lu > 0 && EcritBrut(tmp.Descripteur(), bloc.data(), static_cast<size_t>(lu)) != lu)) {
            int e = gErreur;
            ::close(src);
            return Echec(e);
        }
        if (lu == 0)
            break;
    }
    ::close(src);
    // Only noted here and applied by Prepare; the source's permissions then win over those of a
    // target being replaced.
    tmp.FixePermissions(st.st_mode & 07777);
    if (garderDate) {
        // The dates must be set after the last write, which would change them again, and before
        // Valide, which closes the descriptor.
        struct timespec dates[2] = {st.st_atim, st.st_mtim};
        if (::futimens(tmp.Descripteur(), dates) != 0)
            return Echec(errno);
    }
    return tmp.Valide();
}

bool Deplace(std::string_view source, std::string_view cible, bool remplace)
{
    std::string s = CheminSysteme(source);
    std::string c = CheminSysteme(cible);
    struct stat st;
    // lstat, because rename moves a link itself and not the file it points to.
    if (::lstat(s.c_str(), &st) != 0)
        return Echec(errno);
    struct stat cst;
    const bool cibleExiste = ::lstat(c.c_str(), &cst) == 0;
    if (cibleExiste && !remplace)
        return Echec(EEXIST);
    // Another name of the source itself is no replacement.
    if (cibleExiste && !(cst.st_dev == st.st_dev && cst.st_ino == st.st_ino) && !CibleRemplacable(c))
        return false;
    if (::rename(s.c_str(), c.c_str()) == 0)
        return true;
    // EXDEV means the two paths are on different file systems, where rename cannot work; a regular
    // file is then copied with its date and the source deleted.
    if (errno != EXDEV)
        return Echec(errno);
    if (::lstat(s.c_str(), &st) != 0)
        return Echec(errno);
    if (!S_ISREG(st.st_mode))
        return Echec(EXDEV);
    if (!CopieFichier(source, cible, true))
        return false;
    // If only this deletion fails, the move is reported as failed although the complete copy is
    // already in place, so both files exist.
    if (::unlink(s.c_str()) != 0)
        return Echec(errno);
    return true;
}

bool FixeAttributs(std::string_view chemin, uint32_t attributs)
{
    std::string s = CheminSysteme(chemin);
    struct stat st;
    if (::stat(s.c_str(), &st) != 0)
        return Echec(errno);
    mode_t mode = st.st_mode & 07777;
    // Setting the attribute takes the write permission from everyone, while clearing it gives it
    // back to the owner alone: 0664 becomes 0444, then 0644.
    if (attributs & AttributLectureSeule)
        mode &= ~static_cast<mode_t>(0222);
    else
        mode |= S_IWUSR;
    if (::chmod(s.c_str(), mode) != 0)
        return Echec(errno);
    return true;
}

bool CopieAttributs(std::string_view source, std::string_view cible)
{
    struct stat st;
    if (::stat(CheminSysteme(source).c_str(), &st) != 0)
        return Echec(errno);
    if (::chmod(CheminSysteme(cible).c_str(), st.st_mode & 07777) != 0)
        return Echec(errno);
    return true;
}

bool FixeDateModification(std::string_view chemin, int64_t nanosecondes)
{
    struct timespec dates[2];
    dates[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time as it is; only the modification time changes.
    dates[0].tv_nsec = UTIME_OMIT;
    dates[1].tv_sec = static_cast<time_t>(nanosecondes / 1000000000);
    dates[1].tv_nsec = static_cast<long>(nanosecondes % 1000000000);
    // The system wants a fraction from 0 to 999999999. For -500000000 the division gives 0 s and
    // -500000000 ns, corrected to -1 s and 500000000 ns, the reverse of Nanosecondes.
    if (dates[1].tv_nsec < 0) {
        dates[1].tv_nsec += 1000000000;
        --dates[1].tv_sec;
    }
    if (::utimensat(AT_FDCWD, CheminSysteme(chemin).c_str(), dates, 0) != 0)
        return Echec(errno);
    return true;
}

int OuvreBrut(std::string_view chemin, int mode)
{
    // Mode 2 writes, 3 reads and writes, and any other value only reads. No mode creates or
    // empties the file; CreeBrut does that.
    int flags = mode == 2 ? O_WRONLY : mode == 3 ? O_RDWR : O_RDONLY;
    std::string s = CheminSysteme(chemin);
    if (s.empty())
        return Echec(ENOENT), -1;
    int fd = ::open(s.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return Echec(errno), -1;
    struct stat st;
    // The system lets a folder be opened for reading, and the failure would only come at the first
    // read; it is reported here instead.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Echec(EISDIR), -1;
    }
    return fd;
}

int CreeBrut(std::string_view chemin)
{
    std::string s = CheminSysteme(chemin);
    if (s.empty())
        return Echec(ENOENT), -1;
    int fd = ::open(s.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return Echec(errno), -1;
    return fd;
}

// Makes a single successful read, so it may return fewer bytes than asked before the end of the
// file; only 0 means the end.
int64_t LitBrut(int fd, void* tampon, size_t nombre)
{
    for (;;) {
        ssize_t r = ::read(fd, tampon, nombre);
        if (r >= 0)
            return r;
        if (errno != EINTR)
            return Echec(errno), -1;
    }
}

// Goes on after partial writes until all is written. On an error after some bytes it returns their
// number, not -1, so callers must compare the result with `nombre`.
int64_t EcritBrut(int fd, const void* tampon, size_t nombre)
{
    const char* p = static_cast<const char*>(tampon);
    size_t fait = 0;
    while (fait < nombre) {
        ssize_t r = ::write(fd, p + fait, nombre - fait);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            Echec(errno);
            return fait > 0 ? static_cast<int64_t>(fait) : -1;
        }
        // A write that accepts nothing would make this loop run for ever, so it is treated as a
        // full disk.
        if (r == 0) {
            Echec(ENOSPC);
            return fait > 0 ? static_cast<int64_t>(fait) : -1;
        }
        fait += static_cast<size_t>(r);
    }
    return static_cast<int64_t>(fait);
}

int64_t PositionneBrut(int fd, int64_t distance, int origine)
{
    // 1 counts from the current position, 2 from the end, and any other value from the start.
    int whence = origine == 1 ? SEEK_CUR : origine == 2 ? SEEK_END : SEEK_SET;
    off_t r = ::lseek(fd, static_cast<off_t>(distance), whence);
    if (r < 0)
        return Echec(errno), -1;
    return static_cast<int64_t>(r);
}

bool SynchroniseBrut(int fd)
{
    if (::fsync(fd) != 0)
        return Echec(errno);
    return true;
}

bool FermeBrut(int fd)
{
    // After EINTR, Linux has already released the descriptor; closing it again could close one
    // that another thread has just been given, so this counts as success.
    if (::close(fd) != 0 && errno != EINTR)
        return Echec(errno);
    return true;
}

int64_t DateModificationBrut(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return Echec(errno), -1;
    return Nanosecondes(st.st_mtim);
}

namespace {

constexpr size_t LettresTemporaireSansCle = 6;   // the X of mkostemp's model

// Creates a new temporary file, its owner's only, beside the file `nom` of `dossier` (system
// forms, `dossier` empty or ended by "/"): under a name that the program folder's key proves,
// else under "." + nom + ".tmp-" and six letters or digits. Its descriptor, or -1 (error set);
// `temporaire` gets its path.
int CreeTemporaire(const std::string& dossier, const std::string& nom, std::string& temporaire)
{
    int fd = -1;
    if (std::optional<std::string> prouve = NomTemporaireProuve(nom)) {
        // A name already taken (one in 62 ** 8) is drawn again.
        for (int essai = 0; fd < 0 && essai < 8; ++essai, prouve = NomTemporaireProuve(nom)) {
            temporaire = dossier + *prouve;
            // O_EXCL makes the open fail if the name exists, even as a link, so no existing file
            // is reused.
            fd = ::open(temporaire.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            // Only a name already taken is worth another draw, up to eight in all; another error
            // would come back each time.
            if (fd < 0 && errno != EEXIST)
                break;
        }
    } else {
        // The name is shortened so that the dot, the mark and the six letters still fit in
        // OctetsNomFichierMax bytes.
        temporaire = dossier + "." +
                     NomCoupe(nom, OctetsNomFichierMax - 1 - MarqueTemporaire.size() - LettresTemporaireSansCle) +
                     std::string(MarqueTemporaire) + std::string(LettresTemporaireSansCle, 'X');
        // mkostemp writes the chosen letters over the X's in the string itself, which is why it
        // gets data() and why `temporaire` holds the real path afterwards.
        fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        Echec(errno);
        temporaire.clear();
    }
    return fd;
}

} // namespace

// The temporary file is made in the target's own folder so that the final rename stays within one
// file system. If this fails, there is no descriptor, which callers detect by Descripteur() < 0.
FichierTemporaire::FichierTemporaire(std::string_view cible)
    : cible_(CheminSysteme(cible))
{
    std::string dossier, nom;
    Coupe(cible_, dossier, nom);
    if (nom.empty()) {
        Echec(EISDIR);
        return;
    }
    // Checked before any data is written, to fail early; Prepare checks again, since the target
    // may have changed meanwhile.
    if (!CibleRemplacable(cible_))
        return;
    fd_ = CreeTemporaire(dossier, nom, temporaire_);
}

FichierTemporaire::~FichierTemporaire()
{
    // Deletes what was not put in place. After a successful Valide nothing is left to do; after
    // Prepare alone the closed file is still deleted.
    Abandonne();
}

bool FichierTemporaire::Valide()
{
    if (!Prepare())
        return false;
    // rename swaps the target in one step: a reader finds the old content or the new, not a
    // mixture.
    if (::rename(temporaire_.c_str(), cible_.c_str()) != 0) {
        int e = errno;
        ::unlink(temporaire_.c_str());
        temporaire_.clear();
        return Echec(e);
    }
    temporaire_.clear();
    return true;
}

// Brings the temporary file to its final state and closes it, without touching the target. It can
// succeed only once, as the descriptor is gone afterwards; on failure the temporary file is
// deleted.
bool FichierTemporaire::Prepare()
{
    if (fd_ < 0)
        return Echec(EBADF);
    if (!CibleRemplacable(cible_)) {
        int e = gErreur;
        Abandonne();
        return Echec(e);
    }
    struct stat st;
    // The temporary file was created for its owner only, so it needs its real mode: the
    // permissions asked for, else those of the file it replaces, else the default for new files.
    mode_t mode = ::stat(cible_.c_str(), &st) == 0 ? (st.st_mode & 07777) : ModeParDefaut();
    if (permissions_)
        mode = static_cast<mode_t>(*permissions_);
    // The data is forced to disk before the rename, so that after a crash the target's name does
    // not lead to content that was never stored.
    if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0) {
        int e = errno;
        Abandonne();
        return Echec(e);
    }
    int fd = fd_;
    // Cleared before closing, so that Abandonne cannot close the same number a second time.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        int e = errno;
        ::unlink(temporaire_.c_str());
        temporaire_.clear();
        return Echec(e);
    }
    return true;
}

void FichierTemporaire::Abandonne()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporaire_.empty()) {
        ::unlink(temporaire_.c_str());
        temporaire_.clear();
    }
}

int64_t MaintenantFichiers()
{
    struct timespec t;
    ::clock_gettime(CLOCK_REALTIME, &t);
    return Nanosecondes(t);
}

// Once a write has failed `ok_` stays false and later bytes are dropped, so callers can go on
// adding and look at the result once, in Termine. `vu_` sees only bytes that were written in full.
void EcritureTamponnee::Verse()
{
    if (plein_ > 0) {
        ok_ = ok_ && EcritBrut(fd_, tampon_.get(), plein_) == static_cast<int64_t>(plein_);
        if (ok_ && vu_)
            vu_(std::string_view(tampon_.get(), plein_), contexteVu_);
    }
    plein_ = 0;
}

void EcritureTamponnee::AjouteLent(std::string_view octets)
{
    if (octets.empty())
        return;
    // Comparing with the room left avoids an overflowing sum. What is already buffered goes out
    // first, which keeps the bytes in order.
    if (octets.size() > Capacite - plein_)
        Verse();
    // A block larger than the whole buffer is written directly, as it could not be held; the
    // buffer is empty at this point.
    if (octets.size() > Capacite) {
        ok_ = ok_ && EcritBrut(fd_, octets.data(), octets.size()) == static_cast<int64_t>(octets.size());
        if (ok_ && vu_)
            vu_(octets, contexteVu_);
        return;
    }
    // Allocated only when a first block has to be kept, and not zeroed, since only the first
    // `plein_` bytes are read.
    if (!tampon_)
        tampon_ = std::make_unique_for_overwrite<char[]>(Capacite);
    std::memcpy(tampon_.get() + plein_, octets.data(), octets.size());
    plein_ += octets.size();
}

bool EcritureTamponnee::Termine()
{
    Verse();
    return ok_;
}

bool EcritFichierAtomique(std::string_view chemin, void (*ecrit)(EcritureTamponnee&, void*), void* contexte)
{
    // After a false result, the error then belongs to this call and not to an earlier one.
    gErreur = 0;
    FichierTemporaire tmp(chemin);
    if (tmp.Descripteur() < 0)
        return false;
    EcritureTamponnee e(tmp.Descripteur());
    ecrit(e, contexte);
    // Returning before Valide makes the destructor delete the temporary file, so the target keeps
    // its old content.
    if (!e.Termine())
        return false;
    return tmp.Valide();
}

bool EcritFichierAtomique(std::string_view chemin, std::string_view contenu)
{
    return EcritFichierAtomique(chemin, [contenu](EcritureTamponnee& e) { e.Ajoute(contenu); });
}

RepertoireTemporairePrive::RepertoireTemporairePrive(std::string_view parent, std::string_view prefixe)
{
    std::string modele = CheminSysteme(parent);
    if (!modele.empty() && modele.back() != '/')
        modele += '/';
    modele += AnsiVersUtf8(prefixe);
    modele += "XXXXXX";
    // mkdtemp replaces the six X's in place and creates the folder for its owner only. On failure
    // both paths stay unset, and the destructor then has nothing to delete.
    if (!::mkdtemp(modele.data())) {
        Echec(errno);
        return;
    }
    systeme_ = std::move(modele);
    chemin_ = NomDepuisSysteme(systeme_);
}

RepertoireTemporairePrive::~RepertoireTemporairePrive()
{
    if (systeme_.empty())
        return;
    std::error_code ec;
    // The form with an error code does not throw on a failed deletion, which a destructor must not
    // do; what cannot be deleted is left there.
    std::filesystem::remove_all(systeme_, ec);
}

std::string RaisonSysteme(int erreur)
{
    for (const textes::RaisonErreurSysteme& r : textes::RaisonsSysteme)
        if (r.erreur == erreur)
            return std::string(r.texte);
    return Complete(textes::FmtErreurSysteme, {std::to_string(erreur)});
}

std::string RaisonEchecEcriture(std::string_view chemin, int erreur)
{
    // Refused for writing: without its owner's write permission (the read-only attribute) or
    // not writable by this process.
    auto refuse = [](const std::string& s, bool dossier) {
        // A path that is missing, or not of the kind expected, is not counted as refused, so the
        // search for a cause goes on.
        struct stat st;
        if (::stat(s.c_str(), &st) != 0 || (dossier ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)))
            return false;
        return (st.st_mode & S_IWUSR) == 0 || ::faccessat(AT_FDCWD, s.c_str(), W_OK, AT_EACCESS) != 0;
    };
    switch (erreur) {
    case 0:
        return {};
    case ENOSPC:
    case EDQUOT:
        return std::string(textes::DisquePlein);
    case EROFS:
        return std::string(textes::DossierLectureSeule);
    case EACCES:
    case EPERM: {
        const std::string s = CheminSysteme(chemin);
        std::string dossier, nom;
        Coupe(s, dossier, nom);
        // The file is examined before its folder, so a read-only file in a read-only folder is
        // reported as the file's fault. If neither refuses writing, the general system text is
        // used.
        if (refuse(s, false))
            return std::string(textes::FichierLectureSeule);
        if (refuse(dossier.empty() ? std::string(".") : dossier, true))
            return std::string(textes::DossierLectureSeule);
        break;
    }
    default:
        break;
    }
    return RaisonSysteme(erreur);
}

std::string CheminEtRaisonEchec(std::string_view chemin)
{
    // Uses the thread's last error, so it must be called right after the failure, before another
    // file operation replaces it. With error 0 the reason is empty and the path stands alone.
    const std::string raison = RaisonEchecEcriture(chemin, gErreur);
    std::string texte = CheminAffichage(chemin);
    if (!raison.empty())
        texte += " (" + raison + ")";
    return texte;
}

namespace {

// Reads the file whole into the memory that `agrandit(lus, taille)` gives (at least `taille`
// bytes, the `lus` bytes already read kept): first the file's size and one byte (where the end
// shows), then twice as much each time it fills up (a file that grew meanwhile, or tells no
// size). The number of bytes read, or nothing (error set).
template <class Agrandit>
std::optional<size_t> LitTout(std::string_view chemin, Agrandit&& agrandit)
{
    int fd = OuvreBrut(chemin, 1);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    size_t capacite = 65536;
    // The extra byte lets the end show without growing: a file of 100 bytes gets 101, the first
    // read may return 100, and the next, with one byte of room, returns 0. A size of 0 may simply
    // be unknown, so 65536 bytes are tried.
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        capacite = static_cast<size_t>(st.st_size) + 1;
    char* p = agrandit(size_t{0}, capacite);
    size_t taille = 0;
    for (;;) {
        // The memory must grow before the next read, because a read with no room returns 0 and
        // would look like the end of the file. It may also move, hence the new `p`.
        if (taille == capacite)
            p = agrandit(taille, capacite *= 2);
        int64_t lu = LitBrut(fd, p + taille, capacite - taille);
        if (lu < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (lu == 0)
            break;
        taille += static_cast<size_t>(lu);
    }
    ::close(fd);
    return taille;
}

} // namespace

std::optional<std::string> LitFichierEntier(std::string_view chemin)
{
    std::string contenu;
    // The count of bytes already read is not needed here, as resize keeps them.
    const auto taille = LitTout(chemin, [&contenu](size_t, size_t n) {
        contenu.resize(n);
        return contenu.data();
    });
    if (!taille)
        return std::nullopt;
    // Cuts off the spare room that LitTout asked for.
    contenu.resize(*taille);
    return contenu;
}

// Only the returned number of bytes is meaningful: the buffer is larger and its remainder is not
// initialised, nor is a final zero added. If the file cannot be opened, `tampon` keeps its former
// content.
std::optional<size_t> LitFichierDans(std::string_view chemin, std::unique_ptr<char[]>& tampon)
{
    return LitTout(chemin, [&tampon](size_t lus, size_t n) {
        auto nouveau = std::make_unique_for_overwrite<char[]>(n);
        if (lus > 0)
            std::memcpy(nouveau.get(), tampon.get(), lus);
        tampon = std::move(nouveau);
        return tampon.get();
    });
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// GCC 12 reports a false overlap (-Wrestrict) in the std::string copies it inlines here.
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
namespace {

std::string SansSeparateurFinal(std::string rep)
{
    // Stops at one character so that the root "/" is not reduced to nothing.
    while (rep.size() > 1 && (rep.back() == '/' || rep.back() == '\\'))
        rep.pop_back();
    return rep;
}

} // namespace

std::string RepertoireExecutable()
{
    char tampon[4096];
    const ssize_t n = ::readlink("/proc/self/exe", tampon, sizeof tampon - 1);
    if (n <= 0)
        return ".";
    // readlink adds no final zero, so the string is built from the length it returns.
    std::string exe(tampon, static_cast<size_t>(n));
    const size_t p = exe.rfind('/');
    return SansSeparateurFinal(NomDepuisSysteme(p == std::string::npos ? std::string(".") : exe.substr(0, p)));
}

std::string RepertoireProgramme()
{
    // The environment variable wins over the executable's folder; when set but empty it counts as
    // absent.
    if (const char* home = std::getenv("VANTORTOOL_HOME"); home && *home)
        return SansSeparateurFinal(NomDepuisSysteme(home));
    return RepertoireExecutable();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

size_t LongueurCoupeeUtf8(std::string_view nom, size_t n)
{
    size_t longueur = std::min(nom.size(), n);
    // Moves back while the first byte left out continues a character (binary 10xxxxxx). "aé" is 61
    // C3 A9: cut at 2 it would split the "é", so the result is 1. The length test keeps the index
    // within the name when nothing is cut.
    while (longueur > 0 && longueur < nom.size() && (static_cast<unsigned char>(nom[longueur]) & 0xC0) == 0x80)
        --longueur;
    return longueur;
}

std::string NomCoupe(std::string_view nom, size_t octets)
{
    constexpr size_t Empreinte = 1 + 8;   // "~" and EmpreinteHexa
    if (nom.size() <= octets)
        return std::string(nom);
    // Nine bytes are set aside for the mark: a name of 30 bytes limited to 20 keeps at most 11,
    // then "~" and 8 digits. The digits come from the full name, so long names with the same start
    // normally stay distinct. Below 9 the limit cannot be met, as the mark is kept whole.
    const size_t garde = octets > Empreinte ? LongueurCoupeeUtf8(nom, octets - Empreinte) : 0;
    return std::string(nom.substr(0, garde)) + "~" + EmpreinteHexa(nom);
}

std::string EmpreinteHexa(std::string_view octets)
{
    // This is the 32-bit FNV-1a hash: each byte is mixed in by exclusive or and then multiplied,
    // with unsigned overflow wrapping by design. Empty input gives "811c9dc5".
    uint32_t h = 2166136261u;
    for (const unsigned char c : octets)
        h = (h ^ c) * 16777619u;
    // Eight digits, padded with zeros, and the final zero byte.
    char hexa[9];
    std::snprintf(hexa, sizeof hexa, "%08x", static_cast<unsigned>(h));
    return hexa;
}

} // namespace plat
