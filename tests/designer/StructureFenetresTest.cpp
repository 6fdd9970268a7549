// Structure edits and design windows: new forms get their hidden window for their own screen,
// edits mark the QRB modified, and a deleted node takes its windows (and the inner windows of
// their containers) out of every pointer that designates them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ServicesGestionnaire.h"
#include "designer/StructureEcran.h"
#include "designer/SuppressionNoeud.h"
#include "tests/designer/EnvironnementStructure.h"
#include "tests/designer/FenetreConcepteur.h"

namespace {

using structure_test::Noeud;

// Design windows without widgets, as the main window would make them.
class ServicesFenetres : public TServicesGestionnaire {
public:
    int DonneLargeurClient() const override { return 800; }
    TFenetreIntegree* CreeFenetre(int gauche, int haut, int largeur, int hauteur) override
    {
        auto* f = new FenetreConcepteur;
        f->gauche = gauche;
        f->haut = haut;
        f->largeur = largeur;
        f->hauteur = hauteur;
        f->visible = true;
        return f;
    }
};

// A layout entry of the structure view that places a design window.
class EntreeFenetre : public TStructureObjDessines {
public:
    explicit EntreeFenetre(TFenetreIntegree* f) : fenetre(f) {}
    TFenetreIntegree* DonneFenetre() const override { return fenetre; }
    TFenetreIntegree* fenetre;
};

// A container's control with its inner design window, destroyed with its zone.
class ControleConteneur : public FauxControle {
public:
    std::unique_ptr<FenetreConcepteur> interne = std::make_unique<FenetreConcepteur>();
};

class StructureFenetres : public ::testing::Test {
protected:
    StructureFenetres()
    {
        std::filesystem::create_directories(base.path() / "crm" / "system" / "config");
        gestionnaire = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        gestionnaire->FixeTypeQRBOuvert(100);
    }
    ~StructureFenetres() override
    {
        FenetreIntegreeCourante = nullptr;
        if (StructureQRBCourante == doc.get())
            StructureQRBCourante = nullptr;
        doc.reset();
    }

    // Reads the QRB and gives every form its window and its entry in the view, as the view does.
    void Ouvre(const std::string& nom)
    {
        doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(structure_test::Fichier(nom));
        StructureQRBCourante = doc.get();
        std::vector<TFormulaireQRB*> formulaires;
        doc->RecenseFormulaires(formulaires);
        for (TFormulaireQRB* f : formulaires) {
            TFenetreIntegree* w = CreeFenetreFormulaire(doc->Visionneur, structure::EcranDe(f), f);
            ASSERT_NE(w, nullptr);
            doc->Visionneur.ObjetsDessines.push_back(std::make_unique<EntreeFenetre>(w));
        }
        gestionnaire->MarqueModifie(false);
    }
    TGeneriqueQRB* operator()(std::string_view chemin) { return Noeud(*doc, chemin); }
    static TFormulaireQRB* Formulaire(TGeneriqueQRB* e)
    {
        return e && e->Type == QRB_FORMULAIRE ? static_cast<TFormulaireQRB*>(e) : nullptr;
    }
    std::vector<TFenetreIntegree*> FenetresDeLaVue()
    {
        std::vector<TFenetreIntegree*> r;
        for (const auto& e : doc->Visionneur.ObjetsDessines)
            r.push_back(e->DonneFenetre());
        return r;
    }
    // A container zone on the window; its inner window.
    FenetreConcepteur* AjouteConteneur(TFenetreIntegree* w)
    {
        auto* zone = new ZoneTest(w->DonneStructure(), w->DonneStructure()->Traitement, 1006);
        auto* controle = new ControleConteneur;
        zone->ComposantProprietaire = w;
        zone->AttacheControle(controle);
        w->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
        return controle->interne.get();
    }

