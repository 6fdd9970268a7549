/*
 * Carries a theme's style sheets out to a working folder and back, and writes an edited theme to
 * disk. Applying relies on its order: the elements are saved, the working copies come back over
 * the theme folder, the patches run on those sheets, and only then are the final style sheets
 * generated. The remaining functions list a dossier's QRB files and tell which kind of theme each
 * value suits.
 */
#include "themes/ApplicationTheme.h"

#include <algorithm>
#include <filesystem>

#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "themes/ArchiveTheme.h"
#include "themes/GenerationCSS.h"
#include "themes/PatchsCSS.h"
#include "themes/Theme.h"

void RecopieCopieTravail(std::string_view repCopieTravail, std::string_view repertoireTheme)
{
    TStructRepertoire scan;
    if (!scan.Parcourt(repCopieTravail, "", "*.*", nullptr, true))
        return;
    scan.RepertoireDestination = std::string(repertoireTheme);
    scan.CopieArborescence(nullptr, false);
}

void PrepareCopieTravail(std::string_view repertoireTheme, std::string_view repCopieTravail)
{
    // Emptied, not removed: the folder keeps its private permissions.
    std::error_code ec;
    // With `ec`, a folder that cannot be opened gives an iterator already at its end, so nothing
    // is removed.
    for (const auto& e : std::filesystem::directory_iterator(plat::CheminSysteme(repCopieTravail), ec))
        SupprimeArbre(plat::NomDepuisSysteme(e.path().string()));
    TStructRepertoire scan;
    if (!scan.Parcourt(repertoireTheme, "", "*.css", nullptr, true))
        return;
    scan.RepertoireDestination = std::string(repCopieTravail);
    scan.CopieArborescence(nullptr, false);
}

void AppliqueFichiersTheme(TParamUnTheme& theme, const std::vector<TElementTheme*>& travail,
                           std::string_view repCopieTravail, std::string_view repProgramme,
                           std::string_view repDossier)
{
    const std::string repTheme = theme.Repertoire;
    theme.RemplaceElements(&travail);
    theme.Sauve(repTheme, false);
    RecopieCopieTravail(repCopieTravail, repTheme);

    TListeStrings modeles;
    // Listed after the copy back, so that a sheet held only by the working copy is patched too.
    ListeFichiersOrdonnes(repTheme, "*.css", modeles);
    const std::string patchs = JoinChemin(std::string(repProgramme), std::string(fichiers_theme::DossierPatchs));
    // Patches run in the order of the list, so a later one meets the sheets as the earlier ones
    // left them.
    for (int i = 0; i < theme.PatchsAppliques.DonneNombre(); ++i)
        if (const std::string* nom = theme.PatchsAppliques.DonneChaine(i))
            AppliquePatchCSS(JoinChemin(patchs, *nom + ".css"), modeles, repTheme, *nom);

    theme.GenereCSS(repTheme, JoinChemin(std::string(repDossier), "system\\css"));
    GenereExterneCSSDossier(repDossier);

    const std::string parametres = JoinChemin(repTheme, std::string(fichiers_theme::Parametres));
    // Only the token depends on the file being there already; the patch list is recorded in either
    // case.
    if (plat::Existe(parametres))
        plat::EcritCleIni(parametres, fichiers_theme::SectionConfiguration, fichiers_theme::CleAntiCache,
                          GenereJetonAntiCache());
    EnregistrePatchs(parametres, theme.PatchsAppliques);
}

bool QRBDuGenreTheme(unsigned genre, std::string_view valeur)
{
    // The comparison is exact: for genre 0, "mobile" and an empty value both match. Genre 2
    // matches nothing.
    return (genre == 1 && valeur == "Mobile") || (genre == 0 && valeur != "Mobile");
}

std::vector<std::string> ListeQRBDossier(std::string_view repDossier)
{
    TListeStrings liste;
    TStructRepertoire scan;
    // The result is not tested: a scan that lists nothing ends in an empty vector.
    scan.Parcourt(JoinChemin(std::string(repDossier), "system\\config"), "", "*.qrb", &liste, true);
    liste.TrieCroissant();
    std::vector<std::string> chemins;
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* c = liste.DonneChaine(i))
            chemins.push_back(*c);
    return chemins;
}
