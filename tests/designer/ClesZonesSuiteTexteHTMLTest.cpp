// The loader's keys of the HTML-text zone: the text, unescaped and handed to the control's editor
// at once, the empty-lines flag that only "Oui" turns on, and the line written back.
#include <gtest/gtest.h>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ControlesSuite.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeTexteHTML.h"

namespace {

// Stands in for the zone's control and keeps each text it is given, in order, so the test can tell
// a control that got an empty text from one that got no call.
class ControleTexte : public FauxControle, public TControleTexteHTML {
public:
    void ChargeTexte(const std::string& t) override { textes.push_back(t); }
    std::string RecupereTexte() override { return textes.empty() ? std::string() : textes.back(); }
    std::vector<std::string> textes;
};

class ChargeurTexteHTML : public ::testing::Test {
protected:
    ChargeurTexteHTML()
    {
        InscritModelesZones(registre);
        registre.InscritControle(ZONE_TEXTE_HTML, FabriqueDouble<ControleTexte>);
    }
    ~ChargeurTexteHTML() override
    {
        // The document is emptied while the registries and services below are still alive, since
        // members are destroyed after this body. It is null when a test loads nothing.
        if (doc)
            doc->Vide();
    }
    // Loads one zone line through the real loader and returns that zone. A second call replaces
    // the document, so the reference must not be kept across calls.
    TZoneTypeTexteHTML& Zone(const std::string& ligne)
    {
        doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                       "    [tpl_formulaire:Hauteur=400]\n        " + ligne +
                       "\n    [/tpl_formulaire]\n[/tpl_traitement]\n");
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        auto* w = new FenetreConcepteur;
        w->DonneStructure()->Formulaire = f.at(0);
        // The form receives the window with a function that deletes it, so the test does not
        // delete it itself.
        f.at(0)->AttacheFenetre(w, w->DonneStructure(), [](TFenetreIntegree* x) { delete x; });
        ChargeZonesFormulaire(w, f.at(0), doc->TrouveBloc("tpl_traitement", 0), doc.get());
        const auto& zones = w->DonneStructure()->DonneListeZones();
        EXPECT_EQ(zones.size(), 1u);
        auto* z = dynamic_cast<TZoneTypeTexteHTML*>(zones.at(0));
        EXPECT_NE(z, nullptr);
        return *z;
    }
    static std::string Ecrit(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "");
        // Drops the two characters that end the written line, leaving the bracketed text to
        // compare.
        return t.substr(0, t.size() - 2);
    }

    // Declaration order matters: members die in reverse, so the document goes first and the
    // environment last.
    EnvironnementZones env;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle {&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles {&services};
    std::unique_ptr<TStructureQRB> doc;
};

TEST_F(ChargeurTexteHTML, KeysOfTheLine)
{
    struct Cas {
        std::string cles;        // after the common part
        std::string texte;
        bool suppression;
        // Empty means the line must come back exactly as it was read. In the row with two
        // backslashes before a comma, one is consumed with the comma, giving one backslash and a
        // comma.
        std::string reecrit;     // what the writer gives back, when not the same
    };
    const Cas cas[] = {
        {",Texte=<p>a\\, b \\[c\\]</p>,SuppressionLignesVidesOk=Oui", "<p>a, b [c]</p>", true, ""},
        {",Texte=", "", false, ""},
        {"", "", false, ",Texte="},
        {",Texte=x,SuppressionLignesVidesOk=oui", "x", false, ",Texte=x"},
        {",Texte=x,SuppressionLignesVidesOk=1", "x", false, ",Texte=x"},
        {",SuppressionLignesVidesOk=Oui,Texte=y", "y", true, ",Texte=y,SuppressionLignesVidesOk=Oui"},
        {",Texte=a\\\\,b", "a\\,b", false, ""},
        {",texte=z,TexteFR=w", "", false, ",Texte="},   // keys compared whole and with their case
    };
    const std::string debut = "[Type=OBJET_TEXTE_HTML,Id=HTML1,Left=10,Top=20,Width=300,Height=120";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cles);
        TZoneTypeTexteHTML& z = Zone(debut + c.cles + "]");
        EXPECT_EQ(z.Texte, c.texte);
        EXPECT_EQ(z.SuppressionLignesVidesOk, c.suppression);
        EXPECT_EQ(z.Controle->DonneLargeurContenu(), 300);
        auto& ctrl = dynamic_cast<ControleTexte&>(*z.Controle);
        // The equals sign is part of the search, so TexteFR does not count as the key. An empty
        // Texte still hands one empty text to the control, while a missing one hands over nothing.
        if (c.cles.find(",Texte=") != std::string::npos)
            EXPECT_EQ(ctrl.textes, std::vector<std::string> {c.texte});
        else
            EXPECT_TRUE(ctrl.textes.empty());
        EXPECT_EQ(Ecrit(z), debut + (c.reecrit.empty() ? c.cles : c.reecrit) + "]");
    }
}

} // namespace
