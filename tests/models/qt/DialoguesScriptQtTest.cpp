// The script steps driven offscreen as a user would: the yes/no, message and value steps, the
// QRB selection and new-file steps with "Nouveau dossier", the object-model chooser, and a whole
// script run through the Qt steps; Return and typing where each step puts the focus.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>

#include "database/qt/FAssistantRequete.h"
#include "dossier/DossierOuvert.h"
#include "inspector/qt/FAssistantID.h"
#include "models/DialoguesScript.h"
#include "models/MoteurScript.h"
#include "models/qt/DialoguesScriptQt.h"
#include "models/qt/FenAssistantChoixCondition.h"
#include "models/qt/FenAssistantCreationFichierQRB.h"
#include "models/qt/FenAssistantMessage.h"
#include "models/qt/FenAssistantParamVariable.h"
#include "models/qt/FenAssistantSelectionFichierQRB.h"
#include "models/qt/FenChoixAssistantObjet.h"
#include "models/qt/FenNouveauDossier.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "support/EnfantNomme.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A key pressed and released on the widget, as the keyboard sends it.
void Touche(QWidget* w, int touche, const QString& texte)
{
    // Each event goes straight to `w` through sendEvent, whichever widget holds the focus, and is
    // handled before the call returns. A caller can therefore check the effect on its next line,
    // but has to pick the focused widget itself.
    for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(t, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(w, &e);
    }
}

// Gives each test an open dossier in a temporary folder, published through the global
// DossierOuvert, and a message double in place of real message boxes. The dialogs under test reach
// both without being handed them, so a dialog may only be built once this constructor has run.
class DialoguesScript : public ::testing::Test {
protected:
    DialoguesScript()
    {
        // Making "ecrans" also makes crm/system/config above it, so the tests can write files into
        // either folder without further preparation.
        fs::create_directories(config() / "ecrans");
        dossier = std::make_unique<TDossierOuvert>((base.path() / "crm").string(), base.str(), "crm");
        DossierOuvert = dossier.get();
    }
    // The body of a destructor runs before the members are destroyed, so the global is back to
    // null before the dossier it points to is freed.
    ~DialoguesScript() override { DossierOuvert = nullptr; }
    fs::path config() const { return base.path() / "crm" / "system" / "config"; }

    // The order of these members matters, since they are destroyed from last to first: the message
    // service is uninstalled before its double goes, and the dossier is closed before its
    // temporary folder is removed.
    vttest::TempDir base;
    std::unique_ptr<TDossierOuvert> dossier;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
};

// exec() blocks until the dialog closes, so the user's actions are queued with QuandModal before
// it and run once a modal window of the given type is up. The same pattern serves in the tests
// below; queued after exec(), the actions would come too late.
TEST_F(DialoguesScript, YesNoMessageAndEscapeGiveTheStepResults)
{
    // A starting value that is neither "0" nor "1" proves that the click wrote the answer.
    std::string reponse = "x";
    {
        TFenAssistantChoixCondition d(nullptr, reponse);
        vttest::QuandModal<TFenAssistantChoixCondition>([](auto* f) { vttest::Enfant<QPushButton>(f, "btnNon")->click(); });
        // "Non" ends the dialog with 1, as a completed step: the choice is carried by `reponse`
        // and not by the result code. Going back has its own code, 3, checked below.
        EXPECT_EQ(d.exec(), 1);
        EXPECT_EQ(reponse, "0");
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Choix"));
    }
    {
        reponse = "";
        TFenAssistantChoixCondition d(nullptr, reponse);
        vttest::QuandModal<TFenAssistantChoixCondition>([](auto* f) { vttest::Enfant<QPushButton>(f, "btnPrecedent")->click(); });
        EXPECT_EQ(d.exec(), 3);
        EXPECT_EQ(reponse, "");   // back leaves the answer
    }
    TFenAssistantMessage m(nullptr, "Bonjour");
    EXPECT_EQ(vttest::Enfant<QLabel>(&m, "blocInfos")->text(), QStringLiteral("Bonjour"));
    vttest::QuandModal<TFenAssistantMessage>([](auto* f) {
        auto* btnOK = vttest::Enfant<QPushButton>(f, "btnOK");
        // Escape is sent to the button and not to the dialog, which covers the key being pressed
        // while a child has the focus. The dialog is a local of the test, so the button still
        // exists for the release even if the press has already ended exec().
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(btnOK, &appui);
        QApplication::sendEvent(btnOK, &relache);
    });
    EXPECT_EQ(m.exec(), plat::TDialogueBase::ResultatAnnule);
}

