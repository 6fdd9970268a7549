// The zone type registry: every code with its word, name and picture, lookups, factories, and
// the registry reached as an installed service.
#include <gtest/gtest.h>

#include <set>

#include "EnvironnementZones.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"

using namespace plat::litteraux;

namespace {

// Walks the whole table of a default registry and compares each entry with the free functions
// DonneMotCleTypeZone and DonneLibelleTypeZone, so that the two sources cannot drift apart
// unnoticed.
TEST(RegistreZones, EveryCodeHasItsWordNameAndPicture)
{
    const TRegistreZones r;
    ASSERT_EQ(r.DonneTypes().size(), 29u);
    std::set<std::string_view> mots, images;
    for (const TTypeZoneInscrit& t : r.DonneTypes()) {
        EXPECT_EQ(t.Mot, DonneMotCleTypeZone(t.Code)) << t.Code;
        std::string libelle;
        DonneLibelleTypeZone(t.Code, libelle);
        EXPECT_EQ(t.Libelle, libelle) << t.Code;
        EXPECT_FALSE(t.Libelle.empty()) << t.Code;
        EXPECT_TRUE(t.Image.ends_with(".png")) << t.Code;
        EXPECT_EQ(t.Modele, nullptr);
        EXPECT_EQ(t.Controle, nullptr);
        mots.insert(t.Mot);
        images.insert(t.Image);
        // Both lookups must return the address of the table's own entry, not an equal copy; this
        // also fails if two entries share a code or a word.
        EXPECT_EQ(r.Cherche(t.Code), &t);
        EXPECT_EQ(r.ChercheMot(t.Mot), &t);
    }
    // A set drops duplicates, so 29 distinct values mean that no two types share a word or a
    // picture.
    EXPECT_EQ(mots.size(), 29u);
    EXPECT_EQ(images.size(), 29u);
}

TEST(RegistreZones, LookupsByCodeAndByWord)
{
    const TRegistreZones r;
    struct Cas {
        std::uint16_t code;
        const char* mot;
        const char* libelle;   // UTF-8
        const char* image;
    };
    const Cas cas[] = {
        {1001, "OBJET_LIBELLE_HTML", "Texte simple", "zone_libelle.png"},
        {1004, "OBJET_CASE_A_COCHER_HTML", "Case à cocher"_utf8, "zone_case_a_cocher.png"},
        {1006, "OBJET_CADRE_HTML", "Conteneur : Base", "zone_cadre.png"},
        {1024, "OBJET_LISTE_FICHIERS", "Liste fichiers", "zone_liste_fichiers.png"},
        {1031, "OBJET_SLIDE_TEXTE", "Slideshow textes", "zone_slide_texte.png"},
    };
    for (const Cas& c : cas) {
        const TTypeZoneInscrit* t = r.Cherche(c.code);
        ASSERT_NE(t, nullptr) << c.code;
        EXPECT_EQ(t->Mot, c.mot);
        // The table's captions are in the ANSI code page and the expected ones in UTF-8, where the
        // accented letter takes two bytes, so the expected text is converted before the
        // comparison.
        EXPECT_EQ(t->Libelle, plat::Ansi(c.libelle));
        EXPECT_EQ(t->Image, c.image);
        EXPECT_EQ(r.ChercheMot(c.mot), t);
    }
}

TEST(RegistreZones, UnknownCodesAndWords)
{
    TRegistreZones r;
    // The codes sit at the edges: 1000 and 1032 lie just outside the range, 1022 and 1023 are the
    // gap within it, and 0 and 65535 are the extremes of the 16-bit type. From 1001 to 1031 there
    // are 31 codes; without the two in the gap, 29 remain, the size of the table.
    for (std::uint16_t code : {0, 1000, 1022, 1023, 1032, 65535}) {
        EXPECT_EQ(r.Cherche(code), nullptr) << code;
        EXPECT_FALSE(r.InscritModele(code, [](TStructFenetreIntegree*, TtplBlocQRB*) -> TTableauZoneType* {
            return nullptr;
        })) << code;
        EXPECT_EQ(r.CreeZone(code, nullptr, nullptr), nullptr);
    }
    // Word lookup is exact: an empty word, a lower-case word, a trailing space and a bare prefix
    // find nothing.
    for (const char* mot : {"", "objet_libelle_html", "OBJET_LIBELLE_HTML ", "OBJET_"})
        EXPECT_EQ(r.ChercheMot(mot), nullptr) << mot;
}

TEST(RegistreZones, RegisteredFactoriesCreateZoneAndControl)
{
    EnvironnementZones env;
    TRegistreZones r;
    FausseFenetre fenetre;
    // A known type without a factory gives null, just like an unknown code, so callers must test
    // the result.
    EXPECT_EQ(r.CreeZone(ZONE_SAISIE, fenetre.DonneStructure(), nullptr), nullptr);
    ASSERT_TRUE(r.InscritModele(ZONE_SAISIE, [](TStructFenetreIntegree* s, TtplBlocQRB* b) -> TTableauZoneType* {
        return new ZoneTest(s, b, ZONE_SAISIE);
    }));
    // The four integers arrive as left, top, width and height; the values 7, 8, 30 and 20 passed
    // further down all differ, so a mix-up of left or width would show.
    ASSERT_TRUE(r.InscritControle(ZONE_SAISIE, [](TTableauZoneType&, TSurfaceConception*, int g, int h, int l,
                                                  int ht) -> TAdvControle* {
        auto* c = new FauxControle;
        c->gauche = g;
        c->haut = h;
        c->AffecteTailleContenu(l, ht);
        return c;
    }));
    std::unique_ptr<TTableauZoneType> z(r.CreeZone(ZONE_SAISIE, fenetre.DonneStructure(), nullptr));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->DonneType(), ZONE_SAISIE);
    EXPECT_EQ(z->DonneesSurface, fenetre.DonneStructure());
    z->AttacheControle(r.CreeControle(*z, &fenetre, 7, 8, 30, 20));
    ASSERT_NE(z->DonneControle(), nullptr);
    EXPECT_EQ(z->DonneControle()->DonneGauche(), 7);
    EXPECT_EQ(z->DonneControle()->DonneLargeurContenu(), 30);

