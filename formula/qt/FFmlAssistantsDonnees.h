#pragma once
// The table wizards whose lists come from the document or the opening editor: the zone to test
// for modification, the file-list zones, the standard lists of the current filter and the cube's
// dimension and value columns.
#include <string>

#include "formula/qt/FFmlAssistants.h"

// #ZoneModifieeOk[: the database-field zones of the document's last standard form.
class TFenFmlZoneModifieeOk : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlZoneModifieeOk(QWidget* proprietaire, std::string* retour);
};

// #NbFichiersDansRepertoire[: a work folder and a relative folder, or a file-list zone.
class TFenFmlNbFichiersDansRepertoire : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlNbFichiersDansRepertoire(QWidget* proprietaire, const TListeTabStrings* zonesEcran, std::string* retour);
};

// #FiltreEnCours[: the standard lists of the document.
class TFenFmlAffFiltreAdditionnel : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlAffFiltreAdditionnel(QWidget* proprietaire, std::string* retour);
};

// Cube count: a blank item (every record) and the first cells of the editor's database zones
// (the cube's dimensions).
class TFenFmlComptageCube : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlComptageCube(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesBDD);
};

// Cube total: the first cells of the editor's screen zones (the cube's value columns).
class TFenFmlTotalCube : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlTotalCube(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesEcran);
};
