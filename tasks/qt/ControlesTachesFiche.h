#pragma once
// Controls shared by the record task editors: the "Nom traitement :" row listing the current
// QRB's screens of some kinds, and a captioned radio group.
#include <initializer_list>
#include <string>
#include <string_view>

class QBoxLayout;
class QComboBox;
class QLabel;
class QWidget;
class TGroupeRadio;

// Adds the row to `disposition`: `lblNomTraitement` and `cboNomTraitement`, a sorted pick-only
// drop-down of the screens' keys, without selection.
QComboBox* AjouteListeTraitements(QWidget* parent, QBoxLayout* disposition, std::initializer_list<int> types,
                                  QLabel** libelle = nullptr);
// True when `valeur` is not empty; else tells `message` and gives false.
bool ExigeTexte(const std::string& valeur, std::string_view message);
// The selected screen's key into `cle`; false, after telling `message`, when none is selected.
bool TraitementChoisi(const QComboBox* liste, std::string& cle, std::string_view message);
// Adds a framed radio group of that caption and items (one column) to `disposition`.
TGroupeRadio* AjouteGroupeRadio(QWidget* parent, QBoxLayout* disposition, const char* nom, std::string_view titre,
                                std::initializer_list<std::string_view> elements);
