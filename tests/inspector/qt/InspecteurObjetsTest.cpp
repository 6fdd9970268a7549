// The inspector window driven as a user would: cells edited, "..." pressed, OK or Cancel.
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "../EnvironnementInspecteur.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ServiceInspecteur.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/qt/QtPlatform.h"
#include "support/FauxDialoguesFichiers.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"

namespace {

// Exercises the inspector window from the outside: rows are put in a list, Remplit shows them in
// the grid, and the tests open editors, send mouse and key events and press the buttons. Typed
// values stay in the grid until OK or Valide writes them back to the list, so many checks compare
// the cell with its row before and after. The struct here counts how often the QRB is marked as
// modified. The other helpers locate cells and simulate the clicks, and fake editors or dialogs
// stand in where a user would have to answer.
struct MarquesQRB : TServiceQRBModifie {
    int marques = 0;
    void MarqueModifie(bool modifie) override { marques += modifie ? 1 : 0; }
    // Ties the registration to the life of this object, so each test starts with its own counter.
    plat::ServiceInstalle<TServiceQRBModifie> installe{this};
};

// The row number is the position in the list of rows, sections and separators included.
QModelIndex Index(TInspecteurObjets& f, int ligne, int colonne)
{
    return f.AdvStringGrid->model()->index(ligne, colonne);
}

// Opens the cell's editor as a double click would; null when the cell is read-only.
QWidget* Edite(TInspecteurObjets& f, int ligne)
{
    // The cell is made current first, then edit() asks the delegate for an editor; the delegate is
    // asked afterwards because edit() itself does not return the widget.
    const QModelIndex i = Index(f, ligne, ColonneValeur);
    f.AdvStringGrid->setCurrentIndex(i);
    f.AdvStringGrid->edit(i);
    return f.AdvStringGrid->Delegue()->EditeurOuvert();
}

// A left click at a point of the grid's viewport.
void Clique(QWidget* viewport, QPoint p)
{
    const QPointF global = viewport->mapToGlobal(QPointF(p));
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(p), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // On release the button that caused the event is still the left one, but the set of buttons
    // held down is already empty.
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(p), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &appui);
    QCoreApplication::sendEvent(viewport, &relache);
}

// Aims at the centre of the rectangle the delegate itself computes for the button, so the click
// follows any change of its size. visualRect() is in viewport coordinates, which is what Clique
// expects.
void CliqueBouton(TInspecteurObjets& f, int ligne)
{
    const QRect cellule = f.AdvStringGrid->visualRect(Index(f, ligne, ColonneBouton));
    Clique(f.AdvStringGrid->viewport(), TDelegueInspecteur::RectangleBouton(cellule).center());
}

// Reads the cell, not the row behind it; before OK the two may differ.
QString Texte(TInspecteurObjets& f, int ligne)
{
    return Index(f, ligne, ColonneValeur).data().toString();
}

} // namespace

TEST(InspecteurObjets, TypedTextReachesTheRowsOnOk)
{
    MarquesQRB marques;
    TListeLignesInspecteur l;
    // An 8-bit row keeps its text in Valeur, a UTF-8 row in ValeurUTF8.
    AjouteLigneInspecteur(l, "Nom", "ancien", false, nullptr);
    AjouteLigneUTF8Inspecteur(l, "Titre", "", false, nullptr);
    TInspecteurObjets f(nullptr, &marques);
    f.Remplit(&l);
    f.show();
    auto* edition = qobject_cast<QLineEdit*>(Edite(f, 0));
    ASSERT_NE(edition, nullptr);
    EXPECT_EQ(edition->text(), "ancien");
    // The euro sign goes in as Unicode and must come out of the 8-bit row as the single byte 0x80,
    // its Windows-1252 code.
    edition->setText(QString::fromUtf8("nouveau €"));
    // Still being edited: OK commits the cell first.
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(l[0]->Valeur, "nouveau \x80");
    EXPECT_EQ(marques.marques, 1);
}

