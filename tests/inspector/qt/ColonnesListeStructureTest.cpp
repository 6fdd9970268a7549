// The structure view's column icon of a standard list opens the simplified list wizard; its OK
// marks the QRB modified and the saved QRB holds the rebuilt rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include "EditeursDialoguesAide.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ProprietesFormulaire.h"
#include "designer/TextesPanneau.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "inspector/qt/FAssistantSimplifie.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "support/AttenteGui.h"
#include "support/TestSupport.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "support/EnfantNomme.h"

namespace {

// Supplies the page's scroll area and wheel widget from plain pointers. It does not own them: the
// test sets both before installing the service.
class Page : public TServicesFenPrinc {
public:
    QScrollArea* DonneContainer() const override { return container; }
    QWidget* DonnePourMouseWheel() const override { return molette; }
    QScrollArea* container = nullptr;
    QWidget* molette = nullptr;
};

// Counts the requests for a full redraw without drawing anything, so the test can check that
// exactly one was posted.
struct Redessin : TServiceRedessinComplet {
    void PosteRedessinComplet() override { ++fois; }
    int fois = 0;
};

TEST(ColonnesListeStructure, TheColumnIconOfAListBarOpensTheWizard)
{
    EnvironnementZones env({"FR"});
    vttest::TempDir base;
    // The folder tree is created first, because the manager on the next line is given paths inside
    // it.
    std::filesystem::create_directories(base.path() / "crm" / "system" / "config");
    TGestionnaireFenetrePerso gestionnaire(base.str() + "/crm", base.str(), "crm");
    QScrollArea container;
    QWidget molette;
    container.resize(800, 600);
    Page page;
    page.container = &container;
    page.molette = &molette;
    // Here and below, each service is declared before the object that installs it. C++ destroys
    // locals in reverse order, so the installer goes first and the service outlives it.
    plat::ServiceInstalle<TServicesFenPrinc> pageInstallee{&page};
    TServicesConcepteur surfaces;
    plat::ServiceInstalle<TServicesSurfaceQRB> surfacesInstallees{&surfaces};
    TServiceInspecteurQt inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    Redessin redessin;
    plat::ServiceInstalle<TServiceRedessinComplet> redessinInstalle{&redessin};
    MessagesEditeurs messages;

    TStructureQRB doc;
    // The smallest document the test needs: a heading block and a body block, each with one empty
    // form. That gives the two forms expected below, f[0] for the heading and f[1] for the body.
    doc.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=0\r\nNomCle=clients\r\n[/tpl_config]\r\n"
                    "[tpl_bloc_entete]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_bloc_entete]\r\n"
                    "[tpl_bloc_corps]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_bloc_corps]\r\n"
                    "[/tpl_traitement]\r\n");
    StructureQRBCourante = &doc;
    TtplBlocQRB* bloc = doc.TrouveBloc("tpl_traitement", 0);
    std::vector<TFormulaireQRB*> f;
    doc.RecenseFormulaires(f);
    ASSERT_EQ(f.size(), 2u);
    for (TFormulaireQRB* x : f) {
        auto* w = new TFenetreIntegreeQt(vttest::ServicesInstalles(), &container, 0, 0, 500, 60, true, false);
        w->hide();
        // The links run both ways: the structure learns its form and block, and the form learns
        // its window and surface. The zones added and checked later are reached through that
        // surface.
        w->DonneStructure()->Formulaire = x;
        w->DonneStructure()->Traitement = bloc;
        x->Fenetre = w;
        x->Surface = w->DonneStructure();
    }
    auto* nom = new TZoneTypeHTMLChamp(f[1]->Surface, bloc);
    nom->Id = "clients.nom";
    // Ownership passes to the surface here. The raw pointer was needed only to set the identifier
    // first.
    f[1]->Surface->Ajoute(std::unique_ptr<TTableauZoneType>(nom));
    // Built after the field is added, so the structure view describes the body with its column
    // already in place.
    Construit(doc.Visionneur, 0, nullptr, nullptr, 0);
    // The flag is cleared once the setup is finished, so that finding it set later can be put down
    // to the wizard.
    gestionnaire.MarqueModifie(false);

    // The icon is found by its tooltip among the labels placed directly on each panel, so labels
    // nested deeper do not count.
    QLabel* icone = nullptr;
    for (auto* barre : container.findChildren<TBuilderPanel*>())
        for (QLabel* l : barre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->toolTip() == plat::VersQString(textes::panneau::ColonnesListe))
                icone = l;
    ASSERT_NE(icone, nullptr);
    // Registered before the click, because the modal dialog keeps control inside the click until
    // it closes. Code placed after the click would run too late to press OK.
    vttest::QuandModal<TFenAssistantSimplifie>([](TFenAssistantSimplifie* d) {
        // The list is read only once it is enabled, which the helper waits for. It should then
        // hold the single field of the body.
        EXPECT_TRUE(vttest::Attends([d] { return vttest::Enfant<QTreeWidget>(d, "lstChampsSelectionnes")->isEnabled(); }));
        ASSERT_EQ(vttest::Enfant<QTreeWidget>(d, "lstChampsSelectionnes")->topLevelItemCount(), 1);
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(d, "lstChampsSelectionnes")->topLevelItem(0)->text(1), "clients.nom");
        d->btnOk->click();
    });
    QTest::mouseClick(icone, Qt::LeftButton);
    // The click has returned, so the dialog is closed, and its global pointer must have been
    // reset.
    EXPECT_EQ(FenAssistantSimplifie, nullptr);
    EXPECT_TRUE(gestionnaire.EstModifie());
    EXPECT_EQ(redessin.fois, 1);
    // Both rows rebuilt: the heading row gained the label of the body's field.
    ASSERT_EQ(f[0]->Surface->DonneListeZones().size(), 1u);
    // The heading started without zones, so this label can only come from the wizard's rebuild.
    EXPECT_EQ(f[0]->Surface->DonneListeZones()[0]->CodeType, ZONE_LIBELLE);
    std::string contenu;
    // The saved text is checked as well as the objects in memory, so a rebuilt row that was not
    // written out would be noticed. The whole text is printed if a search fails.
    ASSERT_TRUE(doc.DonneContenuFichier(contenu));
    EXPECT_NE(contenu.find("[Type=OBJET_LIBELLE_HTML"), std::string::npos) << contenu;
    EXPECT_NE(contenu.find("Id=clients.nom"), std::string::npos) << contenu;
    // Pending events are handled while the document and the widgets still exist. The view is then
    // emptied before the document it was built from, and the global is reset last because it
    // points to a local object.
    QApplication::processEvents();
    doc.Visionneur.Vide();
    doc.Vide();
    StructureQRBCourante = nullptr;
}

} // namespace
