// The text slide-show dialogs driven offscreen: slides added and changed through the slide
// dialog (tables, filter and message from the registered editors, the sort from the SQL editor),
// several deleted after one question, anchors and durations written back on OK only; and the
// whole run from the zone's property action, with the QRB text it leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <Qsci/qsciscintilla.h>

#include "base/ListeTabStrings.h"
#include "database/qt/DlgRequeteSQL.h"
#include "dossier/GestionnaireBDD.h"
#include "EditeursDialoguesAide.h"
#include "inspector/qt/FSlideShowTexte.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "tests/support/FauxServiceMessages.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/ZoneTypeHTMLSlideTexte.h"

namespace {

// Only these two fields are set. The others keep the defaults of TStrItemSlideTexte, and the
// returned pointer hands ownership to the list it is pushed into.
std::unique_ptr<TStrItemSlideTexte> Slide(const char* tables, const char* descriptif)
{
    auto s = std::make_unique<TStrItemSlideTexte>();
    s->TablesBDD = tables;
    s->Descriptif = descriptif;
    return s;
}

// Registers an editor answering `resultat` (and `jointure`), keeping what it was given.
struct Editeur {
    // The registered lambda holds `this`, so an Editeur has to stay at the same address for as
    // long as it is registered. `resultat` and `jointure` are captured by copy, so they outlive
    // the constructor's arguments.
    Editeur(std::string_view nom, std::string resultat, std::string jointure = {})
        : installe(nom, [this, resultat, jointure](TAppelEditeur& a) {
              // Recorded before `a.Valeur` is overwritten below. In the other order `recu` would
              // hold the scripted answer instead of the value the dialog sent.
              recu = a.Valeur;
              tables = a.Tables;
              // The field list may be null, in which case `champs` stays empty. Otherwise the
              // first cell of each entry is kept, in the order received, and a second call would
              // append to the first one's names.
              if (a.Ligne.ChampsBDD)
                  for (int i = 0; i < a.Ligne.ChampsBDD->DonneNombre(); ++i)
                      champs.push_back(*a.Ligne.ChampsBDD->DonneCellule(i, 0));
              a.Valeur = resultat;
              a.Ligne.Jointures = jointure;
              // True stands for a confirmed editor: the tests then find `resultat` in the dialog's
              // own fields.
              return true;
          })
    {
    }
    // These fields come before `installe` on purpose. Members are built in declaration order and
    // destroyed in reverse, so the strings and the vector that the lambda writes to exist before
    // the registration and outlast it.
    std::string recu, tables;
    std::vector<std::string> champs;
    TEditeurInspecteurInstalle installe;
};

// Fills the slide dialog that opens next through its choosers and confirms it.
void RemplitSlide(const char* tables, const QString& descriptif, const QString& nombre)
{
    // Call RemplitSlide before the click that opens the dialog. That click does not return until
    // the modal dialog closes, and the zero timer fires inside the dialog's own event loop. The
    // captures are copies because RemplitSlide has already returned when the lambda runs; `tables`
    // is copied as a bare pointer, so it needs a string literal or something equally long-lived.
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<TFenPtesSlideText*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves this lambda only, not the test that armed it. The cast also gives
        // null when no modal window is open.
        ASSERT_NE(d, nullptr);
        // Both scripted editors live just for this lambda, so the chooser buttons must be clicked
        // within it. The table chooser answers `tables`, and the message button gets the fixed
        // formula that the test later looks for in Message.
        Editeur choix(NomsEditeurs::TFenChoixTables, tables);
        Editeur formule(NomsEditeurs::TDlgFormule, "[A.NOM]");
        vttest::Enfant<QPushButton>(d, "btnTablesCiblees")->click();
        vttest::Enfant<QPushButton>(d, "btnMessage")->click();
        vttest::Enfant<QLineEdit>(d, "edtDescriptif")->setText(descriptif);
        vttest::Enfant<QLineEdit>(d, "edtNbEnregExtrait")->setText(nombre);
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
}

// The dialogs get pointers to `slides` and `p` and edit them in place, so the tests check these
// members directly after a click. Each test gets a fresh fixture with slides A, B and C at indexes
// 0 to 2.
class SlideShowTexte : public ::testing::Test {
protected:
    SlideShowTexte()
    {
        slides.Items.push_back(Slide("A", "Un"));
        slides.Items.push_back(Slide("B", "Deux"));
        slides.Items.push_back(Slide("C", "Trois"));
        p.Id = "DEFILE";
        // Anchors count from 1 while combo indexes count from 0, so 3 is shown as index 2.
        p.AncrageHorizontal = 3;
        p.AncrageVertical = 7;   // outside 1-3: no item
    }
    TStrSlideTexte slides;
    TParamSlideTexte p;
    vttest::FauxServiceMessages messages;
    // Declared after `messages` because it installs that object's address. The dialogs' questions
    // then go to the fake, which answers from `reponses` and keeps the texts.
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
};

TEST_F(SlideShowTexte, ShowsTheZoneAndWritesItsSettingsBackOnOk)
{
    TFenSlideShowTexte d(nullptr, &slides, &p);
    EXPECT_EQ(d.windowTitle(), "Slideshow Texte");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtId")->text(), "DEFILE");
    EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboAncrageHorizontal")->currentIndex(), 2);
    // The stored 7 matches no item, so nothing is selected. On OK the index is turned back into an
    // anchor by adding one, and -1 becomes the 0 expected below: the 7 is not preserved.
    EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboAncrageVertical")->currentIndex(), -1);
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(d, "lstChamps")->topLevelItemCount(), 3);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(d, "lstChamps")->topLevelItem(1)->text(1), "Deux");
    // Index 1 must come back as anchor 2.
    vttest::Enfant<QComboBox>(d, "cboAncrageHorizontal")->setCurrentIndex(1);
    vttest::Enfant<QLineEdit>(d, "edtDureeMessage")->setText("15");
    // An emptied duration is accepted and read as 0; it neither blocks OK nor keeps the earlier
    // value.
    vttest::Enfant<QLineEdit>(d, "edtDureeAnimation")->setText("");
    vttest::Enfant<QPushButton>(d, "btnOK")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(p.AncrageHorizontal, 2);
    EXPECT_EQ(p.AncrageVertical, 0);
    EXPECT_EQ(p.DureeMessage, 15);
    EXPECT_EQ(p.DureeAnimation, 0);
}

