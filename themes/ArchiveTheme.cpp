#include "themes/ArchiveTheme.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "base/AnalyseFichier.h"
#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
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

// Creates the folders of a relative "\" path below the base, level by level.
bool CreeNiveaux(const std::string& base, std::string_view relatif)
{
    std::string chemin = base;
    size_t debut = 0;
    while (debut < relatif.size()) {
        size_t fin = relatif.find('\\', debut);
        if (fin == std::string_view::npos)
            fin = relatif.size();
        if (fin > debut) {
            chemin = JoinChemin(chemin, std::string(relatif.substr(debut, fin - debut)));
            if (!plat::EstDossier(chemin) && !plat::CreeDossier(chemin))
                return false;
        }
        debut = fin + 1;
    }
    return true;
}

// The folder part of a relative "\" path ("" for a name alone).
std::string_view DossierDe(std::string_view relatif)
{
    const size_t p = relatif.rfind('\\');
    return p == std::string_view::npos ? std::string_view{} : relatif.substr(0, p);
}

// Every file of the folder below the target at the same relative path, replacing files there;
// failures are passed over.
void FusionneDans(const std::string& source, const std::string& cible)
{
    TListeStrings fichiers;
    ListeFichiersOrdonnes(source, "*.*", fichiers);
    for (int i = 0; i < fichiers.DonneNombre(); ++i) {
        const std::string* f = fichiers.DonneChaine(i);
        if (!f || f->size() <= source.size() + 1)
            continue;
        const std::string relatif = f->substr(source.size() + 1);
        if (CreeNiveaux(cible, DossierDe(relatif)))
            plat::Deplace(*f, JoinChemin(cible, relatif), true);
    }
}

// Extracts every entry into the folder; the names are checked before anything is written.
ResultatInstallationTheme Extrait(zip_t* archive, const std::string& destination)
{
    const zip_int64_t n = zip_get_num_entries(archive, 0);
    std::vector<std::string> noms;
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* brut = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!brut)
            return ResultatInstallationTheme::ArchiveIllisible;
        std::string nom = RemplaceTout(brut, "/", "\\");
        if (nom.empty() || nom.find_first_not_of('\\') == std::string::npos || !EstNomRelatifSur(nom))
            return ResultatInstallationTheme::NomEntreeInvalide;
        noms.push_back(std::move(nom));
    }
    std::string contenu;
    for (zip_int64_t i = 0; i < n; ++i) {
        const std::string& nom = noms[static_cast<size_t>(i)];
        if (nom.back() == '\\') {
            if (!CreeNiveaux(destination, nom))
                return ResultatInstallationTheme::EchecEcriture;
            continue;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            return ResultatInstallationTheme::ArchiveIllisible;
        zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!f)
            return ResultatInstallationTheme::ArchiveIllisible;
        contenu.clear();
        char tampon[65536];
        zip_int64_t lu = 0;
        while ((lu = zip_fread(f, tampon, sizeof tampon)) > 0)
            contenu.append(tampon, static_cast<size_t>(lu));
        // A damaged entry fails its read or its check sum at the end.
        const bool lisible = zip_fclose(f) == 0 && lu == 0 &&
                             (!(st.valid & ZIP_STAT_SIZE) || contenu.size() == st.size);
        if (!lisible)
            return ResultatInstallationTheme::ArchiveIllisible;
        if (!CreeNiveaux(destination, DossierDe(nom)) ||
            !plat::EcritFichierAtomique(JoinChemin(destination, nom), contenu))
            return ResultatInstallationTheme::EchecEcriture;
    }
    return ResultatInstallationTheme::Installe;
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

ResultatInstallationTheme InstalleArchiveTheme(std::string_view cheminArchive, std::string_view repSysteme)
{
    const std::string systeme(repSysteme);
    int erreur = 0;
    Zip archive(zip_open(plat::CheminSysteme(cheminArchive).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur));
    if (!archive)
        return ResultatInstallationTheme::ArchiveIllisible;
    const plat::RepertoireTemporairePrive extraction(systeme, ".installation-theme-");
    if (extraction.Chemin().empty())
        return ResultatInstallationTheme::EchecEcriture;
    const ResultatInstallationTheme resultat = Extrait(archive.get(), extraction.Chemin());
    if (resultat != ResultatInstallationTheme::Installe)
        return resultat;

    // The swap: the old folders aside, the new ones in; any failure puts the old ones back.
    const plat::RepertoireTemporairePrive anciens(systeme, ".ancien-theme-");
    if (anciens.Chemin().empty())
        return ResultatInstallationTheme::EchecEcriture;
    std::vector<std::string_view> misDeCote, places;
    bool ok = true;
    for (std::string_view d : DossiersRemplaces) {
        const std::string actuel = JoinChemin(systeme, std::string(d));
        if (!plat::Existe(actuel))
            continue;
        if (!plat::Deplace(actuel, JoinChemin(anciens.Chemin(), std::string(d)))) {
            ok = false;
            break;
        }
        misDeCote.push_back(d);
    }
    for (size_t i = 0; ok && i < std::size(DossiersRemplaces); ++i) {
        const std::string d(DossiersRemplaces[i]);
        const std::string nouveau = JoinChemin(extraction.Chemin(), d);
        if (!plat::EstDossier(nouveau))
            continue;
        if (!plat::Deplace(nouveau, JoinChemin(systeme, d))) {
            ok = false;
            break;
        }
        places.push_back(DossiersRemplaces[i]);
    }
    if (!ok) {
        for (std::string_view d : places)
            plat::Deplace(JoinChemin(systeme, std::string(d)), JoinChemin(extraction.Chemin(), std::string(d)));
        for (std::string_view d : misDeCote)
            plat::Deplace(JoinChemin(anciens.Chemin(), std::string(d)), JoinChemin(systeme, std::string(d)));
        return ResultatInstallationTheme::EchecEcriture;
    }
    // The archive's other files (the pictures) join those of the dossier.
    FusionneDans(extraction.Chemin(), systeme);

    for (std::string_view d : DossiersArchiveTheme)
        DateFichiersDossier(JoinChemin(systeme, std::string(d)));
    const std::string jeton = GenereJetonAntiCache();
    for (std::string_view d : {std::string_view("theme"), std::string_view("theme_mobile")}) {
        const std::string fichier = Parametres(systeme, d);
        if (plat::Existe(fichier))
            plat::EcritCleIni(fichier, fichiers_theme::SectionConfiguration, fichiers_theme::CleAntiCache, jeton);
    }
    return ResultatInstallationTheme::Installe;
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
