#include "themes/ArchiveTheme.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "base/AnalyseFichier.h"
#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/Ini.h"
#include "themes/GenerationCSS.h"
#include "themes/Theme.h"

namespace {

// The folders that an installation replaces whole.
constexpr std::string_view DossiersRemplaces[] = {"theme", "theme_mobile", "css"};

struct FermeZip {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, FermeZip>;

// One entry of an archive, as its directory declares it.
struct EntreeArchive {
    zip_uint64_t indice = 0;
    std::string nom;          // relative path, "\" separated
    bool dossier = false;
    zip_uint64_t taille = 0;  // declared size, unpacked
};

// The folders of an entry's name: those above a file, a folder's own included.
int NiveauxDossier(std::string_view nom)
{
    int niveaux = 0;
    bool composant = false;
    for (const char c : nom) {
        if (c == '\\') {
            niveaux += composant;
            composant = false;
        } else {
            composant = true;
        }
    }
    return niveaux;
}

// The entries of the archive, once the directory passed every check: names that stay below
// the folder, the number of entries and the declared sizes within their bounds.
ResultatInstallationTheme LitRepertoire(zip_t* archive, std::vector<EntreeArchive>& entrees)
{
    const zip_int64_t n = zip_get_num_entries(archive, 0);
    if (n < 0)
        return ResultatInstallationTheme::ArchiveIllisible;
    if (n > MaxEntreesArchiveTheme)
        return ResultatInstallationTheme::TropDEntrees;
    long long total = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        EntreeArchive e;
        e.indice = static_cast<zip_uint64_t>(i);
        const char* brut = zip_get_name(archive, e.indice, ZIP_FL_ENC_RAW);
        if (!brut)
            return ResultatInstallationTheme::ArchiveIllisible;
        e.nom = RemplaceTout(brut, "/", "\\");
        if (e.nom.empty() || e.nom.find_first_not_of('\\') == std::string::npos || !EstNomRelatifSur(e.nom))
            return ResultatInstallationTheme::NomEntreeInvalide;
        e.dossier = e.nom.back() == '\\';
        if (NiveauxDossier(e.nom) > MaxNiveauxArchiveTheme)
            return ResultatInstallationTheme::CheminTropProfond;
        if (!e.dossier) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(archive, e.indice, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
                return ResultatInstallationTheme::ArchiveIllisible;
            if (st.size > static_cast<zip_uint64_t>(MaxOctetsEntreeArchiveTheme))
                return ResultatInstallationTheme::EntreeTropGrande;
            total += static_cast<long long>(st.size);
            if (total > MaxOctetsArchiveTheme)
                return ResultatInstallationTheme::ArchiveTropGrande;
            e.taille = st.size;
        }
        entrees.push_back(std::move(e));
    }
    return ResultatInstallationTheme::Installe;
}

// Opens the archive and reads its directory (LitRepertoire).
ResultatInstallationTheme OuvreArchive(std::string_view chemin, Zip& archive, std::vector<EntreeArchive>& entrees)
{
    int erreur = 0;
    archive.reset(zip_open(plat::CheminSysteme(chemin).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur));
    return archive ? LitRepertoire(archive.get(), entrees) : ResultatInstallationTheme::ArchiveIllisible;
}

// The folder part of a relative "\" path ("" for a name alone).
std::string_view DossierDe(std::string_view relatif)
{
    const size_t p = relatif.rfind('\\');
    return p == std::string_view::npos ? std::string_view{} : relatif.substr(0, p);
}

// True for an entry below one of the folders an installation replaces whole.
bool DansDossierRemplace(std::string_view relatif)
{
    const std::string_view premier = relatif.substr(0, relatif.find('\\'));
    return premier.size() < relatif.size() &&
           std::any_of(std::begin(DossiersRemplaces), std::end(DossiersRemplaces),
                       [&](std::string_view d) { return plat::EgalSansCasse(premier, d); });
}

CrochetInstallationTheme gCrochet = nullptr;

// False (error set) when the test seam refuses the operation.
bool Permis(OperationInstallationTheme operation = OperationInstallationTheme::Autre)
{
    if (!gCrochet)
        return true;
    if (const int erreur = gCrochet(operation)) {
        plat::FixeErreurFichier(erreur);
        return false;
    }
    return true;
}

// Streams one file entry into the folder of `ecriture`, no more than its declared size. On
// EchecEcriture, `echec` names the entry's file in `systeme` and why.
ResultatInstallationTheme ExtraitFichier(zip_t* archive, const EntreeArchive& e, plat::ResolveurChemins& ecriture,
                                         const std::string& systeme, std::string& echec)
{
    const auto echecEcriture = [&] {
        echec = plat::CheminEtRaisonEchec(JoinChemin(systeme, e.nom));
        return ResultatInstallationTheme::EchecEcriture;
    };
    if (!Permis() || !ecriture.CreeDossiers(DossierDe(e.nom)))
        return echecEcriture();
    zip_file_t* f = zip_fopen_index(archive, e.indice, 0);
    if (!f)
        return ResultatInstallationTheme::ArchiveIllisible;
    const int fd = Permis() ? ecriture.OuvreEcriture(e.nom) : -1;
    if (fd < 0) {
        zip_fclose(f);
        return echecEcriture();
    }
    bool ecrit = true;
    int erreur = 0;
    zip_uint64_t total = 0;
    zip_int64_t lu = 0;
    char tampon[65536];
    while (ecrit && total <= e.taille && (lu = zip_fread(f, tampon, sizeof tampon)) > 0) {
        total += static_cast<zip_uint64_t>(lu);
        if (total > e.taille)
            break;
        ecrit = Permis(OperationInstallationTheme::Ecriture) &&
                plat::EcritBrut(fd, tampon, static_cast<size_t>(lu)) == lu;
        if (!ecrit)
            erreur = plat::DerniereErreurFichier();
    }
    if (!plat::FermeBrut(fd) && ecrit) {
        ecrit = false;
        erreur = plat::DerniereErreurFichier();
    }
    if (!ecrit) {
        // The disk full or the file refused: said as such, whatever the archive holds further.
        zip_fclose(f);
        plat::FixeErreurFichier(erreur);
        return echecEcriture();
    }
    // A damaged entry fails its read or its check sum at the end; a longer one stops at once.
    const bool lisible = zip_fclose(f) == 0 && lu == 0 && total == e.taille;
    return lisible ? ResultatInstallationTheme::Installe : ResultatInstallationTheme::ArchiveIllisible;
}

namespace fs = std::filesystem;

// The private folders of an installation in the system folder, and its journal.
constexpr std::string_view PrefixeNouveaux = ".installation-theme-";   // the archive's files
constexpr std::string_view PrefixeAnciens = ".ancien-theme-";          // the dossier's, set aside
constexpr std::string_view PrefixeSuppression = ".suppression-theme-"; // an old backup going
constexpr std::string_view PrefixeSauvegarde = "sauvegarde_theme_";
constexpr std::string_view NomJournal = ".installation-theme.journal";
constexpr std::string_view EnteteJournal = "installation-theme 1";
constexpr long long MaxOctetsJournal = 64LL << 20;

// One rename of an installation: Ancien moves `dossier` of the system folder into the folder
// of what is set aside (same relative name); Nouveau moves `nouveau` of the extracted files
// to `dossier` of the system folder. Relative system names, "/" separated.
struct Deplacement {
    bool ancien = false;
    std::string nouveau;
    std::string dossier;
};

// The plan of an installation, written before its first move. `valide` once every move is
// done: the installation is then finished, never rolled back.
struct Journal {
    bool valide = false;
    std::string nouveaux, anciens, sauvegarde;   // system names in the system folder
    std::vector<Deplacement> deplacements;
};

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

bool EcritJournal(const std::string& chemin, const Journal& j)
{
    if (!Permis())
        return false;
    return plat::EcritFichierAtomique(chemin, [&](plat::EcritureTamponnee& e) {
        e.Ajoute(EnteteJournal);
        e.Ajoute(j.valide ? "\nvalide\n" : "\nprepare\n");
        for (const std::string* nom : {&j.nouveaux, &j.anciens, &j.sauvegarde}) {
            e.Ajoute(Echappe(*nom));
            e.Ajoute("\n");
        }
        for (const Deplacement& d : j.deplacements) {
            e.Ajoute(d.ancien ? "A " : "N ");
            if (!d.ancien) {
                e.Ajoute(Echappe(d.nouveau));
                e.Ajoute(" ");
            }
            e.Ajoute(Echappe(d.dossier));
            e.Ajoute("\n");
        }
        e.Ajoute("fin\n");
    });
}

// A journal's names stay in the system folder: relative, without "..".
bool NomSurJournal(const std::string& nom)
{
    return !nom.empty() && nom.front() != '/' && EstNomRelatifSur(nom);
}

bool LitJournal(const std::string& chemin, Journal& j)
{
    const auto infos = plat::InfosFichier(chemin);
    if (!infos || infos->taille > MaxOctetsJournal)
        return false;
    const auto texte = plat::LitFichierEntier(chemin);
    if (!texte)
        return false;
    std::vector<std::string_view> lignes;
    for (size_t debut = 0; debut < texte->size();) {
        const size_t fin = texte->find('\n', debut);
        if (fin == std::string::npos)
            return false;   // the last line ends with one
        lignes.push_back(std::string_view(*texte).substr(debut, fin - debut));
        debut = fin + 1;
    }
    if (lignes.size() < 6 || lignes[0] != EnteteJournal || lignes.back() != "fin" ||
        (lignes[1] != "valide" && lignes[1] != "prepare"))
        return false;
    j = Journal{};
    j.valide = lignes[1] == "valide";
    if (!Desechappe(lignes[2], j.nouveaux) || !Desechappe(lignes[3], j.anciens) ||
        !Desechappe(lignes[4], j.sauvegarde))
        return false;
    for (const std::string* nom : {&j.nouveaux, &j.anciens, &j.sauvegarde})
        if (!NomSurJournal(*nom) || nom->find('/') != std::string::npos)
            return false;
    for (size_t i = 5; i + 1 < lignes.size(); ++i) {
        const std::string_view l = lignes[i];
        Deplacement d;
        d.ancien = l.starts_with("A ");
        if (!d.ancien && !l.starts_with("N "))
            return false;
        std::string_view reste = l.substr(2);
        if (!d.ancien) {
            const size_t espace = reste.find(' ');
            if (espace == std::string_view::npos || !Desechappe(reste.substr(0, espace), d.nouveau) ||
                !NomSurJournal(d.nouveau))
                return false;
            reste = reste.substr(espace + 1);
        }
        if (!Desechappe(reste, d.dossier) || !NomSurJournal(d.dossier))
            return false;
        j.deplacements.push_back(std::move(d));
    }
    return true;
}

bool ExisteSysteme(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool Renomme(const fs::path& de, const fs::path& vers)
{
    if (!Permis())
        return false;
    std::error_code ec;
    fs::rename(de, vers, ec);
    if (ec)
        plat::FixeErreurFichier(ec.value());
    return !ec;
}

bool CreeParents(const fs::path& chemin)
{
    std::error_code ec;
    if (fs::is_directory(chemin.parent_path(), ec))
        return true;
    if (!Permis())
        return false;
    fs::create_directories(chemin.parent_path(), ec);
    if (ec)
        plat::FixeErreurFichier(ec.value());
    return !ec;
}

void SupprimeSysteme(const fs::path& chemin)
{
    if (ExisteSysteme(chemin) && Permis())
        SupprimeArbre(plat::NomDepuisSysteme(chemin.string()));
}

// Where one move goes from and to.
struct Extremites {
    fs::path de, vers;
};
Extremites ExtremitesDe(const fs::path& racine, const Journal& j, const Deplacement& d)
{
    return d.ancien ? Extremites{racine / d.dossier, racine / j.anciens / d.dossier}
                    : Extremites{racine / j.nouveaux / d.nouveau, racine / d.dossier};
}

// The moves, in order; `echec` gets the path of a move that failed.
bool Avance(const fs::path& racine, const Journal& j, std::string* echec = nullptr)
{
    for (const Deplacement& d : j.deplacements) {
        const Extremites x = ExtremitesDe(racine, j, d);
        if (!ExisteSysteme(x.de) || ExisteSysteme(x.vers))
            continue;
        if (!CreeParents(x.vers) || !Renomme(x.de, x.vers)) {
            if (echec)
                *echec = plat::CheminEtRaisonEchec(plat::NomDepuisSysteme(x.vers.string()));
            return false;
        }
    }
    return true;
}

// The moves done, undone in the reverse order.
bool Recule(const fs::path& racine, const Journal& j)
{
    bool ok = true;
    for (auto it = j.deplacements.rbegin(); it != j.deplacements.rend(); ++it) {
        const Extremites x = ExtremitesDe(racine, j, *it);
        if (ExisteSysteme(x.vers) && !ExisteSysteme(x.de))
            ok = CreeParents(x.de) && Renomme(x.vers, x.de) && ok;
    }
    return ok;
}

// True for a folder that holds no file, in its sub-folders neither (links count as files).
bool SansFichier(const fs::path& dossier)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dossier, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_symlink(ec) || !it->is_directory(ec))
            return false;
    return !ec;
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

// The backup folders beyond the most recent SauvegardesThemeGardees go: renamed first, so that
// one cut short is no backup any more, then deleted.
bool ElagueSauvegardes(const fs::path& racine)
{
    std::vector<std::pair<std::pair<std::string, long>, std::string>> sauvegardes;
    std::error_code ec;
    for (auto it = fs::directory_iterator(racine, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        if (const auto cle = CleSauvegarde(nom); cle && it->is_directory(ec) && !it->is_symlink(ec))
            sauvegardes.emplace_back(*cle, nom);
    }
    std::sort(sauvegardes.begin(), sauvegardes.end());
    const size_t gardees = static_cast<size_t>(SauvegardesThemeGardees);
    bool ok = true;
    for (size_t i = 0; i + gardees < sauvegardes.size(); ++i) {
        const fs::path ecarte = racine / (std::string(PrefixeSuppression) + sauvegardes[i].second);
        if (ExisteSysteme(ecarte))
            SupprimeSysteme(ecarte);
        if (Renomme(racine / sauvegardes[i].second, ecarte))
            SupprimeSysteme(ecarte);   // what stays goes at the next opening
        else
            ok = false;
    }
    return ok;
}

std::string Parametres(std::string_view repSysteme, std::string_view dossier);
std::string NomSauvegarde(const std::string& systeme);

// The end of an installation whose every move is done (again after a kill): the files dated,
// "ANTICACHE" renewed, what was set aside kept in the dated folder, the oldest backups removed,
// then the private folders and the journal. The journal stays (the end is tried again at the
// next opening) while the backups are not as they should be.
bool Termine(const std::string& systeme, const fs::path& racine, const Journal& j, std::string* sauvegarde)
{
    if (Permis())
        for (std::string_view d : DossiersArchiveTheme)
            DateFichiersDossier(JoinChemin(systeme, std::string(d)));
    const std::string jeton = GenereJetonAntiCache();
    for (std::string_view d : {std::string_view("theme"), std::string_view("theme_mobile")}) {
        const std::string fichier = Parametres(systeme, d);
        if (plat::Existe(fichier) && Permis())
            plat::EcritCleIni(fichier, fichiers_theme::SectionConfiguration, fichiers_theme::CleAntiCache, jeton);
    }
    const fs::path anciens = racine / j.anciens;
    bool ok = true;
    if (ExisteSysteme(anciens) && !SansFichier(anciens)) {
        fs::path dossierSauvegarde = racine / j.sauvegarde;
        if (ExisteSysteme(dossierSauvegarde))
            dossierSauvegarde = racine / NomSauvegarde(systeme);
        ok = Renomme(anciens, dossierSauvegarde);
        if (ok && sauvegarde)
            *sauvegarde = plat::NomDepuisSysteme(dossierSauvegarde.string());
    }
    ok = ok && ElagueSauvegardes(racine);
    if (ExisteSysteme(anciens) && SansFichier(anciens))
        SupprimeSysteme(anciens);
    SupprimeSysteme(racine / j.nouveaux);
    return ok && Permis() && plat::SupprimeFichier(JoinChemin(systeme, std::string(NomJournal)));
}

// Puts back what the moves of an installation changed and removes its folders; the journal
// is kept when something could not be put back.
bool Annule(const std::string& systeme, const fs::path& racine, const Journal& j)
{
    if (!Recule(racine, j))
        return false;
    if (ExisteSysteme(racine / j.anciens) && SansFichier(racine / j.anciens))
        SupprimeSysteme(racine / j.anciens);
    SupprimeSysteme(racine / j.nouveaux);
    return Permis() && plat::SupprimeFichier(JoinChemin(systeme, std::string(NomJournal)));
}

// The moves of an installation: the dossier's theme folders aside and the archive's in, then
// every other file or folder of the archive in, what it replaces set aside first. A folder of
// the archive that the dossier has is merged, one it lacks moves in whole. `relNouveau`: the
// extracted folder's system path, "/" ended or empty; `relDossier`: the dossier's matching
// folder, 8-bit, "\" ended or empty.
void PlanifieFusion(plat::ResolveurChemins& dossier, const fs::path& nouveaux, const std::string& relNouveau,
                    const std::string& relDossier, std::vector<Deplacement>& plan)
{
    std::vector<std::string> noms;
    std::error_code ec;
    for (auto it = fs::directory_iterator(nouveaux / relNouveau, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        noms.push_back(it->path().filename().string());
    std::sort(noms.begin(), noms.end());
    for (const std::string& n : noms) {
        const std::string nom = plat::NomDepuisSysteme(n);
        if (relNouveau.empty() && std::any_of(std::begin(DossiersRemplaces), std::end(DossiersRemplaces),
                                              [&](std::string_view d) { return plat::EgalSansCasse(nom, d); }))
            continue;
        bool existe = false;
        const std::string cible = dossier.Chemin(relDossier + nom, existe);
        const std::string relCible = cible.substr(dossier.Racine().size());
        if (existe && fs::is_directory(fs::symlink_status(nouveaux / (relNouveau + n), ec)) &&
            fs::is_directory(fs::symlink_status(cible, ec))) {
            PlanifieFusion(dossier, nouveaux, relNouveau + n + "/", plat::NomDepuisSysteme(relCible) + "\\", plan);
            continue;
        }
        if (existe)
            plan.push_back({true, {}, relCible});
        plan.push_back({false, relNouveau + n, relCible});
    }
}

std::vector<Deplacement> Planifie(plat::ResolveurChemins& dossier, plat::ResolveurChemins& extrait)
{
    std::vector<Deplacement> plan;
    for (std::string_view d : DossiersRemplaces) {
        bool existe = false;
        const std::string ancien = dossier.Chemin(d, existe);
        if (existe)
            plan.push_back({true, {}, ancien.substr(dossier.Racine().size())});
        const std::string nouveau = extrait.Chemin(d, existe);
        if (existe)
            plan.push_back({false, nouveau.substr(extrait.Racine().size()), std::string(d)});
    }
    std::string racine = extrait.Racine();
    racine.pop_back();
    PlanifieFusion(dossier, racine, {}, {}, plan);
    return plan;
}

// Files below a folder of the dossier (none when it does not exist), counted with their size.
void CompteFichiers(const std::string& dossier, ExamenArchiveTheme& examen)
{
    std::error_code ec;
    const fs::path racine = plat::CheminSysteme(dossier);
    if (!fs::is_directory(fs::symlink_status(racine, ec)))
        return;
    for (auto it = fs::recursive_directory_iterator(racine, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) {
            ++examen.fichiersRemplaces;
            const auto taille = it->file_size(ec);
            examen.octetsRemplaces += ec ? 0 : static_cast<long long>(taille);
        }
    }
}

// The dated folder of the system folder that keeps what an installation replaces.
std::string NomSauvegarde(const std::string& systeme)
{
    const plat::HeureLocale h = plat::MaintenantLocal();
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d_%02d-%02d-%02d", h.annee, h.mois, h.jour, h.heure, h.minute,
                  h.seconde);
    std::string nom = std::string("sauvegarde_theme_") + date;
    for (int n = 2; plat::Existe(JoinChemin(systeme, nom)); ++n)
        nom = std::string("sauvegarde_theme_") + date + "_" + std::to_string(n);
    return nom;
}

std::string Parametres(std::string_view repSysteme, std::string_view dossier)
{
    return JoinChemin(JoinChemin(std::string(repSysteme), std::string(dossier)), std::string(fichiers_theme::Parametres));
}

} // namespace

std::vector<ArchiveThemeTrouvee> ListeArchivesTheme(std::string_view repertoireArchives)
{
    TListeStrings chemins;
    ListeFichiersOrdonnes(repertoireArchives, "*.zip", chemins);
    std::vector<ArchiveThemeTrouvee> archives;
    std::set<std::string> vus;
    for (int i = 0; i < chemins.DonneNombre(); ++i) {
        const std::string* c = chemins.DonneChaine(i);
        if (!c)
            continue;
        const TAnalyseFichier f(*c);
        if (vus.insert(f.NomSansExtension).second)
            archives.push_back({f.NomSansExtension, *c});
    }
    std::sort(archives.begin(), archives.end(), [](const auto& a, const auto& b) { return a.Nom < b.Nom; });
    return archives;
}

std::string NomModeleSaisi(std::string_view saisi)
{
    std::string_view nom = saisi.substr(saisi.rfind('\\') == std::string_view::npos ? 0 : saisi.rfind('\\') + 1);
    const size_t point = nom.rfind('.');
    if (point != std::string_view::npos)
        nom = nom.substr(0, point);
    return std::string(nom);
}

bool SauveArchiveTheme(std::string_view repSysteme, std::string_view cheminArchive)
{
    std::vector<std::pair<std::string, std::string>> entrees;   // entry name, file
    for (std::string_view dossier : DossiersArchiveTheme) {
        const std::string racine = JoinChemin(std::string(repSysteme), std::string(dossier));
        TListeStrings fichiers;
        ListeFichiersOrdonnes(racine, "*.*", fichiers);
        for (int i = 0; i < fichiers.DonneNombre(); ++i) {
            const std::string* f = fichiers.DonneChaine(i);
            if (f && f->size() > racine.size())
                entrees.emplace_back(RemplaceTout(std::string(dossier) + f->substr(racine.size()), "\\", "/"), *f);
        }
    }
    if (entrees.empty())
        return false;
    int erreur = 0;
    // libzip writes beside the target and renames over it on closing.
    Zip archive(zip_open(plat::CheminSysteme(cheminArchive).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur));
    if (!archive)
        return false;
    for (const auto& [nom, fichier] : entrees) {
        zip_source_t* source = zip_source_file(archive.get(), plat::CheminSysteme(fichier).c_str(), 0, -1);
        if (!source)
            return false;
        const zip_int64_t indice = zip_file_add(archive.get(), nom.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
        if (indice < 0) {
            zip_source_free(source);
            return false;
        }
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive.get()) != 0)
        return false;
    archive.release();
    return true;
}

ExamenArchiveTheme ExamineArchiveTheme(std::string_view cheminArchive, std::string_view repSysteme)
{
    ExamenArchiveTheme examen;
    Zip archive;
    std::vector<EntreeArchive> entrees;
    examen.resultat = OuvreArchive(cheminArchive, archive, entrees);
    if (examen.resultat != ResultatInstallationTheme::Installe)
        return examen;
    const std::string systeme(repSysteme);
    for (std::string_view d : DossiersRemplaces)
        CompteFichiers(JoinChemin(systeme, std::string(d)), examen);
    plat::ResolveurChemins dossier(systeme);
    std::set<std::string> vus;
    for (const EntreeArchive& e : entrees) {
        if (e.dossier || DansDossierRemplace(e.nom))
            continue;
        bool existe = false;
        const std::string chemin = dossier.Chemin(e.nom, existe);
        std::error_code ec;
        if (existe && fs::is_regular_file(fs::symlink_status(chemin, ec)) && vus.insert(chemin).second) {
            ++examen.fichiersRemplaces;
            const auto taille = fs::file_size(chemin, ec);
            examen.octetsRemplaces += ec ? 0 : static_cast<long long>(taille);
        }
    }
    return examen;
}

ResultatInstallationTheme InstalleArchiveTheme(std::string_view cheminArchive, std::string_view repSysteme,
                                               std::string* sauvegarde, std::string* echec)
{
    if (sauvegarde)
        sauvegarde->clear();
    std::string raison;
    const auto echecEcriture = [&](const std::string& texte) {
        if (echec)
            *echec = texte;
        return ResultatInstallationTheme::EchecEcriture;
    };
    if (echec)
        echec->clear();
    const std::string systeme(repSysteme);
    // An installation cut short before is settled first.
    if (!RetablitInstallationTheme(systeme))
        return echecEcriture(plat::CheminEtRaisonEchec(JoinChemin(systeme, std::string(NomJournal))));
    Zip archive;
    std::vector<EntreeArchive> entrees;
    if (const ResultatInstallationTheme r = OuvreArchive(cheminArchive, archive, entrees);
        r != ResultatInstallationTheme::Installe)
        return r;
    if (!Permis())
        return echecEcriture(plat::CheminEtRaisonEchec(systeme));
    const plat::RepertoireTemporairePrive extraction(systeme, PrefixeNouveaux);
    if (extraction.Chemin().empty())
        return echecEcriture(plat::CheminEtRaisonEchec(systeme));
    plat::ResolveurChemins extrait(extraction.Chemin());
    for (const EntreeArchive& e : entrees) {
        ResultatInstallationTheme r = ResultatInstallationTheme::Installe;
        if (!e.dossier)
            r = ExtraitFichier(archive.get(), e, extrait, systeme, raison);
        else if (!Permis() || !extrait.CreeDossiers(e.nom))
            return echecEcriture(plat::CheminEtRaisonEchec(JoinChemin(systeme, e.nom)));
        if (r == ResultatInstallationTheme::EchecEcriture)
            return echecEcriture(raison);
        if (r != ResultatInstallationTheme::Installe)
            return r;
    }
    archive.reset();

    // The plan, journaled before the first move: a kill from then on is settled at the next
    // opening of the dossier.
    plat::ResolveurChemins dossier(systeme);
    Journal j;
    j.nouveaux = extrait.Racine().substr(0, extrait.Racine().size() - 1);
    j.nouveaux = j.nouveaux.substr(j.nouveaux.find_last_of('/') + 1);
    j.anciens = std::string(PrefixeAnciens) + j.nouveaux.substr(PrefixeNouveaux.size());
    j.sauvegarde = NomSauvegarde(systeme);
    j.deplacements = Planifie(dossier, extrait);
    const fs::path racine(dossier.Racine());
    const std::string journal = JoinChemin(systeme, std::string(NomJournal));
    if (!EcritJournal(journal, j)) {
        raison = plat::CheminEtRaisonEchec(journal);
        plat::SupprimeFichier(journal);
        return echecEcriture(raison);
    }
    // The swap; any failure puts the dossier back.
    bool ok = Avance(racine, j, &raison);
    if (ok) {
        j.valide = true;
        ok = EcritJournal(journal, j);
        if (!ok)
            raison = plat::CheminEtRaisonEchec(journal);
    }
    if (!ok) {
        Annule(systeme, racine, j);
        return echecEcriture(raison);
    }
    Termine(systeme, racine, j, sauvegarde);
    return ResultatInstallationTheme::Installe;
}

bool RetablitInstallationTheme(std::string_view repSysteme)
{
    const std::string systeme(repSysteme);
    const fs::path racine = plat::CheminSysteme(systeme);
    std::error_code ec;
    if (!fs::is_directory(racine, ec))
        return true;
    const std::string journal = JoinChemin(systeme, std::string(NomJournal));
    if (ExisteSysteme(racine / NomJournal)) {
        Journal j;
        if (!LitJournal(journal, j))
            return false;
        // Valid once every move was done: only the tidying may be left.
        if (j.valide ? !Termine(systeme, racine, j, nullptr) : !Annule(systeme, racine, j))
            return false;
    }
    // What installations without a journal left: the extracted files go; files set aside are
    // kept as a backup.
    std::vector<std::string> noms;
    for (auto it = fs::directory_iterator(racine, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            noms.push_back(it->path().filename().string());
    std::sort(noms.begin(), noms.end());
    for (const std::string& n : noms) {
        const fs::path chemin = racine / n;
        if (n.starts_with(PrefixeNouveaux) || n.starts_with(PrefixeSuppression) ||
            (n.starts_with(PrefixeAnciens) && SansFichier(chemin)))
            SupprimeSysteme(chemin);
        else if (n.starts_with(PrefixeAnciens))
            Renomme(chemin, racine / NomSauvegarde(systeme));
    }
    return true;
}

void FixeCrochetInstallationTheme(CrochetInstallationTheme crochet)
{
    gCrochet = crochet;
}

void DateFichiersDossier(std::string_view repertoire)
{
    // Two-second steps, as the file system's dates of the original platform.
    const int64_t maintenant = (plat::SecondesEpoch() / 2) * 2 * 1000000000LL;
    TListeStrings fichiers;
    ListeFichiersOrdonnes(repertoire, "*.*", fichiers);
    for (int i = 0; i < fichiers.DonneNombre(); ++i)
        if (const std::string* f = fichiers.DonneChaine(i))
            plat::FixeDateModification(*f, maintenant);
}

std::string LitNomThemeEnCours(std::string_view repSysteme)
{
    return plat::LitCleIni(Parametres(repSysteme, "theme"), fichiers_theme::SectionConfiguration,
                           fichiers_theme::CleTheme);
}

void EcritNomThemeEnCours(std::string_view repSysteme, std::string_view nom)
{
    for (std::string_view d : {std::string_view("theme"), std::string_view("theme_mobile")}) {
        const std::string fichier = Parametres(repSysteme, d);
        if (plat::Existe(fichier))
            plat::EcritCleIni(fichier, fichiers_theme::SectionConfiguration, fichiers_theme::CleTheme, nom);
    }
}

bool CreeThemeMobile(std::string_view repModele, std::string_view repSysteme)
{
    if (!plat::EstDossier(repModele))
        return false;
    const std::string systeme(repSysteme);
    const std::string mobile = JoinChemin(systeme, "theme_mobile");
    plat::CreeDossier(mobile);
    TStructRepertoire scan;
    if (scan.Parcourt(repModele, "", "*.*", nullptr, true)) {
        scan.RepertoireDestination = mobile;
        scan.CopieArborescence(nullptr, true);
    }
    TParamUnTheme theme;
    theme.Charge(mobile);
    theme.GenereCSS(mobile, JoinChemin(systeme, "css"));
    return true;
}

void SupprimeArbre(std::string_view repertoire)
{
    namespace fs = std::filesystem;
    const fs::path racine = plat::CheminSysteme(repertoire);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(racine, ec)))
        return;
    if (fs::is_directory(fs::symlink_status(racine, ec))) {
        fs::permissions(racine, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(racine, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
    }
    fs::remove_all(racine, ec);
}
