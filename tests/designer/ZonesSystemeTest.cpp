// The system zones of a screen block: found in every form and inside containers at any depth,
// with their context names on a multi-line form screen; a zone's properties, and a zone made
// ordinary again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ZonesSysteme.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"

namespace {

// A zone whose properties editor is scripted: accepted or not, and the `Systeme` it leaves.
class ZoneEditee : public ZoneTest {
public:
    using ZoneTest::ZoneTest;
    // Plays the user's answer in the properties editor: it notes who opened it and how, then
    // writes `systemeApres` into `Systeme` only when `accepte` is set, so a refusal leaves the
    // zone exactly as it was.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelle) override
    {
        ++ouvertures;
        proprietaireVu = proprietaire;
        sansCadre = !cadre && !nouvelle;
        if (accepte)
            Systeme = systemeApres;
        return accepte;
    }
    void ActualiseControle(bool rafraichir) override
    {
        // The count goes up before the base version runs, so a test sees how often the control was
        // refreshed while the usual refresh still takes place.
        ++actualisations;
        ZoneTest::ActualiseControle(rafraichir);
    }
    int ouvertures = 0, actualisations = 0;
    bool accepte = true, systemeApres = true, sansCadre = false;
    TSurfaceConception* proprietaireVu = nullptr;
};

std::string Ecran(int type, const std::string& contextes)
{
    // `contextes` is inserted as it stands after the configuration block, so a caller can pass
    // several context blocks or, as NoSystemZoneNoRow does, a bare form with no context around it.
    return "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(type) +
           "\n    [/tpl_config]\n" + contextes + "[/tpl_traitement]\n";
}

std::string Contexte(const std::string& nom)
{
    // Each context holds exactly one empty form, so two calls joined together give a screen with
    // two forms, in the order of the calls.
    return "    [tpl_contexte]\n        [tpl_config]\n            NomCle=" + nom +
           "\n        [/tpl_config]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n";
}

class ZonesSysteme : public ::testing::Test {
protected:
    // This body runs before any member is destroyed, so the document is emptied while the surfaces
    // its forms point to still exist.
    ~ZonesSysteme() override
    {
        if (doc)
            doc->Vide();
    }
    // The screen's forms each get one of the fixture's surfaces.
    void Charge(const std::string& texte)
    {
        // `bloc` is a plain pointer into `doc`: it holds only until the document is replaced or
        // emptied, and zones made by the helpers receive it, so Charge must come before Zone and
        // Conteneur.
        doc = Document(texte);
        bloc = doc->TrouveBloc("tpl_traitement", 0);
        std::vector<TFormulaireQRB*> formulaires;
        bloc->ListeFormulaires(formulaires);
        // Forms and surfaces are paired by position, up to the two surfaces of the fixture; a
        // third form would get none. The link is set both ways, form to surface and surface to
        // block.
        for (std::size_t i = 0; i < formulaires.size() && i < 2; ++i) {
            formulaires[i]->Surface = surfaces[i].DonneStructure();
            surfaces[i].DonneStructure()->Traitement = bloc;
        }
    }
    ZoneEditee* Zone(FausseFenetre& f, const std::string& id, bool systeme, std::uint16_t code = ZONE_SAISIE)
    {
        auto* z = new ZoneEditee(f.DonneStructure(), bloc, code);
        z->Id = id;
        z->Systeme = systeme;
        // The structure becomes the owner here. The returned pointer only lets the test look at
        // the zone and is good as long as the structure keeps it.
        f.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->CreeControle(&f, 0, 0, 10, 10);
        return z;
    }
    // A container on `f` with its inner surface (owned by the container's control).
    FausseFenetre* Conteneur(FausseFenetre& f, const std::string& id, bool systeme = false)
    {
        auto* z = new ZoneEditee(f.DonneStructure(), bloc, ZONE_CADRE);
        z->Id = id;
        z->Systeme = systeme;
        f.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        // The inner surface is returned rather than the zone, so a test nests by passing `*c1`
        // back to Zone or Conteneur.
        auto* interne = new FausseFenetre;
        z->CreeControle(&f, 0, 0, 100, 100, interne);
        return interne;
    }
    static std::vector<std::string> Lignes(const TListeZonesSysteme& l)
    {
        std::vector<std::string> lignes;
        // One text for each row: the identifier alone, or with its context when the list has them,
        // for example "X|ENTETE".
        for (const TZoneSysteme& z : l.DonneZones())
            lignes.push_back(z.Zone->Id + (l.AvecContexte() ? "|" + z.Contexte : ""));
        return lignes;
    }

