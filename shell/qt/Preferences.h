#pragma once
// The preferences: the base folder, the associated editor and the PDF reader, edited in the
// property grid and written to the settings file on OK.
#include <string>

#include "shell/ParamProgramme.h"

class QWidget;

// Shows the grid on `preferences`; on OK the three values are copied back and all written to
// `fichier`. True when the user confirmed.
bool EditePreferences(QWidget* proprietaire, const std::string& fichier, shell::TPreferences& preferences);
