#pragma once
// Runs the event loop until it is idle: what the user waits for after an open is the posted
// events (polish, layout, deferred updates) and the paints they cause.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace vttest {

// Delivers posted events and platform events in passes until a pass delivers no event to any
// object (deferred deletes, which wait for the event loop's level to fall, are left pending).
// False when `passesMax` passes were not enough: something keeps posting events.
inline bool AttendsRepos(int passesMax = 100000)
{
    struct Compteur : QObject {
        long nombre = 0;
        bool eventFilter(QObject*, QEvent*) override
        {
            ++nombre;
            return false;
        }
    } compteur;
    QCoreApplication::instance()->installEventFilter(&compteur);
    bool repos = false;
    for (int i = 0; i < passesMax && !repos; ++i) {
        compteur.nombre = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        repos = compteur.nombre == 0;
    }
    QCoreApplication::instance()->removeEventFilter(&compteur);
    return repos;
}

} // namespace vttest
