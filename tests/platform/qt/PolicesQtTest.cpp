// Text measures of the design controls: the Windows families served by the loaded
// metric-compatible fonts, heights and widths by the Windows canvas rules at 96 dpi, whatever
// font the system would pick for the family.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

#include "platform/qt/PolicesQt.h"

namespace {

QFont Police(const char* famille, int pixels, bool gras = false)
{
    QFont f(QString::fromLatin1(famille));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

TEST(PolicesQt, WindowsFamiliesMeasureWithTheirMetricCompatibleFonts)
{
    ASSERT_TRUE(plat::InstallePolicesQt());
    // Height: Windows ascent and descent scaled and rounded each (Arial 1854 + 434, Times New
    // Roman 1825 + 443, Courier New 1705 + 615, in 2048 units per em). Width: each advance scaled
    // and rounded ("X" and "B" 1366 units in Arial, "B" 1479 in bold, "f" 569 so that six of them
    // make 24 pixels, not 25; every Courier character 1229).
    struct Cas {
        const char* nom;
        QFont police;
        const char* texte;
        int largeur, hauteur;
    } const cas[] = {
        {"Arial 11 pt", Police("Arial", 15), "X", 10, 17},
        {"Arial bold", Police("Arial", 15, true), "B", 11, 17},
        {"Arial, each advance rounded", Police("Arial", 15), "ffffff", 24, 17},
        {"Arial 8 pt", Police("Arial", 11), "X", 7, 12},
        {"lower-case courier", Police("courier", 11), "XXXX", 28, 12},
        {"Courier New", Police("Courier New", 11), "XXXX", 28, 12},
        {"Times New Roman 12 pt", Police("Times New Roman", 16), "", 0, 17},
        {"an unknown family: sans serif", Police("Famille inconnue", 15), "X", 10, 17},
        {"a point size at 96 dpi", QFont(QStringLiteral("Arial"), 11), "X", 10, 17},
    };
    for (const Cas& c : cas) {
        const plat::TailleTexte t = plat::MesureTexteWindows(c.police, QString::fromLatin1(c.texte));
        EXPECT_EQ(t.Largeur, c.largeur) << c.nom;
        EXPECT_EQ(t.Hauteur, c.hauteur) << c.nom;
    }
}

TEST(PolicesQt, WindowsNamesDrawWithTheLoadedFontsUnlessTheMachineHasTheRealOne)
{
    ASSERT_TRUE(plat::InstallePolicesQt());
    for (const auto& [windows, chargee] : {std::pair{"Arial", "Liberation Sans"}, std::pair{"courier", "Liberation Mono"},
                                           std::pair{"Times New Roman", "Liberation Serif"}}) {
        const QString famille = QFontInfo(Police(windows, 15)).family();
        EXPECT_TRUE(famille.compare(QLatin1String(chargee), Qt::CaseInsensitive) == 0
                    || famille.compare(QLatin1String(windows), Qt::CaseInsensitive) == 0)
            << windows << " drawn with " << famille.toStdString();
    }
}

} // namespace
