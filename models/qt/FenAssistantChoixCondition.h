#pragma once
// "Choix": a yes/no script step. "Oui" and "Non" write "1" and "0" into the caller's answer and
// close with 1; "Précédent" (3) and "Annuler" (2) leave it. It opens with the focus on the
// choice the answer holds ("Non" for "0", else "Oui"), which Return presses.
#include <string>

#include "models/qt/FenAssistantEtape.h"

class TFenAssistantChoixCondition : public TFenAssistantEtape {
    Q_OBJECT
public:
    TFenAssistantChoixCondition(QWidget* proprietaire, std::string& reponse);

    // The captions of the two answers (8-bit); null keeps "Oui" or "Non".
    void LibellesReponses(const std::string* oui, const std::string* non);

private:
    std::string& reponse_;

    // The controls, each named after its field.
    QPushButton* btnOui = nullptr;
    QPushButton* btnNon = nullptr;
};
