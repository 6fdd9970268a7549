#pragma once
// Controls shared by the task dialogs.
#include <string_view>

class QPushButton;
class QWidget;

// A push button with its caption (8-bit), named for the tests.
QPushButton* BoutonTache(QWidget* parent, std::string_view texte, const char* nom);
