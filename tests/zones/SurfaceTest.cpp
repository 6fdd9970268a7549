// Surface data: owned zones, a container's inner surface linked to the outer one, the common
// control operations ignored by a control without them, and the zones' texts in 8 bits.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EnvironnementZones.h"
#include "zones/Textes.h"

namespace {

TEST(StructFenetreIntegree, InnerSurfaceSharesTheOuterFormBlockAndReference)
{
    EnvironnementZones env;
    FausseFenetre externe;
    TStructFenetreIntegree* e = externe.DonneStructure();
    auto* bloc = reinterpret_cast<TtplBlocQRB*>(&externe);   // only compared
    e->Traitement = bloc;
    e->TypeTraitement = 3;

    TStructFenetreIntegree interne;
    ZoneTest cadre(e, nullptr, 1006);
    interne.LieAuConteneur(&externe, &cadre);
    EXPECT_EQ(interne.Fenetre, &externe);
    EXPECT_EQ(interne.ZoneConteneur, &cadre);
    EXPECT_EQ(interne.Traitement, bloc);
    EXPECT_EQ(interne.TypeTraitement, 3);
    EXPECT_EQ(interne.SurfaceReference, e);

    // One level further down, the reference stays the main surface.
    TStructFenetreIntegree profonde;
    FausseFenetre intermediaire;
    intermediaire.DonneStructure()->LieAuConteneur(&externe, &cadre);
    profonde.LieAuConteneur(&intermediaire, nullptr);
    EXPECT_EQ(profonde.SurfaceReference, e);

    // Without an outer window only the container is recorded.
    TStructFenetreIntegree seule;
    seule.LieAuConteneur(nullptr, &cadre);
    EXPECT_EQ(seule.ZoneConteneur, &cadre);
    EXPECT_EQ(seule.SurfaceReference, nullptr);
}

TEST(StructFenetreIntegree, RemovesOnlyListedZonesAndFreesTheRest)
{
    EnvironnementZones env;
    bool detruit = false;
    {
        FausseFenetre f;
        auto* a = new ZoneTest(f.DonneStructure(), nullptr);
        auto* b = new ZoneTest(f.DonneStructure(), nullptr);
        f.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(a));
        f.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(b));
        b->CreeControle(&f, 0, 0, 1, 1)->detruit = &detruit;
        ZoneTest ailleurs(nullptr, nullptr);
        f.DonneStructure()->SupprimeZone(&ailleurs);
        f.DonneStructure()->SupprimeZone(a);
        ASSERT_EQ(f.DonneStructure()->DonneListeZones().size(), 2u);
        EXPECT_EQ(f.DonneStructure()->DonneListeZones()[0], nullptr);
        EXPECT_FALSE(detruit);
    }
    EXPECT_TRUE(detruit);
}

// The list's own moves: every zone kept once, the handles in step with the owners.
TEST(StructFenetreIntegree, MovesRemovesAndOrdersWithoutLosingAZone)
{
    EnvironnementZones env;
    FausseFenetre f;
    TStructFenetreIntegree& d = *f.DonneStructure();
    std::vector<TTableauZoneType*> z;
    for (int i = 0; i < 4; ++i)
        z.push_back(d.Ajoute(std::make_unique<ZoneTest>(&d, nullptr)));
    using L = std::vector<TTableauZoneType*>;
    d.Deplace(z[1], true);
    EXPECT_EQ(d.DonneListeZones(), (L{z[0], z[2], z[3], z[1]}));
    d.Deplace(z[3], false);
    EXPECT_EQ(d.DonneListeZones(), (L{z[3], z[0], z[2], z[1]}));

    std::unique_ptr<TTableauZoneType> retiree = d.Retire(z[0]);
    EXPECT_EQ(retiree.get(), z[0]);
    EXPECT_EQ(d.Retire(z[0]), nullptr);
    EXPECT_EQ(d.DonneListeZones(), (L{z[3], z[2], z[1]}));

    // Null entries dropped, unnamed zones after the named ones, a repeated name ignored.
    d.Ajoute(nullptr);
    d.Ordonne({z[1], nullptr, z[0], z[1]});
    EXPECT_EQ(d.DonneListeZones(), (L{z[1], z[3], z[2]}));
    d.SupprimeZone(z[3]);
    EXPECT_EQ(d.DonneListeZones(), (L{z[1], nullptr, z[2]}));
    d.Ordonne({});
    EXPECT_EQ(d.DonneListeZones(), (L{z[1], z[2]}));
}

TEST(AdvControle, CommonOperationsIgnoredWithoutThePart)
{
    FauxControle c;
    c.AffecteTexte("x");
    c.AffecteCouleurFond(1);
    c.AffecteCouleurTexte(2);
    c.AffecteAlignement(3);
    TPoliceZone p;
    p.Nom = "Tahoma";
    c.AffectePoliceZone(p);
    EXPECT_EQ(c.DonneTexte(), "");
    EXPECT_FALSE(c.DonnePoliceZone(p));
    EXPECT_EQ(p.Nom, "Tahoma");
}

TEST(TextesZones, WrittenOnceInEightBits)
{
    namespace t = textes::zones;
    EXPECT_EQ(t::MarqueurStyleIdentifiant, "#Style d\xE9"
                                           "fini sur l'identifiant de l'objet#");
    EXPECT_EQ(t::SeparateurHorizontal, "S\xE9parateur horizontal");
    EXPECT_EQ(t::ImageVide, "Image Vide");
    EXPECT_EQ(t::ClasseCSSSpecifique, "Classe CSS sp\xE9"
                                      "cifique");
    EXPECT_EQ(t::ZoneFixeScrolling, "Zone Fix\xE9"
                                    "e en cas de scrolling horizontal");
    // Constants: the same bytes in static storage at each use.
    EXPECT_EQ(t::Annuler.data(), textes::zones::Annuler.data());
    for (std::string_view texte : {t::Conteneur, t::ImageVariable, t::Formule, t::TitreBoutonsMemo, t::Gras,
                                   t::Divers, t::OK, t::Annuler, t::SectionStyle, t::MasqueSaisie})
        EXPECT_FALSE(texte.empty());
}

} // namespace
