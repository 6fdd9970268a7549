// The slide-show wizard and its picture dialog driven offscreen: captions per language, the
// picture required, thumbnails sized to their pictures and moved, the folder choice keeping or
// dropping the pictures, the image source switch, and the wizard opened from a slide-show zone's
// properties saving the block whole.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <regex>

#include "dossier/DossierOuvert.h"
#include "models/ContenusZonesModeles.h"
#include "models/StrSlide.h"
#include "models/qt/AssistantsContenusQt.h"
#include "models/qt/FAssistantSlide.h"
#include "models/qt/FPtesSlide.h"
#include "models/qt/OutilsAssistants.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/EnfantNomme.h"
#include "tests/support/FauxDialoguesFichiers.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/models/qt/EnvironnementAssistants.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/ContenusZones.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLSlide.h"
#include "zones/qt/InscriptionControlesSuite.h"

namespace {

// Saves a plain green picture of l by h pixels, making the folders above it first; the file
// extension picks the format. The ASSERT stands in this void helper because a fatal assertion
// returns from its function, which a constructor such as the fixture's cannot contain.
void Image(const std::filesystem::path& p, int l, int h)
{
    std::filesystem::create_directories(p.parent_path());
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(Qt::green);
    ASSERT_TRUE(i.save(QString::fromStdString(p.string())));
}

// Member order matters here: dir comes before dossier, which is built from its path, and messages
// before installe, which holds its address. Members are destroyed in reverse order, so each one
// outlives what was built on it.
class Slide : public ::testing::Test {
protected:
    Slide() : dossier(dir.str(), dir.str(), "D")
    {
        // The three sizes all differ, so a thumbnail's geometry tells which picture it shows. The
        // second folder lets a test leave vitrine for a folder that exists.
        Image(dir / "work/system/vitrine/une.png", 40, 30);
        Image(dir / "work/system/vitrine/deux.png", 20, 50);
        Image(dir / "work/system/autre/x.png", 10, 10);
        DossierOuvert = &dossier;
    }
    // The destructor body runs before the members are destroyed, so the global pointer is emptied
    // while dossier still exists.
    ~Slide() override { DossierOuvert = nullptr; }
    // Fills the model directly, without a dialog. The folder is set even when the list is empty,
    // so Items({}) gives a slide show on vitrine with no picture.
    void Items(std::initializer_list<const char*> noms)
    {
        slide.RepertoireRelatif = "vitrine";
        slide.RepertoireImages = slide.CalculeRepertoire();
        for (const char* n : noms) {
            slide.Items.push_back(std::make_unique<TStrItemSlide>());
            slide.Items.back()->NomImageAssociee = n;
        }
    }
    // Puts a semicolon after each name, so one comparison checks order, count and duplicates
    // together; an empty list gives an empty string.
    std::string Noms() const
    {
        std::string r;
        for (const auto& i : slide.Items)
            r += i->NomImageAssociee + ";";
        return r;
    }
    // Answers the next file dialog with `chemin` (below the dossier).
    void Choisit(const std::string& chemin) { fichiers.reponses.push_back((dir / chemin).string()); }

