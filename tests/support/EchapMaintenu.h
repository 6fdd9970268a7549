#pragma once
// GUI tests: a key held down (key repeat) as X11 delivers it to the program.
#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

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

// One key event of time `temps` sent where the keyboard types at that moment.
inline void EnvoieTouche(QWidget* defaut, int touche, QEvent::Type type, bool repete, ulong temps)
{
    QKeyEvent e(type, touche, Qt::NoModifier, QString(), repete);
    e.setTimestamp(temps);
    QApplication::sendEvent(CibleClavierActive(defaut), &e);
}

// The repeats of a key held down since before: a release and a press of one time for each, sent
// where the keyboard types at that moment (the windows may close one after the other).
// `marques`: Qt marked the repeats as such (it does when a repeat's release and press reached it
// together); otherwise only their times tell them.
inline void RepetitionsTouche(QWidget* defaut, int touche, int repetitions, bool marques, ulong debut = 100500)
{
    ulong temps = debut;
    for (int i = 0; i < repetitions; ++i, temps += 40) {
        EnvoieTouche(defaut, touche, QEvent::KeyRelease, marques, temps);
        EnvoieTouche(defaut, touche, QEvent::KeyPress, marques, temps);
    }
}

// Escape held for `repetitions` repeats: the press, the repeats, then the release.
inline void EchapMaintenu(QWidget* defaut, int repetitions, bool marques = true)
{
    EnvoieTouche(defaut, Qt::Key_Escape, QEvent::KeyPress, false, 100000);
    RepetitionsTouche(defaut, Qt::Key_Escape, repetitions, marques);
    EnvoieTouche(defaut, Qt::Key_Escape, QEvent::KeyRelease, false, 100500 + 40 * repetitions + 15);
}

// Runs `action` on the first window other than `dessous` that comes up modal or as a pop-up, from
// the event loop of whatever opened it.
class QuandAuDessus {
public:
    QuandAuDessus(QWidget* dessous, std::function<void(QWidget*)> action)
    {
        QObject::connect(&minuterie_, &QTimer::timeout, [this, dessous, action = std::move(action)] {
            QWidget* w = QApplication::activePopupWidget();
            if (!w)
                w = QApplication::activeModalWidget();
            if (!w || w == dessous)
                return;
            minuterie_.stop();
            vu = true;
            action(w);
        });
        minuterie_.start(10);
    }
    bool vu = false;

private:
    QTimer minuterie_;
};

} // namespace vttest
