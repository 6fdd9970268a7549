#pragma once
// Structural items added to the top level of a QRB from the main window's tool bar and the
// structure view: a tab book that will hold tabs of screens, the pair of creation-group markers
// and a pair of floating-container markers. Each tells whether it changed the document; none marks
// it modified or redraws: the callers do, and refresh the structure view.
class TGeneriqueQRB;
class TStructureQRB;

// Tab book with an empty tpl_config: just before the reference when it is a top-level screen or
// tab book, else at the end of the top-level items. `document`: the current one when null; false
// without one.
bool AjouteClasseurOnglets(TGeneriqueQRB* reference, TStructureQRB* document = nullptr);
// The creation-group markers at the end of the top-level items; false, after a message, when the
// top level already holds one, or without a document.
bool AjouteDelimiteurCreation(TStructureQRB* document = nullptr);
// An opening floating-container marker with an empty configuration and its closing marker at the
// end of the top-level items; false without a document.
bool AjouteConteneurFlottant(TStructureQRB* document = nullptr);
