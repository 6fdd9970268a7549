// The button zone on a real surface, drawn offscreen: its control from the registry, its caption,
// background and picture; and the editors of its inspector rows, driven as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "dossier/ParamGeneraux.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "platform/qt/DialoguesFichiersQt.h"
#include "tests/support/FauxDialoguesFichiers.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLBouton.h"
#include "zones/qt/AdvBouton.h"
#include "zones/qt/AdvImg.h"
#include "zones/qt/EditeursZonesQt.h"
#include "zones/qt/FParametresFichierUploade.h"
#include "zones/qt/FParametresImageFondBouton.h"
#include "zones/qt/FSaisieNomCle.h"
#include "zones/qt/InscriptionControles.h"

namespace {
namespace fs = std::filesystem;

using vttest::A;

// The smallest document the fixture needs: one tpl_traitement block with an empty form, which
// Place finds at index 0 and hands to the new zone.
std::string Ecran()
{
    return "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
           "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
           "[/tpl_traitement]\n";
}

// Gives each test a shown 400 x 300 surface and a registry filled with zone models and controls.
// GoogleTest builds a new fixture per test, so only the global pointers could carry over, and the
// destructor resets them.
class ZoneBoutonQt : public ::testing::Test {
protected:
    ZoneBoutonQt()
    {
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        DossierOuvert = &dossier;
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
        surface->show();
    }
    ~ZoneBoutonQt() override
    {
        // The surface goes first, taking its zones and controls, while the registry, folder and
        // styles still exist. The globals are cleared next, before the members they point to are
        // destroyed.
        surface.reset();
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    // Puts a button zone of 80 x 24 at (20, 20) on the surface and returns it ready, control
    // included. The static_cast relies on type 1009 being registered as TZoneTypeHTMLBouton.
    TZoneTypeHTMLBouton& Place(const std::string& caption)
    {
        auto* z = static_cast<TZoneTypeHTMLBouton*>(
            registre.CreeZone(1009, surface->DonneStructure(), doc->TrouveBloc("tpl_traitement", 0)));
        // The structure owns the zone from here on; z and the returned reference hold only as long
        // as the structure keeps it.
        surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = "BTN";
        *z->TexteBouton->DonneChaine(0) = caption;
        // Comes after the caption is set: the first test reads the caption from the control
        // straight after Place, without calling ActualiseControle.
        z->CreeControle(surface.get(), 20, 20, 80, 24);
        return *z;
    }
    // Writes css as the folder's stylesheet, loads it and publishes the result. Files must be on
    // disk before ChargeFeuillesStyle; a zone already placed takes the new style at its next
    // ActualiseControle.
    void Feuille(const std::string& css)
    {
        fs::create_directories(dir / "system" / "css");
        fs::create_directories(dir / "system" / "theme");
        vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", css);
        styles.ChargeFeuillesStyle(false);
        GestionnaireClasseCSS = &styles;
    }

    // Declaration order matters below: registre comes before installe, which holds its address,
    // and dir before dossier, which is built from its path. Destruction runs the other way round.
    EnvironnementZones env{{"FR", "RU"}};
    std::unique_ptr<TStructureQRB> doc = Document(Ecran());
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS styles;
    std::unique_ptr<SurfaceTestQt> surface;
};

// Takes one zone through the states of its background and picture, then copies it. The steps build
// on each other: the copy is made while class vert is still set and after the picture was removed.
TEST_F(ZoneBoutonQt, ControlShowsCaptionBackgroundAndPicture)
{
    fs::create_directories(dir / "system" / "images");
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "system" / "images" / "fond.png").string())));

    auto& z = Place("Valider");
    auto* c = dynamic_cast<TAdvBouton*>(z.DonneControle());
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->DonneTexte(), "Valider");

    // No background of its own: the surface shows through.
    z.ActualiseControle(true);
    EXPECT_TRUE(c->ParentBackground);
    Feuille("/*#{BUILDER-BOUTON}#*/\r\nbutton.vert\r\n{\r\nbackground-color: #00FF00;\r\npadding: 2px;\r\n}\r\n");
    z.ClasseCSS = "vert";
    z.Image = "fond.png";
    z.ActualiseControle(true);
    EXPECT_FALSE(c->ParentBackground);
    EXPECT_EQ(c->Couleur, QColor(0, 255, 0));
    // The class's 2px padding is added on both sides of the zone's own size: 80 + 2 + 2 = 84 and
    // 24 + 2 + 2 = 28.
    EXPECT_EQ(c->size(), QSize(84, 28));
    EXPECT_FALSE(c->Image->EstVide());
    EXPECT_EQ(c->Image->size(), QSize(20, 10));
    // The point is 60 right and 3 down from the button's corner at (20, 20). Pure green is
    // expected there, so neither the picture nor the caption may reach it.
    EXPECT_EQ(surface->grab().toImage().pixel(20 + 60, 20 + 3), qRgb(0, 255, 0));
    // A name of no file changes nothing; an empty one removes the picture.
    z.Image = "absent.png";
    z.ActualiseControle(true);
    EXPECT_FALSE(c->Image->EstVide());
    z.Image.clear();
    z.ActualiseControle(true);
    EXPECT_TRUE(c->Image->EstVide());

    // This copy belongs to the test body, so it is destroyed before the fixture's destructor
    // deletes the surface it was created on.
    TZoneTypeHTMLBouton copie(z, surface.get(), 30, 60, 80, 24, "BTN2");
    auto* cc = dynamic_cast<TAdvBouton*>(copie.DonneControle());
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->DonneTexte(), "Valider");
    // Matches the 2px padding of class vert, which z still carries when it is copied.
    EXPECT_EQ(cc->MargeGauche, 2);
}

