#pragma once
// What the property editors of forms and pages are tested in: an open dossier (its manager keeps
// the modified flag and the database description), a QRB read from tests/data/designer/proprietes
// with a design window per form sized after its header, the form writer, a scripted inspector
// and scripted messages and structure services.
#include <memory>
#include <string>
#include <vector>

#include "base/Nombres.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/FauxServicesStructure.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/FauxInspecteur.h"

namespace proprietes {

// A design window that takes the sizes it is given and counts the page-style applications (each
// starts by setting the background colour).
class FenetreTest : public FenetreConcepteur {
public:
    void FixeTaille(int l, int h) override
    {
        largeur = l;
        hauteur = h;
    }
    void FixeCouleurFond(std::int32_t) override { ++stylesAppliques; }
    int stylesAppliques = 0;
};

class Environnement {
public:
    Environnement()
    {
        std::filesystem::create_directories(base.path() / "crm" / "system" / "config");
        gestionnaire = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        gestionnaire->FixeTypeQRBOuvert(100);
    }
    ~Environnement()
    {
        if (StructureQRBCourante == doc.get())
            StructureQRBCourante = nullptr;
    }
    Environnement(const Environnement&) = delete;
    Environnement& operator=(const Environnement&) = delete;

    static std::string Fichier(const std::string& nom)
    {
        return vttest::ReadBytes(vttest::DataDir() / "designer" / "proprietes" / nom);
    }

    // A table of the description with the fields named ("TABLE.CHAMP").
    TTableBDD* AjouteTable(const std::string& nom, std::initializer_list<const char*> champs)
    {
        auto t = std::make_unique<TTableBDD>(nom);
        for (const char* c : champs) {
            auto champ = std::make_unique<TChampBDD>(t.get());
            champ->Nom = c;
            t->Champs.push_back(std::move(champ));
        }
        GestionnaireBDD->Tables.push_back(std::move(t));
        return GestionnaireBDD->Tables.back().get();
    }

    // Reads the QRB, makes it the current document and gives every form its window: the header's
    // styles, its height (millimetres in a print layout at 96 pixels per inch, pixels on a screen).
    void Ouvre(const std::string& nom)
    {
        lu = Fichier(nom);
        ASSERT_FALSE(lu.empty()) << nom;
        doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(lu);
        StructureQRBCourante = doc.get();
        fenetres.clear();
        std::vector<TFormulaireQRB*> formulaires;
        doc->RecenseFormulaires(formulaires);
        for (TFormulaireQRB* f : formulaires) {
            auto* w = new FenetreTest;
            w->Canevas.pixelsParPouceX = w->Canevas.pixelsParPouceY = 96;
            TStructFenetreIntegree* s = w->DonneStructure();
            s->Formulaire = f;
            s->Traitement = f->DonneTraitement();
            s->TypeTraitement = s->Traitement ? s->Traitement->DonneTypeTraitement() : 0;
            s->SurfaceReference = s;
            for (int i = 0; i < f->ClesEntete.DonneNombre(); ++i) {
                const std::string& cle = *f->ClesEntete.DonneChaine(i);
                const std::string& valeur = *f->ValeursEntete.DonneChaine(i);
                if (cle == "ClasseCSS")
                    s->ClasseCSS = valeur;
                else if (cle == "Fonte")
                    s->Fonte = valeur;
                else if (cle == "CouleurFond")
                    s->CouleurFond = valeur;
                else if (cle == "CouleurTexte")
                    s->CouleurTexte = valeur;
                else if (cle == "CouleurBordures")
                    s->CouleurBordures = valeur;
                else if (cle == "PoliceOk")
                    s->PoliceOk = valeur == "Oui";
                else if (cle == "CouleurFondOk")
                    s->CouleurFondOk = valeur == "Oui";
                else if (cle == "CouleurTexteOk")
                    s->CouleurTexteOk = valeur == "Oui";
                else if (cle == "CouleurBorduresOk")
                    s->CouleurBorduresOk = valeur == "Oui";
                else if (cle == "Bordure") {
                    s->BordureGauche = valeur.find('L') != std::string::npos;
                    s->BordureDroite = valeur.find('R') != std::string::npos;
                    s->BordureHaut = valeur.find('T') != std::string::npos;
                    s->BordureBas = valeur.find('B') != std::string::npos;
                } else if (cle == "Hauteur") {
                    if (doc->Impression) {
                        w->HauteurMm = static_cast<float>(ConvertitAnsiEnReel(valeur));
                        w->hauteur = ConvertitMmEnPixels(w->Canevas, w->HauteurMm, false);
                    } else {
                        w->hauteur = ConvertitAnsiEnEntier(valeur);
                    }
                }
            }
            f->AttacheFenetre(w, s, [](TFenetreIntegree* x) { delete x; });
            fenetres.push_back(w);
        }
        gestionnaire->MarqueModifie(false);
    }

    std::string Contenu()
    {
        std::string c;
        EXPECT_TRUE(doc->DonneContenuFichier(c));
        return c;
    }

    vttest::TempDir base;
    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire;
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    vttest::FauxServicesStructure structure;
    plat::ServiceInstalle<TServicesStructure> structureInstallee{&structure};
    std::unique_ptr<TStructureQRB> doc;
    std::vector<FenetreTest*> fenetres;   // owned by their forms
    std::string lu;
};

} // namespace proprietes
