#pragma once
// The slide-show wizard: the zone's identifier, position and horizontal anchor, where the
// pictures come from, how they follow one another, and, for selected pictures, the strip of
// their thumbnails. Folder and picture commands change the model at once; the rest waits for OK.
#include <memory>

#include "platform/qt/DialogueBase.h"
#include "models/qt/OutilsAssistants.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TStrItemSlide;
class TStrSlide;
struct TEditionContenu;

class TFenAssistantSlide : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAssistantSlide(QWidget* proprietaire, TEditionContenu& edition, TStrSlide& slide);

    void btnRepertoireRelatifClick();
    void btnAjouterArticleClick();
    void ModifieElementSelectionne();
    void btnSupprimerArticleClick();
    void Deplace(int vers);
    int DonneIndiceSelection() const;

protected:
    // A relative folder that leads out of the dossier is refused.
    bool ValideOk() override;

private:
    void AppliqueTypeSource(bool construction);
    void VideElements();
    void AjouteVignette(const std::string& nom);
    // Lays the strip out; the window takes the height its contents then need (the strip's height
    // over the base height) and, when that changed, is centred again on its owner's window.
    void DisposeVignettes();
    bool EditeElement(TStrItemSlide& item);
    void MarqueModifie();
    TEditionContenu& edition_;
    TStrSlide& slide_;

    // The zone's rows (identifier, position, anchors), their controls named after their fields.
    std::unique_ptr<assistants::ChampsZone> Champs;
    // The controls, each named after its field.
    assistants::BandeImages* ContainerImages;
    QComboBox* grpTypeSource;   // 0 selected pictures, 1 the whole folder
    QComboBox* cboRepertoireBase;
    QLineEdit* edtRepertoireRelatif;
    QPushButton* btnRepertoireRelatif;
    QComboBox* cboTypeSlideShow;
    QComboBox* cboDefilementImages;
    QLineEdit* edtDelaiAttente;
    QComboBox* cboTypeDefilement;
    QLineEdit* edtDelaiTransition;
    QLabel* lblListeImages;
};
