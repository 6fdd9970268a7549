/*
 * Puts Qt dialogs behind the TAssistantsContenus interface, so that a caller can run a wizard
 * without knowing Qt and learn from the bool whether it ended with OK.
 */
#pragma once
// The content wizards as Qt dialogs, owned by the zone's window.
#include "models/AssistantsContenus.h"

class TAssistantsContenusQt : public TAssistantsContenus {
public:
    bool Menu(TEditionContenu& edition, TStrDlgMenu& menu) override;
    bool Slide(TEditionContenu& edition, TStrSlide& slide) override;
    bool Palette(TEditionContenu& edition, TStrPalette& palette) override;
    bool InsereMenu(TEditionContenu& edition, TStrDlgMenu& menu, const TInsertionContenu& insertion) override;
    bool InserePalette(TEditionContenu& edition, TStrPalette& palette, const TInsertionContenu& insertion) override;
};
