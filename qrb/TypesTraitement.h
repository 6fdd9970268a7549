#pragma once
// Processing-step types: the "TypeTraitement" codes of tpl_traitement blocks, their labels and
// the groups that the document model tests.
#include <optional>
#include <string>
#include <string_view>

// French label of a code ("Liste standard" …); "" for codes without one.
std::string DonneLibelleTypeTraitement(int code);

// Page kind: 100 for the screens edited in design windows (0-5, 11), else the code itself.
int TypePageTraitement(int code);
// Standard pages: 0, 1, 2, 3, 5.
bool EstTypePageStandard(int code);

// The code written in a "TypeTraitement" value: a whole decimal number (blanks around it
// allowed); nothing when the text is no number.
std::optional<int> LitTypeTraitement(std::string_view texte);