TEST(InspecteurObjets, CancelAndEscapeLeaveTheRows)
{
    MarquesQRB marques;
    // One counter serves both passes, so the zero checked at the end covers Annuler and Escape
    // alike.
    for (const bool echap : {false, true}) {
        SCOPED_TRACE(echap ? "Escape" : "Annuler");
        TListeLignesInspecteur l;
        AjouteLigneInspecteur(l, "Nom", "ancien", false, nullptr);
        TInspecteurObjets f(nullptr, &marques);
        f.Remplit(&l);
        f.show();
        auto* edition = qobject_cast<QLineEdit*>(Edite(f, 0));
        ASSERT_NE(edition, nullptr);
        edition->setText("tape");
        if (echap) {
            // The key goes to the open cell editor and not to the dialog. A single Escape must
            // therefore give up the typed text and close the window as well, rather than only
            // closing the editor.
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(edition, &appui);
            QCoreApplication::sendEvent(edition, &relache);
        } else {
            vttest::Enfant<QPushButton>(f, "btnAnnuler")->click();
        }
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(l[0]->Valeur, "ancien");
    }
    EXPECT_EQ(marques.marques, 0);
}

TEST(InspecteurObjets, UnchangedOkGivesBackTheExactBytes)
{
    // Windows-1252 assigns no character to 0x81 and 0x8D, and the 0xFF of the next string is not
    // valid UTF-8. Converting the displayed text back could change such bytes, so an untouched
    // value has to return in its original form.
    const std::string ansi("\x80\x81\x8D\xA4\xE9\xFF", 6);
    const std::string utf8("ok \xFF \xD0\x9F", 7);   // an invalid byte, then a Cyrillic letter
    TListeLignesInspecteur l;
    AjouteLigneInspecteur(l, "Ansi", ansi, false, nullptr);
    AjouteLigneUTF8Inspecteur(l, "Utf8", utf8, false, nullptr);
    // The value is not one of the two choices; the combo accepts typing, so it can still show it.
    AjouteComboInspecteur(l, "Combo", ansi, "Oui;Non", true, false, nullptr);
    TInspecteurObjets f;
    f.Remplit(&l);
    f.show();
    // Each editor opened and closed without a change.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Edite(f, i), nullptr);
        // Commits the editor although nothing was typed: the commit alone must not count as a
        // change.
        f.AdvStringGrid->Delegue()->ValideEdition();
    }
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(l[0]->Valeur, ansi);
    EXPECT_EQ(l[1]->ValeurUTF8, utf8);
    EXPECT_EQ(l[2]->Valeur, ansi);
}

TEST(InspecteurObjets, CombosWithAndWithoutTyping)
{
    TListeLignesInspecteur l;
    // The first flag after the choices decides whether the combo accepts typing: false here, true
    // for "Libre".
    AjouteComboInspecteur(l, "Fixe", "Non", "Oui;Non", false, false, nullptr);
    AjouteComboInspecteur(l, "Libre", "Auto", "Auto;100", true, false, nullptr);
    AjouteComboInspecteur(l, "Hors liste", "Gauche-Droite", "Gauche;Droite", false, false, nullptr);
    TInspecteurObjets f;
    f.Remplit(&l);
    f.show();

    auto* fixe = qobject_cast<QComboBox*>(Edite(f, 0));
    ASSERT_NE(fixe, nullptr);
    EXPECT_FALSE(fixe->isEditable());
    ASSERT_EQ(fixe->count(), 2);
    EXPECT_EQ(fixe->itemText(0), "Oui");
    EXPECT_EQ(fixe->currentText(), "Non");
    // Index 0 is "Oui", so committing must replace "Non" in the cell.
    fixe->setCurrentIndex(0);
    f.AdvStringGrid->Delegue()->ValideEdition();
    EXPECT_EQ(Texte(f, 0), "Oui");

    auto* libre = qobject_cast<QComboBox*>(Edite(f, 1));
    ASSERT_NE(libre, nullptr);
    EXPECT_TRUE(libre->isEditable());
    EXPECT_EQ(libre->currentText(), "Auto");
    // Neither "Auto" nor "100": an editable combo must return the text as typed instead of falling
    // back to an entry.
    libre->setEditText("250 pixels");
    f.AdvStringGrid->Delegue()->ValideEdition();

    // A value that the list does not hold stays until a choice is made.
    auto* horsListe = qobject_cast<QComboBox*>(Edite(f, 2));
    ASSERT_NE(horsListe, nullptr);
    // Selecting no entry is what protects the value. Had the editor opened on index 0, the OK
    // below would commit "Gauche" in place of "Gauche-Droite".
    EXPECT_EQ(horsListe->currentIndex(), -1);
    // Pressed with the third combo still open, so OK also commits an editor that has no current
    // entry.
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(l[0]->Valeur, "Oui");
    EXPECT_EQ(l[1]->Valeur, "250 pixels");
    EXPECT_EQ(l[2]->Valeur, "Gauche-Droite");
}

