#include "themes/ArchiveTheme.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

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

// Streams one file entry into the folder of `ecriture`, no more than its declared size.
ResultatInstallationTheme ExtraitFichier(zip_t* archive, const EntreeArchive& e, plat::ResolveurChemins& ecriture)
{
    if (!ecriture.CreeDossiers(DossierDe(e.nom)))
        return ResultatInstallationTheme::EchecEcriture;
    zip_file_t* f = zip_fopen_index(archive, e.indice, 0);
    if (!f)
        return ResultatInstallationTheme::ArchiveIllisible;
    const int fd = ecriture.OuvreEcriture(e.nom);
    if (fd < 0) {
        zip_fclose(f);
        return ResultatInstallationTheme::EchecEcriture;
    }
    bool ecrit = true;
    zip_uint64_t total = 0;
    zip_int64_t lu = 0;
    char tampon[65536];
    while (ecrit && total <= e.taille && (lu = zip_fread(f, tampon, sizeof tampon)) > 0) {
        total += static_cast<zip_uint64_t>(lu);
        ecrit = total <= e.taille && plat::EcritBrut(fd, tampon, static_cast<size_t>(lu)) == lu;
    }
    ecrit = plat::FermeBrut(fd) && ecrit;
    // A damaged entry fails its read or its check sum at the end; a longer one stops at once.
    const bool lisible = zip_fclose(f) == 0 && lu == 0 && total == e.taille;
    if (total > e.taille || !lisible)
        return ResultatInstallationTheme::ArchiveIllisible;
    return ecrit ? ResultatInstallationTheme::Installe : ResultatInstallationTheme::EchecEcriture;
}

// Files below a folder of the dossier (none when it does not exist).
int CompteFichiers(const std::string& dossier)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    int n = 0;
    const fs::path racine = plat::CheminSysteme(dossier);
    if (!fs::is_directory(fs::symlink_status(racine, ec)))
        return 0;
    for (auto it = fs::recursive_directory_iterator(racine, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        n += it->is_regular_file(ec) && !it->is_symlink(ec);
    return n;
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
        examen.fichiersRemplaces += CompteFichiers(JoinChemin(systeme, std::string(d)));
    plat::ResolveurChemins dossier(systeme);
    std::set<std::string> vus;
    for (const EntreeArchive& e : entrees) {
        if (e.dossier || DansDossierRemplace(e.nom))
            continue;
        bool existe = false;
        const std::string chemin = dossier.Chemin(e.nom, existe);
        std::error_code ec;
        if (existe && std::filesystem::is_regular_file(chemin, ec) && vus.insert(chemin).second)
            ++examen.fichiersRemplaces;
    }
    return examen;
}

ResultatInstallationTheme InstalleArchiveTheme(std::string_view cheminArchive, std::string_view repSysteme,
                                               std::string* sauvegarde)
{
    if (sauvegarde)
        sauvegarde->clear();
    const std::string systeme(repSysteme);
    Zip archive;
    std::vector<EntreeArchive> entrees;
    if (const ResultatInstallationTheme r = OuvreArchive(cheminArchive, archive, entrees);
        r != ResultatInstallationTheme::Installe)
        return r;
    const plat::RepertoireTemporairePrive extraction(systeme, ".installation-theme-");
    if (extraction.Chemin().empty())
        return ResultatInstallationTheme::EchecEcriture;
    plat::ResolveurChemins extrait(extraction.Chemin());
    for (const EntreeArchive& e : entrees) {
        const ResultatInstallationTheme r = e.dossier ? (extrait.CreeDossiers(e.nom) ? ResultatInstallationTheme::Installe
                                                                                    : ResultatInstallationTheme::EchecEcriture)
                                                      : ExtraitFichier(archive.get(), e, extrait);
        if (r != ResultatInstallationTheme::Installe)
            return r;
    }
    archive.reset();

    // What the dossier loses goes to the dated folder, made only when something goes there.
    const std::string nomSauvegarde = NomSauvegarde(systeme);
    plat::ResolveurChemins dossier(systeme);
    const plat::RepertoireTemporairePrive anciens(systeme, ".ancien-theme-");
    if (anciens.Chemin().empty())
        return ResultatInstallationTheme::EchecEcriture;
    plat::ResolveurChemins cote(anciens.Chemin());
    bool existe = false;

    // The swap: the old folders aside, the new ones in; any failure puts the old ones back.
    std::vector<std::string_view> misDeCote, places;
    bool ok = true;
    for (std::string_view d : DossiersRemplaces) {
        dossier.Chemin(d, existe);
        if (!existe)
            continue;
        if (!dossier.DeplaceVers(d, cote, d)) {
            ok = false;
            break;
        }
        misDeCote.push_back(d);
    }
    for (size_t i = 0; ok && i < std::size(DossiersRemplaces); ++i) {
        const std::string_view d = DossiersRemplaces[i];
        extrait.Chemin(d, existe);
        if (!existe)
            continue;
        if (!extrait.DeplaceVers(d, dossier, d)) {
            ok = false;
            break;
        }
        places.push_back(d);
    }
    if (!ok) {
        for (std::string_view d : places)
            dossier.DeplaceVers(d, extrait, d);
        for (std::string_view d : misDeCote)
            cote.DeplaceVers(d, dossier, d);
        return ResultatInstallationTheme::EchecEcriture;
    }
    // The archive's other files (the pictures) join those of the dossier; a file they replace
    // goes aside first. Failures are passed over.
    for (const EntreeArchive& e : entrees) {
        if (e.dossier || DansDossierRemplace(e.nom))
            continue;
        extrait.Chemin(e.nom, existe);
        if (!existe)
            continue;
        const std::string cible = dossier.Chemin(e.nom, existe);
        // A file of the dossier is replaced under its own name, once set aside.
        const std::string reel =
            existe ? plat::NomDepuisSysteme(std::string_view(cible).substr(dossier.Racine().size())) : e.nom;
        std::error_code ec;
        if (existe && std::filesystem::is_regular_file(cible, ec) && !dossier.DeplaceVers(reel, cote, reel))
            continue;
        extrait.DeplaceVers(e.nom, dossier, reel);
    }
    // The files set aside stay, in the dated folder.
    const std::string cheminSauvegarde = JoinChemin(systeme, nomSauvegarde);
    if (!plat::ListeRepertoire(JoinChemin(anciens.Chemin(), "*")).empty() &&
        plat::Deplace(anciens.Chemin(), cheminSauvegarde) && sauvegarde)
        *sauvegarde = cheminSauvegarde;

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
