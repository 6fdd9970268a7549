// The texts that zones of every kind draw on a real design window: captions and identifiers lie
// apart at every size, and an input-like control narrower than its text shows the text's start.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <string>
#include <vector>

#include "designer/qt/FenetreIntegreeQt.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "tests/designer/qt/ChoixConteneurBase.h"
#include "tests/designer/qt/FenetreEcranQt.h"
#include "zones/AdvControle.h"
#include "zones/RegistreZones.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/AdvControleQt.h"
#include "zones/qt/AdvImg.h"

namespace {

class TextesZonesQt : public FenetreEcranQt<> {
protected:
    void SetUp() override
    {
        FenetreEcranQt<>::SetUp();
        page.resize(800, 600);
        page.show();
    }

    // A zone of `code` made on the window as the palette makes it.
    TTableauZoneType* Cree(std::uint16_t code)
    {
        fenetre->TypeZoneACreer = code;
        fenetre->TypeBoutonACreer = 1;
        return fenetre->CreeZone(code, 20, 20, false);
    }

    vttest::ChoixConteneurBase choix;
    plat::ServiceInstalle<TServicesCreationZones> choixInstalle{&choix};
};

// A text drawn by a control, and where (in the control's coordinates).
struct TexteDessine {
    QString texte;
    QRect place;
};

// The texts a control draws: its labels that show a text, and the legend of an empty picture.
std::vector<TexteDessine> TextesDessines(const QWidget& controle)
{
    std::vector<TexteDessine> textes;
    for (const QLabel* l : controle.findChildren<QLabel*>())
        if (l->isVisibleTo(&controle) && !l->text().isEmpty())
            textes.push_back({l->text(), QRect(l->mapTo(&controle, QPoint(0, 0)), l->size())});
    if (const auto* image = dynamic_cast<const TAdvImg*>(&controle); image && image->Legende) {
        const QStringList t = image->Legende->Textes();
        const std::vector<QRect> places = image->Legende->PlacesTextes(controle.font());
        for (qsizetype i = 0; i < t.size(); ++i)
            textes.push_back({t[i], places[i].translated(image->Legende->geometry().topLeft())});
    }
    return textes;
}

::testing::AssertionResult TextesAPart(const std::vector<TexteDessine>& textes)
{
    for (size_t j = 0; j < textes.size(); ++j)
        for (size_t i = 0; i < j; ++i)
            if (textes[i].place.intersects(textes[j].place))
                return ::testing::AssertionFailure()
                       << '"' << textes[j].texte.toStdString() << "\" is drawn over \"" << textes[i].texte.toStdString()
                       << '"';
    return ::testing::AssertionSuccess();
}

// Every kind of the registry, with an identifier as long as the sample's, at the sizes the sample
// gives its captioned zones and at small ones, in the window's font and in a large one: no text
// of a zone is drawn over another of its texts ("Image variable :" and the image's variable
// name included).
TEST_F(TextesZonesQt, NoTextOfAnyKindIsDrawnOverAnother)
{
    QFont grande(QStringLiteral("Arial"));
    grande.setPixelSize(16);
    const QSize tailles[] = {{120, 80}, {250, 130}, {300, 200}, {100, 40}, {60, 30}};
    size_t avecDeuxTextes = 0;
    for (const TTypeZoneInscrit& t : registre.DonneTypes()) {
        for (bool grandePolice : {false, true}) {
            SCOPED_TRACE(std::string(t.Mot) + (grandePolice ? " large font" : " window font"));
            fenetre->setFont(grandePolice ? grande : QFont());
            TTableauZoneType* z = Cree(t.Code);
            ASSERT_NE(z, nullptr);
            z->Id = "LOGO";
            auto* w = dynamic_cast<QWidget*>(z->Controle);
            ASSERT_NE(w, nullptr);
            for (const QSize& taille : tailles) {
                SCOPED_TRACE(std::to_string(taille.width()) + " x " + std::to_string(taille.height()));
                z->Controle->AffecteTailleContenu(taille.width(), taille.height());
                z->ActualiseControle(false);
                const std::vector<TexteDessine> textes = TextesDessines(*w);
                avecDeuxTextes += textes.size() >= 2 ? 1 : 0;
                EXPECT_TRUE(TextesAPart(textes));
            }
            fenetre->DonneStructure()->SupprimeZone(z);
        }
    }
    EXPECT_GE(avecDeuxTextes, 20u);
    EXPECT_TRUE(messages.messages.empty());
}

// The image zone of the sample's home page, 120 x 80: its identifier on the line under its
// caption, both inside the box.
TEST_F(TextesZonesQt, ImageVariableNameUnderItsCaption)
{
    TTableauZoneType* z = Cree(1007);
    ASSERT_NE(z, nullptr);
    z->Id = "LOGO";
    z->Controle->AffecteTailleContenu(120, 80);
    z->ActualiseControle(false);
    auto* image = dynamic_cast<TAdvImg*>(z->Controle);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->Legende, nullptr);
    EXPECT_EQ(image->DonneTextesLegende(), (QStringList{"Image variable :", "LOGO"}));
    const std::vector<QRect> places = image->Legende->PlacesTextes(image->font());
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[1].left(), places[0].left());
    EXPECT_GT(places[1].top(), places[0].bottom());
    EXPECT_LE(places[1].bottom(), 80);

    // With a formula, in a large font: its caption on the next line, the formula after it.
    QFont grande(QStringLiteral("Arial"));
    grande.setPixelSize(16);
    grande.setBold(true);
    image->setFont(grande);
    const std::string id = "LOGO";
    image->AfficheLegende(&id, "SI(CLIENTS.ACTIF;\"logo.png\";\"vide.png\")");
    ASSERT_EQ(image->DonneTextesLegende().size(), 4);
    EXPECT_TRUE(TextesAPart(TextesDessines(*image)));
}

