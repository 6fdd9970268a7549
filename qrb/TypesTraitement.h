#pragma once
// Processing-step types: the "TypeTraitement" codes of tpl_traitement blocks, each named once in
// one table with its value text, label, page kind and the groups that the model and the editors
// test.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/CodesTraitement.h"

// The five processing-step editors.
enum class GenreEditeurTraitement { Export, Import, Scanner, Agenda, Cube };

// One processing-step type.
struct TDescriptionTypeTraitement {
    int code;
    std::string_view valeur;   // the "TypeTraitement" value as files hold it
    std::string_view libelle;  // French label (8-bit); empty for the kinds without one
    bool ecran;                // a screen edited in design windows (page kind PAGE_ECRAN)
    bool pageStandard;         // a standard page
    bool formulaire;           // a form screen (standard, multi-line, fixed)
    bool parBlocs;             // its forms live in blocks: one design window per block
    std::optional<GenreEditeurTraitement> editeur; // the editor of the kinds that are no screen
};

// The types in code order, 0 to 13.
std::span<const TDescriptionTypeTraitement> DonneTypesTraitement();
// The row of a code; null for any other number.
const TDescriptionTypeTraitement* DescriptionTypeTraitement(int code);

// The value text of a code of the table ("2" for TRAITEMENT_FORMULAIRE_STANDARD).
std::string_view TexteTypeTraitement(int code);

// French label of a code ("Liste standard" …); "" for codes without one.
std::string DonneLibelleTypeTraitement(int code);

// Page kind: PAGE_ECRAN for the screens edited in design windows, else the code itself.
int TypePageTraitement(int code);
// Standard pages: lists, standard, multi-line and fixed forms.
bool EstTypePageStandard(int code);
// Form screens: standard, multi-line and fixed forms.
bool EstEcranFormulaire(int code);
// Steps whose forms live in blocks: lists, print and print-folder margins.
bool EstTraitementParBlocs(int code);
// The editor kind of a step kind that is no screen; none for the screens and unknown codes.
std::optional<GenreEditeurTraitement> GenreEditeurDuType(int code);

// The code written in a "TypeTraitement" value: a whole decimal number (blanks around it
// allowed); nothing when the text is no number.
std::optional<int> LitTypeTraitement(std::string_view texte);
