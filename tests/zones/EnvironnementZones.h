/*
 * Lets zones run without a real designer: the window and control doubles keep geometry, visibility
 * and colour in public fields that a test sets or reads. A zone gets its control either from a
 * factory such as FabriqueDouble or directly through ZoneTest::CreeControle, and the window
 * reaches its zones through the structure it holds. EnvironnementZones and Document() fill the
 * global pointers for settings, languages and current document, so the environment is created
 * first and must outlive the code that reads them.
 */
#pragma once
// Test doubles of the zone tests: a design window and a design control without widgets, a zone
// class that closes its line, and the dossier's languages and settings.
#include <memory>
#include <string>

#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "tests/support/TextesTest.h"
#include "zones/AdvControle.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"

class FausseFenetre : public TSurfaceConception {
public:
    // The structure needs its way back to the window before a zone is built on it.
    FausseFenetre() { donnees.Fenetre = this; }
    // Like the designer's window: the zones go first.
    ~FausseFenetre() override { donnees.VideZones(); }
    TStructFenetreIntegree* DonneStructure() override { return &donnees; }
    const TStructFenetreIntegree* DonneStructure() const override { return &donnees; }
    // `Registre`, else the registry the test installed (read when asked).
    const TRegistreZones& DonneRegistre() const override
    {
        // Looked up at each call because a fixture may build the window before its registry is
        // installed, as EnvironnementCacCombo does.
        return Registre ? *Registre : plat::Service<TRegistreZones>();
    }
    int DonneGauche() const override { return gauche; }
    int DonneHaut() const override { return haut; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    // Nothing is taken off for panels, so the usable height equals the full height, 400 by
    // default.
    int DonneHauteurUtile() const override { return hauteur; }
    int DonneLargeurBandeGauche() const override { return LargeurBande; }
    int DonneLargeurPanneauGauche() const override { return LargeurPanneauGauche; }
    int DonneHauteurPanneauHaut() const override { return HauteurPanneauHaut; }
    plat::ContextePeripherique DonneCanevas() const override { return Canevas; }
    // Only counts the calls; the arguments are dropped and no selection is kept.
    void EffaceSelection(bool, int) override { ++effacements; }
    void MarqueModifie(bool m) override { modifie = m; }
    void FixeCouleurFond(std::int32_t c) override { couleur = c; }

    int gauche = 0, haut = 0, largeur = 600, hauteur = 400;
    int LargeurBande = 5, LargeurPanneauGauche = 0, HauteurPanneauHaut = 0;
    plat::ContextePeripherique Canevas;
    int effacements = 0;
    bool modifie = false;
    std::int32_t couleur = 0;
    const TRegistreZones* Registre = nullptr;

private:
    TStructFenetreIntegree donnees;
};

class FauxControle : public TAdvControle {
public:
    explicit FauxControle(bool avecBordures = true, FausseFenetre* interne = nullptr)
        : TAdvControle(avecBordures), interne_(interne)
    {
    }
    // Raises the flag first, then deletes the inner window, whose own destructor empties its
    // zones. Deleting a null inner window does nothing.
    ~FauxControle() override
    {
        if (detruit)
            *detruit = true;
        delete interne_;
    }
    int DonneGauche() const override { return gauche; }
    int DonneHaut() const override { return haut; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    void FixeGauche(int g) override { gauche = g; }
    void FixeHaut(int h) override { haut = h; }
    // Keeps the widget's size as given, whereas tests and factories pass the content size to
    // AffecteTailleContenu of the base class.
    void FixeTailleWidget(int l, int h) override
    {
        largeur = l;
        hauteur = h;
    }
    void FixeVisible(bool v) override { visible = v; }
    bool EstVisible() const override { return visible; }
    void PlaceContenu() override { ++placements; }
    void AfficheMarqueurMobile() override { marqueur = true; }
    void MasqueMarqueurMobile() override { marqueur = false; }
    TSurfaceConception* DonneSurfaceInterne() override { return interne_; }

    int gauche = 0, haut = 0, largeur = 0, hauteur = 0, placements = 0;
    bool visible = true, marqueur = false;
    // Optional flag owned by the test, set to true when the control dies; it must outlive the
    // control.
    bool* detruit = nullptr;

private:
    // Owned by the control, null when it has no inner surface.
    FausseFenetre* interne_;
};

// The control factory of a control double that has `gauche`, `haut` and a content size.
template <class C>
TAdvControle* FabriqueDouble(TTableauZoneType&, TSurfaceConception*, int g, int h, int l, int ht)
{
    // C needs a default constructor. The position goes straight into the fields, while the size
    // passes through the base class, so an override such as Redimensionne may already have run
    // when the control is returned.
    auto* c = new C;
    c->gauche = g;
    c->haut = h;
    c->AffecteTailleContenu(l, ht);
    return c;
}

// A zone whose line is the common part closed by "]".
class ZoneTest : public TTableauZoneType {
public:
    ZoneTest(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, std::uint16_t code = 1001)
        : TTableauZoneType(surface, bloc)
    {
        // The code can be chosen per test, so one class can pose as zones of different types.
        CodeType = code;
    }
    void EcritLigneZone(std::string& texte, const std::string& indentation) override
    {
        // The base part appends to the text and leaves the line open, hence the bracket and line
        // end added after it.
        TTableauZoneType::EcritLigneZone(texte, indentation);
        texte += "]\r\n";
    }
    using TTableauZoneType::MemoriseRectangleMm;
    // A control at (gauche, haut) on the window, of that content size.
    FauxControle* CreeControle(TSurfaceConception* fenetre, int gauche, int haut, int largeur, int hauteur,
                               FausseFenetre* interne = nullptr)
    {
        // Built directly, without asking the registry for a factory. An inner window passed here
        // must come from new, since the control deletes it.
        auto* c = new FauxControle(true, interne);
        c->gauche = gauche;
        c->haut = haut;
        ComposantProprietaire = fenetre;
        AttacheControle(c);
        c->AffecteTailleContenu(largeur, hauteur);
        if (interne) {
            // The inner window has no left strip, so the default 5 pixels are removed before it is
            // linked to its container and to this zone.
            interne->LargeurBande = 0;
            interne->DonneStructure()->LieAuConteneur(fenetre, this);
        }
        return c;
    }
};

// Owns the settings and languages that the globals point to. Two instances must not overlap, as
// the second would replace the globals and whichever dies first would clear them.
class EnvironnementZones {
public:
    explicit EnvironnementZones(std::initializer_list<const char*> langues = {"FR", "EN", "RU"},
                                const std::string& charset = "ISO-8859-15")
    {
        generaux_ = std::make_unique<TParamGeneraux>();
        generaux_->CharSet = charset;
        ParamGeneraux = generaux_.get();
        langues_ = std::make_unique<TParamLangues>();
        TListeLangues l;
        // The same string serves as both constructor arguments, so a language "FR" carries "FR"
        // twice. List order is kept.
        for (const char* code : langues)
            l.push_back(std::make_unique<TParamUneLangue>(code, code));
        langues_->RemplaceLangues(std::move(l));
        ParamLangues = langues_.get();
        StructureQRBCourante = nullptr;
    }
    ~EnvironnementZones()
    {
        // The globals are cleared before the unique_ptr members free what they point to.
        ParamGeneraux = nullptr;
        ParamLangues = nullptr;
        StructureQRBCourante = nullptr;
    }
    TParamGeneraux& Generaux() { return *generaux_; }

private:
    std::unique_ptr<TParamGeneraux> generaux_;
    std::unique_ptr<TParamLangues> langues_;
};

// A document read from text (lines joined by CR LF) that becomes the current one.
inline std::unique_ptr<TStructureQRB> Document(const std::string& texte)
{
    auto d = std::make_unique<TStructureQRB>();
    d->ChargeTexte(vttest::Crlf(texte));
    // Set only after loading, so the previous document is still the current one during
    // ChargeTexte. The global does not own the document: the caller must keep the returned
    // pointer, and moving it is harmless because the address stays the same.
    StructureQRBCourante = d.get();
    return d;
}
