#include "themes/JournalInstallation.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "dossier/DossierOuvert.h"
#include "platform/CleProgramme.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/Ini.h"
#include "platform/TexteAnsi.h"
#include "themes/Empreinte.h"
#include "themes/Textes.h"
#include "themes/Theme.h"

namespace installation_theme {

namespace {

using plat::GenreEntree;
using plat::ResultatDeplacement;

constexpr std::string_view PrefixeEntete = "installation-theme ";
constexpr int VersionJournal = 4;
constexpr size_t LongueurJeton = 32;   // hexadecimal digits
constexpr uint64_t MaxOctetsJeton = 64 << 10;
constexpr long long MaxOctetsJournal = 64LL << 20;
constexpr size_t LongueurSuffixe = 6;   // as mkdtemp's
constexpr int ProfondeurSansBorne = 1 << 20;
constexpr int EssaisNoms = 100;
constexpr uint64_t KoMarge = 64;   // beyond the journal's size, in what a full disk must free
constexpr std::string_view ContenuMarque = "Dossier de sauvegarde d'une installation de theme\r\n";

CrochetInstallationTheme gCrochet = nullptr;

// ---- names

bool EstAlphanumerique(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A suffix of the private folders: LongueurSuffixe letters or digits.
bool EstSuffixe(std::string_view s)
{
    return s.size() == LongueurSuffixe && std::all_of(s.begin(), s.end(), EstAlphanumerique);
}

std::string NouveauSuffixe()
{
    return plat::TirageAleatoire("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", LongueurSuffixe);
}

bool EstJeton(std::string_view s)
{
    return s.size() == LongueurJeton &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The system folder as the token's record names it: its full path, links resolved (empty when
// it cannot be reached).
std::string CheminCanonique(std::string_view repSysteme)
{
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::canonical(plat::CheminSysteme(repSysteme), ec);
    return ec ? std::string() : p.string() + "\n";
}

std::string DossierDesJetons()
{
    return JoinChemin(plat::RepertoireProgramme(), std::string(DossierJetons));
}

// Removes the token's record when it names this system folder (a copy of the dossier leaves
// the original's alone).
void OublieJeton(const Chantier& c, std::string_view jeton)
{
    if (!JetonProuve(jeton, c.systeme) || !Permis())
        return;
    const plat::RacineSansLien jetons(DossierDesJetons());
    if (jetons.Valide())
        jetons.SupprimeFichier(jeton);
}

// The suffix of a private folder's name of that prefix, or nothing.
std::optional<std::string_view> SuffixePrive(std::string_view nom, std::string_view prefixe)
{
    if (!nom.starts_with(prefixe) || !EstSuffixe(nom.substr(prefixe.size())))
        return std::nullopt;
    return nom.substr(prefixe.size());
}

// Date and number of a backup folder's name ("sauvegarde_theme_<date>[_<n>]"), nothing for
// another name.
std::optional<std::pair<std::string, long>> CleSauvegarde(std::string_view nom)
{
    constexpr size_t LongueurDate = 19;   // 2024-01-31_12-00-00
    if (!nom.starts_with(PrefixeSauvegarde) || nom.size() < PrefixeSauvegarde.size() + LongueurDate)
        return std::nullopt;
    const std::string_view date = nom.substr(PrefixeSauvegarde.size(), LongueurDate);
    for (size_t i = 0; i < date.size(); ++i) {
        const char attendu = i == 4 || i == 7 || i == 13 || i == 16 ? '-' : i == 10 ? '_' : '0';
        if (attendu == '0' ? !(date[i] >= '0' && date[i] <= '9') : date[i] != attendu)
            return std::nullopt;
    }
    std::string_view suite = nom.substr(PrefixeSauvegarde.size() + LongueurDate);
    long n = 1;
    if (!suite.empty()) {
        if (suite.size() < 2 || suite.size() > 9 || suite[0] != '_' ||
            suite.substr(1).find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        n = std::stol(std::string(suite.substr(1)));
    }
    return std::make_pair(std::string(date), n);
}

// A temporary file of the journal's writing (plat::EcritFichierAtomique): a name that the
// program folder's key proves it gave one.
bool EstTemporaireJournal(std::string_view nom)
{
    return plat::EstNomTemporaireProuve(nom, NomJournal);
}

// A folder of backups being removed: the prefix and a backup's name.
bool EstSuppression(std::string_view nom)
{
    return nom.starts_with(PrefixeSuppression) && CleSauvegarde(nom.substr(PrefixeSuppression.size()));
}

// A relative name of a journal's move: components neither empty, "." nor "..", without "\" or
// a null byte, the first none of the installations' own.
bool EstNomDeplacement(std::string_view nom)
{
    if (nom.empty() || nom.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
        return false;
    if (EstNomReserveInstallationTheme(nom.substr(0, nom.find('/'))))
        return false;
    for (size_t debut = 0; debut <= nom.size();) {
        const size_t fin = std::min(nom.find('/', debut), nom.size());
        const std::string_view c = nom.substr(debut, fin - debut);
        if (c.empty() || c == "." || c == "..")
            return false;
        debut = fin + 1;
    }
    return true;
}

// The 8-bit path of a name of the system folder, for the messages.
std::string CheminAffiche(const Chantier& c, std::string_view relatif)
{
    return JoinChemin(c.systeme, RemplaceTout(plat::NomDepuisSysteme(relatif), "/", "\\"));
}

// `echec` gets the path of `relatif` and why the last operation failed; false.
bool Echoue(const Chantier& c, std::string_view relatif, std::string& echec)
{
    echec = plat::CheminEtRaisonEchec(CheminAffiche(c, relatif));
    return false;
}

// ---- the journal's text

std::string Echappe(std::string_view texte)
{
    static constexpr char Hexa[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(texte.size());
    for (const char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == '%' || u == 0x7f) {
            r += '%';
            r += Hexa[u >> 4];
            r += Hexa[u & 15];
        } else {
            r += c;
        }
    }
    return r;
}

bool Desechappe(std::string_view texte, std::string& r)
{
    r.clear();
    const auto hexa = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '%') {
            r += texte[i];
            continue;
        }
        if (i + 2 >= texte.size())
            return false;
        const int h = hexa(texte[i + 1]), b = hexa(texte[i + 2]);
        if (h < 0 || b < 0)
            return false;
        r += static_cast<char>(h * 16 + b);
        i += 2;
    }
    return true;
}

constexpr std::string_view NomsPhases[] = {"prepare", "valide", "annule", "retrait"};

void EcritDeplacement(plat::EcritureTamponnee& e, const Deplacement& d)
{
    e.Ajoute(d.ancien ? "A " : "N ");
    e.Ajoute(std::to_string(d.identite.peripherique) + " " + std::to_string(d.identite.inode) + " " +
             std::to_string(d.identite.naissance) + " ");
    if (!d.ancien) {
        e.Ajoute(Echappe(d.nouveau));
        e.Ajoute(" ");
    }
    e.Ajoute(Echappe(d.dossier));
    e.Ajoute("\n");
}

template <class Entier>
bool LitNombre(std::string_view texte, Entier& n)
{
    const char* fin = texte.data() + texte.size();
    const auto [p, ec] = std::from_chars(texte.data(), fin, n);
    return !texte.empty() && texte.size() <= 20 && ec == std::errc() && p == fin;
}

// The fields of a line, split at each space.
std::vector<std::string_view> Champs(std::string_view ligne)
{
    std::vector<std::string_view> champs;
    for (size_t debut = 0;;) {
        const size_t fin = std::min(ligne.find(' ', debut), ligne.size());
        champs.push_back(ligne.substr(debut, fin - debut));
        if (fin == ligne.size())
            return champs;
        debut = fin + 1;
    }
}

// One move's line: "A <identity> <name>" or "N <identity> <extracted name> <name>", the
// identity being the device, inode and birth numbers (none in a journal of version 1).
bool LitDeplacement(std::string_view ligne, Deplacement& d, bool identite)
{
    const std::vector<std::string_view> champs = Champs(ligne);
    const size_t i = identite ? 3 : 0;
    d.ancien = champs[0] == "A";
    if (!(d.ancien ? champs.size() == 2 + i : champs[0] == "N" && champs.size() == 3 + i))
        return false;
    if ((identite && (!LitNombre(champs[1], d.identite.peripherique) || !LitNombre(champs[2], d.identite.inode) ||
                      !LitNombre(champs[3], d.identite.naissance))) ||
        !Desechappe(champs.back(), d.dossier) || !EstNomDeplacement(d.dossier))
        return false;
    return d.ancien || (Desechappe(champs[1 + i], d.nouveau) && EstNomDeplacement(d.nouveau));
}

// The lines of a text whose every line ends with "\n".
bool Lignes(std::string_view texte, std::vector<std::string_view>& lignes)
{
    for (size_t debut = 0; debut < texte.size();) {
        const size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos)
            return false;
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return true;
}

// The private names of a journal: exactly the installation's own, both folders of one suffix.
bool NomsPrivesValides(const Journal& j)
{
    const auto suffixe = SuffixePrive(j.nouveaux, PrefixeNouveaux);
    return suffixe && j.anciens == std::string(PrefixeAnciens) + std::string(*suffixe) &&
           CleSauvegarde(j.sauvegarde).has_value();
}

bool AnalyseJournal(std::string_view texte, Journal& j)
{
    int version = 0;
    for (int v = 1; v <= VersionJournal; ++v)
        if (texte.starts_with(std::string(PrefixeEntete) + std::to_string(v) + "\n"))
            version = v;
    if (version == 0)
        return false;
    // The header, the phase, the theme (from version 3), the token (from version 4), the three
    // private names and "fin" around the moves. Longer than any installation writes: refused
    // before its lines are split.
    const size_t p = 2 + (version >= 3) + (version >= 4);   // the first private name's line
    if (static_cast<size_t>(std::count(texte.begin(), texte.end(), '\n')) > p + 4 + MaxDeplacementsJournal)
        return false;
    std::vector<std::string_view> lignes;
    if (!Lignes(texte, lignes) || lignes.size() < p + 4 || lignes.back() != "fin")
        return false;
    const auto phase = std::find(std::begin(NomsPhases), std::end(NomsPhases), lignes[1]);
    if (phase == std::end(NomsPhases))
        return false;
    j = Journal{};
    j.version = version;
    j.phase = static_cast<Phase>(phase - std::begin(NomsPhases));
    // Version 1 wrote "prepare" and "valide" only; "retrait" came with version 4.
    if ((version == 1 && j.phase == Phase::Annule) || (version < 4 && j.phase == Phase::Retrait))
        return false;
    if (version >= 4) {
        j.jeton = std::string(lignes[3]);
        if (!EstJeton(j.jeton))
            return false;
    }
    if ((version >= 3 && !Desechappe(lignes[2], j.theme)) || !Desechappe(lignes[p], j.nouveaux) ||
        !Desechappe(lignes[p + 1], j.anciens) || !Desechappe(lignes[p + 2], j.sauvegarde) || !NomsPrivesValides(j))
        return false;
    j.deplacements.reserve(lignes.size() - p - 4);
    for (size_t i = p + 3; i + 1 < lignes.size(); ++i) {
        Deplacement d;
        if (!LitDeplacement(lignes[i], d, version >= 2))
            return false;
        j.deplacements.push_back(std::move(d));
    }
    return true;
}

// The journal, read only when it is a regular file of a bounded size, and only when it names
// what an installation of this program makes.
bool LitJournal(const Chantier& c, Journal& j, uint64_t& taille)
{
    const auto texte = c.racine.LitFichier(NomJournal, MaxOctetsJournal);
    taille = texte ? texte->size() : 0;
    return texte && AnalyseJournal(*texte, j);
}

// The journal, then its token's record (a kill between the two leaves a record of no use).
bool SupprimeJournal(const Chantier& c, const Journal& j, std::string& echec)
{
    if (!Permis() || (!c.racine.SupprimeFichier(NomJournal) && plat::DerniereErreurFichier() != ENOENT))
        return Echoue(c, NomJournal, echec);
    OublieJeton(c, j.jeton);
    return true;
}

// ---- the moves

struct Extremites {
    std::string de, vers;
};
Extremites ExtremitesDe(const Journal& j, const Deplacement& d)
{
    return d.ancien ? Extremites{d.dossier, j.anciens + "/" + d.dossier}
                    : Extremites{j.nouveaux + "/" + d.nouveau, d.dossier};
}

// `echec` gets the target of a move not done and why; false.
bool EchecDeplacement(const Chantier& c, ResultatDeplacement r, std::string_view vers, std::string& echec)
{
    if (r != ResultatDeplacement::Echec)
        plat::FixeErreurFichier(r == ResultatDeplacement::SourceAutre ? ENOENT : EEXIST);
    return Echoue(c, vers, echec);
}

// Undoes, in the reverse order, the moves that this process made: an entry goes back only when
// it is the one recorded (a move not done is passed over) and its former place is free.
bool Recule(const Chantier& c, const Journal& j, std::string& echec)
{
    bool ok = true;
    for (auto it = j.deplacements.rbegin(); it != j.deplacements.rend(); ++it) {
        const Extremites x = ExtremitesDe(j, *it);
        const ResultatDeplacement r = c.racine.Deplace(x.vers, x.de, &it->identite, true, PermisArbre);
        if (r != ResultatDeplacement::Fait && r != ResultatDeplacement::SourceAutre && ok)
            ok = EchecDeplacement(c, r, x.de, echec);
    }
    return ok;
}

// Where a settling puts what a move of the archive's brought into the dossier: below the
// journal's backup folder, which is kept.
std::string Retrait(const Journal& j, const Deplacement& d)
{
    return j.sauvegarde + "/" + d.dossier;
}

bool AIdentite(const Chantier& c, std::string_view relatif, const plat::IdentiteEntree& identite)
{
    plat::IdentiteEntree trouvee;
    return c.racine.Genre(relatif, &trouvee) != GenreEntree::Absent && trouvee == identite;
}

// The dossier's settings and screens: no installation brings them into a dossier that lacks
// them (it cannot be opened without them), so a move of the archive's onto one of them is
// believed only after the move that set the dossier's own aside.
bool EstNomDuDossier(std::string_view nom)
{
    return plat::EgalSansCasse(nom, "config.conf") || plat::EgalSansCasse(nom, "config");
}

// The number of moves done, when the identities prove of every move that it is done (its
// entry at its target only) or not (at its source, or where a settling put it back, only), the
// done ones first as an installation makes them; nothing otherwise, or when the journal's
// token is not this program's for this folder, or a move would take the dossier's settings or
// screens out without putting its own back.
std::optional<size_t> FaitsProuves(const Chantier& c, const Journal& j)
{
    if (j.version < VersionJournal || !JetonProuve(j.jeton, c.systeme))
        return std::nullopt;
    size_t faits = 0;
    for (size_t i = 0; i < j.deplacements.size(); ++i) {
        const Deplacement& d = j.deplacements[i];
        if (!d.ancien && EstNomDuDossier(d.dossier) &&
            std::none_of(j.deplacements.begin(), j.deplacements.begin() + static_cast<std::ptrdiff_t>(i),
                         [&](const Deplacement& a) { return a.ancien && a.dossier == d.dossier; }))
            return std::nullopt;
        const Extremites x = ExtremitesDe(j, d);
        const bool fait = AIdentite(c, x.vers, d.identite);
        const bool nonFait = AIdentite(c, x.de, d.identite) || (!d.ancien && AIdentite(c, Retrait(j, d), d.identite));
        if (fait == nonFait || (fait && i != faits))
            return std::nullopt;
        faits += fait;
    }
    return faits;
}

// Undoes, in the reverse order, the first `faits` moves, proven done: what the dossier had goes
// back to its place, what the archive brought goes below the backup folder, never to a folder
// that is then removed (identities prove which entry moved, not that a journal is true).
bool ReculeProuve(const Chantier& c, const Journal& j, size_t faits, std::string& echec)
{
    for (size_t i = faits; i-- > 0;) {
        const Deplacement& d = j.deplacements[i];
        const Extremites x = ExtremitesDe(j, d);
        const std::string vers = d.ancien ? x.de : Retrait(j, d);
        const ResultatDeplacement r = c.racine.Deplace(x.vers, vers, &d.identite, true, PermisArbre);
        if (r != ResultatDeplacement::Fait)
            return EchecDeplacement(c, r, vers, echec);
    }
    return true;
}

// ---- the extracted files' records

// The head of the records of an installation's extracted files; its token follows.
constexpr std::string_view EnteteRegistre = "fichiers-installation-theme 1\n";
constexpr size_t LongueurEmpreinte = 64;   // hexadecimal digits

// How the records of an extracted folder read.
enum class EtatRegistre {
    Absent,      // no records
    Etranger,    // a file of that name that is not an installation's records
    NonProuve,   // an installation's, not believed: its token is not this program's for this folder
    Prouve,
};

bool EstEmpreinte(std::string_view s)
{
    return s.size() == LongueurEmpreinte &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// One record: "<size> <print> <name>".
bool LitExtrait(std::string_view ligne, Extraits& extraits)
{
    const std::vector<std::string_view> champs = Champs(ligne);
    std::string nom;
    FichierExtrait f;
    if (champs.size() != 3 || !LitNombre(champs[0], f.taille) || !EstEmpreinte(champs[1]) ||
        !Desechappe(champs[2], nom) || !EstNomDeplacement(nom))
        return false;
    f.empreinte = std::string(champs[1]);
    extraits[std::move(nom)] = std::move(f);   // a later one of the same name replaced the file
    return true;
}

// The records of the extracted folder `nouveaux`, read only when they are a regular file of a
// bounded size; `extraits` filled only when they are believed (Prouve), `jeton` gets their
// token. A kill while a record was written leaves its line cut: not read.
EtatRegistre LitRegistre(const Chantier& c, std::string_view nouveaux, Extraits& extraits, std::string& jeton)
{
    extraits.clear();
    const std::string chemin = std::string(nouveaux) + "/" + std::string(NomRegistreExtraits);
    if (c.racine.Genre(chemin) == GenreEntree::Absent)
        return EtatRegistre::Absent;
    const auto texte = c.racine.LitFichier(chemin, MaxOctetsJournal);
    if (!texte || !texte->starts_with(EnteteRegistre))
        return EtatRegistre::Etranger;
    const std::string_view entiers = std::string_view(*texte).substr(0, texte->rfind('\n') + 1);
    if (static_cast<size_t>(std::count(entiers.begin(), entiers.end(), '\n')) > 2 + MaxEntreesArchiveTheme)
        return EtatRegistre::NonProuve;
    std::vector<std::string_view> lignes;
    if (!Lignes(entiers, lignes) || lignes.size() < 2 || !EstJeton(lignes[1]))
        return EtatRegistre::NonProuve;
    jeton = std::string(lignes[1]);
    for (size_t i = 2; i < lignes.size(); ++i) {
        if (!LitExtrait(lignes[i], extraits)) {
            extraits.clear();
            return EtatRegistre::NonProuve;
        }
    }
    if (JetonProuve(jeton, c.systeme))
        return EtatRegistre::Prouve;
    extraits.clear();
    return EtatRegistre::NonProuve;
}

// The extracted files that the installation of `j` proves it wrote: those this process noted,
// or its records when they are believed and of its token (none otherwise).
const Extraits& ExtraitsProuves(const Chantier& c, Journal& j)
{
    if (!j.extraitsConnus) {
        std::string jeton;
        if (LitRegistre(c, j.nouveaux, j.extraits, jeton) != EtatRegistre::Prouve || jeton != j.jeton)
            j.extraits.clear();
        j.extraitsConnus = true;
    }
    return j.extraits;
}

// ---- folders

// The two private folders of an installation.
enum class Prive { Anciens, Nouveaux };

// True for a file at the top of a private folder of that kind that the installation wrote for
// itself: the set-aside folder's mark; the extracted folder's records and file in writing.
bool EstFichierDeService(Prive genre, const plat::EntreeSansLien& e)
{
    if (e.profondeur != 0 || e.genre != GenreEntree::Fichier)
        return false;
    return genre == Prive::Anciens ? e.nom == MarqueSauvegardeTheme
                                   : e.nom == NomRegistreExtraits || e.nom == NomExtractionEnCours;
}

// True for a folder that holds no file, in its sub-folders neither (links count as files). With
// `genre`, the files of the installation's own (EstFichierDeService) do not count. A folder that
// cannot be read wholly holds files.
bool SansFichier(const Chantier& c, std::string_view dossier, std::optional<Prive> genre = std::nullopt)
{
    bool fichier = false;
    const bool complet = c.racine.Parcourt(dossier, ProfondeurSansBorne, [&](const plat::EntreeSansLien& e) {
        fichier = e.genre != GenreEntree::Dossier && !(genre && EstFichierDeService(*genre, e));
        return !fichier;
    });
    return complet && !fichier;
}

bool SupprimeFichierPrive(const Chantier& c, std::string_view relatif, std::string& echec)
{
    if (!Permis() || (!c.racine.SupprimeFichier(relatif) && plat::DerniereErreurFichier() != ENOENT))
        return Echoue(c, relatif, echec);
    return true;
}

// Deletes from a private folder what the installation proves it put there itself: from the
// extracted folder, each file of `extraits` still of its size and print, the file it was
// extracting and its records; from the set-aside folder, its mark.
bool SupprimeCeQuIlAPlace(const Chantier& c, std::string_view dossier, Prive genre, const Extraits& extraits,
                          std::string& echec)
{
    const std::string d = std::string(dossier) + "/";
    if (genre == Prive::Anciens) {
        const std::string marque = d + std::string(MarqueSauvegardeTheme);
        return c.racine.LitFichier(marque, ContenuMarque.size()) != std::optional<std::string>(ContenuMarque) ||
               SupprimeFichierPrive(c, marque, echec);
    }
    for (const auto& [nom, f] : extraits) {
        const std::string chemin = d + nom;
        if (c.racine.Genre(chemin) != GenreEntree::Fichier)
            continue;
        const std::optional<std::string> octets = c.racine.LitFichier(chemin, f.taille);
        if (octets && octets->size() == f.taille && TEmpreinte::De(*octets) == f.empreinte &&
            !SupprimeFichierPrive(c, chemin, echec))
            return false;
    }
    const std::string enCours = d + std::string(NomExtractionEnCours);
    if (c.racine.Genre(enCours) == GenreEntree::Fichier && !SupprimeFichierPrive(c, enCours, echec))
        return false;
    Extraits lus;
    std::string jeton;
    const EtatRegistre registre = LitRegistre(c, dossier, lus, jeton);
    return registre == EtatRegistre::Absent || registre == EtatRegistre::Etranger ||
           SupprimeFichierPrive(c, d + std::string(NomRegistreExtraits), echec);
}

// A backup that holds what a settling kept: without the installations' mark, never pruned.
bool Demarque(const Chantier& c, std::string_view sauvegarde, std::string& echec)
{
    const std::string marque = std::string(sauvegarde) + "/" + std::string(MarqueSauvegardeTheme);
    return c.racine.Genre(marque) != GenreEntree::Fichier || SupprimeFichierPrive(c, marque, echec);
}

// The one way a private folder of an installation leaves the system folder, whatever settles the
// installation: what the installation proves it put there itself and unchanged is deleted
// (SupprimeCeQuIlAPlace, with the extracted files `extraits`), then the folder goes whole to
// `sauvegarde`/`sous` (to `sauvegarde` itself when `sous` is empty; its folders made, nothing
// replaced), or is removed when it holds no file; the backup that holds it is unmarked. Only the
// installation's own names, never through a link (a private name that is no folder is left
// alone); it may be cut short and run again.
bool RangeDossierPrive(const Chantier& c, std::string_view dossier, Prive genre, const Extraits& extraits,
                       std::string_view sauvegarde, std::string_view sous, std::string& echec)
{
    const std::string cible = std::string(sauvegarde) + (sous.empty() ? "" : "/") + std::string(sous);
    if (c.racine.Genre(dossier) == GenreEntree::Dossier) {
        if (!SupprimeCeQuIlAPlace(c, dossier, genre, extraits, echec))
            return false;
        if (SansFichier(c, dossier)) {
            if (!c.racine.Supprime(dossier, PermisArbre))
                return Echoue(c, dossier, echec);
        } else {
            const ResultatDeplacement r = c.racine.Deplace(dossier, cible, nullptr, true, PermisArbre);
            if (r != ResultatDeplacement::Fait)
                return EchecDeplacement(c, r, cible, echec);
        }
    }
    return c.racine.Genre(cible) == GenreEntree::Absent || Demarque(c, sauvegarde, echec);
}

// The folder below the journal's backup that keeps what a private folder held: `base`, or
// "<base>_2"… when a move's first component has that name (what a roll-back takes out of the
// dossier's places, and what a finished installation set aside, lie there under those names).
std::string SousDossier(const Journal& j, std::string_view base)
{
    std::string nom(base);
    for (int n = 2;; ++n) {
        const bool pris = std::any_of(j.deplacements.begin(), j.deplacements.end(), [&](const Deplacement& d) {
            return plat::EgalSansCasse(std::string_view(d.dossier).substr(0, d.dossier.find('/')), nom);
        });
        if (!pris)
            return nom;
        nom = std::string(base) + "_" + std::to_string(n);
    }
}

// Both private folders of a journal's installation into its backup (RangeDossierPrive), its
// extracted files deleted only as `extraits` proves them.
bool RangeDossiersPrives(const Chantier& c, const Journal& j, const Extraits& extraits, std::string& echec)
{
    return RangeDossierPrive(c, j.nouveaux, Prive::Nouveaux, extraits, j.sauvegarde, SousDossier(j, RetraitNouveaux),
                             echec) &&
           RangeDossierPrive(c, j.anciens, Prive::Anciens, {}, j.sauvegarde, SousDossier(j, RetraitAnciens), echec);
}

// The end of a rolled-back installation: its private folders, its backup unmarked, its journal.
bool Nettoie(const Chantier& c, Journal& j, std::string& echec)
{
    return RangeDossiersPrives(c, j, ExtraitsProuves(c, j), echec) &&
           (c.racine.Genre(j.sauvegarde) != GenreEntree::Dossier || Demarque(c, j.sauvegarde, echec)) &&
           SupprimeJournal(c, j, echec);
}

// Where a settling kept the private folders of a journal's installation below its backup (in
// the fields of `b` that name none yet), and whether that backup holds what a roll-back took out
// of the dossier's places or what a finished installation set aside (also when a settling cut
// short moved it there).
void NommeGardes(const Chantier& c, const Journal& j, Bilan& b)
{
    for (const auto& [base, champ] : {std::pair{RetraitNouveaux, &b.nouveaux}, std::pair{RetraitAnciens, &b.anciens}}) {
        const std::string sous = j.sauvegarde + "/" + SousDossier(j, base);
        if (champ->empty() && c.racine.Genre(sous) == GenreEntree::Dossier)
            *champ = CheminAffiche(c, sous);
    }
    const bool retraits = std::any_of(j.deplacements.begin(), j.deplacements.end(), [&](const Deplacement& d) {
        const std::string ou = d.ancien ? j.sauvegarde + "/" + d.dossier : Retrait(j, d);
        return d.ancien == (b.issue == Issue::Terminee) && c.racine.Genre(ou) != GenreEntree::Absent;
    });
    if (b.sauvegarde.empty() && retraits)
        b.sauvegarde = CheminAffiche(c, j.sauvegarde);
}

// Retires an installation whose moves nothing proves, touching none of the dossier's places:
// the phase Retrait and a new backup's name written first, then both private folders into that
// backup (RangeDossierPrive, none of its extracted files believed: kept whole), then the journal.
// Each step may be cut short and run again.
bool Retire(const Chantier& c, Journal& j, Bilan& b, std::string& echec)
{
    // A name that became another backup since (it holds the mark of the pruned ones) is not used.
    // A retirement taken up again may have put the private folders there before: when that
    // backup is gone, what they held is not known.
    b.retraitVide = j.phase != Phase::Retrait ||
                    c.racine.Genre(j.sauvegarde + "/" + std::string(MarqueSauvegardeTheme)) != GenreEntree::Absent;
    if (b.retraitVide) {
        j.phase = Phase::Retrait;
        j.sauvegarde = NomSauvegarde(c);
        if (!EcritJournal(c, j))
            return Echoue(c, NomJournal, echec);
    }
    if (!RangeDossiersPrives(c, j, {}, echec))
        return false;
    if (c.racine.Genre(j.sauvegarde) == GenreEntree::Dossier) {
        b.sauvegarde = CheminAffiche(c, j.sauvegarde);
        NommeGardes(c, j, b);
    }
    return SupprimeJournal(c, j, echec);
}

// The backups that installations made beyond the SauvegardesThemeGardees most recent go, the
// one named `garde` always staying: each renamed first, so that one cut short is no backup any
// more (the next settling removes it), then deleted.
bool ElagueSauvegardes(const Chantier& c, std::string_view garde, std::string& echec)
{
    std::vector<std::pair<std::pair<std::string, long>, std::string>> sauvegardes;
    int gardees = SauvegardesThemeGardees;
    c.racine.Parcourt("", 0, [&](const plat::EntreeSansLien& e) {
        const auto cle = CleSauvegarde(e.nom);
        if (!cle || e.genre != GenreEntree::Dossier ||
            c.racine.Genre(e.nom + "/" + std::string(MarqueSauvegardeTheme)) != GenreEntree::Fichier)
            return true;
        if (e.nom == garde)
            --gardees;
        else
            sauvegardes.emplace_back(*cle, e.nom);
        return true;
    });
    std::sort(sauvegardes.begin(), sauvegardes.end());
    for (size_t i = 0; i + static_cast<size_t>(std::max(gardees, 0)) < sauvegardes.size(); ++i) {
        const std::string ecarte = std::string(PrefixeSuppression) + sauvegardes[i].second;
        if (!c.racine.Supprime(ecarte, PermisArbre) ||
            c.racine.Deplace(sauvegardes[i].second, ecarte, nullptr, false, PermisArbre) != ResultatDeplacement::Fait)
            return Echoue(c, sauvegardes[i].second, echec);
        c.racine.Supprime(ecarte, PermisArbre);   // what stays goes at the next settling
    }
    return true;
}

// The dates of the installed files and a new "ANTICACHE" (failures passed over, as the
// installation always did).
void DateEtJeton(const Chantier& c)
{
    const int64_t maintenant = (plat::SecondesEpoch() / 2) * 2 * 1000000000LL;   // two-second steps
    if (Permis())
        for (std::string_view d : DossiersArchiveTheme)
            if (c.racine.Genre(d) == GenreEntree::Dossier)
                plat::DateFichiersSansLien(c.racine, d, maintenant);
    const std::string jeton = GenereJetonAntiCache();
    for (std::string_view d : {std::string_view("theme"), std::string_view("theme_mobile")}) {
        const std::string fichier = std::string(d) + "/" + std::string(fichiers_theme::Parametres);
        if (c.racine.Genre(fichier) == GenreEntree::Fichier && Permis())
            plat::EcritCleIni(CheminAffiche(c, fichier), fichiers_theme::SectionConfiguration,
                              fichiers_theme::CleAntiCache, jeton);
    }
}

// What was set aside becomes the backup: under the name of the journal, or, when that is
// taken, under another recorded in the journal before the rename.
bool RangeAnciens(const Chantier& c, Journal& j, std::string* sauvegarde, std::string& echec)
{
    if (c.racine.Genre(j.anciens) != GenreEntree::Dossier)
        return true;
    if (SansFichier(c, j.anciens, Prive::Anciens))
        return c.racine.Supprime(j.anciens, PermisArbre) || Echoue(c, j.anciens, echec);
    for (int essai = 0; essai < EssaisNoms; ++essai) {
        if (c.racine.Genre(j.sauvegarde) != GenreEntree::Absent) {
            j.sauvegarde = NomSauvegarde(c);
            if (!EcritJournal(c, j))
                return Echoue(c, NomJournal, echec);
        }
        const ResultatDeplacement r = c.racine.Deplace(j.anciens, j.sauvegarde, nullptr, false, PermisArbre);
        if (r == ResultatDeplacement::Fait) {
            if (sauvegarde)
                *sauvegarde = CheminAffiche(c, j.sauvegarde);
            return true;
        }
        if (r != ResultatDeplacement::CibleOccupee)
            return Echoue(c, j.sauvegarde, echec);
    }
    plat::FixeErreurFichier(EEXIST);
    return Echoue(c, j.sauvegarde, echec);
}

// Settles the private folders of an installation that left no journal (`j`: their names, and
// its extracted files when this process wrote them): the journal of a rolled-back installation
// written for them first (no moves, a new backup's name, the token of their records when these
// are believed), then Nettoie, as for any; `b` gets where they were kept. Cut short, it is ended
// by the next settling as any journal is.
bool RegleSansJournal(const Chantier& c, Journal& j, Bilan& b, std::string& echec)
{
    if (!j.extraitsConnus) {
        std::string jeton;
        if (LitRegistre(c, j.nouveaux, j.extraits, jeton) == EtatRegistre::Prouve)
            j.jeton = jeton;
        j.extraitsConnus = true;
    }
    j.phase = Phase::Annule;
    j.deplacements.clear();
    j.sauvegarde = NomSauvegarde(c);
    if (!EcritJournal(c, j))
        return Echoue(c, NomJournal, echec);
    if (!Nettoie(c, j, echec))
        return false;
    NommeGardes(c, j, b);
    return true;
}

// The private folders that installations left without a journal (killed before writing it, or
// of an older program), settled by suffix (RegleSansJournal) until one fails, and the backups
// being pruned. Only folders of the exact names; a failure is left to the next settling. True
// when it met an installation's extracted files (one cut short before its journal).
bool NettoieOrphelins(const Chantier& c, Bilan& b)
{
    bool extraits = false;
    std::set<std::string> suffixes;
    std::vector<std::string> elaguees;
    c.racine.Parcourt("", 0, [&](const plat::EntreeSansLien& e) {
        if (e.genre != GenreEntree::Dossier)
            return true;
        if (const auto suffixe = SuffixePrive(e.nom, PrefixeNouveaux)) {
            extraits = true;
            suffixes.insert(std::string(*suffixe));
        } else if (const auto autre = SuffixePrive(e.nom, PrefixeAnciens)) {
            suffixes.insert(std::string(*autre));
        } else if (EstSuppression(e.nom)) {
            elaguees.push_back(e.nom);
        }
        return true;
    });
    for (const std::string& nom : elaguees)
        c.racine.Supprime(nom, PermisArbre);
    std::string echec;
    for (const std::string& suffixe : suffixes) {
        Journal j;
        j.nouveaux = std::string(PrefixeNouveaux) + suffixe;
        j.anciens = std::string(PrefixeAnciens) + suffixe;
        if (!RegleSansJournal(c, j, b, echec))
            break;   // its journal, when written, is for the next settling
    }
    return extraits;
}

// The journal's temporary files that a kill during its writing left: only the holder of the
// lock writes the journal, so none is being written.
void SupprimeTemporairesJournal(const Chantier& c)
{
    std::vector<std::string> noms;
    c.racine.Parcourt("", 0, [&](const plat::EntreeSansLien& e) {
        if (e.genre == GenreEntree::Fichier && EstTemporaireJournal(e.nom))
            noms.push_back(e.nom);
        return true;
    });
    for (const std::string& nom : noms)
        if (Permis())
            c.racine.SupprimeFichier(nom);
}

// A rolled-back installation whose done moves are proven: undone (Prepare → Annule), then its
// private folders and its journal removed.
bool AnnuleProuve(const Chantier& c, Journal& j, size_t faits, std::string& echec)
{
    if (!ReculeProuve(c, j, faits, echec))
        return false;
    j.phase = Phase::Annule;
    if (!EcritJournal(c, j))
        return Echoue(c, NomJournal, echec);
    return Nettoie(c, j, echec);
}

// What the private folders of an installation whose moves are not proven show of its state:
// only those that exist are named.
void DecritNonProuve(const Chantier& c, const Journal& j, Bilan& b)
{
    b.journal = CheminAffiche(c, NomJournal);
    if (c.racine.Genre(j.anciens) == GenreEntree::Dossier && !SansFichier(c, j.anciens, Prive::Anciens))
        b.anciens = CheminAffiche(c, j.anciens);
    if (c.racine.Genre(j.nouveaux) == GenreEntree::Dossier && !SansFichier(c, j.nouveaux, Prive::Nouveaux))
        b.nouveaux = CheminAffiche(c, j.nouveaux);
    b.jetonProuve = j.version >= VersionJournal && JetonProuve(j.jeton, c.systeme);
    for (const Deplacement& d : j.deplacements) {
        const Extremites x = ExtremitesDe(j, d);
        if (d.ancien) {
            ++b.anciensTotal;
            b.anciensDeCote += c.racine.Genre(x.vers) != GenreEntree::Absent;
        } else {
            ++b.nouveauxTotal;
            b.nouveauxEnAttente += c.racine.Genre(x.de) != GenreEntree::Absent;
        }
        const bool retire = !d.ancien && AIdentite(c, Retrait(j, d), d.identite);
        b.retires += retire;
        b.absents += !retire && !AIdentite(c, x.de, d.identite) && !AIdentite(c, x.vers, d.identite);
    }
    if (b.retires > 0)
        b.sauvegarde = CheminAffiche(c, j.sauvegarde);
}

// Settles the journal read: what it ends with, or NonProuve (nothing done) unless retired. A
// journal of version 1 proves nothing, whatever its phase.
bool RegleJournal(const Chantier& c, Journal& j, bool retireNonProuve, Bilan& b, std::string& echec)
{
    const Phase phase = j.version == 1 ? Phase::Prepare : j.phase;
    switch (phase) {
    case Phase::Prepare:
        if (const std::optional<size_t> faits = FaitsProuves(c, j)) {
            b.issue = Issue::Annulee;
            return AnnuleProuve(c, j, *faits, echec);
        }
        if (retireNonProuve) {
            b.issue = Issue::Retiree;
            return Retire(c, j, b, echec);
        }
        DecritNonProuve(c, j, b);
        b.resultat = RetablissementTheme::NonProuve;
        return true;
    case Phase::Retrait:
        b.issue = Issue::Retiree;
        return Retire(c, j, b, echec);
    case Phase::Valide:
        b.issue = Issue::Terminee;
        return Termine(c, j, &b.sauvegarde, echec);
    case Phase::Annule:
        b.issue = Issue::Annulee;
        return Nettoie(c, j, echec);
    }
    return false;
}

} // namespace

bool Permis(OperationInstallationTheme operation)
{
    if (!gCrochet)
        return true;
    if (const int erreur = gCrochet(operation)) {
        plat::FixeErreurFichier(erreur);
        return false;
    }
    return true;
}

bool PermisArbre()
{
    return Permis();
}

bool CreeDossiersPrives(const Chantier& c, Journal& j)
{
    for (int essai = 0; essai < EssaisNoms; ++essai) {
        const std::string suffixe = NouveauSuffixe();
        j.nouveaux = std::string(PrefixeNouveaux) + suffixe;
        j.anciens = std::string(PrefixeAnciens) + suffixe;
        if (!Permis())
            return false;
        if (!c.racine.CreeDossier(j.nouveaux, 0700)) {
            if (plat::DerniereErreurFichier() == EEXIST)
                continue;
            return false;
        }
        if (!Permis() || !c.racine.CreeDossier(j.anciens, 0777)) {
            const int erreur = plat::DerniereErreurFichier();
            c.racine.Supprime(j.nouveaux, PermisArbre);
            if (erreur == EEXIST)
                continue;   // the set-aside name is taken: another suffix
            plat::FixeErreurFichier(erreur);
            return false;
        }
        if (Permis() && c.racine.CreeFichier(j.anciens + "/" + std::string(MarqueSauvegardeTheme), ContenuMarque)) {
            j.jeton = NouveauJeton();
            if (Permis())
                NoteJeton(j.jeton, c.systeme);
            return true;
        }
        // Both made a moment ago under the lock: nothing but the mark's beginning in them.
        const int erreur = plat::DerniereErreurFichier();
        c.racine.Supprime(j.nouveaux, PermisArbre);
        c.racine.Supprime(j.anciens, PermisArbre);
        plat::FixeErreurFichier(erreur);
        return false;
    }
    plat::FixeErreurFichier(EEXIST);
    return false;
}

void SupprimeDossiersPrives(const Chantier& c, Journal& j)
{
    Bilan b;
    std::string echec;
    RegleSansJournal(c, j, b, echec);
}

RegistreExtraits::RegistreExtraits(plat::ResolveurChemins& extrait, Journal& j) : j_(j)
{
    j.extraits.clear();
    j.extraitsConnus = true;
    if (!Permis())
        return;
    fd_ = extrait.OuvreEcriture(NomRegistreExtraits);
    const std::string entete = std::string(EnteteRegistre) + j.jeton + "\n";
    if (fd_ >= 0 && plat::EcritBrut(fd_, entete.data(), entete.size()) != static_cast<int64_t>(entete.size())) {
        const int erreur = plat::DerniereErreurFichier();
        plat::FermeBrut(fd_);
        fd_ = -1;
        plat::FixeErreurFichier(erreur);
    }
}

RegistreExtraits::~RegistreExtraits()
{
    if (fd_ >= 0)
        plat::FermeBrut(fd_);
}

bool RegistreExtraits::Note(const std::string& relatif, uint64_t taille, const std::string& empreinte)
{
    const std::string ligne = std::to_string(taille) + " " + empreinte + " " + Echappe(relatif) + "\n";
    if (fd_ < 0 || !Permis() || plat::EcritBrut(fd_, ligne.data(), ligne.size()) != static_cast<int64_t>(ligne.size()))
        return false;
    j_.extraits[relatif] = {taille, empreinte};
    return true;
}

std::string NomSauvegarde(const Chantier& c)
{
    const plat::HeureLocale h = plat::MaintenantLocal();
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d_%02d-%02d-%02d", h.annee, h.mois, h.jour, h.heure, h.minute,
                  h.seconde);
    std::string nom = std::string(PrefixeSauvegarde) + date;
    for (int n = 2; c.racine.Genre(nom) != GenreEntree::Absent; ++n)
        nom = std::string(PrefixeSauvegarde) + date + "_" + std::to_string(n);
    return nom;
}

bool NoteIdentites(const Chantier& c, Journal& j, std::string& echec)
{
    for (Deplacement& d : j.deplacements) {
        const Extremites x = ExtremitesDe(j, d);
        if (c.racine.Genre(x.de, &d.identite) == GenreEntree::Absent)
            return Echoue(c, x.de, echec);
    }
    return true;
}

bool EcritJournal(const Chantier& c, const Journal& j)
{
    if (!Permis())
        return false;
    return plat::EcritFichierAtomique(CheminAffiche(c, NomJournal), [&](plat::EcritureTamponnee& e) {
        e.Ajoute(std::string(PrefixeEntete) + std::to_string(VersionJournal) + "\n");
        e.Ajoute(NomsPhases[static_cast<int>(j.phase)]);
        e.Ajoute("\n");
        e.Ajoute(Echappe(j.theme));
        e.Ajoute("\n");
        e.Ajoute(EstJeton(j.jeton) ? j.jeton : std::string(LongueurJeton, '0'));
        e.Ajoute("\n");
        for (const std::string* nom : {&j.nouveaux, &j.anciens, &j.sauvegarde}) {
            e.Ajoute(Echappe(*nom));
            e.Ajoute("\n");
        }
        for (const Deplacement& d : j.deplacements)
            EcritDeplacement(e, d);
        e.Ajoute("fin\n");
    });
}

std::string NouveauJeton()
{
    return plat::TirageAleatoire("0123456789abcdef", LongueurJeton);
}

bool NoteJeton(std::string_view jeton, std::string_view repSysteme)
{
    const std::string chemin = CheminCanonique(repSysteme);
    const std::string dossier = DossierDesJetons();
    if (!EstJeton(jeton) || chemin.empty() || (!plat::EstDossier(dossier) && !plat::CreeDossier(dossier)))
        return false;
    return plat::EcritFichierAtomique(JoinChemin(dossier, std::string(jeton)), chemin);
}

bool JetonProuve(std::string_view jeton, std::string_view repSysteme)
{
    if (!EstJeton(jeton))
        return false;
    const plat::RacineSansLien jetons(DossierDesJetons());
    const std::string chemin = CheminCanonique(repSysteme);
    return jetons.Valide() && !chemin.empty() &&
           jetons.LitFichier(jeton, MaxOctetsJeton) == std::optional<std::string>(chemin);
}

bool Avance(const Chantier& c, const Journal& j, std::string& echec)
{
    for (const Deplacement& d : j.deplacements) {
        const Extremites x = ExtremitesDe(j, d);
        const ResultatDeplacement r = c.racine.Deplace(x.de, x.vers, &d.identite, true, PermisArbre);
        if (r != ResultatDeplacement::Fait)
            return EchecDeplacement(c, r, x.vers, echec);
    }
    return true;
}

bool Annule(const Chantier& c, Journal& j, std::string& echec)
{
    if (!Recule(c, j, echec))
        return false;
    j.phase = Phase::Annule;
    if (!EcritJournal(c, j))
        return Echoue(c, NomJournal, echec);
    return Nettoie(c, j, echec);
}

bool Termine(const Chantier& c, Journal& j, std::string* sauvegarde, std::string& echec)
{
    DateEtJeton(c);
    return RangeAnciens(c, j, sauvegarde, echec) &&
           RangeDossierPrive(c, j.nouveaux, Prive::Nouveaux, ExtraitsProuves(c, j), j.sauvegarde,
                             SousDossier(j, RetraitNouveaux), echec) &&
           ElagueSauvegardes(c, j.sauvegarde, echec) && SupprimeJournal(c, j, echec);
}

Bilan RegleBilan(const Chantier& c, bool retireNonProuve)
{
    Bilan b;
    SupprimeTemporairesJournal(c);
    const GenreEntree genre = c.racine.Genre(NomJournal);
    if (genre == GenreEntree::Absent) {
        // Cut short before its journal: the dossier was never touched.
        if (NettoieOrphelins(c, b) || !b.anciens.empty())
            b.issue = Issue::Annulee;
        return b;
    }
    Journal j;
    if (genre != GenreEntree::Fichier || !LitJournal(c, j, b.octetsJournal)) {
        b.resultat = RetablissementTheme::JournalRefuse;
        b.detail = CheminAffiche(c, NomJournal);
        return b;
    }
    b.theme = j.theme;
    std::string echec;
    if (!RegleJournal(c, j, retireNonProuve, b, echec)) {
        b.erreur = plat::DerniereErreurFichier();
        b.resultat = RetablissementTheme::Inacheve;
        b.suite = b.issue;
        b.issue = Issue::Aucune;
        b.detail = echec;
        // The backup that the settling has begun to fill, which no one must delete for room.
        if (c.racine.Genre(j.sauvegarde) == GenreEntree::Dossier)
            b.sauvegarde = CheminAffiche(c, j.sauvegarde);
        return b;
    }
    if (b.resultat == RetablissementTheme::NonProuve)
        return b;
    if (b.issue == Issue::Annulee || b.issue == Issue::Terminee)
        NommeGardes(c, j, b);
    NettoieOrphelins(c, b);
    return b;
}

std::string NomThemeArchive(std::string_view cheminArchive)
{
    const size_t separateur = cheminArchive.find_last_of("\\/");
    std::string_view nom = cheminArchive.substr(separateur == std::string_view::npos ? 0 : separateur + 1);
    return std::string(nom.substr(0, std::min(nom.rfind('.'), nom.size())));
}

Bilan RegleALOuverture(std::string_view repSysteme)
{
    Bilan b;
    plat::RacineSansLien racine(repSysteme);
    if (!racine.Valide())
        return b;   // no system folder: nothing was installed there
    if (!racine.Verrouille() && plat::DerniereErreurFichier() == EWOULDBLOCK) {
        b.resultat = RetablissementTheme::EnCours;
        return b;
    }
    b = RegleBilan({racine, std::string(repSysteme)}, false);
    b.ouverture = true;
    return b;
}

std::string TexteBilan(const Bilan& b, bool& avertissement)
{
    namespace tx = textes::themes;
    avertissement = true;
    const std::string theme = b.theme.empty() ? std::string() : " <" + b.theme + ">";
    const auto n = [](int v) { return std::to_string(v); };
    switch (b.resultat) {
    case RetablissementTheme::JournalRefuse:
        return plat::Complete(tx::FmtInstallationNonReglee, {plat::CheminAffichage(b.detail)});
    case RetablissementTheme::Inacheve:
        if (b.erreur == ENOSPC || b.erreur == EDQUOT) {
            // The backup being filled is no backup to delete for room.
            const std::string sauf = b.sauvegarde.empty() ? std::string()
                                                          : plat::Complete(tx::FmtSaufSauvegardeEnCours,
                                                                           {plat::CheminAffichage(b.sauvegarde)});
            return plat::Complete(b.suite == Issue::Terminee  ? tx::FmtReglementDisquePleinTermine
                                  : b.suite == Issue::Retiree ? tx::FmtReglementDisquePleinRetrait
                                                              : tx::FmtReglementDisquePlein,
                                  {b.detail, std::to_string((b.octetsJournal + 1023) / 1024 + KoMarge), sauf});
        }
        return plat::Complete(tx::FmtReglementInacheve, {b.detail});
    case RetablissementTheme::NonProuve: {
        // Only what is there is named; the folders that the next installation keeps, by name.
        const std::string journal = plat::CheminAffichage(b.journal);
        std::string texte =
            !b.jetonProuve  ? plat::Complete(tx::FmtNonProuveEntete, {theme, journal})
            : b.absents > 0 ? plat::Complete(tx::FmtNonProuveEnteteAbsents,
                                             {theme, n(b.absents), n(b.anciensTotal + b.nouveauxTotal), journal})
                            : plat::Complete(tx::FmtNonProuveEnteteIncoherent, {theme, journal});
        if (b.retires > 0)
            texte += plat::Complete(tx::FmtNonProuveRetires, {n(b.retires), plat::CheminAffichage(b.sauvegarde)});
        std::string dossiers;
        if (!b.anciens.empty() && b.anciensDeCote > 0)
            texte += plat::Complete(tx::FmtNonProuveAnciens, {n(b.anciensDeCote), n(b.anciensTotal), plat::CheminAffichage(b.anciens)});
        if (!b.nouveaux.empty() && b.nouveauxEnAttente > 0)
            texte += plat::Complete(tx::FmtNonProuveNouveaux, {n(b.nouveauxEnAttente), n(b.nouveauxTotal), plat::CheminAffichage(b.nouveaux)});
        for (const std::string* d : {&b.anciens, &b.nouveaux})
            if (!d->empty())
                dossiers += (dossiers.empty() ? std::string() : std::string(tx::EtDe)) + plat::CheminAffichage(*d);
        texte += tx::NonProuveReinstaller;
        if (!dossiers.empty())
            texte += plat::Complete(tx::FmtNonProuveRangement, {dossiers});
        return texte;
    }
    case RetablissementTheme::Regle:
    case RetablissementTheme::EnCours:
        break;
    }
    avertissement = false;
    const bool sauvegarde = !b.sauvegarde.empty();
    // Where a roll-back or an end kept what the private folders held.
    std::string gardes;
    if (!b.nouveaux.empty())
        gardes += plat::Complete(tx::FmtGardeNouveaux, {plat::CheminAffichage(b.nouveaux)});
    if (!b.anciens.empty())
        gardes += plat::Complete(tx::FmtGardeAnciens, {plat::CheminAffichage(b.anciens)});
    switch (b.issue) {
    case Issue::Annulee:
        return plat::Complete(tx::FmtReglementAnnule, {theme}) +
               (sauvegarde ? plat::Complete(tx::FmtReglementRetrait, {plat::CheminAffichage(b.sauvegarde)})
                           : std::string()) +
               gardes;
    case Issue::Terminee:
        return plat::Complete(tx::FmtReglementTermine, {theme}) +
               (sauvegarde ? plat::Complete(tx::FmtReglementSauvegarde, {plat::CheminAffichage(b.sauvegarde)}) : std::string()) +
               gardes;
    case Issue::Retiree: {
        std::string texte = plat::Complete(tx::FmtRetraitEntete, {theme});
        if (!b.anciens.empty())
            texte += plat::Complete(tx::FmtRetraitAnciens, {plat::CheminAffichage(b.anciens)});
        if (!b.nouveaux.empty())
            texte += plat::Complete(tx::FmtRetraitNouveaux, {plat::CheminAffichage(b.nouveaux)});
        if (sauvegarde)
            texte += plat::Complete(tx::FmtRetraitGarde, {plat::CheminAffichage(b.sauvegarde)});
        else if (b.retraitVide)
            texte += tx::RetraitVide;
        avertissement = b.ouverture;
        return b.ouverture ? texte + std::string(tx::RetraitALOuverture) : texte;
    }
    case Issue::Aucune:
        break;
    }
    return {};
}

} // namespace installation_theme

bool EstNomReserveInstallationTheme(std::string_view premierComposant)
{
    using namespace installation_theme;
    for (std::string_view prefixe : {PrefixeSauvegarde, std::string_view(".installation-theme"), PrefixeAnciens,
                                     PrefixeSuppression})
        if (premierComposant.size() >= prefixe.size() &&
            plat::EgalSansCasse(premierComposant.substr(0, prefixe.size()), prefixe))
            return true;
    return false;
}

RetablissementTheme RetablitInstallationTheme(std::string_view repSysteme, std::string* detail)
{
    installation_theme::Bilan b = installation_theme::RegleALOuverture(repSysteme);
    if (detail)
        *detail = std::move(b.detail);
    return b.resultat;
}

void FixeCrochetInstallationTheme(CrochetInstallationTheme crochet)
{
    installation_theme::gCrochet = crochet;
}