    vttest::TempDir base;
    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire;
    ServicesFenetres services;
    plat::ServiceInstalle<TServicesGestionnaire> servicesInstalles{&services};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    structure_test::RedessinCompte redessin;
    plat::ServiceInstalle<TServiceRedessinComplet> redessinInstalle{&redessin};
    std::unique_ptr<TStructureQRB> doc;
};

TEST_F(StructureFenetres, NewFormsGetAHiddenWindowForTheirScreen)
{
    Ouvre("onglets.qrb");
    TVisionneurStructQRB& vue = doc->Visionneur;
    const struct {
        const char* noeud;
        std::function<bool()> action;
        const char* formulaire;   // path of the new form
        const char* ecran;        // the screen its window is for
    } cas[] = {
        // A screen inside a main tab: the window is the screen's, not the main tab book's.
        {"tpl_classeur_onglets/tpl_onglet/tpl_traitement[1]/tpl_contexte",
         [&] { return AjouteOngletFormulaire(vue, (*this)("tpl_classeur_onglets/tpl_onglet/tpl_traitement[1]/tpl_contexte")); },
         "tpl_classeur_onglets/tpl_onglet/tpl_traitement[1]/tpl_contexte/tpl_onglet/tpl_formulaire",
         "tpl_classeur_onglets/tpl_onglet/tpl_traitement[1]"},
        {"tpl_classeur_onglets/tpl_onglet/tpl_traitement[0]",
         [&] { return AjouteBlocEdition(vue, (*this)("tpl_classeur_onglets/tpl_onglet/tpl_traitement[0]"), 1202); },
         "tpl_classeur_onglets/tpl_onglet/tpl_traitement[0]/tpl_bloc_corps/tpl_formulaire",
         "tpl_classeur_onglets/tpl_onglet/tpl_traitement[0]"},
        {"tpl_traitement",
         [&] { return AjouteContexte(vue, (*this)("tpl_traitement"), "1"); },
         "tpl_traitement/tpl_contexte[1]/tpl_template/tpl_formulaire",
         "tpl_traitement"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.noeud);
        gestionnaire->MarqueModifie(false);
        ASSERT_TRUE(c.action());
        TFormulaireQRB* f = Formulaire((*this)(c.formulaire));
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->Fenetre, nullptr);
        EXPECT_EQ(f->Surface, f->Fenetre->DonneStructure());
        EXPECT_EQ(f->Surface->Formulaire, f);
        EXPECT_EQ(f->Surface->Traitement, (*this)(c.ecran));
        EXPECT_EQ(f->Surface->TypeTraitement, static_cast<TtplBlocQRB*>((*this)(c.ecran))->DonneTypeTraitement());
        EXPECT_FALSE(f->Fenetre->EstVisible());
        EXPECT_FALSE(f->Fenetre->EnChargement);
        EXPECT_TRUE(gestionnaire->EstModifie());
    }
    EXPECT_EQ(redessin.appels, 3);
}

TEST_F(StructureFenetres, RefusalLeavesTheQRBUnmarked)
{
    Ouvre("formulaires.qrb");
    EXPECT_FALSE(Supprime(doc->Visionneur, (*this)("tpl_traitement[0]/tpl_template/tpl_formulaire")));
    messages.reponses = {false};
    EXPECT_FALSE(Supprime(doc->Visionneur, (*this)("tpl_traitement[1]")));
    EXPECT_FALSE(gestionnaire->EstModifie());
    messages.reponses = {true};
    EXPECT_TRUE(Supprime(doc->Visionneur, (*this)("tpl_traitement[1]")));
    EXPECT_TRUE(gestionnaire->EstModifie());
}

// The current window (an inner window of a container, or a form's own window) and the view's
// entries of the deleted windows are cleared; the surviving windows stay listed.
TEST_F(StructureFenetres, DeletedWindowsLeaveNoPointer)
{
    const struct {
        const char* noeud;
        bool interne;   // the current window is an inner window of the node's first form
    } cas[] = {
        {"tpl_traitement[1]", true},
        {"tpl_traitement[1]/tpl_template/tpl_classeur_onglets/tpl_onglet[1]", true},
        {"tpl_traitement[1]/tpl_template/tpl_classeur_onglets", false},
        {"tpl_traitement[1]/tpl_template/tpl_formulaire", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.noeud);
        Ouvre("formulaires.qrb");
        TGeneriqueQRB* noeud = (*this)(c.noeud);
        std::vector<TFormulaireQRB*> partants;
        if (TFormulaireQRB* f = Formulaire(noeud))
            partants.push_back(f);
        else
            static_cast<TtplBlocQRB*>(noeud)->RecenseFormulaires(partants);
        ASSERT_FALSE(partants.empty());
        std::vector<TFenetreIntegree*> restantes;
        for (TFenetreIntegree* w : FenetresDeLaVue())
            if (std::none_of(partants.begin(), partants.end(), [&](TFormulaireQRB* f) { return f->Fenetre == w; }))
                restantes.push_back(w);

        TFenetreIntegree* partante = partants.front()->Fenetre;
        partante->Active = true;
        FenetreIntegreeCourante = c.interne ? AjouteConteneur(partante) : partante;
        messages.reponses = {true};

        ASSERT_TRUE(Supprime(doc->Visionneur, noeud));

        EXPECT_EQ(FenetreIntegreeCourante, nullptr);
        EXPECT_EQ(FenetresDeLaVue(), restantes);
        // What the key handler does next: the view's active window, read through every entry.
        for (TFenetreIntegree* w : FenetresDeLaVue())
            EXPECT_FALSE(w->Active);
    }
}

} // namespace
