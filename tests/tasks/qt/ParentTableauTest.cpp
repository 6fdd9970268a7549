// The parenting of a multi-line form: opened from the multi-line screen's "Initialisation clés"
// row of the object inspector, on a dossier whose config.conf holds the tables; the parent-link
// field created once and written to config.conf, the hidden link zone added once to the open
// design windows, and the saved QRB compared byte for byte. Then the dialog's refusals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <filesystem>

#include "PiloteEditeurs.h"
#include "PiloteInspecteur.h"
#include "PiloteTaches.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ProprietesTraitement.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/TexteAnsi.h"
#include "support/FauxServiceMessages.h"
#include "support/FauxServicesStructure.h"
#include "support/TestSupport.h"
#include "tasks/qt/EditeursTachesQt.h"
#include "tasks/qt/FenParentTableau.h"
#include "tests/database/BddExemple.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/tasks/DocumentTaches.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/InscriptionControles.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;
namespace fs = std::filesystem;

// Gives the design windows their container and wheel widget from pointers the test fills in. It
// owns neither widget, and both pointers are null until set.
class Page : public TServicesFenPrinc {
public:
    QScrollArea* DonneContainer() const override { return container; }
    QWidget* DonnePourMouseWheel() const override { return molette; }
    QScrollArea* container = nullptr;
    QWidget* molette = nullptr;
};

// Builds one screen block. The config lines must bring their own eight-space indent and CRLF,
// since the saved QRB is later compared byte for byte; the contexts follow the closed config
// block.
std::string Ecran(const char* config, const std::string& contenu)
{
    return std::string("[tpl_traitement]\r\n    [tpl_config]\r\n") + config + "    [/tpl_config]\r\n" + contenu +
           "[/tpl_traitement]\r\n";
}

// One context holding one empty form, so each call adds exactly one entry to the forms the
// document lists. A config block, when given, comes before the form.
std::string Contexte(const std::string& config = "")
{
    return "    [tpl_contexte]\r\n" + config + "        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
           "    [/tpl_contexte]\r\n";
}

const std::string Fiche = Ecran("        TypeTraitement=2\r\n        NomCle=FICHE\r\n        TableBDD=clients\r\n",
                                Contexte());
// Three contexts, hence three forms. With the one of Fiche they take indices 1 to 3 in the
// document's list, and index 1 is the first context.
const std::string Lignes =
    Ecran("        TypeTraitement=3\r\n        NomCle=LIGNES\r\n        TableBDD=lignes\r\n",
          Contexte() + Contexte("        [tpl_config]\r\n            TypeContexte=2\r\n        [/tpl_config]\r\n") +
              Contexte());

// The dossier's tables as config.conf holds them.
void EcritTables(const fs::path& config)
{
    // The model is local and serves only to write the file; the test later works on the tables
    // loaded from it.
    TGestionnaireBDD modele("crm");
    auto clients = std::make_unique<TTableBDD>("clients");
    AjouteChampExemple(*clients, "ID_CLIENTS", "A", "P");
    AjouteChampExemple(*clients, "NOM", "A");
    auto lignes = std::make_unique<TTableBDD>("lignes");
    AjouteChampExemple(*lignes, "ID_LIGNES", "A", "P");
    AjouteChampExemple(*lignes, "QTE", "N");
    AjouteChampExemple(*lignes, "SYS_CONTEXTE", "A", "I").Taille = "32";
    AjouteChampExemple(*lignes, "SYS_NO_LIGNE", "N");
    modele.Tables.push_back(std::move(clients));
    modele.Tables.push_back(std::move(lignes));
    // The [BDD] section is there first, with a setting that is not a table, and the structure is
    // then written into the existing file.
    WriteBytes(config, "[BDD]\r\nFormatDateAffiche=JJ/MM/AAAA\r\n");
    ASSERT_TRUE(modele.EcritStructure(config.string(), false));
}

