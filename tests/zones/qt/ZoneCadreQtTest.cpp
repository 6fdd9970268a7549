// The container zone on a real surface: its control and inner surface made through the registry,
// the inner surface at the content box of the styled control, the access button that opens the
// container to the mouse, and the zones placed inside.
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/qt/AdvCadre.h"
#include "zones/qt/InscriptionControles.h"

namespace fs = std::filesystem;

namespace {

// The button's caption fits in the part of the button that the style gives its label.
bool LegendeEntiere(const QPushButton& b)
{
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    const QRect contenu = b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b);
    return contenu.width() >= b.fontMetrics().horizontalAdvance(b.text());
}

// A surface whose access-button handler opens its current container, as the designer's does.
class SurfaceConteneurs : public SurfaceTestQt {
public:
    using SurfaceTestQt::SurfaceTestQt;
    void BtnClickObjetCadre() override
    {
        ++clics;
        if (courante) {
            courante->MasqueBoutonAcces();
            courante->OuvreAccesObjets();
        }
    }
    TZoneTypeHTMLCadre* courante = nullptr;
    int clics = 0;
};

class ZoneCadreQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierOuvert = &dossier;
        dossier.VersionTheme = "2020-01-01";
        GestionnaireClasseCSS = &css;
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        fs::create_directories(dir / "system" / "css");
        surface = std::make_unique<SurfaceConteneurs>(nullptr, 0, 0, 500, 400, false);
        surface->show();
    }
    void TearDown() override
    {
        surface.reset();
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    void Feuille(const std::string& feuille)
    {
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", vttest::Crlf(feuille));
        css.ChargeFeuillesStyle(false);
    }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    TZoneTypeHTMLCadre* Conteneur(TSurfaceConception* s, const std::string& id, int gauche, int haut, int largeur,
                                  int hauteur)
    {
        auto* z = dynamic_cast<TZoneTypeHTMLCadre*>(registre.CreeZone(1006, s->DonneStructure(), Traitement()));
        s->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = id;
        z->CreeControle(s, gauche, haut, largeur, hauteur, surface.get());
        return z;
    }
    static TAdvCadre& Controle(TZoneTypeHTMLCadre& z) { return dynamic_cast<TAdvCadre&>(*z.DonneControle()); }
    static QPushButton* Bouton(TZoneTypeHTMLCadre& z)
    {
        return static_cast<TBoutonAccesQt&>(*z.BoutonAcces).Bouton.data();
    }

    EnvironnementZones env;
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS css;
    std::unique_ptr<TStructureQRB> doc =
        Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                 "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
                 "[/tpl_traitement]\n");
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    FabriqueSurfacesTest fabrique;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> fabriqueInstallee{&fabrique};
    std::unique_ptr<SurfaceConteneurs> surface;
};

