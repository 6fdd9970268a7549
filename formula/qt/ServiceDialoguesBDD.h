#pragma once
// The database dialogs that the formula wizards open (the fixed-filter builder, the table
// chooser of a query) live above the formula editor, which they open in turn: the wizards reach
// them through this service, which the database dialogs install. The default confirms nothing.
#include <string>

class QWidget;
class TListeStrings;
class TListeTabStrings;

class ServiceDialoguesBDD {
public:
    virtual ~ServiceDialoguesBDD() = default;
    // The filter builder over the fields of the ";"-separated `tables`, offering `variables`
    // (rows: name, label; may be null) and handing `zonesAscii` to its formula editors. True
    // when confirmed: `filtre` then holds the condition built.
    virtual bool EditeFiltre(QWidget* /*proprietaire*/, std::string& /*filtre*/, const std::string& /*tables*/,
                             const TListeTabStrings* /*variables*/, const TListeStrings* /*zonesAscii*/)
    {
        return false;
    }
    // The same, with the criterion kind "Formule" offered or not (the search and total wizards
    // leave it out).
    virtual bool EditeFiltre(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                             const TListeTabStrings* variables, const TListeStrings* zonesAscii, bool /*formuleAutorisee*/)
    {
        return EditeFiltre(proprietaire, filtre, tables, variables, zonesAscii);
    }
    // The table chooser (not as a wizard step). True when confirmed: `tables` then holds the
    // chosen tables joined by ";" and `jointure` the join text.
    virtual bool ChoisitTables(QWidget* /*proprietaire*/, std::string& /*tables*/, std::string& /*jointure*/)
    {
        return false;
    }
};
