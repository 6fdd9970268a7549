// Containers nested deeper than the depth at which their controls lie on an anchor surface: the
// widget depth stays bounded (the work Qt does for a widget grows with its depth), and through
// the design window the nest still looks and behaves as one tree: the inner zones follow a moved
// container and are clipped to the enclosing ones, stacking, the mouse, copying and deleting.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "tests/designer/qt/PageConcepteur.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/qt/AdvCadre.h"
#include "zones/qt/InscriptionControles.h"

namespace {

constexpr const char* EnTete = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n"
                               "    [/tpl_config]\r\n    [tpl_formulaire:Hauteur=400]\r\n";
constexpr const char* Fin = "    [/tpl_formulaire]\r\n[/tpl_traitement]\r\n";

// The width of the container at level `i` of a nest: 8 pixels less at each level, 40 at least.
int Largeur(int i)
{
    return std::max(40, 320 - 8 * i);
}

// `n` containers each inside the one before, 4 pixels in, a green label in the last.
std::string Nid(int n)
{
    std::string t = EnTete;
    for (int i = 0; i < n; ++i)
        t += "        [Type=OBJET_CADRE_HTML,Id=C" + std::to_string(i) +
             (i > 0 ? ",IdContainer=C" + std::to_string(i - 1) + ",Left=4,Top=4" : std::string(",Left=10,Top=10")) +
             ",Width=" + std::to_string(Largeur(i)) + ",Height=" + std::to_string(Largeur(i) - 20) + "]\r\n";
    t += "        [Type=OBJET_LIBELLE_HTML,Id=L,IdContainer=C" + std::to_string(n - 1) +
         ",Left=2,Top=2,Width=60,Height=30,CouleurFond=0-255-0,CouleurFondOk=Oui,Texte|FR=]\r\n";
    return t + Fin;
}

// Depth of `w` below `haut`.
int Profondeur(const QWidget* w, const QWidget* haut)
{
    int d = 0;
    for (; w && w != haut; w = w->parentWidget())
        ++d;
    return d;
}

class ImbricationProfonde : public ::testing::Test, protected vttest::PageConcepteur {
protected:
    void TearDown() override
    {
        StructureQRBCourante = nullptr;
        doc.reset();
        DossierOuvert = nullptr;
    }

    // Loads `texte` into a design window on the shown page; the window.
    TFenetreIntegreeQt* Charge(const std::string& texte)
    {
        StructureQRBCourante = nullptr;
        doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(texte);
        StructureQRBCourante = doc.get();
        TFenetreIntegreeQt* w = Ouvre(*doc, formulaire);
        w->show();
        QCoreApplication::processEvents();
        return w;
    }

    // The containers of the nest, outermost first.
    static std::vector<TZoneTypeHTMLCadre*> Conteneurs(TFenetreIntegree* w)
    {
        std::vector<TZoneTypeHTMLCadre*> c;
        for (TStructFenetreIntegree* s = w->DonneStructure(); s;) {
            TZoneTypeHTMLCadre* suivant = nullptr;
            for (TTableauZoneType* z : s->DonneListeZones())
                if (auto* cadre = dynamic_cast<TZoneTypeHTMLCadre*>(z))
                    suivant = cadre;
            if (!suivant)
                break;
            c.push_back(suivant);
            s = suivant->DonneStructInterne();
        }
        return c;
    }
    static TAdvCadre* Controle(TZoneTypeHTMLCadre* c) { return dynamic_cast<TAdvCadre*>(c->DonneControle()); }
    // The design window of a container's inner surface.
    static TFenetreIntegree* Interieur(TZoneTypeHTMLCadre* c)
    {
        return dynamic_cast<TFenetreIntegree*>(c->DonneControle()->DonneSurfaceInterne());
    }
    static QWidget* Libelle(TZoneTypeHTMLCadre* dernier)
    {
        return dynamic_cast<QWidget*>(dernier->DonneStructInterne()->DonneListeZones().at(0)->DonneControle());
    }

    // Where the model places a container's inner surface in the window: the sum of the boxes of
    // the enclosing containers and of their surfaces' offsets.
    static QPoint OrigineAttendue(const std::vector<TZoneTypeHTMLCadre*>& c, size_t jusque)
    {
        QPoint p;
        for (size_t i = 0; i <= jusque; ++i)
            p += QPoint(c[i]->DonneControle()->DonneGauche(), c[i]->DonneControle()->DonneHaut()) +
                 Controle(c[i])->Surface->pos();
        return p;
    }

    // Sum and maximum of the depths of the window's widgets.
    static std::pair<long, int> Profondeurs(QWidget* w)
    {
        long somme = 0;
        int plus = 0;
        for (QWidget* e : w->findChildren<QWidget*>()) {
            const int d = Profondeur(e, w);
            somme += d;
            plus = std::max(plus, d);
        }
        return {somme, plus};
    }