// Input-like controls narrower than their text, in both renderings of the theme: the box shows
// the text's start, the same as it shows a shorter text that begins alike and overflows too (a
// line edit scrolled to the text's end, or a caption centred, would show other characters).
TEST_F(TextesZonesQt, InputsNarrowerThanTheirTextShowItsStart)
{
    struct Cas {
        std::uint16_t code;
        const char* version;   // theme version: before 2015 the old-style rendering
    };
    const Cas cas[] = {
        {1002, ""}, {1002, "2020-01-01"},   // input
        {1005, ""}, {1005, "2020-01-01"},   // combo box
        {1003, ""}, {1003, "2020-01-01"},   // memo
        {1028, ""},                         // embedded file
    };
    const std::string nom = "NUMERO_DE_TELEPHONE_PORTABLE_DU_CLIENT (A)";
    const std::string debut = nom.substr(0, 30);
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.code) + " theme \"" + c.version + "\"");
        dossier.VersionTheme = c.version;
        TTableauZoneType* z = Cree(c.code);
        ASSERT_NE(z, nullptr);
        z->ActualiseControle(false);
        z->Controle->AffecteLargeurContenu(60);
        auto* w = dynamic_cast<TAdvControleQt*>(z->Controle);
        ASSERT_NE(w, nullptr);
        ASSERT_GT(QFontMetrics(w->DonnePolice()).horizontalAdvance(plat::VersQString(debut)), w->width());
        const QRect boite(w->mapTo(fenetre, QPoint(0, 0)), w->size());
        const auto rendu = [&](const std::string& texte) {
            z->Controle->AffecteTexte(texte);
            return fenetre->grab(boite).toImage();
        };
        const QImage entier = rendu(nom);
        EXPECT_EQ(rendu(debut), entier);
        EXPECT_NE(rendu(""), entier) << "no text drawn";
        fenetre->DonneStructure()->SupprimeZone(z);
    }
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
