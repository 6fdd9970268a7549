#pragma once
// A question that takes one line of text: the question, shown as plain text, an input holding
// the proposed answer, OK and "Annuler". The input has the focus, its text selected; Return
// presses OK; Escape cancels this dialog alone.
#include <QString>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QLineEdit;

namespace plat {

class TDialogueSaisie : public TDialogueBase {
    Q_OBJECT
public:
    TDialogueSaisie(QWidget* proprietaire, const QString& titre, const QString& question, const QString& valeur);

    // The text typed.
    QString Valeur() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The controls, each named after its field.
    QLabel* lblQuestion = nullptr;
    QLineEdit* edtValeur = nullptr;
};

} // namespace plat