// Return on the yes/no step answers with the choice it shows: "Oui", or the answer given before
// when the user comes back to the step ("Non" for "0"); never "Précédent".
TEST_F(DialoguesScript, ReturnOnTheYesNoStepAnswersWithTheChoiceShown)
{
    TDialoguesScriptQt dialogues(plat::Service<TDialoguesAssistantID>(), [] { return nullptr; });
    // Each row holds the answer before the step, the answer expected after Return, and the button
    // expected to have the focus. With "0" the focus is on btnNon and Return leaves "0"; with an
    // empty answer it is on btnOui and Return writes "1".
    const struct {
        std::string avant, apres;
        const char* focus;
    } cas[] = {{"", "1", "btnOui"}, {"1", "1", "btnOui"}, {"0", "0", "btnNon"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        std::string reponse = c.avant;
        QString focus;
        vttest::QuandModal<TFenAssistantChoixCondition>([&](TFenAssistantChoixCondition* d) {
            // Having a focus widget is not enough: it must belong to this dialog's window. The
            // test waits for that because a window may get its focus some time after it is shown.
            const auto dansEtape = [d] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == d; };
            ASSERT_TRUE(vttest::Attends(dansEtape)) << "the focus in the step";
            QWidget* f = QApplication::focusWidget();
            // The name is noted before Return is sent, since Return may close the step and move
            // the focus elsewhere.
            focus = f->objectName();
            Touche(f, Qt::Key_Return, QStringLiteral("\r"));
            // If Return did not end the step, closing it here lets exec() return, so the test
            // fails on the checks below instead of blocking for good.
            if (d->isVisible())
                d->reject();
        });
        // Both answers give Suivant: the script goes on either way and reads the choice from
        // `reponse`.
        EXPECT_EQ(dialogues.ChoixCondition(TPresentationEtape{}, reponse, nullptr, nullptr), ResultatEtape::Suivant);
        EXPECT_EQ(reponse, c.apres);
        EXPECT_EQ(focus.toStdString(), c.focus);
    }
}

// The new-file step opens with the focus in its name box: what the user types is the name.
TEST_F(DialoguesScript, NewFileStepTakesTheTypedName)
{
    TDialoguesScriptQt dialogues(plat::Service<TDialoguesAssistantID>(), [] { return nullptr; });
    std::string chemin;
    QString nom;
    vttest::QuandModal<TFenAssistantCreationFichierQRB>([&](TFenAssistantCreationFichierQRB* d) {
        const auto dansEtape = [d] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == d; };
        ASSERT_TRUE(vttest::Attends(dansEtape)) << "the focus in the step";
        // Key code 0 is enough here because a line edit inserts the text carried by the event. The
        // focus widget is looked up again for each character, so letters would go astray, and the
        // check on `nom` fail, if the focus moved while typing.
        for (const QChar c : QStringLiteral("fiche"))
            Touche(QApplication::focusWidget(), 0, QString(c));
        // Read before Return, this is the bare name as typed. The extension shows up only in the
        // path handed back: "fiche" becomes "\fiche.qrb" after the folder.
        nom = vttest::Enfant<QLineEdit>(d, "edtNomFichierQRB")->text();
        Touche(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
        if (d->isVisible())
            d->reject();
    });
    EXPECT_EQ(dialogues.NouveauFichierQRB(config().string(), chemin), ResultatEtape::Suivant);
    EXPECT_EQ(nom, QStringLiteral("fiche"));
    EXPECT_EQ(chemin, config().string() + "\\fiche.qrb");
}

