// The radio-button and media-buttons zones on real controls, offscreen: the radio group framed
// or not, one column per button when horizontal, captioned with each button's first text; the
// media pictures side by side three pixels apart, one that cannot be shown counted 0 × 0 (reported
// when the file is there but unreadable).
#include <gtest/gtest.h>

#include <filesystem>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "support/EnfantNomme.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/StrBoutonRadio.h"
#include "zones/ZoneTypeHTMLBoutonRadio.h"
#include "zones/ZoneTypeHTMLBoutonsMagnetoscope.h"
#include "zones/qt/AdvBoutonRadio.h"
#include "zones/qt/AdvBoutonsMagnetoscope.h"
#include "zones/qt/FProprietesRadio.h"
#include "zones/qt/InscriptionControles.h"

namespace {
namespace fs = std::filesystem;

// Checks the layout of radio buttons and media pictures on their controls, then the dialogs that
// edit a radio group. The fixture opens a temporary folder as the current one, and Place asks the
// registry for a zone by its numeric code, hands it to the surface's structure and creates its
// control. Tests then set fields, call ActualiseControle and inspect the child widgets. The dialog
// test stands outside the fixture: it clicks buttons found by name, and timers queued beforehand
// fill in or cancel the modal value dialog that each click opens.
class ZonesS6Qt : public ::testing::Test {
protected:
    ZonesS6Qt()
    {
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        DossierOuvert = &dossier;
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
        surface->show();
    }
    // The surface goes first, while DossierOuvert still points at a live folder; the global is
    // then cleared before the member it points at is destroyed.
    ~ZonesS6Qt() override
    {
        surface.reset();
        DossierOuvert = nullptr;
    }
    // The cast is not checked at run time, so Z must be the class registered under the code: 1030
    // goes with the radio buttons and 1027 with the media buttons.
    template <class Z>
    Z& Place(std::uint16_t code, const std::string& id)
    {
        auto* z = static_cast<Z*>(registre.CreeZone(code, surface->DonneStructure(), Traitement()));
        surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = id;
        z->CreeControle(surface.get(), 20, 20, 200, 80);
        return *z;
    }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // Writes a plain red picture of l by h pixels; Qt picks the file format from the extension of
    // the name. The function returns void because ASSERT_TRUE requires it.
    void Png(const std::string& nom, int l, int h)
    {
        fs::create_directories(dir / "system" / "images");
        QImage i(l, h, QImage::Format_RGB32);
        i.fill(Qt::red);
        ASSERT_TRUE(i.save(QString::fromStdString((dir / "system" / "images" / nom).string())));
    }
    std::string Chemin(const std::string& nom) { return (dir / "system" / "images" / nom).string(); }

    // Two languages, matching the two texts that the radio test gives each button.
    EnvironnementZones env{{"FR", "EN"}};
    std::unique_ptr<TStructureQRB> doc =
        Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                 "[/tpl_traitement]\n");
    vttest::TempDir dir;
    // Built from the path of dir, so dir has to be declared before it.
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    std::unique_ptr<SurfaceTestQt> surface;
};

TEST_F(ZonesS6Qt, RadioGroupFollowsTheZone)
{
    TStrBoutonRadio g;
    for (const char* t : {"Rouge", "Vert", "Bleu"}) {
        auto b = std::make_unique<TStrItemBoutonRadio>();
        b->Textes->Ajoute(t);
        b->Textes->Ajoute(std::string(t) + "-en");
        g.Boutons.push_back(std::move(b));
    }
    // The group is stored in the block under the same name that the zone receives as its
    // identifier, and before the zone is placed; that name is how the control comes to show these
    // buttons.
    g.Enregistre(Traitement(), "COULEUR");
    auto& z = Place<TZoneTypeHTMLBoutonRadio>(1030, "COULEUR");
    auto* c = dynamic_cast<TAdvBoutonRadio*>(z.Controle);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->GroupeRadios, nullptr);
    // Without any field set, the group has its frame; a flat group box is the frameless form
    // tested next.
    EXPECT_FALSE(c->GroupeRadios->isFlat());

    z.PresentationRadios = "HORIZONTALE";
    z.CadreRadios = false;
    z.CouleurTexte = "0-0-255";
    z.CouleurTexteOk = true;
    z.ActualiseControle(false);
    EXPECT_TRUE(c->GroupeRadios->isFlat());
    EXPECT_EQ(c->DonneColonnes(), 3);
    ASSERT_EQ(c->DonneNombreItems(), 3);
    // The first text, "Bleu", and not the second one, "Bleu-en".
    EXPECT_EQ(c->DonneItem(2), "Bleu");
    const auto boutons = c->GroupeRadios->findChildren<QRadioButton*>();
    ASSERT_EQ(boutons.size(), 3);
    // Side by side on one row, in order.
    EXPECT_EQ(boutons[0]->y(), boutons[2]->y());
    EXPECT_LT(boutons[0]->x(), boutons[1]->x());
    EXPECT_LT(boutons[1]->x(), boutons[2]->x());
    EXPECT_EQ(boutons[1]->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    z.PresentationRadios = "VERTICALE";
    z.ActualiseControle(false);
    // The buttons are looked up again instead of reusing the earlier list, and the count must
    // still be three: a button left over from the horizontal layout would show up here.
    const auto verticaux = c->GroupeRadios->findChildren<QRadioButton*>();
    ASSERT_EQ(verticaux.size(), 3);
    EXPECT_EQ(c->DonneColonnes(), 1);
    EXPECT_EQ(verticaux[0]->x(), verticaux[2]->x());
    EXPECT_LT(verticaux[0]->y(), verticaux[1]->y());
}

