#pragma once
// Controls shared by the task dialogs.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class TListeTabStrings;
class TtplBlocQRB;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

namespace plat {
class TDialogueBase;
}

// A push button with its caption (8-bit), named for the tests.
QPushButton* BoutonTache(QWidget* parent, std::string_view texte, const char* nom);
// A read-only list view of whole rows, several selectable, with these column headings.
QTreeWidget* ListeVueTache(QWidget* parent, const char* nom, std::initializer_list<std::string_view> colonnes);
// A drop-down list, pick-only unless `saisie`, named for the tests.
QComboBox* ListeTache(QWidget* parent, const char* nom, bool saisie = false);
// Empties the list and fills it with the items (sorted byte-wise when `trie`), without selection.
void RemplitListe(QComboBox* liste, std::vector<std::string> elements, bool trie);
// Selects the first item of equal text, case ignored; `defaut` (an index, -1 for none) when
// there is none.
void SelectionneTexte(QComboBox* liste, std::string_view texte, int defaut = -1);
using plat::TexteChoisi;

using plat::AjouteBoutonsOkAnnuler;
// The first selected row of a list view kept parallel to a list of `taille` entries; -1 without one.
int LigneEntreeSelectionnee(QTreeWidget* vue, std::size_t taille);
// Sets the texts of row `ligne` (8-bit), or appends a row with them when `ligne` is -1.
void FixeTextesLigne(QTreeWidget* vue, int ligne, std::initializer_list<std::string_view> textes);
// Asks "Suppression" with the format's "%s" replaced by the name; true on Yes.
bool ConfirmeSuppression(std::string_view format, std::string_view nom);

// The value zones of the current QRB (of input screens only when asked), sorted when asked.
void RecenseZonesTache(TListeTabStrings& zones, bool saisiesSeulement, bool trie = true);
// Opens the formula editor on a copy of `formule` with those zones (none when `sansZones`) and
// the context block; the formula is replaced on OK, and true returned.
bool EditeFormuleTache(QWidget* proprietaire, std::string& formule, bool saisiesSeulement, bool trie = true,
                       TtplBlocQRB* contexte = nullptr, bool sansZones = false);

// The add ("+"), modify ("...") and delete ("-") buttons of an entry list, with their hints.
struct TBoutonsListe {
    QPushButton* Ajouter;
    QPushButton* Modifier;
    QPushButton* Supprimer;
};
TBoutonsListe BoutonsListe(QWidget* parent, const char* nomAjouter, const char* nomModifier, const char* nomSupprimer);
