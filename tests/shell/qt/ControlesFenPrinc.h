#pragma once
// The main window's widgets, menu items and tool buttons, found by object name.
#include <QAction>
#include <QList>
#include <QObject>
#include <QLatin1String>
#include <QToolButton>
#include <QWidget>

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

inline QToolButton* Outil(const QWidget& fenetre, const char* nom)
{
    return Enfant<QToolButton>(fenetre, nom);
}

inline QAction* Commande(const QWidget& fenetre, const char* nom)
{
    return Enfant<QAction>(fenetre, nom);
}

inline QWidget* Controle(const QWidget& fenetre, const char* nom)
{
    return Enfant<QWidget>(fenetre, nom);
}

} // namespace vttest