// The new-file step shows the folder it creates in as the system writes paths ("/" between its
// components), opened on the dossier's configuration folder as a script opens it, and after
// "Nouveau dossier".
TEST_F(DialoguesScript, NewFileStepShowsItsFolderInTheSystemsForm)
{
    TDialoguesScriptQt dialogues(plat::Service<TDialoguesAssistantID>(), [] { return nullptr; });
    std::string chemin;
    QString ouvert, cree;
    vttest::QuandModal<TFenAssistantCreationFichierQRB>([&](TFenAssistantCreationFichierQRB* d) {
        ouvert = vttest::Enfant<QLabel>(d, "lblDossierCourant")->text();
        // The inner action is queued while the outer step is open and before the click, because
        // the click opens the folder dialog and returns only once that dialog has closed. The
        // label read just after it thus shows the folder just entered.
        vttest::QuandModal<TFenNouveauDossier>([](auto* f) {
            vttest::Enfant<QLineEdit>(f, "edtNomDossier")->setText(QStringLiteral("fiches"));
            vttest::Enfant<QPushButton>(f, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(d, "btnNouveauDossier")->click();
        cree = vttest::Enfant<QLabel>(d, "lblDossierCourant")->text();
        // Abandoning the step does not undo "Nouveau dossier": the folder is still checked on disk
        // after the Annule result.
        d->reject();
    });
    EXPECT_EQ(dialogues.NouveauFichierQRB(RepConfigDossier(), chemin), ResultatEtape::Annule);
    EXPECT_EQ(ouvert.toStdString(), config().string());
    EXPECT_EQ(cree.toStdString(), (config() / "fiches").string());
    EXPECT_TRUE(fs::is_directory(config() / "fiches"));
}

// The options pass's query step: the query wizard as a model step over the step's own block,
// with the script's title and information; cancel ("Continuer SANS requête") writes nothing.
TEST_F(DialoguesScript, QueryStepOpensTheQueryWizardOverTheStep)
{
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=1\r\n[/tpl_config]\r\n"
                                "[/tpl_traitement]\r\n"));
    // `etape` is a block inside `doc`, so `doc` has to outlive it. The wizard's effect is checked
    // directly on this block.
    TtplBlocQRB* etape = doc.TrouveBloc("tpl_traitement", 0);
    ASSERT_TRUE(etape);
    TDialoguesScriptQt dialogues(plat::Service<TDialoguesAssistantID>(), [] { return nullptr; });
    // Cancel is tried first on purpose: accepting adds a tpl_requete block to the same step, and
    // the check that none was written would then fail.
    vttest::QuandModal<TFenAssistantRequete>([](TFenAssistantRequete* f) { vttest::Enfant<QPushButton>(*f, "btnAnnuler")->click(); });
    EXPECT_FALSE(dialogues.Requete(etape, "client", "Ma liste", "Choisissez"));
    EXPECT_EQ(etape->ChercheBloc("tpl_requete", true), nullptr);

    QString titre, infos, ok;
    vttest::QuandModal<TFenAssistantRequete>([&](TFenAssistantRequete* f) {
        // The texts are copied out while the wizard is open and compared after the call, when it
        // may no longer exist.
        titre = f->windowTitle();
        infos = vttest::Enfant<QLabel>(*f, "blocInfos")->text();
        ok = vttest::Enfant<QPushButton>(*f, "btnOK")->text();
        vttest::Enfant<QPushButton>(*f, "btnOK")->click();
    });
    EXPECT_TRUE(dialogues.Requete(etape, "client", "Ma liste", "Choisissez"));
    EXPECT_EQ(titre, QStringLiteral("Ma liste"));
    EXPECT_EQ(infos, QStringLiteral("Choisissez"));
    EXPECT_EQ(ok, QString::fromUtf8("Continuer AVEC requête"));
    EXPECT_NE(etape->ChercheBloc("tpl_requete", true), nullptr);
}

// The identifier step opens the zone-identifier wizard for the new zone, captioned as a model
// step; its answer goes back to the script, cancel abandons.
TEST_F(DialoguesScript, IdentifierStepOpensTheIdentifierWizard)
{
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n"
                                "[/tpl_traitement]\r\n"));
    TtplBlocQRB* ecran = doc.TrouveBloc("tpl_traitement", 0);
    ASSERT_TRUE(ecran);
    TDialoguesScriptQt dialogues(plat::Service<TDialoguesAssistantID>(), [] { return nullptr; });
    // The same presentation serves for both runs. Its title becomes the window title, and Fin set
    // to true is what makes the OK button read "Fin".
    TPresentationEtape p;
    p.Titre = "Zone du client";
    p.Fin = true;
    std::string id = "avant";
    vttest::QuandModal<TFenAssistantID>([](TFenAssistantID* f) { f->reject(); });
    EXPECT_EQ(dialogues.ChoixIdentifiant(p, ecran, nullptr, 2, true, id), ResultatEtape::Annule);

    QString titre, ok;
    vttest::QuandModal<TFenAssistantID>([&](TFenAssistantID* f) {
        auto* btnOK = vttest::Enfant<QPushButton>(f, "btnOK");
        titre = f->windowTitle();
        ok = btnOK->text();
        // A free identifier typed in capitals with an underscore comes back to the script exactly
        // as typed.
        vttest::Enfant<QLineEdit>(f, "edtIdentifiantLibre")->setText("NOM_CLIENT");
        btnOK->click();
    });
    EXPECT_EQ(dialogues.ChoixIdentifiant(p, ecran, nullptr, 2, true, id), ResultatEtape::Suivant);
    EXPECT_EQ(titre, QStringLiteral("Zone du client"));
    EXPECT_EQ(ok, QStringLiteral("Fin"));
    EXPECT_EQ(id, "NOM_CLIENT");
}