TEST(InspecteurObjets, TypedRowChangesOnlyThroughItsEditor)
{
    int appels = 0;
    void* fenetre = nullptr;
    std::string recu;
    // Replaces the colour editor while the test runs. It records what it was given, puts its
    // answer in a.Valeur and returns true to have it taken.
    TEditeurInspecteurInstalle installe(NomsEditeurs::TFenDlgCouleur, [&](TAppelEditeur& a) {
        ++appels;
        fenetre = a.Fenetre;
        recu = a.Valeur;
        a.Valeur = "255-0-0";
        return true;
    });
    TListeLignesInspecteur l;
    // The section takes row 0, which is why the colour row is addressed as row 1 below.
    AjouteSectionInspecteur(l, "Couleurs");
    AjouteTypeInspecteur(l, "Couleur de fond", "0-0-0", "Couleur", nullptr, false, nullptr, nullptr);
    TInspecteurObjets f;
    f.Remplit(&l);
    f.show();
    // Read-only value cell: no editor opens.
    EXPECT_FALSE(Index(f, 1, ColonneValeur).flags() & Qt::ItemIsEditable);
    EXPECT_EQ(Edite(f, 1), nullptr);
    // A click beside the button does nothing; on it, the editor runs over the inspector.
    const QRect cellule = f.AdvStringGrid->visualRect(Index(f, 1, ColonneBouton));
    // One pixel inside the cell's corner falls outside the button's rectangle, so the editor must
    // not be called.
    Clique(f.AdvStringGrid->viewport(), QPoint(cellule.left() + 1, cellule.top() + 1));
    EXPECT_EQ(appels, 0);
    CliqueBouton(f, 1);
    EXPECT_EQ(appels, 1);
    // The window travels as an untyped pointer; it must be the inspector itself for the editor to
    // open over it.
    EXPECT_EQ(fenetre, static_cast<void*>(&f));
    EXPECT_EQ(recu, "0-0-0");
    EXPECT_EQ(Texte(f, 1), "255-0-0");
    // The cell already shows the new colour while the row still holds the old one; only OK copies
    // it across.
    EXPECT_EQ(l[1]->Valeur, "0-0-0");
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_EQ(l[1]->Valeur, "255-0-0");
}

TEST(InspecteurObjets, RefusedOkKeepsTheDialogOpenWithTheMessage)
{
    MessagesEnregistres messages;
    MarquesQRB marques;
    TListeLignesInspecteur l;
    // The flag makes the value compulsory and the text after it is the message shown when it is
    // empty, which is the case at the first OK.
    AjouteTypeInspecteur(l, "Identifiant", "", "IdZone", nullptr, true, "Identifiant obligatoire", nullptr);
    AjouteLigneInspecteur(l, "Nom", "", false, nullptr);
    TInspecteurObjets f(nullptr, &marques);
    f.Remplit(&l);
    f.show();
    auto* edition = qobject_cast<QLineEdit*>(Edite(f, 1));
    ASSERT_NE(edition, nullptr);
    edition->setText("tape");
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_TRUE(f.isVisible());
    // A refused OK must not leave an accepted result behind, or a caller reading it would take the
    // rows as validated.
    EXPECT_NE(f.result(), QDialog::Accepted);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].titre, A("Contrôle de saisie"));
    EXPECT_EQ(messages.messages[0].texte, "Identifiant obligatoire");
    EXPECT_EQ(Texte(f, 1), "tape");   // the cells stay as the user left them
    EXPECT_EQ(marques.marques, 1);    // OK marks the QRB even when refused

    // Installed only after the refusal, this editor supplies the identifier that was wanting. The
    // second OK then passes on the same dialog and writes both rows, including the "tape" typed
    // before the first attempt.
    TEditeurInspecteurInstalle installe(NomsEditeurs::TFenAssistantID, [](TAppelEditeur& a) {
        a.Valeur = "ZONE1";
        return true;
    });
    CliqueBouton(f, 0);
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(l[0]->Valeur, "ZONE1");
    EXPECT_EQ(l[1]->Valeur, "tape");
}

