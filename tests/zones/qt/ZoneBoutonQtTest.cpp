// The button zone on a real surface, drawn offscreen: its control from the registry, its caption,
// background and picture; and the editors of its inspector rows, driven as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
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
using namespace plat::litteraux;
namespace fs = std::filesystem;

std::string A(std::string_view v)
{
    return std::string(v);
}

std::string Ecran()
{
    return "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
           "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
           "[/tpl_traitement]\n";
}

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
        surface.reset();
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    TZoneTypeHTMLBouton& Place(const std::string& caption)
    {
        auto* z = static_cast<TZoneTypeHTMLBouton*>(
            registre.CreeZone(1009, surface->DonneStructure(), doc->TrouveBloc("tpl_traitement", 0)));
        surface->DonneStructure()->AjouteZone(z);
        z->Id = "BTN";
        *z->TexteBouton->DonneChaine(0) = caption;
        z->CreeControle(surface.get(), 20, 20, 80, 24);
        return *z;
    }
    void Feuille(const std::string& css)
    {
        fs::create_directories(dir / "system" / "css");
        fs::create_directories(dir / "system" / "theme");
        vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", css);
        styles.ChargeFeuillesStyle(false);
        GestionnaireClasseCSS = &styles;
    }

    EnvironnementZones env{{"FR", "RU"}};
    std::unique_ptr<TStructureQRB> doc = Document(Ecran());
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS styles;
    std::unique_ptr<SurfaceTestQt> surface;
};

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
    EXPECT_EQ(c->size(), QSize(84, 28));
    EXPECT_FALSE(c->Image->EstVide());
    EXPECT_EQ(c->Image->size(), QSize(20, 10));
    EXPECT_EQ(surface->grab().toImage().pixel(20 + 60, 20 + 3), qRgb(0, 255, 0));
    // A name of no file changes nothing; an empty one removes the picture.
    z.Image = "absent.png";
    z.ActualiseControle(true);
    EXPECT_FALSE(c->Image->EstVide());
    z.Image.clear();
    z.ActualiseControle(true);
    EXPECT_TRUE(c->Image->EstVide());

    TZoneTypeHTMLBouton copie(z, surface.get(), 30, 60, 80, 24, "BTN2");
    auto* cc = dynamic_cast<TAdvBouton*>(copie.DonneControle());
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->DonneTexte(), "Valider");
    EXPECT_EQ(cc->MargeGauche, 2);
}

class GrilleVide : public TGrilleInspecteur {
public:
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

// Presses the row's "..." button and lets `pilote` drive the dialog it opens.
template <class Dialogue>
bool Appuie(TParamValeurInspecteur& ligne, std::string& cellule, std::function<void(Dialogue&)> pilote)
{
    EnregistreEditeursZonesQt();
    QTimer::singleShot(0, [pilote] {
        auto* d = dynamic_cast<Dialogue*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        pilote(*d);
    });
    GrilleVide grille;
    return AdvStringGridButtonClick(ligne, cellule, grille, nullptr);
}

TEST(EditeursBouton, BackgroundPicture)
{
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    TParamValeurInspecteur ligne;
    ligne.AvecEditeur = true;
    ligne.TypeEditeur = "ParametresImageFondBouton";
    ligne.ImageFixe = "ancien.png";
    std::string cellule = "ancien.png";
    using D = TFenParametresImageFondBouton;

    EXPECT_FALSE(Appuie<D>(ligne, cellule, [](D& d) {
        EXPECT_TRUE(d.rbImageFond->isChecked());
        d.rbAucuneImage->click();
        d.btnAnnuler->click();
    }));
    EXPECT_EQ(ligne.ImageFixe, "ancien.png");

    // A picture without name is refused, the dialog stays open until it has one.
    EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
        d.edtNomImageFixe->clear();
        d.btnOK->click();
        EXPECT_TRUE(d.isVisible());
        d.edtNomImageFixe->setText("nouveau.png");
        d.btnOK->click();
    }));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, A("Nom de l'image"_ansi));
    EXPECT_EQ(ligne.ImageFixe, "nouveau.png");
    EXPECT_EQ(cellule, "nouveau.png");

    EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
        d.rbAucuneImage->click();
        EXPECT_FALSE(d.edtNomImageFixe->isEnabled());
        d.btnOK->click();
    }));
    EXPECT_EQ(ligne.ImageFixe, "");
    EXPECT_EQ(cellule, "Aucune");
}

