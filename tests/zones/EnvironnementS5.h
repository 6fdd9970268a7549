#pragma once
// Fixture of the embedded-URL, file-list, QRB-access-buttons, multi-user and embedded-file zone
// tests: a screen of a given kind, a window, controls without widgets that record what the zones
// show, a scripted inspector and message service.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Services.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/FauxInspecteur.h"
#include "zones/ControlesSuite.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"

namespace s5test {

// A control that keeps its caption, second label and font.
class ControleTitre : public FauxControle, public TControleTitre {
public:
    void AffecteTitre(const std::string& t) override { titre = t; }
    std::string DonneTitre() const override { return titre; }
    void AffecteTexte(const std::string& t) override { texte = " " + t; }
    std::string DonneTexte() const override { return texte; }
    bool DonnePoliceZone(TPoliceZone& p) const override
    {
        p = police;
        return true;
    }
    void AffectePoliceZone(const TPoliceZone& p) override
    {
        police = p;
        ++polices;
    }
    void Redimensionne() override
    {
        ++redimensionnements;
        FauxControle::Redimensionne();
    }
    std::string titre, texte;
    TPoliceZone police;
    int polices = 0, redimensionnements = 0;
};

inline constexpr auto FabriqueTitre = &FabriqueDouble<ControleTitre>;

class Cadre : public TObjetADeplacer {
public:
    void FixeGauche(int x) override { gauche = x; }
    void FixeHaut(int y) override { haut = y; }
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    int gauche = 0, haut = 0, largeur = -1, hauteur = -1;
};

// A screen of that TypeTraitement (a print layout with `impression`), with one form.
inline std::string Ecran(int typeTraitement, bool impression = false)
{
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
           "\n    [/tpl_config]\n    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
           "    [/tpl_contexte]\n[/tpl_traitement]\n";
}

class ZonesS5 : public ::testing::Test {
protected:
    ZonesS5()
    {
        for (const TTypeZoneInscrit& t : registre.DonneTypes())
            registre.InscritControle(t.Code, FabriqueTitre);
        Charge(2);
    }
    ~ZonesS5() override
    {
        if (doc)
            doc->Vide();
    }
    void Charge(int typeTraitement, bool impression = false) { ChargeTexte(Ecran(typeTraitement, impression)); }
    // The document becomes the current one; the window shows its first form.
    void ChargeTexte(const std::string& texte)
    {
        doc = Document(texte);
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        fenetre.DonneStructure()->Formulaire = f.at(0);
        fenetre.DonneStructure()->Traitement = Bloc();
    }
    TtplBlocQRB* Bloc() { return doc->TrouveBloc("tpl_traitement", 0); }
    // A zone of class Z (built with `args` after surface and block) with its control on the
    // window at 101, 48, 192 x 96 and the identifier Z1.
    template <class Z, class... A>
    std::unique_ptr<Z> Zone(A... args)
    {
        auto z = std::make_unique<Z>(fenetre.DonneStructure(), Bloc(), args...);
        z->Id = "Z1";
        z->CreeControle(&fenetre, 101, 48, 192, 96);
        return z;
    }
    static ControleTitre& Ctrl(const TTableauZoneType& z) { return dynamic_cast<ControleTitre&>(*z.Controle); }
    // The zone's line less its base part ("" when the line does not begin with it).
    static std::string Propres(TTableauZoneType& z)
    {
        std::string base, ligne;
        z.TTableauZoneType::EcritLigneZone(base, "");
        z.EcritLigneZone(ligne, "");
        return ligne.compare(0, base.size(), base) == 0 ? ligne.substr(base.size()) : "?" + ligne;
    }
    // The captions and values of the rows the inspector showed, from `debut` on, `n` rows.
    std::vector<LigneVue> Vues(size_t debut, size_t n) const
    {
        const auto& v = inspecteur.vues;
        if (debut >= v.size())
            return {};
        return std::vector<LigneVue>(v.begin() + debut, v.begin() + std::min(v.size(), debut + n));
    }
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        for (const auto& m : messages.messages)
            t.push_back(m.texte);
        return t;
    }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    FausseFenetre fenetre;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle {&registre};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle {&inspecteur};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles {&messages};
};

} // namespace s5test