// A grid without rows, to satisfy the button call: a label lookup finds nothing, so an editor
// cannot draw on neighbouring rows in these tests.
class GrilleVide : public TGrilleInspecteur {
public:
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

// Presses the row's "..." button and lets `pilote` drive the dialog it opens.
template <class Dialogue>
bool Appuie(TParamValeurInspecteur& ligne, std::string& cellule, std::function<void(Dialogue&)> pilote)
{
    // Done at each press, so a test does not depend on another one having registered the editors
    // before it.
    EnregistreEditeursZonesQt();
    // The dialog is modal and the button call below returns only once it closes. The driver is
    // therefore queued first and runs from the dialog's own event loop. A pilote has to end by
    // closing the dialog, with btnOK or btnAnnuler.
    QTimer::singleShot(0, [pilote] {
        // The cast gives null both when no modal window is open and when the one open is of
        // another type.
        auto* d = dynamic_cast<Dialogue*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        pilote(*d);
    });
    GrilleVide grille;
    // The tests expect true after btnOK and false after btnAnnuler.
    return AdvStringGridButtonClick(ligne, cellule, grille, nullptr);
}

// Makes `ligne` the inspector row of a button's background picture, naming `image`.
void LigneImageFond(TParamValeurInspecteur& ligne, const char* image)
{
    ligne.AvecEditeur = true;
    // This string selects the editor, so it has to lead to the dialog type that the caller gives
    // Appuie, here TFenParametresImageFondBouton.
    ligne.TypeEditeur = "ParametresImageFondBouton";
    ligne.Image.ImageFixe = image;
}

// Three presses on one row: cancel, choose another picture, then choose none. ligne and cellule
// carry over, so each press opens on what the one before left.
TEST(EditeursBouton, BackgroundPicture)
{
    vttest::FauxServiceMessages messages;
    // Messages are recorded in the fake, which lets the driver go on after a refusal and the test
    // read the texts afterwards.
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    vttest::FauxDialoguesFichiers fichiers;
    vttest::TempDir dir;
    TDossierOuvert dossier(dir.str(), dir.str(), "d");
    DossierOuvert = &dossier;
    fs::create_directories(dir / "system" / "images");
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // One picture lies in the image folder and the other outside it, at the root of dir, so that
    // choosing the second gives a name with no file in system/images.
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "system" / "images" / "ancien.png").string())));
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "ailleurs.png").string())));
    TParamValeurInspecteur ligne;
    LigneImageFond(ligne, "ancien.png");
    std::string cellule = "ancien.png";
    using D = TFenParametresImageFondBouton;

    EXPECT_FALSE(Appuie<D>(ligne, cellule, [](D& d) {
        EXPECT_TRUE(vttest::Enfant<QRadioButton>(d, "rbImageFond")->isChecked());
        EXPECT_FALSE(vttest::Enfant<QLabel>(d, "imgApercu")->pixmap().isNull());
        vttest::Enfant<QRadioButton>(d, "rbAucuneImage")->click();
        EXPECT_TRUE(vttest::Enfant<QLabel>(d, "imgApercu")->pixmap().isNull());
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    }));
    // The driver had switched to no picture before cancelling; the row keeps its name, so changes
    // in the dialog reach it only through btnOK.
    EXPECT_EQ(ligne.Image.ImageFixe, "ancien.png");
    EXPECT_TRUE(messages.messages.empty());

    // A picture without name is refused, the dialog stays open until it has one; a file chosen
    // outside the image folder keeps only its name.
    fichiers.reponses = {(dir / "ailleurs.png").string()};
    EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
        vttest::Enfant<QLineEdit>(d, "edtNomImageFixe")->clear();
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
        EXPECT_TRUE(d.isVisible());
        vttest::Enfant<QPushButton>(d, "btnImageAssociee")->click();
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtNomImageFixe")->text(), "ailleurs.png");
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    }));
    // The first message refuses the empty name. The second goes with ailleurs.png, which is
    // accepted all the same.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].texte, A("Nom de l'image"));
    EXPECT_EQ(ligne.Image.ImageFixe, "ailleurs.png");   // not in the folder: the preview says so
    EXPECT_EQ(cellule, "ailleurs.png");
    ASSERT_EQ(fichiers.demandes.size(), 1u);
    EXPECT_EQ(fichiers.demandes[0].genre, plat::GenreDialogueFichier::Ouvrir);
    // Compares the directories on disk rather than their spelling, so separators or a trailing
    // slash make no difference.
    EXPECT_TRUE(fs::equivalent(plat::CheminSysteme(fichiers.demandes[0].repertoire), dir / "system" / "images"));
    EXPECT_EQ(fichiers.demandes[0].filtres,
              (std::vector<std::string>{"Fichiers png (*.png)", "Fichiers jpg (*.jpg)"}));

    EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
        vttest::Enfant<QRadioButton>(d, "rbAucuneImage")->click();
        EXPECT_FALSE(vttest::Enfant<QLineEdit>(d, "edtNomImageFixe")->isEnabled());
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    }));
    // No picture is an empty name in the row but the word Aucune in the cell, so the cell's text
    // cannot be used as a file name.
    EXPECT_EQ(ligne.Image.ImageFixe, "");
    EXPECT_EQ(cellule, "Aucune");
    // The global points at a local of this test and must not outlive it.
    DossierOuvert = nullptr;
}

