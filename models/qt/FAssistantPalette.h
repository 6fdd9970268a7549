#pragma once
// The palette wizard: the zone's identifier, position, horizontal anchor and CSS class, the
// buttons' size, spacing and smartphone zoom, and the buttons (their pictures).
#include <memory>

#include "platform/qt/DialogueBase.h"
#include "models/qt/OutilsAssistants.h"

class QLineEdit;
class TStrPalette;
struct TEditionContenu;

class TFenAssistantPalette : public plat::TDialogueBase {
public:
    TFenAssistantPalette(QWidget* proprietaire, TEditionContenu& edition, TStrPalette& palette);

    std::unique_ptr<assistants::ChampsZone> Champs;
    QLineEdit* edtClasseCSS;
    QLineEdit* edtHauteurBouton;
    QLineEdit* edtLargeurBouton;
    QLineEdit* edtIntervalleBoutons;
    QLineEdit* edtCoefZoom;
    assistants::ListeSimple* Boutons;

protected:
    bool ValideOk() override;

private:
    void Remplit();
    TEditionContenu& edition_;
    TStrPalette& palette_;
};
