#pragma once
// Small controls shared by the mail-family task editors.
#include <initializer_list>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

// A label (8-bit text), word-wrapped unless told otherwise, named for the tests when a name is given.
QLabel* LibelleMail(QWidget* parent, std::string_view texte, const char* nom = nullptr, bool retourLigne = true);
// A check box with its caption, named for the tests.
QCheckBox* CaseMail(QWidget* parent, std::string_view texte, const char* nom);
// Selects the item whose text equals `texte` exactly (case-sensitive); `defaut` (an index, -1 for
// none) when there is none; an index past the end leaves the list without selection.
void SelectionneExact(QComboBox* liste, std::string_view texte, int defaut = -1);
// Shows or hides every widget.
void Affiche(std::initializer_list<QWidget*> widgets, bool visible);