// The whole path runs for real: tables are written and loaded, the QRB is parsed, windows are
// attached to its forms, then the inspector opens the dialog. Text and config.conf are captured
// just before the edit, and the expected results are built from those captures.
TEST(ParentTableau, FromTheInspectorRowTheLinkFieldAndZoneAreMadeOnce)
{
    EnvironnementZones env({"FR"});
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installeRegistre{&registre};
    InscritModelesZones(registre);
    InscritControlesZones(registre);
    FauxServicesStructure structure;
    plat::ServiceInstalle<TServicesStructure> installeStructure{&structure};
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    TempDir base;
    const fs::path rep = base.path() / "crm";
    fs::create_directories(rep / "system" / "config");
    const fs::path config = rep / "system" / "config.conf";
    EcritTables(config);
    TGestionnaireFenetrePerso gestionnaire(rep.string(), base.str(), "crm");
    const std::string configAvant = ReadBytes(config);   // as the load completed it
    // Drops whatever the load reported, so that the later count of one message concerns the dialog
    // alone.
    messages.messages.clear();

    QScrollArea container;
    QWidget molette;
    Page page;
    page.container = &container;
    page.molette = &molette;
    plat::ServiceInstalle<TServicesFenPrinc> pageInstallee{&page};
    TServicesConcepteur surfaces;
    plat::ServiceInstalle<TServicesSurfaceQRB> surfacesInstallees{&surfaces};
    TServiceInspecteurQt inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    EnregistreEditeursInspecteurQt();
    EnregistreEditeursTachesQt();

    TStructureQRB doc;
    doc.ChargeTexte(Fiche + Lignes);
    // The global points at a local document, so it is reset to null before the test returns.
    StructureQRBCourante = &doc;
    std::vector<TFormulaireQRB*> f;
    doc.RecenseFormulaires(f);
    ASSERT_EQ(f.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {   // the last form has no design window
        auto* w = new TFenetreIntegreeQt(vttest::ServicesInstalles(), &container, 0, 0, 500, 60, true, false);
        w->hide();
        // The links go both ways: the window's structure knows its form and screen, and the form
        // knows its window and surface. The zone checks below go through Surface.
        w->DonneStructure()->Formulaire = f[i];
        w->DonneStructure()->Traitement = f[i]->DonneTraitement();
        f[i]->Fenetre = w;
        f[i]->Surface = w->DonneStructure();
    }
    std::string qrbAvant;
    // Taken after the windows are attached, so the key zones they write are already in the
    // reference text and only the parenting can make a difference.
    ASSERT_TRUE(doc.DonneContenuFichier(qrbAvant));
    // Clears the flag so that EstModifie at the end can only come from the edit.
    gestionnaire.MarqueModifie(false);

    QString parent, initialiseAvant, initialiseApres;
    bool aucuneAuDebut = false, cachesAuDebut = false;
    // The drivers are nested in the order the dialogs open: the inspector's is registered before
    // the properties are edited, the parenting dialog's before its row is pressed. Each must be in
    // place before the call that blocks on its dialog.
    QuandModal<TInspecteurObjets>([&](TInspecteurObjets* i) {
        QuandModal<TFenParentTableau>([&](TFenParentTableau* p) {
            // Read before any click: with no parenting stored, "Aucune" is checked and the parent
            // field is hidden, yet it already holds its value.
            aucuneAuDebut = RadioCoche(p, "Aucune");
            cachesAuDebut = Enfant(p, "edtChampParent")->isHidden();
            parent = Enfant<QLineEdit>(p, "edtChampParent")->text();
            initialiseAvant = Enfant<QLineEdit>(p, "edtChampInitialise")->text();
            // Switching to the parenting, back and to it again must not repeat the creation; the
            // single message and single zone checked below prove it.
            CliqueRadio(p, Q("Parenté"_ansi));
            CliqueRadio(p, "Aucune");
            CliqueRadio(p, Q("Parenté"_ansi));
            initialiseApres = Enfant<QLineEdit>(p, "edtChampInitialise")->text();
            Clique(p, "btnOK");
        });
        AppuieLigne(*i, Q("Initialisation clés"_ansi));
        vttest::Enfant<QPushButton>(*i, "btnOk")->click();
    });
    // Index 1 is the second screen block, LIGNES, since blocks count from 0. This call runs both
    // drivers registered above.
    EXPECT_TRUE(EditeProprietesTraitement(doc.TrouveBloc("tpl_traitement", 1), &doc));
    EXPECT_TRUE(aucuneAuDebut && cachesAuDebut);
    EXPECT_EQ(parent, "CLIENTS.ID_CLIENTS");
    EXPECT_EQ(initialiseAvant, "");
    // The link field is named after the parent's key with a P in front: ID_CLIENTS gives
    // PID_CLIENTS. The dialog shows the table in capitals, while the model keeps
    // "lignes.PID_CLIENTS".
    EXPECT_EQ(initialiseApres, "LIGNES.PID_CLIENTS");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte,
              std::string("Le champ \"PID_CLIENTS\" est inexistant dans la table, il va être créé"_ansi));
    EXPECT_TRUE(gestionnaire.EstModifie());

    // config.conf: the description rewritten with the new field, nothing else changed.
    const TTableBDD* lignes = GestionnaireBDD->ChercheTable("lignes");
    ASSERT_NE(lignes, nullptr);
    // The new field is appended, so it is the last one of the table.
    const TChampBDD& lien = *lignes->Champs.back();
    EXPECT_EQ(lien.Nom, "lignes.PID_CLIENTS");
    // Three properties in one comparison: type A, size 32, key I.
    EXPECT_EQ(lien.Type + lien.Taille + lien.Cle, "A32I");
    // The expected file starts from the earlier bytes, loses its table lines and gets them again
    // from the current model. Equality therefore shows that everything outside the table
    // description is unchanged.
    const fs::path attendu = rep / "attendu.conf";
    WriteBytes(attendu, configAvant);
    GestionnaireBDD->EffaceLignesTables(attendu.string());
    GestionnaireBDD->EcritStructure(attendu.string());
    EXPECT_EQ(ReadBytes(config), ReadBytes(attendu));
    // Without this check, a dialog that wrote nothing and a model left unchanged could also
    // compare equal.
    EXPECT_NE(ReadBytes(config), configAvant);
    EXPECT_NE(ReadBytes(config).find(lien.DonneDescripteur()), std::string::npos);

    // Only the first context's open form got the hidden link zone, once.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(f[i]->Surface->DonneListeZones().size(), i == 1 ? 1u : 0u) << i;
    const TTableauZoneType* zone = f[1]->Surface->DonneListeZones()[0];
    EXPECT_TRUE(zone->Systeme);
    EXPECT_EQ(zone->Id, "LIGNES.PID_CLIENTS");
    std::string qrb;
    ASSERT_TRUE(doc.DonneContenuFichier(qrb));
    // The design windows write the key zones of both screens; the parenting text is stored and
    // the link zone is in the first context only.
    const std::string ligneLien = "            [Type=OBJET_SAISIE_HTML,Id=LIGNES.PID_CLIENTS,Systeme=Oui,Left=45,Top=0,"
                             "Width=100,Height=19,HauteurZoneSaisie=19,TypeZone=A]\r\n";
    const std::string parente = "        InitialisationCleParent=CLIENTS.ID_CLIENTS;LIGNES.PID_CLIENTS\r\n";
    // The edited screen's config also gains these layout lines, although the test sets none of
    // them.
    const std::string grille = "        ClasseCSSPrincipale=\r\n        LargeurAutomatique=1\r\n"
                               "        HauteurAutomatique=1\r\n        MargeGauche=0\r\n        MargeHaut=0\r\n"
                               "        MargeDroite=0\r\n        MargeBas=0\r\n";
    std::string attenduQrb = qrbAvant;
    // The search starts at "TableBDD=lignes" to pass over the closing tag of FICHE's config. The
    // first one after it closes the config of LIGNES itself, ahead of any context's config.
    const size_t finConfig = attenduQrb.find("    [/tpl_config]", attenduQrb.find("TableBDD=lignes"));
    attenduQrb.insert(finConfig, parente + grille);
    // The first match lies in the first context, and the link zone goes just before the key zone.
    // The position is searched after the first insertion, so it already allows for the shift.
    attenduQrb.insert(attenduQrb.find("            [Type=OBJET_SAISIE_HTML,Id=LIGNES.ID_LIGNES"), ligneLien);
    EXPECT_EQ(qrb, attenduQrb);
    EXPECT_EQ(qrbAvant.find("PID_CLIENTS"), std::string::npos);

    // Pending Qt events run while the document and its windows still exist; the viewer is then
    // emptied before the document.
    QApplication::processEvents();
    doc.Visionneur.Vide();
    doc.Vide();
    StructureQRBCourante = nullptr;
}

