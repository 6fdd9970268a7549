#pragma once
// The palette wizard: the zone's identifier, position, horizontal anchor and CSS class, the
// buttons' size, spacing and smartphone zoom, and the strip of the buttons' pictures. Button
// commands change the model at once; the other settings wait for OK. In insertion mode only the
// buttons can be changed, and a button running the task LienInsertion is proposed at once.
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "models/qt/OutilsAssistants.h"

class QLineEdit;
class QPushButton;
class QTimer;
class TStrItemPalette;
class TStrPalette;
struct TEditionContenu;

class TFenAssistantPalette : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAssistantPalette(QWidget* proprietaire, TEditionContenu& edition, TStrPalette& palette, int modeInsertion = 0);

    int ModeInsertion;
    std::string LienInsertion;
    std::string IdInsertion;

    void btnAjouterArticleClick();
    void btnSupprimerArticleClick();
    // Selects the cell and opens its button's properties, as a click on its picture.
    void CliqueImage(int indice);
    void ModifieBouton();
    // Moves the selected button: to `vers` (0 first, -1 back, 1 forward, 2 last).
    void Deplace(int vers);
    void DisposeBoutons();
    int DonneIndiceSelection() const;
    void TimerTimer();

protected:
    bool ValideOk() override;

private:
    bool EditeBouton(TStrItemPalette& bouton, bool nouveau);
    void AjouteImage(const std::string& nom);
    // Appends the button with its cell and lays the strip out.
    void AjouteBouton(std::unique_ptr<TStrItemPalette> bouton);
    TEditionContenu& edition_;
    TStrPalette& palette_;

    // The zone's rows (identifier, position, anchors), their controls named after their fields.
    std::unique_ptr<assistants::ChampsZone> Champs;
    // The controls, each named after its field.
    assistants::BandeImages* ContainerBoutons;
    QTimer* Timer;
    QLineEdit* edtClasseCSS;
    QLineEdit* edtHauteurBouton;
    QLineEdit* edtLargeurBouton;
    QLineEdit* edtIntervalleBoutons;
    QLineEdit* edtCoefZoom;
};
