// From a button zone's task row in the object inspector, as a user would: one task of each kind
// built here created through the list of the event, one renamed, two chained, one deleted, and
// the chain made the zone's task; the QRB's text compared byte for byte.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <filesystem>
#include <QMouseEvent>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>

#include "PiloteInspecteur.h"
#include "PiloteTaches.h"
#include "dossier/DossierOuvert.h"
#include "formula/qt/FDlgFml.h"
#include "inspector/ModeleInspecteur.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/TexteAnsi.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tasks/qt/EditeursTachesQt.h"
#include "tasks/qt/FenChoixTypeLien.h"
#include "tasks/qt/FenEnchainement.h"
#include "tasks/qt/FenLienBase.h"
#include "tasks/qt/FenLienCommun.h"
#include "tasks/qt/FenListeLiens.h"
#include "tasks/qt/FenTableauLiens.h"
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

// "Modifier une autre tâche": the task picked, then its editor driven.
void ModifieAutre(QWidget* liste, const QString& cle, std::function<void(TFenLienBase*)> editeur)
{
    QuandModal<TFenTableauLiens>([cle, editeur](TFenTableauLiens* t) {
        SelectionneLigne(Enfant<QTreeWidget>(t, "lstListeLiens"), cle);
        QuandModal<TFenLienBase>(editeur);
        Clique(t, "btnOK");
    });
    Clique(liste, "btnModifierAutreLien");
}

std::function<void(TFenLienBase*)> CleSeule(const char* cle)
{
    return [cle](TFenLienBase* d) {
        Saisit(d, "edtNomCle", cle);
        Clique(d, "btnOK");
    };
}

TEST(LienDepuisZone, TasksOfEveryKindFromAButtonsTaskRow)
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
    MarquesModifie marques;
    // Association refused for the first seven, accepted for the chain; the rename keeps no old
    // task and the renamed one is not associated; the deletion is confirmed.
    messages.reponses = {false, false, false, false, false, false, false, true, false, false, true};

    auto surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
    surface->show();
    auto* z = static_cast<TZoneTypeHTMLBouton*>(
        registre.CreeZone(1009, surface->DonneStructure(), doc.document.TrouveBloc("tpl_traitement", 0)));
    surface->DonneStructure()->AjouteZone(z);
    z->Id = "BTN";
    z->CreeControle(surface.get(), 20, 20, 80, 24);

    QuandModal<TInspecteurObjets>([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            Cree(l, "Url externe", AvecFormule("WEB", "btnURL", "'http://exemple'"));
            Cree(l, Q("Téléphone"_ansi), AvecFormule("TEL", "btnTelephone", "CLIENTS.TEL"));
            Cree(l, "Affichage message", [](TFenLienBase* d) {
                Saisit(d, "edtNomCle", "MSG");
                auto* groupe = Enfant(d, "grpTypeMessage");
                EXPECT_TRUE(Attends([groupe] { return groupe->isEnabled(); }));
                CliqueRadio(d, Q("Boîte de dialogue de confirmation standard (boutons : Ok-Annuler)"_ansi));
                Clique(d, "btnOK");
            });
            Cree(l, "Navigation retour", CleSeule("NAV"));
            Cree(l, "Affichage historique navigation", CleSeule("HISTO"));
            Cree(l, "Affichage informations licence", CleSeule("APROPOS"));
            Cree(l, Q("Déconnexion de l'application"_ansi), CleSeule("DECO"));
            Cree(l, Q("Enchaînement de plusieurs tâches"_ansi), [](TFenLienBase* d) {
                for (const char* cle : {"WEB", "MSG"}) {
                    SelectionneLigne(Enfant<QTreeWidget>(d, "lstLiensPossibles"), cle);
                    Clique(d, "btnAjouterZone");
                }
                Saisit(d, "edtNomCle", "CHAINE");
                Clique(d, "btnOK");
            });
            ModifieAutre(l, "NAV", CleSeule("RETOUR"));
            ModifieAutre(l, "DECO", [](TFenLienBase* d) { Clique(d, "btnSupprimerLien"); });
            Clique(l, "btnOK");
        });
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        f->btnOk->click();
    });
    EXPECT_TRUE(z->AfficheProprietes(surface.get(), nullptr, false));
    EXPECT_EQ(z->NomCleLien, "CHAINE");
    EXPECT_EQ(messages.reponses.size(), 0u);
    EXPECT_GE(marques.marques, 10);
    EXPECT_EQ(doc.Texte(), avant + Classeur(Lien({"NomCle=WEB", "Type=Url", "Url='http://exemple'"}) +
                                            Lien({"NomCle=TEL", "Type=Telephone", "NoTelephone=CLIENTS.TEL"}) +
                                            Lien({"NomCle=MSG", "Type=Message", "TypeMessage=MessageConfirmation",
                                                  "TitreMessage=Titre"}) +
                                            Lien({"NomCle=HISTO", "Type=HistoNavigation"}) +
                                            Lien({"NomCle=APROPOS", "Type=AfficheAProposDe"}) +
                                            Lien({"NomCle=CHAINE", "Type=Enchainement", "NomCleLien='WEB'",
                                                  "NomCleLien='MSG'"}) +
                                            Lien({"NomCle=RETOUR", "Type=NavigationRetour"})));
    surface.reset();
    DossierOuvert = nullptr;
}

