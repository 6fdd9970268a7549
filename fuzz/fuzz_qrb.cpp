// libFuzzer target of the QRB reader and writer. The first byte picks the dossier's character set
// (bit 0: UTF-8) and whether the forms get design windows before the save, as the dossier manager
// gives them when it opens a screen (bit 1: their zone lines are loaded into zones and written
// back from the zones). The rest is a QRB file. Reading never fails, and a second save of what the
// first save wrote gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Nombres.h"
#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "designer/FenetreIntegree.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "platform/Services.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"

namespace {

// A design window without widget that takes the size it is given.
class Fenetre : public TFenetreIntegree {
public:
    Fenetre() : TFenetreIntegree(vttest::ServicesInstalles()) {}
    int DonneGauche() const override { return 0; }
    int DonneHaut() const override { return 0; }
    int DonneLargeur() const override { return 800; }
    int DonneHauteur() const override { return hauteur_; }
    void FixeTaille(int, int hauteur) override { hauteur_ = hauteur; }
    void Place(int, int) override {}
    bool EstVisible() const override { return false; }
    void FixeVisible(bool) override {}

private:
    int hauteur_ = 100;
};

// Controls without widgets; a container's control holds an inner surface.
TAdvControle* Fabrique(TTableauZoneType& zone, TSurfaceConception* proprietaire, int g, int h, int l, int ht)
{
    FausseFenetre* interne = nullptr;
    if (zone.CodeType == ZONE_CADRE) {
        interne = new FausseFenetre;
        interne->LargeurBande = 0;
        interne->DonneStructure()->LieAuConteneur(proprietaire, &zone);
    }
    auto* c = new FauxControle(true, interne);
    c->gauche = g;
    c->haut = h;
    c->AffecteTailleContenu(l, ht);
    return c;
}

struct Concepteur {
    Concepteur()
    {
        InscritModelesZones(registre);
        for (const TTypeZoneInscrit& t : registre.DonneTypes())
            registre.InscritControle(t.Code, Fabrique);
        registre.InscritControleOpaque(Fabrique);
    }
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
};

// The form's window, sized after its header, and its zones, as the dossier manager makes them.
void OuvreFormulaire(TStructureQRB& doc, TtplBlocQRB* traitement, TFormulaireQRB* f, int type)
{
    auto* w = new Fenetre;
    TStructFenetreIntegree* s = w->DonneStructure();
    f->AttacheFenetre(w, s, [](TFenetreIntegree* x) { delete x; });
    s->Formulaire = f;
    s->Traitement = traitement;
    s->TypeTraitement = type;
    s->SurfaceReference = s;
    const std::string* hauteur = doc.LitStyleFormulaire(f, "Hauteur");
    if (doc.Impression && hauteur)
        w->HauteurMm = static_cast<float>(ConvertitAnsiEnReel(*hauteur));
    if (type != 5)
        w->AjusteHauteur(hauteur && !doc.Impression ? ConvertitAnsiEnEntier(*hauteur) : 100);
    ChargeZonesFormulaire(w, f, traitement, &doc);
}

// The forms that get a window: those of the contexts of each screen, the first direct form of
// each report block of the other steps.
void OuvreFormulaires(TStructureQRB& doc)
{
    if (doc.DonneTypePage() != PAGE_ECRAN)
        return;
    for (TtplBlocQRB* t : doc.ListeBlocs("tpl_traitement")) {
        const int type = t->DonneTypeTraitement();
        const bool etat = EstTraitementParBlocs(type);
        for (const auto& e : t->Enfants) {
            if (!e || e->Type != QRB_BLOC)
                continue;
            auto* b = CommeElement<TtplBlocQRB>(e);
            if (!etat && b->Nom == "tpl_contexte") {
                for (TFormulaireQRB* f : doc.ListeFormulaires(b))
                    OuvreFormulaire(doc, t, f, type);
            } else if (etat && b->Nom.find("tpl_bloc") != std::string::npos) {
                if (TFormulaireQRB* f = doc.PremierFormulaire(b))
                    OuvreFormulaire(doc, t, f, type);
            }
        }
    }
}

std::string Tour(const std::string& entree, bool zones)
{
    TStructureQRB d;
    d.ChargeTexte(entree);
    if (zones) {
        StructureQRBCourante = &d;
        OuvreFormulaires(d);
    }
    std::string sortie;
    d.DonneContenuFichier(sortie);
    d.Vide();
    StructureQRBCourante = nullptr;
    return sortie;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static EnvironnementZones environnement({"FR", "EN", "RU"});
    // Forms without a window are written from their stored lines all the same.
    static Concepteur concepteur;
    ParamGeneraux->CharSet = (data[0] & 1) ? "UTF-8" : "ISO-8859-15";
    const bool zones = (data[0] & 2) != 0;
    const std::string premier = Tour(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), zones);
    const std::string second = Tour(premier, zones);
    if (second != premier) {
        std::fprintf(stderr, "save not stable:\n--- first\n");
        std::fwrite(premier.data(), 1, premier.size(), stderr);
        std::fprintf(stderr, "\n--- second\n");
        std::fwrite(second.data(), 1, second.size(), stderr);
        std::fprintf(stderr, "\n");
        std::abort();
    }
    return 0;
}