// The picture's file dialog, Qt's own as the program shows it, lists the files with their sizes,
// types and dates in French.
TEST(EditeursBouton, PictureFileDialogListsInFrench)
{
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    // The real service replaces the fake here, so that btnImageAssociee opens a QFileDialog whose
    // list can be read.
    plat::ServiceDialoguesFichiersQt dialogues;
    plat::ServiceInstalle<plat::ServiceDialoguesFichiers> installeDialogues{&dialogues};
    vttest::TempDir dir;
    TDossierOuvert dossier(dir.str(), dir.str(), "d");
    DossierOuvert = &dossier;
    const fs::path images = dir / "system" / "images";
    fs::create_directories(images / "vignettes");
    // A fixed modification time makes the date column predictable: it must read 17/12/2026 10:30.
    const QDateTime date(QDate(2026, 12, 17), QTime(10, 30));
    // The sizes fall on either side of 1024: 939 stays in bytes, while 1690 / 1024 = 1.65 is shown
    // as 1,65 ko. The content is only filler, so the type shown can come from nothing but the
    // extension.
    for (const auto& [nom, taille] : {std::pair{"photo.png", 939}, {"grande.png", 1690}}) {
        vttest::WriteBytes(images / nom, std::string(static_cast<size_t>(taille), 'x'));
        QFile f(QString::fromStdString((images / nom).string()));
        // setFileTime needs an open file. It comes after WriteBytes because writing would set the
        // modification time again.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
    }
    TParamValeurInspecteur ligne;
    LigneImageFond(ligne, "photo.png");
    std::string cellule = "photo.png";
    using D = TFenParametresImageFondBouton;

    QStringList entetes;
    std::map<QString, QStringList> lignes;   // name: size, type, date
    EXPECT_FALSE(Appuie<D>(ligne, cellule, [&](D& d) {
        // Two modal dialogs are nested here. The handler is set before the click, which blocks
        // until the handler rejects the file dialog; only then does the btnAnnuler click close the
        // outer one.
        vttest::QuandModal<QFileDialog>([&](QFileDialog* f) {
            auto* vue = f->findChild<QTreeView*>("treeView");
            ASSERT_NE(vue, nullptr);
            const QAbstractItemModel* m = vue->model();
            // Qt's file model fills its rows in the background, so they have to be waited for: two
            // pictures and the vignettes folder make 3.
            EXPECT_TRUE(vttest::Attends([&] { return m->rowCount(vue->rootIndex()) == 3; }))
                << "the three names of the folder listed";
            for (int c = 0; c < 4; ++c)
                entetes << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(vue->rootIndex()); ++r) {
                // Rows are counted and read under rootIndex, because the model covers the file
                // system as a tree and the view shows one folder of it.
                const auto texte = [&](int c) { return m->index(r, c, vue->rootIndex()).data().toString(); };
                // Keyed by name, so the checks do not depend on the order in which the dialog
                // sorts its rows.
                lignes[texte(0)] = {texte(1), texte(2), texte(3)};
            }
            f->reject();
        });
        vttest::Enfant<QPushButton>(d, "btnImageAssociee")->click();
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    }));
    EXPECT_EQ(entetes, (QStringList{"Nom", "Taille", "Type", QString::fromUtf8("Dernière modification")}));
    EXPECT_EQ(lignes["photo.png"], (QStringList{"939 octets", "image PNG", "17/12/2026 10:30"}));
    EXPECT_EQ(lignes["grande.png"], (QStringList{"1,65 ko", "image PNG", "17/12/2026 10:30"}));
    // value(1) gives an empty string when the row is missing, so the check fails cleanly instead
    // of reading out of range.
    EXPECT_EQ(lignes["vignettes"].value(1), "Dossier");
    EXPECT_EQ(ligne.Image.ImageFixe, "photo.png");
    DossierOuvert = nullptr;
}

