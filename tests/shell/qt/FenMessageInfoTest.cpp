// The tip window: size from its lines, timer, closing and "Ne plus afficher".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "designer/qt/ServicesFenPrinc.h"
#include "platform/Services.h"
#include "shell/ParamProgramme.h"
#include "shell/qt/FenMessageInfo.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"

namespace {

// The main window's design panel and the control that takes the focus for the wheel.
class FauxFenPrinc : public TServicesFenPrinc {
public:
    // The three widgets are children of `fenetre`, which deletes them; the pointers own nothing.
    FauxFenPrinc()
    {
        visuel = new QWidget(&fenetre);
        molette = new QTreeWidget(&fenetre);
        autre = new QTreeWidget(&fenetre);
    }
    QWidget* DonnePourMouseWheel() const override { return molette; }
    QObject* DonneControle(ControleFenPrinc controle) const override
    {
        // Only the design panel is known, and any other control gives null.
        return controle == ControleFenPrinc::PanneauVisuel ? visuel : nullptr;
    }
    QWidget fenetre;
    QWidget* visuel;
    QTreeWidget* molette;
    QTreeWidget* autre;
};

// The order of the members matters: the folder must exist before Parametres() is called for
// `info`, and the main window's services are installed before the tip window is built. Destruction
// runs the other way, so `info` goes first.
class FenetreAstuce : public ::testing::Test {
protected:
    // The fixture does not create this file, so each test starts with no saved settings.
    std::string Parametres() const { return (dir / "VantorTool-builder.ini").string(); }

    vttest::TempDir dir;
    FauxFenPrinc fenPrinc;
    plat::ServiceInstalle<TServicesFenPrinc> installe{&fenPrinc};
    TFenMessageInfo info{nullptr, Parametres()};
};

} // namespace

TEST_F(FenetreAstuce, CreatedHiddenWithItsTimerRunning)
{
    EXPECT_EQ(FenMessageInfo, &info);
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(vttest::Enfant<QLabel>(info, "lblTitre")->text(), "Le saviez vous ?");
    EXPECT_EQ(vttest::Enfant<QCheckBox>(info, "cacNePlusAfficher")->text(), "Ne plus afficher");
    // The timer runs from construction, even though the window has not been shown.
    EXPECT_TRUE(vttest::Enfant<QTimer>(info, "DureeAffichage")->isActive());
    EXPECT_EQ(vttest::Enfant<QTimer>(info, "DureeAffichage")->interval(), 2000);
    EXPECT_TRUE(info.windowFlags() & Qt::WindowStaysOnTopHint);

    // Hiding a hidden window leaves its timer alone.
    info.Masque();
    EXPECT_TRUE(vttest::Enfant<QTimer>(info, "DureeAffichage")->isActive());
}

TEST_F(FenetreAstuce, WidthFollowsTheGivenLinesOnly)
{
    info.AfficheMessage(10000, "Une astuce assez longue pour la fenetre des astuces du programme");
    ASSERT_TRUE(info.isVisible());
    EXPECT_TRUE(vttest::Enfant<QTimer>(info, "DureeAffichage")->isActive());
    EXPECT_EQ(vttest::Enfant<QTimer>(info, "DureeAffichage")->interval(), 10000);
    // Kept now because the next message changes the label's text and so its width.
    const int large = vttest::Enfant<QLabel>(info, "lblMsg1")->sizeHint().width();
    EXPECT_EQ(info.width(), large + 15);
    // The close button follows the right edge, its left side always 26 pixels from it, so it must
    // move whenever the width changes.
    EXPECT_EQ(vttest::Enfant<QToolButton>(info, "Fermer")->x(), info.width() - 26);

    // The widest of the three lines sets the width, here the second, and the window also shrinks
    // after a longer message.
    info.AfficheMessage(3000, "Un", "Deux lignes", "Trois");
    EXPECT_EQ(vttest::Enfant<QLabel>(info, "lblMsg2")->text(), "Deux lignes");
    EXPECT_EQ(info.width(), vttest::Enfant<QLabel>(info, "lblMsg2")->sizeHint().width() + 15);
    EXPECT_LT(info.width(), large + 15);
    EXPECT_EQ(vttest::Enfant<QToolButton>(info, "Fermer")->x(), info.width() - 26);

    // Absent lines keep their earlier text; no line at all gives 15 pixels.
    info.AfficheMessage(3000, "X");
    EXPECT_EQ(vttest::Enfant<QLabel>(info, "lblMsg1")->text(), "X");
    EXPECT_EQ(vttest::Enfant<QLabel>(info, "lblMsg2")->text(), "Deux lignes");
    EXPECT_EQ(vttest::Enfant<QLabel>(info, "lblMsg3")->text(), "Trois");
    // The old "Deux lignes" is wider than "X" but was not given in this call, so it does not
    // count.
    EXPECT_EQ(info.width(), vttest::Enfant<QLabel>(info, "lblMsg1")->sizeHint().width() + 15);
    info.AfficheMessage(3000);
    EXPECT_EQ(info.width(), 15);
}

