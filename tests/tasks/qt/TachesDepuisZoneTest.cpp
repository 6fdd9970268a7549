// From a button zone's task row in the object inspector, as a user would: one task of each map,
// drive-office, folder deletion and quick-entry kind created through the list of the event and
// the kind catalogue; the QRB's text compared byte for byte.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>

#include "PiloteEditeurs.h"
#include "PiloteInspecteur.h"
#include "PiloteTaches.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/TexteAnsi.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"
#include "tasks/qt/EditeursTachesQt.h"
#include "tasks/qt/FenListeLiens.h"
#include "tests/database/BddExemple.h"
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

// Builds a document of two screens, then creates eight tasks in one run of nested modal dialogs
// started from a button zone's properties. Each dialog's handler is registered before the click
// that opens it, so the code reads from the outside in while the dialogs open inspector, list,
// catalogue, editor. The test ends by comparing the whole document text with the original plus one
// inserted block of tasks. Global pointers to local objects are set at the start and cleared at
// the end.
const std::string Ecrans =
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=CLIENTS.LAT,Left=5,Top=0,Width=50,Height=17]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=CLIENTS.LNG,Left=5,Top=20,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=0\r\n        NomCle=LISTE\r\n    [/tpl_config]\r\n"
    "[/tpl_traitement]\r\n";

// The text must match an item exactly. Choisit's ASSERT leaves only Choisit on a miss, so the
// calling handler goes on and still closes its dialog.
void Choix(QWidget* d, const char* liste, const QString& texte)
{
    Choisit(Enfant<QComboBox>(d, liste), texte);
}

// Key typed, the controls set, OK.
std::function<void(TFenLienBase*)> Editeur(const char* cle, std::function<void(TFenLienBase*)> reglages)
{
    // Both arguments are captured by value because the returned function runs later, once the
    // editor is up. cle stays a bare pointer, so callers pass string literals. The settings run
    // before OK, which ends the dialog.
    return [cle, reglages](TFenLienBase* d) {
        Saisit(d, "edtNomCle", cle);
        reglages(d);
        Clique(d, "btnOK");
    };
}