TEST_F(SlideShowTexte, CancelLeavesTheSettings)
{
    TFenSlideShowTexte d(nullptr, &slides, &p);
    vttest::Enfant<QLineEdit>(d, "edtDureeMessage")->setText("99");
    vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    // The fixture never sets DureeMessage, so 20 is the default of TParamSlideTexte, and the typed
    // 99 must not have reached it.
    EXPECT_EQ(p.DureeMessage, 20);
}

TEST_F(SlideShowTexte, SlidesAddedChangedAndDeleted)
{
    TFenSlideShowTexte d(nullptr, &slides, &p);
    // Armed before the click on the next line, which returns only once the slide dialog has been
    // filled and closed. The count "5x" is deliberately not a clean number.
    RemplitSlide("CLIENT;VILLE", "Clients", "5x");
    vttest::Enfant<QPushButton>(d, "btnAjouterZone")->click();
    // Fatal check, because the lines below index the fourth slide.
    ASSERT_EQ(slides.Items.size(), 4u);
    EXPECT_EQ(slides.Items[3]->TablesBDD, "CLIENT;VILLE");
    EXPECT_EQ(slides.Items[3]->Message, "[A.NOM]");
    // "5x" gives 5: the leading digits count and the trailing letter is dropped.
    EXPECT_EQ(slides.Items[3]->NbEnregExtraits, 5);
    auto* lstChamps = vttest::Enfant<QTreeWidget>(d, "lstChamps");
    EXPECT_EQ(lstChamps->topLevelItem(3)->text(1), "Clients");

    // The change button works on the current row, so row 0 is made current first. Slide A is then
    // changed in place, in the list and in its row, without adding a slide.
    lstChamps->setCurrentItem(lstChamps->topLevelItem(0));
    RemplitSlide("A2", "Un bis", "1");
    vttest::Enfant<QPushButton>(d, "btnModifierZone")->click();
    EXPECT_EQ(slides.Items[0]->TablesBDD, "A2");
    EXPECT_EQ(lstChamps->topLevelItem(0)->text(0), "A2");

    // Two rows selected: one question naming the first; No keeps them, Yes removes both.
    lstChamps->clearSelection();
    // Rows 1 and 2 hold slides B and C. Deletion goes by the selected rows, which is why the
    // selection was cleared first: row 0 must survive.
    lstChamps->topLevelItem(1)->setSelected(true);
    lstChamps->topLevelItem(2)->setSelected(true);
    // A single answer is supplied although two rows are selected, since the question is asked once
    // for the whole selection.
    messages.reponses = {false};
    vttest::Enfant<QPushButton>(d, "btnSupprimerZone")->click();
    EXPECT_EQ(slides.Items.size(), 4u);
    messages.reponses = {true};
    vttest::Enfant<QPushButton>(d, "btnSupprimerZone")->click();
    // The fake accumulates messages over both clicks, so two entries mean one question for the
    // refused attempt and one for the accepted one, not one for each row.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].titre, "Suppression");
    EXPECT_EQ(messages.messages[1].texte, "Confirmer la suppression de <B>");
    // From A2, B, C and CLIENT;VILLE the two middle slides go, so the former index 3 becomes index
    // 1.
    ASSERT_EQ(slides.Items.size(), 2u);
    EXPECT_EQ(slides.Items[1]->TablesBDD, "CLIENT;VILLE");
    // After the deletion a row is current again: row 1, where the first deleted slide stood.
    EXPECT_EQ(lstChamps->currentItem(), lstChamps->topLevelItem(1));
}

