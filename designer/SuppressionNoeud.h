#pragma once
// Deleting a node of the structure view (a screen, tab book, tab, context, report block, external
// QRB link, main form, or the opening marker of a creation group or floating container) with
// everything under it.
class TGeneriqueQRB;
class TVisionneurStructQRB;

// After the guard of standard form screens ("at least one form") and the user's confirmation,
// takes the node out of the view's document and destroys it with its forms and their design
// windows (a creation-group marker with the document's other one, an opening floating-container
// marker with the next floating-container marker), marks the QRB modified and posts the full
// redraw. True when the node was destroyed: the caller forgets it. False, with nothing changed,
// when refused.
bool Supprime(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud);