TEST_F(ZonesS6Qt, MediaPicturesThreePixelsApart)
{
    Png("debut.png", 16, 10);
    Png("suivant.png", 20, 14);
    Png("fin.png", 12, 8);
    auto& z = Place<TZoneTypeHTMLBoutonsMagnetoscope>(1027, "NAV");
    z.ImageDebutMagnetoscope = Chemin("debut.png");
    z.ImagePrecedentMagnetoscope = Chemin("absente.png");
    z.ImageSuivantMagnetoscope = Chemin("suivant.png");
    z.ImageFinMagnetoscope = Chemin("fin.png");
    // The last picture exists but is hidden, so it takes no part in the widths or the heights
    // below.
    z.BoutonFinVisible = false;
    z.ActualiseControle(false);
    auto* c = dynamic_cast<TAdvBoutonsMagnetoscope*>(z.Controle);
    ASSERT_NE(c, nullptr);
    // Only the first and the next picture have an entry: the missing one and the hidden one have
    // none, which makes Images[1] the next picture.
    ASSERT_EQ(c->Images.size(), 2u);
    EXPECT_EQ(c->Images[0]->x(), 0);
    EXPECT_EQ(c->Images[1]->x(), 16 + 3 + 0 + 3);   // the missing picture counts 0 wide
    // Each visible button adds its width and a gap of 3, the last one included: 19 for the first,
    // 3 for the missing one and 23 for the next, 45 in all. The height is that of the tallest
    // picture shown, 14.
    EXPECT_EQ(c->DonneLargeurContenu(), 16 + 3 + 3 + 20 + 3);
    EXPECT_EQ(c->DonneHauteurContenu(), 14);
    EXPECT_TRUE(messages.messages.empty());   // a missing file is not reported

    // A file that is there but is no picture is reported, and counts 0 x 0 as well.
    vttest::WriteBytes(dir / "system" / "images" / "casse.png", "pas une image");
    // The broken file takes the place of the missing one, so the width must stay at 45 and only
    // the message count changes, from 0 to 1.
    z.ImagePrecedentMagnetoscope = Chemin("casse.png");
    z.ActualiseControle(false);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(c->DonneLargeurContenu(), 16 + 3 + 3 + 20 + 3);
}

// The buttons as the value dialog shows them: code, then one text box per language.
void RemplitValeur(const char* code, std::vector<QString> textes)
{
    // Queued before the click that opens the dialog, and run by the dialog's event loop. The texts
    // are copied into the lambda, but code is kept as a bare pointer, so callers must pass a
    // string that lives long enough, such as a literal.
    QTimer::singleShot(0, [code, textes] {
        auto* v = qobject_cast<TFenValeurRadio*>(QApplication::activeModalWidget());
        ASSERT_NE(v, nullptr);
        vttest::Enfant<QLineEdit>(*v, "edtCode")->setText(code);
        // Guards the loop below, which indexes both lists with the same counter.
        ASSERT_EQ(v->edtTextes.size(), textes.size());
        for (size_t i = 0; i < textes.size(); ++i)
            v->edtTextes[i]->setText(textes[i]);
        vttest::Enfant<QPushButton>(*v, "btnOK")->click();
    });
}

