#pragma once
// Structure actions of the structure view's header panels on the block tree of the view's
// document: tab books and tabs, the main form of a standard form screen, the contexts of a
// multi-line form screen, the moves of a screen into or out of a main tab and of a form into or
// out of a tab, and the report blocks of print screens and lists. Each action takes the view and
// the panel's node, checks the kind of the node first (another kind changes nothing) and, when it
// changes the tree, marks the QRB modified and posts the full redraw of the structure view
// itself; the panel adds nothing. New forms get their hidden design window at once.
#include <cstdint>
#include <memory>
#include <string_view>

class TFenetreIntegree;
class TFormulaireQRB;
class TGeneriqueQRB;
class TStructureQRB;
class TtplBlocQRB;
class TVisionneurStructQRB;

// Tab book with an empty tpl_config at the end of a standard form screen's tpl_template (tag 970).
bool AjouteClasseurOngletsTraitement(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud);
// Tab "Nouvel onglet" (first configured language) at the end of a tab book (tag 800).
bool AjouteOnglet(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud);
// Tab "Nouvel onglet" holding a new empty form at the end of a block, the form's window made for
// the block's screen (tag 980).
bool AjouteOngletFormulaire(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud);
// Empty form at the end of a screen's tpl_template, its window made for the screen (tag 990).
bool AjouteFormulairePrincipal(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud);
// Context of type "1" (normal), "2" (header) or "3" (footer) with its config and template holding
// an empty form: a header context goes before the first context, the others at the end, and the
// footer context is moved back to the end. A second header or footer context is refused with a
// message (false, nothing changed); true otherwise, also on a node that is not a screen
// (tags 1010-1012).
bool AjouteContexte(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud, std::string_view typeContexte);
// Screen out of its tab to the end of the document's top-level items (tag 1400).
bool ExtraitTraitementOnglet(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud);
// The node waits to be moved into a main tab (TVisionneurStructQRB::TraitementADeplacer), with
// an information message (tag 1402).
void PrepareDeplacementTraitement(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud);
// A left click on the panel of `noeud` while a panel is selected: moves the waiting screen to the
// end of that main tab (true: the click selects nothing), else drops the move (false). Without a
// waiting screen: false.
bool TermineDeplacementTraitement(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud);
// The first form of a tab inside a screen becomes the screen's main form at the end of its
// template; the tab left without form is removed, and its tab book when it has no tab left
// (tag 1401). Nothing on a tab without form.
bool ExtraitFormulaireOnglet(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud);
// A main form into a new tab "Nouvel onglet" of the first tab book under its screen (tag 1403).
// Nothing when the screen has no tab book.
bool DeplaceFormulaireOnglet(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud);
// Report block of a menu tag 1200-1211 holding an empty form at the end of a screen, then the
// screen's report blocks grouped by kind in the tags' order (other children first, in their
// order). A second block of a single kind (1206-1211) is refused with a message. True when a
// block was added.
bool AjouteBlocEdition(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud, int tag);

// The hidden design window of a form (through the dossier manager), for the screen `bloc`; null
// without a dossier or window.
TFenetreIntegree* CreeFenetreFormulaire(TVisionneurStructQRB& vue, TtplBlocQRB* bloc, TFormulaireQRB* formulaire);

// Block name of a report-block tag 1200-1211; empty for any other tag.
std::string_view NomBlocEdition(int tag);

namespace structure {

// The item taken out of its parent's child list (of the document's top-level items without
// parent), the list compacted, and handed over; null when that list does not hold it.
std::unique_ptr<TGeneriqueQRB> Extrait(TGeneriqueQRB* element, TStructureQRB& document);
// A new block of the document appended to `parent`'s children (top level without parent).
TtplBlocQRB* AjouteBloc(std::string_view nom, TStructureQRB& document, TtplBlocQRB* parent);
// The modified mark and the full redraw after a change of the tree.
void Modifie();
// Before `element` is destroyed: the view forgets the design windows of the forms under it and
// the screen waiting to be moved when it is `element` or lies under it.
void OublieSousArbre(TVisionneurStructQRB& vue, const TGeneriqueQRB* element);
// The screen of an item: the item itself when it is a tpl_traitement block, else its nearest
// tpl_traitement ancestor, else its topmost ancestor block.
TtplBlocQRB* EcranDe(TGeneriqueQRB* element);

} // namespace structure
