// The palette wizard and its button dialog driven offscreen: a new button asks for its
// identifier and its picture, OK checks the entries in order, the kind decides what is kept, the
// upload settings go through the upload dialog's row record; the strip of pictures is laid out,
// moved and emptied; the wizard opened from a palette zone's properties saves the block whole.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "dossier/DossierOuvert.h"
#include "models/ContenusZonesModeles.h"
#include "models/StrPalette.h"
#include "models/qt/AssistantsContenusQt.h"
#include "models/qt/FAssistantPalette.h"
#include "models/qt/FPtesBoutonPalette.h"
#include "models/qt/FenAssistantParamVariable.h"
#include "models/qt/OutilsAssistants.h"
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
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLPalette.h"
#include "zones/qt/InscriptionControlesSuite.h"

namespace {

// Writes a 16x16 red picture to disk, creating missing folders first; QImage::save picks the
// format from the extension. A failed ASSERT_TRUE leaves only this helper, so the test itself goes
// on.
void Image(const std::filesystem::path& p)
{
    std::filesystem::create_directories(p.parent_path());
    QImage i(16, 16, QImage::Format_RGB32);
    i.fill(Qt::red);
    ASSERT_TRUE(i.save(QString::fromStdString(p.string())));
}

// Shared ground for the tests: an open folder with two real pictures, and doubles in place of the
// editors, messages and file dialogs that the two dialogs call. Member order matters: dossier is
// built from dir, installe points at messages, and the editor doubles write into appels, so each
// is declared after what it uses and destroyed before it.
class Palette : public ::testing::Test {
protected:
    Palette() : dossier(dir.str(), dir.str(), "D")
    {
        Image(dir / "system/images/a.png");
        Image(dir / "system/images/b.png");
        // The global points at a member, so the destructor resets it while that member still
        // exists: a destructor's body runs before the members are destroyed.
        DossierOuvert = &dossier;
    }
    ~Palette() override { DossierOuvert = nullptr; }
    // Gives a button that already has an identifier, a picture and a task, the three entries OK
    // asks of a task button. The caller owns it until it is moved into palette.Boutons.
    std::unique_ptr<TStrItemPalette> Bouton(const char* id, const char* image = "a.png")
    {
        auto b = std::make_unique<TStrItemPalette>();
        b->Id = id;
        b->NomImageAssociee = image;
        b->NomCleLien = "T";
        return b;
    }
    // Answers the identifier prompt with `id`, then the picture dialog with `image` of the images
    // folder.
    void RepondNouveau(const char* id, const char* image)
    {
        // The answer is armed here and runs later, once the prompt is up, so id is captured by
        // value. The pointer must outlive this call; the tests pass string literals.
        vttest::QuandModal<TFenAssistantParamVariable>([id](TFenAssistantParamVariable* p) {
            auto* btnOK = vttest::Enfant<QPushButton>(p, "btnOK");
            EXPECT_TRUE(vttest::Enfant<QPushButton>(p, "btnPrecedent")->isHidden());
            EXPECT_EQ(btnOK->text(), "Ok");
            vttest::Enfant<QLineEdit>(p, "edtParametre")->setText(id);
            btnOK->click();
        });
        // The file dialog answers with a full path, while the tests then expect the bare name,
        // such as b.png, in the picture field.
        fichiers.reponses.push_back((dir / "system/images" / image).string());
    }

