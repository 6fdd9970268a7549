/*
 * Builds the widgets the database dialogs share, and sets or reads a drop-down list's choice by
 * its text. The widgets are created without a parent, so the caller must put them into a layout or
 * a widget that will own them.
 */
#include "database/qt/OutilsRequetes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "platform/qt/QtPlatform.h"

namespace outils_bdd {

QPushButton* Bouton(const QString& nom, plat::VueAnsi texte, plat::VueAnsi bulle)
{
    auto* b = new QPushButton(plat::VersQString(texte));
    b->setObjectName(nom);
    if (!bulle.empty())
        b->setToolTip(plat::VersQString(bulle));
    return b;
}

QCheckBox* Case(const char* nom, plat::VueAnsi texte, bool coche)
{
    auto* c = new QCheckBox(plat::VersQString(texte));
    c->setObjectName(nom);
    c->setChecked(coche);
    return c;
}

void Choisit(QComboBox* liste, std::string_view texte)
{
    // findText gives -1 for an unlisted text, and index -1 clears the choice. MatchFixedString
    // alone would ignore case.
    liste->setCurrentIndex(liste->findText(plat::VersQString(texte), Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

std::string Choix(const QComboBox* liste)
{
    return liste->currentIndex() < 0 ? std::string() : plat::DepuisQString(liste->currentText());
}

QComboBox* Liste(const char* nom)
{
    auto* c = new QComboBox;
    c->setObjectName(nom);
    c->setMaxVisibleItems(20);
    return c;
}

TBoutonsListe BoutonsListe(const std::array<const char*, 7>& noms, const std::array<std::string_view, 3>& bulles)
{
    static constexpr std::string_view fleches[] = {"|<", "<", ">", ">|"};
    TBoutonsListe b{Bouton(noms[0], "+", bulles[0]), Bouton(noms[1], "...", bulles[1]), Bouton(noms[2], "-", bulles[2]),
                    {}, new QHBoxLayout};
    // noms[3] to noms[6] follow the order of the captions, which is also the order of the moves in
    // ConnecteDeplacements.
    for (size_t i = 0; i < 4; ++i)
        b.Deplacements[i] = Bouton(noms[3 + i], fleches[i]);
    // As narrow as their short captions: at the style's width of a push button the two rows of a
    // dialog would pass the screen's width.
    for (QPushButton* p : {b.Ajouter, b.Modifier, b.Supprimer, b.Deplacements[0], b.Deplacements[1],
                           b.Deplacements[2], b.Deplacements[3]}) {
        // Caption width plus two line heights: a 10-pixel caption in a font 15 pixels high gives
        // at most 40.
        p->setMaximumWidth(p->fontMetrics().horizontalAdvance(p->text()) + 2 * p->fontMetrics().height());
        b.Ligne->addWidget(p);
    }
    b.Ligne->addStretch();
    return b;
}

} // namespace outils_bdd
