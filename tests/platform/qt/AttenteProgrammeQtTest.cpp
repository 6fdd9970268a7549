// A save on the window's thread while another program's save holds the program folder: after a
// moment the notice says why the window waits, the window keeps being drawn, and « Annuler »
// stops the wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <filesystem>

#include "platform/AttenteProgramme.h"
#include "platform/CleProgramme.h"
#include "platform/EcritureGroupee.h"
#include "platform/Services.h"
#include "platform/qt/AttenteProgrammeQt.h"
#include "platform/qt/QtPlatform.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VerrouAutreProgramme.h"

namespace fs = std::filesystem;

namespace {

// A window that counts the times it is painted.
class FenetrePeinte : public QWidget {
public:
    int peintures = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++peintures; }
};

QWidget* Notice()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FenAttenteProgramme"))
            return w;
    return nullptr;
}

TEST(AttenteProgrammeQt, TheWindowSaysWhyItWaitsStaysDrawnAndMayStopTheWait)
{
    const struct {
        const char* cas;
        bool annule;
        plat::IssueEcritures issue;
    } cas[] = {
        {"the other program lets go", false, plat::IssueEcritures::Faites},
        {"Annuler", true, plat::IssueEcritures::Empechees},
    };
    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    ASSERT_TRUE(plat::CleDuProgramme());
    vttest::TempDir donnees;
    const fs::path fichier = donnees / "un.conf";
    plat::ServiceAttenteProgrammeQt service;
    const plat::ServiceInstalle<plat::ServiceAttenteProgramme> installe{&service};
    FenetrePeinte fenetre;
    fenetre.resize(300, 200);
    fenetre.show();
    ASSERT_TRUE(vttest::Attends([&] { return fenetre.peintures > 0; })) << "the window's first painting";
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        vttest::WriteBytes(fichier, "ancien");
        vttest::VerrouAutreProgramme autre{prog.path()};
        ASSERT_TRUE(autre.Tenu());
        // On the window's thread during the wait: a timer that asks for a painting at each tick,
        // reads the notice, and once the window was drawn again ends the wait as the case says.
        QString texte;
        int tics = 0, peinturesPendant = -1;
        QTimer minuterie;
        minuterie.setInterval(10);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            QWidget* notice = Notice();
            if (!notice || !notice->isVisible())
                return;
            if (peinturesPendant < 0)
                peinturesPendant = fenetre.peintures;
            ++tics;
            fenetre.update();
            texte = notice->findChild<QLabel*>(QStringLiteral("lblAttente"))->text();
            if (tics < 5 || fenetre.peintures < peinturesPendant + 3)
                return;
            if (c.annule)
                notice->findChild<QPushButton*>(QStringLiteral("btnAnnuler"))->click();
            else
                autre.Libere();
        });
        minuterie.start();
        plat::BilanEcritures bilan;
        {
            plat::EcritureGroupee groupe;
            groupe.Ajoute(fichier.string(), "nouveau");
            bilan = groupe.Valide();
        }
        minuterie.stop();
        EXPECT_EQ(bilan.issue, c.issue);
        EXPECT_EQ(vttest::ReadBytes(fichier), c.annule ? "ancien" : "nouveau");
        EXPECT_GE(tics, 5);
        EXPECT_GE(fenetre.peintures, peinturesPendant + 3);
        EXPECT_EQ(texte, plat::VersQString(plat::TexteAttenteProgramme(prog.path().string(), true)));
        EXPECT_EQ(Notice(), nullptr);
        if (c.annule) {
            EXPECT_EQ(bilan.erreur, ECANCELED);
        }
    }
}

} // namespace