    EnvironnementZones env;   // FR, EN, RU
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    vttest::FauxDialoguesFichiers fichiers;
    vttest::TempDir dir;
    TDossierOuvert dossier;
    TEditionContenu e;
    TStrPalette palette;
    // Journal of the editor calls in order, so a test can check which editors were opened and in
    // what sequence.
    std::vector<std::string> appels;
    TEditeurInspecteurInstalle liens{NomsEditeurs::TFenListeLiens, vttest::Double(appels, "liens", "TACHE1")};
    TEditeurInspecteurInstalle aide{NomsEditeurs::TFenListeTablesAide, vttest::Double(appels, "aide", "AIDE1")};
    // Also checks, on each call, that the row handed to the formula editor is marked as a style
    // formula.
    TEditeurInspecteurInstalle formule{
        NomsEditeurs::TDlgFormule,
        vttest::Double(appels, "formule", "#Si[1;'&']", [](TAppelEditeur& c) { EXPECT_TRUE(c.Ligne.FormuleStyle); })};
    // Logs the table it receives before replacing it, so a second opening shows whether the dialog
    // kept the first answer. The changes are made in the row record itself, and true stands for an
    // accepted dialog.
    TEditeurInspecteurInstalle upload{NomsEditeurs::TFenParametresFichierUploade, [this](TAppelEditeur& c) {
                                          appels.push_back("upload " + c.Ligne.Upload.TableUpload);
                                          c.Ligne.Upload.TableUpload = "FICHIERS";
                                          c.Ligne.Upload.FichierDansTable = true;
                                          return true;
                                      }};
};

TEST_F(Palette, ANewButtonAsksItsIdentifierAndPictureThenItsTask)
{
    TFenAssistantPalette f(nullptr, e, palette);
    auto* ContainerBoutons = vttest::Enfant<assistants::BandeImages>(&f, "ContainerBoutons");
    // Armed before the click on btnAjouterArticle, because that click does not return until the
    // modal dialog has been closed from inside this callback.
    vttest::QuandModal<TFenPtesBoutonPalette>([this](TFenPtesBoutonPalette* d) {
        auto* btnLien = vttest::Enfant<QPushButton>(d, "btnLien");
        EXPECT_EQ(d->Type(), 0);
        // The task button starts disabled until the identifier and picture have been asked.
        // QPushButton::click() does nothing on a disabled button, so the TACHE1 checked further
        // down also proves it was enabled in between.
        EXPECT_FALSE(btnLien->isEnabled());
        RepondNouveau("imprimer", "b.png");
        // The two prompts come up while events are processed, so the test waits for the picture
        // name, the last thing filled in, before reading the other fields.
        ASSERT_TRUE(vttest::Attends([&] { return vttest::Enfant<QLineEdit>(d, "edtNomImageAssociee")->text() == "b.png"; }));
        // One typed word gives two values: "imprimer" becomes the identifier IMPRIMER and the
        // first language's bubble "Imprimer", while the second language stays empty.
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtId")->text(), "IMPRIMER");
        EXPECT_EQ(vttest::Enfant<assistants::LignesLangues>(d, "Bulles")->Bulles[0]->text(), "Imprimer");
        EXPECT_EQ(vttest::Enfant<assistants::LignesLangues>(d, "Bulles")->Bulles[1]->text(), "");
        btnLien->click();
        vttest::Enfant<QPushButton>(d, "btnStyleToujours")->click();
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    ContainerBoutons->btnAjouterArticle->click();
    ASSERT_EQ(palette.Boutons.size(), 1u);
    const TStrItemPalette& b = *palette.Boutons[0];
    EXPECT_EQ(b.Id, "IMPRIMER");
    EXPECT_EQ(b.NomImageAssociee, "b.png");
    EXPECT_EQ(b.NomCleLien, "TACHE1");
    EXPECT_EQ(b.StyleToujours, "#Si[1;'&']");
    EXPECT_EQ(b.BullesAide.Standard, (std::vector<std::string>{"Imprimer", ""}));
    EXPECT_EQ(appels, (std::vector<std::string>{"liens ", "formule "}));
    ASSERT_EQ(ContainerBoutons->Images.size(), 1u);
    EXPECT_FALSE(ContainerBoutons->Images[0]->pixmap().isNull());

    // Cancelled, the new button is not added.
    vttest::QuandModal<TFenPtesBoutonPalette>([](TFenPtesBoutonPalette* d) { vttest::Enfant<QPushButton>(d, "btnAnnuler")->click(); });
    ContainerBoutons->btnAjouterArticle->click();
    EXPECT_EQ(palette.Boutons.size(), 1u);
}

// Each refused OK adds one message and the test then repairs just that entry, so the list of
// messages shows the order of the checks: identifier, picture, then the task or the help depending
// on the kind.
TEST_F(Palette, OkChecksTheEntriesInOrderAndKeepsWhatTheKindNeeds)
{
    TStrItemPalette b;
    b.NomCleLien = "ANCIENNE";
    TFenPtesBoutonPalette d(nullptr, &b, nullptr, false);
    auto* edtId = vttest::Enfant<QLineEdit>(&d, "edtId");
    auto* btnOk = vttest::Enfant<QPushButton>(&d, "btnOk");
    auto* btnAide = vttest::Enfant<QPushButton>(&d, "btnAide");
    // The dialog is built but never run, so no event loop fires its timer; the step is called by
    // hand.
    d.TimerTimer();
    edtId->clear();
    btnOk->click();
    edtId->setText("aide client");
    btnOk->click();
    d.NomImageAssociee = "a.png";
    d.NomCleLien.clear();
    btnOk->click();
    // Button 1 is the help kind. It swaps the task button for the help button, and the next OK
    // asks for a help entry although the task is still empty.
    vttest::Enfant<QButtonGroup>(&d, "grpTypeTrt")->button(1)->click();
    EXPECT_TRUE(vttest::Enfant<QPushButton>(&d, "btnLien")->isHidden());
    EXPECT_FALSE(btnAide->isHidden());
    btnOk->click();
    std::vector<std::string> textes;
    for (const auto& m : messages.messages)
        textes.push_back(m.texte);
    // The texts are single-byte, with 0xE2 for the accented a. The literal is cut in two because
    // the c that follows is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(textes, (std::vector<std::string>{"Id bouton obligatoire", "Image obligatoire", "T\xE2" "che obligatoire",
                                                "Aide obligatoire"}));
    EXPECT_NE(d.result(), plat::TDialogueBase::ResultatOk);
    // Four refused OKs have left the button as it was: the dialog works on its own values and
    // writes them back only when all checks pass.
    EXPECT_EQ(b.NomCleLien, "ANCIENNE");
    btnAide->click();
    vttest::Enfant<QCheckBox>(&d, "cacInvisibleDefaut")->setChecked(true);
    btnOk->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    // The identifier typed as "aide client" is stored in capitals with an underscore for the
    // space.
    EXPECT_EQ(b.Id, "AIDE_CLIENT");
    EXPECT_EQ(b.NomCleAide, "AIDE1");
    EXPECT_EQ(b.NomCleLien, "");
    EXPECT_TRUE(b.Invisible);
}

