// The content wizards driven offscreen: fields filled from the zone and the model, OK writes
// them back (identifier normalised), a relative folder leading out of the dossier refused with a
// message, Cancel leaves everything.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "models/StrDlgMenu.h"
#include "models/StrPalette.h"
#include "models/StrSlide.h"
#include "models/qt/FAssistantMenu.h"
#include "models/qt/FAssistantPalette.h"
#include "models/qt/FAssistantSlide.h"
#include "platform/Services.h"
#include "tests/support/EnfantNomme.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ContenusZones.h"

namespace {

// Gives each test an edited zone with known values, all different, so that a wizard mixing up two
// fields is noticed. messages is declared before installe, which holds its address and is
// therefore destroyed first.
class Assistants : public ::testing::Test {
protected:
    Assistants()
    {
        e.Id = "M1";
        e.Gauche = 12;
        e.Haut = 34;
        // Anchors count from 1 in the zone and from 0 in the lists: 2 must show as entry 1, and 3
        // as entry 2.
        e.AncrageHorizontal = 2;
        e.AncrageVertical = 3;
    }
    EnvironnementZones env;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    TEditionContenu e;
};

TEST_F(Assistants, MenuWizardEditsTheZoneFields)
{
    TStrDlgMenu menu;
    // Unlike the anchors, the menu type is the list index itself: 1 shows as entry 1, and entry 0
    // is written back as 0.
    menu.TypeMenu = 1;
    TFenAssistantMenu f(nullptr, e, menu);
    auto* edtId = vttest::Enfant<QLineEdit>(&f, "edtId");
    auto* cboTypeMenu = vttest::Enfant<QComboBox>(&f, "cboTypeMenu");
    EXPECT_EQ(edtId->text(), "M1");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&f, "edtPositionGauche")->text(), "12");
    EXPECT_EQ(vttest::Enfant<QComboBox>(&f, "cboAncrageHorizontal")->currentIndex(), 1);
    EXPECT_EQ(vttest::Enfant<QComboBox>(&f, "cboAncrageVertical")->currentIndex(), 2);
    EXPECT_EQ(cboTypeMenu->currentIndex(), 1);
    // OK puts the identifier in capitals and turns the space into an underscore.
    edtId->setText("menu principal");
    vttest::Enfant<QLineEdit>(&f, "edtPositionHaut")->setText("50");
    cboTypeMenu->setCurrentIndex(0);
    vttest::Enfant<QComboBox>(&f, "cboThemeAssocie")->setCurrentIndex(2);
    f.accept();
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(e.Id, "MENU_PRINCIPAL");
    EXPECT_EQ(e.Haut, 50);
    EXPECT_EQ(menu.TypeMenu, 0);
    EXPECT_EQ(menu.NoThemeAssocie, 2);
}

TEST_F(Assistants, SlideWizardRefusesAFolderOutsideTheDossier)
{
    TStrSlide slide;
    TFenAssistantSlide f(nullptr, e, slide);
    auto* edtRepertoireRelatif = vttest::Enfant<QLineEdit>(&f, "edtRepertoireRelatif");
    // The two steps up leave the folder the path is relative to, which is what the wizard must
    // refuse.
    edtRepertoireRelatif->setText("..\\..\\Windows");
    f.accept();
    // A refused accept leaves the dialog without the OK result, and the same dialog is then
    // corrected and accepted, as a user would do.
    EXPECT_NE(f.result(), plat::TDialogueBase::ResultatOk);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(e.Id, "M1");

    edtRepertoireRelatif->setText("vitrine");
    // Entry 1 means no automatic advance, so the flag is expected false.
    vttest::Enfant<QComboBox>(&f, "cboDefilementImages")->setCurrentIndex(1);
    vttest::Enfant<QLineEdit>(&f, "edtDelaiAttente")->setText("3000");
    vttest::Enfant<QComboBox>(&f, "cboTypeDefilement")->setCurrentIndex(1);
    f.accept();
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(slide.RepertoireRelatif, "vitrine");
    EXPECT_FALSE(slide.DefilementAutomatique);
    EXPECT_EQ(slide.DelaiAttente, 3000);
    EXPECT_EQ(slide.TypeDefilement, "GLISSE");
}

TEST_F(Assistants, SlideWizardOnAWholeFolderDropsTheList)
{
    TStrSlide slide;
    // One item is enough to show that the list is emptied.
    slide.Items.push_back(std::make_unique<TStrItemSlide>());
    TFenAssistantSlide f(nullptr, e, slide);
    vttest::Enfant<QComboBox>(&f, "grpTypeSource")->setCurrentIndex(1);
    // Chosen after the source switch, so that a reset made by the switch cannot undo it.
    vttest::Enfant<QComboBox>(&f, "cboRepertoireBase")->setCurrentIndex(2);
    f.accept();
    EXPECT_FALSE(slide.RepertoireFixeOk);
    EXPECT_EQ(slide.RepertoireBase, "<REP_DOSSIER_WORK_USERS>");
    EXPECT_TRUE(slide.Items.empty());
}

TEST_F(Assistants, PaletteWizardEditsSizesAndClass)
{
    TStrPalette palette;
    // Set before the wizard is built, since its fields are filled at construction.
    e.ClasseCSS = "barre";
    TFenAssistantPalette f(nullptr, e, palette);
    auto* edtClasseCSS = vttest::Enfant<QLineEdit>(&f, "edtClasseCSS");
    auto* edtCoefZoom = vttest::Enfant<QLineEdit>(&f, "edtCoefZoom");
    EXPECT_EQ(edtClasseCSS->text(), "barre");
    // The default zoom is shown with a point, yet the comma typed below must be read as a decimal
    // sign too: "1,5" gives 1.5.
    EXPECT_EQ(edtCoefZoom->text(), "1.25");
    vttest::Enfant<QLineEdit>(&f, "edtLargeurBouton")->setText("24");
    vttest::Enfant<QLineEdit>(&f, "edtIntervalleBoutons")->setText("4");
    edtCoefZoom->setText("1,5");
    edtClasseCSS->setText("outils");
    f.accept();
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(e.ClasseCSS, "outils");
    EXPECT_EQ(palette.LargeurBouton, 24);
    EXPECT_EQ(palette.IntervalleBoutons, 4);
    // Compared as floats with a small tolerance, since the value went through text.
    EXPECT_FLOAT_EQ(palette.CoefZoomSmartphone, 1.5f);
}

TEST_F(Assistants, CancelWritesNothingBack)
{
    TStrPalette palette;
    TFenAssistantPalette f(nullptr, e, palette);
    vttest::Enfant<QLineEdit>(&f, "edtId")->setText("AUTRE");
    vttest::Enfant<QLineEdit>(&f, "edtLargeurBouton")->setText("99");
    // Both the zone and the model must keep their values: the typed identifier and width live only
    // in the fields until OK.
    f.reject();
    EXPECT_EQ(e.Id, "M1");
    // 32 is the width a new TStrPalette starts with, as this test never sets it.
    EXPECT_EQ(palette.LargeurBouton, 32);
}

} // namespace
