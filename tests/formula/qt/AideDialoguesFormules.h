#pragma once
// Shared by the formula dialog tests: acting on the next modal dialog of a class once its
// exec() runs, the scripted message service and the open QRB's modified mark.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "qrb/ServiceQRBModifie.h"
#include "platform/Services.h"
#include "support/FauxServiceMessages.h"

struct MessagesFormules : vttest::FauxServiceMessages {
    plat::ServiceInstalle<plat::ServiceMessages> installe{this};
};

struct MarquesQRB : TServiceQRBModifie {
    void MarqueModifie(bool modifie) override { marques.push_back(modifie); }
    std::vector<bool> marques;
    plat::ServiceInstalle<TServiceQRBModifie> installe{this};
};

// A key pressed and released on the widget, with the text it types.
inline void Touche(QWidget* cible, int touche, const QString& texte = {})
{
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(cible, &relache);
}

// Types the text on the widget, character by character.
inline void Tape(QWidget* cible, const QString& texte)
{
    for (const QChar c : texte)
        Touche(cible, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_unknown, QString(c));
}

// A double click of the left button at a point of the widget.
inline void DoubleClic(QWidget* cible, QPoint point)
{
    const QPointF local(point), global(cible->mapToGlobal(point));
    for (const QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &e);
    }
}

// Runs `action` on the modal dialog of class T as soon as it is the active modal window (polled
// every 5 ms from the event loop; the test fails when none comes within 2000 polls).
template <class T>
void QuandModal(std::function<void(T&)> action)
{
    auto* minuteur = new QTimer;
    minuteur->setInterval(5);
    auto essais = std::make_shared<int>(0);
    QObject::connect(minuteur, &QTimer::timeout, [minuteur, essais, action = std::move(action)] {
        auto* d = dynamic_cast<T*>(QApplication::activeModalWidget());
        const bool fin = (d && d->isVisible()) || ++*essais > 2000;
        if (!fin)
            return;
        minuteur->stop();
        minuteur->deleteLater();
        if (d && d->isVisible())
            action(*d);
        else
            ADD_FAILURE() << "the expected modal dialog did not open";
    });
    minuteur->start();
}