// A description of one table CLIENT (NOM, DATE_CREATION) and a screen block holding a
// text slide-show zone's block elsewhere than after its tpl_config.
class SlideShowDepuisZone : public SlideShowTexte {
protected:
    SlideShowDepuisZone()
    {
        // Two slide-show blocks, DEFILE and AUTRE, sit on either side of the screen's own
        // tpl_config. This lets a test see which block is chosen by NomCle and where it is written
        // back.
        doc.ChargeTexte("[tpl_traitement]\r\n"
                        "    [tpl_slide_texte]\r\n        [tpl_config]\r\n            NomCle=DEFILE\r\n"
                        "        [/tpl_config]\r\n    [/tpl_slide_texte]\r\n"
                        "    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                        "    [tpl_slide_texte]\r\n        [tpl_config]\r\n            NomCle=AUTRE\r\n"
                        "        [/tpl_config]\r\n    [/tpl_slide_texte]\r\n"
                        "[/tpl_traitement]\r\n",
                        "ISO-8859-15");
        // The global points at a member of this fixture, so the destructor has to clear it. Its
        // body runs before the members are destroyed, hence no moment when the global refers to a
        // dead `doc`.
        StructureQRBCourante = &doc;
    }
    ~SlideShowDepuisZone() override { StructureQRBCourante = nullptr; }
    // Serialises the whole document, so a comparison also catches changes to blocks the zone
    // should not touch.
    std::string Texte()
    {
        std::string t;
        doc.Serialise(t);
        return t;
    }
    BaseDeTest base{{{"client", {{"client.NOM", "A"}, {"client.DATE_CREATION", "A"}}}}};
    TStructureQRB doc;
    TServiceSlideTexteQt service;
    // Installs the real Qt service for the zone's property action. It follows `service` because it
    // takes that member's address.
    plat::ServiceInstalle<TServiceSlideTexte> installeService{&service};
};

