// The designer's windows that the main window opens, reached as a user does: the formula and
// style list icon of a header bar in the structure view, and the tool button that goes back to
// a calling step (straight to the only caller, or through the chooser among several).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "designer/TextesPanneau.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "formula/qt/FOrdonnerFormules.h"
#include "shell/qt/FenChoixTrtAppelant.h"
#include "shell/qt/FenPrincDossier.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "tasks/qt/FenListeTotaleLiens.h"
#include "tests/shell/qt/ControlesFenPrinc.h"

namespace {

using vttest::QuandModal;

// The sample screen with a formula in the first context of its first screen, and its callers.
std::string EcranAvecFormuleEtAppelants(std::string ecran, const std::vector<std::string>& appelants)
{
    // With an empty list this stays the bare header, and the replacement below leaves the text as
    // it was. Two callers add the lines TraitementAppelant1=... and TraitementAppelant2=...,
    // numbered from 1.
    std::string general = "[tpl_general]\r\n";
    for (size_t i = 0; i < appelants.size(); ++i)
        general += "    TraitementAppelant" + std::to_string(i + 1) + "=" + appelants[i] + "\r\n";
    // Replaces by length from offset 0 without searching, so the sample has to begin with exactly
    // this header line.
    ecran.replace(0, std::string("[tpl_general]\r\n").size(), general);
    // The four leading spaces are part of the searched text, and the first match takes the
    // formula. The marker has to exist: npos plus its length would wrap round to a small offset.
    const std::string contexte = "    [tpl_contexte]\r\n";
    ecran.insert(ecran.find(contexte) + contexte.size(),
                 "        [tpl_formule_toujours]\r\n"
                 "            [tpl_fml]{CLIENT.NOM}='Dupont'[/tpl_fml]\r\n"
                 "        [/tpl_formule_toujours]\r\n");
    return ecran;
}

// A caller whose task `tache` calls ecran.qrb.
std::string Appelant(const std::string& tache)
{
    // The task name given here is what the called screen repeats after the semicolon in its caller
    // entry, as in "accueil.qrb;CLIENTS".
    return "[tpl_general]\r\n[/tpl_general]\r\n[tpl_classeur_liens]\r\n    [tpl_lien]\r\n        NomCle=" + tache +
           "\r\n        TraitementCible=ecran.qrb\r\n    [/tpl_lien]\r\n[/tpl_classeur_liens]\r\n";
}

// Each test first writes the dossier's files with EcritEcran, then calls OuvreEcran, because the
// screen is read from what is on disk at that point.
class FenPrincStructure : public vttest::FenPrincDossier {
protected:
    // Both caller files are written whatever the argument holds; `appelants` decides just which of
    // them the screen names as its callers.
    void EcritEcran(const std::vector<std::string>& appelants)
    {
        std::filesystem::create_directories(config / "ventes");
        vttest::WriteBytes(config / "ecran.qrb", EcranAvecFormuleEtAppelants(lu, appelants));
        vttest::WriteBytes(config / "ventes" / "commandes.qrb", Appelant("VOIR_CLIENT"));
        vttest::WriteBytes(config / "accueil.qrb", Appelant("CLIENTS"));
    }
    // Opens the screen in the window shown, as the user sees it.
    void OuvreEcran()
    {
        // The window has to be shown for the isVisible checks of the tests to hold, since a child
        // of a hidden window counts as hidden. The events processed after opening let pending
        // layout work settle before positions are compared or clicks sent.
        fen->show();
        Ouvre("ecran.qrb");
        QApplication::processEvents();
    }
    // The relative name of the QRB open in the window.
    std::string QRBOuvert() const { return StructureQRBCourante ? StructureQRBCourante->DonneNomRelatif() : ""; }
};

TEST_F(FenPrincStructure, TheFormulaListIconOfAScreenBarOpensItsFormulaList)
{
    EcritEcran({});
    OuvreEcran();
    // The topmost icon of that hint: the bar of the first screen.
    QLabel* icone = nullptr;
    // The label is recognised by its hint. Looking at direct children alone ties each label to its
    // own bar, and mapping to the main window gives heights that can be compared between bars
    // nested at different depths.
    for (auto* barre : vttest::Enfant<QScrollArea>(*fen, "Container")->findChildren<TBuilderPanel*>())
        for (QLabel* l : barre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->toolTip() == plat::VersQString(textes::panneau::ListeFormules) &&
                (!icone || l->mapTo(fen.get(), QPoint()).y() < icone->mapTo(fen.get(), QPoint()).y()))
                icone = l;
    ASSERT_NE(icone, nullptr);
    ASSERT_TRUE(icone->isVisible());
    std::vector<QString> lignes;
    // The handler is registered before the click that opens the dialog. It copies the rows out,
    // because the dialog no longer exists when they are compared.
    QuandModal<TFenOrdonnerFormules>([&](TFenOrdonnerFormules* d) {
        for (int i = 0; i < vttest::Enfant<QTreeWidget>(*d, "lstListeFormules")->topLevelItemCount(); ++i)
            lignes.push_back(vttest::Enfant<QTreeWidget>(*d, "lstListeFormules")->topLevelItem(i)->text(0));
        d->reject();
    });
    QTest::mouseClick(icone, Qt::LeftButton);
    EXPECT_EQ(lignes, std::vector<QString>{QStringLiteral("CLIENT.NOM")});
    EXPECT_EQ(FenOrdonnerFormules, nullptr);   // freed after its run
}

TEST_F(FenPrincStructure, TheReturnButtonOpensTheOnlyCallerInTheWindow)
{
    // A single entry, so no handler for a chooser is registered: the click has to open the caller
    // by itself.
    EcritEcran({"ventes/commandes.qrb;VOIR_CLIENT"});
    OuvreEcran();
    ASSERT_TRUE(vttest::Outil(*fen, "spbRetourTrtAppelant")->isVisible());
    QTest::mouseClick(vttest::Outil(*fen, "spbRetourTrtAppelant"), Qt::LeftButton);
    EXPECT_EQ(QRBOuvert(), "ventes/commandes.qrb");
    // The status line shows the file name without its folder, whereas QRBOuvert gives the path
    // relative to the dossier.
    EXPECT_EQ(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text(), QStringLiteral("commandes.qrb"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FenPrincStructure, SeveralCallersAreChosenFromEscapeOpensNothing)
{
    // The entries are deliberately not in alphabetical order: the chooser is expected to list
    // accueil.qrb first, which puts ventes/commandes.qrb at index 1 for the double click further
    // down.
    EcritEcran({"ventes/commandes.qrb;VOIR_CLIENT", "accueil.qrb;CLIENTS"});
    OuvreEcran();
    std::vector<QString> proposes;
    QuandModal<TFenChoixTrtAppelant>([&](TFenChoixTrtAppelant* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Choix du traitement appelant"));
        for (int i = 0; i < vttest::Enfant<QListWidget>(*d, "lstChoixTrtsAppelants")->count(); ++i)
            proposes.push_back(vttest::Enfant<QListWidget>(*d, "lstChoixTrtsAppelants")->item(i)->text());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QTest::mouseClick(vttest::Outil(*fen, "spbRetourTrtAppelant"), Qt::LeftButton);
    EXPECT_EQ(proposes, (std::vector<QString>{QStringLiteral("accueil.qrb"), QStringLiteral("ventes/commandes.qrb")}));
    EXPECT_EQ(QRBOuvert(), "ecran.qrb");

    // A double click on a name opens that caller.
    QuandModal<TFenChoixTrtAppelant>([](TFenChoixTrtAppelant* d) {
        QListWidgetItem* element = vttest::Enfant<QListWidget>(*d, "lstChoixTrtsAppelants")->item(1);
        vttest::Enfant<QListWidget>(*d, "lstChoixTrtsAppelants")->setCurrentItem(element);
        // The signal is emitted directly, with no mouse event behind it, so the current row is set
        // beforehand to match what a real double click would leave.
        emit vttest::Enfant<QListWidget>(*d, "lstChoixTrtsAppelants")->itemDoubleClicked(element);
    });
    QTest::mouseClick(vttest::Outil(*fen, "spbRetourTrtAppelant"), Qt::LeftButton);
    EXPECT_EQ(QRBOuvert(), "ventes/commandes.qrb");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FenPrincStructure, TheTaskListButtonListsTheTasksOfTheOpenQrb)
{
    EcritEcran({});
    const std::string taches = Appelant("VOIR_CLIENT");
    // The screen just written is read back and extended, which has to happen before it is opened.
    // Cutting `taches` at its link block drops the [tpl_general] section that Appelant also
    // produces, as the screen already has one.
    vttest::WriteBytes(config / "ecran.qrb",
                       vttest::ReadBytes(config / "ecran.qrb") + taches.substr(taches.find("[tpl_classeur_liens]")));
    OuvreEcran();
    ASSERT_TRUE(vttest::Outil(*fen, "spbListeLiens")->isVisible());
    QStringList lignes;
    QuandModal<TFenListeTotaleLiens>([&](TFenListeTotaleLiens* d) {
        // The list is searched by name and the loop tests the pointer, so a missing list gives no
        // rows rather than a null access there.
        auto* liste = d->findChild<QTreeWidget*>("lstLiensPossibles");
        for (int i = 0; liste && i < liste->topLevelItemCount(); ++i)
            lignes << liste->topLevelItem(i)->text(0);
        QTest::keyClick(liste, Qt::Key_Escape);
    });
    QTest::mouseClick(vttest::Outil(*fen, "spbListeLiens"), Qt::LeftButton);
    EXPECT_EQ(lignes, QStringList{"VOIR_CLIENT"});
}

} // namespace
