// The about box: name and version, the link, closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <vector>

#include "shell/qt/FenAProposDe.h"
#include "support/EnfantNomme.h"

namespace {

// Records the addresses that the box asks the desktop to open.
class Navigateur : public QObject {
    Q_OBJECT
public:
    // setUrlHandler calls the slot by its name through Qt's meta-object, which is why this class
    // needs Q_OBJECT and why Ouvre must stay a slot taking a QUrl. Only https addresses are
    // caught; another scheme would go to the real desktop.
    Navigateur() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Ouvre"); }
    // The registration is process-wide, so it ends with the object and later tests get the default
    // handling back.
    ~Navigateur() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    std::vector<QUrl> ouvertes;

public slots:
    void Ouvre(const QUrl& url) { ouvertes.push_back(url); }
};

// A press and release of `bouton` in the middle of `cible`.
void Clique(QWidget* cible, Qt::MouseButton bouton)
{
    // sendEvent delivers at once, so a caller can check the effect as soon as Clique returns,
    // without running the event loop.
    const QPointF centre(cible->width() / 2.0, cible->height() / 2.0);
    const QPointF global = cible->mapToGlobal(centre);
    QMouseEvent appui(QEvent::MouseButtonPress, centre, global, bouton, bouton, Qt::NoModifier);
    QApplication::sendEvent(cible, &appui);
    // The buttons still held are none at release, whereas the press above lists `bouton` in both
    // places.
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, global, bouton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &relache);
}

} // namespace

TEST(FenAProposDe, ShowsNameAndVersion)
{
    TFenAProposDe d;
    EXPECT_EQ(vttest::Enfant<QLabel>(d, "lblNomApplication")->text(), "Vantortool-Builder - version 20-6 (8)");
    EXPECT_FALSE(vttest::Enfant<QLabel>(d, "lblAdresseWeb")->text().isEmpty());
    EXPECT_EQ(vttest::Enfant<QPushButton>(d, "btnFermer")->text(), "Fermer");
}

TEST(FenAProposDe, LinkAndPictureOpenTheWebSite)
{
    Navigateur navigateur;
    TFenAProposDe d;
    d.show();
    Clique(vttest::Enfant<QLabel>(d, "lblAdresseWeb"), Qt::LeftButton);
    Clique(vttest::Enfant<QLabel>(d, "imgAdresseWeb"), Qt::LeftButton);
    ASSERT_EQ(navigateur.ouvertes.size(), 2u);
    EXPECT_EQ(navigateur.ouvertes[0], QUrl(vttest::Enfant<QLabel>(d, "lblAdresseWeb")->text()));
    EXPECT_EQ(navigateur.ouvertes[1], navigateur.ouvertes[0]);
    // A right click must add nothing, hence the count still at 2 below.
    Clique(vttest::Enfant<QLabel>(d, "lblAdresseWeb"), Qt::RightButton);
    EXPECT_EQ(navigateur.ouvertes.size(), 2u);
    EXPECT_TRUE(d.isVisible());
}

TEST(FenAProposDe, FermerAndEscapeClose)
{
    {
        TFenAProposDe d;
        d.show();
        vttest::Enfant<QPushButton>(d, "btnFermer")->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatAnnule);
    }
    {
        TFenAProposDe d;
        d.show();
        // Pressed and released as a user does: a release alone (of a press another window took) keeps it.
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key goes straight to the button, whichever widget has the focus, so Escape has to
        // work from a child of the box too.
        QApplication::sendEvent(vttest::Enfant<QPushButton>(d, "btnFermer"), &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(vttest::Enfant<QPushButton>(d, "btnFermer"), &relache);
        EXPECT_FALSE(d.isVisible());
    }
}

#include "FenAProposDeTest.moc"