    EnvironnementZones env{"FR", "RU", "EN"};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    // Answers are taken from reponses, so they must be queued before the click that asks for a
    // file; the requests made can be read back in demandes.
    vttest::FauxDialoguesFichiers fichiers;
    vttest::TempDir dir;
    TDossierOuvert dossier;
    TEditionContenu e;
    TStrSlide slide;
};

TEST_F(Slide, ThePictureDialogNeedsAPictureAndWritesTheCaptionsByLanguage)
{
    Items({"une.png"});
    // The edited item starts without a picture name and is not one of the slide show's own items,
    // so the first OK meets the missing picture.
    TStrItemSlide item;
    item.Textes.Standard = {"Vitrine", "Window"};
    item.Textes.Autres = {"\xD0\x92"};
    TFenPtesSlide d(nullptr, &item, nullptr, slide);
    auto* Langues = vttest::Enfant<assistants::LignesLangues>(&d, "Langues");
    auto* btnImageAssociee = vttest::Enfant<QPushButton>(&d, "btnImageAssociee");
    auto* btnOk = vttest::Enfant<QPushButton>(&d, "btnOk");
    ASSERT_EQ(Langues->Bulles.size(), 3u);   // FR, EN, then RU
    EXPECT_EQ(Langues->Bulles[1]->text(), "Window");
    EXPECT_EQ(Langues->Bulles[2]->text(), QString::fromUtf8("\xD0\x92"));
    // The picture button is disabled when the dialog opens and becomes enabled a little later, so
    // the test waits for it: clicking a disabled Qt button does nothing.
    EXPECT_FALSE(btnImageAssociee->isEnabled());
    ASSERT_TRUE(vttest::Attends([&] { return btnImageAssociee->isEnabled(); }));
    // No picture has been chosen yet: OK must give the message, and the dialog stays usable for
    // the second attempt below.
    btnOk->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, "Image obligatoire");
    Choisit("work/system/vitrine/deux.png");
    btnImageAssociee->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&d, "edtNomImageAssociee")->text(), "deux.png");
    EXPECT_FALSE(vttest::Enfant<QLabel>(&d, "apercuImage")->pixmap().isNull());
    // The French caption is given as single-byte text and converted for the field, while the
    // Russian one is UTF-8. Field 1 is left alone to show that an untouched caption survives OK.
    Langues->Bulles[0]->setText(plat::VersQString("\xC9t\xE9"));
    Langues->Bulles[2]->setText(QString::fromUtf8("\xD0\x9B"));
    btnOk->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(item.NomImageAssociee, "deux.png");
    // Each caption returns to the list and encoding it came from: French and English in Standard,
    // with \xC9 and \xE9 as single bytes, and Russian in Autres as UTF-8.
    EXPECT_EQ(item.Textes.Standard, (std::vector<std::string>{"\xC9t\xE9", "Window"}));
    EXPECT_EQ(item.Textes.Autres, std::vector<std::string>{"\xD0\x9B"});
}

// The picture dialog opened on a picture it cannot show says why, in French: a missing file, a
// file that is no picture, a damaged picture.
TEST_F(Slide, ThePictureDialogSaysInFrenchWhyAPictureCannotShow)
{
    Items({"une.png"});
    const std::filesystem::path vitrine = dir / "work/system/vitrine";
    vttest::WriteBytes(vitrine / "texte.png", "pas une image");
    // The first 60 bytes keep the 8-byte PNG signature and the 25-byte header chunk, so the format
    // is still recognised, but the file breaks off before its end.
    vttest::WriteBytes(vitrine / "abimee.png", vttest::ReadBytes(vitrine / "une.png").substr(0, 60));
    const std::string chemin = (dir / "work/system/vitrine").string() + "/";
    const struct {
        const char* nom;
        std::string attendu;
    } cas[] = {
        {"absente.png", "Le fichier <" + chemin + "absente.png> est introuvable"},
        {"texte.png", "Le fichier <" + chemin + "texte.png> n'est pas une image d'un format reconnu"},
        {"abimee.png", "L'image <" + chemin + plat::Ansi("abimee.png> est endommagée")},
    };
    for (const auto& c : cas) {
        // The fake keeps every message it receives, so the list is emptied for each case to make
        // the count of one meaningful.
        messages.messages.clear();
        TStrItemSlide item;
        item.NomImageAssociee = c.nom;
        TFenPtesSlide d(nullptr, &item, nullptr, slide);
        // Nothing has been clicked yet: the message comes from building the dialog on an item that
        // already names a picture.
        ASSERT_EQ(messages.messages.size(), 1u) << c.nom;
        EXPECT_EQ(messages.messages[0].texte, c.attendu);
        EXPECT_TRUE(vttest::Enfant<QLabel>(&d, "apercuImage")->pixmap().isNull()) << c.nom;
    }
}