    // A type without factories gives nothing.
    ZoneTest libelle(fenetre.DonneStructure(), nullptr, ZONE_LIBELLE);
    EXPECT_EQ(r.CreeControle(libelle, &fenetre, 0, 0, 1, 1), nullptr);
}

// Every zone type's own file registers its descriptor: model factory, control maker, the
// loader's reading, its tools (its own code first; 1022 and 1023 draw 1019 and 1008) and how a
// copy is made (multi-user zones are not copied; lines and simple frames keep their identifier).
TEST(RegistreZones, EveryTypeRegistersItsDescriptor)
{
    TRegistreZones r;
    InscritModelesZones(r);
    for (const TTypeZoneInscrit& t : r.DonneTypes()) {
        SCOPED_TRACE(t.Code);
        EXPECT_NE(t.Modele, nullptr);
        EXPECT_NE(t.CreeControle, nullptr);
        EXPECT_NE(t.Lecture, nullptr);
        ASSERT_FALSE(t.Outils.empty());
        EXPECT_EQ(t.Outils.front().Code, t.Code);
        const TTypeZoneInscrit* type = nullptr;
        // ChercheOutil reports the type that owns the tool through its second argument, because a
        // tool's code can differ from its type's code; the argument may be left out.
        EXPECT_EQ(r.ChercheOutil(t.Code, &type), &t.Outils.front());
        EXPECT_EQ(type, &t);
        const bool exclue = t.Code == ZONE_MULTI_USERS;
        // Comparing with a bool checks both directions: multi-user zones are excluded and have no
        // Duplique, while the other types are not excluded and have one.
        EXPECT_EQ(t.Copie.Regle == RegleCopie::Exclue, exclue);
        EXPECT_EQ(t.Copie.Duplique == nullptr, exclue);
        const bool garde = t.Code == ZONE_LIGNE || t.Code == ZONE_CADRE_SIMPLE || t.Code == ZONE_FICHIER_ENCAPSULE;
        EXPECT_EQ(t.Copie.Regle == RegleCopie::Garde, garde);
    }
    // These two codes have no type entry, so Cherche gives null for them, yet ChercheOutil finds
    // their tool under another type.
    const struct {
        std::uint16_t outil, type;
        std::string_view prefixe;
    } extras[] = {{1022, ZONE_TRAITEMENT_INTEGRE, "TRT_SQL"}, {1023, ZONE_CHAMP, "FORMULE"}};
    for (const auto& e : extras) {
        const TTypeZoneInscrit* type = nullptr;
        const TOutilZone* o = r.ChercheOutil(e.outil, &type);
        ASSERT_NE(o, nullptr) << e.outil;
        EXPECT_EQ(type->Code, e.type);
        EXPECT_EQ(o->Prefixe, e.prefixe);
        EXPECT_NE(o->Nouvelle, nullptr);
    }
    EXPECT_EQ(r.ChercheOutil(1032), nullptr);
    // The default registry knows the codes and no tool.
    EXPECT_EQ(TRegistreZones().ChercheOutil(ZONE_LIBELLE), nullptr);
}

TEST(RegistreZones, ReachedAsAnInstalledService)
{
    // The default knows every code and has no factory.
    EXPECT_EQ(plat::Service<TRegistreZones>().DonneTypes().size(), 29u);
    EXPECT_EQ(plat::Service<TRegistreZones>().Cherche(ZONE_CADRE)->Modele, nullptr);
    TRegistreZones r;
    InscritModelesZones(r);
    r.InscritModele(ZONE_CADRE, [](TStructFenetreIntegree*, TtplBlocQRB*) -> TTableauZoneType* { return nullptr; });
    {
        // The service is replaced for this block only: once installe is destroyed, the default
        // without factories answers again, as the check after the block shows. It is given a
        // pointer to r, so r is declared outside the block and outlives it.
        plat::ServiceInstalle<TRegistreZones> installe(&r);
        EXPECT_NE(plat::Service<TRegistreZones>().Cherche(ZONE_CADRE)->Modele, nullptr);
    }
    EXPECT_EQ(plat::Service<TRegistreZones>().Cherche(ZONE_CADRE)->Modele, nullptr);
}

} // namespace
