#pragma once
// The help command: the administrator's manual, in the program's folder, opened by the PDF
// reader of the settings with its bookmarks shown.
#include <string>

// Command line of the reader on the manual: the reader (quoted when it holds a blank and is not
// quoted yet), then /A "pagemode=bookmarks" and the manual's quoted path in `repProgramme`.
std::string LigneCommandeAide(const std::string& lecteurPdf, const std::string& repProgramme);

// Starts the reader on the manual without waiting; "Aucune Reader pdf paramétré - Menu
// préférences" when no reader is set. A reader that cannot be started says nothing.
void OuvreAide(const std::string& lecteurPdf);
