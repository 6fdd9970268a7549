#include "platform/EcritureGroupee.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>

#include "platform/ArbreSansLien.h"
#include "platform/CleProgramme.h"
#include "platform/Fichiers.h"
#include "platform/LectureGroupee.h"
#include "platform/Messages.h"
#include "platform/Textes.h"

namespace plat {

namespace {

// The record: its name's start (NomProuve), its text's first line and the line that ends its
// pairs, the seal's digits.
constexpr std::string_view DebutJournal = ".ecriture-groupee-";
constexpr std::string_view EnteteJournal = "ecriture-groupee 2";
constexpr std::string_view FinJournal = "fin";
constexpr size_t ChiffresSceau = 64;
// The first line of the records that earlier versions wrote, their files known by device, inode,
// size and date alone: still settled, that way.
constexpr std::string_view EnteteJournalAncien = "ecriture-groupee 1";
// The digits of a content's print (EmpreinteContenu).
constexpr size_t ChiffresEmpreinte = 64;
// A group saves a few files: a larger record is none of the program's.
constexpr size_t MaxPaires = 256;
constexpr int64_t TailleMaxJournal = 256 * 1024;

CrochetEcritureGroupee gCrochet = nullptr;

// False, with the error of the test seam set, when it refuses the step.
bool Permis(EtapeEcritureGroupee etape, size_t indice = 0)
{
    const int erreur = gCrochet ? gCrochet(etape, indice) : 0;
    if (erreur != 0)
        FixeErreurFichier(erreur);
    return erreur == 0;
}

// What tells an entry from another one put in its place or changed since: its device, inode,
// size and modification time; `existe` false when there is none.
struct Etat {
    bool existe = false;
    uint64_t peripherique = 0, inode = 0;
    int64_t taille = 0, date = 0;
    friend bool operator==(const Etat&, const Etat&) = default;
};

// The state of `nom` in the folder open as `dossier`, links not followed; nothing (error set)
// when it cannot be seen.
std::optional<Etat> EtatDe(int dossier, const std::string& nom)
{
    struct stat st;
    if (::fstatat(dossier, nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return Etat{};
        FixeErreurFichier(errno);
        return std::nullopt;
    }
    return Etat{true, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                static_cast<int64_t>(st.st_size),
                static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// One file of a group: its folder (absolute system path), its name and its temporary file's
// there, the temporary file as written and the file as it was when the record was made, with
// the prints of their contents (`empreinteAncien` empty when the file was missing or no regular
// file: it is then known by its state). `parContenu`: known by those prints, as a record read
// at a later start knows them; otherwise by their states, as the group that made them does.
struct Paire {
    std::string dossier;
    std::string nom;
    std::string temporaire;
    Etat nouveau;
    Etat ancien;
    std::string empreinteNouveau;
    std::string empreinteAncien;
    bool parContenu = false;
};

// ---- the record's text

std::string Hexa(std::string_view octets)
{
    static constexpr char chiffres[] = "0123456789abcdef";
    std::string s;
    s.reserve(octets.size() * 2);
    for (const unsigned char c : octets) {
        s += chiffres[c >> 4];
        s += chiffres[c & 0xF];
    }
    return s;
}

int ValeurHexa(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::optional<std::string> DepuisHexa(std::string_view s)
{
    if (s.size() % 2 != 0)
        return std::nullopt;
    std::string octets;
    for (size_t i = 0; i < s.size(); i += 2) {
        const int h = ValeurHexa(s[i]), b = ValeurHexa(s[i + 1]);
        if (h < 0 || b < 0)
            return std::nullopt;
        octets += static_cast<char>(h * 16 + b);
    }
    return octets;
}

std::string TexteEtat(const Etat& e)
{
    if (!e.existe)
        return "-";
    return std::to_string(e.peripherique) + ":" + std::to_string(e.inode) + ":" + std::to_string(e.taille) + ":" +
           std::to_string(e.date);
}

// A decimal number of at most 19 digits.
std::optional<uint64_t> Nombre(std::string_view s)
{
    if (s.empty() || s.size() > 19 || s.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    uint64_t n = 0;
    for (const char c : s)
        n = n * 10 + static_cast<uint64_t>(c - '0');
    return n;
}

std::optional<Etat> EtatDepuisTexte(std::string_view s)
{
    if (s == "-")
        return Etat{};
    Etat e;
    e.existe = true;
    uint64_t* champs[] = {&e.peripherique, &e.inode, nullptr, nullptr};
    uint64_t taille = 0, date = 0;
    champs[2] = &taille;
    champs[3] = &date;
    for (size_t i = 0; i < 4; ++i) {
        const size_t fin = i < 3 ? s.find(':') : s.size();
        const std::optional<uint64_t> n = fin == std::string_view::npos ? std::nullopt : Nombre(s.substr(0, fin));
        if (!n)
            return std::nullopt;
        *champs[i] = *n;
        s.remove_prefix(i < 3 ? fin + 1 : fin);
    }
    e.taille = static_cast<int64_t>(taille);
    e.date = static_cast<int64_t>(date);
    return e;
}

// The words of a line separated by single spaces.
std::vector<std::string_view> Mots(std::string_view ligne)
{
    std::vector<std::string_view> mots;
    for (size_t debut = 0;;) {
        const size_t fin = ligne.find(' ', debut);
        mots.push_back(ligne.substr(debut, fin - debut));
        if (fin == std::string_view::npos)
            return mots;
        debut = fin + 1;
    }
}

// The record `nom` of these pairs, sealed by the key: its first line, one line per pair
// (folder, name and temporary name in hexadecimal, the two states, the two prints or "-"),
// "fin", then the seal: EmpreinteCle of the name and of every line before it.
std::string TexteJournal(std::string_view cle, std::string_view nom, const std::vector<Paire>& paires)
{
    std::string corps(EnteteJournal);
    corps += '\n';
    for (const Paire& p : paires) {
        for (const std::string& mot : {Hexa(p.dossier), Hexa(p.nom), Hexa(p.temporaire), TexteEtat(p.nouveau),
                                       TexteEtat(p.ancien), p.empreinteNouveau})
            (corps += mot) += ' ';
        corps += p.empreinteAncien.empty() ? std::string_view("-") : std::string_view(p.empreinteAncien);
        corps += '\n';
    }
    corps += FinJournal;
    corps += '\n';
    return corps + EmpreinteCle(cle, std::string(nom) + "\n" + corps, ChiffresSceau) + "\n";
}

// A simple name of a folder's entry: not empty, not "." or "..", without "/" or a null byte.
bool EstNomSimple(std::string_view nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// A content's print as the record holds it: ChiffresEmpreinte lowercase hex digits.
bool EstEmpreinte(std::string_view s)
{
    return s.size() == ChiffresEmpreinte && std::all_of(s.begin(), s.end(), [](char c) { return ValeurHexa(c) >= 0; });
}

// A pair's line; `parContenu`: of the record's present form, with the prints.
std::optional<Paire> PaireDepuisLigne(std::string_view ligne, bool parContenu)
{
    const std::vector<std::string_view> mots = Mots(ligne);
    if (mots.size() != (parContenu ? 7u : 5u))
        return std::nullopt;
    const auto dossier = DepuisHexa(mots[0]), nom = DepuisHexa(mots[1]), temporaire = DepuisHexa(mots[2]);
    const auto nouveau = EtatDepuisTexte(mots[3]), ancien = EtatDepuisTexte(mots[4]);
    // Only a temporary file that the program named for that file is ever renamed.
    if (!dossier || !nom || !temporaire || !nouveau || !ancien || !nouveau->existe || !dossier->starts_with('/') ||
        dossier->find('\0') != std::string::npos || !EstNomSimple(*nom) || !EstNomSimple(*temporaire) ||
        !EstNomTemporaireProuve(*temporaire, *nom))
        return std::nullopt;
    Paire p{std::move(*dossier), std::move(*nom), std::move(*temporaire), *nouveau, *ancien, {}, {}, parContenu};
    if (parContenu) {
        // The temporary file's print always; the file's when it was a regular file.
        if (!EstEmpreinte(mots[5]) || (mots[6] != "-" && (!ancien->existe || !EstEmpreinte(mots[6]))))
            return std::nullopt;
        p.empreinteNouveau = mots[5];
        if (mots[6] != "-")
            p.empreinteAncien = mots[6];
    }
    return p;
}

// The pairs of the record `nom`'s text when its seal proves that the program wrote it whole.
std::optional<std::vector<Paire>> LitJournal(std::string_view cle, std::string_view nom, std::string_view texte)
{
    if (!texte.ends_with('\n'))
        return std::nullopt;
    const size_t finCorps = texte.rfind('\n', texte.size() - 2);
    if (finCorps == std::string_view::npos)
        return std::nullopt;
    const std::string_view corps = texte.substr(0, finCorps + 1);
    const std::string_view sceau = texte.substr(finCorps + 1, texte.size() - finCorps - 2);
    if (sceau.size() != ChiffresSceau || sceau != EmpreinteCle(cle, std::string(nom) + "\n" + std::string(corps), ChiffresSceau))
        return std::nullopt;
    std::vector<std::string_view> lignes;
    for (size_t debut = 0; debut < corps.size();) {
        const size_t fin = corps.find('\n', debut);
        lignes.push_back(corps.substr(debut, fin - debut));
        debut = fin + 1;
    }
    if (lignes.size() < 2 || lignes.size() - 2 > MaxPaires ||
        (lignes.front() != EnteteJournal && lignes.front() != EnteteJournalAncien) || lignes.back() != FinJournal)
        return std::nullopt;
    const bool parContenu = lignes.front() == EnteteJournal;
    std::vector<Paire> paires;
    for (size_t i = 1; i + 1 < lignes.size(); ++i) {
        std::optional<Paire> p = PaireDepuisLigne(lignes[i], parContenu);
        if (!p)
            return std::nullopt;
        paires.push_back(std::move(*p));
    }
    return paires;
}

// ---- the renames

enum class FinPaire {
    Faite,        // the file has its new content
    EnAttente,    // not yet: its folder could not be opened or the rename failed (error set)
    Introuvable,  // not yet: its folder is no longer where it was (error set)
    Laissee,      // the file changed since, or its temporary file is gone: left as it is
};

bool Attend(FinPaire fin)
{
    return fin == FinPaire::EnAttente || fin == FinPaire::Introuvable;
}

// Whether the entry `nom` of the folder open as `d` is still what the record saw as `etat`,
// of the print `empreinte` (empty: none, for a missing entry or one that was no regular file):
// with `parContenu` and a print, by its content alone; otherwise by its state. Nothing (error
// set) when that cannot be told.
std::optional<bool> EstCeluiVu(int d, const std::string& nom, const Etat& etat, const std::string& empreinte,
                               bool parContenu)
{
    if (parContenu && !empreinte.empty()) {
        const std::optional<std::string> lu = EmpreinteFichier(d, nom, etat.taille);
        if (!lu)
            return std::nullopt;
        return *lu == empreinte;
    }
    const std::optional<Etat> maintenant = EtatDe(d, nom);
    if (!maintenant)
        return std::nullopt;
    return *maintenant == etat;
}

// Renames each temporary file that is still there, as written, over its file when that file is
// still the one the record saw; a rename done is made durable. With `jusquAuBout` false, stops
// at the first pair that is not done (the others then EnAttente). `erreur` gets the system
// error of the first pair left EnAttente.
std::vector<FinPaire> PlacePaires(const std::vector<Paire>& paires, bool jusquAuBout, int& erreur)
{
    std::vector<FinPaire> fins(paires.size(), FinPaire::EnAttente);
    for (size_t i = 0; i < paires.size(); ++i) {
        const Paire& p = paires[i];
        const int d = ::open(p.dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (d < 0) {
            FixeErreurFichier(errno);
            if (errno == ENOENT || errno == ENOTDIR)
                fins[i] = FinPaire::Introuvable;
        } else {
            // Unknown (EnAttente, error set) when one of them cannot be told.
            const std::optional<bool> temporaire =
                EstCeluiVu(d, p.temporaire, p.nouveau, p.empreinteNouveau, p.parContenu);
            if (temporaire && *temporaire) {
                const std::optional<bool> fichier = EstCeluiVu(d, p.nom, p.ancien, p.empreinteAncien, p.parContenu);
                if (fichier && !*fichier)
                    fins[i] = FinPaire::Laissee;
                else if (fichier && Permis(EtapeEcritureGroupee::Renommage, i) &&
                         (::renameat(d, p.temporaire.c_str(), d, p.nom.c_str()) == 0 || (FixeErreurFichier(errno), false)))
                    fins[i] = FinPaire::Faite;
            } else if (temporaire) {
                // The temporary file gone: already renamed when the file holds what it held.
                if (const std::optional<bool> fichier = EstCeluiVu(d, p.nom, p.nouveau, p.empreinteNouveau, p.parContenu))
                    fins[i] = *fichier ? FinPaire::Faite : FinPaire::Laissee;
            }
            if (fins[i] == FinPaire::Faite)
                ::fsync(d);
            ::close(d);
        }
        if (Attend(fins[i]) && erreur == 0)
            erreur = DerniereErreurFichier();
        if (fins[i] != FinPaire::Faite && !jusquAuBout)
            break;
    }
    return fins;
}

// Removes the record `nom` of the program folder open as `programme`, durably.
void RetireJournal(int programme, const std::string& nom)
{
    if (Permis(EtapeEcritureGroupee::Retrait) && ::unlinkat(programme, nom.c_str(), 0) == 0)
        ::fsync(programme);
}

std::string CheminAffichePaire(const Paire& p)
{
    return NomDepuisSysteme(p.dossier + "/" + p.nom);
}

// The absolute system path of the folder of `chemin` (a system path), and its last component.
bool CoupeAbsolu(const std::string& chemin, std::string& dossier, std::string& nom)
{
    std::string absolu = chemin;
    if (!absolu.starts_with('/')) {
        char* courant = ::getcwd(nullptr, 0);
        if (!courant) {
            FixeErreurFichier(errno);
            return false;
        }
        absolu = std::string(courant) + "/" + absolu;
        std::free(courant);
    }
    const size_t p = absolu.rfind('/');
    dossier = p == 0 ? "/" : absolu.substr(0, p);
    nom = absolu.substr(p + 1);
    return true;
}

// The text of the record `nom` of the program folder open as `programme`, read from `fd` (its
// descriptor): empty when it is no regular file of a record's size, or when `verrouille` and
// its lock is held (a running group) or the name no longer leads to it.
std::string TexteJournalOuvert(int programme, const std::string& nom, int fd, bool verrouille)
{
    struct stat st, sousNom;
    std::string texte;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= TailleMaxJournal &&
        (!verrouille || (::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         ::fstatat(programme, nom.c_str(), &sousNom, AT_SYMLINK_NOFOLLOW) == 0 &&
                         sousNom.st_dev == st.st_dev && sousNom.st_ino == st.st_ino))) {
        texte.resize(static_cast<size_t>(st.st_size));
        if (::pread(fd, texte.data(), texte.size(), 0) != static_cast<ssize_t>(texte.size()))
            texte.clear();
    }
    return texte;
}

// Settles the record `nom` of the program folder open as `programme`, unless a running group
// holds it; one that nothing proves is left as it is and counted in `bilan.nonProuves` under
// `chemin` (its path as shown).
void RegleJournal(int programme, const std::string& nom, const std::string& chemin, std::string_view cle,
                  BilanReglementEcritures& bilan)
{
    const int fd = ::openat(programme, nom.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    // Locked, and still the record of that name (its group may have removed it meanwhile).
    const std::string texte = TexteJournalOuvert(programme, nom, fd, true);
    const std::optional<std::vector<Paire>> paires = texte.empty() ? std::nullopt : LitJournal(cle, nom, texte);
    if (paires) {
        int erreur = 0;
        const std::vector<FinPaire> fins = PlacePaires(*paires, true, erreur);
        bool attente = false;
        for (size_t i = 0; i < fins.size(); ++i) {
            attente = attente || Attend(fins[i]);
            (fins[i] == FinPaire::Faite         ? bilan.acheves
             : fins[i] == FinPaire::EnAttente   ? bilan.enAttente
             : fins[i] == FinPaire::Introuvable ? bilan.dossiersAbsents
                                                : bilan.laisses)
                .push_back(CheminAffichePaire((*paires)[i]));
        }
        if (!attente)
            RetireJournal(programme, nom);
    } else if (!texte.empty()) {
        bilan.nonProuves.push_back(chemin);
    }
    ::close(fd);
}

// The print of the file `nom` of the folder open as `d` in the state `etat`, when it is a
// regular file that can be read; empty otherwise (it is then known by its state).
std::string EmpreinteAncien(int d, const std::string& nom, const Etat& etat)
{
    if (!etat.existe)
        return {};
    const std::optional<std::string> empreinte = EmpreinteFichier(d, nom, etat.taille);
    // Changed between the two looks: known by its state, which no longer matches either.
    const std::optional<Etat> apres = EtatDe(d, nom);
    return empreinte && apres && *apres == etat ? *empreinte : std::string();
}

// The pair of a file whose temporary file is written, of the print `empreinte`: its folder,
// names, states and prints now.
std::optional<Paire> PaireDe(const FichierTemporaire& temporaire, const std::string& empreinte)
{
    Paire p;
    std::string dossierTemporaire;
    if (!CoupeAbsolu(temporaire.CibleSysteme(), p.dossier, p.nom) ||
        !CoupeAbsolu(temporaire.TemporaireSysteme(), dossierTemporaire, p.temporaire))
        return std::nullopt;
    const int d = ::open(p.dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) {
        FixeErreurFichier(errno);
        return std::nullopt;
    }
    const std::optional<Etat> nouveau = EtatDe(d, p.temporaire), ancien = EtatDe(d, p.nom);
    if (ancien)
        p.empreinteAncien = EmpreinteAncien(d, p.nom, *ancien);
    // Printed as written; read again only when that print could not be made.
    p.empreinteNouveau = empreinte;
    bool lu = true;
    if (nouveau && nouveau->existe && !EstEmpreinte(p.empreinteNouveau)) {
        const std::optional<std::string> relu = EmpreinteFichier(d, p.temporaire, nouveau->taille);
        lu = relu.has_value();
        p.empreinteNouveau = relu.value_or(std::string());
    }
    // The temporary file's name made durable before a record names it.
    const bool durable = ::fsync(d) == 0 || (FixeErreurFichier(errno), false);
    ::close(d);
    if (!nouveau || !ancien || !lu || !durable)
        return std::nullopt;
    if (!nouveau->existe || !EstEmpreinte(p.empreinteNouveau)) {
        FixeErreurFichier(nouveau->existe ? EIO : ENOENT);
        return std::nullopt;
    }
    p.nouveau = *nouveau;
    p.ancien = *ancien;
    return p;
}

// A descriptor closed with its holder.
struct Descripteur {
    int fd = -1;
    ~Descripteur()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Writes the record `nom` of the pairs into the program folder `programme` (8-bit path), locked
// through `verrou` from before it takes its name; false (error set) when it is not in place.
bool EcritJournal(const std::string& programme, std::string_view cle, const std::string& nom,
                  const std::vector<Paire>& paires, Descripteur& verrou)
{
    FichierTemporaire journal(programme + "/" + nom);
    if (journal.Descripteur() < 0)
        return false;
    verrou.fd = ::dup(journal.Descripteur());
    if (verrou.fd < 0 || ::flock(verrou.fd, LOCK_EX) != 0) {
        FixeErreurFichier(errno);
        return false;
    }
    const std::string texte = TexteJournal(cle, nom, paires);
    return EcritBrut(journal.Descripteur(), texte.data(), texte.size()) == static_cast<int64_t>(texte.size()) &&
           Permis(EtapeEcritureGroupee::Journal) && journal.Valide();
}

// What a group whose files `chemins` ended as `fins` did; `erreur`: the first failure's.
BilanEcritures BilanDe(const std::vector<std::string>& chemins, const std::vector<FinPaire>& fins, int erreur,
                       bool journal)
{
    BilanEcritures b;
    bool attente = false;
    for (size_t i = 0; i < fins.size(); ++i) {
        if (fins[i] == FinPaire::Faite) {
            b.places.push_back(chemins[i]);
        } else {
            attente = attente || Attend(fins[i]);
            if (b.cheminEnEchec.empty())
                b.cheminEnEchec = chemins[i];
        }
    }
    if (b.cheminEnEchec.empty())
        return {};
    b.erreur = erreur;
    b.issue = journal && attente ? IssueEcritures::Differees
              : b.places.empty() ? IssueEcritures::Aucune
                                 : IssueEcritures::Partielles;
    if (b.issue != IssueEcritures::Partielles)
        b.places.clear();
    return b;
}

// The end of a group: its bilan; the temporary files neither put in place nor recorded removed.
BilanEcritures Termine(std::vector<std::string>& chemins, std::vector<std::unique_ptr<FichierTemporaire>>& temporaires,
                       const std::vector<FinPaire>& fins, int erreur, bool journal)
{
    for (size_t i = 0; i < temporaires.size(); ++i)
        if (fins[i] == FinPaire::Faite)
            temporaires[i]->Garde();
    temporaires.clear();
    const BilanEcritures b = BilanDe(chemins, fins, erreur, journal);
    chemins.clear();
    FixeErreurFichier(b.erreur);
    return b;
}

// Why a group of the program folder `programme` cannot be all or none: no key (`cle` false),
// no lock (`erreurVerrou`), or no record (`erreurJournal`, the failure of its writing).
std::string TexteSansGarantie(const std::string& programme, bool cle, int erreurVerrou, int erreurJournal)
{
    RaisonSansCle r;
    if (!cle) {
        r = RaisonCleAbsente(programme);
    } else {
        const std::string raison = RaisonEchecEcriture(programme + "/", erreurVerrou ? erreurVerrou : erreurJournal);
        const std::string dossier = CheminAffichage(programme) + (raison.empty() ? "" : " (" + raison + ")");
        r.cause = Complete(erreurVerrou ? textes::SansVerrou : textes::SansReleve, {dossier});
        r.remede = Complete(textes::CleDossierInscriptible, {CheminAffichage(programme)});
    }
    if (r.cause.empty())
        return {};
    return Complete(textes::EcrituresSansGarantie, {r.cause, r.remede});
}

// The proven records of the program folder open as `programme` (by the walk of its 8-bit path
// `chemin`): their names; with `autres`, the paths of the records nothing proves.
std::vector<std::string> NomsJournaux(const std::string& chemin, const std::optional<std::string>& cle,
                                      std::vector<std::string>* autres)
{
    std::vector<std::string> noms;
    const RacineSansLien racine(chemin, true);
    racine.Parcourt("", 0, [&](const EntreeSansLien& e) {
        if (e.genre != GenreEntree::Fichier || !e.nom.starts_with(DebutJournal))
            return true;
        const std::optional<std::string_view> debut = cle ? DebutNomProuve(*cle, e.nom) : std::nullopt;
        if (debut && *debut == DebutJournal)
            noms.push_back(e.nom);
        else if (autres)
            autres->push_back(NomDepuisSysteme(chemin + "/" + e.nom));
        return true;
    });
    return noms;
}

// What SignaleBilanEcritures and RegleEcrituresGroupees said once already in this process.
std::mutex gDitsVerrou;
std::set<std::string> gDits;

bool PremiereFois(const std::string& texte)
{
    const std::lock_guard<std::mutex> garde(gDitsVerrou);
    return gDits.insert(texte).second;
}

} // namespace

EcritureGroupee::EcritureGroupee() : verrou_(std::make_unique<VerrouProgramme>(RepertoireProgramme(), true))
{
    if (!verrou_->Tenu())
        erreurVerrou_ = DerniereErreurFichier();
}
EcritureGroupee::~EcritureGroupee() = default;

size_t EcritureGroupee::Nombre() const
{
    return chemins_.size();
}

bool EcritureGroupee::Ajoute(std::string_view chemin, void (*ecrit)(EcritureTamponnee&, void*), void* contexte)
{
    if (echoue_)
        return false;
    // Another group of the program folder still running once the wait ran out or was stopped.
    if (erreurVerrou_ == EWOULDBLOCK || erreurVerrou_ == ECANCELED) {
        Echoue(std::string(chemin), erreurVerrou_);
        echec_.issue = IssueEcritures::Empechees;
        return false;
    }
    FixeErreurFichier(0);
    auto temporaire = std::make_unique<FichierTemporaire>(chemin);
    bool ok = temporaire->Descripteur() >= 0;
    EmpreinteContenu empreinte;
    if (ok) {
        EcritureTamponnee e(temporaire->Descripteur());
        e.Observe([](std::string_view piece, void* c) { static_cast<EmpreinteContenu*>(c)->Ajoute(piece); }, &empreinte);
        ecrit(e, contexte);
        ok = e.Termine() && temporaire->Prepare() && Permis(EtapeEcritureGroupee::Temporaire, chemins_.size());
    }
    if (!ok) {
        Echoue(std::string(chemin), DerniereErreurFichier());
        return false;
    }
    chemins_.emplace_back(chemin);
    temporaires_.push_back(std::move(temporaire));
    empreintes_.push_back(empreinte.Fin());
    return true;
}

bool EcritureGroupee::Ajoute(std::string_view chemin, std::string_view contenu)
{
    return Ajoute(chemin, [contenu](EcritureTamponnee& e) { e.Ajoute(contenu); });
}

BilanEcritures EcritureGroupee::Echoue(std::string chemin, int erreur)
{
    echoue_ = true;
    echec_ = BilanAucune(std::move(chemin), erreur);
    temporaires_.clear();   // their files removed
    chemins_.clear();
    empreintes_.clear();
    FixeErreurFichier(erreur);
    return echec_;
}

BilanEcritures EcritureGroupee::Valide()
{
    if (echoue_) {
        FixeErreurFichier(echec_.erreur);
        return echec_;
    }
    if (temporaires_.empty())
        return {};
    std::vector<Paire> paires;
    for (size_t i = 0; i < temporaires_.size(); ++i) {
        std::optional<Paire> p = PaireDe(*temporaires_[i], empreintes_[i]);
        if (!p)
            return Echoue(chemins_[i], DerniereErreurFichier());
        paires.push_back(std::move(*p));
    }
    empreintes_.clear();
    int erreur = 0;
    const std::optional<std::string> cle = CleDuProgramme();
    const std::string programme = RepertoireProgramme();
    const std::string nom = cle ? NomProuve(*cle, DebutJournal) : std::string();
    Descripteur verrou;
    // Without a key, the program folder's lock or a record in place (a program folder that
    // cannot be written): one after the other, the first failure ending the group, and said.
    if (!cle || !verrou_->Tenu() || !EcritJournal(programme, *cle, nom, paires, verrou)) {
        const std::string sansGarantie = TexteSansGarantie(programme, cle.has_value(), verrou_->Tenu() ? 0 : erreurVerrou_,
                                                           DerniereErreurFichier());
        BilanEcritures b = Termine(chemins_, temporaires_, PlacePaires(paires, false, erreur), erreur, false);
        b.sansGarantie = sansGarantie;
        return b;
    }
    Descripteur dossier{::open(CheminSysteme(programme).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dossier.fd >= 0)
        ::fsync(dossier.fd);
    // From here the record answers for the temporary files.
    for (const auto& t : temporaires_)
        t->Garde();
    const std::vector<FinPaire> fins = PlacePaires(paires, true, erreur);
    if (dossier.fd >= 0 && std::none_of(fins.begin(), fins.end(), Attend))
        RetireJournal(dossier.fd, nom);
    return Termine(chemins_, temporaires_, fins, erreur, true);
}

BilanReglementEcritures RegleEcrituresGroupees()
{
    BilanReglementEcritures bilan;
    const VerrouProgramme verrou(RepertoireProgramme());
    const std::optional<std::string> cle = CleDuProgramme();
    const std::string programme = CheminSysteme(RepertoireProgramme());
    std::vector<std::string> autres;
    const std::vector<std::string> noms = NomsJournaux(programme, cle, &autres);
    Descripteur dossier{::open(programme.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (cle && verrou.Tenu() && dossier.fd >= 0)
        for (const std::string& nom : noms)
            RegleJournal(dossier.fd, nom, NomDepuisSysteme(programme + "/" + nom), *cle, bilan);
    autres.insert(autres.end(), bilan.nonProuves.begin(), bilan.nonProuves.end());
    bilan.nonProuves.clear();
    for (const std::string& chemin : autres)
        if (PremiereFois(chemin))
            bilan.nonProuves.push_back(chemin);
    return bilan;
}

std::vector<TemporaireRetenu> TemporairesRetenus()
{
    std::vector<TemporaireRetenu> retenus;
    const std::optional<std::string> cle = CleDuProgramme();
    if (!cle)
        return retenus;
    const std::string programme = CheminSysteme(RepertoireProgramme());
    Descripteur dossier{::open(programme.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dossier.fd < 0)
        return retenus;
    for (const std::string& nom : NomsJournaux(programme, cle, nullptr)) {
        Descripteur fd{::openat(dossier.fd, nom.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
        const std::string texte = fd.fd >= 0 ? TexteJournalOuvert(dossier.fd, nom, fd.fd, false) : std::string();
        if (const std::optional<std::vector<Paire>> paires = texte.empty() ? std::nullopt : LitJournal(*cle, nom, texte))
            for (const Paire& p : *paires)
                retenus.push_back({.nom = p.temporaire,
                                   .empreinte = p.empreinteNouveau,
                                   .taille = p.nouveau.taille,
                                   .peripherique = p.nouveau.peripherique,
                                   .inode = p.nouveau.inode});
    }
    return retenus;
}

void FixeCrochetEcritureGroupee(CrochetEcritureGroupee crochet)
{
    gCrochet = crochet;
}

void EcritureGroupee::Refuse(std::string_view chemin, int erreur)
{
    if (!echoue_)
        Echoue(std::string(chemin), erreur);
}

std::string TexteBilanEcritures(const BilanEcritures& bilan)
{
    if (bilan.issue == IssueEcritures::Faites)
        return {};
    FixeErreurFichier(bilan.erreur);
    if (bilan.issue == IssueEcritures::Empechees)
        return TexteEcrituresEmpechees(bilan.erreur);
    const std::string fichier = CheminEtRaisonEchec(bilan.cheminEnEchec);
    if (bilan.issue == IssueEcritures::Aucune)
        return Complete(textes::EcrituresAucune, {fichier});
    if (bilan.issue == IssueEcritures::Differees)
        return Complete(textes::EcrituresDifferees, {fichier});
    std::string places;
    for (const std::string& p : bilan.places)
        places += (places.empty() ? "" : ", ") + CheminAffichage(p);
    return Complete(textes::EcrituresPartielles, {fichier, places});
}

void SignaleBilanEcritures(const BilanEcritures& bilan, std::string_view suite)
{
    if (bilan.issue != IssueEcritures::Faites) {
        const std::string texte = TexteBilanEcritures(bilan) + std::string(suite);
        if (bilan.issue == IssueEcritures::Differees)
            Messages().Avertissement("", texte);
        else
            Messages().Erreur("", texte);
    }
    if (!bilan.sansGarantie.empty() && PremiereFois(bilan.sansGarantie))
        Messages().Avertissement("", bilan.sansGarantie);
}

std::string TexteReglementEcritures(const BilanReglementEcritures& bilan)
{
    std::string texte;
    const auto ligne = [&texte](std::string_view modele, const std::vector<std::string>& chemins) {
        if (chemins.empty())
            return;
        std::string liste;
        for (const std::string& c : chemins)
            liste += (liste.empty() ? "" : ", ") + CheminAffichage(c);
        texte += (texte.empty() ? "" : "\n") + Complete(modele, {liste});
    };
    ligne(textes::ReglementAcheve, bilan.acheves);
    ligne(textes::ReglementEnAttente, bilan.enAttente);
    ligne(textes::ReglementDossierAbsent, bilan.dossiersAbsents);
    ligne(textes::ReglementLaisse, bilan.laisses);
    ligne(textes::ReglementNonProuve, bilan.nonProuves);
    return texte;
}

} // namespace plat