TEST_F(FenetreAstuce, HiddenByTimerCloseAndMainWindow)
{
    info.AfficheMessage(10000, "a");
    // Called directly instead of waiting ten seconds for the timer.
    info.DureeAffichageTimer();
    EXPECT_FALSE(info.isVisible());
    EXPECT_FALSE(vttest::Enfant<QTimer>(info, "DureeAffichage")->isActive());

    // Each way of hiding starts from a fresh message, since the previous one left the timer
    // stopped.
    info.AfficheMessage(10000, "a");
    vttest::Enfant<QToolButton>(info, "Fermer")->click();
    EXPECT_FALSE(info.isVisible());
    EXPECT_FALSE(vttest::Enfant<QTimer>(info, "DureeAffichage")->isActive());

    info.AfficheMessage(10000, "a");
    info.Masque();
    EXPECT_FALSE(info.isVisible());
    EXPECT_FALSE(vttest::Enfant<QTimer>(info, "DureeAffichage")->isActive());
}

TEST_F(FenetreAstuce, FocusGoesBackToTheDesignSurfaceOnlyWhenItShows)
{
    fenPrinc.fenetre.show();
    // focusWidget() gives the child that last asked for the focus in this window, so the checks
    // hold even if the tip window is the active one.
    fenPrinc.autre->setFocus();
    // With the panel hidden the focus must stay on `autre`; once it shows, the same call has to
    // move it to `molette`, the widget that DonnePourMouseWheel returns.
    fenPrinc.visuel->hide();
    info.AfficheMessage(10000, "a");
    EXPECT_EQ(fenPrinc.fenetre.focusWidget(), fenPrinc.autre);

    fenPrinc.visuel->show();
    info.AfficheMessage(10000, "a");
    EXPECT_EQ(fenPrinc.fenetre.focusWidget(), fenPrinc.molette);
}

TEST_F(FenetreAstuce, NePlusAfficherHidesAndSwitchesTipsOff)
{
    // With no settings file tips are on, so the change seen below can only come from the tick box.
    ASSERT_TRUE(shell::AstucesAffichees(Parametres()));
    info.AfficheMessage(10000, "a");
    // click() ticks the box as a user would, and one click must hide the window, stop the timer
    // and write the setting.
    vttest::Enfant<QCheckBox>(info, "cacNePlusAfficher")->click();
    EXPECT_FALSE(info.isVisible());
    EXPECT_FALSE(vttest::Enfant<QTimer>(info, "DureeAffichage")->isActive());
    EXPECT_EQ(shell::LitParametre(Parametres(), "AstucesCachees"), "1");
    EXPECT_FALSE(shell::AstucesAffichees(Parametres()));

    // Unticking writes "1" again: tips are never switched back on from here.
    vttest::Enfant<QCheckBox>(info, "cacNePlusAfficher")->click();
    EXPECT_EQ(shell::LitParametre(Parametres(), "AstucesCachees"), "1");
}
