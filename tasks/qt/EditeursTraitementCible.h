#pragma once
// The step editors a call task opens on its target (export, import, scanner, agenda or
// planning, cube), as a second, modal instance: an installed service
// (plat::Service<TFabriqueEditeursTraitementCible>()) that the program supplies once its step
// editors exist; by default there is none and nothing opens.
#include <memory>
#include <string>

#include "designer/ServicesGestionnaire.h"

class QWidget;
class TListeTabStrings;

// One modal step editor; it reads and writes the current document.
class TEditeurTraitementCible {
public:
    virtual ~TEditeurTraitementCible() = default;
    virtual void ChargeTraitement() = 0;
    // Shown modally with its OK and Annuler. Its OK writes the settings into the current document
    // (the editor's SauveTraitement) and, when they are refused, stays open after the editor's
    // own message. True only when it closed with OK, the settings written.
    virtual bool Execute() = 0;
};

class TFabriqueEditeursTraitementCible {
public:
    virtual ~TFabriqueEditeursTraitementCible() = default;
    // The editor of that kind, owned by `proprietaire`, with a sizeable border; `zones` (may be
    // null, kept by the caller) are the caller's zones it offers instead of its own, and
    // `depuisTaches` tells the scanner that it was opened from a task. Null when none exists.
    virtual std::unique_ptr<TEditeurTraitementCible> Cree(GenreEditeurTraitement /*genre*/, QWidget* /*proprietaire*/,
                                                          const TListeTabStrings* /*zones*/, bool /*depuisTaches*/)
    {
        return nullptr;
    }
};

// A new target made from a complete-QRB model: an installed service
// (plat::Service<TServiceModelesTraitementCible>()) that the main window supplies.
class TServiceModelesTraitementCible {
public:
    virtual ~TServiceModelesTraitementCible() = default;
    // Writes a new QRB from a model of that kind (the models' file extension), the option
    // commands holding `option` left out, and refreshes the file tree; true with the new file's
    // full path in `chemin`. None by default.
    virtual bool CreeQRBDepuisModele(const std::string& /*genre*/, std::string& /*chemin*/,
                                     const std::string& /*option*/)
    {
        return false;
    }
};
