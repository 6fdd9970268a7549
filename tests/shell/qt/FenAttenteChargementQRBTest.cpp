// The wait window on its own: timer, title and stop button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "shell/qt/FenAttenteChargementQRB.h"
#include "support/EnfantNomme.h"

// Building the window is enough to set the global FenAttenteChargementQRB and start the timer;
// showing it is a separate step.
TEST(FenAttenteChargementQRB, CreatedHiddenWithItsTimerRunning)
{
    TFenAttenteChargementQRB attente;
    EXPECT_EQ(FenAttenteChargementQRB, &attente);
    EXPECT_FALSE(attente.isVisible());
    // isVisibleTo tells whether the button would show if the window did. Plain isVisible is false
    // for every child of a hidden window and would prove nothing here.
    EXPECT_FALSE(vttest::Enfant<QPushButton>(attente, "btnArreter")->isVisibleTo(&attente));
    EXPECT_EQ(vttest::Enfant<QLabel>(attente, "lblTitre")->text(), "Chargement en cours");
    EXPECT_TRUE(vttest::Enfant<QTimer>(attente, "DureeAffichage")->isActive());
    EXPECT_EQ(vttest::Enfant<QTimer>(attente, "DureeAffichage")->interval(), 2000);
}

TEST(FenAttenteChargementQRB, HidingStopsAPendingDelay)
{
    TFenAttenteChargementQRB attente;
    int masqueesParDelai = 0;
    QObject::connect(&attente, &TFenAttenteChargementQRB::MasqueeParDelai, [&] { ++masqueesParDelai; });
    attente.show();
    // The delay is given in seconds and the timer counts in milliseconds: 5 becomes 5000.
    attente.MasqueApres(5);
    EXPECT_TRUE(vttest::Enfant<QTimer>(attente, "DureeAffichage")->isActive());
    EXPECT_EQ(vttest::Enfant<QTimer>(attente, "DureeAffichage")->interval(), 5000);

    // Hiding by hand before the delay ends stops the timer and must not emit MasqueeParDelai, so
    // the counter is still 0 at the end.
    attente.Masque();
    EXPECT_FALSE(attente.isVisible());
    EXPECT_FALSE(vttest::Enfant<QTimer>(attente, "DureeAffichage")->isActive());

    // Shown again without duration: nothing left to hide it.
    attente.show();
    EXPECT_FALSE(vttest::Enfant<QTimer>(attente, "DureeAffichage")->isActive());
    EXPECT_EQ(masqueesParDelai, 0);
}

TEST(FenAttenteChargementQRB, DelayRunningOutHidesAndTells)
{
    TFenAttenteChargementQRB attente;
    int masqueesParDelai = 0;
    QObject::connect(&attente, &TFenAttenteChargementQRB::MasqueeParDelai, [&] { ++masqueesParDelai; });
    bool arret = false;
    attente.show();
    attente.AfficheBoutonArret(&arret);
    attente.MasqueApres(5);
    // The timer's handler is called directly, which spares the five-second wait. It must do all
    // that Masque does and also emit the signal, once.
    attente.DureeAffichageTimer();
    EXPECT_FALSE(attente.isVisible());
    EXPECT_FALSE(vttest::Enfant<QTimer>(attente, "DureeAffichage")->isActive());
    EXPECT_EQ(attente.DrapeauArret, nullptr);
    EXPECT_EQ(masqueesParDelai, 1);
}

TEST(FenAttenteChargementQRB, TitleChangesWhileShown)
{
    TFenAttenteChargementQRB attente;
    attente.show();
    attente.ChangeTitre("Conversion de ecran.qrb");
    EXPECT_EQ(vttest::Enfant<QLabel>(attente, "lblTitre")->text(), "Conversion de ecran.qrb");
    // Byte C9 is "É" in Latin-1 and Windows-1252, while in UTF-8 it would need a second byte after
    // it. The escape stops at "t", which is not a hexadecimal digit.
    attente.ChangeTitre("\xC9tape 2");   // 8-bit text
    EXPECT_EQ(vttest::Enfant<QLabel>(attente, "lblTitre")->text(), QString::fromUtf8("Étape 2"));
}

TEST(FenAttenteChargementQRB, StopButtonRaisesTheFlagUntilHidden)
{
    TFenAttenteChargementQRB attente;
    attente.show();
    bool arret = false;
    // The window holds the address of `arret`, not a copy, so the variable must live until the
    // window is hidden and DrapeauArret is null again.
    attente.AfficheBoutonArret(&arret);
    EXPECT_TRUE(vttest::Enfant<QPushButton>(attente, "btnArreter")->isVisible());
    EXPECT_EQ(vttest::Enfant<QPushButton>(attente, "btnArreter")->text(), QString::fromUtf8("Arrêter"));

    vttest::Enfant<QPushButton>(attente, "btnArreter")->click();
    // The second click shows that the flag is set and not toggled. Stopping only raises it: the
    // window stays up until Masque.
    vttest::Enfant<QPushButton>(attente, "btnArreter")->click();
    EXPECT_TRUE(arret);
    EXPECT_TRUE(attente.isVisible());

    attente.Masque();
    EXPECT_FALSE(vttest::Enfant<QPushButton>(attente, "btnArreter")->isVisibleTo(&attente));
    EXPECT_EQ(attente.DrapeauArret, nullptr);
    arret = false;
    // click() works on a hidden button as long as it is enabled, so the handler really runs here
    // with a null DrapeauArret and must leave the old flag alone.
    vttest::Enfant<QPushButton>(attente, "btnArreter")->click();
    EXPECT_FALSE(arret);

    // Shown again without a flag: no button.
    attente.show();
    // The window is shown this time, so isVisible is a real test of the button.
    EXPECT_FALSE(vttest::Enfant<QPushButton>(attente, "btnArreter")->isVisible());
}
