/*
 * Runs each content wizard as a modal dialog on the caller's edition and content objects. Each
 * method builds its dialog on the stack, waits in exec and turns the result into a bool. The
 * insertion variants first hand over what is to be inserted.
 */
#include "models/qt/AssistantsContenusQt.h"

#include "models/qt/FAssistantMenu.h"
#include "models/qt/FAssistantPalette.h"
#include "models/qt/FAssistantSlide.h"
#include "zones/SurfaceConception.h"

namespace {

// Gives null when the owner is not a QWidget; the dialog then opens without a parent.
QWidget* Proprietaire(const TEditionContenu& e)
{
    return dynamic_cast<QWidget*>(e.Proprietaire);
}

} // namespace

bool TAssistantsContenusQt::Menu(TEditionContenu& edition, TStrDlgMenu& menu)
{
    TFenAssistantMenu f(Proprietaire(edition), edition, menu);
    return f.exec() == plat::TDialogueBase::ResultatOk;
}

bool TAssistantsContenusQt::Slide(TEditionContenu& edition, TStrSlide& slide)
{
    TFenAssistantSlide f(Proprietaire(edition), edition, slide);
    return f.exec() == plat::TDialogueBase::ResultatOk;
}

bool TAssistantsContenusQt::Palette(TEditionContenu& edition, TStrPalette& palette)
{
    TFenAssistantPalette f(Proprietaire(edition), edition, palette);
    return f.exec() == plat::TDialogueBase::ResultatOk;
}

bool TAssistantsContenusQt::InsereMenu(TEditionContenu& edition, TStrDlgMenu& menu, const TInsertionContenu& insertion)
{
    TFenAssistantMenu f(Proprietaire(edition), edition, menu, 1);
    // Set before exec, which does not return until the dialog is closed.
    f.LienInsertion = insertion.Lien;
    f.TexteInsertion = insertion.Texte;
    f.IdInsertion = insertion.Id;
    return f.exec() == plat::TDialogueBase::ResultatOk;
}

bool TAssistantsContenusQt::InserePalette(TEditionContenu& edition, TStrPalette& palette,
                                          const TInsertionContenu& insertion)
{
    TFenAssistantPalette f(Proprietaire(edition), edition, palette, 1);
    // The palette receives a link and an id; insertion.Texte is not passed on here.
    f.LienInsertion = insertion.Lien;
    f.IdInsertion = insertion.Id;
    return f.exec() == plat::TDialogueBase::ResultatOk;
}