TEST(LienDepuisZone, CallTaskFromAButtonsTaskRow)
{
    EnvironnementZones env{{"FR"}};
    const std::string ecran = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                              "    [tpl_contexte]\r\n        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
                              "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n";
    DocumentTaches doc(ecran);
    const std::string avant = doc.Texte();
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installeRegistre{&registre};
    InscritModelesZones(registre);
    InscritControlesZones(registre);
    TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    DossierOuvert = &dossier;
    std::filesystem::create_directories(dir.path() / "system" / "config");
    const std::string liste = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=0\r\n    [/tpl_config]\r\n"
                              "[/tpl_traitement]\r\n";
    WriteBytes(dir.path() / "system" / "config" / "Clients.qrb", liste);
    doc.document.NomFichier = (dir.path() / "system" / "config" / "Fiche.qrb").string();
    TServiceInspecteurQt inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> installeInspecteur{&inspecteur};
    EnregistreEditeursInspecteurQt();
    EnregistreEditeursTachesQt();
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    MarquesModifie marques;
    messages.reponses = {true};   // the new task becomes the zone's task

    auto surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
    surface->show();
    auto* z = static_cast<TZoneTypeHTMLBouton*>(
        registre.CreeZone(1009, surface->DonneStructure(), doc.document.TrouveBloc("tpl_traitement", 0)));
    surface->DonneStructure()->AjouteZone(z);
    z->Id = "BTN";
    z->CreeControle(surface.get(), 20, 20, 80, 24);

    QuandModal<TInspecteurObjets>([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            Cree(l, "Appel/modification", [](TFenLienBase* d) {
                auto* commun = qobject_cast<TFenLienCommun*>(d);
                ASSERT_NE(commun, nullptr);
                EXPECT_TRUE(Attends([d] { return Enfant(d, "btnOK")->isEnabled(); }));
                Saisit(d, "edtNomCle", "VERS_CLIENTS");
                Choisit(commun->cboNomQRB, "Clients.qrb");
                commun->cacPanneauFlottantOk->click();
                Choisit(commun->cboPositionPanneauFlottant, "Centre");
                Clique(d, "btnOK");
            });
            Clique(l, "btnOK");
        });
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        f->btnOk->click();
    });
    EXPECT_TRUE(z->AfficheProprietes(surface.get(), nullptr, false));
    EXPECT_EQ(z->NomCleLien, "VERS_CLIENTS");
    EXPECT_EQ(doc.Texte(), avant + Classeur(Lien({"NomCle=VERS_CLIENTS", "Type=AppelFiche", "TraitementCible=Clients.qrb",
                                                  "PanneauFlottantOk=1", "PositionPanneauFlottant=Centre",
                                                  "FermeturePanneauFlottant=0"})));
    EXPECT_EQ(ReadBytes(dir.path() / "system" / "config" / "Clients.qrb"),
              "[tpl_general]\r\n    TraitementAppelant1=Fiche.qrb;VERS_CLIENTS\r\n[/tpl_general]\r\n" + liste + "\r\n");
    surface.reset();
    DossierOuvert = nullptr;
}

} // namespace
