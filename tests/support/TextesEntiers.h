#pragma once
// Whether a list view shows its texts whole: each shown column at least as wide as its heading
// and each of its cells, measured with the view's and the heading's own fonts and the style's
// margins (fonts differ between machines: never a width in pixels).
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <string>

namespace vttest {

// "column c: <text> (<needed> > <width>)" for each text cut, one a line; empty when none is. The
// rows are those the view shows (below its root).
inline std::string ColonnesCoupees(const QTreeView& vue)
{
    QApplication::processEvents();   // the sizing that follows the rows
    const QHeaderView& entete = *vue.header();
    const QAbstractItemModel& modele = *vue.model();
    const QModelIndex racine = vue.rootIndex();
    const int margeEntete = 2 * vue.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &entete);
    const int margeCellule = 2 * (vue.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vue) + 1);
    std::string coupes;
    const auto verifie = [&](int c, const QString& texte, int besoin) {
        if (besoin > entete.sectionSize(c))
            coupes += "column " + std::to_string(c) + ": " + texte.toStdString() + " (" + std::to_string(besoin) +
                      " > " + std::to_string(entete.sectionSize(c)) + ")\n";
    };
    for (int c = 0; c < entete.count(); ++c) {
        if (entete.isSectionHidden(c))
            continue;
        const QString titre = modele.headerData(c, Qt::Horizontal).toString();
        verifie(c, titre, entete.fontMetrics().horizontalAdvance(titre) + margeEntete);
        for (int r = 0; r < modele.rowCount(racine); ++r) {
            const QModelIndex i = modele.index(r, c, racine);
            const QVariant police = i.data(Qt::FontRole);
            const QFontMetrics mesure = police.isValid() ? QFontMetrics(police.value<QFont>()) : vue.fontMetrics();
            const QString texte = i.data().toString();
            verifie(c, texte, mesure.horizontalAdvance(texte) + margeCellule);
        }
    }
    return coupes;
}

// "<title> (<needed> > <width>)" when the title bar of the window `fenetre` cannot show its title
// whole: the title in a bold form of the window's font, beside the bar's icon and three buttons,
// each as wide as the bar is high; empty when it can.
inline std::string TitreCoupe(const QWidget& fenetre)
{
    QFont gras = fenetre.font();
    gras.setBold(true);
    const int barre = fenetre.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenetre);
    const int besoin = QFontMetrics(gras).horizontalAdvance(fenetre.windowTitle()) + 4 * barre;
    if (besoin <= fenetre.width())
        return {};
    return fenetre.windowTitle().toStdString() + " (" + std::to_string(besoin) + " > " +
           std::to_string(fenetre.width()) + ")";
}

} // namespace vttest
