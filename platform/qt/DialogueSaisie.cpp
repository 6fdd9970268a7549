/*
 * Builds a one-line text prompt: the constructor makes the controls, each showing readies the
 * input for typing, and the caller reads the answer through Valeur.
 */
#include "platform/qt/DialogueSaisie.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace plat {

namespace {

constexpr int LargeurMinimale = 360;

} // namespace

TDialogueSaisie::TDialogueSaisie(QWidget* proprietaire, const QString& titre, const QString& question,
                                 const QString& valeur)
    : TDialogueBase(proprietaire)
{
    setWindowTitle(titre);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumWidth(LargeurMinimale);
    auto* disposition = new QVBoxLayout(this);
    lblQuestion = new QLabel(question, this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    // Otherwise QLabel guesses the format, and a question holding tags would be rendered as rich
    // text.
    lblQuestion->setTextFormat(Qt::PlainText);
    lblQuestion->setWordWrap(true);
    disposition->addWidget(lblQuestion);
    edtValeur = new QLineEdit(valeur, this);
    edtValeur->setObjectName(QStringLiteral("edtValeur"));
    disposition->addWidget(edtValeur);
    AjouteBoutonsOkAnnuler(this, disposition);
    lblQuestion->setBuddy(edtValeur);
}

QString TDialogueSaisie::Valeur() const
{
    // Read straight from the input, so a cancelled dialog returns its text too: the caller must
    // check the result first.
    return edtValeur->text();
}

void TDialogueSaisie::showEvent(QShowEvent* e)
{
    TDialogueBase::showEvent(e);
    edtValeur->setFocus();
    // Typing then replaces the proposed answer.
    edtValeur->selectAll();
}

} // namespace plat