TEST(TachesDepuisZone, MapDriveFolderAndQuickEntryTasksFromAButtonsTaskRow)
{
    EnvironnementZones env{{"FR"}};
    DocumentTaches doc(Ecrans);
    // Taken before any task exists; the final comparison is built from the two halves of this
    // text.
    const std::string avant = doc.Texte();
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installeRegistre{&registre};
    InscritModelesZones(registre);
    InscritControlesZones(registre);
    TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    DossierOuvert = &dossier;
    TGestionnaireBDD bdd("demo");
    // This table exists so that "lieux" can be picked in cboTablesBDD by the geocoding task
    // further down.
    auto lieux = std::make_unique<TTableBDD>("lieux");
    AjouteChampExemple(*lieux, "SYS_MAP_ADRESSE_GEOCODEE", "A");
    bdd.Tables.push_back(std::move(lieux));
    GestionnaireBDD = &bdd;
    TServiceInspecteurQt inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> installeInspecteur{&inspecteur};
    EnregistreEditeursInspecteurQt();
    EnregistreEditeursTachesQt();
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    MarquesModifie marques;
    // One answer for each of the eight creations, used up in order. Adding or removing a Cree call
    // below means changing this list too, since the test later expects it to be empty.
    messages.reponses = {false, false, false, false, false, false, false, true};   // the last one is associated

    auto surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
    surface->show();
    // Block 0 is the first screen, the one holding CLIENTS.LAT and CLIENTS.LNG, which the map
    // editors must be able to offer.
    auto* z = static_cast<TZoneTypeHTMLBouton*>(
        registre.CreeZone(1009, surface->DonneStructure(), doc.document.TrouveBloc("tpl_traitement", 0)));
    // Ownership passes to the structure here; z remains a plain pointer for the calls that follow
    // and must not be used after surface.reset().
    surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
    z->Id = "BTN";
    z->CreeControle(surface.get(), 20, 20, 80, 24);

    // Returns a handler that sets both coordinates. The inner lambda copies the two names because
    // the outer call has returned by the time the editor runs it.
    const auto coordonnees = [](const char* latitude, const char* longitude) {
        return [=](TFenLienBase* d) {
            Choix(d, latitude, "CLIENTS.LAT");
            Choix(d, longitude, "CLIENTS.LNG");
        };
    };
    // Nothing in this block runs until AfficheProprietes is called below. Capturing by reference
    // is sound because that call is made in the same scope, while the locals are alive.
    QuandModal<TInspecteurObjets>([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            Cree(l, "Localisation courante", Editeur("POS", [](TFenLienBase*) {}));
            Cree(l, Q("Géocodage d'une adresse"_ansi),
                 Editeur("UNE", coordonnees("cboZoneLatitude", "cboZoneLongitude")));
            Cree(l, "Afficher un point sur une carte", Editeur("PT", [&](TFenLienBase* d) {
                     CliqueRadio(d, Q("Fenêtre externe"_ansi));
                     coordonnees("cboZoneLatitude", "cboZoneLongitude")(d);
                 }));
            // LISTE is the key of the second screen in Ecrans and comes back as
            // MAPNomCleListe=LISTE in the expected text.
            Cree(l, "Afficher des points sur une carte selon une liste", Editeur("PTS", [](TFenLienBase* d) {
                     CliqueRadio(d, Q("Fenêtre externe"_ansi));
                     Choix(d, "cboNomTraitement", "LISTE");
                 }));
            Cree(l, Q("Géocodage des adresses d'une table"_ansi),
                 Editeur("GEO", [](TFenLienBase* d) { Choix(d, "cboTablesBDD", "lieux"); }));
            // The formula is typed in the formula editor behind the named button, so the quotes
            // belong to the formula and are stored with it.
            Cree(l, "VantorTool-drive office", AvecFormule("DRIVE", "btnRepFicOffice", "'a.docx'"));
            Cree(l, Q("Suppression fichier/répertoire"_ansi), AvecFormule("PURGE", "btnSupprimeRepertoires", "'tmp'"));
            // Eighth creation, hence the one that meets the true answer; this is why the zone's
            // key is expected to be SR.
            Cree(l, "Saisie rapide", Editeur("SR", [](TFenLienBase*) {}));
            Clique(l, "btnOK");
        });
        // The handler for the list is already registered at this point, so pressing the row's
        // button runs all eight creations before the inspector is confirmed.
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        vttest::Enfant<QPushButton>(*f, "btnOk")->click();
    });
    EXPECT_TRUE(z->AfficheProprietes(surface.get(), nullptr, false));
    EXPECT_EQ(z->NomCleLien, "SR");
    EXPECT_EQ(messages.reponses.size(), 0u);
    // A lower bound, one mark per task at least, so that extra marks from other steps do not fail
    // the test.
    EXPECT_GE(marques.marques, 8);
    // Searching from 1 skips the match at offset 0 and finds the start of the second screen. The
    // closing tag does not match because of its slash.
    const size_t second = avant.find("[tpl_traitement]", 1);
    // The tasks are expected in a single block between the two screens, in creation order, with
    // both screens untouched byte for byte.
    EXPECT_EQ(doc.Texte(),
              avant.substr(0, second) + Classeur(Lien({"NomCle=POS", "Type=Map_Localisation_Courante", "MAPZoneLatitude=",
                                     "MAPZoneLongitude="}) +
                               Lien({"NomCle=UNE", "Type=Map_Geocodage_ponctuel_ram", "MAPAdresseAConvertir=",
                                     "MAPZoneLatitude=CLIENTS.LAT", "MAPZoneLongitude=CLIENTS.LNG"}) +
                               Lien({"NomCle=PT", "Type=Map_Afficher_Un_Point", "MAPFmlInformationsAffichees=",
                                     "MAPZoneLatitude=CLIENTS.LAT", "MAPZoneLongitude=CLIENTS.LNG", "MAPFacteurZoom=8",
                                     "MAPTypeRepresentationCarte=0"}) +
                               Lien({"NomCle=PTS", "Type=Map_Afficher_Points", "MAPTypeTraitementCarte=0",
                                     "MAPTypeRepresentationCarte=0", "MAPNomCleListe=LISTE",
                                     "MAPFmlInformationsAffichees=", "MAPFacteurZoom=8", "MAPInfosStreetView=0",
                                     "MAPNbPointsMaxiTraites=23", "MAPChampLatitudeReference=",
                                     "MAPChampLongitudeReference="}) +
                               Lien({"NomCle=GEO", "Type=Map_Geocodage", "MAPTableBDD=lieux", "MAPAdresseAConvertir="}) +
                               Lien({"NomCle=DRIVE", "Type=VantorDriveOffice", "RepertoireBaseVantorDrive=",
                                     "NomFichierVantorDrive='a.docx'"}) +
                               Lien({"NomCle=PURGE", "Type=SuppressionRepertoires", "RepertoireASupprimerBase=",
                                     "FmlRepertoireASupprimerRelatif='tmp'"}) +
                               Lien({"NomCle=SR", "Type=Saisie_Rapide", "TacheEnregistrement=", "TacheChargement=",
                                     "Titre=", "Hauteur=200", "Largeur=500", "Position=CENTRE"})) +
                  avant.substr(second));
    // The surface goes first, while the globals still point to live objects; they are then cleared
    // before bdd and dossier leave scope. The checks above are EXPECTs, which do not return, so a
    // failed one still reaches this cleanup.
    surface.reset();
    GestionnaireBDD = nullptr;
    DossierOuvert = nullptr;
}

} // namespace
