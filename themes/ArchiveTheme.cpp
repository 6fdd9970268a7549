#include "themes/ArchiveTheme.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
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
#include "themes/Empreinte.h"
#include "themes/GenerationCSS.h"
#include "themes/JournalInstallation.h"
#include "themes/Textes.h"
#include "themes/Theme.h"

namespace {

namespace fs = std::filesystem;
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
    std::string nom;          // the name written (NomEcrit): relative path, "\" separated
    bool dossier = false;
    zip_uint64_t taille = 0;  // declared size, unpacked
};

// The name under which an entry is checked and written below the system folder: its components
// ("/" or "\" separated) without the empty and "." ones, joined by "\"; `dossier` when the name
// ends with a separator. False for a name that would leave the folder (absolute, a drive, a ".."
// component) and for a file whose name ends on no component of its own. Case is kept: names are
// compared without regard to it, as the writing finds the names already there.
bool NomEcrit(std::string_view brut, std::string& nom, bool& dossier)
{
    nom.clear();
    if (!EstNomRelatifSur(brut))
        return false;
    std::string_view dernier;
    size_t debut = 0;
    while (debut <= brut.size()) {
        size_t fin = brut.find_first_of("\\/", debut);
        if (fin == std::string_view::npos)
            fin = brut.size();
        dernier = brut.substr(debut, fin - debut);
        if (!dernier.empty() && dernier != ".") {
            if (!nom.empty())
                nom += '\\';
            nom += dernier;
        }
        debut = fin + 1;
    }
    dossier = dernier.empty() && !brut.empty();
    return dossier || (!nom.empty() && dernier != ".");
}

// The folders of a written name: those above a file, a folder's own included.
int NiveauxDossier(const EntreeArchive& e)
{
    return static_cast<int>(std::count(e.nom.begin(), e.nom.end(), '\\')) + (e.dossier && !e.nom.empty());
}

// True for a name (first component) of the folders an installation replaces whole.
bool EstDossierRemplace(std::string_view nom)
{
    return std::any_of(std::begin(DossiersRemplaces), std::end(DossiersRemplaces),
                       [&](std::string_view d) { return plat::EgalSansCasse(nom, d); });
}

// The kind of an entry of the dossier, links not followed.
plat::GenreEntree GenreDe(const std::string& cheminSysteme)
{
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(cheminSysteme, ec);
    if (ec || st.type() == fs::file_type::not_found)
        return plat::GenreEntree::Absent;
    if (fs::is_directory(st))
        return plat::GenreEntree::Dossier;
    return fs::is_regular_file(st) ? plat::GenreEntree::Fichier : plat::GenreEntree::Autre;
}

// Why a file (or a folder, `dossier`) may not take the place of what stands at its name: a folder
// is never replaced by a file, nor a file by a folder, nor anything else by either.
std::optional<ResultatInstallationTheme> Incompatibilite(bool dossier, plat::GenreEntree existant)
{
    switch (existant) {
    case plat::GenreEntree::Absent:
        return std::nullopt;
    case plat::GenreEntree::Dossier:
        return dossier ? std::nullopt : std::optional(ResultatInstallationTheme::FichierAuLieuDeDossier);
    case plat::GenreEntree::Fichier:
        return dossier ? std::optional(ResultatInstallationTheme::DossierAuLieuDeFichier) : std::nullopt;
    case plat::GenreEntree::Autre:
        break;
    }
    return ResultatInstallationTheme::AuLieuDUnLien;
}

// The directory of an archive: its entries under their written names, and every name they write
// (each folder above an entry included) once, compared without regard to case as the writing
// finds them, with its kind and the entry whose spelling makes it (the first). Its names point
// into its own storage: it is neither copied nor moved.
struct RepertoireArchive {
    struct Nom {
        size_t entree = 0;     // the entry that writes it first
        size_t longueur = 0;   // of that entry's name
        bool dossier = false;
    };
    RepertoireArchive() = default;
    RepertoireArchive(const RepertoireArchive&) = delete;
    RepertoireArchive& operator=(const RepertoireArchive&) = delete;

    std::string_view Ecrit(const Nom& n) const { return std::string_view(entrees[n.entree].nom).substr(0, n.longueur); }
    // Adds the last entry's names; the refusal (`conflit`: the name) when one is a file and a folder.
    std::optional<ResultatInstallationTheme> AjouteNoms(std::string& conflit);

    std::vector<EntreeArchive> entrees;
    std::deque<std::string> plies;              // the entries' names in small letters; keys point into them
    std::map<std::string_view, Nom> noms;       // in order: a folder before the names below it
};