TEST(InspecteurObjets, PreferencesDoNotMarkTheQRB)
{
    MarquesQRB marques;
    TListeLignesInspecteur l;
    TInspecteurObjets f(nullptr, &marques);
    // Marking is off until Remplit has been called, which turns it on along with giving the window
    // its list.
    EXPECT_FALSE(f.MarqueModifieSurOk());
    EXPECT_EQ(f.ListeLignes(), nullptr);
    f.Remplit(&l);
    EXPECT_EQ(f.ListeLignes(), &l);
    EXPECT_TRUE(f.MarqueModifieSurOk());
    // Must come after Remplit, since Remplit switches the marking back on. An inspector used for
    // preferences changes no QRB, so its OK should leave the counter at zero.
    f.AffecteMarqueModifieSurOk(false);
    f.show();
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(marques.marques, 0);
}

TEST(InspecteurObjets, SizesOfTheFormAndTheGrid)
{
    TListeLignesInspecteur l;
    AjouteLigneInspecteur(l, "A", "", false, nullptr);
    TInspecteurObjets f;
    f.Remplit(&l);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Propriétés"));
    EXPECT_EQ(f.minimumSize(), QSize(300, 200));
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    // Three quarters of the screen, but never under the minimum. A 1920 x 1080 screen gives 1440 x
    // 810; a 360-pixel width would give 270 and is raised to 300.
    EXPECT_EQ(f.size(), QSize(std::max(300, ecran.width() * 3 / 4), std::max(200, ecran.height() * 3 / 4)));
    EXPECT_EQ(f.AdvStringGrid->columnWidth(ColonneFixe), 21);
    EXPECT_EQ(f.AdvStringGrid->columnWidth(ColonneBouton), 39);
    // The value column absorbs the width left by the others, so it is the one that follows a
    // resize.
    EXPECT_EQ(f.AdvStringGrid->horizontalHeader()->sectionResizeMode(ColonneValeur), QHeaderView::Stretch);
    EXPECT_EQ(f.AdvStringGrid->rowHeight(0), 22);
    const QAbstractItemModel* m = f.AdvStringGrid->model();
    EXPECT_EQ(m->headerData(ColonneLibelle, Qt::Horizontal).toString(), QString::fromUtf8("Paramètres"));
    EXPECT_EQ(m->headerData(ColonneValeur, Qt::Horizontal).toString(), "Valeurs");
    EXPECT_EQ(vttest::Enfant<QPushButton>(f, "btnOk")->text(), "Ok");
    EXPECT_EQ(vttest::Enfant<QPushButton>(f, "btnAnnuler")->text(), "Annuler");
}

TEST(InspecteurObjets, EmbeddedHostValidatesItself)
{
    // Declared before the inspector so that it is destroyed after it. In the reverse order the
    // host would delete, as its child, an object that lives on the stack.
    QWidget hote;
    TListeLignesInspecteur l;
    AjouteLigneInspecteur(l, "Nom", "a", true, "Nom ?");
    TInspecteurObjets f;
    f.Incorpore(&hote);
    f.Remplit(&l);
    // The host has to be shown before the buttons are checked: isVisible() is false for any widget
    // of a window not yet shown, hidden or not.
    hote.show();
    EXPECT_FALSE(vttest::Enfant<QPushButton>(f, "btnOk")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QPushButton>(f, "btnAnnuler")->isVisible());
    EXPECT_FALSE(f.isWindow());
    auto* edition = qobject_cast<QLineEdit*>(Edite(f, 0));
    ASSERT_NE(edition, nullptr);
    edition->setText("b");
    // ValeurParLibelle reads the row, so the "b" still in the editor is not seen.
    EXPECT_EQ(f.ValeurParLibelle("Nom"), "a");   // not committed yet
    // Does what OK does for a stand-alone window: commits the open editor, checks the compulsory
    // values and writes the rows.
    EXPECT_TRUE(f.Valide());
    EXPECT_EQ(l[0]->Valeur, "b");
    EXPECT_EQ(f.ValeurParLibelle("Nom"), "b");
    EXPECT_TRUE(f.ExisteLibelle("Nom"));
}

