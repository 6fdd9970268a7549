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
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "inspector/ModeleInspecteur.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/TexteAnsi.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"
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

// Builds the action for an editor that needs a key and a target step. The two pointers are
// captured by value, not the characters, so pass string literals or text that outlives the dialog.
std::function<void(TFenLienBase*)> AvecEcran(const char* cle, const char* ecran)
{
    return [=](TFenLienBase* d) {
        Saisit(d, "edtNomCle", cle);
        Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), ecran);
        Clique(d, "btnOK");
    };
}

// The whole session happens inside one property display of the button: the inspector opens the
// task list, and the list opens one editor after another. The tasks have to be created in this
// order, because the chain can only pick from those that already exist.
TEST(LienDepuisZone, TasksOfEveryKindFromAButtonsTaskRow)
{
    BoutonInspecte b("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                     "    [tpl_contexte]\r\n        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
                     "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    auto& doc = b.doc;
    auto& messages = b.messages;
    // Taken before any task exists, so the expected text is this one followed by the new block of
    // tasks.
    const std::string avant = doc.Texte();
    MarquesModifie marques;
    // Association refused for the first seven, accepted for the chain; the rename keeps no old
    // task and the renamed one is not associated; the deletion is confirmed.
    messages.reponses = {false, false, false, false, false, false, false, true, false, false, true};

    // The handlers are registered from the outside in. The one for the list is set inside the one
    // for the inspector, before AppuieLigne opens the list.
    QuandModal<TInspecteurObjets>([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            Cree(l, "Url externe", AvecFormule("WEB", "btnURL", "'http://exemple'"));
            Cree(l, Q("Téléphone"_ansi), AvecFormule("TEL", "btnTelephone", "CLIENTS.TEL"));
            Cree(l, "Affichage message", [](TFenLienBase* d) {
                Saisit(d, "edtNomCle", "MSG");
                auto* groupe = Enfant(d, "grpTypeMessage");
                // The group of message types is not enabled at once, and a choice made in a
                // disabled group would be lost, so the handler waits.
                EXPECT_TRUE(Attends([groupe] { return groupe->isEnabled(); }));
                CliqueRadio(d, Q("Boîte de dialogue de confirmation standard (boutons : Ok-Annuler)"_ansi));
                Clique(d, "btnOK");
            });
            Cree(l, "Navigation retour", CleSeule("NAV"));
            Cree(l, "Affichage historique navigation", CleSeule("HISTO"));
            Cree(l, "Affichage informations licence", CleSeule("APROPOS"));
            Cree(l, Q("Déconnexion de l'application"_ansi), CleSeule("DECO"));
            Cree(l, Q("Enchaînement de plusieurs tâches"_ansi), [](TFenLienBase* d) {
                // The order of adding is the order of the chain, stored as repeated NomCleLien
                // lines: WEB, then MSG.
                for (const char* cle : {"WEB", "MSG"}) {
                    SelectionneLigne(Enfant<QTreeWidget>(d, "lstLiensPossibles"), cle);
                    Clique(d, "btnAjouterZone");
                }
                Saisit(d, "edtNomCle", "CHAINE");
                Clique(d, "btnOK");
            });
            // The old task is not kept, so NAV disappears and RETOUR is expected at the end of the
            // tasks, after CHAINE.
            ModifieAutre(l, "NAV", CleSeule("RETOUR"));
            // Deletes the task from within its own editor. It uses the last queued answer, and
            // DECO is absent from the expected text.
            ModifieAutre(l, "DECO", [](TFenLienBase* d) { Clique(d, "btnSupprimerLien"); });
            Clique(l, "btnOK");
        });
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        // The inspector spells its button btnOk, while the task dialogs use btnOK; the lookup is
        // by exact name.
        vttest::Enfant<QPushButton>(*f, "btnOk")->click();
    });
    EXPECT_TRUE(b.zone->AfficheProprietes(b.surface.get(), nullptr, false));
    // CHAINE is the only task whose association was accepted. The rename that came later was
    // refused as the task of the zone and must not replace it.
    EXPECT_EQ(b.zone->NomCleLien, "CHAINE");
    // An answer left over would mean that one of the expected questions was not asked.
    EXPECT_EQ(messages.reponses.size(), 0u);
    // Eight creations, one rename and one deletion make ten changes, each of which has to mark the
    // document as modified.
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
}