// Works on a model built in memory in which lignes already has PID_CLIENTS, so no field needs
// creating unless a test names another table.
class ParentTableauRefus : public ::testing::Test {
protected:
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    TGestionnaireBDD bdd{"crm"};

    void SetUp() override
    {
        auto clients = std::make_unique<TTableBDD>("clients");
        AjouteChampExemple(*clients, "ID_CLIENTS", "A", "P");
        clients->ClePrimaire = "clients.ID_CLIENTS";
        auto lignes = std::make_unique<TTableBDD>("lignes");
        AjouteChampExemple(*lignes, "PID_CLIENTS", "A", "I");
        bdd.Tables.push_back(std::move(clients));
        bdd.Tables.push_back(std::move(lignes));
        GestionnaireBDD = &bdd;
    }
    // Runs before the fixture's members are destroyed, so the global never points at a dead model.
    void TearDown() override { GestionnaireBDD = nullptr; }

    // Runs the dialog on the text; `action` drives it. True on OK.
    bool Execute(std::string& texte, const std::string& table, std::function<void(TFenParentTableau*)> action)
    {
        // Registered first, since exec blocks until the dialog closes. The dialog gets the address
        // of the text, which lets the caller compare it after OK or Cancel.
        QuandModal<TFenParentTableau>(std::move(action));
        TFenParentTableau d(nullptr, nullptr, &texte, table);
        return d.exec() == plat::TDialogueBase::ResultatOk;
    }
};