// The optional pointers choose the form the step takes: here an information text and the
// identifier mode are given, and the picture type is null, so the picture button is hidden.
TEST_F(DialoguesScript, ValueStepRequiresAValueAndMakesIdentifiers)
{
    std::string valeur, image;
    const std::string infos = "Code", id = "1";
    TFenAssistantParamVariable d(nullptr, valeur, &infos, &id, nullptr, image);
    // isVisibleTo tells whether the button would show once its dialog does. The dialog is not open
    // yet, so isVisible would be false for every child and prove nothing.
    EXPECT_FALSE(vttest::Enfant<QPushButton>(&d, "btnImageAssociee")->isVisibleTo(&d));
    vttest::QuandModal<TFenAssistantParamVariable>([](auto* f) {
        auto* btnOK = vttest::Enfant<QPushButton>(f, "btnOK");
        btnOK->click();   // empty: refused, the dialog stays
        vttest::Enfant<QLineEdit>(f, "edtParametre")->setText(QString::fromUtf8("élève n°1"));
        btnOK->click();
    });
    EXPECT_EQ(d.exec(), 1);
    // Exactly one message: the click on the empty box was refused with a warning, and the second
    // click went through without one.
    EXPECT_EQ(messages.messages.size(), 1u);
    // Message texts are byte strings in the ANSI code page, hence the single byte E8 for the
    // accented letter instead of its two UTF-8 bytes.
    EXPECT_EQ(messages.messages[0].texte, "Param\xE8tre obligatoire");
    // Traced from "élève n°1": each accented letter, the space and the degree sign become one
    // underscore apiece, the plain letters go to capitals and the digit stays, which gives _ L _ V
    // E _ N _ 1.
    EXPECT_EQ(valeur, "_L_VE_N_1");
}

// With a picture type and no information text, the value box is read-only and the information
// label hidden, so the value changes through the picture button and not by typing.
TEST_F(DialoguesScript, PictureStepReopensReadOnlyWithTheChosenPicture)
{
    const fs::path images = base.path() / "crm" / "system" / "images";
    fs::create_directories(images);
    std::string valeur = "logo.png", image;
    const std::string typeImage = "1";
    TFenAssistantParamVariable d(nullptr, valeur, nullptr, nullptr, &typeImage, image);
    auto* edtParametre = vttest::Enfant<QLineEdit>(&d, "edtParametre");
    EXPECT_TRUE(edtParametre->isReadOnly());
    EXPECT_FALSE(vttest::Enfant<QLabel>(&d, "blocInfos")->isVisibleTo(&d));
    const std::string choisi = (images / "autre.png").string();
    // ChoixFichier stands in for the file chooser, so no system dialog opens. The file it returns
    // is not on disk; the step keeps the choice all the same.
    d.ChoixFichier = [&](const std::string& dossierImages, const std::string&) {
        EXPECT_NE(dossierImages.find("system\\images"), std::string::npos);
        return choisi;
    };
    d.btnImageAssocieeClick();
    EXPECT_EQ(edtParametre->text(), QStringLiteral("autre.png"));
    vttest::QuandModal<TFenAssistantParamVariable>([](auto* f) { vttest::Enfant<QPushButton>(f, "btnOK")->click(); });
    EXPECT_EQ(d.exec(), 1);
    // One choice feeds two results: the value holds the file name alone, while `image` holds the
    // full path.
    EXPECT_EQ(valeur, "autre.png");
    EXPECT_EQ(image, choisi);
}

