// The text slide-show dialogs driven offscreen: slides added and changed through the slide
// dialog, several deleted after one question, anchors and durations written back on OK only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "inspector/qt/FSlideShowTexte.h"
#include "platform/Services.h"
#include "tests/support/FauxServiceMessages.h"

namespace {

std::unique_ptr<TStrItemSlideTexte> Slide(const char* tables, const char* descriptif)
{
    auto s = std::make_unique<TStrItemSlideTexte>();
    s->TablesBDD = tables;
    s->Descriptif = descriptif;
    return s;
}

// Fills the slide dialog that opens next and confirms it.
void RemplitSlide(const QString& tables, const QString& descriptif, const QString& nombre)
{
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<TFenPtesSlideText*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->edtTablesBDD->setText(tables);
        d->edtDescriptif->setText(descriptif);
        d->memoMessage->setPlainText("[A.NOM]");
        d->edtNbEnregExtrait->setText(nombre);
        d->btnOk->click();
    });
}

class SlideShowTexte : public ::testing::Test {
protected:
    SlideShowTexte()
    {
        slides.Items.push_back(Slide("A", "Un"));
        slides.Items.push_back(Slide("B", "Deux"));
        slides.Items.push_back(Slide("C", "Trois"));
        p.Id = "DEFILE";
        p.AncrageHorizontal = 3;
        p.AncrageVertical = 7;   // outside 1-3: no item
    }
    TStrSlideTexte slides;
    TParamSlideTexte p;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
};

TEST_F(SlideShowTexte, ShowsTheZoneAndWritesItsSettingsBackOnOk)
{
    TFenSlideShowTexte d(nullptr, &slides, &p);
    EXPECT_EQ(d.windowTitle(), "Slideshow Texte");
    EXPECT_EQ(d.edtId->text(), "DEFILE");
    EXPECT_EQ(d.cboAncrageHorizontal->currentIndex(), 2);
    EXPECT_EQ(d.cboAncrageVertical->currentIndex(), -1);
    ASSERT_EQ(d.lstChamps->topLevelItemCount(), 3);
    EXPECT_EQ(d.lstChamps->topLevelItem(1)->text(1), "Deux");
    d.cboAncrageHorizontal->setCurrentIndex(1);
    d.edtDureeMessage->setText("15");
    d.edtDureeAnimation->setText("");
    d.btnOK->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(p.AncrageHorizontal, 2);
    EXPECT_EQ(p.AncrageVertical, 0);
    EXPECT_EQ(p.DureeMessage, 15);
    EXPECT_EQ(p.DureeAnimation, 0);
}

TEST_F(SlideShowTexte, CancelLeavesTheSettings)
{
    TFenSlideShowTexte d(nullptr, &slides, &p);
    d.edtDureeMessage->setText("99");
    d.btnAnnuler->click();
    EXPECT_EQ(p.DureeMessage, 20);
}

TEST_F(SlideShowTexte, SlidesAddedChangedAndDeleted)
{
    TFenSlideShowTexte d(nullptr, &slides, &p);
    RemplitSlide("CLIENT;VILLE", "Clients", "5x");
    d.btnAjouterZone->click();
    ASSERT_EQ(slides.Items.size(), 4u);
    EXPECT_EQ(slides.Items[3]->TablesBDD, "CLIENT;VILLE");
    EXPECT_EQ(slides.Items[3]->Message, "[A.NOM]");
    EXPECT_EQ(slides.Items[3]->NbEnregExtraits, 5);
    EXPECT_EQ(d.lstChamps->topLevelItem(3)->text(1), "Clients");

    d.lstChamps->setCurrentItem(d.lstChamps->topLevelItem(0));
    RemplitSlide("A2", "Un bis", "1");
    d.btnModifierZone->click();
    EXPECT_EQ(slides.Items[0]->TablesBDD, "A2");
    EXPECT_EQ(d.lstChamps->topLevelItem(0)->text(0), "A2");

    // Two rows selected: one question naming the first; No keeps them, Yes removes both.
    d.lstChamps->clearSelection();
    d.lstChamps->topLevelItem(1)->setSelected(true);
    d.lstChamps->topLevelItem(2)->setSelected(true);
    messages.reponses = {false};
    d.btnSupprimerZone->click();
    EXPECT_EQ(slides.Items.size(), 4u);
    messages.reponses = {true};
    d.btnSupprimerZone->click();
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].titre, "Suppression");
    EXPECT_EQ(messages.messages[1].texte, "Confirmer la suppression de <B>");
    ASSERT_EQ(slides.Items.size(), 2u);
    EXPECT_EQ(slides.Items[1]->TablesBDD, "CLIENT;VILLE");
    EXPECT_EQ(d.lstChamps->currentItem(), d.lstChamps->topLevelItem(1));
}

} // namespace