// The four runs share one text, so each starts from what the previous one left unless it is set
// again.
TEST_F(ParentTableauRefus, NoSingleLineFormNoMultiLineTableOrAnExistingField)
{
    // Two single-line screens: the first in block order counts, and its table is unknown.
    DocumentTaches sansTable(Ecran("        TypeTraitement=2\r\n        TableBDD=inconnue\r\n", "") +
                             Ecran("        TypeTraitement=2\r\n        TableBDD=clients\r\n", ""));
    // Not empty on purpose: the dialog opens on "Parenté", and the empty result shows that OK
    // really replaced the text.
    std::string texte = "ancien;texte";
    bool parente = false, aucune = false;
    EXPECT_TRUE(Execute(texte, "lignes", [&](TFenParentTableau* p) {
        parente = RadioCoche(p, Q("Parenté"_ansi));
        // Choosing the parenting without a usable parent table gives the message and puts the
        // choice back on "Aucune", which the next line reads.
        CliqueRadio(p, Q("Parenté"_ansi));
        aucune = RadioCoche(p, "Aucune");
        Clique(p, "btnOK");
    }));
    EXPECT_TRUE(parente && aucune);
    EXPECT_EQ(texte, "");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, std::string("Aucun formulaire mono-ligne trouvé - aucune parenté possible"_ansi));

    // A multi-line table outside the model: no field, an empty text on OK.
    DocumentTaches fiche(Ecran("        TypeTraitement=1\r\n", "") + Ecran("        TableBDD=clients\r\n", "") +
                         Ecran("        TypeTraitement=2\r\n        TableBDD=clients\r\n", ""));
    messages.messages.clear();
    // The usable screen comes third here, after one of another type and one without a type, so no
    // message about a lacking single-line form may appear.
    EXPECT_TRUE(Execute(texte, "absente", [](TFenParentTableau* p) {
        CliqueRadio(p, Q("Parenté"_ansi));
        Clique(p, "btnOK");
    }));
    EXPECT_EQ(texte, "");
    EXPECT_TRUE(messages.messages.empty());
    // The field already there: nothing created, the text not parsed but rebuilt from the model.
    texte = "autre;chose";
    EXPECT_TRUE(Execute(texte, "lignes", [](TFenParentTableau* p) { Clique(p, "btnOK"); }));
    EXPECT_EQ(texte, "CLIENTS.ID_CLIENTS;LIGNES.PID_CLIENTS");
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(bdd.ChercheTable("lignes")->Champs.size(), 1u);
    // Cancel leaves the caller's text.
    EXPECT_FALSE(Execute(texte, "lignes", [](TFenParentTableau* p) {
        // With OK this choice would have emptied the text, so the unchanged value shows that
        // Cancel discards it.
        CliqueRadio(p, "Aucune");
        Clique(p, "btnAnnuler");
    }));
    EXPECT_EQ(texte, "CLIENTS.ID_CLIENTS;LIGNES.PID_CLIENTS");
}