// Same route as above for the common call editor, with a real target file beside the caller, to
// check both the task and the record left in the target.
TEST(LienDepuisZone, CallTaskFromAButtonsTaskRow)
{
    const std::string ecran = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                              "    [tpl_contexte]\r\n        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
                              "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n";
    BoutonInspecte b(ecran);
    auto& doc = b.doc;
    const TempDir& dir = b.dir;
    const std::string avant = doc.Texte();
    std::filesystem::create_directories(dir.path() / "system" / "config");
    const std::string liste = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=0\r\n    [/tpl_config]\r\n"
                              "[/tpl_traitement]\r\n";
    WriteBytes(dir.path() / "system" / "config" / "Clients.qrb", liste);
    // The caller and its target share the folder system/config, and both are expected under names
    // relative to it: TraitementCible=Clients.qrb in the task and Fiche.qrb in the record.
    doc.document.NomFichier = (dir.path() / "system" / "config" / "Fiche.qrb").string();
    b.messages.reponses = {true};   // the new task becomes the zone's task

    QuandModal<TInspecteurObjets>([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            Cree(l, "Appel/modification", [](TFenLienBase* d) {
                auto* commun = qobject_cast<TFenLienCommun*>(d);
                // The editor arrives as the base class. The check ends this handler when the cast
                // fails, before the pointer is used.
                ASSERT_NE(commun, nullptr);
                EXPECT_TRUE(Attends([d] { return Enfant(d, "btnOK")->isEnabled(); }));
                Saisit(d, "edtNomCle", "VERS_CLIENTS");
                Choisit(Enfant<QComboBox>(commun, "cboNomQRB"), "Clients.qrb");
                // Turns the floating panel on before its position is chosen. The closing mode is
                // left alone and is stored as 0.
                Enfant<QCheckBox>(commun, "cacPanneauFlottantOk")->click();
                Choisit(Enfant<QComboBox>(commun, "cboPositionPanneauFlottant"), "Centre");
                Clique(d, "btnOK");
            });
            Clique(l, "btnOK");
        });
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        vttest::Enfant<QPushButton>(*f, "btnOk")->click();
    });
    EXPECT_TRUE(b.zone->AfficheProprietes(b.surface.get(), nullptr, false));
    EXPECT_EQ(b.zone->NomCleLien, "VERS_CLIENTS");
    EXPECT_EQ(doc.Texte(), avant + Classeur(Lien({"NomCle=VERS_CLIENTS", "Type=AppelFiche", "TraitementCible=Clients.qrb",
                                                  "PanneauFlottantOk=1", "PositionPanneauFlottant=Centre",
                                                  "FermeturePanneauFlottant=0"})));
    // The saved target gains the caller block at the top and one more line ending at the bottom;
    // its step is unchanged.
    EXPECT_EQ(ReadBytes(dir.path() / "system" / "config" / "Clients.qrb"),
              "[tpl_general]\r\n    TraitementAppelant1=Fiche.qrb;VERS_CLIENTS\r\n[/tpl_general]\r\n" + liste + "\r\n");
}

