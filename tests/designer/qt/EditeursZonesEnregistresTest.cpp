// The "..." editors of three zones driven from the zone's own inspector, as a user does it: a
// double click on the zone in its design window, the row's button, the dialog, OK twice; then the
// whole QRB saved and compared with the expected bytes. Cancel in the dialog changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "inspector/ModeleInspecteur.h"
#include "inspector/qt/FParametresImages.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "shell/qt/FenPrinc.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/shell/qt/FenPrincDossier.h"
#include "tests/support/TextesTest.h"
#include "zones/AdvControle.h"
#include "zones/DispatchEditeurs.h"
#include "zones/RegistreZones.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/EditeursZonesQt.h"
#include "zones/qt/FParametresFichierUploade.h"
#include "zones/qt/FProprietesRadio.h"
#include "zones/qt/InscriptionControles.h"

namespace {

using vttest::Crlf;


// The fixture is cut in two at the point where the radio dialog adds its block: the expected text
// of the test reuses Debut as it is and puts [tpl_groupe_radios] between the step's settings and
// [tpl_contexte].
const std::string Debut = "[tpl_general]\n"
                          "    TypePanneau=1\n"
                          "[/tpl_general]\n"
                          "[tpl_traitement]\n"
                          "    [tpl_config]\n"
                          "        TypeTraitement=2\n"
                          "        LargeurFenetre=600\n"
                          "    [/tpl_config]\n";
// The three zones lie one below the other (y 10 to 30, 50 to 90 and 120 to 220), so the centre of
// one never falls on another. CHOIX has no radio values at the start.
const std::string Formulaire =
    "    [tpl_contexte]\n"
    "        [tpl_formulaire:Hauteur=300]\n"
    "            [Type=OBJET_BOUTON_HTML,Id=ENVOI,Left=10,Top=10,Width=80,Height=20,TexteBouton|FR=Envoyer,"
    "TypeBouton=UploadFichierLocal,RepertoireBaseUpload=<REP_DOSSIER_WORK_SYSTEM>,CoefZoomSmartphone=1.25]\n"
    "            [Type=OBJET_BOUTON_RADIO,Id=CHOIX,Left=10,Top=50,Width=80,Height=40]\n"
    "            [Type=OBJET_IMAGE_HTML,Id=LOGO,Left=10,Top=120,Width=100,Height=100]\n"
    "        [/tpl_formulaire]\n"
    "    [/tpl_contexte]\n"
    "[/tpl_traitement]\n"
    "\n";

// Presses the "..." of the row of that caption in the first modal inspector, runs `dialogue` on
// the editor that opens, then presses the inspector's OK.
class ScriptInspecteur {
public:
    // The timer runs from construction, so the object must exist before the double click that
    // opens the modal inspector: that click does not return while the inspector is open, and the
    // script plays from inside the inspector's event loop.
    ScriptInspecteur(std::string libelle, std::function<void(QWidget*)> dialogue)
        : libelle_(std::move(libelle)), dialogue_(std::move(dialogue))
    {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<TInspecteurObjets*>(QApplication::activeModalWidget());
            // The timer keeps ticking while the dialogs are open. The cast rejects ticks where
            // another dialog is on top, and joue_ keeps the script from being played a second time
            // once the inspector is active again.
            if (!d || joue_)
                return;
            joue_ = true;
            TListeLignesInspecteur& lignes = *d->ListeLignes();
            for (int i = 0; i < static_cast<int>(lignes.size()); ++i)
                if (lignes[i] && lignes[i]->Libelle == libelle_) {
                    // Queued before the click because the click blocks while the editor is open;
                    // the zero timer then fires in the editor's own event loop.
                    QTimer::singleShot(0, &minuterie_, [this] {
                        // The pointer is stored before dialogue_ closes the editor. Afterwards it
                        // is compared with nullptr and not followed, as the dialog may be gone.
                        editeurVu_ = QApplication::activeModalWidget();
                        dialogue_(editeurVu_);
                    });
                    const QModelIndex cellule = d->AdvStringGrid->model()->index(i, ColonneBouton);
                    // Scrolling has to come before visualRect, which gives the cell's place for
                    // the current scroll position and in viewport coordinates; that is also why
                    // the click goes to the viewport.
                    d->AdvStringGrid->scrollTo(cellule);
                    const QRect r = d->AdvStringGrid->visualRect(cellule);
                    QTest::mouseClick(d->AdvStringGrid->viewport(), Qt::LeftButton, {},
                                      TDelegueInspecteur::RectangleBouton(r).center());
                    break;
                }
            // Reached once the editor has closed, and also when no row has the caption. In that
            // second case the inspector still closes, and Edite reports the failure through
            // EditeurVu instead of waiting on an open dialog.
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        });
        minuterie_.start(10);
    }
    bool Joue() const { return joue_; }
    bool EditeurVu() const { return editeurVu_ != nullptr; }