    std::unique_ptr<TStructureQRB> doc;
    TFormulaireQRB* formulaire = nullptr;
};

// Qt walks from a widget up to its window for almost every widget it makes, shows, paints or
// destroys: the sum of the depths is that work. Each further level of the nest adds the same.
TEST_F(ImbricationProfonde, WidgetDepthStaysBoundedSoEachLevelCostsTheSame)
{
    constexpr int n = 40;
    const auto [somme1, plus1] = Profondeurs(Charge(Nid(n)));
    const auto [somme2, plus2] = Profondeurs(Charge(Nid(2 * n)));
    const auto [somme3, plus3] = Profondeurs(Charge(Nid(3 * n)));
    EXPECT_EQ(plus2, plus1);
    EXPECT_EQ(plus3, plus1);
    EXPECT_LE(plus1, 2 * TAdvCadre::ProfondeurDirecte + 8);
    EXPECT_EQ(somme3 - somme2, somme2 - somme1) << somme1 << ", " << somme2 << ", " << somme3;
}

TEST_F(ImbricationProfonde, OnlyTheContainersBeyondTheDirectDepthLieOnTheAnchor)
{
    const auto c = Conteneurs(Charge(Nid(24)));
    ASSERT_EQ(c.size(), 24u);
    QWidget* ancre = Controle(c[TAdvCadre::ProfondeurDirecte])->parentWidget();
    for (size_t i = 0; i < c.size(); ++i) {
        const int niveau = static_cast<int>(i);
        const bool aplati = niveau > TAdvCadre::ProfondeurDirecte;
        EXPECT_EQ(Controle(c[i])->EstAplati(), aplati) << i;
        EXPECT_EQ(Controle(c[i])->parentWidget() == ancre, aplati || niveau == TAdvCadre::ProfondeurDirecte) << i;
        EXPECT_EQ(Controle(c[i])->DonneGauche(), i ? 4 : 15) << i;   // boxes as written (after the strip)
        EXPECT_EQ(Controle(c[i])->DonneLargeur(), Largeur(static_cast<int>(i))) << i;
    }
}

// Moving the outer container, then one on the anchor, through the design window: every inner
// surface stays where the model puts it. Narrowed, a container on the anchor cuts off what it
// holds, in what the window shows and for the mouse.
TEST_F(ImbricationProfonde, InnerZonesFollowAMovedContainerAndAreClipped)
{
    TFenetreIntegreeQt* w = Charge(Nid(24));
    auto c = Conteneurs(w);
    auto verifiePlaces = [&](const char* quand) {
        for (size_t i = 0; i < c.size(); ++i)
            EXPECT_EQ(Controle(c[i])->Surface->mapTo(w, QPoint()), OrigineAttendue(c, i)) << quand << ", level " << i;
    };
    verifiePlaces("loaded");

    // The outer container 30 pixels right, as a drag of its frame ends.
    TObjetADeplacer* cadre = w->Selectionne(c[0]);
    cadre->FixeGauche(cadre->DonneGauche() + 30);
    w->EffaceSelection(true, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(c[0]->DonneControle()->DonneGauche(), 45);
    verifiePlaces("outer moved");

    // A container on the anchor 3 pixels right, on its own window.
    TFenetreIntegree* support = Interieur(c[19]);
    cadre = support->Selectionne(c[20]);
    cadre->FixeGauche(cadre->DonneGauche() + 3);
    support->EffaceSelection(true, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(c[20]->DonneControle()->DonneGauche(), 7);
    verifiePlaces("anchored moved");

    // The container holding it narrowed to 40 pixels: the label deep inside now passes its edge.
    support = Interieur(c[18]);
    cadre = support->Selectionne(c[19]);
    cadre->FixeLargeur(40);
    support->EffaceSelection(true, 0);
    QCoreApplication::processEvents();
    verifiePlaces("narrowed");
    QWidget* libelle = Libelle(c.back());
    QWidget* bordure = Controle(c[19])->Surface;
    const QRect bord(bordure->mapTo(w, QPoint()), bordure->size());
    const QRect etiquette(libelle->mapTo(w, QPoint()), libelle->size());
    ASSERT_LT(etiquette.left() + 2, bord.right());
    ASSERT_GT(etiquette.right(), bord.right() + 4);
    const QImage image = w->grab().toImage();
    const QColor vert(0, 255, 0);
    const int y = etiquette.center().y();
    EXPECT_EQ(image.pixelColor(etiquette.left() + 1, y), vert);
    EXPECT_NE(image.pixelColor(bord.right() + 2, y), vert);
    // Open to the mouse: inside, the innermost surface takes it; past the edge, nothing nested.
    for (auto* z : c)
        z->OuvreAccesObjets();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->childAt(etiquette.left() + 1, y), Controle(c.back())->Surface.data());
    QWidget* dehors = w->childAt(bord.right() + 2, y);
    EXPECT_FALSE(dehors && Controle(c[19])->isAncestorOf(dehors));
    EXPECT_FALSE(dehors && Controle(c[20])->isAncestorOf(dehors));
}

// Closed, an enclosing container lets the mouse through to the surface holding it, with all it
// holds; open again, the innermost surface takes the mouse.
TEST_F(ImbricationProfonde, AClosedContainerLetsTheMouseThroughWithItsContents)
{
    TFenetreIntegreeQt* w = Charge(Nid(24));
    auto c = Conteneurs(w);
    for (auto* z : c)
        z->OuvreAccesObjets();
    QCoreApplication::processEvents();
    const QPoint p = Libelle(c.back())->mapTo(w, QPoint(1, 1));
    EXPECT_EQ(w->childAt(p), Controle(c.back())->Surface.data());
    c[18]->FermeAccesObjets();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->childAt(p), Controle(c[17])->Surface.data());
    c[18]->OuvreAccesObjets();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->childAt(p), Controle(c.back())->Surface.data());
}

