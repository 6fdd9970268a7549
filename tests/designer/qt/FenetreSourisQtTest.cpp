// Mouse and keyboard on a real design window (offscreen) holding the zones of a fixed form read
// from a QRB: clicks, Shift-clicks, drags, arrow keys routed as the main window routes them, edge
// drags, a double click opening the zone's properties through the queued message, a new zone
// cancelled, and the information bubble, never under the zone menu; the form is then written and
// its zone lines checked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "designer/qt/ClavierConcepteur.h"
#include "designer/qt/FenBulleInfosZones.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "dossier/DossierOuvert.h"
#include "tests/designer/ServicesInstalles.h"
#include "zones/ServiceInspecteur.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/AdvControle.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"
#include "support/EnfantNomme.h"
#include "tests/designer/qt/PageConcepteur.h"

namespace {

// Mouse events as a user's hand sends them.
void Souris(QWidget* w, QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons boutons, Qt::KeyboardModifiers mod,
            QPoint p)
{
    QMouseEvent e(type, p, w->mapToGlobal(p), bouton, boutons, mod);
    QApplication::sendEvent(w, &e);
}
void Presse(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers mod, QPoint p)
{
    Souris(w, QEvent::MouseButtonPress, b, b, mod, p);
}
void Relache(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers mod, QPoint p)
{
    Souris(w, QEvent::MouseButtonRelease, b, Qt::NoButton, mod, p);
}
void Clic(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers mod, QPoint p)
{
    Presse(w, b, mod, p);
    Relache(w, b, mod, p);
}

// Answers the property editors as scripted and counts them.
class InspecteurScripte : public TServiceInspecteur {
public:
    bool Execute(TListeLignesInspecteur&, const std::string& titre, bool) override
    {
        titres.push_back(titre);
        return reponse;
    }
    bool reponse = true;
    std::vector<std::string> titres;
};

const char* const Ecran = "[tpl_traitement]\r\n"
                          "    [tpl_config]\r\n"
                          "        TypeTraitement=5\r\n"
                          "        LargeurFenetre=600\r\n"
                          "        HauteurFenetre=300\r\n"
                          "    [/tpl_config]\r\n"
                          "    [tpl_formulaire:Hauteur=300]\r\n"
                          "        [Type=OBJET_LIBELLE_HTML,Id=A,Left=20,Top=20,Width=100,Height=20,Texte|FR=a]\r\n"
                          "        [Type=OBJET_LIBELLE_HTML,Id=B,Left=200,Top=20,Width=100,Height=20,Texte|FR=b]\r\n"
                          "    [/tpl_formulaire]\r\n"
                          "[/tpl_traitement]\r\n";

class FenetreSourisQt : public vttest::EcranFixeQt {
protected:
    void SetUp() override
    {
        TypePoigneeCourante = poignee::Aucune;
        ChargeEcranFixe(Ecran, 600, 300);
        ASSERT_EQ(Zones().size(), 2u);
        ASSERT_EQ(fenetre->width(), 605);
        initial = Contenu();
    }

    const std::vector<TTableauZoneType*>& Zones() { return fenetre->DonneStructure()->DonneListeZones(); }
    QPoint Centre(const TTableauZoneType* z)
    {
        const TAdvControle* c = z->DonneControle();
        return {c->DonneGauche() + c->DonneLargeur() / 2, c->DonneHaut() + c->DonneHauteur() / 2};
    }
    // A move with the buttons held, as the window receives it.
    void Bouge(QPoint p, Qt::MouseButtons boutons = Qt::NoButton, Qt::KeyboardModifiers mod = {})
    {
        QMouseEvent e(QEvent::MouseMove, p, fenetre->mapToGlobal(p), Qt::NoButton, boutons, mod);
        QApplication::sendEvent(fenetre, &e);
    }
    void Glisse(QPoint de, QPoint a)
    {
        Presse(fenetre, Qt::LeftButton, {}, de);
        Bouge(de, Qt::LeftButton);   // the first move anchors the drag
        Bouge(a, Qt::LeftButton);
        Relache(fenetre, Qt::LeftButton, {}, a);
    }
    // Makes the window the structure view's active one, as the view does.
    void Active()
    {
        doc->Visionneur.ObjetsDessines.push_back(std::make_unique<TStructureObjDessinesQt>(fenetre, false, fenetre));
        fenetre->Active = true;
    }

