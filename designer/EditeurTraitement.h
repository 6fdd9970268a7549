#pragma once
// What every processing-step editor shares outside its widgets: the guard that makes a document
// current for a while and puts the previous one back on every path, and the run of an editor on
// another QRB (the modal use from a task). The editor kind of a step type: qrb/TypesTraitement.h.
#include <functional>
#include <optional>
#include <string>

#include "designer/ServicesGestionnaire.h"
#include "qrb/TypesTraitement.h"

class TStructureQRB;

// Reads the QRB at `chemin` (the dossier's encoding) into a new document, makes it current for
// the time of `dialogue` and writes it back when `dialogue` returns true (the editor has then
// written its settings into it). The previous current document is restored and the document
// freed on every path. False when the file cannot be read, when the dialogue is cancelled or
// when the file cannot be written.
bool EditeTraitementLie(const std::string& chemin, const std::function<bool(TStructureQRB& document)>& dialogue);