// To the back of its surface and to the front again, a container on the anchor keeps the ones it
// holds above it; hidden, so are they.
TEST_F(ImbricationProfonde, StackingAndHidingCarryTheNestedContainers)
{
    TFenetreIntegreeQt* w = Charge(Nid(24));
    auto c = Conteneurs(w);
    auto auDessus = [&](size_t bas, size_t haut) {
        const QObjectList& l = Controle(c[bas])->parentWidget()->children();
        return l.indexOf(Controle(c[bas])) < l.indexOf(Controle(c[haut]));
    };
    Interieur(c[19])->EmpileControle(c[20], false);
    EXPECT_TRUE(auDessus(19, 20));
    EXPECT_TRUE(auDessus(20, 23));
    Interieur(c[19])->EmpileControle(c[20], true);
    EXPECT_TRUE(auDessus(20, 21));
    EXPECT_TRUE(auDessus(22, 23));

    c[18]->DonneControle()->FixeVisible(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Libelle(c.back())->isVisibleTo(w));
    EXPECT_TRUE(c[20]->DonneControle()->EstVisible());   // as its zone left it
    c[18]->DonneControle()->FixeVisible(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Libelle(c.back())->isVisibleTo(w));
}

// Copying a container on the anchor copies its nest; the form still writes as read; deleting the
// outer container frees the whole nest, deepest first.
TEST_F(ImbricationProfonde, CopyWriteAndDeleteADeepNest)
{
    const std::string texte = Nid(40);
    TFenetreIntegreeQt* w = Charge(texte);
    auto c = Conteneurs(w);
    std::string entete, lignes;
    ASSERT_TRUE(services.EcritFormulaire(*formulaire, entete, lignes));
    size_t conteneurs = 0;
    for (size_t p = lignes.find("OBJET_CADRE_HTML"); p != std::string::npos; p = lignes.find("OBJET_CADRE_HTML", p + 1))
        ++conteneurs;
    EXPECT_EQ(conteneurs, 40u);
    EXPECT_NE(lignes.find("Id=C39,IdContainer=C38"), std::string::npos);
    EXPECT_NE(lignes.find("Id=L,IdContainer=C39"), std::string::npos);

    TFenetreIntegree* support = Interieur(c[29]);
    support->DupliqueZones(support, {c[30]}, support, false);
    QCoreApplication::processEvents();
    const auto& zones = c[29]->DonneStructInterne()->DonneListeZones();
    ASSERT_EQ(zones.size(), 2u);
    auto* copie = dynamic_cast<TZoneTypeHTMLCadre*>(zones[1]);
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->DonneControle()->DonneGauche(), 9);
    TStructFenetreIntegree* s = copie->DonneStructInterne();
    int niveaux = 0;
    for (; s && !s->DonneListeZones().empty(); ++niveaux) {
        auto* suivant = dynamic_cast<TZoneTypeHTMLCadre*>(s->DonneListeZones().back());
        s = suivant ? suivant->DonneStructInterne() : nullptr;
    }
    EXPECT_EQ(niveaux, 10);   // nine containers and the label
    EXPECT_EQ(Controle(copie)->Surface->mapTo(w, QPoint()),
              OrigineAttendue(c, 29) + QPoint(9, 9) + Controle(copie)->Surface->pos());

    QPointer<QWidget> libelle = Libelle(c.back());
    w->Selectionne(c[0]);
    vttest::FauxServiceMessages messages;
    messages.reponses = {true};
    plat::ServiceInstalle<plat::ServiceMessages> installe(&messages);
    w->PopupMenuItemsClick(1050);   // "Supprimer zone", confirmed
    EXPECT_TRUE(w->DonneStructure()->DonneListeZones().empty() || !w->DonneStructure()->DonneListeZones()[0]);
    EXPECT_TRUE(libelle.isNull());
}

} // namespace
