#pragma once
// The database dialogs offered to the formula wizards (formula/qt/ServiceDialoguesBDD.h) and to
// the object inspector's rows ("FiltreFixeBDD", "FiltreRegroupementBDD", "Multi-Tables",
// "Mono-Table").
#include "formula/qt/ServiceDialoguesBDD.h"

class TDialoguesBDD : public ServiceDialoguesBDD {
public:
    // The filter builder: `variables` rows are offered as variables, `zonesAscii` handed to its
    // formula editors.
    bool EditeFiltre(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                     const TListeTabStrings* variables, const TListeStrings* zonesAscii) override;
    bool EditeFiltre(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                     const TListeTabStrings* variables, const TListeStrings* zonesAscii,
                     bool formuleAutorisee) override;
    // The table chooser in its plain form.
    bool ChoisitTables(QWidget* proprietaire, std::string& tables, std::string& jointure) override;
};

// Installs the program's database dialogs for the formula wizards and the inspector.
void InstalleDialoguesBDD();
