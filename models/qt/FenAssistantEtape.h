#pragma once
// The layout the script steps share: a logo at the left, the information text `blocInfos`, the
// step's own controls, and the buttons at the bottom right (forward = 1, "Précédent" = 3,
// "Annuler" = 2). A fixed dialog without system buttons.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QPushButton;
class QString;
class QVBoxLayout;
struct TPresentationEtape;

class TFenAssistantEtape : public plat::TDialogueBase {
    Q_OBJECT
public:
    explicit TFenAssistantEtape(QWidget* proprietaire);

    // Caption, "Fin", hidden "Précédent" and information text of a step of a script.
    void Presente(const TPresentationEtape& presentation);
    // Shows `blocInfos` with the text (8-bit).
    void AfficheInfos(const std::string& texte);
    // Hides `blocInfos` when its text is empty.
    void MasqueInfosVides();
    // The step asked alone, outside a script: no "Précédent", the forward button reads `texteOk`.
    void FormeSaisieSeule(const QString& texteOk);
    // A notice: the one button left is the cancel button, reading "Ok".
    void FormeNotice();

protected:
    // Where the step puts its own controls.
    QVBoxLayout* Contenu() const { return contenu_; }
    // "Précédent" runs the step's check for a back move before closing with result 3.
    virtual bool ValidePrecedent() { return true; }

    // The controls the steps share, each named after its field.
    QLabel* blocInfos = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnPrecedent = nullptr;
    QPushButton* btnAnnuler = nullptr;

private:
    QVBoxLayout* contenu_ = nullptr;
};
