#pragma once
// Task editors reached as a user reaches them: the "..." button of an inspector row pressed with
// the mouse, a task created from the list of an event through the kind catalogue, an editor
// driven once it is up; and the fixture of the editor tests (scripted messages, modified marks).
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>

#include "PiloteTaches.h"
#include "formula/qt/FDlgFml.h"
#include "support/FauxServiceMessages.h"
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

// Runs `action` on the task editor once it is up.
inline void QuandEditeur(std::function<void(TFenLienBase*)> action)
{
    QuandModal<TFenLienBase>(std::move(action));
}

// An editor step: the key typed, a formula entered with the button once the start timer enabled
// it, OK pressed.
inline std::function<void(TFenLienBase*)> AvecFormule(const char* cle, const char* bouton, const char* formule)
{
    return [=](TFenLienBase* d) {
        Saisit(d, "edtNomCle", cle);
        auto* b = Enfant<QPushButton>(d, bouton);
        EXPECT_TRUE(Attends([b] { return b->isEnabled(); }));
        QuandModal<TDlgFormule>([formule](TDlgFormule* f) {
            f->AdvMemo1->setText(formule);
            f->btnOK->click();
        });
        b->click();
        Clique(d, "btnOK");
    };
}

// Scripted messages and the QRB's modified marks for an editor test.
class EditeursTaches : public ::testing::Test {
protected:
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    MarquesModifie marques;

    // The texts told so far, in order.
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        for (const auto& m : messages.messages)
            t.push_back(m.texte);
        return t;
    }
};

} // namespace vttest
