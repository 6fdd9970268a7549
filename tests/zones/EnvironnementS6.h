#pragma once
// Fixture of the media-buttons, password, radio-button and text slide-show zone tests: one
// control without widgets that records what each of these zones asks of it, a dossier in a
// temporary folder, a selection frame and the scripted services.
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "EnvironnementCacCombo.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"
#include "zones/ControleBouton.h"
#include "zones/ControleBoutonRadio.h"
#include "zones/ControlesSuite.h"
#include "zones/ObjetADeplacer.h"

using namespace plat::litteraux;

inline std::string S(std::string_view v)
{
    return std::string(v);
}

// The value of the first row shown with that caption; "?" when none.
inline std::string ChercheVue(const std::vector<LigneVue>& vues, std::string_view libelle)
{
    for (const LigneVue& v : vues)
        if (v.libelle == libelle)
            return v.valeur;
    return "?";
}

// What the four zones ask of their controls.
class ControleS6 : public ControleTexte,
                   public TControleBouton,
                   public TControleMagnetoscope,
                   public TControleBoutonRadio,
                   public TControleTitre {
public:
    struct Boutons {
        bool debut, precedent, suivant, fin;
        std::string imageDebut, imagePrecedent, imageSuivant, imageFin;
    };
    // Button background.
    void ChargeImageFond(const std::string& nom) override { images.push_back(nom); }
    // Media buttons.
    void AfficheBoutons(bool d, const std::string& id, bool p, const std::string& ip, bool s, const std::string& is,
                        bool f, const std::string& ifi) override
    {
        boutons.push_back({d, p, s, f, id, ip, is, ifi});
    }
    // Radio group.
    void CreeGroupeRadios(bool e) override
    {
        encadre = e;
        colonnes = 1;
        items.clear();
        ++groupes;
    }
    bool EstEncadre() const override { return encadre; }
    void AffecteColonnes(int c) override { colonnes = c; }
    int DonneColonnes() const override { return colonnes; }
    void VideItems() override { items.clear(); }
    void AjouteItem(const std::string& t) override { items.push_back(t); }
    int DonneNombreItems() const override { return static_cast<int>(items.size()); }
    // Title.
    void AffecteTitre(const std::string& t) override { titre = t; }
    std::string DonneTitre() const override { return titre; }
    // Font.
    bool DonnePoliceZone(TPoliceZone& p) const override
    {
        p = police;
        return true;
    }
    void AffectePoliceZone(const TPoliceZone& p) override { police = p; }
    void Redimensionne() override
    {
        ++relayouts;
        TAdvControle::Redimensionne();
    }

    std::vector<std::string> images;
    std::vector<Boutons> boutons;
    bool encadre = true;
    int colonnes = 1, groupes = 0, relayouts = 0;
    std::vector<std::string> items;
    std::string titre;
    TPoliceZone police;
};

inline constexpr auto FabriqueS6 = &FabriqueDouble<ControleS6>;

// A selection frame that records what it is given.
class CadreS6 : public TObjetADeplacer {
public:
    void FixeGauche(int x) override { gauche = x; }
    void FixeHaut(int y) override { haut = y; }
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    int gauche = -1, haut = -1, largeur = -1, hauteur = -1;
};

// The inspector, with a hook that plays the row editors before the rows are read back.
class InspecteurS6 : public FauxInspecteur {
public:
    bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool m) override
    {
        if (editeurs)
            editeurs(lignes);
        return FauxInspecteur::Execute(lignes, titre, m);
    }
    std::function<void(TListeLignesInspecteur&)> editeurs;
};

class EnvironnementS6 : public EnvironnementCacCombo {
protected:
    EnvironnementS6()
    {
        for (std::uint16_t code : {1027, 1029, 1030, 1031})
            registre.InscritControle(code, FabriqueS6);
        DossierOuvert = &dossier;
        fenetre.LargeurPanneauGauche = 2;
        fenetre.HauteurPanneauHaut = 3;
    }
    ~EnvironnementS6() override
    {
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    template <class Z>
    std::unique_ptr<Z> Zone(const std::string& id = "Z1")
    {
        auto z = std::make_unique<Z>(fenetre.DonneStructure(), Traitement());
        z->Id = id;
        z->CreeControle(&fenetre, 20, 30, 80, 40);
        return z;
    }
    static ControleS6& C(TTableauZoneType& z) { return dynamic_cast<ControleS6&>(*z.DonneControle()); }
    // The dossier's style sheet (new format), read by the style manager.
    void Feuille(const std::string& css)
    {
        namespace fs = std::filesystem;
        fs::create_directories(dir / "system" / "css");
        fs::create_directories(dir / "system" / "theme");
        vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", vttest::Crlf(css));
        styles.ChargeFeuillesStyle(false);
        GestionnaireClasseCSS = &styles;
    }
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> r;
        for (const auto& m : messages.messages)
            r.push_back(m.texte);
        return r;
    }
    // The text of the document as written.
    std::string Texte()
    {
        std::string t;
        doc->Serialise(t);
        return t;
    }

    InspecteurS6 inspecteurS6;
    plat::ServiceInstalle<TServiceInspecteur> installeS6{&inspecteurS6};
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS styles;
};
