#pragma once
// One theme of a dossier (the desktop/tablet theme in system\theme, the smartphone theme in
// system\theme_mobile) and its elements, one per line of theme.conf. An element binds up to
// eight "[macro]" names of the style-sheet templates to values and carries its place in the
// theme editor's tree. Nothing here reports an error: missing files are passed over.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ListeStrings.h"

class TParamUnTheme;

// Field numbers of TElementTheme::Champs.
namespace champs_theme {
inline constexpr int Genre = 0;          // kind code ("Col", "Img", "Fonte", …)
inline constexpr int Macro1 = 1;         // pair 1: macro name, value
inline constexpr int Valeur1 = 2;
inline constexpr int Famille = 3;
inline constexpr int NomClair = 4;       // label in the editor's tree
inline constexpr int Macro2 = 5;         // pairs 2 to 7: 5/6, 7/8, …, 15/16
inline constexpr int PremierReserve = 17;
inline constexpr int DernierReserve = 22;
inline constexpr int Rubrique1 = 23;     // sub-headings 1 to 4: 23, 24, 25, 26
inline constexpr int Rubrique4 = 26;
inline constexpr int MacroClasse = 27;   // class pair
inline constexpr int NomClasse = 28;
inline constexpr int Nombre = 29;
} // namespace champs_theme

class TElementTheme {
public:
    TElementTheme();
    // Copies the fields and the owner pointer.
    TElementTheme(const TElementTheme& autre) = default;
    TElementTheme& operator=(const TElementTheme&) = default;

    std::string& Champ(int n) { return Champs[static_cast<size_t>(n)]; }
    const std::string& Champ(int n) const { return Champs[static_cast<size_t>(n)]; }
    // Sub-heading k (1 to 4).
    const std::string& Rubrique(int k) const { return Champ(champs_theme::Rubrique1 + k - 1); }
    // Macro name and value of pair k: 1 to 7, then 8 for the class pair.
    const std::string& MacroPaire(int k) const;
    const std::string& ValeurPaire(int k) const;
    // The label in the editor's tree: the plain name, else the pair-1 macro.
    const std::string& Libelle() const;

    std::array<std::string, champs_theme::Nombre> Champs;
    TParamUnTheme* Proprietaire = nullptr;   // not owned
};

// theme.conf line of an element: 29 positions separated by "|", the class pair at 26/27 and
// sub-heading 4 at 28.
std::string LigneTheme(const TElementTheme& element);
// A field as a theme.conf line can hold it: the file has no escaping, so "|", CR and LF become
// spaces.
std::string ChampStockable(std::string texte);

using ListeElementsTheme = std::vector<std::unique_ptr<TElementTheme>>;

class TParamUnTheme {
public:
    TParamUnTheme();
    ~TParamUnTheme();
    TParamUnTheme(const TParamUnTheme&) = delete;
    TParamUnTheme& operator=(const TParamUnTheme&) = delete;

    // Without a patch name: loads theme.conf of the folder, which becomes the theme's folder.
    // With one: applies that element patch file of the folder ("SUPPRIMER" lines remove).
    void Charge(std::string_view repertoire, const char* fichierPatch = nullptr);
    // Writes theme.conf into the folder (created one level), deletes theme1.conf, theme2.conf,
    // … up to the first missing one, and creates css and images when asked.
    void Sauve(std::string_view repertoire, bool creeSousDossiers);
    // Frees the elements, then appends copies of the non-null entries of the list.
    void RemplaceElements(const std::vector<TElementTheme*>* elements);
    // Applies the pending element patches of the program's maj_themes folder (those neither
    // recorded in the theme folder's newstrcss nor older than its version), highest name first.
    void AppliquePatchs(std::string_view repertoireTheme);
    // The same, the patches taken from the given folder.
    void AppliquePatchsDe(std::string_view repertoireTheme, std::string_view repertoirePatchs);
    // Generates the dossier's style sheets from the templates of the folder into the target.
    void GenereCSS(std::string_view repertoireModeles, std::string_view repertoireCible);

    std::string Nom;
    ListeElementsTheme Elements;
    unsigned Genre = 0;                  // 0 desktop/tablet, 1 smartphone, 2 tablet
    std::string Repertoire;
    TListeStrings PatchsAppliques;       // element patches applied since creation

private:
    void AppliqueLigne(std::string_view ligne, bool patch);
};

// The first element of the theme whose kind code, family and four sub-headings equal the given
// ones and whose pair-1 macro is empty and equal to the given one (so an element that names a
// pair-1 macro is never found); null otherwise.
TElementTheme* ChercheElementTheme(TParamUnTheme* theme, std::string_view famille, std::string_view macro1,
                                   std::string_view rubrique1, std::string_view rubrique2,
                                   std::string_view rubrique3, std::string_view rubrique4,
                                   std::string_view genre);

// File and folder names of the theme folders.
namespace fichiers_theme {
inline constexpr std::string_view ThemeConf = "theme.conf";
inline constexpr std::string_view Parametres = "newstrcss";
inline constexpr std::string_view DossierPatchs = "maj_themes";
inline constexpr std::string_view DossierArchives = "Themes";
inline constexpr std::string_view ModeleMobile = "Theme_mobile";
inline constexpr std::string_view SectionConfiguration = "CONFIGURATION";
inline constexpr std::string_view CleVersion = "VERSION";
inline constexpr std::string_view CleTheme = "THEME";
inline constexpr std::string_view CleAntiCache = "ANTICACHE";
inline constexpr std::string_view SectionPatchs = "PATCHS";
inline constexpr std::string_view Supprimer = "SUPPRIMER";
} // namespace fichiers_theme

// A line of a patch file: the action before its first tab, the text between the first and the
// second tab (empty without a tab).
void DecoupeLignePatch(std::string_view ligne, std::string_view& action, std::string_view& texte);

// The names recorded under "PATCH1", "PATCH2", … of section "PATCHS" of a newstrcss file, up
// to the first missing or empty key.
std::vector<std::string> LitPatchsEnregistres(std::string_view fichierParametres);
