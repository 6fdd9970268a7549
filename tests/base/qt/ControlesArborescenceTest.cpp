/*
 * Checks the Qt adapters that let TStructRepertoire fill a real QTreeWidget and write progress to
 * a QLabel. A folder scanned from disk goes through TArbreVueQt and is read back from the widget,
 * with attention to accented text, expanded folders and image indexes.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

#include "base/qt/ControlesArborescence.h"
#include "tests/support/TestSupport.h"

namespace {
// Joins the captions from the top-level item down to this one, with slashes between them.
QString Chemin(QTreeWidgetItem* item)
{
    QString s = item->text(0);
    for (auto* p = item->parent(); p; p = p->parent())
        s = p->text(0) + "/" + s;
    return s;
}
} // namespace

TEST(ControlesArborescence, RemplitArbreFillsAQtTreeView)
{
    vttest::TempDir dir;
    std::filesystem::create_directories(dir / "racine/Sous");
    vttest::WriteBytes(dir / "racine/Sous/f\xC3\xA9.qrb", "x");   // UTF-8 name on disk
    vttest::WriteBytes(dir / "racine/r.qrb", "x");
    std::filesystem::create_directories(dir / "racine/Vide");

    TStructRepertoire s;
    ASSERT_EQ(s.Parcourt((dir / "racine").string(), "Racine", "*.qrb"), 1);
    QTreeWidget vue;
    // An old item owned by the view, which RemplitArbre must clear: it is absent from the expected
    // paths.
    new QTreeWidgetItem(&vue, QStringList{"ancien"});
    TArbreVueQt arbre(&vue);
    s.RemplitArbre(&arbre);

    QStringList chemins;
    for (QTreeWidgetItemIterator it(&vue); *it; ++it) {
        chemins << Chemin(*it);
        if ((*it)->childCount() > 0) {
            EXPECT_TRUE((*it)->isExpanded()) << Chemin(*it).toStdString();
        }
    }
    chemins.sort();
    EXPECT_EQ(chemins, (QStringList{"Racine", "Racine/Sous", QString::fromUtf8("Racine/Sous/f\xC3\xA9.qrb"),
                                    "Racine/r.qrb"}));
}

TEST(ControlesArborescence, ProgressTextAndImageIndexes)
{
    QLabel libelle;
    TControleTexteQt texte(&libelle);
    // The text arrives with one byte per accented letter, E9 for é, and the label must show proper
    // Unicode.
    texte.FixeTexte("Copie de \xE9t\xE9");
    EXPECT_EQ(libelle.text(), QString::fromUtf8("Copie de \xC3\xA9t\xC3\xA9"));

    QTreeWidget vue;
    QPixmap p(4, 4);
    p.fill(Qt::red);
    // With a single picture, index 0 is valid and index 5 is not.
    TArbreVueQt arbre(&vue, {QIcon(p)});
    auto* n = arbre.AjouteNoeud(nullptr, "a");
    EXPECT_EQ(TArbreVueQt::IndiceImage(n), -1);
    arbre.FixeImage(n, 0);
    EXPECT_EQ(TArbreVueQt::IndiceImage(n), 0);
    EXPECT_FALSE(static_cast<QTreeWidgetItem*>(n)->icon(0).isNull());
    arbre.FixeImage(n, 5);   // no such picture: the index is kept, the icon stays
    EXPECT_EQ(TArbreVueQt::IndiceImage(n), 5);
    arbre.Vide();
    EXPECT_EQ(vue.topLevelItemCount(), 0);
}