TEST_F(Palette, TheKindShownFollowsTheButtonAndUploadSettingsChangeOnlyThroughTheirDialog)
{
    TStrItemPalette tache, aide, envoi, fonction;
    tache.NomCleLien = "T";
    aide.NomCleAide = "A";
    envoi.TypeUploadOk = true;
    int attendu = 0;
    // The buttons are listed in the order of their kinds, so attendu runs 0 for a task, 1 for a
    // help entry, 2 for an upload and 3 for a button with none of these.
    for (TStrItemPalette* b : {&tache, &aide, &envoi, &fonction}) {
        TFenPtesBoutonPalette d(nullptr, b, nullptr, false);
        EXPECT_EQ(d.Type(), attendu++);
    }

    envoi.Id = "ENVOI";
    envoi.NomImageAssociee = "a.png";
    envoi.NomTableStockage = "DOCS";
    {
        TFenPtesBoutonPalette d(nullptr, &envoi, nullptr, false);
        vttest::Enfant<QPushButton>(&d, "btnOk")->click();
        EXPECT_EQ(envoi.NomTableStockage, "DOCS");
    }
    TFenPtesBoutonPalette d(nullptr, &envoi, nullptr, false);
    auto* btnUpload = vttest::Enfant<QPushButton>(&d, "btnUpload");
    d.TimerTimer();
    btnUpload->click();
    btnUpload->click();   // the same record again
    // Both openings changed the dialog's record only. The journal reads DOCS then FICHIERS, since
    // the second opening received what the first had written, and the button itself keeps DOCS
    // until OK.
    EXPECT_EQ(envoi.NomTableStockage, "DOCS");
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_EQ(appels, (std::vector<std::string>{"upload DOCS", "upload FICHIERS"}));
    EXPECT_EQ(envoi.NomTableStockage, "FICHIERS");
    EXPECT_TRUE(envoi.TypeUploadOk);
}