TEST_F(Slide, ThumbnailsFollowTheirPicturesAndTheFolderChoice)
{
    Items({"une.png", "deux.png"});
    TFenAssistantSlide f(nullptr, e, slide);
    auto* ContainerImages = vttest::Enfant<assistants::BandeImages>(&f, "ContainerImages");
    auto* btnRepertoireRelatif = vttest::Enfant<QPushButton>(&f, "btnRepertoireRelatif");
    auto& bande = *ContainerImages;
    ASSERT_EQ(bande.Panneaux.size(), 2u);
    // Each thumbnail has its picture's size and starts where the previous one ends: the first is
    // 40 wide, so the second starts at x = 40.
    EXPECT_EQ(bande.Panneaux[0]->geometry(), QRect(0, 0, 40, 30));
    EXPECT_EQ(bande.Panneaux[1]->geometry(), QRect(40, 0, 20, 50));

    ContainerImages->btnAvanceUn->click();   // nothing selected
    // The handler is set before the press, because the dialog is modal and the call that opens it
    // would not return until something closes it. Cancelling leaves the item as it was.
    vttest::QuandModal<TFenPtesSlide>([](TFenPtesSlide* d) { vttest::Enfant<QPushButton>(d, "btnAnnuler")->click(); });
    bande.Selectionne(0);     // a press on the first picture selects it and opens it
    bande.Clic(0);
    // The first picture is selected, so there is no place further back; the order checked next
    // also covers the earlier click made without a selection.
    ContainerImages->btnReculeUn->click();
    EXPECT_EQ(Noms(), "une.png;deux.png;");
    ContainerImages->btnPositionFin->click();
    // After the move to the end, one more step forward must leave une.png last.
    ContainerImages->btnAvanceUn->click();
    EXPECT_EQ(Noms(), "deux.png;une.png;");
    // The strip is laid out again after a move: une.png now follows deux.png, which is 20 wide.
    EXPECT_EQ(bande.Panneaux[1]->x(), 20);

    vttest::QuandModal<TFenPtesSlide>([this](TFenPtesSlide* d) {
        // Calls the timer's handler directly, so the picture button is enabled without waiting;
        // its click would otherwise be ignored.
        d->TimerTimer();
        Choisit("work/system/vitrine/une.png");
        vttest::Enfant<QPushButton>(d, "btnImageAssociee")->click();
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    ContainerImages->btnAjouterArticle->click();
    // The new item goes to the end of the list, and the same picture may appear twice.
    EXPECT_EQ(Noms(), "deux.png;une.png;une.png;");
    EXPECT_EQ(bande.Panneaux.size(), 3u);

    // Prepares a yes for the confirmation, which must be queued before the delete button is
    // clicked.
    messages.reponses = {true};
    bande.Selectionne(0);
    ContainerImages->btnSupprimerArticle->click();
    // Index 0 also checks that no earlier step of this test gave a message.
    EXPECT_EQ(messages.messages.at(0).texte, "Confirmer la suppression");
    EXPECT_EQ(Noms(), "une.png;une.png;");
    // After a deletion nothing is selected; the next picture does not inherit the selection.
    EXPECT_EQ(f.DonneIndiceSelection(), -1);

    Choisit("work/system/vitrine");   // the same folder keeps the pictures
    btnRepertoireRelatif->click();
    EXPECT_EQ(Noms(), "une.png;une.png;");
    // A different folder empties the list, since the items hold only file names, which are read in
    // the slide show's folder.
    Choisit("work/system/autre");
    btnRepertoireRelatif->click();
    EXPECT_EQ(Noms(), "");
    EXPECT_TRUE(bande.Panneaux.empty());
    EXPECT_EQ(slide.RepertoireRelatif, "autre");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&f, "edtRepertoireRelatif")->text(), "autre");
}

// The folder dialog opens on the current folder; the relative folder is the chosen one below
// the dossier's system folder, none when that folder itself is chosen.
TEST_F(Slide, TheRelativeFolderIsTheChosenFolderBelowTheSystemFolder)
{
    Items({});
    TFenAssistantSlide f(nullptr, e, slide);
    auto* btnRepertoireRelatif = vttest::Enfant<QPushButton>(&f, "btnRepertoireRelatif");
    const std::string systeme = (dir / "work/system").string();
    const struct {
        std::string choisi, relatif;
    } cas[] = {
        {systeme + "/autre", "autre"},
        {systeme, ""},
        {systeme + "/vitrine/sous", "vitrine\\sous"},
        {systeme + "/", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.choisi);
        // Kept before the click, which overwrites it: the dialog must open on the folder chosen in
        // the previous turn, vitrine in the first one.
        const std::string avant = slide.RepertoireRelatif;
        // Replaces the whole queue, so each turn has exactly one answer and none is left for the
        // cancelled click after the loop.
        fichiers.reponses = {c.choisi};
        btnRepertoireRelatif->click();
        ASSERT_FALSE(fichiers.demandes.empty());
        EXPECT_EQ(fichiers.demandes.back().genre, plat::GenreDialogueFichier::Dossier);
        // The model stores the relative folder with backslashes, so both sides are converted
        // before comparison: in the last turn vitrine\sous must be asked for as vitrine/sous below
        // the system folder.
        EXPECT_EQ(plat::CheminNatif(fichiers.demandes.back().repertoire), systeme + "/" + plat::CheminNatif(avant));
        EXPECT_EQ(slide.RepertoireRelatif, c.relatif);
        EXPECT_EQ(vttest::Enfant<QLineEdit>(&f, "edtRepertoireRelatif")->text().toStdString(), c.relatif);
        // The full path is kept exactly as chosen, including a final slash, unlike the relative
        // folder.
        EXPECT_EQ(slide.RepertoireImages, c.choisi);
    }
    // Cancelled: nothing changes.
    btnRepertoireRelatif->click();
    EXPECT_EQ(slide.RepertoireRelatif, "");
    EXPECT_EQ(slide.RepertoireImages, systeme + "/");
}

