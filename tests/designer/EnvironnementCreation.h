#pragma once
// A screen of two forms (main form and one tab) shown on design windows without widgets, every
// zone type with a control double (containers with an inner design window), a database field,
// scripted messages and scripted creation choices: the fixture of zone creation, duplication,
// moving and deletion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "designer/ServicesCreationZones.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/ImagesSansTuiles.h"
#include "zones/ControleCadre.h"
#include "zones/GestImagesFond.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/TableauZoneType.h"

namespace creation {

// A design window that records the property openings it is asked to post.
class Fenetre : public FenetreConcepteur {
public:
    void PosteOuvreProprietes(int nouveau) override { postes.push_back(nouveau); }
    std::vector<int> postes;
};

// A control of any zone; texts measure 7 pixels a character and 13 high.
class Controle : public TAdvControle {
public:
    Controle() : TAdvControle(true) {}
    int DonneGauche() const override { return gauche; }
    int DonneHaut() const override { return haut; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    void FixeGauche(int g) override { gauche = g; }
    void FixeHaut(int h) override { haut = h; }
    void FixeTailleWidget(int l, int h) override
    {
        largeur = l;
        hauteur = h;
    }
    void FixeVisible(bool v) override { visible = v; }
    bool EstVisible() const override { return visible; }
    bool MesureTexte(const std::string& texte, bool, int& l, int& h) const override
    {
        l = 7 * static_cast<int>(texte.size());
        h = 13;
        return true;
    }
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool visible = true;
};

class Bouton : public TBoutonAcces {
public:
    void Place(int, int) override {}
    void Dimensionne(int, int) override {}
    void FixeVisible(bool v) override { visible = v; }
    bool EstVisible() const override { return visible; }
    int DonneGauche() const override { return 0; }
    int DonneHaut() const override { return 0; }
    int DonneLargeur() const override { return 100; }
    int DonneHauteur() const override { return 20; }
    bool visible = false;
};

// A container's control: its inner design window serves `reference`.
class ControleConteneur : public Controle, public TControleCadre {
public:
    ControleConteneur(TSurfaceConception* reference, TTableauZoneType* zone) : interne(std::make_unique<Fenetre>())
    {
        interne->LargeurBande = 0;
        interne->DonneStructure()->EstInterieure = true;
        interne->DonneStructure()->LieAuConteneur(reference, zone);
    }
    TSurfaceConception* DonneSurfaceInterne() override { return interne.get(); }
    void AffecteTitre(const std::string&) override {}
    std::int32_t DonneCouleurFond() const override { return 0xFFFFFF; }
    TGestImagesFond& DonneImagesFond() override { return images; }
    void AffecteAccesOuvert(bool o) override { ouvert = o; }
    bool AccesOuvert() const override { return ouvert; }
    std::unique_ptr<TBoutonAcces> CreeBoutonAcces(TSurfaceConception*) override { return std::make_unique<Bouton>(); }

    std::unique_ptr<Fenetre> interne;
    ImagesSansTuiles images;
    bool ouvert = false;
};

inline constexpr auto FabriqueControle = &FabriqueDouble<Controle>;

TAdvControle* FabriqueConteneur(TTableauZoneType& zone, TSurfaceConception* proprietaire, int g, int h, int l,
                                int ht);

// Answers of the user, scripted.
class Choix : public TServicesCreationZones {
public:
    bool ChoisitTypeConteneur(TFenetreIntegree*, int type, std::uint16_t& code) override
    {
        typesDemandes.push_back(type);
        if (!conteneur)
            return false;
        code = conteneur;
        return true;
    }
    int ChoisitDestination(TFenetreIntegree*, const std::vector<std::string>& t) override
    {
        textes = t;
        return destination;
    }
    bool MesureTexte(const TFenetreIntegree*, const std::string& texte, int& l, int& h) override
    {
        l = 7 * static_cast<int>(texte.size());
        h = 13;
        return true;
    }
    bool ChoisitFichier(const std::string& r, const std::string& f, std::string& c) override
    {
        repertoire = r;
        filtre = f;
        c = fichier;
        return !fichier.empty();
    }
    std::uint16_t conteneur = 1006;
    int destination = -1;
    std::vector<int> typesDemandes;
    std::vector<std::string> textes;
    std::string repertoire, filtre, fichier;
};

// A screen: the main form (holder "tpl_template") and a tab "Adresse", both in one context.
std::string EcranDeuxFormulaires(int typeTraitement = 2);

class Environnement : public ::testing::Test {
protected:
    Environnement();
    ~Environnement() override;

    // The zone made by the window's factory at (x, y), without properties.
    TTableauZoneType* Cree(Fenetre& f, std::uint16_t code, int x = 20, int y = 30);
    // A new selection frame on the zone's control, appended to the window's selection.
    void Selectionne(Fenetre& f, TTableauZoneType* z);
    // The inner window of a container zone.
    static Fenetre& Interne(TTableauZoneType* conteneur);
    // Identifiers of the zones listed on a surface, in order.
    static std::vector<std::string> Ids(TSurfaceConception& s);
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }

    EnvironnementZones env;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    Choix choix;
    plat::ServiceInstalle<TServicesCreationZones> choixInstalle{&choix};
    TGestionnaireBDD bdd{"dossier"};
    std::unique_ptr<TStructureQRB> doc;
    std::vector<TFormulaireQRB*> formulaires;
    Fenetre principal;   // main form
    Fenetre onglet;      // the tab's form
};

} // namespace creation
