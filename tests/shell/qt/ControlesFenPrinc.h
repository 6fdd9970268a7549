#pragma once
// The main window's widgets, menu items and tool buttons, found by object name.
#include <QAction>
#include <QObject>
#include <QToolButton>
#include <QWidget>

#include "support/EnfantNomme.h"

namespace vttest {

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
