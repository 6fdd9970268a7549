#pragma once
// Fixture of the video, external-program, line and simple-frame zone tests: their controls
// without widgets (title, orientation, colours and border panels recorded), an open dossier
// and the screen, inspector and messages of the check-box fixture.
#include <array>
#include <memory>
#include <string>

#include "EnvironnementCacCombo.h"
#include "dossier/DossierOuvert.h"
#include "zones/ControlesSuite.h"

class ControleS1 : public ControleTexte, public TControleTitre, public TControleLigne, public TControleCadreSimple {
public:
    void AffecteTitre(const std::string& t) override { titre = t; }
    std::string DonneTitre() const override { return titre; }
    void AffecteVerticale(bool v) override { verticale = v; }
    bool EstVerticale() const override { return verticale; }
    void AffecteBorduresImpression() override
    {
        ++borduresImpression;
        LargeurBordureGauche = LargeurBordureHaut = LargeurBordureDroite = LargeurBordureBas = 1;
    }
    void ColorePanneaux(std::int32_t g, std::int32_t h, std::int32_t d, std::int32_t b) override
    {
        panneaux = {g, h, d, b};
    }
    void Redimensionne() override
    {
        ++redimensionnements;
        TAdvControle::Redimensionne();
    }

    std::string titre;
    bool verticale = true;   // as the line's control is made
    int borduresImpression = 0, redimensionnements = 0;
    std::array<std::int32_t, 4> panneaux{-1, -1, -1, -1};   // left, top, right, bottom
};

inline TAdvControle* FabriqueControleS1(TTableauZoneType&, TSurfaceConception*, int g, int h, int l, int ht)
{
    auto* c = new ControleS1;
    c->gauche = g;
    c->haut = h;
    c->AffecteTailleContenu(l, ht);
    c->redimensionnements = 0;
    return c;
}

// The scripted inspector that also keeps the start folder and filter of the file row.
class InspecteurS1 : public FauxInspecteur {
public:
    bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool b) override
    {
        for (const auto& l : lignes)
            if (l && l->TypeEditeur == "Fichier") {
                repertoire = l->Repertoire;
                filtre = l->FiltreFichiers;
            }
        return FauxInspecteur::Execute(lignes, titre, b);
    }
    std::string repertoire, filtre;
};

class ZonesS1 : public EnvironnementCacCombo {
protected:
    ZonesS1()
    {
        for (std::uint16_t code : {1010, 1011, 1012, 1014})
            registre.InscritControle(code, &FabriqueControleS1);
        DossierOuvert = &dossier;
    }
    ~ZonesS1() override { DossierOuvert = nullptr; }

    // A zone of the class with its control at left 10, top 30 (the window's strip is 5 pixels).
    template <class Z>
    std::unique_ptr<Z> Zone(int largeur = 160, int hauteur = 90)
    {
        auto z = std::make_unique<Z>(fenetre.DonneStructure(), Traitement());
        z->CreeControle(&fenetre, 15, 30, largeur, hauteur);
        return z;
    }
    static ControleS1& C(TTableauZoneType& z) { return static_cast<ControleS1&>(*z.DonneControle()); }

    TDossierOuvert dossier{"C:\\Dossiers\\demo", "C:\\Dossiers", "demo"};
    InspecteurS1 insp;
    plat::ServiceInstalle<TServiceInspecteur> installeS1{&insp};
};