TEST(FProprietesRadio, ButtonsAddedMovedAndDeletedInPlace)
{
    // RU is declared between FR and EN on purpose: the dialog's order differs from this one, and
    // the RU text is kept in a separate UTF-8 list, apart from the two 8-bit texts.
    EnvironnementZones env{{"FR", "RU", "EN"}};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&messages);
    TStrBoutonRadio g;
    auto b = std::make_unique<TStrItemBoutonRadio>();
    b->Code = "1";
    b->Textes->Ajoute("Un");
    b->Textes->Ajoute("One");
    b->TextesUTF8->Ajoute("\xD0\xA0");
    g.Boutons.push_back(std::move(b));
    {
        // This dialog is never run modally; its buttons are clicked directly, so the active modal
        // widget is the value dialog. It works on g itself, without a copy.
        TFenProprietesRadio d(nullptr, &g);
        QTreeWidget* l = vttest::Enfant<QTreeWidget>(d, "lstListeBoutonsRadios");
        ASSERT_EQ(l->topLevelItemCount(), 1);
        EXPECT_EQ(l->topLevelItem(0)->text(0), "1");
        EXPECT_EQ(l->topLevelItem(0)->text(1), "Un");
        // Lines FR, EN, RU: the standard languages first.
        QTimer::singleShot(0, [] {
            auto* v = qobject_cast<TFenValeurRadio*>(QApplication::activeModalWidget());
            ASSERT_NE(v, nullptr);
            ASSERT_EQ(v->edtTextes.size(), 3u);
            EXPECT_EQ(v->edtTextes[1]->text(), "One");
            EXPECT_EQ(v->edtTextes[2]->text(), QString::fromUtf8("\xD0\xA0"));
            vttest::Enfant<QPushButton>(*v, "btnAnnuler")->click();
        });
        // The button to modify is the selected one, so the selection comes before the click. The
        // timer above cancels the value dialog, and the entry keeps its code "1".
        l->topLevelItem(0)->setSelected(true);
        vttest::Enfant<QPushButton>(d, "btnModifier")->click();
        // Texts follow the order of the dialog's lines, FR, EN, RU, not the order in which the
        // languages were declared.
        RemplitValeur("2", {QString::fromUtf8("Deux \xC3\xA9"), "Two", QString::fromUtf8("\xD0\x94")});
        vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
        // An entry with no code and no text is accepted and gets a row of its own, which brings
        // the list to three.
        RemplitValeur("", {"", "", ""});
        vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
        ASSERT_EQ(l->topLevelItemCount(), 3);
        EXPECT_EQ(l->topLevelItem(2)->text(0), "");
        // Leaves the row of code "2" as the only one selected, so that just this one moves to the
        // top. The order goes from "1", "2", "" to "2", "1", "", and the selection follows the
        // row.
        l->clearSelection();
        l->topLevelItem(1)->setSelected(true);
        vttest::Enfant<QPushButton>(d, "btnHaut")->click();
        EXPECT_TRUE(l->topLevelItem(0)->isSelected());
        vttest::Enfant<QPushButton>(d, "btnMonte")->click();   // already first: nothing
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    }
    // Cancel keeps what the actions did.
    ASSERT_EQ(g.Boutons.size(), 3u);
    EXPECT_EQ(g.Boutons[0]->Code, "2");
    // The accented letter typed as two UTF-8 bytes is stored as the single byte E9, while the RU
    // text goes unchanged into the UTF-8 list checked below.
    EXPECT_EQ(g.Boutons[0]->Textes->Joint(","), "Deux \xE9,Two");   // 8-bit
    ASSERT_EQ(g.Boutons[0]->TextesUTF8->DonneNombre(), 1);
    EXPECT_EQ(*g.Boutons[0]->TextesUTF8->DonneChaine(0), "\xD0\x94");
    EXPECT_EQ(g.Boutons[1]->Code, "1");

    // One confirmation, naming the first selected button, deletes every selected one.
    messages.reponses = {true};
    // A second dialog on the same group starts from the rows "2", "1" and "" left by the first.
    TFenProprietesRadio d(nullptr, &g);
    QTreeWidget* l = vttest::Enfant<QTreeWidget>(d, "lstListeBoutonsRadios");
    // Selected from the bottom up, so that "first" in the message can be told apart: it names row
    // 1, the higher in the list, not the row selected first.
    l->topLevelItem(2)->setSelected(true);
    l->topLevelItem(1)->setSelected(true);
    vttest::Enfant<QPushButton>(d, "btnSupprimer")->click();
    // The list of messages was never emptied, so a count of one also shows that the earlier
    // adding, moving and cancelling raised none.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].titre, "Suppression");
    EXPECT_EQ(messages.messages[0].texte, "Confirmer la suppression de <1>");
    ASSERT_EQ(g.Boutons.size(), 1u);
    EXPECT_EQ(g.Boutons[0]->Code, "2");
    // After the deletion the remaining row is selected, though it was not before.
    EXPECT_TRUE(l->topLevelItem(0)->isSelected());
}

} // namespace