// A description with a table DOCS holding a file, its name, size, type and date fields, and
// an open document with a list step and an input zone.
struct EnvironnementUpload {
    // Builds the description and the document, then publishes them through the globals the dialog
    // reads. An instance has to outlive the presses made in the test.
    EnvironnementUpload()
    {
        auto t = std::make_unique<TTableBDD>("docs");
        // DOC_FICHIER_NOM and MEMO_FICHIER_NOM differ in their type, A against M, which lets the
        // test check that the file name list offers just one of them.
        for (const auto& [nom, type] : {std::pair{"docs.ID_DOCS", "N"}, {"docs.PID_CLIENTS", "N"},
                                        {"docs.CONTENU", "L"}, {"docs.DOC_FICHIER_NOM", "A"},
                                        {"docs.MEMO_FICHIER_NOM", "M"}, {"docs.DOC_FICHIER_TAILLE", "N"},
                                        {"docs.DOC_FICHIER_TYPE", "A"}, {"docs.DOC_FICHIER_DATE", "T"}}) {
            auto c = std::make_unique<TChampBDD>(t.get());
            c->Nom = nom;
            c->Type = type;
            t->Champs.push_back(std::move(c));
        }
        // Moving the unique_ptr does not move the table itself, so the pointer each field received
        // from t.get() stays valid.
        bdd.Tables.push_back(std::move(t));
        // A second table without a field of type L; the dialog must leave it out of its table
        // list.
        auto simple = std::make_unique<TTableBDD>("clients");
        auto c = std::make_unique<TChampBDD>(simple.get());
        c->Nom = "clients.NOM";
        simple->Champs.push_back(std::move(c));
        bdd.Tables.push_back(std::move(simple));
        GestionnaireBDD = &bdd;
        ParamGeneraux = &generaux;
        // Block 0 is the list step LISTE; block 1 is the form FICHE on table DOCS, holding the
        // zone SAISIE1. The upload test relies on these names and on index 1.
        doc.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nNomCle=LISTE\r\nTypeTraitement=0\r\n[/tpl_config]\r\n"
                        "[/tpl_traitement]\r\n[tpl_traitement]\r\n[tpl_config]\r\nNomCle=FICHE\r\nTypeTraitement=2\r\n"
                        "TableBDD=DOCS\r\n[/tpl_config]\r\n[tpl_contexte]\r\n[tpl_formulaire]\r\n"
                        "[Type=OBJET_SAISIE_HTML,Id=SAISIE1,IdContainer=,X=1,Y=1,L=10,H=10]\r\n[/tpl_formulaire]\r\n"
                        "[/tpl_contexte]\r\n[/tpl_traitement]\r\n",
                        "ISO-8859-15");
        StructureQRBCourante = &doc;
    }
    ~EnvironnementUpload()
    {
        // Runs before the members are destroyed, so no global is left pointing at them.
        StructureQRBCourante = nullptr;
        GestionnaireBDD = nullptr;
        ParamGeneraux = nullptr;
    }
    TGestionnaireBDD bdd{"d"};
    TParamGeneraux generaux;
    TStructureQRB doc;
};