// Three tasks filled mostly from the step itself: with only a key typed, the duplication and the
// automatic creation take the table rdv from the configuration, and the duplication also takes the
// key FICHE.
TEST(LienDepuisZone, DuplicationRecurrenceAndAutomaticCreationFromAButtonsTaskRow)
{
    EnvironnementZones env{{"FR"}};
    const std::string ecran = "[tpl_traitement]\r\n    [tpl_config]\r\n        NomCle=FICHE\r\n"
                              "        TypeTraitement=2\r\n        TableBDD=rdv\r\n    [/tpl_config]\r\n"
                              "    [tpl_contexte]\r\n        [tpl_formulaire]\r\n"
                              "            [Type=OBJET_SAISIE_HTML,Id=RDV.DEBUT,Left=5,Top=0,Width=50,Height=17]\r\n"
                              "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n";
    DocumentTaches doc(ecran);
    const std::string avant = doc.Texte();
    TGestionnaireBDD bdd("demo");
    // The table offers a key, a date and the two SYS_ fields. RDV.DEBUT exists both here and as a
    // zone on the screen, and it is the value chosen for both dates.
    bdd.AjouteTableDepuisLigne("rdv;ID_RDV(A:P:32),DEBUT(D:N:10),SYS_ID_RECURRENCES(A:I:32),"
                               "SYS_PARAMETRES_RECURRENCES(L:N:10)");
    GestionnaireBDD = &bdd;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installeRegistre{&registre};
    InscritModelesZones(registre);
    InscritControlesZones(registre);
    TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    // Globals pointing to local objects, like GestionnaireBDD above; both are reset at the end of
    // the test.
    DossierOuvert = &dossier;
    std::filesystem::create_directories(dir.path() / "system" / "config");
    TServiceInspecteurQt inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> installeInspecteur{&inspecteur};
    EnregistreEditeursInspecteurQt();
    EnregistreEditeursTachesQt();
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    MarquesModifie marques;
    messages.reponses = {false, false, true};   // the last task becomes the zone's task

    auto surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
    surface->show();
    auto* z = static_cast<TZoneTypeHTMLBouton*>(
        registre.CreeZone(1009, surface->DonneStructure(), doc.document.TrouveBloc("tpl_traitement", 0)));
    // The structure takes ownership of the zone. The plain pointer stays usable for the rest of
    // the test, but only until the surface is destroyed.
    surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
    z->Id = "BTN";
    z->CreeControle(surface.get(), 20, 20, 80, 24);

    QuandModal<TInspecteurObjets>([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            Cree(l, "Duplication", CleSeule("DUP"));
            Cree(l, Q("Création automatique"_ansi), CleSeule("AUTO"));
            Cree(l, Q("Paramètres actions récurrentes"_ansi), [](TFenLienBase* d) {
                // The dates are chosen before the key is typed, yet the stored order is fixed:
                // type, key, then the two dates.
                Choisit(Enfant<QComboBox>(d, "cboDateDebut"), "RDV.DEBUT");
                Choisit(Enfant<QComboBox>(d, "cboDateFin"), "RDV.DEBUT");
                Saisit(d, "edtNomCle", "REC");
                Clique(d, "btnOK");
            });
            Clique(l, "btnOK");
        });
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        vttest::Enfant<QPushButton>(*f, "btnOk")->click();
    });
    EXPECT_TRUE(z->AfficheProprietes(surface.get(), nullptr, false));
    EXPECT_EQ(z->NomCleLien, "REC");
    // A task block with a child block before its end.
    const auto avecBloc = [](std::string lien, const std::string& bloc) {
        return lien.insert(lien.find("    [/tpl_lien]"), bloc);
    };
    EXPECT_EQ(doc.Texte(),
              avant + Classeur(avecBloc(Lien({"NomCle=DUP", "Type=DuplicationFiche", "NomCleTraitementFiche=FICHE",
                                              "AllerAFicheDupliquee=0"}),
                                        "        [tpl_table_dupliquee]\r\n            TableBDD=rdv\r\n"
                                        "        [/tpl_table_dupliquee]\r\n") +
                               avecBloc(Lien({"NomCle=AUTO", "Type=CreationAutomatique", "TableCreationAutomatique=rdv",
                                              "AllerFicheOK=0"}),
                                        "        [tpl_fiche_automatique]\r\n        [/tpl_fiche_automatique]\r\n") +
                               Lien({"Type=ParamActionRecurrentes", "NomCle=REC", "DateDebut=RDV.DEBUT",
                                     "DateFin=RDV.DEBUT"})));
    // The surface goes first, while the open folder and the database that its zone may refer to
    // are still set. Clearing the globals earlier would change what is visible during its
    // destruction.
    surface.reset();
    DossierOuvert = nullptr;
    GestionnaireBDD = nullptr;
}

