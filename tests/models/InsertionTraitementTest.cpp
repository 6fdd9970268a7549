// Inserting processing steps from the step models shipped under samples/home/Modeles: the real
// engine with scripted answers, design windows made through the dossier manager, links to the
// standard form, and the saved QRB compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "designer/FenetreIntegree.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/InsertionTraitement.h"
#include "designer/ProprietesFormulaire.h"
#include "designer/ServicesGestionnaire.h"
#include "designer/StructureEcran.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "models/MoteurScript.h"
#include "models/ServiceScriptsObjets.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/models/Attendus.h"
#include "tests/support/FauxDialoguesScript.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using R = vttest::FauxDialoguesScript::Reponse;
using E = ResultatEtape;

namespace {

// Inserts shipped step models into a small open document through InsereTraitementChoisi, then
// checks the saved text, the tables, the messages and the redraws. The fixture joins the real
// script engine to fakes: Dialogues gives the answers a test has queued, ServicesFenetres makes
// and counts the design windows, and Redessin counts redraws. Global pointers and installed
// services connect these parts, so the fixture sets them all up first, and a test queues its
// answers before the insertion that uses them.
class ServicesFenetres : public TServicesGestionnaire {
public:
    int DonneLargeurClient() const override { return 800; }
    TFenetreIntegree* CreeFenetre(int, int, int, int) override
    {
        ++fenetres;
        return new FenetreConcepteur;
    }
    int fenetres = 0;
};

// The scripted steps, with the link-key chooser answering the last candidate.
class Dialogues : public vttest::FauxDialoguesScript {
public:
    // `resultat` comes in with the proposed key and leaves with the answer, so it is recorded
    // before being overwritten. With the candidates lignes.PID_CLIENTS;articles.PID_CLIENTS the
    // answer is articles.PID_CLIENTS, not the proposed first one, which shows that the answer is
    // really used. The list needs at least one candidate, since the index is its count minus one.
    void LienAutoTable(const std::string& table, const std::string& formulaire, bool aCreer, std::string& resultat,
                       const TListeStrings& candidats) override
    {
        liens.push_back(table + "|" + formulaire + "|" + (aCreer ? "1" : "0") + "|" + resultat + "|" +
                        candidats.Joint(";"));
        resultat = *candidats.DonneChaine(candidats.DonneNombre() - 1);
    }
    std::vector<std::string> liens;
};

// Counts redraw requests instead of posting them, which tells a completed insertion (one request)
// from a refused or cancelled one (none).
struct Redessin : TServiceRedessinComplet {
    void PosteRedessinComplet() override { ++fois; }
    int fois = 0;
};

// Once loaded, element 0 is the general block, 1 the standard form (type 2) and 2 a screen of type
// 5; the tests rely on these positions. The form's table CLIENTS and key FICHE_CLIENT are what the
// link step is expected to pass on.
const char* const Document =
    "[tpl_general]\r\n    Titre=Clients\r\n[/tpl_general]\r\n"
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n        NomCle=FICHE_CLIENT\r\n"
    "        TableBDD=CLIENTS\r\n    [/tpl_config]\r\n    [tpl_contexte]\r\n        [tpl_formulaire]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=5\r\n        NomCle=BAS\r\n    [/tpl_config]\r\n"
    "[/tpl_traitement]\r\n";

class InsertionTraitement : public ::testing::Test {
protected:
    InsertionTraitement()
    {
        fs::create_directories(base.path() / "crm" / "system" / "config");
        gestionnaire = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        GestionnaireBDD = &bdd;
        ParamGeneraux = &generaux;
        for (const char* nom : {"clients", "lignes", "articles"}) {
            auto t = std::make_unique<TTableBDD>(nom);
            t->AjouteChamp("NOM(A:I:30)");
            bdd.Tables.push_back(std::move(t));
        }
        // Only articles starts with a key to CLIENTS. One test relies on lignes having none, to
        // see it created; another adds it there to get two candidates.
        bdd.ChercheTable("articles")->AjouteChamp("PID_CLIENTS(A:I:32)");
        // The program folder: the shipped models, copied so that work files stay out of the sources.
        fs::create_directories(programme.path() / "Modeles" / "Systeme");
        fs::copy(vttest::DataDir() / ".." / ".." / "samples" / "home" / "Modeles" / "Systeme" / "Traitements seuls",
                 programme.path() / "Modeles" / "Systeme" / "Traitements seuls", fs::copy_options::recursive);
        doc.ChargeTexte(Document);
        doc.NomFichier = (base.path() / "crm" / "system" / "config" / "clients.qrb").string();
        StructureQRBCourante = &doc;
    }
    // The globals point at members, which are destroyed only after this body has run; clearing
    // them here leaves no dangling pointer for the next test.
    ~InsertionTraitement() override
    {
        StructureQRBCourante = nullptr;
        GestionnaireBDD = nullptr;
        ParamGeneraux = nullptr;
    }
    // The document as it would be saved, without writing a file, so that states can be compared as
    // text.
    std::string Contenu()
    {
        std::string c;
        doc.DonneContenuFichier(c);
        return c;
    }

