#pragma once
// The object inspector driven as a user would: the "..." button of a row pressed with the mouse;
// a task created from the list of an event through the kind catalogue.
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>

#include "PiloteTaches.h"
#include "inspector/ModeleInspecteur.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "tasks/qt/FenChoixTypeLien.h"
#include "tasks/qt/FenLienBase.h"

namespace vttest {

// Presses the "..." button of the inspector row of that caption.
inline void AppuieLigne(TInspecteurObjets& f, const QString& libelle)
{
    const QAbstractItemModel* m = f.AdvStringGrid->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        if (m->index(i, ColonneLibelle).data().toString() != libelle)
            continue;
        QWidget* vue = f.AdvStringGrid->viewport();
        const QPoint p = TDelegueInspecteur::RectangleBouton(f.AdvStringGrid->visualRect(m->index(i, ColonneBouton))).center();
        QMouseEvent appui(QEvent::MouseButtonPress, QPointF(p), vue->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(p), vue->mapToGlobal(QPointF(p)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vue, &appui);
        QCoreApplication::sendEvent(vue, &relache);
        return;
    }
    ADD_FAILURE() << "no row " << libelle.toStdString();
}

// "Créer une nouvelle tâche": the kind chosen in the catalogue, then its editor driven.
inline void Cree(QWidget* liste, const QString& libelle, std::function<void(TFenLienBase*)> editeur)
{
    QuandModal<TFenChoixTypeLien>([libelle, editeur](TFenChoixTypeLien* c) {
        auto* lst = Enfant<QListWidget>(c, "lstTaches");
        lst->setCurrentItem(lst->findItems(libelle, Qt::MatchExactly).front());
        QuandModal<TFenLienBase>(editeur);
        Clique(c, "btnOK");
    });
    Clique(liste, "btnAjouterLien");
}

} // namespace vttest
