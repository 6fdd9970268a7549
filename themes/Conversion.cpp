/*
 * Converts in two stages, each guarded by what it leaves on disk: the first runs while themes.ini
 * exists and ends by deleting it, the second runs while system\theme is missing and starts by
 * creating it. The first copies the dossier's css into the folder of its selected theme and writes
 * one folder per listed theme. The second moves the dossier's own sheets into system\theme, so the
 * copy has to be taken before it empties css. The selected theme's folder carries over between
 * them as the source of the theme's configuration file.
 */
#include "themes/Conversion.h"

#include <string>

#include "base/Explode.h"
#include "base/StructRepertoire.h"
#include "base/AnalyseFichier.h"
#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "themes/GenerationCSS.h"
#include "themes/Theme.h"

namespace {

constexpr std::string_view SectionThemes = "THEMES";
constexpr std::string_view CleThemeSelectionne = "ThemeSelectionne";

void CreeSiAbsent(const std::string& dossier)
{
    if (!plat::EstDossier(dossier))
        plat::CreeDossier(dossier);
}

// The files lying directly in the source folder copied into the destination (dates kept), then
// deleted (read-only cleared); the source removed when then empty.
void Deplace(const std::string& source, const std::string& destination)
{
    // The scan does not go into sub-folders: css\_rep_css is still in place after css itself was
    // moved, for the second move to pick up.
    TStructRepertoire scan;
    if (!scan.Parcourt(source, "", "*.*", nullptr, false))
        return;
    CreeSiAbsent(destination);
    scan.RepertoireDestination = destination;
    // A file is deleted only once every copy is made: a failed copy loses nothing.
    if (scan.CopieArborescence(nullptr, false))
        scan.SupprimeArborescence(nullptr, true, true);
}

// An old theme's name becomes a folder name under Themes: one plain component only.
bool NomDossierSur(std::string_view nom)
{
    // The name is joined to the Themes path, so "." would designate Themes itself and "a\b" a
    // folder further down; both are refused.
    return !nom.empty() && nom != "." && EstNomRelatifSur(nom) && nom.find_first_of("\\/") == std::string_view::npos;
}

} // namespace

void ConvertitAnciensThemesDe(std::string_view repProgramme, std::string_view repDossier)
{
    const std::string themes = JoinChemin(std::string(repProgramme), std::string(fichiers_theme::DossierArchives));
    const std::string ini = JoinChemin(themes, "themes.ini");
    const std::string systeme = JoinChemin(std::string(repDossier), "system");
    const std::string config = JoinChemin(systeme, "config.conf");
    const std::string css = JoinChemin(systeme, "css");
    std::string selection;   // folder of the theme the dossier used

    if (plat::Existe(ini)) {
        const std::string nom = plat::LitCleIni(config, SectionThemes, CleThemeSelectionne);
        if (NomDossierSur(nom)) {
            CreeSiAbsent(themes);
            selection = JoinChemin(themes, nom);
            CreeSiAbsent(selection);
            const std::string cssTheme = JoinChemin(selection, "css");
            // Copied only when the theme has no css folder yet, so an existing one is not
            // overwritten.
            if (!plat::EstDossier(cssTheme)) {
                plat::CreeDossier(cssTheme);
                TStructRepertoire scan;
                if (scan.Parcourt(css, "", "*.*", nullptr, false)) {
                    scan.RepertoireDestination = cssTheme;
                    scan.CopieArborescence(nullptr, false);
                }
            }
        }
        const std::string separateur(1, '\xA4');
        // Keys run Theme1, Theme2 and so on; the first missing or empty one ends the list, while a
        // refused name only skips its own entry.
        for (int n = 1;; ++n) {
            const std::string valeur = plat::LitCleIni(ini, SectionThemes, "Theme" + std::to_string(n), 16000);
            if (valeur.empty())
                break;
            const TExplodeToArray parties(valeur, separateur);
            TParamUnTheme theme;
            theme.Nom = parties.DonneElement(0);
            if (!NomDossierSur(theme.Nom))
                continue;
            const std::string elements = parties.DonneElement(1);
            if (!elements.empty()) {
                // Elements are separated by tabs and their fields by "|": "a|b|c", a tab, then
                // "d|e|f" gives two elements of three fields.
                const TExplodeToArray morceaux(elements, "\t");
                for (int i = 0; i < morceaux.DonneNombre(); ++i) {
                    const TExplodeToArray champs(*morceaux.DonnePtrElement(i), "|");
                    auto element = std::make_unique<TElementTheme>();
                    for (int c = 0; c < 3; ++c)
                        element->Champ(c) = champs.DonneElement(c);
                    element->Proprietaire = &theme;
                    theme.Elements.push_back(std::move(element));
                }
            }
            const std::string dossier = JoinChemin(themes, theme.Nom);
            CreeSiAbsent(themes);
            CreeSiAbsent(dossier);
            CreeSiAbsent(JoinChemin(dossier, "images"));
            // Moved before Sauve writes, otherwise what it puts directly in the theme's folder
            // would be swept into images too.
            Deplace(dossier, JoinChemin(dossier, "images"));
            theme.Sauve(dossier, true);
        }
        // Deleted last: a run cut short earlier still finds the list and starts it again.
        plat::SupprimeFichier(ini);
    }

    const std::string dossierTheme = JoinChemin(systeme, "theme");
    if (plat::EstDossier(dossierTheme))
        return;
    plat::CreeDossier(dossierTheme);
    Deplace(css, dossierTheme);
    // Must follow the move of css: brought up sooner, these sheets would have gone on into
    // system\theme with the others.
    Deplace(JoinChemin(css, "_rep_css"), css);
    {
        const std::string ancien = JoinChemin(systeme, "plugins\\_rep_css");
        TStructRepertoire scan;
        if (scan.Parcourt(ancien, "", "*.*", nullptr, false))
            scan.SupprimeArborescence(nullptr, true, true);
    }
    // Read again because the first stage, skipped without themes.ini, may have left the selection
    // empty.
    const std::string nom = plat::LitCleIni(config, SectionThemes, CleThemeSelectionne);
    if (!nom.empty()) {
        if (NomDossierSur(nom))
            selection = JoinChemin(themes, nom);
        plat::EcritCleIni(config, SectionThemes, CleThemeSelectionne, std::nullopt);
    }
    const std::string themeConf = JoinChemin(dossierTheme, std::string(fichiers_theme::ThemeConf));
    // A configuration file that came along from css wins over the selected theme's.
    if (!plat::Existe(themeConf) && !selection.empty()) {
        const std::string source = JoinChemin(selection, std::string(fichiers_theme::ThemeConf));
        if (plat::Existe(source))
            plat::CopieFichier(source, themeConf, true);
    }
    // Comes after the clearing of plugins\_rep_css, so that the import list does not name sheets
    // just deleted.
    GenereExterneCSSDossier(repDossier);
}

void ConvertitAnciensThemes()
{
    if (DossierOuvert)
        ConvertitAnciensThemesDe(plat::RepertoireProgramme(), DossierOuvert->DonneRepDossier());
}
