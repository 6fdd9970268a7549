/*
 * Builds captioned labels and check boxes from 8-bit text, selects a combo item by its text and
 * switches the visibility of several widgets in one call.
 */
#include "tasks/qt/ControlesMail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "platform/qt/QtPlatform.h"

QLabel* LibelleMail(QWidget* parent, std::string_view texte, const char* nom, bool retourLigne)
{
    auto* l = new QLabel(plat::VersQString(texte), parent);
    if (nom)
        l->setObjectName(nom);
    l->setWordWrap(retourLigne);
    return l;
}

QCheckBox* CaseMail(QWidget* parent, std::string_view texte, const char* nom)
{
    auto* c = new QCheckBox(plat::VersQString(texte), parent);
    c->setObjectName(nom);
    return c;
}

void SelectionneExact(QComboBox* liste, std::string_view texte, int defaut)
{
    const int i = liste->findText(plat::VersQString(texte), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A found item wins. Otherwise, with 3 items, a `defaut` of 2 is used, while 3 gives -1 and
    // clears the selection.
    liste->setCurrentIndex(i >= 0 ? i : defaut < liste->count() ? defaut : -1);
}

void Affiche(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* w : widgets)
        w->setVisible(visible);
}
