#pragma once
// Test doubles of the database-field zone tests: a field control without widgets, a selection
// frame, and a fixture with the zone registry, a scripted inspector and a database description
// (CLIENT with a plain field, a raw memo and an HTML memo; COMMANDE with a plain field).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnvironnementZones.h"
#include "ImagesSansTuiles.h"
#include "FauxInspecteur.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "support/TextesTest.h"
#include "zones/ControleChamp.h"
#include "zones/GestImagesFond.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLChamp.h"

namespace champtest {

using vttest::A;

// A field control: a letter is 7 pixels wide and 13 high.
class FauxChamp : public FauxControle, public TControleChamp {
public:
    void AffecteTexte(const std::string& t) override { texte = t; }
    std::string DonneTexte() const override { return texte; }
    void AffecteCouleurFond(std::int32_t c) override { fond = c; }
    void AffecteCouleurTexte(std::int32_t c) override { couleurTexte = c; }
    void AffecteAlignement(int a) override
    {
        if (a >= 1 && a <= 3)
            alignement = a;
    }
    bool DonnePoliceZone(TPoliceZone& p) const override
    {
        p = police;
        return true;
    }
    void AffectePoliceZone(const TPoliceZone& p) override { police = p; }
    bool MesureTexte(const std::string& t, bool, int& l, int& h) const override
    {
        l = 7 * static_cast<int>(t.size());
        h = 13;
        return true;
    }
    void AffecteFondParent(bool p) override { fondParent = p; }
    void AffecteBorduresImpression() override
    {
        LargeurBordureGauche = LargeurBordureHaut = LargeurBordureDroite = LargeurBordureBas = 1;
        ++cadresImpression;
    }
    void ColorePanneaux(std::int32_t g, std::int32_t h, std::int32_t d, std::int32_t b) override
    {
        panneaux = {g, h, d, b};
    }
    TGestImagesFond& DonneImagesFond() override { return images; }

    std::string texte;
    std::int32_t fond = -1, couleurTexte = -1;
    int alignement = 0, cadresImpression = 0;
    bool fondParent = false;
    std::vector<std::int32_t> panneaux;
    TPoliceZone police;
    ImagesSansTuiles images;
};

inline constexpr auto FabriqueFauxChamp = &FabriqueDouble<FauxChamp>;

class Cadre : public TObjetADeplacer {
public:
    void FixeGauche(int) override {}
    void FixeHaut(int) override {}
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    int largeur = -1, hauteur = -1;
};

// Whole-line comparisons: a zone's line written without indentation.
inline std::string Ligne(TTableauZoneType& z)
{
    std::string t;
    z.EcritLigneZone(t, "");
    return t;
}

class ZoneChampBase : public ::testing::Test {
protected:
    ZoneChampBase()
    {
        InscritModelesZones(registre);
        registre.InscritControle(ZONE_CHAMP, FabriqueFauxChamp);
        struct Champ {
            const char* table;
            const char* nom;
            const char* type;
            bool html;
        };
        for (const Champ& c : {Champ{"CLIENT", "CLIENT.VILLE", "A", false}, Champ{"CLIENT", "CLIENT.NOTE", "M", false},
                               Champ{"CLIENT", "CLIENT.DESCRIPTIF", "M", true},
                               Champ{"COMMANDE", "COMMANDE.REF", "A", false}}) {
            if (bdd.Tables.empty() || bdd.Tables.back()->Nom != c.table)
                bdd.Tables.push_back(std::make_unique<TTableBDD>(c.table));
            TTableBDD* t = bdd.Tables.back().get();
            t->Champs.push_back(std::make_unique<TChampBDD>(t));
            t->Champs.back()->Nom = c.nom;
            t->Champs.back()->Type = c.type;
            t->Champs.back()->FormatMemoHTML = c.html;
        }
        GestionnaireBDD = &bdd;
    }
    ~ZoneChampBase() override { GestionnaireBDD = nullptr; }

    // Opens a document and shows its first form on the window.
    void Ouvre(const std::string& texte)
    {
        fenetre.DonneStructure()->VideZones();
        doc = Document(texte);
        std::vector<TFormulaireQRB*> formulaires;
        Traitement()->RecenseFormulaires(formulaires);
        formulaire = formulaires.at(0);
        formulaire->Surface = fenetre.DonneStructure();
        fenetre.DonneStructure()->Formulaire = formulaire;
        fenetre.DonneStructure()->Traitement = Traitement();
    }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // A zone with a control at (25, 30), 100 x 17, on the window; `avecControle` false for a
    // list column of the wizard.
    std::unique_ptr<TZoneTypeHTMLChamp> Nouvelle(const std::string& id, bool avecControle = true)
    {
        auto z = std::make_unique<TZoneTypeHTMLChamp>(fenetre.DonneStructure(), Traitement());
        z->Id = id;
        if (avecControle)
            z->CreeControle(&fenetre, 25, 30, 100, 17);
        return z;
    }
    static FauxChamp& Controle(TTableauZoneType& z) { return *dynamic_cast<FauxChamp*>(z.Controle); }
    LigneVue Vue(std::string_view libelle) const
    {
        for (const LigneVue& v : inspecteur.vues)
            if (v.libelle == libelle)
                return v;
        return {"absente", std::string(libelle), ""};
    }
    // The text of the document (items as written, CR LF line ends).
    std::string Texte() const
    {
        std::string t;
        doc->Serialise(t);
        return t;
    }

    EnvironnementZones env;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    TGestionnaireBDD bdd{"dossier"};
    FausseFenetre fenetre;
    std::unique_ptr<TStructureQRB> doc;
    TFormulaireQRB* formulaire = nullptr;
};

} // namespace champtest
