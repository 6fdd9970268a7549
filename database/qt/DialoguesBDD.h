#pragma once
// The database dialogs offered to the formula wizards (formula/qt/ServiceDialoguesBDD.h).
#include "formula/qt/ServiceDialoguesBDD.h"

class TDialoguesBDD : public ServiceDialoguesBDD {
public:
    // The filter builder in its plain form (the condition edited as text).
    bool EditeFiltre(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                     const TListeTabStrings* variables, const TListeStrings* zonesAscii) override;
    // The table chooser in its plain form.
    bool ChoisitTables(QWidget* proprietaire, std::string& tables, std::string& jointure) override;
};

// Installs the program's database dialogs for the formula wizards.
void InstalleDialoguesBDD();