    InspecteurScripte inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    std::string initial;                     // the document as first written
};

TEST_F(FenetreSourisQt, ShiftClickAndDragMoveTheSelectedZonesTogether)
{
    TTableauZoneType* a = Zones()[0];
    TTableauZoneType* b = Zones()[1];
    Clic(fenetre, Qt::LeftButton, {}, Centre(a));
    Clic(fenetre, Qt::LeftButton, Qt::ShiftModifier, Centre(b));
    ASSERT_EQ(fenetre->DonneSelection().size(), 2u);
    EXPECT_EQ(fenetre->DonneSelection()[0]->DonneZone(), a);
    EXPECT_EQ(fenetre->DonneSelection()[1]->DonneZone(), b);

    Glisse(Centre(a), Centre(a) + QPoint(30, 10));
    EXPECT_EQ(fenetre->DonneSelection().size(), 2u);
    const std::string t = Contenu();
    EXPECT_NE(t.find("Id=A,Left=50,Top=30,"), std::string::npos) << t;
    EXPECT_NE(t.find("Id=B,Left=230,Top=30,"), std::string::npos) << t;

    // Shift-click takes B out; a click on empty space clears the selection.
    Clic(fenetre, Qt::LeftButton, Qt::ShiftModifier, Centre(b));
    ASSERT_EQ(fenetre->DonneSelection().size(), 1u);
    Clic(fenetre, Qt::LeftButton, {}, QPoint(400, 250));
    EXPECT_TRUE(fenetre->DonneSelection().empty());
}

TEST_F(FenetreSourisQt, KeysReachTheActiveWindowAndNeverADestroyedOne)
{
    TTableauZoneType* a = Zones()[0];
    Clic(fenetre, Qt::LeftButton, {}, Centre(a));
    EXPECT_FALSE(TransmetToucheConcepteur(Qt::Key_Right, {}));   // no structure view yet
    Active();
    EXPECT_TRUE(TransmetToucheConcepteur(Qt::Key_Right, {}));
    EXPECT_TRUE(TransmetToucheConcepteur(Qt::Key_Right, Qt::ShiftModifier));
    EXPECT_TRUE(TransmetToucheConcepteur(Qt::Key_Down, Qt::ShiftModifier));
    EXPECT_FALSE(TransmetToucheConcepteur(Qt::Key_A, {}));

    // An inner window pressed last takes the keys until it goes.
    auto* interne = new TFenetreIntegreeQt(vttest::ServicesInstalles(), fenetre, 300, 100, 100, 80, true, true);
    interne->show();
    Clic(interne, Qt::LeftButton, {}, QPoint(50, 40));
    EXPECT_EQ(FenetreIntegreeCourante, interne);
    EXPECT_FALSE(TransmetToucheConcepteur(Qt::Key_Left, {}));   // its selection is empty
    delete interne;
    EXPECT_EQ(FenetreIntegreeCourante, nullptr);
    EXPECT_TRUE(TransmetToucheConcepteur(Qt::Key_Left, {}));

    const std::string t = Contenu();
    EXPECT_NE(t.find("Id=A,Left=20,Top=20,Width=101,Height=21,"), std::string::npos) << t;
}

TEST_F(FenetreSourisQt, BottomEdgeDragOfTheFixedFormIsWrittenIntoItsSettings)
{
    TTableauZoneType* b = Zones()[1];
    const int basB = b->DonneControle()->DonneHaut() + b->DonneControle()->DonneHauteur();
    const int h = fenetre->height();
    Presse(fenetre, Qt::LeftButton, {}, QPoint(300, h - 2));
    Bouge(QPoint(300, h - 102), Qt::LeftButton);
    EXPECT_EQ(fenetre->height(), h - 102);
    Bouge(QPoint(300, 20), Qt::LeftButton);
    Relache(fenetre, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(fenetre->height(), std::max(basB, fenetre->minimumHeight()));
    EXPECT_EQ(doc->LitConfig(formulaire->DonneTraitement(), "HauteurFenetre"), std::to_string(fenetre->height()));
}

TEST_F(FenetreSourisQt, DoubleClickOpensTheZonePropertiesOnceTheClickIsOver)
{
    TTableauZoneType* a = Zones()[0];
    Clic(fenetre, Qt::LeftButton, {}, Centre(a));
    Souris(fenetre, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {}, Centre(a));
    EXPECT_TRUE(inspecteur.titres.empty());   // queued until the click is over
    Relache(fenetre, Qt::LeftButton, {}, Centre(a));   // the release lets pending events run
    ASSERT_EQ(inspecteur.titres.size(), 1u);
    std::string libelle;
    DonneLibelleTypeZone(ZONE_LIBELLE, libelle);
    EXPECT_EQ(inspecteur.titres[0], libelle);
    ASSERT_EQ(fenetre->DonneSelection().size(), 1u);
    EXPECT_EQ(fenetre->DonneSelection()[0]->DonneZone(), a);
}

TEST_F(FenetreSourisQt, ANewZoneCancelledLeavesNoLineAndAnAcceptedOneIsWritten)
{
    inspecteur.reponse = false;
    fenetre->PopupMenuItemsClick(1001);   // palette: text label
    Presse(fenetre, Qt::LeftButton, {}, QPoint(100, 150));
    EXPECT_EQ(Zones().size(), 3u);
    EXPECT_TRUE(inspecteur.titres.empty());
    Relache(fenetre, Qt::LeftButton, {}, QPoint(100, 150));
    EXPECT_EQ(inspecteur.titres.size(), 1u);
    EXPECT_EQ(Zones().size(), 2u);
    EXPECT_EQ(fenetre->ZoneCourante, nullptr);
    EXPECT_TRUE(fenetre->DonneSelection().empty());
    const std::string avant = Contenu();
    EXPECT_EQ(avant, initial);

    inspecteur.reponse = true;
    fenetre->PopupMenuItemsClick(1001);   // palette: text label
    Clic(fenetre, Qt::LeftButton, {}, QPoint(100, 150));
    QApplication::processEvents();
    ASSERT_EQ(Zones().size(), 3u);
    ASSERT_EQ(fenetre->DonneSelection().size(), 1u);
    EXPECT_EQ(fenetre->DonneSelection()[0]->DonneZone(), Zones()[2]);
    const std::string apres = Contenu();
    EXPECT_NE(apres.find("[Type=OBJET_LIBELLE_HTML,Id=" + Zones()[2]->Id), std::string::npos) << apres;
}

TEST_F(FenetreSourisQt, BubbleNamesTheZoneAndGoesOnTimeoutWheelAndLeave)
{
    TTableauZoneType* a = Zones()[0];
    Bouge(Centre(a));
    TFenBulleInfosZones* bulle = FenBulleInfosZones;
    ASSERT_NE(bulle, nullptr);
    EXPECT_TRUE(bulle->isVisible());
    std::string libelle;
    DonneLibelleTypeZone(ZONE_LIBELLE, libelle);
    EXPECT_EQ(vttest::Enfant<QLabel>(bulle, "lblNomCle")->text().toStdString(), "A : " + libelle);
    const TAdvControle* c = a->DonneControle();
    EXPECT_EQ(vttest::Enfant<QLabel>(bulle, "lblCoordonnees")->text().toStdString(),
              "Origine : " + std::to_string(c->DonneGauche() - 5) + " px, " + std::to_string(c->DonneHaut()) +
                  " px - Taille : " + std::to_string(c->DonneLargeurTotale()) + " px, " +
                  std::to_string(c->DonneHauteurTotale()) + " px");
    EXPECT_EQ(bulle->pos(), fenetre->mapToGlobal(Centre(a)) + QPoint(15, 15));
    EXPECT_TRUE(vttest::Enfant<QTimer>(bulle, "DureeAffichage")->isActive());
    EXPECT_EQ(vttest::Enfant<QTimer>(bulle, "DureeAffichage")->interval(), 3000);

    // Time out: hidden, and not back while the pointer stays on the zone.
    bulle->DureeAffichageTimer();
    EXPECT_FALSE(bulle->isVisible());
    EXPECT_EQ(FenBulleInfosZones, nullptr);
    Bouge(Centre(a) + QPoint(2, 1));
    EXPECT_FALSE(bulle->isVisible());

    // Another zone: the same bubble comes back; the wheel closes it.
    Bouge(Centre(Zones()[1]));
    EXPECT_EQ(FenBulleInfosZones, bulle);
    QWheelEvent roue(QPointF(5, 5), QPointF(bulle->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bulle, &roue);
    EXPECT_FALSE(bulle->isVisible());

    // A key closes it and goes to the main window's key handler, unchanged.
    struct FenPrincTouches : TServicesFenPrinc {
        bool TraiteToucheFenPrinc(int touche, Qt::KeyboardModifiers m) override
        {
            recues.emplace_back(touche, m);
            return false;
        }
        std::vector<std::pair<int, Qt::KeyboardModifiers>> recues;
    } fenPrinc;
    {
        plat::ServiceInstalle<TServicesFenPrinc> installe{&fenPrinc};
        Bouge(Centre(a));
        Bouge(Centre(Zones()[1]));
        ASSERT_TRUE(bulle->isVisible());
        QKeyEvent touche(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
        QApplication::sendEvent(bulle, &touche);
    }
    EXPECT_FALSE(bulle->isVisible());
    EXPECT_EQ(fenPrinc.recues, (std::vector<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_Right, Qt::ShiftModifier}}));

    // Leaving the window closes it and forgets the zone.
    Bouge(Centre(a));
    EXPECT_TRUE(bulle->isVisible());
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(fenetre, &sortie);
    EXPECT_FALSE(bulle->isVisible());
    EXPECT_EQ(fenetre->ZoneSurvolee, nullptr);

    // The bubble goes with its window.
    Bouge(Centre(a));
    doc->Vide();
    EXPECT_EQ(FenBulleInfosZones, nullptr);
}

// A right click on a zone whose bubble is shown: the zone menu comes up where the pointer is, and
// the bubble beside it, whole, within the screen.
TEST_F(FenetreSourisQt, TheBubbleIsNotLeftUnderTheZoneMenu)
{
    for (size_t z = 0; z < 2; ++z) {
        SCOPED_TRACE(Zones()[z]->Id);
        const QPoint p = Centre(Zones()[z]);
        Bouge(p);
        TFenBulleInfosZones* bulle = FenBulleInfosZones;
        ASSERT_NE(bulle, nullptr);
        Presse(fenetre, Qt::RightButton, {}, p);
        QContextMenuEvent clic(QContextMenuEvent::Mouse, p, fenetre->mapToGlobal(p));
        QApplication::sendEvent(fenetre, &clic);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no zone menu";
        EXPECT_TRUE(bulle->isVisible());
        EXPECT_FALSE(bulle->frameGeometry().intersects(menu->frameGeometry()))
            << "bubble at " << bulle->x() << "," << bulle->y() << ", menu from " << menu->x() << "," << menu->y()
            << " to " << menu->frameGeometry().right() << "," << menu->frameGeometry().bottom();
        EXPECT_TRUE(bulle->screen()->availableGeometry().contains(bulle->frameGeometry()));
        menu->close();
        Relache(fenetre, Qt::RightButton, {}, p);
        QApplication::processEvents();
        Bouge(QPoint(fenetre->width() - 2, fenetre->height() - 2));   // off the zones: the bubble goes
    }
}

} // namespace
