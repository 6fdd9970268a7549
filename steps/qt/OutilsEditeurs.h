#pragma once
// Small builders and accessors of the step editors' controls: each control gets its object
// name, texts are 8-bit at this boundary (VueAnsi: a UTF-8 literal does not compile).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TexteAnsi.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace outils_editeurs {

QLabel* Libelle(QWidget* parent, const char* nom, plat::VueAnsi texte);
// A check box showing `texte` as it stands ("&" included).
QCheckBox* Case(QWidget* parent, const char* nom, plat::VueAnsi texte);
QLineEdit* Edit(QWidget* parent, const char* nom);
// Digits only.
QLineEdit* EditChiffres(QWidget* parent, const char* nom);
// Pick-only list with its items.
QComboBox* Liste(QWidget* parent, const char* nom, std::initializer_list<plat::VueAnsi> items = {});
// Editable list with the one item "Auto".
QComboBox* ListeAuto(QWidget* parent, const char* nom);
// Read-only memo.
QPlainTextEdit* Memo(QWidget* parent, const char* nom);
QPushButton* Bouton(QWidget* parent, const char* nom, plat::VueAnsi texte);
QToolButton* Outil(QWidget* parent, const char* nom, plat::VueAnsi bulle);
// A group of radio buttons, ids 0, 1, … in the order of the items.
QGroupBox* Groupe(QWidget* parent, const char* nom, plat::VueAnsi titre, std::initializer_list<plat::VueAnsi> items,
                  QButtonGroup*& boutons);
// Read-only report list view, whole rows selected, several rows selectable, its columns as wide
// as their texts.
QTreeWidget* VueListe(QWidget* parent, const char* nom, std::initializer_list<plat::VueAnsi> colonnes);
QTreeWidgetItem* AjouteLigne(QTreeWidget* vue, std::initializer_list<std::string> cellules);
// The seven tool buttons under a record list (add, modify, delete, top, up, down, bottom), named
// `noms` in that order, in a row that ends with a stretch.
QHBoxLayout* BoutonsListe(QWidget* parent, std::initializer_list<const char*> noms,
                          std::initializer_list<QToolButton**> boutons);

void FixeTexte(QLineEdit* edit, const std::string& texte);
// Text of a QLineEdit or of an editable QComboBox.
void FixeTexteControle(QWidget* controle, const std::string& texte);
std::string TexteControle(const QWidget* controle);
// Selects the item equal to the text (exactly), none when there is none.
void Selectionne(QComboBox* liste, const std::string& texte);
// As Selectionne, ignoring case.
void SelectionneSansCasse(QComboBox* liste, const std::string& texte);
// Text of the selected item; empty when none.
std::string TexteSelectionne(const QComboBox* liste);
void Remplit(QComboBox* liste, const std::vector<std::string>& items);

} // namespace outils_editeurs

class QPlainTextEdit;
class TListeTabStrings;

namespace outils_editeurs {

// The companion dialogs of the step editors, each on a held text changed in place only on OK;
// true on OK, after the edit or memo shows the new text.
// Table chooser (no wizard step) on the tables and join texts.
bool ChoisitTables(QWidget* proprietaire, std::string& tables, std::string& jointure, QLineEdit* edit);
// Filter builder on the fixed filter over the fields of the tables, with zones offered; with
// `regroupement`, on a group filter (HAVING). The memo may be null.
bool EditeFiltreFixe(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                     const TListeTabStrings* zones, QPlainTextEdit* memo, bool regroupement = false);
// The same with the variables lent by a calling task, or else the value zones of the screens that
// call this step and the variables their tasks pass, sorted by name.
bool EditeFiltreAppelants(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                          const TListeTabStrings* pretees, QPlainTextEdit* memo, bool regroupement = false);
// Formula editor with the given zones and database fields.
bool EditeFormule(QWidget* proprietaire, std::string& formule, const TListeTabStrings* zones,
                  const TListeTabStrings* champs, QPlainTextEdit* memo);

} // namespace outils_editeurs