TEST(EditeursBouton, UploadSettings)
{
    TParamValeurInspecteur ligne;
    ligne.AvecEditeur = true;
    ligne.TypeEditeur = "ParametresFichierUploade";
    ligne.FichierDansTable = true;
    ligne.TypeMiseAJour = true;
    ligne.TableUpload = "DOCS";
    ligne.ChampBinaire = "DOCS.CONTENU";
    ligne.ChampsInitialises[0] = "DOCS.CLIENT";
    ligne.ChampsInitialises[1] = "CLIENT.CODE";
    ligne.RepDestinationBase = "<REP_DOSSIER_WORK_SYSTEM>";
    ligne.ActualiseListeStandard = "LISTE";
    ligne.LimiteTaille = "100";
    std::string cellule;
    using D = TFenParametresFichierUploade;

    EXPECT_FALSE(Appuie<D>(ligne, cellule, [](D& d) {
        EXPECT_TRUE(d.rbTable->isChecked());
        EXPECT_EQ(d.edtChampInitialise[0]->text(), "DOCS.CLIENT");
        EXPECT_TRUE(d.edtValeurInitialisee[0]->isEnabled());
        d.edtTableBDD->setText("AUTRE");
        d.btnAnnuler->click();
    }));
    EXPECT_EQ(ligne.TableUpload, "DOCS");

    // Unchanged table settings come back as they were, with the folder settings cleared.
    EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
        d.edtValeurInitialisee[11]->setText("V12");
        d.edtChampInitialise[11]->setText("DOCS.NOTE");
        d.edtLimiteTaille->setText("0");
        d.cacCreationVignette->setChecked(true);
        d.edtChampsVignette[1]->setText("DOCS.VNOM");
        d.btnOK->click();
    }));
    EXPECT_EQ(cellule, A("Fichier encapsulé dans la table"_ansi));
    EXPECT_EQ(ligne.TableUpload, "DOCS");
    EXPECT_EQ(ligne.ChampBinaire, "DOCS.CONTENU");
    EXPECT_EQ(ligne.ChampsInitialises[1], "CLIENT.CODE");
    EXPECT_EQ(ligne.ChampsInitialises[22], "DOCS.NOTE");
    EXPECT_EQ(ligne.ChampsInitialises[23], "V12");
    EXPECT_EQ(ligne.RepDestinationBase, "");
    EXPECT_EQ(ligne.ActualiseListeStandard, "LISTE");
    EXPECT_EQ(ligne.LimiteTaille, "");
    EXPECT_TRUE(ligne.CreationVignette);
    EXPECT_EQ(ligne.ChampNomVignette, "DOCS.VNOM");

    // Into a folder: the table, its fields and the pairs are cleared, a new record is the rule.
    EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
        d.rbRepertoire->click();
        EXPECT_FALSE(d.edtTableBDD->isEnabled());
        EXPECT_TRUE(d.edtRepDestinationBase->isEnabled());
        d.edtRepDestinationBase->setText("<REP_DOSSIER_WORK_SYSTEM>");
        d.edtRepDestinationRelatif->setText("photos");
        d.edtAfficheObjetSaisie->setText("SAISIE1");
        d.btnOK->click();
    }));
    EXPECT_EQ(cellule, A("Fichier dans un répertoire"_ansi));
    EXPECT_FALSE(ligne.FichierDansTable);
    EXPECT_TRUE(ligne.TypeMiseAJour);
    EXPECT_EQ(ligne.TableUpload, "");
    EXPECT_EQ(ligne.ChampBinaire, "");
    EXPECT_EQ(ligne.ChampsInitialises[0], "");
    EXPECT_EQ(ligne.RepDestinationBase, "<REP_DOSSIER_WORK_SYSTEM>");
    EXPECT_EQ(ligne.RepDestinationRelatif, "photos");
    EXPECT_EQ(ligne.AfficheObjetSaisie, "SAISIE1");
    EXPECT_EQ(ligne.ActualiseListeStandard, "");
}

TEST(EditeursBouton, TaskAndHelpKeyNames)
{
    for (const char* type : {"Lien", "Aide"}) {
        SCOPED_TRACE(type);
        TParamValeurInspecteur ligne;
        ligne.AvecEditeur = true;
        ligne.TypeEditeur = type;
        ligne.Libelle = "Nom";
        std::string cellule = "AVANT";
        using D = TFenSaisieNomCle;
        EXPECT_FALSE(Appuie<D>(ligne, cellule, [](D& d) {
            EXPECT_EQ(d.edtNom->text(), "AVANT");
            d.edtNom->setText("X");
            d.btnAnnuler->click();
        }));
        EXPECT_EQ(cellule, "AVANT");
        EXPECT_TRUE(Appuie<D>(ligne, cellule, [](D& d) {
            d.edtNom->setText("  TACHE2 ");
            d.btnOK->click();
        }));
        EXPECT_EQ(cellule, "TACHE2");
    }
}

} // namespace
