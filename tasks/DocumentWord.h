#pragma once
// The Word document task's model: the stored form of a merge macro (Macro<n>) and of a further
// field of a record that a merged document creates (EncapsuleMajZne<n>), and the rules that show,
// hide and clear the panels and options of its editor.
#include <string>
#include <string_view>

// One merge macro. Kinds: "TEXTE", "MEMO", "TABLEAU", "IMAGE1", "IMAGE2".
struct TMacroWord {
    std::string Nom;
    std::string Type = "TEXTE";
    std::string LargeurMaximaleImage = "10";
    std::string CacherTableauSiAucuneDonnee = "0";
    std::string Valeur;
    bool operator==(const TMacroWord&) const = default;
};

// "<name>;<kind>;<width>,<hide>;<value>" read back; the older "<name>;<0|1>;<value>" reads as
// "TEXTE" or "MEMO" with the default sizes. The value is all that follows the last separator
// of the form, ";" and "," included; missing parts read as empty.
TMacroWord LitMacroWord(std::string_view texte);
// The current stored form; nothing escaped.
std::string EcritMacroWord(const TMacroWord& macro);

// One further field of the created record and the formula of its value.
struct TZoneMajEncapsule {
    std::string Champ;
    std::string Valeur;
    bool operator==(const TZoneMajEncapsule&) const = default;
};
// "<field>;<value>", split at the first ";" only.
TZoneMajEncapsule LitZoneMajEncapsule(std::string_view texte);
std::string EcritZoneMajEncapsule(const TZoneMajEncapsule& zone);

// Arrangements of the model and merged document (TypeDocument).
namespace arrangement_word {
inline constexpr int RepertoireRepertoire = 0;
inline constexpr int ChampChamp = 1;
inline constexpr int RepertoireChamp = 2;
inline constexpr int ChampRepertoire = 3;
} // namespace arrangement_word

// What the editor's choices are; the four option boxes are cleared by AppliqueReglesWord when
// they are hidden.
struct TEtatWord {
    int Arrangement = 0;
    int Ouverture = 0;          // 0 open, 1 direct PDF, 2 leave closed
    bool MajFicheCourante = true;
    bool Copie = false;
    bool Pdf = false;
    bool NePasConserver = false;
    bool Desactiver = false;
};

// What is shown.
struct TAffichageWord {
    bool ModeleDansRepertoire = true;    // else the model-field panel
    bool FusionneDansRepertoire = true;  // else the merged-field panel
    bool PanneauMajFiche = true;         // else the other-table panel and its zone list
    bool Copie = false;
    bool Pdf = false;
    bool NePasConserver = false;
    bool Desactiver = false;
};

// The panel, update-mode and option rules; a hidden option box is unchecked in `etat`.
TAffichageWord AppliqueReglesWord(TEtatWord& etat);