private:
    std::string libelle_;
    std::function<void(QWidget*)> dialogue_;
    bool joue_ = false;
    QWidget* editeurVu_ = nullptr;
    // Declared last, so it is destroyed first: its callbacks use the members above and are gone
    // before them.
    QTimer minuterie_;
};

// ServicesFenPrinc is a base class, so its services are built before the main window below and
// outlive it.
class EditeursZonesEnregistres : public ::testing::Test, protected vttest::ServicesFenPrinc {
protected:
    void SetUp() override
    {
        // As the entry point registers them.
        EnregistreEditeursInspecteurQt();
        EnregistreEditeursZonesQt();
        std::filesystem::create_directories(base.path() / "crm" / "system" / "config");
        std::filesystem::create_directories(base.path() / "crm" / "system" / "images");
        // The literal is split after \xE7 because a hex escape takes in every hex digit that
        // follows, and the "a" of "ais" is one. FR is the one language declared, which is why the
        // radio value dialog is expected to offer a single text box.
        vttest::WriteBytes(base.path() / "crm" / "system" / "config.conf", "[GENERAL]\r\nLangues=FR,fran\xE7" "ais\r\n");
        chemin = (base.path() / "crm" / "system" / "config" / "ecran.qrb").string();
        vttest::WriteBytes(chemin, Crlf(Debut + Formulaire));
        fen.resize(1000, 700);
        fen.show();
        g = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        g->CheminQRB = chemin;
        // Loading must succeed here: Edite finds the forms through StructureQRBCourante. A fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    }
    // The manager goes first, while the main window and the installed services still exist.
    void TearDown() override { g.reset(); }

    // Double-clicks the zone of that identifier in its design window, with the script running.
    void Edite(const std::string& id, const std::string& libelle, std::function<void(QWidget*)> dialogue)
    {
        std::vector<TFormulaireQRB*> formulaires;
        StructureQRBCourante->RecenseFormulaires(formulaires);
        ASSERT_FALSE(formulaires.empty());
        auto* fenetre = dynamic_cast<TFenetreIntegreeQt*>(formulaires[0]->Fenetre);
        ASSERT_NE(fenetre, nullptr);
        TTableauZoneType* zone = nullptr;
        for (TTableauZoneType* z : fenetre->DonneStructure()->DonneListeZones())
            if (z->Id == id)
                zone = z;
        ASSERT_NE(zone, nullptr) << id;
        const TAdvControle* c = zone->DonneControle();
        // The middle of the zone from its control's own geometry: ENVOI gives (10 + 80/2, 10 +
        // 20/2) = (50, 20), used as a position in the design window.
        const QPoint centre(c->DonneGauche() + c->DonneLargeur() / 2, c->DonneHaut() + c->DonneHauteur() / 2);
        QTest::mousePress(fenetre, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(fenetre, Qt::LeftButton, {}, centre);
        // Must be created before the double click, which opens the inspector the script is waiting
        // for.
        ScriptInspecteur script(libelle, std::move(dialogue));
        QTest::mouseDClick(fenetre, Qt::LeftButton, {}, centre);
        // Waits until the script has played and no modal dialog remains, since the script is a
        // local object that its pending callbacks still use.
        ASSERT_TRUE(vttest::Attends([&] { return script.Joue() && !QApplication::activeModalWidget(); }));
        EXPECT_TRUE(script.EditeurVu()) << libelle;
    }
    std::string Enregistre()
    {
        // Marked modified whether or not an edit did so, because the comparisons with unchanged
        // bytes need a save too.
        g->MarqueModifie(true);
        EXPECT_TRUE(g->EnregistreQRB());
        return vttest::ReadBytes(chemin);
    }

    TServiceInspecteurQt inspecteur;
    // Holds the address of inspecteur, so it is declared after it and removed before it.
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    vttest::TempDir base;
    TFenPrinc fen;
    TFenPrincInstallee fenInstallee{fen};
    std::string chemin;
    std::unique_ptr<TGestionnaireFenetrePerso> g;
};

TEST_F(EditeursZonesEnregistres, UploadRadioAndPictureDialogsSaveTheWholeQrb)
{
    // The fixture itself reads and writes back unchanged.
    ASSERT_EQ(Enregistre(), Crlf(Debut + Formulaire));

    // Cancel in each dialog, OK in the inspector: the same bytes.
    Edite("ENVOI", "Param\xE8tres", [](QWidget* w) {
        auto* d = qobject_cast<TFenParametresFichierUploade*>(w);
        ASSERT_NE(d, nullptr);
        vttest::Enfant<QLineEdit>(*d, "edtExtensionsAutorisees")->setText("exe");
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    Edite("LOGO", "Param\xE8tres", [](QWidget* w) {
        // ENVOI and LOGO have a row with the same caption, so the cast also proves that the editor
        // of the right zone opened.
        auto* d = qobject_cast<TFenParametresImages*>(w);
        ASSERT_NE(d, nullptr);
        d->radGenres[0]->click();
        vttest::Enfant<QLineEdit>(d, "edtNomImageFixe")->setText("x.png");
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    });
    EXPECT_EQ(Enregistre(), Crlf(Debut + Formulaire));

    // Upload: allowed extensions, renaming allowed.
    Edite("ENVOI", "Param\xE8tres", [](QWidget* w) {
        auto* d = qobject_cast<TFenParametresFichierUploade*>(w);
        ASSERT_NE(d, nullptr);
        vttest::Enfant<QLineEdit>(*d, "edtExtensionsAutorisees")->setText("pdf;png");
        vttest::Enfant<QCheckBox>(*d, "cacAutorisationRenommerOk")->setChecked(true);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    // Radio buttons: one value added.
    Edite("CHOIX", "Param\xE9trage des boutons radios", [](QWidget* w) {
        auto* d = qobject_cast<TFenProprietesRadio*>(w);
        ASSERT_NE(d, nullptr);
        // The same order as in the script: the value dialog opened by btnAjouter blocks its click,
        // so the code that fills it is queued first. btnOK of the outer dialog is then pressed
        // after the value is entered.
        QTimer::singleShot(0, [] {
            auto* v = qobject_cast<TFenValeurRadio*>(QApplication::activeModalWidget());
            ASSERT_NE(v, nullptr);
            vttest::Enfant<QLineEdit>(*v, "edtCode")->setText("O");
            ASSERT_EQ(v->edtTextes.size(), 1u);
            v->edtTextes[0]->setText("Oui");
            vttest::Enfant<QPushButton>(*v, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    // Picture: a fixed picture.
    Edite("LOGO", "Param\xE8tres", [](QWidget* w) {
        auto* d = qobject_cast<TFenParametresImages*>(w);
        ASSERT_NE(d, nullptr);
        d->radGenres[0]->click();
        vttest::Enfant<QLineEdit>(d, "edtNomImageFixe")->setText("logo.png");
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });

    // ENVOI gains its two keys before CoefZoomSmartphone and LOGO gains Image at the end of its
    // line. The CHOIX line does not change: its value goes to a separate block, tied to the zone
    // by NomCle=CHOIX.
    const std::string attendu = Crlf(
        Debut +
        "    [tpl_groupe_radios]\n"
        "        [tpl_config]\n"
        "            NomCle=CHOIX\n"
        "        [/tpl_config]\n"
        "        [tpl_radio]\n"
        "            [tpl_config]\n"
        "                Code=O\n"
        "                Texte|FR=Oui\n"
        "            [/tpl_config]\n"
        "        [/tpl_radio]\n"
        "    [/tpl_groupe_radios]\n"
        "    [tpl_contexte]\n"
        "        [tpl_formulaire:Hauteur=300]\n"
        "            [Type=OBJET_BOUTON_HTML,Id=ENVOI,Left=10,Top=10,Width=80,Height=20,TexteBouton|FR=Envoyer,"
        "TypeBouton=UploadFichierLocal,RepertoireBaseUpload=<REP_DOSSIER_WORK_SYSTEM>,"
        "ExtensionsFichiersAutorisees=pdf;png,RenommerFichierOk=1,CoefZoomSmartphone=1.25]\n"
        "            [Type=OBJET_BOUTON_RADIO,Id=CHOIX,Left=10,Top=50,Width=80,Height=40]\n"
        "            [Type=OBJET_IMAGE_HTML,Id=LOGO,Left=10,Top=120,Width=100,Height=100,Image=logo.png]\n"
        "        [/tpl_formulaire]\n"
        "    [/tpl_contexte]\n"
        "[/tpl_traitement]\n"
        "\n");
    EXPECT_EQ(Enregistre(), attendu);
    // Covers the whole scenario, the cancelled dialogs and each save included: no message was
    // shown.
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
