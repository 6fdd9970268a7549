#pragma once
// Page-wide settings of the open QRB (its top-level tpl_general): page layout of a print QRB,
// margins and panel kind of a screen QRB, automatic tasks, identification and history bar.

// Shows them in the object inspector and, on OK, writes them back into tpl_general, applies the
// page style again to every design window of the document and marks the QRB modified. True when
// the user confirmed; false on cancel, without an open document, or when a stored page size or
// margin is not a whole number (reported, nothing changed).
bool EditeProprietesGenerales();