// Four presses on one row: cancel, store in a table, update the current record, store in a folder.
// Each starts from the values the previous one left, so a step cannot be moved or added without
// checking those after it.
TEST(EditeursBouton, UploadSettings)
{
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    EnvironnementUpload env;
    TParamValeurInspecteur ligne;
    ligne.AvecEditeur = true;
    ligne.TypeEditeur = "ParametresFichierUploade";
    ligne.Upload.FichierDansTable = true;
    ligne.Upload.TypeMiseAJour = true;
    ligne.Upload.TableUpload = "DOCS";
    ligne.Upload.ChampBinaire = "DOCS.CONTENU";
    ligne.Upload.ChampsInitialises[0] = "DOCS.PID_CLIENTS";
    ligne.Upload.ChampsInitialises[1] = "SAISIE1";
    ligne.Upload.RepDestinationBase = "<REP_DOSSIER_WORK_SYSTEM>";
    ligne.Upload.ActualiseListeStandard = "LISTE";
    ligne.Upload.AfficheObjetImage = "DISPARUE";
    ligne.Upload.LimiteTaille = "100";
    std::string cellule;
    using D = TFenParametresFichierUploade;

    EXPECT_FALSE(Appuie<D>(ligne, cellule, [](D& d) {
        EXPECT_TRUE(vttest::Enfant<QRadioButton>(d, "rbTable")->isChecked());
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboTableBDD")->count(), 1);   // only DOCS has a file field
        EXPECT_EQ(d.cboChampInitialise[0]->currentText(), "DOCS.PID_CLIENTS");
        // findText gives -1 for a text not in the list: ID_DOCS is not offered as a field to fill,
        // while PID_CLIENTS is.
        EXPECT_EQ(d.cboChampInitialise[0]->findText("DOCS.ID_DOCS"), -1);
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboChampNomFichier")->count(), 1);   // the memo of the same name is not offered
        EXPECT_EQ(d.cboValeurInitialisee[0]->currentText(), "SAISIE1");
        EXPECT_TRUE(vttest::Enfant<QWidget>(d, "pnlChampsInitialises")->isVisibleTo(&d));
        // Drops the table choice just before cancelling, so the check that the row still names
        // DOCS has a real change to withstand.
        vttest::Enfant<QComboBox>(d, "cboTableBDD")->setCurrentIndex(-1);
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    }));
    EXPECT_EQ(ligne.Upload.TableUpload, "DOCS");

    EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
        d.cboValeurInitialisee[11]->setCurrentIndex(d.cboValeurInitialisee[11]->findText("SAISIE1"));
        d.cboChampInitialise[11]->setCurrentIndex(d.cboChampInitialise[11]->findText("DOCS.CONTENU"));
        vttest::Enfant<QLineEdit>(d, "edtLimiteTaille")->setText("0");
        vttest::Enfant<QCheckBox>(d, "cacCreationVignette")->click();
        // Index 0 is the first field offered on this line; the last check of this step shows which
        // one it is, DOCS.DOC_FICHIER_NOM.
        d.cboChampsVignette[1]->setCurrentIndex(0);
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    }));
    EXPECT_EQ(cellule, A("Fichier encapsulé dans la table"));
    // The row said DOCS and the description says docs: the table was found in spite of the case,
    // and btnOK stored the description's spelling. Field names keep the upper-case prefix.
    EXPECT_EQ(ligne.Upload.TableUpload, "docs");
    EXPECT_EQ(ligne.Upload.ChampBinaire, "DOCS.CONTENU");
    EXPECT_EQ(ligne.Upload.ChampsInitialises[1], "SAISIE1");
    EXPECT_EQ(ligne.Upload.ChampsInitialises[22], "DOCS.CONTENU");
    EXPECT_EQ(ligne.Upload.ChampsInitialises[23], "SAISIE1");
    // The destination folder set at the start is dropped, as the file now goes into the table.
    EXPECT_EQ(ligne.Upload.RepDestinationBase, "");
    EXPECT_EQ(ligne.Upload.ActualiseListeStandard, "LISTE");
    EXPECT_EQ(ligne.Upload.AfficheObjetImage, "");   // no longer a zone of the QRB
    // The limit typed as 0 is stored as an empty text, replacing the 100 the row began with.
    EXPECT_EQ(ligne.Upload.LimiteTaille, "");
    EXPECT_TRUE(ligne.Upload.CreationVignette);
    EXPECT_EQ(ligne.Upload.ChampNomVignette, "DOCS.DOC_FICHIER_NOM");

    // "Mettre à jour la fiche courante" takes the form's table.
    ligne.BlocQRB = env.doc.TrouveBloc("tpl_traitement", 1);
    // Depends on BlocQRB being set: block 1 names TableBDD=DOCS, and the dialog takes its table
    // from there and locks the list.
    EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
        vttest::Enfant<QRadioButton>(d, "rbMiseAJourFiche")->click();
        EXPECT_FALSE(vttest::Enfant<QComboBox>(d, "cboTableBDD")->isEnabled());
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboTableBDD")->currentText(), "docs");
        EXPECT_FALSE(vttest::Enfant<QWidget>(d, "pnlChampsInitialises")->isVisibleTo(&d));
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    }));
    EXPECT_FALSE(ligne.Upload.TypeMiseAJour);
    // The pairs are not kept when the current record is updated: their panel is hidden and SAISIE1
    // is gone from the row.
    EXPECT_EQ(ligne.Upload.ChampsInitialises[1], "");

    // Into a folder: the table, its fields and the pairs are cleared, a new record is the rule.
    EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
        vttest::Enfant<QRadioButton>(d, "rbRepertoire")->click();
        EXPECT_FALSE(vttest::Enfant<QWidget>(d, "pnlTable")->isVisibleTo(&d));
        EXPECT_TRUE(vttest::Enfant<QWidget>(d, "pnlRepertoire")->isVisibleTo(&d));
        // The row's own folder was emptied by the second press, so this text is the dialog's
        // default. btnOK then stores it, as checked below.
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboRepDestinationBase")->currentText(), "<REP_DOSSIER_WORK_SYSTEM>");
        auto* cboAfficheObjetSaisie = vttest::Enfant<QComboBox>(d, "cboAfficheObjetSaisie");
        cboAfficheObjetSaisie->setCurrentIndex(cboAfficheObjetSaisie->findText("SAISIE1"));
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    }));
    EXPECT_EQ(cellule, A("Fichier dans un répertoire"));
    EXPECT_FALSE(ligne.Upload.FichierDansTable);
    // It was false after the previous press; choosing a folder sets it back to true.
    EXPECT_TRUE(ligne.Upload.TypeMiseAJour);
    EXPECT_EQ(ligne.Upload.TableUpload, "");
    EXPECT_EQ(ligne.Upload.ChampBinaire, "");
    EXPECT_EQ(ligne.Upload.ChampsInitialises[0], "");
    EXPECT_EQ(ligne.Upload.RepDestinationBase, "<REP_DOSSIER_WORK_SYSTEM>");
    EXPECT_EQ(ligne.Upload.AfficheObjetSaisie, "SAISIE1");
    EXPECT_EQ(ligne.Upload.ActualiseListeStandard, "");
    // None of the four presses may raise a message, the unknown zone DISPARUE included.
    EXPECT_TRUE(messages.messages.empty());
}

