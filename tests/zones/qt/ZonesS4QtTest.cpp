// The embedded-processing and chart zones on their real controls: the caption follows the mode or
// the chart kind; and the plain editor of their "ExpressionSQL" rows (the "Graphes" row opens the
// chart dialog, tested with the inspector).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "support/EnfantNomme.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/StructureGraphique.h"
#include "zones/ZoneTypeHTMLGraphique.h"
#include "zones/ZoneTypeHTMLTraitementIntegre.h"
#include "zones/qt/AdvGraphique.h"
#include "zones/qt/AdvTraitementIntegre.h"
#include "zones/qt/EditeursZonesQt.h"
#include "zones/qt/FSaisieNomCle.h"
#include "zones/qt/InscriptionControles.h"

namespace {
using namespace plat::litteraux;

// Checks how captions follow the fields of two kinds of zone, then how a cell editor hands back
// typed text. The fixture registers models and controls, builds a document with one processing
// block and lays a surface on a plain page. The zones are locals of each test, built on that
// block; a test changes their fields, calls ActualiseControle and reads the caption back from the
// control. The editor test stands outside the fixture and answers a modal dialog through a timer
// queued before the dialog opens.
class ZonesS4Qt : public ::testing::Test {
protected:
    ZonesS4Qt()
    {
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                       "[/tpl_traitement]\n");
        page.resize(800, 600);
    }
    // Empties the document while the surface, the page and the registry still exist. The members
    // go only after this body, in reverse order of declaration, so doc itself outlives the surface
    // and the page.
    ~ZonesS4Qt() override { doc->Vide(); }
    TtplBlocQRB* Bloc() { return doc->TrouveBloc("tpl_traitement", 0); }

    EnvironnementZones env;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe {&registre};
    std::unique_ptr<TStructureQRB> doc;
    QWidget page;
    // Declared after page, whose address it takes, so that it is destroyed first. A Qt parent
    // deletes the children it still has, and this one is a member, not a heap object.
    SurfaceTestQt surface {&page, 0, 0, 700, 500, false};
};

TEST_F(ZonesS4Qt, EmbeddedProcessingCaptionFollowsTheMode)
{
    TZoneTypeHTMLTraitementIntegre z(surface.DonneStructure(), Bloc());
    z.Id = "LISTE";
    z.CreeControle(&surface, 10, 10, 200, 80);
    auto* c = dynamic_cast<TAdvTraitementIntegre*>(z.Controle);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DonneLibelle(), "Traitement SQL intégré"_ansi);
    // Giving the zone a processing name is what moves the caption from the SQL wording to the list
    // wording; L1 then also shows up in the control's own processing name.
    z.AffecteNomTraitement("L1");
    z.ActualiseControle(false);
    EXPECT_EQ(c->DonneLibelle(), "Liste/Formulaire multi-lignes intégré"_ansi);
    EXPECT_EQ(c->DonneTitre(), "LISTE");
    EXPECT_EQ(c->DonneNomTraitement(), "Traitement intégré : L1"_ansi);
    // A copy is drawn in the source's mode.
    TZoneTypeHTMLTraitementIntegre copie(z, &surface, 20, 20, 200, 80, "");
    EXPECT_EQ(dynamic_cast<TAdvTraitementIntegre*>(copie.Controle)->DonneLibelle(),
              "Liste/Formulaire multi-lignes intégré"_ansi);
}

TEST_F(ZonesS4Qt, ChartCaptionNamesTheKindAndTheIdentifier)
{
    TZoneTypeHTMLGraphique z(surface.DonneStructure(), Bloc());
    z.Id = "VENTES";
    z.CreeControle(&surface, 10, 10, 200, 150);
    auto* c = dynamic_cast<TAdvGraphique*>(z.Controle);
    ASSERT_NE(c, nullptr);
    z.Graphique->BarresHorizontales = true;
    z.ActualiseControle(false);
    EXPECT_EQ(c->DonneLibelle(), "Graphique : Barre");
    EXPECT_EQ(c->DonneTitre(), "Nom clé :VENTES"_ansi);
    // Horizontal bars win over the kind: while the flag is set, "Secteur" leaves the caption at
    // "Barre", and clearing the flag lets the kind set here come through.
    z.Graphique->TypeGraphe = "Secteur";
    z.ActualiseControle(false);
    EXPECT_EQ(c->DonneLibelle(), "Graphique : Barre");
    z.Graphique->BarresHorizontales = false;
    z.ActualiseControle(false);
    EXPECT_EQ(c->DonneLibelle(), "Graphique : Secteur");
}

// Without the preview pictures in the program folder the chart keeps its caption and shows no
// picture, silently, however often it is refreshed.
TEST_F(ZonesS4Qt, MissingPreviewPicturesLeaveThePlainChart)
{
    vttest::FauxServiceMessages messages;
    // Installed before the zone is made, so that a message raised at creation or at a refresh
    // would be recorded and fail the last check.
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages {&messages};
    TZoneTypeHTMLGraphique z(surface.DonneStructure(), Bloc());
    z.CreeControle(&surface, 10, 10, 200, 150);
    z.Controle->AffecteTailleContenu(200, 150);
    // "Jauge" comes back after "Radar" so that a kind whose picture was already found missing is
    // asked for again.
    for (const char* type : {"Jauge", "Radar", "Jauge"}) {
        z.Graphique->TypeGraphe = type;
        z.ActualiseControle(false);
    }
    EXPECT_EQ(dynamic_cast<TAdvGraphique*>(z.Controle)->DonneLibelle(), "Graphique : Jauge");
    EXPECT_TRUE(messages.messages.empty());
}

// A grid with no rows: a label lookup gives an empty string and no label exists, so the editor has
// only the cell's own text to work from.
class GrilleVide : public TGrilleInspecteur {
public:
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

// Types `texte` into the one-line dialog that the next modal run shows and closes it with OK.
void Saisit(const std::string& texte)
{
    // The timer fires once an event loop runs, here the one of the dialog, so Saisit must be
    // called before the call that opens it. The text is captured by value because Saisit has
    // returned by then.
    QTimer::singleShot(0, [texte] {
        auto* d = dynamic_cast<TFenSaisieNomCle*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        vttest::Enfant<QLineEdit>(*d, "edtNom")->setText(QString::fromLatin1(texte.c_str()));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
}

TEST(EditeursS4Qt, QueryTypedIntoTheCell)
{
    // The editor is chosen by the text in TypeEditeur, so the editors have to be registered before
    // the click is dispatched.
    EnregistreEditeursZonesQt();
    GrilleVide grille;
    TParamValeurInspecteur ligne;
    ligne.AvecEditeur = true;
    ligne.TypeEditeur = "ExpressionSQL";
    std::string cellule = "SELECT 1";
    Saisit("SELECT A, B FROM T");
    // The cell is both input and output: it goes in as "SELECT 1" and must hold the typed query on
    // return, with true as the result after OK.
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "SELECT A, B FROM T");
}

} // namespace
