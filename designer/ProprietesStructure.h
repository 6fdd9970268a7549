#pragma once
// Properties of the structure view's nodes that the header panel edits itself: tab books, tabs,
// floating containers and forms (of form, context and report-block panels), shown in the
// installed object inspector and written back by caption into the node's settings.
#include <optional>
#include <string_view>

class TGeneriqueQRB;

// Tab book (tpl_classeur_onglets): CSS class, four margins, width, selected-tab formula. True on
// OK (the QRB marked modified); false on Cancel or another kind of node. A tab book without
// tpl_config shows the defaults and gets one, as its first item, only when a key is written.
bool EditeProprietesClasseur(TGeneriqueQRB* noeud);
// Tab (tpl_onglet): one text per standard configured language, three formulas, and the rows of
// its form when it is a tab inside a screen holding exactly one form. A missing tpl_config is
// created first (and kept on Cancel); on OK the header caption is cleared.
bool EditeProprietesOnglet(TGeneriqueQRB* noeud);
// Opening floating-container marker: its identifier.
bool EditeProprietesConteneurFlottant(TGeneriqueQRB* noeud);
// The properties of the node's form (the node itself, or the first form under a block) through
// its design window; false without a window or on Cancel.
bool EditeProprietesFormulaire(TGeneriqueQRB* noeud);

// The decimal integer at the start of a text after blanks and a sign ("250 pixels" gives 250);
// nothing when the text does not start with digits.
std::optional<long long> LitEntierDebut(std::string_view texte);