// The picture step says in French why the chosen picture cannot show: a missing file, a file
// that is no picture, a damaged picture.
TEST_F(DialoguesScript, PictureStepSaysInFrenchWhyAPictureCannotShow)
{
    const fs::path images = base.path() / "crm" / "system" / "images";
    fs::create_directories(images);
    vttest::WriteBytes(images / "texte.png", "pas une image");
    QImage bonne(8, 8, QImage::Format_RGB32);
    bonne.fill(Qt::red);
    ASSERT_TRUE(bonne.save(QString::fromStdString((images / "bonne.png").string())));
    // Sixty bytes hold the PNG signature (8 bytes) and the header chunk (25 bytes) but not the end
    // of the file. The format is therefore recognised while decoding fails, which tells a damaged
    // picture from a file that is no picture.
    vttest::WriteBytes(images / "abimee.png", vttest::ReadBytes(images / "bonne.png").substr(0, 60));
    // The step opens on a picture that does load. No message may come at that point, and the empty
    // preview checked in the loop then shows that a failed choice removes the picture shown
    // before.
    std::string valeur = "logo.png", image = (images / "bonne.png").string();
    const std::string typeImage = "1";
    TFenAssistantParamVariable d(nullptr, valeur, nullptr, nullptr, &typeImage, image);
    ASSERT_TRUE(messages.messages.empty());
    const std::string chemin = images.string() + "/";
    // Message paths have "/" before the file name. The accented ending goes through plat::Ansi
    // because this source is UTF-8 and the message is in the code page.
    const struct {
        const char* nom;
        std::string attendu;
    } cas[] = {
        {"absente.png", "Le fichier <" + chemin + "absente.png> est introuvable"},
        {"texte.png", "Le fichier <" + chemin + "texte.png> n'est pas une image d'un format reconnu"},
        {"abimee.png", "L'image <" + chemin + plat::Ansi("abimee.png> est endommagée")},
    };
    for (const auto& c : cas) {
        // Cleared for each case, so that the count of one below concerns this choice alone.
        messages.messages.clear();
        d.ChoixFichier = [&](const std::string&, const std::string&) { return (images / c.nom).string(); };
        d.btnImageAssocieeClick();
        ASSERT_EQ(messages.messages.size(), 1u) << c.nom;
        EXPECT_EQ(messages.messages[0].texte, c.attendu);
        EXPECT_TRUE(vttest::Enfant<QLabel>(&d, "apercuImage")->pixmap().isNull()) << c.nom;
    }
}

// Of the three files, those of type 2 and 0 are offered and the one of type 6 is left out. The
// list is filled by the constructor, so the files must be written before the dialog is built.
TEST_F(DialoguesScript, SelectionOffersListsAndFormsAndReportsTheTable)
{
    vttest::WriteBytes(config() / "ecrans" / "fiche.qrb",
                       "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\nTableBDD=CLIENTS\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n");
    vttest::WriteBytes(config() / "liste.qrb",
                       "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=0\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n");
    vttest::WriteBytes(config() / "agenda.qrb",
                       "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=6\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n");
    // The table starts with another value, so finding "CLIENTS" at the end proves that it was read
    // from the TableBDD line of the chosen file.
    std::string fichier, table = "avant";
    TFenAssistantSelectionFichierQRB d(nullptr, fichier, nullptr, table);
    auto* cboFichierQrbSaisie = vttest::Enfant<QComboBox>(&d, "cboFichierQrbSaisie");
    QStringList offerts;
    for (int i = 0; i < cboFichierQrbSaisie->count(); ++i)
        offerts << cboFichierQrbSaisie->itemText(i);
    // Files are named relative to the configuration folder, with "/" before the name when they lie
    // in a subfolder. Index 0, picked below, is therefore ecrans/fiche.qrb.
    EXPECT_EQ(offerts, (QStringList{"ecrans/fiche.qrb", "liste.qrb"}));
    vttest::QuandModal<TFenAssistantSelectionFichierQRB>([](auto* f) {
        auto* btnOK = vttest::Enfant<QPushButton>(f, "btnOK");
        btnOK->click();   // nothing chosen: refused
        vttest::Enfant<QComboBox>(f, "cboFichierQrbSaisie")->setCurrentIndex(0);
        btnOK->click();
    });
    EXPECT_EQ(d.exec(), 1);
    EXPECT_EQ(fichier, "ecrans/fiche.qrb");
    EXPECT_EQ(table, "CLIENTS");
}