// config.conf cannot be written (a full disk): the error says where and why, and the file keeps
// its previous description whole.
TEST_F(ParentTableauRefus, AConfigConfThatCannotBeWrittenIsToldAndKeptWhole)
{
    // The table notes has no PID_CLIENTS, which forces the dialog to create the field and write
    // config.conf.
    auto notes = std::make_unique<TTableBDD>("notes");
    AjouteChampExemple(*notes, "ID_NOTES", "A", "P");
    bdd.Tables.push_back(std::move(notes));
    TempDir dir;
    TDossierOuvert dossier(dir.str(), dir.str(), "crm");
    DossierOuvert = &dossier;
    const fs::path config = dir.path() / "system" / "config.conf";
    fs::create_directories(config.parent_path());
    // The table on disk differs from those in memory, so even a partial rewrite would show in the
    // byte comparison.
    const std::string avant = "[GENERAL]\r\nTitreApplication=crm\r\n[BDD]\r\nTable1=ancienne;ID(A:P:32)\r\n";
    WriteBytes(config, avant);
    DocumentTaches fiche(Ecran("        TypeTraitement=2\r\n        TableBDD=clients\r\n", ""));
    std::string texte;
    {
        // The braces keep the size limit to the dialog's run, away from the checks that follow.
        LimiteTailleFichiers disquePlein(16);
        // The dialog still closes on OK when the write fails; the failure is told by a message,
        // not by the result.
        EXPECT_TRUE(Execute(texte, "notes", [](TFenParentTableau* p) {
            CliqueRadio(p, Q("Parenté"_ansi));
            Clique(p, "btnOK");
        }));
    }
    DossierOuvert = nullptr;
    EXPECT_EQ(ReadBytes(config), avant);
    ASSERT_EQ(messages.messages.size(), 2u);
    const std::string& erreur = messages.messages[1].texte;
    // rfind from position 0 tests a prefix, leaving the reason in parentheses free to vary. The
    // literal is split after \xC9 because the "c" that follows is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_EQ(erreur.rfind("\xC9" "criture impossible dans " + dir.str() + "/system/config.conf (", 0), 0u) << erreur;
}

} // namespace
