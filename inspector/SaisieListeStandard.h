#pragma once
// The simplified input of a standard list as plain values: the options of the whole list (what
// OK keeps, the condition button's caption) and the enabling rules of one column's settings.
#include <optional>
#include <string>
#include <string_view>

class TStructListeUnicites;

// The options dialog's controls.
struct TOptionsSaisieListe {
    bool creation = false, modification = false, suppression = false, rechargement = false;
    bool modeColonne = false;
    std::string nombreColonnes;   // the edit's text
    std::string table;            // the combo's selected table
    std::string condition;        // the working copy of the access condition
};
// The row fields the dialog edits.
struct TChampsSaisieListe {
    bool* AutoriserCreation;
    bool* AutoriserModification;
    bool* AutoriserSuppression;
    std::string* TableBaseSaisie;
    TStructListeUnicites* ListeUnicites;
    std::string* ConditionAccesSaisie;
    std::string* ModeColonne;
    std::string* NombreColonnes;
    bool* ForcerRechargement;
};
// OK: creation and reload only with modification, the table only with modification or
// deletion, the uniqueness controls emptied without modification, a column count "0" as "1".
void AppliqueOptionsSaisieListe(const TOptionsSaisieListe& o, const TChampsSaisieListe& c);
// "Condition pour la " followed by the ticked operations among création, modification and
// suppression, joined by "/".
std::string LibelleConditionSaisie(bool creation, bool modification, bool suppression);

// The nine settings of a column, enabled or not, and what the rules empty.
struct TEtatColonneSaisie {
    bool tableAide = false, typeCombo = false, parametresCombo = false, obligatoire = false;
    bool formules = false;          // the four formula and style buttons
    bool palette = false;           // "Boutons palette mémo HTML" enabled
    std::optional<bool> paletteVisible;           // nothing: left as it is
    std::optional<bool> parametresComboVisible;
    bool videTableAide = false;     // TableAide is emptied
    bool videCombo = false;         // ParametresCombo is emptied
};
// The rules for the status ("Non modifiable" or not), the field's type letter and the combo box.
TEtatColonneSaisie EtatColonneSaisie(bool nonModifiable, std::string_view typeChamp, bool combo);