std::optional<ResultatInstallationTheme> RepertoireArchive::AjouteNoms(std::string& conflit)
{
    const EntreeArchive& e = entrees.back();
    const std::string_view pli = plies.emplace_back(plat::MinusculesAnsi(e.nom));
    for (size_t fin = 0; fin != std::string_view::npos && !e.nom.empty();) {
        fin = pli.find('\\', fin + (fin > 0));
        const bool dossier = fin != std::string_view::npos || e.dossier;
        const size_t longueur = fin == std::string_view::npos ? pli.size() : fin;
        const auto [it, nouveau] = noms.try_emplace(pli.substr(0, longueur), Nom{entrees.size() - 1, longueur, dossier});
        if (nouveau || it->second.dossier == dossier)
            continue;
        conflit = std::string(e.nom.substr(0, longueur));
        return dossier ? ResultatInstallationTheme::DossierAuLieuDeFichier
                       : ResultatInstallationTheme::FichierAuLieuDeDossier;
    }
    return std::nullopt;
}

// The entries of the archive, once the directory passed every check: names that stay below
// the folder and are none of the installations' own, each name of one kind, the number of
// entries, the declared sizes and the depth within their bounds. `conflit` gets the name of an
// entry refused for its kind.
ResultatInstallationTheme LitRepertoire(zip_t* archive, RepertoireArchive& r, std::string& conflit)
{
    const zip_int64_t n = zip_get_num_entries(archive, 0);
    if (n < 0)
        return ResultatInstallationTheme::ArchiveIllisible;
    if (n > MaxEntreesArchiveTheme)
        return ResultatInstallationTheme::TropDEntrees;
    r.entrees.reserve(static_cast<size_t>(n));
    long long total = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        EntreeArchive e;
        e.indice = static_cast<zip_uint64_t>(i);
        const char* brut = zip_get_name(archive, e.indice, ZIP_FL_ENC_RAW);
        if (!brut)
            return ResultatInstallationTheme::ArchiveIllisible;
        if (!NomEcrit(brut, e.nom, e.dossier))
            return ResultatInstallationTheme::NomEntreeInvalide;
        if (e.nom.empty())
            continue;   // the system folder itself
        if (EstNomReserveInstallationTheme(std::string_view(e.nom).substr(0, e.nom.find('\\'))))
            return ResultatInstallationTheme::NomReserve;
        if (NiveauxDossier(e) > MaxNiveauxArchiveTheme)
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
        r.entrees.push_back(std::move(e));
        if (const auto refus = r.AjouteNoms(conflit))
            return *refus;
    }
    return ResultatInstallationTheme::Installe;
}

// The archive's names against the dossier: each lands on nothing or on an entry of its own kind,
// never on nor below a link or a special file; the folders replaced whole are not looked into,
// but their names must be folders in the archive. The dossier's files that it overwrites are
// counted into `examen` when given. The refusal names the entry in `conflit`.
ResultatInstallationTheme CompareAuDossier(const RepertoireArchive& r, const std::string& systeme,
                                           ExamenArchiveTheme* examen, std::string& conflit)
{
    plat::ResolveurChemins dossier(systeme);
    std::set<std::string_view> sansDossier;   // names with nothing of the dossier below them
    for (const auto& [pli, nom] : r.noms) {
        const size_t p = pli.rfind('\\');
        if (p != std::string_view::npos && sansDossier.count(pli.substr(0, p))) {
            sansDossier.insert(pli);
            continue;
        }
        const std::string_view ecrit = r.Ecrit(nom);
        const auto refuse = [&](ResultatInstallationTheme refus) {
            conflit = std::string(ecrit);
            return refus;
        };
        if (p == std::string_view::npos && EstDossierRemplace(pli)) {
            if (!nom.dossier)
                return refuse(ResultatInstallationTheme::FichierAuLieuDeDossier);
            sansDossier.insert(pli);
            continue;
        }
        bool existe = false;
        const std::string chemin = dossier.Chemin(ecrit, existe);
        const plat::GenreEntree genre = existe ? GenreDe(chemin) : plat::GenreEntree::Absent;
        if (const auto refus = Incompatibilite(nom.dossier, genre))
            return refuse(*refus);
        if (genre == plat::GenreEntree::Absent) {
            sansDossier.insert(pli);
        } else if (genre == plat::GenreEntree::Fichier && examen) {
            std::error_code ec;
            const auto taille = fs::file_size(chemin, ec);
            ++examen->fichiersRemplaces;
            examen->octetsRemplaces += ec ? 0 : static_cast<long long>(taille);
        }
    }
    return ResultatInstallationTheme::Installe;
}

// Opens the archive and reads its directory (LitRepertoire).
ResultatInstallationTheme OuvreArchive(std::string_view chemin, Zip& archive, RepertoireArchive& r,
                                       std::string& conflit)
{
    int erreur = 0;
    archive.reset(zip_open(plat::CheminSysteme(chemin).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur));
    return archive ? LitRepertoire(archive.get(), r, conflit) : ResultatInstallationTheme::ArchiveIllisible;
}

// The folder part of a relative "\" path ("" for a name alone).
std::string_view DossierDe(std::string_view relatif)
{
    const size_t p = relatif.rfind('\\');
    return p == std::string_view::npos ? std::string_view{} : relatif.substr(0, p);
}