TEST(InspecteurObjets, ModelCodeOpensItThroughTheService)
{
    TServiceInspecteurQt service;
    // Held in an optional so that the service can be withdrawn before the test ends.
    std::optional<plat::ServiceInstalle<TServiceInspecteur>> installe;
    installe.emplace(&service);
    EnregistreEditeursInspecteurQt();
    TListeLignesInspecteur l;
    AjouteLigneInspecteur(l, "Nom", "a", false, nullptr);
    QString titre;
    // Execute blocks in the dialog's own event loop, so the user's actions are queued beforehand
    // and run once that loop turns. The captured locals are still alive then, because Execute has
    // not returned.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TInspecteurObjets*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        titre = f->windowTitle();
        auto* edition = qobject_cast<QLineEdit*>(Edite(*f, 0));
        ASSERT_NE(edition, nullptr);
        edition->setText("b");
        vttest::Enfant<QPushButton>(*f, "btnOk")->click();
    });
    // The title is passed as 8-bit text: bytes 0xAB and 0xBB must be displayed as « and ».
    EXPECT_TRUE(plat::Service<TServiceInspecteur>().Execute(l, "Zone de saisie \xAB" "Nom\xBB"));
    EXPECT_EQ(titre, QString::fromUtf8("Zone de saisie «Nom»"));
    EXPECT_EQ(l[0]->Valeur, "b");
    // Once the service is withdrawn, the same call must answer false without opening a window.
    installe.reset();
    // Registering a null function removes the file editor, which would otherwise stay registered
    // for the tests that follow.
    EnregistreEditeurInspecteur(NomsEditeurs::DlgOuvreFichier, nullptr);
    EXPECT_FALSE(plat::Service<TServiceInspecteur>().Execute(l, "x"));
}

TEST(InspecteurObjets, RenderedSectionsSpanTheGrid)
{
    TListeLignesInspecteur l;
    AjouteSectionInspecteur(l, "");
    AjouteLigneInspecteur(l, "Texte", "", false, nullptr);
    AjouteTypeInspecteur(l, "Type", "", "Couleur", nullptr, false, nullptr, nullptr);
    AjouteSeparateurInspecteur(l);
    TInspecteurObjets f;
    f.resize(800, 400);
    f.Remplit(&l);
    f.show();
    // Lets the pending layout and paint events run, so the cell rectangles are final before they
    // are used.
    QCoreApplication::processEvents();
    vttest::TempDir dossier;
    const QString chemin = QString::fromStdString((dossier / "grille.png").string());
    ASSERT_TRUE(f.AdvStringGrid->grab().save(chemin, "PNG"));
    QImage image(chemin);
    ASSERT_FALSE(image.isNull());
    // Cell rectangles count from the viewport, whereas the grabbed image covers the whole table
    // with its headers and frame; this offset converts one to the other.
    const QPoint decalage = f.AdvStringGrid->viewport()->mapTo(f.AdvStringGrid, QPoint(0, 0));
    // Sample a pixel inside each cell, away from the grid lines and the texts.
    auto pixel = [&](int ligne, int colonne, int dx) {
        const QRect c = f.AdvStringGrid->visualRect(Index(f, ligne, colonne)).translated(decalage);
        // A negative dx counts from the right edge: -3 is three pixels inside it.
        const int x = dx >= 0 ? c.left() + dx : c.right() + dx;
        return image.pixelColor(x, c.top() + 3);
    };
    // The section row is black over the caption, value and button columns: one merged cell
    // without a grid line between them.
    const QRect section = f.AdvStringGrid->visualRect(Index(f, 0, ColonneLibelle));
    const int largeurs = f.AdvStringGrid->columnWidth(1) + f.AdvStringGrid->columnWidth(2) + f.AdvStringGrid->columnWidth(3);
    EXPECT_GE(section.width(), largeurs - 1);   // less the grid line
    // The boundaries of the value column. A merged section has to be black on them and on both
    // sides, where separate cells would show a grid line.
    const int finLibelle = f.AdvStringGrid->columnViewportPosition(2) + decalage.x();
    const int debutBouton = f.AdvStringGrid->columnViewportPosition(3) + decalage.x();
    const int y = section.translated(decalage).top() + 3;
    for (int x : {finLibelle - 1, finLibelle, finLibelle + 1, debutBouton - 1, debutBouton, debutBouton + 10})
        EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::black)) << x;
    // The caption cell of a value row is light grey; its value spans the button column in white.
    EXPECT_EQ(pixel(1, ColonneLibelle, -3), QColor(218, 216, 216));
    // The value cell is merged with the button column, so three pixels from its right edge already
    // lies in that column.
    EXPECT_EQ(pixel(1, ColonneValeur, -3), QColor(Qt::white));
    // The typed row has a button (not the cell's white) in its last column.
    const QRect bouton = TDelegueInspecteur::RectangleBouton(f.AdvStringGrid->visualRect(Index(f, 2, ColonneBouton)))
                             .translated(decalage);
    EXPECT_NE(image.pixelColor(bouton.center().x(), bouton.top() + 2), QColor(Qt::white));
    // The separator is white across, the caption column included.
    EXPECT_EQ(pixel(3, ColonneLibelle, 3), QColor(Qt::white));
    EXPECT_EQ(pixel(3, ColonneLibelle, -3), QColor(Qt::white));
}

