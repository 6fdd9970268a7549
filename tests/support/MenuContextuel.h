#pragma once
// GUI tests: the context menu a widget shows, read as the user sees it, then closed.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/AttenteGui.h"

namespace vttest {

// The entries of the pop-up menu that `ouvre` brings up (shown by popup() or by exec()), without
// their shortcut marks, a separator as ""; the entry that reads `choix`, when given, is then
// chosen, and the menu closed. `quoi` names the menu in the failure when none comes up within
// `delaiMs`. `relanceMs`: `ouvre` is done again at that interval while no menu is up (a page's
// render process may drop a click that comes before it is ready for input).
inline QStringList LitMenu(const std::function<void()>& ouvre, const char* quoi, const QString& choix = {},
                           int delaiMs = DelaiModalMs, int relanceMs = 0)
{
    QStringList entrees;
    bool lu = false;
    const auto lit = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (lu || !menu || !menu->isVisible())
            return lu;
        QAction* choisie = nullptr;
        for (QAction* a : menu->actions()) {
            entrees << (a->isSeparator() ? QString() : QString(a->text()).remove(QLatin1Char('&')));
            if (!choix.isEmpty() && entrees.back() == choix)
                choisie = a;
        }
        EXPECT_TRUE(choix.isEmpty() || choisie) << "no entry " << choix.toStdString() << " in the context menu of "
                                                << quoi;
        lu = true;
        menu->close();
        if (choisie)
            choisie->trigger();
        return true;
    };
    // A menu shown by exec() is read from within its own event loop.
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, lit);
    minuterie.start(10);
    QTimer relance;
    if (relanceMs > 0) {
        QObject::connect(&relance, &QTimer::timeout, [&] {
            if (!lu && !QApplication::activePopupWidget())
                ouvre();
        });
        relance.start(relanceMs);
    }
    ouvre();
    EXPECT_TRUE(Attends(lit, delaiMs)) << "the context menu of " << quoi;
    return entrees;
}

// The context menu that a right click at `point` of `w` shows.
inline QStringList MenuContextuel(QWidget* w, QPoint point, const char* quoi)
{
    return LitMenu(
        [w, point] {
            QContextMenuEvent clic(QContextMenuEvent::Mouse, point, w->mapToGlobal(point));
            QApplication::sendEvent(w, &clic);
        },
        quoi);
}

} // namespace vttest