    EnvironnementZones env;
    FausseFenetre surfaces[2];
    std::unique_ptr<TStructureQRB> doc;
    TtplBlocQRB* bloc = nullptr;
};

TEST_F(ZonesSysteme, ListedFromEveryFormAndNestedContainers)
{
    // The contexts have names here too, but with screen type 2 the list reports no context and the
    // rows stay bare identifiers.
    Charge(Ecran(2, Contexte("A") + Contexte("B")));
    Zone(surfaces[0], "S1", true);
    Zone(surfaces[0], "ORDINAIRE", false);
    FausseFenetre* c1 = Conteneur(surfaces[0], "C1");
    Zone(*c1, "DANS_C1", true);
    FausseFenetre* c2 = Conteneur(*c1, "C2");
    Zone(*c2, "DANS_C2", true);
    FausseFenetre* systeme = Conteneur(surfaces[0], "CS", true);
    Zone(*systeme, "CACHEE", true);   // a system container is not searched
    Zone(surfaces[1], "S2", true);
    const TListeZonesSysteme liste(*bloc);
    EXPECT_FALSE(liste.AvecContexte());
    // The order is that of a walk in depth: the zones of C1, then of C2 inside it, come before CS,
    // which follows C1 on the same surface. CS is itself a row although its content is skipped,
    // and the second form comes last.
    EXPECT_EQ(Lignes(liste), (std::vector<std::string>{"S1", "DANS_C1", "DANS_C2", "CS", "S2"}));
}

TEST_F(ZonesSysteme, ContextNamesOnAMultiLineScreen)
{
    // With type 3 each row takes the `NomCle` of the context whose form holds the zone, so the two
    // forms give different names.
    Charge(Ecran(3, Contexte("ENTETE") + Contexte("LIGNES")));
    Zone(surfaces[0], "X", true);
    Zone(surfaces[1], "Y", true);
    const TListeZonesSysteme liste(*bloc);
    EXPECT_TRUE(liste.AvecContexte());
    EXPECT_EQ(Lignes(liste), (std::vector<std::string>{"X|ENTETE", "Y|LIGNES"}));
}

TEST_F(ZonesSysteme, NoSystemZoneNoRow)
{
    Charge(Ecran(5, "    [tpl_formulaire]\n    [/tpl_formulaire]\n"));
    Zone(surfaces[0], "A", false);
    EXPECT_TRUE(TListeZonesSysteme(*bloc).DonneZones().empty());
}

TEST_F(ZonesSysteme, PropertiesShowTheControlWhenNoLongerSystem)
{
    Charge(Ecran(2, Contexte("A")));
    ZoneEditee* z = Zone(surfaces[0], "S", true);
    // Hidden by hand, so that a control seen visible later can only have been shown by
    // ModifieZone.
    z->DonneControle()->FixeVisible(false);
    const TListeZonesSysteme liste(*bloc);

    // A refused editor gives false and leaves the control hidden.
    z->accepte = false;
    EXPECT_FALSE(liste.ModifieZone("S"));
    EXPECT_FALSE(z->DonneControle()->EstVisible());

    z->accepte = true;
    EXPECT_TRUE(liste.ModifieZone("S"));   // still a system zone
    EXPECT_FALSE(z->DonneControle()->EstVisible());
    // The editor is opened on behalf of the surface that holds the zone, with no frame and not as
    // a new zone.
    EXPECT_EQ(z->proprietaireVu, &surfaces[0]);
    EXPECT_TRUE(z->sansCadre);

    // From here the accepted editor leaves `Systeme` false, the one case in this test where the
    // control must be shown.
    z->systemeApres = false;
    EXPECT_TRUE(liste.ModifieZone("S"));
    EXPECT_TRUE(z->DonneControle()->EstVisible());

    EXPECT_FALSE(liste.ModifieZone("s"));   // exact comparison
    // Three openings: one refused and two accepted. The search for "s" found no zone, so it opened
    // nothing.
    EXPECT_EQ(z->ouvertures, 3);
}

TEST_F(ZonesSysteme, MadeOrdinaryAlwaysActsOnTheFirstOfEqualIdentifiers)
{
    vttest::TempDir base;
    std::filesystem::create_directories(base.path() / "crm" / "system");
    // The manager is not passed to the list, yet its modified mark is what the checks below read,
    // so it has to exist before RendVisible is called.
    TGestionnaireFenetrePerso g(base.str() + "/crm", base.str(), "crm");
    Charge(Ecran(2, Contexte("A")));
    ZoneEditee* premiere = Zone(surfaces[0], "D", true);
    ZoneEditee* seconde = Zone(surfaces[0], "D", true);
    for (ZoneEditee* z : {premiere, seconde})
        z->DonneControle()->FixeVisible(false);
    TListeZonesSysteme liste(*bloc);

    // An unknown identifier gives false and leaves the mark unset, even though index 0 is a valid
    // row.
    EXPECT_FALSE(liste.RendVisible("AUTRE", 0));
    EXPECT_FALSE(g.EstModifie());

    EXPECT_TRUE(liste.RendVisible("D", 1));   // the second row chosen
    // The identifier picks the zone, not the index: row 1 was chosen, yet `premiere` becomes
    // ordinary and is refreshed once, while `seconde` stays a hidden system zone. One row leaves
    // the list all the same, 2 becoming 1.
    EXPECT_FALSE(premiere->Systeme);
    EXPECT_TRUE(premiere->DonneControle()->EstVisible());
    EXPECT_EQ(premiere->actualisations, 1);
    EXPECT_TRUE(seconde->Systeme);
    EXPECT_FALSE(seconde->DonneControle()->EstVisible());
    EXPECT_EQ(liste.DonneZones().size(), 1u);
    EXPECT_TRUE(g.EstModifie());

    EXPECT_TRUE(liste.RendVisible("D", 0));   // the last row: the list is empty
    EXPECT_TRUE(liste.DonneZones().empty());
}

} // namespace