TEST_F(ZoneCadreQt, InnerSurfaceSitsAtTheContentBox)
{
    Feuille("/*#{BUILDER-CADRE}#*/\n"
            "div.bloc\n{\nbackground-color: #00ff00;\npadding: 4px;\nborder: 2px solid #0000ff;\n"
            "background-image: url(\"../images/fond.png\");\nbackground-position: center;\n"
            "background-repeat: no-repeat;\n}\n"
            "div.nu\n{\ncolor: #000000;\n}\n");
    TZoneTypeHTMLCadre* z = Conteneur(surface.get(), "C1", 20, 30, 200, 100);
    z->ClasseCSS = "bloc";
    TAdvCadre& c = Controle(*z);
    ASSERT_NE(c.Surface, nullptr);
    EXPECT_EQ(c.parentWidget(), surface.get());
    EXPECT_EQ(DonneStructConteneur(&c)->ZoneConteneur, z);
    z->ActualiseControle(false);
    EXPECT_EQ(c.geometry(), QRect(20, 30, 212, 112));
    EXPECT_EQ(c.Surface->geometry(), QRect(6, 6, 200, 100));
    EXPECT_EQ(c.LibelleTitre->text(), "C1");
    EXPECT_EQ(c.LibelleConteneur->text(), "Conteneur");
    const QImage img = surface->grab().toImage();
    EXPECT_EQ(img.pixel(21, 31), qRgb(0, 0, 255));     // border
    EXPECT_EQ(img.pixel(200, 120), qRgb(0, 255, 0));   // inner surface
    EXPECT_EQ(img.pixel(400, 300), qRgb(255, 255, 255));
    // Background picture of the inner surface, from the sheet.
    const std::string chemin = c.ImagesFond->Chemin;
    EXPECT_EQ(chemin.substr(chemin.size() - 8), "fond.png");
    EXPECT_EQ(c.ImagesFond->Position, "center");
    EXPECT_EQ(c.ImagesFond->Repetition, "no-repeat");
    // A class without picture clears it; the other two words stay as they were.
    z->ClasseCSS = "nu";
    z->ActualiseControle(false);
    EXPECT_TRUE(c.ImagesFond->Chemin.empty());
    EXPECT_EQ(c.ImagesFond->Repetition, "no-repeat");
    EXPECT_EQ(c.Surface->geometry(), QRect(0, 0, 200, 100));
    z->ClasseCSS = "bloc";
    z->ActualiseControle(false);

    // Resized by the base operation: the inner surface follows the content box.
    z->Positionne(20, 30, 312, 212);
    EXPECT_EQ(c.Surface->geometry(), QRect(6, 6, 300, 200));
}

TEST_F(ZoneCadreQt, AccessButtonOpensAndClosesTheContainer)
{
    TZoneTypeHTMLCadre* z = Conteneur(surface.get(), "C1", 20, 30, 200, 100);
    z->ActualiseControle(false);
    TAdvCadre& c = Controle(*z);
    QPushButton* b = Bouton(*z);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parentWidget(), surface.get());
    EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(b->text(), QString::fromUtf8("Accès aux objets"));
    EXPECT_TRUE(b->font().bold());
    EXPECT_EQ(b->height(), 20);
    EXPECT_GE(b->width(), 100);
    EXPECT_TRUE(LegendeEntiere(*b));
    const QPoint dedans(20 + 100, 30 + 60);
    EXPECT_EQ(surface->childAt(dedans), nullptr);   // closed: the click reaches the surface

    // Selected: the button at the corner, in front.
    z->AfficheBoutonAcces();
    EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(b->pos(), QPoint(20, 30));
    EXPECT_EQ(surface->childAt(25, 35), b);

    // Its click opens the container through the surface.
    surface->courante = z;
    b->click();
    EXPECT_EQ(surface->clics, 1);
    EXPECT_TRUE(b->isHidden());
    EXPECT_TRUE(c.AccesOuvert());
    EXPECT_TRUE(c.LibelleConteneur->isHidden());
    EXPECT_TRUE(c.LibelleTitre->isHidden());
    EXPECT_EQ(surface->childAt(dedans), c.Surface.data());

    z->FermeAccesObjets();
    EXPECT_FALSE(c.AccesOuvert());
    EXPECT_FALSE(c.LibelleConteneur->isHidden());
    EXPECT_FALSE(c.LibelleTitre->isHidden());
    EXPECT_EQ(surface->childAt(dedans), nullptr);

    // The button follows the container.
    z->Positionne(50, 60, -1, -1);
    EXPECT_EQ(b->pos(), QPoint(50, 60));
    z->Positionne(50, 60, 90, 100);
    z->ActualiseControle(false);
    EXPECT_EQ(b->height(), 30);
    EXPECT_GE(b->width(), 90);
    EXPECT_TRUE(LegendeEntiere(*b));
}

