#include "themes/ArchiveTheme.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include "base/AnalyseFichier.h"
#include "base/Chaines.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "platform/ArbreSansLien.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "themes/GenerationCSS.h"
#include "themes/JournalInstallation.h"
#include "themes/Theme.h"

namespace {

namespace it = installation_theme;
using it::Deplacement;
using it::Permis;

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
        if (EstNomReserveInstallationTheme(std::string_view(e.nom).substr(0, e.nom.find('\\'))))
            return ResultatInstallationTheme::NomReserve;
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

// The moves of an installation: the dossier's theme folders aside and the archive's in, then
// every other file or folder of the archive in, what it replaces set aside first. A folder of
// the archive that the dossier has is merged, one it lacks moves in whole. `relNouveau`: the
// extracted folder's system path, "/" ended or empty; `relDossier`: the dossier's matching
// folder, 8-bit, "\" ended or empty.
void PlanifieFusion(plat::ResolveurChemins& dossier, const fs::path& nouveaux, const std::string& relNouveau,
                    const std::string& relDossier, std::vector<Deplacement>& plan, std::set<std::string>& cibles)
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
            PlanifieFusion(dossier, nouveaux, relNouveau + n + "/", plat::NomDepuisSysteme(relCible) + "\\", plan,
                           cibles);
            continue;
        }
        // Of two entries differing only in case, the first goes in; the other stays behind.
        if (!cibles.insert(relCible).second)
            continue;
        if (existe)
            plan.push_back({true, {}, {}, relCible});
        plan.push_back({false, {}, relNouveau + n, relCible});
    }
}

std::vector<Deplacement> Planifie(plat::ResolveurChemins& dossier, plat::ResolveurChemins& extrait)
{
    std::vector<Deplacement> plan;
    std::set<std::string> cibles;
    for (std::string_view d : DossiersRemplaces) {
        bool existe = false;
        const std::string ancien = dossier.Chemin(d, existe);
        if (existe)
            plan.push_back({true, {}, {}, ancien.substr(dossier.Racine().size())});
        const std::string nouveau = extrait.Chemin(d, existe);
        if (existe)
            plan.push_back({false, {}, nouveau.substr(extrait.Racine().size()), std::string(d)});
    }
    std::string racine = extrait.Racine();
    racine.pop_back();
    PlanifieFusion(dossier, racine, {}, {}, plan, cibles);
    return plan;
}

// Streams every entry into the extracted folder.
ResultatInstallationTheme ExtraitTout(zip_t* archive, const std::vector<EntreeArchive>& entrees,
                                      plat::ResolveurChemins& extrait, const std::string& systeme, std::string& raison)
{
    for (const EntreeArchive& e : entrees) {
        if (!e.dossier) {
            if (const ResultatInstallationTheme r = ExtraitFichier(archive, e, extrait, systeme, raison);
                r != ResultatInstallationTheme::Installe)
                return r;
        } else if (!Permis() || !extrait.CreeDossiers(e.nom)) {
            raison = plat::CheminEtRaisonEchec(JoinChemin(systeme, e.nom));
            return ResultatInstallationTheme::EchecEcriture;
        }
    }
    return ResultatInstallationTheme::Installe;
}