TEST_F(Palette, TheStripIsLaidOutMovedAndEmptied)
{
    for (const char* id : {"A", "B", "C"})
        palette.Boutons.push_back(Bouton(id));
    TFenAssistantPalette f(nullptr, e, palette);
    auto* ContainerBoutons = vttest::Enfant<assistants::BandeImages>(&f, "ContainerBoutons");
    auto* edtIntervalleBoutons = vttest::Enfant<QLineEdit>(&f, "edtIntervalleBoutons");
    auto* edtHauteurBouton = vttest::Enfant<QLineEdit>(&f, "edtHauteurBouton");
    vttest::Enfant<QLineEdit>(&f, "edtLargeurBouton")->setText("40");
    edtIntervalleBoutons->setText("5");
    edtHauteurBouton->setText("0");
    // QLineEdit::setText does not emit editingFinished, so the signal is raised by hand to trigger
    // the correction and the new layout. The height of 0 comes back as 32, while the interval of 5
    // is left alone.
    emit edtHauteurBouton->editingFinished();
    EXPECT_EQ(edtHauteurBouton->text(), "32");
    EXPECT_EQ(edtIntervalleBoutons->text(), "5");
    std::vector<int> x;
    for (const QFrame* p : ContainerBoutons->Panneaux)
        x.push_back(p->x());
    // Each picture starts one width plus one interval after the previous one: 40 + 5 gives 0, 45
    // and 90.
    EXPECT_EQ(x, (std::vector<int>{0, 45, 90}));

    // Joins the identifiers in palette order, so that each move can be checked as one short word.
    auto ids = [&] {
        std::string r;
        for (const auto& b : palette.Boutons)
            r += b->Id;
        return r;
    };
    // Without a selection the move must change nothing; the ABC checked below covers this click as
    // well as the step back from the first place.
    ContainerBoutons->btnAvanceUn->click();   // nothing selected
    // CliqueImage opens the button's dialog as well as selecting it, so a cancel has to be armed
    // first or the call would wait for an answer.
    vttest::QuandModal<TFenPtesBoutonPalette>([](TFenPtesBoutonPalette* d) { vttest::Enfant<QPushButton>(d, "btnAnnuler")->click(); });
    f.CliqueImage(0);   // selects and opens the button
    EXPECT_EQ(f.DonneIndiceSelection(), 0);
    ContainerBoutons->btnReculeUn->click();
    EXPECT_EQ(ids(), "ABC");
    ContainerBoutons->btnAvanceUn->click();
    EXPECT_EQ(ids(), "BAC");
    // A goes from the middle to the end, giving BCA, and the further step forward has no effect
    // there. The selection follows the moved button to index 2.
    ContainerBoutons->btnPositionFin->click();
    ContainerBoutons->btnAvanceUn->click();
    EXPECT_EQ(ids(), "BCA");
    EXPECT_EQ(f.DonneIndiceSelection(), 2);
    EXPECT_EQ(ContainerBoutons->Panneaux[2]->x(), 90);
    ContainerBoutons->btnPositionDebut->click();
    EXPECT_EQ(ids(), "ABC");

    // The first request is refused and the second confirmed, so two clicks remove one button: A,
    // which is selected at index 0. The selection then falls back to -1 and the remaining panels
    // close up to 0 and 45.
    messages.reponses = {false, true};
    ContainerBoutons->btnSupprimerArticle->click();
    ContainerBoutons->btnSupprimerArticle->click();
    EXPECT_EQ(messages.messages.at(0).texte, "Confirmer la suppression");
    EXPECT_EQ(ids(), "BC");
    EXPECT_EQ(f.DonneIndiceSelection(), -1);
    EXPECT_EQ(ContainerBoutons->Panneaux.size(), 2u);
    EXPECT_EQ(ContainerBoutons->Panneaux[1]->x(), 45);

    // An unusable zoom of 0 is saved as 1.25, and an emptied interval as 0.
    vttest::Enfant<QLineEdit>(&f, "edtCoefZoom")->setText("0");
    edtIntervalleBoutons->clear();
    f.accept();
    EXPECT_FLOAT_EQ(palette.CoefZoomSmartphone, 1.25f);
    EXPECT_EQ(palette.HauteurBouton, 32);
    EXPECT_EQ(palette.LargeurBouton, 40);
    EXPECT_EQ(palette.IntervalleBoutons, 0);
}

