#pragma once
// A window's widgets found by object name, so that windows keep their widgets private.
#include <QList>
#include <QLatin1String>
#include <QObject>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace vttest {

// The shallowest descendant of `fenetre` of type T named `nom` (the window's own widgets before
// those of the editors it holds); null when none.
template <class T = QWidget>
T* Enfant(const QObject& fenetre, const char* nom)
{
    QList<QObject*> niveau = fenetre.children();
    while (!niveau.isEmpty()) {
        QList<QObject*> suivant;
        for (QObject* o : niveau) {
            if (auto* t = qobject_cast<T*>(o); t && o->objectName() == QLatin1String(nom))
                return t;
            suivant += o->children();
        }
        niveau = suivant;
    }
    return nullptr;
}

// The descendant of `parent` of type T named `nom`, at any depth; the test fails when there is none.
template <class T = QWidget>
T* Enfant(const QObject* parent, const char* nom)
{
    T* w = parent ? parent->findChild<T*>(QString::fromLatin1(nom)) : nullptr;
    EXPECT_NE(w, nullptr) << nom;
    return w;
}

} // namespace vttest