// The window grows with the tallest thumbnail and comes back to its base height without it.
TEST_F(Slide, TheWindowFollowsTheHeightOfTheStrip)
{
    Items({});
    TFenAssistantSlide f(nullptr, e, slide);
    auto* ContainerImages = vttest::Enfant<assistants::BandeImages>(&f, "ContainerImages");
    // Measured with an empty strip, so the checks do not depend on the height the window has on a
    // given platform.
    const int base = f.height();
    vttest::QuandModal<TFenPtesSlide>([this](TFenPtesSlide* d) {
        d->TimerTimer();
        Choisit("work/system/vitrine/deux.png");
        vttest::Enfant<QPushButton>(d, "btnImageAssociee")->click();
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    ContainerImages->btnAjouterArticle->click();
    ASSERT_EQ(ContainerImages->Panneaux.size(), 1u);
    // deux.png is 50 high and the window grows by 50 - 20 = 30, not by the full height of the
    // picture.
    EXPECT_EQ(f.height(), base + 50 - 20);
    messages.reponses = {true};
    ContainerImages->Selectionne(0);
    ContainerImages->btnSupprimerArticle->click();
    EXPECT_EQ(f.height(), base);
}

TEST_F(Slide, TheSourceSwitchResetsTheFolderAndOkWritesTheSettings)
{
    Items({"une.png"});
    // These values are set before the wizard is built because it reads the model in its
    // constructor.
    slide.RepertoireFixeOk = false;
    slide.RepertoireBase = "<REP_DOSSIER_WORK_TMP>";
    slide.TypeDefilement = "";
    TFenAssistantSlide f(nullptr, e, slide);
    auto* ContainerImages = vttest::Enfant<assistants::BandeImages>(&f, "ContainerImages");
    auto* cboRepertoireBase = vttest::Enfant<QComboBox>(&f, "cboRepertoireBase");
    // With a source that is not the fixed folder, just opening the wizard drops une.png from the
    // model, before any OK.
    EXPECT_TRUE(slide.Items.empty());
    // isHidden is used because the window is never shown: isVisible would be false for the strip
    // in both states.
    EXPECT_TRUE(ContainerImages->isHidden());
    EXPECT_TRUE(cboRepertoireBase->isEnabled());
    EXPECT_EQ(cboRepertoireBase->currentIndex(), 1);
    // An empty transition type shows as entry 1, which OK writes as GLISSE below.
    EXPECT_EQ(vttest::Enfant<QComboBox>(&f, "cboTypeDefilement")->currentIndex(), 1);
    // Going back to the fixed source forces the base folder to entry 0, locks that choice and
    // clears the relative folder, which was vitrine.
    vttest::Enfant<QComboBox>(&f, "grpTypeSource")->setCurrentIndex(0);
    EXPECT_EQ(cboRepertoireBase->currentIndex(), 0);
    EXPECT_FALSE(cboRepertoireBase->isEnabled());
    EXPECT_EQ(vttest::Enfant<QLineEdit>(&f, "edtRepertoireRelatif")->text(), "");
    EXPECT_FALSE(ContainerImages->isHidden());
    // The identifier is put in capitals and both the spaces and the accented letter become
    // underscores, hence the two at the end of MON_SLIDE__.
    vttest::Enfant<QLineEdit>(&f, "edtId")->setText(plat::VersQString("mon slide \xE9"));
    // An empty delay is accepted and written as 0.
    vttest::Enfant<QLineEdit>(&f, "edtDelaiAttente")->clear();
    f.accept();
    EXPECT_EQ(e.Id, "MON_SLIDE__");
    EXPECT_TRUE(slide.RepertoireFixeOk);
    EXPECT_EQ(slide.RepertoireBase, "<REP_DOSSIER_WORK_SYSTEM>");
    EXPECT_EQ(slide.TypeDefilement, "GLISSE");
    EXPECT_EQ(slide.DelaiAttente, 0);
}

// Bases are built from left to right, so the pictures exist and DossierOuvert is set before the
// surface part is constructed, and they last until it is destroyed.
class SlideZone : public Slide, public vttest::SurfaceAssistants {};

TEST_F(SlideZone, ThePropertiesOfASlideShowZoneSaveTheBlockWhole)
{
    auto doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                        "    [tpl_formulaire:Hauteur=300]\n    [/tpl_formulaire]\n[/tpl_traitement]\n");
    TZoneTypeHTMLSlide zone(surface.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
    zone.CreeControle(&surface, 10, 10, 200, 100);
    // Each handler is set before the call that opens its modal dialog: this one before
    // AfficheProprietes, the inner one before the add button is clicked inside the wizard.
    vttest::QuandModal<TFenAssistantSlide>([this](TFenAssistantSlide* f) {
        Choisit("work/system/vitrine");
        vttest::Enfant<QPushButton>(f, "btnRepertoireRelatif")->click();
        vttest::QuandModal<TFenPtesSlide>([this](TFenPtesSlide* d) {
            auto* Langues = vttest::Enfant<assistants::LignesLangues>(d, "Langues");
            d->TimerTimer();
            Choisit("work/system/vitrine/deux.png");
            vttest::Enfant<QPushButton>(d, "btnImageAssociee")->click();
            // Field 1, the English caption, stays empty, and the expected block therefore has no
            // Texte|EN line.
            Langues->Bulles[0]->setText("Deux");
            Langues->Bulles[2]->setText(QString::fromUtf8("\xD0\x94"));
            vttest::Enfant<QPushButton>(d, "btnOk")->click();
        });
        vttest::Enfant<assistants::BandeImages>(f, "ContainerImages")->btnAjouterArticle->click();
        vttest::Enfant<QLineEdit>(f, "edtId")->setText("s1");
        vttest::Enfant<QComboBox>(f, "cboDefilementImages")->setCurrentIndex(1);
        f->accept();
    });
    ASSERT_TRUE(zone.AfficheProprietes(&surface, nullptr, false));
    EXPECT_EQ(zone.Id, "S1");
    std::string texte;
    doc->Serialise(texte);
    const size_t debut = texte.find("    [tpl_slide]");
    // 18 is the length of the closing line: 4 spaces, 12 characters of tag and the 2 of the line
    // end, so the extract includes the whole line.
    const size_t fin = texte.find("    [/tpl_slide]\r\n") + 18;
    ASSERT_NE(debut, std::string::npos);
    // The text between utf8= and the next # is replaced by a star, so the comparison covers the
    // form of the Russian caption's line but not that value.
    EXPECT_EQ(std::regex_replace(texte.substr(debut, fin - debut), std::regex("utf8=[^#]*#"), "utf8=*#"),
              vttest::Crlf("    [tpl_slide]\n        [tpl_config]\n            NomCle=S1\n"
                   "            RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>\n            RepertoireRelatif=vitrine\n"
                   "            RepertoireFixeOk=1\n            TypeSlideShow=TYPE_CLASSIQUE\n"
                   "            DefilementAutomatique=0\n            DelaiAttente=2000\n"
                   "            DelaiTransition=500\n            TypeDefilement=FONDU\n        [/tpl_config]\n"
                   "        [tpl_item_slide]\n            [tpl_config]\n                NomImageAssociee=deux.png\n"
                   "                Texte|FR=Deux\n                Texte|RU=id-langue-utf8=*#~%*&\n"
                   "            [/tpl_config]\n        [/tpl_item_slide]\n    [/tpl_slide]\n"));
    // Deletion goes by key, and the key is the normalised S1, not the s1 typed in the wizard.
    contenus.SupprimeSlide(doc->TrouveBloc("tpl_traitement", 0), "S1");
    // Emptied first so that the search below sees only the document as it is after the deletion.
    texte.clear();
    doc->Serialise(texte);
    EXPECT_EQ(texte.find("tpl_slide"), std::string::npos);
}

} // namespace