// Streams one file entry into the folder of `ecriture`, no more than its declared size: written
// under NomExtractionEnCours, recorded in `registre` once whole, then renamed to its name (a file
// of another entry of that name but for case replaced). On EchecEcriture, `echec` names the
// entry's file in `systeme` and why.
ResultatInstallationTheme ExtraitFichier(zip_t* archive, const EntreeArchive& e, plat::ResolveurChemins& ecriture,
                                         it::RegistreExtraits& registre, const std::string& systeme,
                                         std::string& echec)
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
    const int fd = Permis() ? ecriture.OuvreEcriture(it::NomExtractionEnCours) : -1;
    if (fd < 0) {
        zip_fclose(f);
        return echecEcriture();
    }
    TEmpreinte empreinte;
    bool ecrit = true;
    int erreur = 0;
    zip_uint64_t total = 0;
    zip_int64_t lu = 0;
    char tampon[65536];
    while (ecrit && total <= e.taille && (lu = zip_fread(f, tampon, sizeof tampon)) > 0) {
        total += static_cast<zip_uint64_t>(lu);
        if (total > e.taille)
            break;
        empreinte.Ajoute(tampon, static_cast<size_t>(lu));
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
    if (zip_fclose(f) != 0 || lu != 0 || total != e.taille)
        return ResultatInstallationTheme::ArchiveIllisible;
    bool existe = false;
    const std::string place = ecriture.Chemin(e.nom, existe).substr(ecriture.Racine().size());
    if (!registre.Note(place, total, empreinte.Hexa()) || !Permis() ||
        !ecriture.DeplaceVers(it::NomExtractionEnCours, ecriture, e.nom))
        return echecEcriture();
    return ResultatInstallationTheme::Installe;
}