TEST_F(DialoguesScript, NewFileStaysInItsFolderAddsTheExtensionAndAsksBeforeReplacing)
{
    const std::string racine = config().string();
    vttest::WriteBytes(config() / "existant.qrb", "x");
    std::string chemin;
    TFenAssistantCreationFichierQRB d(nullptr, racine, "*.qrb", chemin);
    // The list holds existant.qrb only: the "ecrans" folder beside it is not counted as a file.
    EXPECT_EQ(vttest::Enfant<QListWidget>(&d, "FileLIST")->count(), 1);
    d.DirectoryLISTChange((base.path() / "crm").string());   // above the base: back on it
    EXPECT_EQ(d.DossierCourant(), racine);

    // "Nouveau dossier": a name holding a separator is refused, a plain one is made and entered.
    vttest::QuandModal<TFenNouveauDossier>([](auto* f) {
        vttest::Enfant<QLineEdit>(f, "edtNomDossier")->setText(QStringLiteral("../dehors"));
        vttest::Enfant<QPushButton>(f, "btnOK")->click();
    });
    d.btnNouveauDossierClick();
    // From the configuration folder, "../dehors" would lead to crm/system/dehors, so that is the
    // place to look for a folder made by mistake.
    EXPECT_FALSE(fs::exists(base.path() / "crm" / "system" / "dehors"));
    vttest::QuandModal<TFenNouveauDossier>([](auto* f) {
        vttest::Enfant<QLineEdit>(f, "edtNomDossier")->setText(QStringLiteral("fiches"));
        vttest::Enfant<QPushButton>(f, "btnOK")->click();
    });
    d.btnNouveauDossierClick();
    EXPECT_TRUE(fs::is_directory(config() / "fiches"));
    EXPECT_EQ(d.DossierCourant(), racine + "\\fiches");

    // The answers to the two coming questions, used in order: the first OK is told no and the
    // second yes.
    messages.reponses = {false, true};
    // The dialog had moved into "fiches", where no existant.qrb lies. Without going back to the
    // root, the first OK would find nothing to replace and no question would be asked.
    d.DirectoryLISTChange(racine);
    vttest::QuandModal<TFenAssistantCreationFichierQRB>([](auto* f) {
        auto* btnOK = vttest::Enfant<QPushButton>(f, "btnOK");
        vttest::Enfant<QLineEdit>(f, "edtNomFichierQRB")->setText(QStringLiteral("existant"));
        btnOK->click();   // "Non": stays open
        btnOK->click();   // "Oui"
    });
    EXPECT_EQ(d.exec(), 1);
    // "existant" was typed without its extension, yet the question was asked: the extension is
    // added before looking for a file of that name.
    EXPECT_EQ(chemin, racine + "\\existant.qrb");
    EXPECT_EQ(messages.messages.back().titre, "Confirmation");

    std::string php;
    TFenAssistantCreationFichierQRB p(nullptr, racine, "*.php", php);
    // Set after construction and before exec(), this turns off the added extension: "mon outil"
    // becomes "mon_outil", its space replaced, with nothing appended even though the filter is
    // "*.php".
    p.ModeQRB = false;
    vttest::QuandModal<TFenAssistantCreationFichierQRB>([](auto* f) {
        vttest::Enfant<QLineEdit>(f, "edtNomFichierQRB")->setText(QString::fromUtf8("mon outil"));
        vttest::Enfant<QPushButton>(f, "btnOK")->click();
    });
    EXPECT_EQ(p.exec(), 1);
    EXPECT_EQ(php, racine + "\\mon_outil");
}

