#pragma once
// GUI tests: Escape held down (key repeat) as X11 delivers it to the program.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace vttest {

// The control the keyboard types in now: the focused control of the pop-up, else of the modal
// window on top, else of `defaut` (the window itself when nothing in it has the focus).
inline QWidget* CibleClavierActive(QWidget* defaut)
{
    QWidget* w = QApplication::activePopupWidget();
    if (!w)
        w = QApplication::activeModalWidget();
    if (!w)
        w = defaut;
    QWidget* f = w->focusWidget();
    return f ? f : w;
}

// Escape held for `repetitions` repeats: the press, a release and a press of one time for each
// repeat, then the release, each sent where the keyboard types at that moment (the windows may
// close one after the other). `marques`: Qt marked the repeats as such (it does when a repeat's
// release and press reached it together); otherwise only their times tell them.
inline void EchapMaintenu(QWidget* defaut, int repetitions, bool marques = true)
{
    ulong temps = 100000;
    const auto envoie = [defaut](QEvent::Type type, bool repete, ulong t) {
        QKeyEvent e(type, Qt::Key_Escape, Qt::NoModifier, QString(), repete);
        e.setTimestamp(t);
        QApplication::sendEvent(CibleClavierActive(defaut), &e);
    };
    envoie(QEvent::KeyPress, false, temps);
    temps += 500;
    for (int i = 0; i < repetitions; ++i, temps += 40) {
        envoie(QEvent::KeyRelease, marques, temps);
        envoie(QEvent::KeyPress, marques, temps);
    }
    envoie(QEvent::KeyRelease, false, temps + 15);
}

} // namespace vttest