// The moves of an installation: the dossier's theme folders aside and the archive's in, then
// every other file or folder of the archive in, what it replaces set aside first. A folder of
// the archive that the dossier has is merged, one it lacks moves in whole. `relNouveau`: the
// extracted folder's system path, "/" ended or empty; `relDossier`: the dossier's matching
// folder, 8-bit, "\" ended or empty. An entry that would take the place of one of another kind
// (Incompatibilite, as found now) stops the plan: the refusal, its name in `conflit`.
std::optional<ResultatInstallationTheme> PlanifieFusion(plat::ResolveurChemins& dossier, const fs::path& nouveaux,
                                                        const std::string& relNouveau, const std::string& relDossier,
                                                        std::vector<Deplacement>& plan, std::set<std::string>& cibles,
                                                        std::string& conflit)
{
    std::vector<std::string> noms;
    std::error_code ec;
    for (auto it = fs::directory_iterator(nouveaux / relNouveau, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        noms.push_back(it->path().filename().string());
    std::sort(noms.begin(), noms.end());
    for (const std::string& n : noms) {
        const std::string nom = plat::NomDepuisSysteme(n);
        // The theme folders are planned apart; the installation's records are no entry.
        if (relNouveau.empty() && (EstDossierRemplace(nom) || EstNomReserveInstallationTheme(nom)))
            continue;
        bool existe = false;
        const std::string cible = dossier.Chemin(relDossier + nom, existe);
        const std::string relCible = cible.substr(dossier.Racine().size());
        const bool nouveauDossier = fs::is_directory(fs::symlink_status(nouveaux / (relNouveau + n), ec));
        const plat::GenreEntree genre = existe ? GenreDe(cible) : plat::GenreEntree::Absent;
        if (nouveauDossier && genre == plat::GenreEntree::Dossier) {
            if (const auto refus = PlanifieFusion(dossier, nouveaux, relNouveau + n + "/",
                                                  plat::NomDepuisSysteme(relCible) + "\\", plan, cibles, conflit))
                return refus;
            continue;
        }
        if (const auto refus = Incompatibilite(nouveauDossier, genre)) {
            conflit = RemplaceTout(plat::NomDepuisSysteme(relCible), "/", "\\");
            return refus;
        }
        // Of two entries differing only in case, the first goes in; the other stays behind.
        if (!cibles.insert(relCible).second)
            continue;
        if (existe)
            plan.push_back({true, {}, {}, relCible});
        plan.push_back({false, {}, relNouveau + n, relCible});
    }
    return std::nullopt;
}

std::optional<ResultatInstallationTheme> Planifie(plat::ResolveurChemins& dossier, plat::ResolveurChemins& extrait,
                                                  std::vector<Deplacement>& plan, std::string& conflit)
{
    std::set<std::string> cibles;
    for (std::string_view d : DossiersRemplaces) {
        bool existe = false;
        const std::string ancien = dossier.Chemin(d, existe);
        if (existe)
            plan.push_back({true, {}, {}, ancien.substr(dossier.Racine().size())});
        const std::string nouveau = extrait.Chemin(d, existe);
        if (existe && GenreDe(nouveau) != plat::GenreEntree::Dossier) {
            conflit = std::string(d);
            return ResultatInstallationTheme::FichierAuLieuDeDossier;
        }
        if (existe)
            plan.push_back({false, {}, nouveau.substr(extrait.Racine().size()), std::string(d)});
    }
    std::string racine = extrait.Racine();
    racine.pop_back();
    return PlanifieFusion(dossier, racine, {}, {}, plan, cibles, conflit);
}

// Streams every entry into the extracted folder, each file recorded in `registre`.
ResultatInstallationTheme ExtraitTout(zip_t* archive, const std::vector<EntreeArchive>& entrees,
                                      plat::ResolveurChemins& extrait, it::RegistreExtraits& registre,
                                      const std::string& systeme, std::string& raison)
{
    for (const EntreeArchive& e : entrees) {
        if (!e.dossier) {
            if (const ResultatInstallationTheme r = ExtraitFichier(archive, e, extrait, registre, systeme, raison);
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
    if (const auto refus = Planifie(dossier, extrait, j.deplacements, raison)) {
        it::SupprimeDossiersPrives(c, j);
        return *refus;
    }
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

// Files below a folder of the dossier (none when it does not exist, the entry itself when it is
// no folder), counted with their size.
void CompteFichiers(const std::string& dossier, ExamenArchiveTheme& examen)
{
    std::error_code ec;
    const fs::path racine = plat::CheminSysteme(dossier);
    const fs::file_status st = fs::symlink_status(racine, ec);
    if (!ec && fs::exists(st) && !fs::is_directory(st)) {
        // Anything else standing at a theme folder's name is set aside whole.
        ++examen.fichiersRemplaces;
        const auto taille = fs::is_regular_file(st) ? fs::file_size(racine, ec) : 0;
        examen.octetsRemplaces += ec ? 0 : static_cast<long long>(taille);
    }
    if (!fs::is_directory(st))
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

// The 8-bit name of a file or folder on disk when an installation writes it back as it is: every
// character in the code page (composed as the code page has it), none that a name may not hold.
std::optional<std::string> NomModele(const std::string& systeme)
{
    if (!plat::EstUtf8Valide(systeme))
        return std::nullopt;
    std::string nom = plat::Utf8VersAnsi(systeme);
    if (!plat::EstNomFichierSimple(nom) || plat::AnsiVersUtf8(nom) != systeme)
        return std::nullopt;
    return nom;
}

// A relative system path as the user is told it: 8-bit, "\" separated, what the code page cannot
// show spelled out ("[U+65E5]", "[xFF]" for a byte of no UTF-8).
std::string NomLisible(std::string_view systeme)
{
    std::string texte;
    char code[16];
    for (size_t i = 0; i < systeme.size();) {
        const size_t debut = i;
        const char32_t u = plat::DecodeUtf8(systeme, i);
        const int ansi = plat::UnicodeVersAnsi(u);
        if (u == U'\uFFFD' && systeme.substr(debut, i - debut) != "\xEF\xBF\xBD") {
            std::snprintf(code, sizeof code, "[x%02X]", static_cast<unsigned>(static_cast<unsigned char>(systeme[debut])));
            texte += code;
        } else if (ansi < 0x20 || ansi == 0x7F) {
            std::snprintf(code, sizeof code, "[U+%04X]", static_cast<unsigned>(u));
            texte += code;
        } else {
            texte += ansi == '/' ? '\\' : static_cast<char>(ansi);
        }
    }
    return texte;
}

// A file of the dossier put into a model: listed by CollecteModele, read whole when libzip writes
// its entry (one at a time, on closing the archive), never through a link nor from anything but
// a regular file, and only as it was listed (its size): else its entry fails and `change` gets
// its name.
struct FichierModele {
    std::string entree;    // "/" separated, 8-bit
    std::string chemin;    // system path below the system folder
    zip_uint64_t taille = 0;
    time_t date = 0;
    const plat::RacineSansLien* racine = nullptr;
    std::string* change = nullptr;
    std::optional<std::string> octets;   // while libzip reads it
    size_t lu = 0;
    zip_error_t erreur{};
};

zip_int64_t LitFichierModele(void* etat, void* donnees, zip_uint64_t longueur, zip_source_cmd_t commande)
{
    FichierModele& f = *static_cast<FichierModele*>(etat);
    const auto echec = [&](int code) -> zip_int64_t {
        zip_error_set(&f.erreur, code, 0);
        return -1;
    };
    switch (commande) {
    case ZIP_SOURCE_OPEN:
        f.octets = f.racine->LitFichier(f.chemin, MaxOctetsEntreeArchiveTheme);
        f.lu = 0;
        if (f.octets && f.octets->size() == f.taille)
            return 0;
        f.octets.reset();
        if (f.change->empty())
            *f.change = NomLisible(f.chemin);
        return echec(ZIP_ER_CHANGED);
    case ZIP_SOURCE_READ: {
        if (!f.octets)
            return echec(ZIP_ER_INTERNAL);
        const size_t n = static_cast<size_t>(std::min<zip_uint64_t>(longueur, f.octets->size() - f.lu));
        std::memcpy(donnees, f.octets->data() + f.lu, n);
        f.lu += n;
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
        f.octets.reset();
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(donnees);
        zip_stat_init(st);
        st->size = f.taille;
        st->mtime = f.date;
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&f.erreur, donnees, longueur);
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    default:
        return echec(ZIP_ER_OPNOTSUPP);
    }
}

// The files that a save puts into the archive, listed from the dossier, and those it leaves out.
class CollecteModele {
public:
    CollecteModele(const plat::RacineSansLien& racine, std::vector<FichierLaisse>& laisses)
        : racine_(racine), laisses_(laisses)
    {
    }
    // The folder `systeme` (its system path below the system folder) saved as `entree` ("/"
    // separated, 8-bit), `niveaux` folders above its files: its files first, then its folders,
    // each in the byte order of their names.
    void Dossier(const std::string& systeme, const std::string& entree, int niveaux);
    void Laisse(const std::string& systeme, RaisonFichierLaisse raison, std::string detail = {})
    {
        laisses_.push_back({NomLisible(systeme), raison, std::move(detail)});
    }

    std::vector<FichierModele> fichiers;
    std::optional<ResultatSauvegardeTheme> arret;   // the save fails whole

private:
    void Fichier(const std::string& systeme, const std::string& entree, int64_t date);

    const plat::RacineSansLien& racine_;
    std::vector<FichierLaisse>& laisses_;
    std::map<std::string, bool> plies_;   // entry names taken, in small letters -> a folder
    long long octets_ = 0;
};

void CollecteModele::Dossier(const std::string& systeme, const std::string& entree, int niveaux)
{
    struct Nom {
        std::string nom;
        plat::GenreEntree genre;
        int64_t date;
    };
    std::vector<Nom> noms, dossiers;
    const bool entier = racine_.Parcourt(systeme, 0, [&](const plat::EntreeSansLien& e) {
        (e.genre == plat::GenreEntree::Dossier ? dossiers : noms).push_back({e.nom, e.genre, e.dateModification});
        return true;
    });
    if (!entier)
        Laisse(systeme + "/", RaisonFichierLaisse::Illisible, plat::RaisonSysteme(plat::DerniereErreurFichier()));
    for (const Nom& n : noms) {
        const std::string chemin = systeme + "/" + n.nom;
        const std::optional<std::string> nom8 = NomModele(n.nom);
        if (n.genre != plat::GenreEntree::Fichier)
            Laisse(chemin, RaisonFichierLaisse::LienOuSpecial);
        else if (!nom8)
            Laisse(chemin, RaisonFichierLaisse::NomIntraduisible);
        else
            Fichier(chemin, entree + "/" + *nom8, n.date);
        if (arret)
            return;
    }
    for (const Nom& n : dossiers) {
        const std::string chemin = systeme + "/" + n.nom;
        const std::optional<std::string> nom8 = NomModele(n.nom);
        if (!nom8) {
            Laisse(chemin + "/", RaisonFichierLaisse::NomIntraduisible);
        } else if (niveaux >= MaxNiveauxArchiveTheme) {
            Laisse(chemin + "/", RaisonFichierLaisse::TropProfond);
        } else {
            // A folder merges with one of its name but for case, as an installation does.
            if (plies_.emplace(plat::MinusculesAnsi(entree + "/" + *nom8), true).first->second)
                Dossier(chemin, entree + "/" + *nom8, niveaux + 1);
            else
                Laisse(chemin + "/", RaisonFichierLaisse::NomEnDouble);
        }
        if (arret)
            return;
    }
}

void CollecteModele::Fichier(const std::string& systeme, const std::string& entree, int64_t date)
{
    std::string pli = plat::MinusculesAnsi(entree);
    if (plies_.count(pli)) {
        Laisse(systeme, RaisonFichierLaisse::NomEnDouble);
        return;
    }
    if (fichiers.size() >= static_cast<size_t>(MaxEntreesArchiveTheme)) {
        arret = ResultatSauvegardeTheme::TropDeFichiers;
        return;
    }
    // Read through once now (regular files only, never through a link nor waiting on a FIFO):
    // what cannot be read is left out here, not found at the writing.
    const std::optional<std::string> octets = racine_.LitFichier(systeme, MaxOctetsEntreeArchiveTheme);
    if (!octets) {
        const int erreur = plat::DerniereErreurFichier();
        if (erreur == EFBIG)
            Laisse(systeme, RaisonFichierLaisse::TropGrand);
        else if (erreur == EINVAL || erreur == EISDIR || erreur == ELOOP)
            Laisse(systeme, RaisonFichierLaisse::LienOuSpecial);
        else
            Laisse(systeme, RaisonFichierLaisse::Illisible, plat::RaisonSysteme(erreur));
        return;
    }
    const size_t taille = octets->size();
    octets_ += static_cast<long long>(taille);
    if (octets_ > MaxOctetsArchiveTheme) {
        arret = ResultatSauvegardeTheme::TropGrand;
        return;
    }
    plies_.emplace(std::move(pli), false);
    FichierModele& f = fichiers.emplace_back();
    f.entree = entree;
    f.chemin = systeme;
    f.taille = taille;
    f.date = static_cast<time_t>(date / 1000000000);
    f.racine = &racine_;
}

// ---- the temporary files of a model's save

constexpr std::string_view MarqueTemporaireModele = ".enregistrement-";
constexpr size_t LettresTemporaireModele = 6;
// libzip writes its own temporary file beside ours, under our name and "." and six more.
constexpr size_t SuffixeLibzip = 1 + 6;
// The archive's name that a temporary name holds whole: "." + name + the mark + the letters +
// libzip's suffix within a file name's bytes.
constexpr size_t NomTemporaireEntier =
    MaxOctetsNomFichierTheme - 1 - MarqueTemporaireModele.size() - LettresTemporaireModele - SuffixeLibzip;
bool SixLettres(std::string_view s)
{
    return s.size() == LettresTemporaireModele && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

// The fixed start of the temporary names of the archive `nom` (its system name): "." + the name
// + MarqueTemporaireModele, the name cut (plat::NomCoupe) when it is too long for the whole
// temporary name to stay within a file name's bytes.
std::string DebutTemporaireModele(std::string_view nom)
{
    return "." + plat::NomCoupe(nom, NomTemporaireEntier) + std::string(MarqueTemporaireModele);
}

// A name of the temporary files that a save of the archive whose temporary names start with
// `debut` makes: `debut` + six letters or digits, or that followed by "." and six more (libzip's
// own, written beside it and renamed to it).
bool EstTemporaireModele(std::string_view nom, std::string_view debut)
{
    if (!nom.starts_with(debut))
        return false;
    nom.remove_prefix(debut.size());
    const size_t n = LettresTemporaireModele;
    return SixLettres(nom.substr(0, n)) &&
           (nom.size() == n || (nom.size() == n + SuffixeLibzip && nom[n] == '.' && SixLettres(nom.substr(n + 1))));
}

// Removes the temporary files that killed saves of the archive `nom` (system name) left in the
// archives' folder: regular files of that folder named as only a save of that archive names them
// (EstTemporaireModele); those of other archives, and anything else, stay. The caller holds the
// folder's lock, so that none is being written.
void SupprimeTemporairesModele(const plat::RacineSansLien& archives, std::string_view nom)
{
    const std::string debut = DebutTemporaireModele(nom);
    std::vector<std::string> noms;
    archives.Parcourt("", 0, [&](const plat::EntreeSansLien& e) {
        if (e.genre == plat::GenreEntree::Fichier && EstTemporaireModele(e.nom, debut))
            noms.push_back(e.nom);
        return true;
    });
    for (const std::string& n : noms)
        archives.SupprimeFichier(n);
}

// A temporary name free in the archives' folder for the archive `nom` (system name).
std::string NomTemporaireModele(const plat::RacineSansLien& archives, std::string_view nom)
{
    const std::string debut = DebutTemporaireModele(nom);
    std::string temporaire;
    do
        temporaire = debut + plat::TirageAleatoire("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                                                   LettresTemporaireModele);
    while (archives.Genre(temporaire) != plat::GenreEntree::Absent);
    return temporaire;
}

// Why libzip failed, by its own error code, in French.
std::string RaisonZip(int code)
{
    namespace tx = textes::themes;
    switch (code) {
    case ZIP_ER_MEMORY:
        return plat::RaisonSysteme(ENOMEM);
    case ZIP_ER_CANCELLED:
        return plat::RaisonSysteme(ECANCELED);
    case ZIP_ER_CHANGED:
        return std::string(tx::ZipFichierChange);
    case ZIP_ER_NOENT:
    case ZIP_ER_DELETED:
        return std::string(tx::ZipEntreeAbsente);
    case ZIP_ER_EXISTS:
        return std::string(tx::ZipEntreeEnDouble);
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return std::string(tx::ZipCompression);
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return std::string(tx::ZipMethodeInconnue);
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_EOF:
    case ZIP_ER_MULTIDISK:
        return std::string(tx::ZipEndommagee);
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_WRITE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_REMOVE:
        return std::string(tx::ZipEcriture);
    case ZIP_ER_SEEK:
    case ZIP_ER_READ:
    case ZIP_ER_OPEN:
    case ZIP_ER_TELL:
        return std::string(tx::ZipLecture);
    default:
        return plat::Complete(tx::FmtZipErreur, {std::to_string(code)});
    }
}

// The file `chemin` and why libzip could not write it: the system's error when it gave one,
// else its own, both in French.
std::string EchecZip(std::string_view chemin, zip_error_t* erreur)
{
    const int systeme = zip_error_system_type(erreur) == ZIP_ET_SYS ? zip_error_code_system(erreur) : 0;
    plat::FixeErreurFichier(systeme);
    std::string texte = plat::CheminEtRaisonEchec(chemin);
    if (systeme == 0)
        texte += " (" + RaisonZip(zip_error_code_zip(erreur)) + ")";
    return texte;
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

bool NomModeleTropLong(std::string_view nom)
{
    return plat::AnsiVersUtf8(nom).size() + std::string_view(".zip").size() > MaxOctetsNomFichierTheme;
}

std::string NomModeleSaisi(std::string_view saisi)
{
    std::string_view nom = saisi.substr(saisi.rfind('\\') == std::string_view::npos ? 0 : saisi.rfind('\\') + 1);
    const size_t point = nom.rfind('.');
    if (point != std::string_view::npos)
        nom = nom.substr(0, point);
    return std::string(nom);
}

bool SauveArchiveTheme(std::string_view repSysteme, std::string_view cheminArchive, BilanSauvegardeTheme* bilan)
{
    BilanSauvegardeTheme local;
    BilanSauvegardeTheme& b = bilan ? *bilan : local;
    b = {};
    const auto fin = [&](ResultatSauvegardeTheme r) {
        b.resultat = r;
        return r == ResultatSauvegardeTheme::Enregistre;
    };
    const std::string cible = plat::CheminSysteme(cheminArchive);
    const size_t separateur = cible.rfind('/');
    if (cible.size() - (separateur + 1) > MaxOctetsNomFichierTheme)
        return fin(ResultatSauvegardeTheme::NomTropLong);
    const std::string systeme(repSysteme);
    const plat::RacineSansLien racine(systeme);
    if (!racine.Valide())
        return fin(ResultatSauvegardeTheme::Vide);
    plat::ResolveurChemins noms(systeme);
    CollecteModele collecte(racine, b.laisses);
    for (std::string_view d : DossiersArchiveTheme) {
        bool existe = false;
        const std::string relatif = noms.Chemin(d, existe).substr(noms.Racine().size());
        const plat::GenreEntree genre = existe ? racine.Genre(relatif) : plat::GenreEntree::Absent;
        if (genre == plat::GenreEntree::Dossier)
            collecte.Dossier(relatif, std::string(d), 1);
        else if (genre == plat::GenreEntree::Autre)
            collecte.Laisse(relatif, RaisonFichierLaisse::LienOuSpecial);
        if (collecte.arret)
            return fin(*collecte.arret);
    }
    if (collecte.fichiers.empty())
        return fin(ResultatSauvegardeTheme::Vide);
    // One save at a time in the archives' folder (this instance's or another's), so that what a
    // save killed there left is told from the files of a save under way, and removed.
    plat::RacineSansLien archives(separateur == std::string::npos ? std::string(".") : cible.substr(0, separateur),
                                        true);
    if (!archives.Valide()) {
        b.echec = plat::CheminEtRaisonEchec(cheminArchive);
        return fin(ResultatSauvegardeTheme::EchecEcriture);
    }
    const bool seule = archives.Verrouille();
    if (!seule && plat::DerniereErreurFichier() == EWOULDBLOCK)
        return fin(ResultatSauvegardeTheme::EnCours);
    const std::string nom = cible.substr(separateur + 1);
    if (seule)
        SupprimeTemporairesModele(archives, nom);
    // Written under a temporary name (libzip writing its own beside it and renaming it to that
    // name on closing), then renamed to the archive's: an archive of that name stays whole until
    // the new one is.
    const std::string nomTemporaire = NomTemporaireModele(archives, nom);
    const std::string temporaire = cible.substr(0, separateur + 1) + nomTemporaire;
    // The file that libzip writes, as the messages name it.
    const size_t separateur8 = cheminArchive.find_last_of("\\/");
    const std::string temporaire8 =
        std::string(cheminArchive.substr(0, separateur8 == std::string_view::npos ? 0 : separateur8 + 1)) +
        plat::NomDepuisSysteme(nomTemporaire);
    std::string change;   // a file not read at the writing as it was listed
    zip_error_t erreur;
    zip_error_init(&erreur);
    zip_source_t* fichier = zip_source_file_create(temporaire.c_str(), 0, -1, &erreur);
    Zip archive(fichier ? zip_open_from_source(fichier, ZIP_CREATE | ZIP_TRUNCATE, &erreur) : nullptr);
    if (!archive) {
        if (fichier)
            zip_source_free(fichier);
        b.echec = EchecZip(temporaire8, &erreur);
        zip_error_fini(&erreur);
        return fin(ResultatSauvegardeTheme::EchecEcriture);
    }
    zip_error_fini(&erreur);
    const auto echecArchive = [&] {
        if (!change.empty()) {
            b.echec = change;
            return fin(ResultatSauvegardeTheme::FichierChange);
        }
        b.echec = EchecZip(temporaire8, zip_get_error(archive.get()));
        return fin(ResultatSauvegardeTheme::EchecEcriture);
    };
    for (FichierModele& f : collecte.fichiers) {
        f.change = &change;
        zip_error_init(&f.erreur);
        zip_source_t* source = zip_source_function(archive.get(), LitFichierModele, &f);
        if (!source)
            return echecArchive();
        // Never two files into one entry: a name met twice fails the save.
        const zip_int64_t indice = zip_file_add(archive.get(), f.entree.c_str(), source, ZIP_FL_ENC_GUESS);
        if (indice < 0) {
            zip_source_free(source);
            return echecArchive();
        }
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive.get()) != 0)
        return echecArchive();
    archive.release();
    // The permissions of the archive it replaces, as libzip gives them to its own files.
    std::error_code ec;
    const fs::file_status avant = fs::status(cible, ec);
    if (!ec && fs::is_regular_file(avant))
        fs::permissions(temporaire, avant.permissions(), ec);
    if (std::rename(temporaire.c_str(), cible.c_str()) != 0) {
        plat::FixeErreurFichier(errno);
        b.echec = plat::CheminEtRaisonEchec(cheminArchive);
        archives.SupprimeFichier(nomTemporaire);
        return fin(ResultatSauvegardeTheme::EchecEcriture);
    }
    return fin(ResultatSauvegardeTheme::Enregistre);
}

ExamenArchiveTheme ExamineArchiveTheme(std::string_view cheminArchive, std::string_view repSysteme)
{
    ExamenArchiveTheme examen;
    Zip archive;
    RepertoireArchive repertoire;
    examen.resultat = OuvreArchive(cheminArchive, archive, repertoire, examen.entree);
    if (examen.resultat != ResultatInstallationTheme::Installe)
        return examen;
    const std::string systeme(repSysteme);
    for (std::string_view d : DossiersRemplaces)
        CompteFichiers(JoinChemin(systeme, std::string(d)), examen);
    examen.resultat = CompareAuDossier(repertoire, systeme, &examen, examen.entree);
    return examen;
}

ResultatInstallationTheme InstalleArchiveTheme(std::string_view cheminArchive, std::string_view repSysteme,
                                               std::string* sauvegarde, std::string* echec, std::string* reglement)
{
    if (sauvegarde)
        sauvegarde->clear();
    if (echec)
        echec->clear();
    if (reglement)
        reglement->clear();
    std::string raison;
    const auto echoue = [&](ResultatInstallationTheme r, const std::string& texte) {
        if (echec)
            *echec = texte;
        return r;
    };
    Zip archive;
    RepertoireArchive repertoire;
    if (const ResultatInstallationTheme r = OuvreArchive(cheminArchive, archive, repertoire, raison);
        r != ResultatInstallationTheme::Installe)
        return echoue(r, raison);
    const std::string systeme(repSysteme);
    plat::RacineSansLien racine(systeme);
    if (!racine.Valide())
        return echoue(ResultatInstallationTheme::EchecEcriture, plat::CheminEtRaisonEchec(systeme));
    // Held to the end: another installation, or the settling at an opening, leaves this one alone.
    if (!racine.Verrouille() && plat::DerniereErreurFichier() == EWOULDBLOCK)
        return ResultatInstallationTheme::InstallationEnCours;
    const it::Chantier c{racine, systeme};
    // An installation cut short before is settled first, and said.
    const it::Bilan regle = it::RegleBilan(c, true);
    if (reglement && regle.resultat == RetablissementTheme::Regle) {   // a failure is the installation's
        bool avertissement = false;
        *reglement = it::TexteBilan(regle, avertissement);
    }
    switch (regle.resultat) {
    case RetablissementTheme::JournalRefuse:
        return echoue(ResultatInstallationTheme::JournalRefuse, regle.detail);
    case RetablissementTheme::Inacheve:
        return echoue(ResultatInstallationTheme::RemiseEnEtatInachevee, regle.detail);
    case RetablissementTheme::Regle:
    case RetablissementTheme::EnCours:
    case RetablissementTheme::NonProuve:   // retired by the settling: the dossier's places untouched
        break;
    }
    // Judged on the dossier as it is once settled, before anything is written.
    if (const ResultatInstallationTheme r = CompareAuDossier(repertoire, systeme, nullptr, raison);
        r != ResultatInstallationTheme::Installe)
        return echoue(r, raison);
    it::Journal j;
    j.theme = it::NomThemeArchive(cheminArchive);
    if (!it::CreeDossiersPrives(c, j))
        return echoue(ResultatInstallationTheme::EchecEcriture, plat::CheminEtRaisonEchec(systeme));
    plat::ResolveurChemins extrait(JoinChemin(systeme, j.nouveaux));
    ResultatInstallationTheme r = ResultatInstallationTheme::EchecEcriture;
    {
        it::RegistreExtraits registre(extrait, j);
        if (registre.Valide())
            r = ExtraitTout(archive.get(), repertoire.entrees, extrait, registre, systeme, raison);
        else
            raison = plat::CheminEtRaisonEchec(systeme);
    }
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
