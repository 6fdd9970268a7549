#pragma once
// Inserting a processing step into the open QRB: a QRB file of the dossier included whole
// (tpl_qrb_externe), or a step generated from a model of "Modeles\Systeme\Traitements seuls"
// through the model-script engine (the designer's TServiceScriptsObjets), merged into the
// document with design windows for its forms, and linked to the document's standard form
// through key fields and fixed filters when the user agrees.
#include <string>

#include "qrb/StructQRB.h"

// What the step-type chooser gave, and where the items go: before `avant` (a top-level or
// tab-book screen or tab book, when given), else at the end of `cible`'s children (of the
// document's top level when null). Marks the document modified and posts the full redraw unless
// the model script was refused, cancelled or failed; true when it did.
bool InsereTraitementChoisi(TVisionneurStructQRB& vue, const std::string& fichierInclus, const std::string& nomModele,
                            TGeneriqueQRB* avant, TtplBlocQRB* cible, const std::string& repProgramme);

// Generates the model's items and puts them into `liste` (the children of `parent`, or the
// document's top level when `parent` is null): inserted from `indice` on with `insere`, else
// appended. True when the script ran (even when it produced nothing); false when refused,
// cancelled or failed.
bool InsereModeleTraitement(TVisionneurStructQRB& vue, const std::string& nomModele, TListeElementsQRB& liste,
                            TtplBlocQRB* parent, bool insere, int indice, const std::string& repProgramme);

// The model file of a name: "<program>\Modeles\Systeme\Traitements seuls\<name>.qrb", or the
// private folder's when only it holds the name; empty when neither does.
std::string CheminModeleTraitement(const std::string& repProgramme, const std::string& nomModele);
