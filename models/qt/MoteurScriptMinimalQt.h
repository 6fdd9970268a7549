#pragma once
// The least model-script engine with its name question: a save dialog opened on the dossier's
// system\config folder.
#include "models/MoteurScriptMinimal.h"

class QWidget;

class TMoteurScriptMinimalQt : public TMoteurScriptMinimal {
public:
    // `proprietaire` returns the window that owns the dialog (may give null).
    explicit TMoteurScriptMinimalQt(std::function<QWidget*()> proprietaire = {});
};
