#pragma once
// The options pass of a model script: commands run on the QRB that the script has just written
// (a calling button, the query of a report step, a closing message, the keys a record-creation
// task initialises). Each failure shows one message and the pass goes on with the next option.
#include <string>
#include <vector>

class TDialoguesScript;
class TListeStrings;
class TStructureQRB;

// `nomQRB`: the written QRB relative to system\config ("/"-separated; not used in mode 4).
// `document`: mode 4 only, the open document the options work on. The current document is
// the same after the pass as before it.
void ExecuteOptionsModele(TDialoguesScript& dialogues, const std::string& nomQRB, const std::vector<std::string>& options,
                          const TListeStrings& variables, int mode, TStructureQRB* document);
