#pragma once
// The slide-show wizard: the zone's identifier, position and horizontal anchor, where the
// pictures come from, how they follow one another, and the list of pictures.
#include <memory>

#include "platform/qt/DialogueBase.h"
#include "models/qt/OutilsAssistants.h"

class QComboBox;
class QLineEdit;
class TStrSlide;
struct TEditionContenu;

class TFenAssistantSlide : public plat::TDialogueBase {
public:
    TFenAssistantSlide(QWidget* proprietaire, TEditionContenu& edition, TStrSlide& slide);

    std::unique_ptr<assistants::ChampsZone> Champs;
    QComboBox* grpTypeSource;
    QComboBox* cboRepertoireBase;
    QLineEdit* edtRepertoireRelatif;
    QComboBox* cboDefilementImages;
    QLineEdit* edtDelaiAttente;
    QComboBox* cboTypeDefilement;
    QLineEdit* edtDelaiTransition;
    assistants::ListeSimple* Images;

protected:
    // A relative folder or a picture name that leads out of the dossier is refused.
    bool ValideOk() override;

private:
    void Remplit();
    TEditionContenu& edition_;
    TStrSlide& slide_;
};
