/*
 * Derives what the transfer window shows from the site and table model and from a scan of the
 * system folder, keeping nothing between calls. File rows leave ListeFichiersSysteme all marked,
 * MarqueFichiersDuJour can then reset the marks for a day such as JourCourant gives, and
 * FichiersSystemeMarques reduces the rows to paths. The modification text serves both the sort and
 * the day match, so it must keep its year-first, zero-padded layout.
 */
#include "publish/SelectionsSynchro.h"

#include <algorithm>
#include <cstdio>

#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/CodePage.h"
#include "platform/Horloge.h"
#include "publish/EtapeCopieArchives.h"
#include "publish/TextesSynchro.h"

namespace synchro {

TAffichageSite AffichageSite(const TParamSiteWeb& site, bool structure)
{
    TAffichageSite a;
    if (structure || site.RepertoireDistant.empty()) {
        a.racineDistante = publish::SansBarresExtremes(site.RootFTP);
        // Without a RootFTP this holds a sentence for the user, so paths must be built from
        // racineDistante, never from this field.
        a.repertoireRacine = site.RootFTP.empty() ? std::string(textes::fensynchro::AucuneRacine) : site.RootFTP;
    } else {
        a.racineDistante = RacineDistante(site);
        a.racineFtp = false;
        a.repertoireRacine = site.RepertoireDistant;
    }
    return a;
}

// With sites A, B (flagged local) and C, `tous` is A, B, C, `distants` is A, C and indiceLocal is
// 1. `local` points into the model and must not outlive the site that `bdd` holds.
TSitesSynchro SitesSynchro(const TGestionnaireBDD& bdd)
{
    TSitesSynchro s;
    for (const auto& site : bdd.Sites) {
        if (!site || site->NomCle.empty())
            continue;
        if (site->ConnexionLocaleParametrage) {
            s.local = site.get();
            // Taken before the push_back below, so the size is the index this site is about to
            // get.
            s.indiceLocal = static_cast<int>(s.tous.size());
        } else {
            s.distants.push_back(site->NomCle);
        }
        s.tous.push_back(site->NomCle);
    }
    return s;
}

std::vector<std::string> TablesTransferables(const TGestionnaireBDD& bdd)
{
    std::vector<std::string> r;
    for (const auto& table : bdd.Tables)
        if (table && table->Nom != "sys_synchronised_records" && table->Nom != "sys_synchro_sources_systeme")
            r.push_back(table->Nom);
    std::sort(r.begin(), r.end());
    return r;
}

namespace {

// The folders that theme installations leave in system\ (the dated backups of what they
// replaced, their private folders): never published.
bool DossierDeTravailTheme(std::string_view nom)
{
    for (std::string_view prefixe :
         {"sauvegarde_theme_", ".installation-theme-", ".ancien-theme-", ".suppression-theme-"})
        if (nom.size() >= prefixe.size() && plat::EgalSansCasse(nom.substr(0, prefixe.size()), prefixe))
            return true;
    return false;
}

} // namespace

std::vector<TFichierSysteme> ListeFichiersSysteme(const std::string& repertoireDossier)
{
    std::string dossier = repertoireDossier;
    if (dossier.empty() || dossier.back() != '\\')
        dossier += '\\';
    const std::string prefixe = dossier + "system\\";
    TListeStrings resultats;
    TStructRepertoire scan;
    scan.AjouteDateHeure = true;
    scan.IgnoreFichiersRacine = true;
    scan.Parcourt(dossier + "system", "", std::nullopt, &resultats);
    std::vector<TFichierSysteme> r;
    for (int i = 0; i < resultats.DonneNombre(); ++i) {
        const std::string* entree = resultats.DonneChaine(i);
        if (!entree)
            continue;
        // Full path, TAB, date, TAB, time.
        const size_t t1 = entree->find('\t');
        // A missing first TAB carries npos into t2, so the single test below skips an entry
        // lacking either TAB.
        const size_t t2 = t1 == std::string::npos ? t1 : entree->find('\t', t1 + 1);
        if (t2 == std::string::npos)
            continue;
        TFichierSysteme f;
        f.chemin = entree->substr(0, t1);
        // With the dossier C:\app\compta, "C:\app\compta\system\img\a.png" becomes "img\a.png".
        for (size_t p; (p = f.chemin.find(prefixe)) != std::string::npos;)
            f.chemin.erase(p, prefixe.size());
        f.modification = entree->substr(t1 + 1, t2 - t1 - 1) + "   " + entree->substr(t2 + 1);
        // Only the first folder of the relative path is tested; a theme prefix deeper down does
        // not exclude the file.
        if (!DossierDeTravailTheme(f.chemin.substr(0, f.chemin.find('\\'))))
            r.push_back(std::move(f));
    }
    // Comparing as text is enough because the year comes first; files with the same time keep
    // their scan order.
    std::stable_sort(r.begin(), r.end(), [](const TFichierSysteme& a, const TFichierSysteme& b) {
        return a.modification > b.modification;
    });
    return r;
}

void MarqueFichiersDuJour(std::vector<TFichierSysteme>& fichiers, std::string_view jour)
{
    // Every mark is overwritten, so earlier choices are lost; an empty `jour` is a prefix of any
    // text and marks all rows.
    for (TFichierSysteme& f : fichiers)
        f.marque = f.modification.starts_with(jour);
}

bool TousFichiersSystemeSelectionnes(const std::vector<TFichierSysteme>& fichiers)
{
    return std::all_of(fichiers.begin(), fichiers.end(), [](const TFichierSysteme& f) { return f.marque; });
}

std::vector<std::string> FichiersSystemeMarques(const std::vector<TFichierSysteme>& fichiers)
{
    std::vector<std::string> r;
    for (const TFichierSysteme& f : fichiers)
        if (f.marque)
            r.push_back(f.chemin);
    return r;
}

std::string JourCourant()
{
    const plat::HeureLocale h = plat::MaintenantLocal();
    char tampon[16];
    // The zero padding is what lets the day match: 5 March 2024 must give "2024-03-05", as in the
    // rows.
    std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02d", h.annee, h.mois, h.jour);
    return tampon;
}

} // namespace synchro