// The chooser tells its outcomes apart by result code: 1 for a model accepted from the list, 3 for
// direct access to the properties.
TEST_F(DialoguesScript, ObjectModelChooserGivesNameCancelOrDirectAccess)
{
    std::string nom;
    {
        TFenChoixAssistantObjet d(nullptr, nom, {"Champ", "Champ avec aide"});
        vttest::QuandModal<TFenChoixAssistantObjet>([](auto* f) {
            // Rows count from 0, so row 1 is the second model, "Champ avec aide".
            vttest::Enfant<QListWidget>(f, "lstChoixAssistantObjets")->setCurrentRow(1);
            vttest::Enfant<QPushButton>(f, "btnOK")->click();
        });
        EXPECT_EQ(d.exec(), 1);
        EXPECT_EQ(nom, "Champ avec aide");
    }
    TFenChoixAssistantObjet d(nullptr, nom, {"Champ"});
    vttest::QuandModal<TFenChoixAssistantObjet>([](auto* f) { vttest::Enfant<QPushButton>(f, "btnAccesDirectProprietes")->click(); });
    EXPECT_EQ(d.exec(), 3);
}

// Runs the engine, the Qt steps and the file writing together. The model asks for a text T and a
// yes/no C, then uses T as the title and keeps the line "Avec=1" only when C is "1".
TEST_F(DialoguesScript, AWholeScriptRunsThroughTheQtSteps)
{
    const std::string modele = (base.path() / "m.qrb_central").string();
    vttest::WriteBytes(modele, "<DEBUT_MACROS>\r\n"
                               "<MACRO>dlg-type=STORE_USER_DATA;dlg-var1=T;dlg-titre=Titre;dlg-infos=Le titre</MACRO>\r\n"
                               "<MACRO>dlg-type=AFFICHE_CHOIX_CONDITION;dlg-var1=C;dlg-bouton1=Avec;dlg-bouton2=Sans</MACRO>\r\n"
                               "<FIN_MACROS>\r\n"
                               "[tpl_general]\r\nTitre=%%T%%\r\n<CONDITION='%%C%%'='1'>\r\nAvec=1\r\n</CONDITION>\r\n"
                               "[/tpl_general]\r\n");
    TDialoguesScriptQt dialogues(plat::Service<TDialoguesAssistantID>());
    TMoteurScriptModele moteur(dialogues);
    TAppelScriptModele appel;
    appel.Modele = modele;
    // Puts the new-file step ahead of the model's own two, which is why it is the first dialog
    // awaited below.
    appel.EtapeNouveauFichier = true;
    // Each action queues the next one after its own click. That is early enough, because the
    // script opens its next dialog only once this action has returned and exec() has ended. The
    // nesting also fixes the order: file, value, then choice.
    vttest::QuandModal<TFenAssistantCreationFichierQRB>([this](auto* f) {
        vttest::Enfant<QLineEdit>(f, "edtNomFichierQRB")->setText(QStringLiteral("nouveau"));
        vttest::Enfant<QPushButton>(f, "btnOK")->click();
        vttest::QuandModal<TFenAssistantParamVariable>([this](auto* v) {
            EXPECT_EQ(v->windowTitle(), QStringLiteral("Titre"));
            EXPECT_EQ(vttest::Enfant<QLabel>(v, "blocInfos")->text(), QStringLiteral("Le titre"));
            vttest::Enfant<QLineEdit>(v, "edtParametre")->setText(QStringLiteral("Essai"));
            vttest::Enfant<QPushButton>(v, "btnOK")->click();
            vttest::QuandModal<TFenAssistantChoixCondition>([](auto* c) {
                auto* btnOui = vttest::Enfant<QPushButton>(c, "btnOui");
                // dlg-bouton1 names the "yes" button, so choosing "Avec" stores "1" in C.
                EXPECT_EQ(btnOui->text(), QStringLiteral("Avec"));
                btnOui->click();
            });
        });
    });
    std::string ecrit;
    // An assertion and not an expectation: if the script fails there may be no file to read back.
    ASSERT_TRUE(moteur.ExecuteScriptModele(&ecrit, appel));
    // With T as "Essai" and C as "1", the title is filled in and the conditional line kept. The
    // macros and condition tags are gone, and the lines inside the block are indented by four
    // spaces.
    EXPECT_EQ(vttest::ReadBytes(config() / "nouveau.qrb"),
              "[tpl_general]\r\n    Titre=Essai\r\n    Avec=1\r\n[/tpl_general]\r\n\r\n");
}

} // namespace