// The extracted files put in place: the moves planned with the identity of each entry moved,
// journaled before the first, made, then the end. A failure before the end of the moves puts
// the dossier back (RemiseEnEtatInachevee when that too fails: the next opening goes on).
ResultatInstallationTheme Bascule(const it::Chantier& c, it::Journal& j, plat::ResolveurChemins& extrait,
                                  std::string* sauvegarde, std::string& raison)
{
    plat::ResolveurChemins dossier(c.systeme);
    j.sauvegarde = it::NomSauvegarde(c);
    j.deplacements = Planifie(dossier, extrait);
    const std::string journal = JoinChemin(c.systeme, std::string(it::NomJournal));
    const bool note = it::NoteIdentites(c, j, raison);
    if (!note || !it::EcritJournal(c, j)) {
        if (note)
            raison = plat::CheminEtRaisonEchec(journal);
        it::SupprimeDossiersPrives(c, j);
        return ResultatInstallationTheme::EchecEcriture;
    }
    // From here a kill is settled at the next opening of the dossier.
    bool ok = it::Avance(c, j, raison);
    if (ok) {
        j.phase = it::Phase::Valide;
        ok = it::EcritJournal(c, j);
        if (!ok)
            raison = plat::CheminEtRaisonEchec(journal);
    }
    std::string suite;
    if (!ok)
        return it::Annule(c, j, suite) ? ResultatInstallationTheme::EchecEcriture
                                       : ResultatInstallationTheme::RemiseEnEtatInachevee;
    it::Termine(c, j, sauvegarde, suite);   // what fails is done at the next opening
    return ResultatInstallationTheme::Installe;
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
    if (echec)
        echec->clear();
    std::string raison;
    const auto echoue = [&](ResultatInstallationTheme r, const std::string& texte) {
        if (echec)
            *echec = texte;
        return r;
    };
    Zip archive;
    std::vector<EntreeArchive> entrees;
    if (const ResultatInstallationTheme r = OuvreArchive(cheminArchive, archive, entrees);
        r != ResultatInstallationTheme::Installe)
        return r;
    const std::string systeme(repSysteme);
    plat::RacineSansLien racine(systeme);
    if (!racine.Valide())
        return echoue(ResultatInstallationTheme::EchecEcriture, plat::CheminEtRaisonEchec(systeme));
    // Held to the end: another installation, or the settling at an opening, leaves this one alone.
    if (!racine.Verrouille() && plat::DerniereErreurFichier() == EWOULDBLOCK)
        return ResultatInstallationTheme::InstallationEnCours;
    const it::Chantier c{racine, systeme};
    // An installation cut short before is settled first.
    switch (it::Regle(c, &raison)) {
    case RetablissementTheme::JournalRefuse:
        return echoue(ResultatInstallationTheme::JournalRefuse, raison);
    case RetablissementTheme::Inacheve:
        return echoue(ResultatInstallationTheme::RemiseEnEtatInachevee, raison);
    case RetablissementTheme::Regle:
    case RetablissementTheme::EnCours:
    case RetablissementTheme::NonProuve:   // retired by the settling: the dossier's places untouched
        break;
    }
    it::Journal j;
    j.theme = it::NomThemeArchive(cheminArchive);
    if (!it::CreeDossiersPrives(c, j))
        return echoue(ResultatInstallationTheme::EchecEcriture, plat::CheminEtRaisonEchec(systeme));
    plat::ResolveurChemins extrait(JoinChemin(systeme, j.nouveaux));
    const ResultatInstallationTheme r = ExtraitTout(archive.get(), entrees, extrait, systeme, raison);
    archive.reset();
    if (r == ResultatInstallationTheme::Installe) {
        const ResultatInstallationTheme fin = Bascule(c, j, extrait, sauvegarde, raison);
        return fin == ResultatInstallationTheme::Installe ? fin : echoue(fin, raison);
    }
    it::SupprimeDossiersPrives(c, j);
    return echoue(r, r == ResultatInstallationTheme::EchecEcriture ? raison : std::string());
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
    std::string chemin = plat::CheminSysteme(repertoire);
    while (chemin.size() > 1 && chemin.back() == '/')
        chemin.pop_back();
    const size_t separateur = chemin.rfind('/');
    const std::string parent = separateur == std::string::npos ? "." : chemin.substr(0, std::max<size_t>(separateur, 1));
    const std::string nom = chemin.substr(separateur == std::string::npos ? 0 : separateur + 1);
    const plat::RacineSansLien racine(parent, true);
    if (racine.Valide() && !nom.empty() && nom != "." && nom != "..")
        racine.Supprime(nom);
}