TEST_F(SlideShowDepuisZone, PropertyActionSavesTheSlidesEditedThroughTheDatabaseDialogs)
{
    TZoneTypeHTMLSlideTexte zone(nullptr, doc.TrouveBloc("tpl_traitement", 0));
    // The Id selects the block whose NomCle is equal to it, here the first of the two.
    zone.Id = "DEFILE";
    // Besides the table, this chooser returns a join, which must end up as JointureBDD in the
    // saved slide.
    Editeur choix(NomsEditeurs::TFenChoixTables, "client", "JOINT");
    Editeur filtre(NomsEditeurs::TDlgFiltreBDD, "client.NOM<>''");
    Editeur formule(NomsEditeurs::TDlgFormule, "[client.NOM]");
    // The three dialogs nest: show, slide, SQL editor. Each handler is armed before the action
    // that opens its dialog, because that action blocks until the dialog closes. Arming it
    // afterwards would leave the dialog waiting with nobody to close it.
    vttest::QuandModal<TFenSlideShowTexte>([](TFenSlideShowTexte* d) {
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtId")->text(), "DEFILE");
        // The DEFILE block has a tpl_config but no slide items, so the list starts empty.
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(d, "lstChamps")->topLevelItemCount(), 0);
        vttest::Enfant<QLineEdit>(d, "edtDureeMessage")->setText("12");
        vttest::Enfant<QComboBox>(d, "cboAncrageVertical")->setCurrentIndex(2);
        vttest::QuandModal<TFenPtesSlideText>([](TFenPtesSlideText* s) {
            vttest::Enfant<QPushButton>(s, "btnTablesCiblees")->click();
            EXPECT_EQ(vttest::Enfant<QLineEdit>(s, "edtTablesBDD")->text(), "client");
            vttest::Enfant<QPushButton>(s, "btnFiltre")->click();
            EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(s, "memoFiltre")->toPlainText(), "client.NOM<>''");
            vttest::QuandModal<TDlgRequeteSQL>([](TDlgRequeteSQL* r) {
                vttest::Enfant<QsciScintilla>(*r, "AdvMemo1")->setText("client.DATE_CREATION DESC");
                vttest::Enfant<QPushButton>(*r, "btnOK")->click();
            });
            // Opens the SQL editor armed just above. When the click returns, that editor has been
            // confirmed and its text can be read in memoTri.
            vttest::Enfant<QPushButton>(s, "btnTri")->click();
            EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(s, "memoTri")->toPlainText(), "client.DATE_CREATION DESC");
            // Comes after the table choice, since the formula editor is expected to receive the
            // fields of the chosen table.
            vttest::Enfant<QPushButton>(s, "btnMessage")->click();
            vttest::Enfant<QLineEdit>(s, "edtDescriptif")->setText("Nouveaux clients");
            vttest::Enfant<QLineEdit>(s, "edtNbEnregExtrait")->setText("3");
            vttest::Enfant<QPushButton>(s, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(d, "btnAjouterZone")->click();
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    // Returns after all the nested dialogs have closed, so the handlers' work can be checked from
    // here on. True means the show was confirmed.
    ASSERT_TRUE(zone.AfficheProprietes(nullptr, nullptr, false));
    EXPECT_EQ(filtre.tables, "client");
    // The database declares client.NOM first and in lower case; the formula editor gets the names
    // in upper case and sorted, so DATE_CREATION precedes NOM.
    EXPECT_EQ(formule.champs, (std::vector<std::string>{"CLIENT.DATE_CREATION", "CLIENT.NOM"}));
    // Duration and anchor go back to the zone's own fields: the block text expected below holds
    // the slide but neither of these two. Combo index 2 gives anchor 3.
    EXPECT_EQ(zone.DureeMessage, 12);
    EXPECT_EQ(zone.AncrageVertical, 3);
    // The block moves to just after the screen's tpl_config; the other show stays.
    EXPECT_EQ(Texte(), "[tpl_traitement]\r\n"
                       "    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                       "    [tpl_slide_texte]\r\n        [tpl_config]\r\n            NomCle=DEFILE\r\n"
                       "        [/tpl_config]\r\n        [tpl_item_slide_texte]\r\n            [tpl_config]\r\n"
                       "                TablesBDD=client\r\n                JointureBDD=JOINT\r\n"
                       "                FiltreFixeBDD=client.NOM<>''\r\n"
                       "                TriFixeBDD=client.DATE_CREATION DESC\r\n"
                       "                Message=[client.NOM]\r\n                Descriptif=Nouveaux clients\r\n"
                       "                NbEnregExtraits=3\r\n            [/tpl_config]\r\n"
                       "        [/tpl_item_slide_texte]\r\n    [/tpl_slide_texte]\r\n"
                       "    [tpl_slide_texte]\r\n        [tpl_config]\r\n            NomCle=AUTRE\r\n"
                       "        [/tpl_config]\r\n    [/tpl_slide_texte]\r\n"
                       "[/tpl_traitement]\r\n");
}

TEST_F(SlideShowDepuisZone, CancelledSlideKeepsItsValuesAndCancelledShowWritesNothing)
{
    TZoneTypeHTMLSlideTexte zone(nullptr, doc.TrouveBloc("tpl_traitement", 0));
    zone.Id = "AUTRE";
    // Taken after the zone is built and before any dialog opens, so a difference can come only
    // from the property action.
    const std::string avant = Texte();
    Editeur choix(NomsEditeurs::TFenChoixTables, "client");
    vttest::QuandModal<TFenSlideShowTexte>([](TFenSlideShowTexte* d) {
        // The slide dialog is cancelled after a table was chosen in it, so there is a pending
        // value to discard.
        vttest::QuandModal<TFenPtesSlideText>([](TFenPtesSlideText* s) {
            vttest::Enfant<QPushButton>(s, "btnTablesCiblees")->click();
            vttest::Enfant<QPushButton>(s, "btnAnnuler")->click();
        });
        vttest::Enfant<QPushButton>(d, "btnAjouterZone")->click();
        // Checked while the show is still open: a cancelled new slide must not leave an empty row
        // behind.
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(d, "lstChamps")->topLevelItemCount(), 0);
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    });
    EXPECT_FALSE(zone.AfficheProprietes(nullptr, nullptr, false));
    // Equality of the full text also shows that the AUTRE block was not moved, as a confirmed show
    // would have done.
    EXPECT_EQ(Texte(), avant);
}

} // namespace