// The number boxes take digits and a sign alone, whatever the locale's group separator: a
// number typed with one is read whole.
TEST_F(Palette, NumberBoxesTakeDigitsAndASignAlone)
{
    TFenAssistantPalette f(nullptr, e, palette);
    // Sends the text one key press at a time, since setText would place the whole string without
    // going through the handling of typed keys. Returns what the box kept.
    const auto tape = [&f](const char* nom, const QString& texte) {
        auto* boite = vttest::Enfant<QLineEdit>(&f, nom);
        boite->clear();
        for (const QChar c : texte) {
            QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(boite, &appui);
        }
        return boite->text();
    };
    EXPECT_EQ(tape("edtLargeurBouton", "1 200"), "1200");
    // U+202F is the narrow no-break space, used as a group separator in French number formatting.
    EXPECT_EQ(tape("edtHauteurBouton", QString::fromUtf8("2\u202F000")), "2000");
    // The comma is dropped like any other separator and does not start a decimal part, so "1,5"
    // reads as 15.
    EXPECT_EQ(tape("edtIntervalleBoutons", "1,5"), "15");
    EXPECT_EQ(tape("edtPositionGauche", "-1 500"), "-1500");
    f.accept();
    EXPECT_EQ(palette.LargeurBouton, 1200);
    EXPECT_EQ(palette.HauteurBouton, 2000);
    EXPECT_EQ(palette.IntervalleBoutons, 15);
    // The left position is saved in the edition record e, whereas the sizes and the interval go to
    // the palette.
    EXPECT_EQ(e.Gauche, -1500);
}

