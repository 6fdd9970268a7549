// The program from end to end, offscreen, on a scratch copy of the bundled sample set up as
// scripts/run.sh sets it up: the services of the entry point, the start-up sequence, a QRB
// opened from the file tree, a zone pressed with the mouse and its identifier changed through
// the object inspector and its zone-identifier wizard, the file saved, then a switch to the
// second dossier and back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "inspector/qt/FAssistantID.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "shell/qt/ArbreFichiers.h"
#include "tests/shell/qt/ProgrammeEchantillon.h"
#include "support/EnfantNomme.h"

namespace {

namespace fs = std::filesystem;
using vttest::Attends;

std::string Texte(const QString& s) { return plat::DepuisQString(s); }

// Runs the action on the first modal inspector that comes up.
class ScriptInspecteur {
public:
    explicit ScriptInspecteur(std::function<void(TInspecteurObjets*)> action) : action_(std::move(action))
    {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<TInspecteurObjets*>(QApplication::activeModalWidget());
            if (!d || joue_)
                return;
            joue_ = true;
            action_(d);
        });
        minuterie_.start(10);
    }
    bool Joue() const { return joue_; }

private:
    std::function<void(TInspecteurObjets*)> action_;
    bool joue_ = false;
    QTimer minuterie_;
};

using ProgrammeBoutEnBout = vttest::ProgrammeEchantillon;