// The help key name (a task row opens the task list, tested with the tasks).
TEST(EditeursBouton, HelpKeyName)
{
    // SCOPED_TRACE adds the editor type to a failure's text, which tells entries apart if the list
    // grows.
    for (const char* type : {"Aide"}) {
        SCOPED_TRACE(type);
        TParamValeurInspecteur ligne;
        ligne.AvecEditeur = true;
        ligne.TypeEditeur = type;
        ligne.Libelle = "Nom";
        std::string cellule = "AVANT";
        using D = TFenSaisieNomCle;
        EXPECT_FALSE(Appuie<D>(ligne, cellule, [](D& d) {
            // The starting text comes from the cell, as the row carries only its label and editor
            // type.
            EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtNom")->text(), "AVANT");
            vttest::Enfant<QLineEdit>(d, "edtNom")->setText("X");
            vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
        }));
        EXPECT_EQ(cellule, "AVANT");
        EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
            // Blanks around the name are trimmed when it is accepted: "  TACHE2 " reaches the cell
            // as "TACHE2".
            vttest::Enfant<QLineEdit>(d, "edtNom")->setText("  TACHE2 ");
            vttest::Enfant<QPushButton>(d, "btnOK")->click();
        }));
        EXPECT_EQ(cellule, "TACHE2");
    }
}

} // namespace