TEST_F(Palette, InsertionModeProposesTheButtonOfTheNewTask)
{
    // The last argument turns on insertion mode. The link and identifier are set after
    // construction, so they must be in place before events are processed and the wizard's timer
    // opens the button dialog.
    TFenAssistantPalette f(nullptr, e, palette, 1);
    f.LienInsertion = "TACHE_NOUVELLE";
    f.IdInsertion = "fiche";
    EXPECT_FALSE(vttest::Enfant<QLineEdit>(&f, "edtLargeurBouton")->isEnabled());
    bool vu = false;
    vttest::QuandModal<TFenPtesBoutonPalette>([&](TFenPtesBoutonPalette* d) {
        vu = true;
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtId")->text(), "FICHE");
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtLien")->text(), "TACHE_NOUVELLE");
        d->NomImageAssociee = "a.png";
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    // Nothing is clicked here: the wait lets the timer fire, and it ends once the dialog has been
    // seen and the timer has stopped. The second wait covers the button reaching the palette after
    // the dialog closes.
    ASSERT_TRUE(vttest::Attends([&] { return vu && !vttest::Enfant<QTimer>(&f, "Timer")->isActive(); }));
    ASSERT_TRUE(vttest::Attends([&] { return palette.Boutons.size() == 1; }));
    EXPECT_EQ(palette.Boutons[0]->NomCleLien, "TACHE_NOUVELLE");
    EXPECT_EQ(vttest::Enfant<assistants::BandeImages>(&f, "ContainerBoutons")->Panneaux.size(), 1u);
}

class PaletteZone : public Palette, public vttest::SurfaceAssistants {
protected:
    // Builds the palette block used both as the input and as the expected output, so only the
    // buttons differ between them. The comparison is exact, so the caller's text must carry its
    // own eight-space indentation and line ends.
    static std::string Bloc(const std::string& boutons)
    {
        return "    [tpl_palette]\n        [tpl_config]\n            NomCle=P\n            HauteurBouton=32\n"
               "            LargeurBouton=32\n            IntervalleBoutons=0\n            CoefZoomSmartphone=1.25\n"
               "        [/tpl_config]\n" + boutons + "    [/tpl_palette]\n";
    }
};

TEST_F(PaletteZone, ThePropertiesOfAPaletteZoneEditItsButtonsAndSaveTheBlockWhole)
{
    const std::string bouton = "        [tpl_item_palette]\n            [tpl_config]\n                Id=A\n"
                               "                NomCleLien=T\n                NomImageAssociee=a.png\n"
                               "            [/tpl_config]\n        [/tpl_item_palette]\n";
    auto doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n" +
                        Bloc(bouton) +
                        "    [tpl_contexte]\n        [tpl_formulaire:Hauteur=300]\n        [/tpl_formulaire]\n"
                        "    [/tpl_contexte]\n[/tpl_traitement]\n");
    std::vector<TFormulaireQRB*> formulaires;
    doc->RecenseFormulaires(formulaires);
    // The structure is given its form before the zone is built on it; the buttons' style formulas
    // are later read from this same form.
    surface.DonneStructure()->Formulaire = formulaires.at(0);
    TZoneTypeHTMLPalette zone(surface.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
    // Matches NomCle=P in the block, and is also the key passed to SupprimePalette at the end.
    zone.Id = "P";
    zone.CreeControle(&surface, 10, 10, 200, 40);
    // Dialogs nest here: AfficheProprietes runs the wizard, which runs the button dialog twice.
    // Each callback is armed just before the action that opens its dialog.
    vttest::QuandModal<TFenAssistantPalette>([this](TFenAssistantPalette* f) {
        auto* ContainerBoutons = vttest::Enfant<assistants::BandeImages>(f, "ContainerBoutons");
        ASSERT_EQ(ContainerBoutons->Images.size(), 1u);
        vttest::QuandModal<TFenPtesBoutonPalette>([](TFenPtesBoutonPalette* d) {
            EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtLien")->text(), "T");
            d->TimerTimer();
            // Renaming A to B along with a new style checks that the formula is filed under the
            // new identifier.
            vttest::Enfant<QLineEdit>(d, "edtId")->setText("B");
            vttest::Enfant<QPushButton>(d, "btnStyleCreation")->click();
            EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(d, "memoAffStyleCreation")->toPlainText(), "#Si[1;'&']");
            vttest::Enfant<QPushButton>(d, "btnOk")->click();
        });
        f->CliqueImage(0);
        vttest::QuandModal<TFenPtesBoutonPalette>([this](TFenPtesBoutonPalette* d) {
            RepondNouveau("envoi", "b.png");
            ASSERT_TRUE(vttest::Attends([&] { return vttest::Enfant<QLineEdit>(d, "edtNomImageAssociee")->text() == "b.png"; }));
            // Button 2 is the upload kind, so this button is saved with its storage table and
            // without a task.
            vttest::Enfant<QButtonGroup>(d, "grpTypeTrt")->button(2)->click();
            vttest::Enfant<QPushButton>(d, "btnUpload")->click();
            vttest::Enfant<QPushButton>(d, "btnOk")->click();
        });
        ContainerBoutons->btnAjouterArticle->click();
        f->accept();
    });
    ASSERT_TRUE(zone.AfficheProprietes(&surface, nullptr, false));
    std::string texte;
    doc->Serialise(texte);
    const size_t debut = texte.find("    [tpl_palette]");
    // 20 is the length of the searched text: four spaces, the 14 characters of the closing tag,
    // and the two of the line end. The cut therefore includes the whole last line.
    const size_t fin = texte.find("    [/tpl_palette]\r\n") + 20;
    // The style formula does not appear in the block: it is kept in the form and read back
    // separately below. FichierDansTable, set by the upload double, comes out as
    // FichierEncapsuleBddOk=1.
    EXPECT_EQ(texte.substr(debut, fin - debut),
              vttest::Crlf(Bloc("        [tpl_item_palette]\n            [tpl_config]\n                Id=B\n"
                        "                NomCleLien=T\n                NomImageAssociee=a.png\n"
                        "            [/tpl_config]\n        [/tpl_item_palette]\n"
                        "        [tpl_item_palette]\n            [tpl_config]\n                Id=ENVOI\n"
                        "                TypeUploadOk=1\n                FichierEncapsuleBddOk=1\n"
                        "                NomTableStockage=FICHIERS\n                CreationTableStockageOk=1\n"
                        "                NomImageAssociee=b.png\n                BulleAide|FR=Envoi\n"
                        "            [/tpl_config]\n        [/tpl_item_palette]\n")));
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaires[0], "tpl_style_creation", "B"), "#Si[1;'&']");
    // Nothing follows "upload " because the new button had no storage table yet when its settings
    // were opened.
    EXPECT_EQ(appels, (std::vector<std::string>{"formule ", "upload "}));

    // Deleting the zone's content removes the block and the styles of its buttons.
    contenus.SupprimePalette(doc->TrouveBloc("tpl_traitement", 0), formulaires[0], "P");
    texte.clear();
    doc->Serialise(texte);
    EXPECT_EQ(texte.find("tpl_palette"), std::string::npos);
    // The same call returned the formula before the deletion, so the empty result shows the style
    // went with its button.
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaires[0], "tpl_style_creation", "B"), "");
}

} // namespace
