#include "platform/qt/DialogueBase.h"

#include <QKeyEvent>

namespace plat {

TDialogueBase::TDialogueBase(QWidget* proprietaire, Qt::WindowFlags f) : QDialog(proprietaire, f)
{
    setModal(true);
}

void TDialogueBase::accept()
{
    if (!ValideOk())
        return;
    QDialog::accept();
}

void TDialogueBase::Precedent()
{
    done(ResultatAbandon);
}

void TDialogueBase::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDialogueBase::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !e->isAutoRepeat()) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyReleaseEvent(e);
}

} // namespace plat