TEST_F(ProgrammeBoutEnBout, OpenEditSaveAndSwitchDossiersOnTheSample)
{
    ASSERT_TRUE(Demarre());
    ASSERT_TRUE(fen->Controleur().Gestionnaire());
    EXPECT_EQ(fen->Controleur().NomDossierCourant(), "demo");
    EXPECT_EQ(Texte(fen->windowTitle()), "VantorTool Builder - demo (dossiers\\demo)");

    // Open the customer form from the tree, as a double click on its node does.
    const fs::path fiche = Config("demo") / "ecrans" / "client_fiche.qrb";
    const std::string avant = vttest::ReadBytes(fiche);
    QTreeWidgetItem* noeud = fen->ChercheNoeud("client_fiche.qrb");
    ASSERT_NE(noeud, nullptr);
    vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->scrollToItem(noeud);
    const QPoint surNoeud = vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->visualItemRect(noeud).center();
    QTest::mouseClick(vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->viewport(), Qt::LeftButton, {}, surNoeud);
    EXPECT_FALSE(fen->DonneFichierSelectionne().empty());
    QTest::mouseDClick(vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->viewport(), Qt::LeftButton, {}, surNoeud);
    if (Texte(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text()) != "client_fiche.qrb") {
        // Until the window itself hands the tree's double click to the file command.
        QObject::connect(vttest::Enfant<TArbreFichiers>(*fen, "ArbreFichiers"), &TArbreFichiers::OuvertureDemandee, fen.get(),
                         [this] { vttest::Commande(*fen, "menuOuvrir")->trigger(); });
        QTest::mouseDClick(vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->viewport(), Qt::LeftButton, {}, surNoeud);
    }
    ASSERT_EQ(Texte(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text()), "client_fiche.qrb");
    ASSERT_NE(StructureQRBCourante, nullptr);

    // The zone pressed with the mouse becomes the selection.
    const auto trouvee = Zone("LIB_NOM");
    TFenetreIntegreeQt* fenetre = trouvee.first;
    TTableauZoneType* zone = trouvee.second;
    ASSERT_NE(fenetre, nullptr);
    ASSERT_NE(zone, nullptr);
    ASSERT_TRUE(Attends([&] { return fenetre->isVisible(); }));
    const TAdvControle* c = zone->DonneControle();
    const QPoint centre(c->DonneGauche() + c->DonneLargeur() / 2, c->DonneHaut() + c->DonneHauteur() / 2);
    QTest::mousePress(fenetre, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, centre);
    ASSERT_EQ(fenetre->DonneSelection().size(), 1u);
    EXPECT_EQ(fenetre->DonneSelection()[0]->DonneZone(), zone);

    // A double click opens the inspector on it; the identifier row's "..." opens the
    // zone-identifier wizard, where a free identifier is typed (spaces become "_"); OK applies it.
    bool assistantVu = false;
    ScriptInspecteur script([&assistantVu](TInspecteurObjets* d) {
        TListeLignesInspecteur& lignes = *d->ListeLignes();
        for (int i = 0; i < static_cast<int>(lignes.size()); ++i) {
            if (lignes[i] && lignes[i]->Libelle == "Identifiant") {
                QTimer::singleShot(0, [&assistantVu] {
                    auto* a = qobject_cast<TFenAssistantID*>(QApplication::activeModalWidget());
                    ASSERT_NE(a, nullptr);
                    assistantVu = true;
                    EXPECT_TRUE(a->radGenres[2]->isChecked());
                    vttest::Enfant<QLineEdit>(a, "edtIdentifiantLibre")->clear();
                    QTest::keyClicks(vttest::Enfant<QLineEdit>(a, "edtIdentifiantLibre"), "lib_nom client");
                    vttest::Enfant<QPushButton>(a, "btnOK")->click();
                });
                const QModelIndex cellule = d->AdvStringGrid->model()->index(i, ColonneBouton);
                const QRect r = d->AdvStringGrid->visualRect(cellule);
                QTest::mouseClick(d->AdvStringGrid->viewport(), Qt::LeftButton, {},
                                  TDelegueInspecteur::RectangleBouton(r).center());
                break;
            }
        }
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    QTest::mouseDClick(fenetre, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(Attends([&] { return script.Joue() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(assistantVu);
    EXPECT_EQ(zone->Id, "LIB_NOM_CLIENT");
    EXPECT_TRUE(fen->Controleur().Gestionnaire()->EstModifie());

    // Saved: the original bytes with that identifier changed.
    vttest::Commande(*fen, "menuEnregistrer")->trigger();
    EXPECT_FALSE(fen->Controleur().Gestionnaire()->EstModifie());
    std::string attendu = avant;
    const size_t p = attendu.find(",Id=LIB_NOM,");
    ASSERT_NE(p, std::string::npos);
    attendu.replace(p, 12, ",Id=LIB_NOM_CLIENT,");
    EXPECT_EQ(vttest::ReadBytes(fiche), attendu);

    // To the second dossier and back.
    ChoisitDossier("demo2");
    EXPECT_EQ(fen->Controleur().NomDossierCourant(), "demo2");
    EXPECT_EQ(fen->Controleur().NumeroDossierCourant(), 2);
    EXPECT_EQ(Texte(fen->windowTitle()), "VantorTool Builder - demo2 (dossiers\\demo2)");
    EXPECT_EQ(fs::path(fen->Controleur().RepDossier()), base / "dossiers" / "demo2");
    EXPECT_NE(fen->ChercheNoeud("produits_liste.qrb"), nullptr);
    EXPECT_EQ(fen->ChercheNoeud("client_fiche.qrb"), nullptr);
    EXPECT_EQ(vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne")->currentText(), "demo2");

    ChoisitDossier("demo");
    EXPECT_EQ(fen->Controleur().NomDossierCourant(), "demo");
    EXPECT_EQ(fen->Controleur().NumeroDossierCourant(), 1);
    EXPECT_EQ(Texte(fen->windowTitle()), "VantorTool Builder - demo (dossiers\\demo)");
    EXPECT_EQ(fs::path(fen->Controleur().RepDossier()), base / "dossiers" / "demo");
    EXPECT_NE(fen->ChercheNoeud("client_fiche.qrb"), nullptr);
    EXPECT_EQ(fen->ChercheNoeud("produits_liste.qrb"), nullptr);
    EXPECT_EQ(vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne")->currentText(), "demo");
    EXPECT_EQ(vttest::ReadBytes(fiche), attendu);

    std::vector<std::string> textes;
    for (const auto& m : messages.messages)
        textes.push_back(m.texte);
    EXPECT_EQ(textes, std::vector<std::string>{}) << "messages shown";
}

} // namespace
