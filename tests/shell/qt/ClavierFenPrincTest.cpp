// Keys pressed in the main window while a QRB is shown with its structure view: they reach the
// active design window before the focused control, and the arrows that move its selection go no
// further; without a selection or without a structure view the control keeps them.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTreeWidget>

#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "qrb/StructQRB.h"
#include "shell/qt/FenPrinc.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "zones/AdvControle.h"
#include "zones/ObjetADeplacer.h"
#include "zones/TableauZoneType.h"

namespace {

// A key pressed on the focused control, as the event loop delivers it (filters first).
bool Touche(QWidget* cible, int touche, Qt::KeyboardModifiers mod = {})
{
    QKeyEvent e(QEvent::KeyPress, touche, mod);
    return QApplication::sendEvent(cible, &e);
}

// A zone without line of its own: only its control's box matters here.
class ControleTest : public TAdvControle {
public:
    ControleTest() : TAdvControle(false) {}
    int DonneGauche() const override { return g; }
    int DonneHaut() const override { return h; }
    int DonneLargeur() const override { return 50; }
    int DonneHauteur() const override { return 20; }
    void FixeGauche(int x) override { g = x; }
    void FixeHaut(int y) override { h = y; }
    void FixeTailleWidget(int, int) override {}
    void FixeVisible(bool) override {}
    bool EstVisible() const override { return true; }
    int g = 100, h = 100;
};

TEST(ClavierFenPrinc, ArrowsGoToTheActiveDesignWindowBeforeTheFocusedControl)
{
    TFenPrinc fen;
    TFenPrincInstallee fenInstallee{fen};
    fen.show();
    TStructureQRB doc;
    StructureQRBCourante = &doc;
    QScrollArea* container = vttest::Enfant<QScrollArea>(fen, "Container");
    auto* fenetre = new TFenetreIntegreeQt(vttest::ServicesInstalles(), container, 0, 0, 600, 300, true, false);
    auto* zone = new TTableauZoneType(fenetre->DonneStructure(), nullptr);
    auto* controle = new ControleTest;
    zone->ComposantProprietaire = fenetre;
    zone->AttacheControle(controle);
    fenetre->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
    vttest::Enfant<QTreeWidget>(fen, "PourMouseWheel")->setFocus();
    QApplication::processEvents();
    QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : &fen;

    // No structure view: the key stays with the control.
    fenetre->FormMouseDown(BoutonSouris::Gauche, false, 110, 110);
    fenetre->FormMouseUp(BoutonSouris::Gauche, false, 110, 110);
    ASSERT_EQ(fenetre->DonneSelection().size(), 1u);
    Touche(cible, Qt::Key_Right);
    EXPECT_EQ(controle->g, 100);

    doc.Visionneur.ObjetsDessines.push_back(std::make_unique<TStructureObjDessinesQt>(fenetre, false, fenetre));
    fenetre->Active = true;
    QKeyEvent droite(QEvent::KeyPress, Qt::Key_Right, {});
    EXPECT_TRUE(fen.eventFilter(cible, &droite));   // consumed
    EXPECT_EQ(controle->g, 101);
    Touche(cible, Qt::Key_Down);
    EXPECT_EQ(controle->h, 101);

    // Without a selection the window does nothing and the key goes on to the control.
    fenetre->EffaceSelection(true, 0);
    QKeyEvent gauche(QEvent::KeyPress, Qt::Key_Left, {});
    EXPECT_FALSE(fen.eventFilter(cible, &gauche));
    EXPECT_EQ(controle->g, 101);

    doc.Visionneur.ObjetsDessines.clear();
    delete fenetre;
    StructureQRBCourante = nullptr;
}

} // namespace