// Uses a document with two steps, a form and a list, so that each task can point to the step it
// needs. The button belongs to the form, and its tasks have to land inside the document, not at
// its end.
TEST(LienDepuisZone, RecordTasksFromAButtonsTaskRow)
{
    EnvironnementZones env{{"FR"}};
    DocumentTaches doc("[tpl_traitement]\r\n    [tpl_config]\r\n        NomCle=FICHE\r\n        TypeTraitement=2\r\n"
                       "        TableBDD=CLIENT\r\n    [/tpl_config]\r\n"
                       "    [tpl_contexte]\r\n        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
                       "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n"
                       "[tpl_traitement]\r\n    [tpl_config]\r\n        NomCle=LISTE\r\n        TypeTraitement=0\r\n"
                       "        TableBDD=CLIENT\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n");
    const std::string texte = doc.Texte();
    // The search starts at 10 to pass over the first marker, which stands at position 0, and so
    // finds the start of the second step. The tasks are expected exactly there.
    const size_t liste = texte.find("[tpl_traitement]", 10);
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
    // One answer for each of the ten creations. Only the last is yes, which is why the zone ends
    // with LISTES.
    messages.reponses = {false, false, false, false, false, false, false, false, false, true};

    auto surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
    surface->show();
    auto* z = static_cast<TZoneTypeHTMLBouton*>(
        registre.CreeZone(1009, surface->DonneStructure(), doc.document.TrouveBloc("tpl_traitement", 0)));
    surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
    z->Id = "BTN";
    z->CreeControle(surface.get(), 20, 20, 80, 24);

    QuandModal<TInspecteurObjets>([&](TInspecteurObjets* f) {
        QuandModal<TFenListeLiens>([&](TFenListeLiens* l) {
            Cree(l, "Enregistrement", AvecEcran("SAUVE", "FICHE"));
            Cree(l, "Rechargement", AvecEcran("RECHARGE", "FICHE"));
            // Only the key and the step are given here; the expected task also has
            // ZoneTransmise=CLIENT.ID_CLIENT, filled in from the table of that step.
            Cree(l, "Suppression", AvecEcran("SUPPR", "LISTE"));
            Cree(l, Q("Affichage requête"_ansi), AvecEcran("REQ", "LISTE"));
            Cree(l, "SMS", AvecFormule("SMS", "btnTelephone", "CLIENT.TEL"));
            Cree(l, "Affecte valeur", CleSeule("AFF"));
            Cree(l, Q("Exécution programme sous Windows"_ansi), AvecFormule("EXE", "btnNomExecutable", "'a.exe'"));
            Cree(l, Q("Export automatique de données"_ansi), [](TFenLienBase* d) {
                Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), "LISTE");
                // Builds the action and runs it at once on the same dialog. The list has to be
                // chosen before this, because the action also closes the editor.
                AvecFormule("EXPORT", "btnNomFichier", "'f.txt'")(d);
            });
            Cree(l, "Recharge les plannings/agendas de la page", CleSeule("PLANNINGS"));
            Cree(l, "Recharge les listes standards de la page", CleSeule("LISTES"));
            Clique(l, "btnOK");
        });
        AppuieLigne(*f, Q("Nom de la tâche"_ansi));
        vttest::Enfant<QPushButton>(*f, "btnOk")->click();
    });
    EXPECT_TRUE(z->AfficheProprietes(surface.get(), nullptr, false));
    EXPECT_EQ(z->NomCleLien, "LISTES");
    EXPECT_EQ(messages.reponses.size(), 0u);
    // Ten tasks are created, so at least ten marks are expected.
    EXPECT_GE(marques.marques, 10);
    // The text is cut at the second step and the tasks are placed between the halves. For the
    // export, the base folder and the comma separator were not entered by the user and are
    // expected as defaults.
    EXPECT_EQ(doc.Texte(),
              texte.substr(0, liste) +
                  Classeur(Lien({"Type=EnregistreFiche", "NomCle=SAUVE", "NomCleTraitementFiche=FICHE"}) +
                           Lien({"NomCle=RECHARGE", "Type=RechargeFiche", "NomCleTraitementFiche=FICHE"}) +
                           Lien({"NomCle=SUPPR", "Type=Suppression", "NomCleTraitementFiche=LISTE",
                                 "ZoneTransmise=CLIENT.ID_CLIENT"}) +
                           Lien({"Type=Requete", "NomCle=REQ", "NomCleTraitementRequete=LISTE"}) +
                           Lien({"NomCle=SMS", "Type=SMS", "NoTelephone=CLIENT.TEL"}) +
                           Lien({"Type=AffecteValeur", "NomCle=AFF"}) +
                           Lien({"NomCle=EXE", "Type=ExecuteProgrammeWindows", "NomExecutable='a.exe'"}) +
                           Lien({"Type=ExportListeSimplifiee", "NomCle=EXPORT", "NomCleTraitementListe=LISTE",
                                 "RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>", "NomFichier='f.txt'", "Separateur=,"}) +
                           Lien({"NomCle=PLANNINGS", "Type=Planning_Reload"}) +
                           Lien({"Type=Liste_Reload", "NomCle=LISTES"})) +
                  texte.substr(liste));
    // Destroys the zone along with the surface before the open folder is cleared, in the same
    // order as in the previous test.
    surface.reset();
    DossierOuvert = nullptr;
}

} // namespace
