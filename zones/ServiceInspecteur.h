#pragma once
// How model code (zones, design surfaces, preferences) opens the object inspector without Qt:
// installed services (platform/Services.h). `main` installs the Qt inspector and the hook of the
// open QRB's modified flag; until then the defaults show nothing and mark nothing.
#include <string>

#include "zones/ParamValeurInspecteur.h"
#include "qrb/ServiceQRBModifie.h"

class TtplBlocQRB;

class TServiceInspecteur {
public:
    virtual ~TServiceInspecteur() = default;
    // Shows the rows modally under the caption `titre` (8-bit). True when closed with OK: the
    // values are then read back into the rows. `marqueModifieSurOk` false keeps the open QRB
    // unmarked (the program's preferences). The default has no window and answers Cancel.
    virtual bool Execute(TListeLignesInspecteur& /*lignes*/, const std::string& /*titre*/,
                         bool /*marqueModifieSurOk*/ = true)
    {
        return false;
    }
    // Runs the simplified list wizard over a standard list's block, whose first two forms (heading
    // and body rows) have their design surfaces. True when closed with OK (the rows were rebuilt).
    // The default has no window and answers Cancel.
    virtual bool ColonnesListeSimplifiee(TtplBlocQRB* /*bloc*/) { return false; }
};

