#pragma once
// Properties of a processing step: the settings of a screen block (tpl_traitement) kept in its
// tpl_config, edited in the object inspector.
class TGeneriqueQRB;
class TStructureQRB;

// Shows the rows of the screen block `element` of `document` (those of its TypeTraitement) in
// the installed inspector and, on OK, writes them back and completes the settings (forced keys,
// a new key name for prints and fixed forms, page styles of the screen's design windows, the
// system fields of a multi-line form's table), marking the QRB modified. False, with nothing
// changed, when the dialog is cancelled or `element` is not a tpl_traitement block.
bool EditeProprietesTraitement(TGeneriqueQRB* element, TStructureQRB* document);
