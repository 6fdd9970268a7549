#pragma once
// "Assistants à la création d'objets": the object model of a new zone. "Suivant" (OK) keeps the
// chosen name, "Annuler" cancels the new zone, "Accès direct aux propriétés" closes with Abort.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;

class TFenChoixAssistantObjet : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenChoixAssistantObjet(QWidget* proprietaire, std::string& nom, const std::vector<std::string>& noms);

    void MemoriseChoix();

protected:
    bool ValideOk() override;

private:
    std::string& nom_;

    // The controls, each named after its field.
    QListWidget* lstChoixAssistantObjets = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
    QPushButton* btnAccesDirectProprietes = nullptr;
};