TEST(InspecteurObjets, FileRowsOpenTheFileDialogInTheRowsFolder)
{
    EnregistreEditeursInspecteurQt();
    vttest::TempDir dossier;
    vttest::WriteBytes(dossier / "logo.png", "png");
    vttest::WriteBytes(dossier / "notes.txt", "txt");
    // One pass with a value that names a file in another folder, one with an empty value.
    for (const char* valeur : {"C:\\images\\logo.png", ""}) {
        SCOPED_TRACE(valeur);
        TListeLignesInspecteur l;
        auto* ligne = AjouteTypeInspecteur(l, "Image", valeur, "Fichier", dossier.str(), false, nullptr, nullptr);
        ligne->FiltreFichiers = "Fichiers png|*.png|Tous|*.*";
        TInspecteurObjets f;
        f.Remplit(&l);
        f.show();
        vttest::FauxDialoguesFichiers fichiers;
        // Answers are used in order: the first click gets a cancel, the second a chosen file.
        fichiers.reponses = {std::nullopt, (dossier / "logo.png").string()};
        CliqueBouton(f, 0);   // cancelled: the value stays
        EXPECT_EQ(Texte(f, 0), QString::fromStdString(valeur));
        CliqueBouton(f, 0);
        ASSERT_EQ(fichiers.demandes.size(), 2u);
        // The second request is examined: the cancelled one must not have altered what the dialog
        // is opened with.
        const plat::DemandeFichier& d = fichiers.demandes[1];
        EXPECT_EQ(d.genre, plat::GenreDialogueFichier::Ouvrir);
        EXPECT_EQ(d.fenetre, static_cast<void*>(&f));
        // The folder comes from the row, not from the value: "C:\images" is ignored and only
        // "logo.png" is proposed as file name.
        EXPECT_EQ(d.repertoire, dossier.str());
        EXPECT_EQ(d.fichier, *valeur ? "logo.png" : "");
        // The filter text alternates captions and patterns, and each pair becomes one entry:
        // "Tous|*.*" gives "Tous (*.*)".
        EXPECT_EQ(d.filtres, (std::vector<std::string>{"Fichiers png (*.png)", "Tous (*.*)"}));
        EXPECT_EQ(Texte(f, 0), QString::fromStdString((dossier / "logo.png").string()));
    }
    EnregistreEditeurInspecteur(NomsEditeurs::DlgOuvreFichier, nullptr);
}
