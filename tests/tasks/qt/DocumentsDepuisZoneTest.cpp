// The document tasks reached from a button zone's task row in the object inspector, as a user
// would: each kind chosen in the catalogue opens its own editor; the image task is written.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>

#include "PiloteInspecteur.h"
#include "dossier/DossierOuvert.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/TexteAnsi.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tasks/qt/EditeursTachesQt.h"
#include "tasks/qt/FenFichiersEncapsules.h"
#include "tasks/qt/FenGenereXml.h"
#include "tasks/qt/FenListeLiens.h"
#include "tasks/qt/FenParametresImage.h"
#include "tasks/qt/FenWord.h"
#include "tests/tasks/DocumentTaches.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ServiceInspecteur.h"
#include "zones/ZoneTypeHTMLBouton.h"
#include "zones/qt/InscriptionControles.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// Notes the editor's class, then closes it with Annuler.
template <class Editeur>
std::function<void(TFenLienBase*)> Ouvert(bool& vu)
{
    return [&vu](TFenLienBase* d) {
        vu = qobject_cast<Editeur*>(d) != nullptr;
        Clique(d, "btnAnnuler");
    };
}

TEST(DocumentsDepuisZone, EachDocumentKindOpensItsEditorFromTheTaskRow)
{
    EnvironnementZones env{{"FR"}};
    DocumentTaches doc("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                       "    [tpl_contexte]\r\n        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
                       "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    const std::string avant = doc.Texte();
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installeRegistre{&registre};
    InscritModelesZones(registre);
    InscritControlesZones(registre);
    TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    DossierOuvert = &dossier;
    TServiceInspecteurQt inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> installeInspecteur{&inspecteur};
    EnregistreEditeursInspecteurQt();
    EnregistreEditeursTachesQt();
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    messages.reponses = {true};   // the image task becomes the zone's task

    auto surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
    surface->show();
    auto* z = static_cast<TZoneTypeHTMLBouton*>(
        registre.CreeZone(1009, surface->DonneStructure(), doc.document.TrouveBloc("tpl_traitement", 0)));
    surface->DonneStructure()->AjouteZone(z);
    z->Id = "BTN";
    z->CreeControle(surface.get(), 20, 20, 80, 24);

    bool xml = false, word = false, fichiers = false;
    QuandModal<TInspecteurObjets>([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            Cree(l, "XML", Ouvert<TFenGenereXml>(xml));
            Cree(l, "Document Word", Ouvert<TFenWord>(word));
            Cree(l, Q("Ouvrir les fichiers encapsulés"_ansi), Ouvert<TFenFichiersEncapsules>(fichiers));
            Cree(l, Q("Paramètres image"_ansi), [](TFenLienBase* d) {
                EXPECT_NE(qobject_cast<TFenParametresImage*>(d), nullptr);
                Saisit(d, "edtNomCle", "EXIF");
                Enfant<QComboBox>(d, "cboZoneImage")->setEditText("PHOTO");
                Clique(d, "btnOK");
            });
            Clique(l, "btnOK");
        });
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        f->btnOk->click();
    });
    EXPECT_TRUE(z->AfficheProprietes(surface.get(), nullptr, false));
    EXPECT_TRUE(xml);
    EXPECT_TRUE(word);
    EXPECT_TRUE(fichiers);
    EXPECT_EQ(z->NomCleLien, "EXIF");
    EXPECT_EQ(doc.Texte(), avant + Classeur(Lien({"Type=Parametres_Image", "NomCle=EXIF", "ZoneImage=PHOTO"})));
    surface.reset();
    DossierOuvert = nullptr;
}

} // namespace