// The caption reads whole on a wide and on a narrow container, in the surface's font and in one
// twice as large: the button is as wide as the container asks, or as its caption needs.
TEST_F(ZoneCadreQt, AccessButtonShowsItsCaptionWhole)
{
    struct Cas {
        int largeur;
        double echelle;
        int hauteur;   // of the button
    } cas[] = {{200, 1, 20}, {60, 1, 30}, {200, 2, 20}, {60, 2, 30}};
    const QFont police = surface->font();
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + " x" + std::to_string(c.echelle));
        QFont f = police;
        f.setPointSizeF(police.pointSizeF() * c.echelle);
        surface->setFont(f);
        TZoneTypeHTMLCadre* z = Conteneur(surface.get(), "C" + std::to_string(c.largeur), 20, 30, c.largeur, 100);
        QPushButton* b = Bouton(*z);
        EXPECT_TRUE(LegendeEntiere(*b)) << b->width() << " pixels when created";
        z->ActualiseControle(false);
        EXPECT_TRUE(LegendeEntiere(*b)) << b->width() << " pixels";
        EXPECT_GE(b->width(), std::min(c.largeur, 100));
        EXPECT_EQ(b->height(), c.hauteur);
    }
}

TEST_F(ZoneCadreQt, ZonesInsideAreWrittenAfterTheirContainer)
{
    TZoneTypeHTMLCadre* c1 = Conteneur(surface.get(), "C1", 20, 30, 300, 200);
    TSurfaceConception* interne = Controle(*c1).DonneFenetreIntegree();
    auto* libelle = dynamic_cast<TZoneTypeHTMLLibelle*>(registre.CreeZone(1001, interne->DonneStructure(), Traitement()));
    interne->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(libelle));
    libelle->Id = "L1";
    libelle->CreeControle(interne, 5, 6, 50, 17);
    TZoneTypeHTMLCadre* c2 = Conteneur(interne, "C2", 10, 40, 200, 100);
    EXPECT_EQ(Controle(*c2).parentWidget(), dynamic_cast<QWidget*>(interne));
    EXPECT_EQ(Bouton(*c2)->parentWidget(), dynamic_cast<QWidget*>(interne));
    EXPECT_EQ(c2->DonneStructInterne()->Fenetre, surface.get());   // served by the form's window
    EXPECT_EQ(c2->DonneStructInterne()->ZoneConteneur, c2);

    std::string t;
    c1->EcritLigneZone(t, "    ");
    EXPECT_EQ(t, "    [Type=OBJET_CADRE_HTML,Id=C1,Left=15,Top=30,Width=300,Height=200]\r\n"
                 "    [Type=OBJET_LIBELLE_HTML,Id=L1,IdContainer=C1,Left=5,Top=6,Width=50,Height=17]\r\n"
                 "    [Type=OBJET_CADRE_HTML,Id=C2,IdContainer=C1,Left=10,Top=40,Width=200,Height=100]\r\n");

    // Deleting the outer container takes everything inside with it.
    QPointer<QWidget> controle2 = &Controle(*c2);
    QPointer<QPushButton> bouton2 = Bouton(*c2);
    QPointer<QPushButton> bouton1 = Bouton(*c1);
    surface->DonneStructure()->SupprimeZone(c1);
    EXPECT_TRUE(controle2.isNull());
    EXPECT_TRUE(bouton2.isNull());
    EXPECT_TRUE(bouton1.isNull());
}

TEST_F(ZoneCadreQt, ButtonGoneWithItsSurfaceFirst)
{
    // The holding surface goes first (the window closes): the zone's button is not freed twice.
    auto* autre = new SurfaceConteneurs(surface.get(), 0, 0, 300, 300, false);
    TZoneTypeHTMLCadre z(autre->DonneStructure(), Traitement());
    z.CreeControle(autre, 10, 10, 100, 50, autre);
    QPointer<QPushButton> b = Bouton(z);
    delete autre;
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(z.DonneControle(), nullptr);
    z.AfficheBoutonAcces();
    z.Positionne(1, 1, -1, -1);
    EXPECT_FALSE(z.BoutonAcces->EstVisible());
}

} // namespace
