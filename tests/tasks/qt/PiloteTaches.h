#pragma once
// Task dialogs driven as a user would: widgets found by name, modal dialogs answered in turn,
// the QRB's modified flag counted.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <functional>
#include <string>

#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/ServiceQRBModifie.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"

namespace vttest {

inline void Clique(QWidget* parent, const char* nom)
{
    if (auto* b = Enfant<QAbstractButton>(parent, nom))
        b->click();
}

inline void Saisit(QWidget* parent, const char* nom, const QString& texte)
{
    if (auto* e = Enfant<QLineEdit>(parent, nom))
        e->setText(texte);
}

// The radio button of that caption under the widget.
inline void CliqueRadio(QWidget* parent, const QString& texte)
{
    for (QRadioButton* r : parent->findChildren<QRadioButton*>())
        if (r->text() == texte) {
            r->click();
            return;
        }
    ADD_FAILURE() << "no radio " << texte.toStdString();
}

inline bool RadioCoche(QWidget* parent, const QString& texte)
{
    for (QRadioButton* r : parent->findChildren<QRadioButton*>())
        if (r->text() == texte)
            return r->isChecked();
    return false;
}

// Selects the row of that caption (column 0) in a list view.
inline void SelectionneLigne(QTreeWidget* liste, const QString& texte)
{
    liste->clearSelection();
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == texte) {
            liste->setCurrentItem(liste->topLevelItem(i));
            liste->topLevelItem(i)->setSelected(true);
            return;
        }
    ADD_FAILURE() << "no row " << texte.toStdString();
}

inline QStringList Lignes(QTreeWidget* liste, int colonne = 0)
{
    QStringList l;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        l << liste->topLevelItem(i)->text(colonne);
    return l;
}

inline QStringList Elements(QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Picks an item of a drop-down as the user does.
inline void Choisit(QComboBox* c, const QString& texte)
{
    const int i = c->findText(texte, Qt::MatchExactly);
    ASSERT_GE(i, 0) << texte.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

inline void Echap(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_Escape);
}

using plat::Q;

// Counts the marks of the QRB's modified flag.
class MarquesModifie : public TServiceQRBModifie {
public:
    void MarqueModifie(bool modifie) override { marques += modifie ? 1 : 0; }
    int marques = 0;

private:
    plat::ServiceInstalle<TServiceQRBModifie> installe_{this};
};

} // namespace vttest