    // Declaration order matters: each fake comes before the ServiceInstalle that takes its
    // address, `dialogues` before `moteur`, and both of these and `programme` before `scripts`.
    // Members are destroyed in reverse, so nothing outlives what it refers to.
    vttest::TempDir base, programme;
    ServicesFenetres services;
    plat::ServiceInstalle<TServicesGestionnaire> servicesInstalles{&services};
    Redessin redessin;
    plat::ServiceInstalle<TServiceRedessinComplet> redessinInstalle{&redessin};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire;
    TGestionnaireBDD bdd{"crm"};
    TParamGeneraux generaux;
    Dialogues dialogues;
    TMoteurScriptModele moteur{dialogues};
    TServiceScriptsObjetsModeles scripts{dialogues, moteur, programme.str()};
    plat::ServiceInstalle<TServiceScriptsObjets> scriptsInstalles{&scripts};
    TStructureQRB doc;
};

// Each case reloads the document but keeps `bdd`, so the order of the cases counts. "Liste liee"
// must run while articles alone has PID_CLIENTS; after "Lignes de saisie" has added the key to
// lignes, the list would have two candidates and the chooser would be called.
TEST_F(InsertionTraitement, EachStepModelIsInsertedWithItsWindowsAndLinks)
{
    struct Cas {
        const char* modele;
        std::vector<R> reponses;
        const char* attendu;
        int fenetres;
    };
    const Cas cas[] = {
        {"Liste liee", {{E::Suivant, "lignes;articles"}}, "insertion_liste_liee.qrb", 1},
        {"Lignes de saisie", {{E::Suivant, "lignes"}}, "insertion_lignes_de_saisie.qrb", 1},
        {"Zone fixe", {{E::Suivant, "ENTETE"}}, "insertion_zone_fixe.qrb", 1},
        {"Haut et bas de page", {{E::Suivant, std::nullopt}}, "insertion_haut_bas.qrb", 1},
    };
    for (const Cas& c : cas) {
        doc.ChargeTexte(Document);
        // Answers and window count start afresh, so that nothing left from one case can feed or
        // miscount the next.
        dialogues.reponses.assign(c.reponses.begin(), c.reponses.end());
        services.fenetres = 0;
        messages.reponses = {true, true};
        InsereTraitementChoisi(doc.Visionneur, "", c.modele, nullptr, nullptr, programme.str());
        EXPECT_EQ(services.fenetres, c.fenetres) << c.modele;
        modeles_test::CompareAvecAttendu(Contenu(), c.attendu);
        // Neither the work copy of the model nor the temporary file may stay beside the models
        // once the insertion ends.
        EXPECT_FALSE(fs::exists(programme.path() / "Modeles" / "Systeme" / "Traitements seuls" / (std::string(c.modele) + ".qrb-travail")));
        EXPECT_FALSE(fs::exists(programme.path() / "Modeles" / "Systeme" / "Traitements seuls" / "$tmp.qrb$"));
    }
    // The list's link used the existing articles.PID_CLIENTS without asking; the multi-line
    // form's link created lignes.PID_CLIENTS.
    ASSERT_NE(bdd.ChercheTable("lignes")->ChercheChamp("lignes.PID_CLIENTS"), nullptr);
    EXPECT_EQ(bdd.ChercheTable("lignes")->ChercheChamp("lignes.PID_CLIENTS")->Cle, "I");
    EXPECT_EQ(redessin.fois, 4);
    EXPECT_TRUE(dialogues.liens.empty());
}

// A list whose two tables both hold a key to the standard form's table: the user chooses the one
// its fixed filter is based on.
TEST_F(InsertionTraitement, AListWithTwoCandidateKeysAsksWhichLinksIt)
{
    bdd.ChercheTable("lignes")->AjouteChamp("PID_CLIENTS(A:I:32)");
    dialogues.reponses = {{E::Suivant, "lignes;articles", std::nullopt}};
    messages.reponses = {true};
    InsereTraitementChoisi(doc.Visionneur, "", "Liste liee", nullptr, nullptr, programme.str());
    ASSERT_EQ(dialogues.liens.size(), 1u);
    // The 0 means the key is not to be created: it already exists. Then come the proposed key and
    // both candidates, in the order the tables were given.
    EXPECT_EQ(dialogues.liens[0], "CLIENTS|FICHE_CLIENT|0|lignes.PID_CLIENTS|lignes.PID_CLIENTS;articles.PID_CLIENTS");
    EXPECT_NE(Contenu().find("FiltreFixeBDD=ARTICLES.PID_CLIENTS={ID_CLIENTS}"), std::string::npos);
}

TEST_F(InsertionTraitement, InsertsBeforeTheChosenScreenAndIncludesQrbFiles)
{
    dialogues.reponses = {{E::Suivant, "ZZ"}};
    // Taken before the insertion, which moves this screen from index 2 to 3. Comparing the pointer
    // afterwards shows that the same object was shifted, not rebuilt.
    TGeneriqueQRB* second = doc.Elements[2].get();
    InsereTraitementChoisi(doc.Visionneur, "", "Zone fixe", second, nullptr, programme.str());
    ASSERT_EQ(doc.Elements.size(), 4u);
    EXPECT_EQ(doc.LitConfig(static_cast<TtplBlocQRB*>(doc.Elements[2].get()), "TypeTraitement"), "5");
    EXPECT_EQ(doc.Elements[3].get(), second);
    // The new screen must name this document as its own, not the one its model was read into.
    EXPECT_EQ(doc.Elements[2]->Document, &doc);

    // With a file name and no model name, the insertion writes an external-QRB block naming the
    // file.
    InsereTraitementChoisi(doc.Visionneur, "agenda/rdv.qrb", "", nullptr, nullptr, programme.str());
    const std::string c = Contenu();
    EXPECT_NE(c.find("[tpl_qrb_externe]\r\n    NomFichier=agenda/rdv.qrb\r\n[/tpl_qrb_externe]\r\n"), std::string::npos);
}

TEST_F(InsertionTraitement, ASecondStandardFormIsRefusedAndACancelChangesNothing)
{
    // The fixture copies only the Systeme models, so "Fiche" also shows that a model is found
    // under Prive by its name alone.
    const fs::path prive = programme.path() / "Modeles" / "Prive" / "Traitements seuls";
    fs::create_directories(prive);
    vttest::WriteBytes(prive / "Fiche.qrb", "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n"
                                            "[/tpl_traitement]\r\n");
    const std::string avant = Contenu();
    InsereTraitementChoisi(doc.Visionneur, "", "Fiche", nullptr, nullptr, programme.str());
    EXPECT_EQ(Contenu(), avant);
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().texte, "Un seul bloc de type \"Formulaire monoligne\" autoris\xE9");
    EXPECT_FALSE(fs::exists(prive / "Fiche.qrb-travail"));

    dialogues.reponses = {{E::Annule, std::nullopt}};
    InsereTraitementChoisi(doc.Visionneur, "", "Zone fixe", nullptr, nullptr, programme.str());
    EXPECT_EQ(Contenu(), avant);
    // The counter covers both calls: neither the refusal nor the cancel asks for a redraw.
    EXPECT_EQ(redessin.fois, 0);
}

} // namespace
