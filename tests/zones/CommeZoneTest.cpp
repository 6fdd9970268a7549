// The checked casts of zones: every zone class has its own kind, each registered kind's zone is
// taken for its own class only, and a zone whose kind and class disagree is taken for none.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "EnvironnementZones.h"
#include "zones/CommeZone.h"
#include "zones/ZoneTypeHTMLBoiteCombo.h"
#include "zones/ZoneTypeHTMLBouton.h"
#include "zones/ZoneTypeHTMLBoutonRadio.h"
#include "zones/ZoneTypeHTMLBoutonsMagnetoscope.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/ZoneTypeHTMLCadreSimple.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLCheckBox.h"
#include "zones/ZoneTypeHTMLFichierEncapsule.h"
#include "zones/ZoneTypeHTMLGraphique.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/ZoneTypeHTMLImageDynamique.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/ZoneTypeHTMLLigne.h"
#include "zones/ZoneTypeHTMLListeBoutonAccesQrb.h"
#include "zones/ZoneTypeHTMLListeFichiers.h"
#include "zones/ZoneTypeHTMLMemo.h"
#include "zones/ZoneTypeHTMLMenu.h"
#include "zones/ZoneTypeHTMLMotPasse.h"
#include "zones/ZoneTypeHTMLMultiUsers.h"
#include "zones/ZoneTypeHTMLPalette.h"
#include "zones/ZoneTypeHTMLProgrammeExterne.h"
#include "zones/ZoneTypeHTMLSaisie.h"
#include "zones/ZoneTypeHTMLSlide.h"
#include "zones/ZoneTypeHTMLSlideTexte.h"
#include "zones/ZoneTypeHTMLTraitementIntegre.h"
#include "zones/ZoneTypeHTMLUrlIncrustee.h"
#include "zones/ZoneTypeHTMLVideo.h"
#include "zones/ZoneTypeTexteHTML.h"

namespace {

// Checks that a zone can be cast to a class only when its kind code and its real class agree. A
// list of zone classes, carried as a type, is expanded by two helpers: one collects the codes the
// classes declare, the other the codes of the classes that accept a given zone. The first test
// compares the declared codes with the registry, then creates one zone per registered kind and
// tries it against the whole list. The second breaks the agreement by rewriting the kind of a live
// zone.
template <class... Z>
struct Classes {};
using ToutesClasses = Classes<TZoneTypeHTMLLibelle,
                                 TZoneTypeHTMLSaisie,
                                 TZoneTypeHTMLMemo,
                                 TZoneTypeHTMLCheckBox,
                                 TZoneTypeHTMLBoiteCombo,
                                 TZoneTypeHTMLCadre,
                                 TZoneTypeHTMLImage,
                                 TZoneTypeHTMLChamp,
                                 TZoneTypeHTMLBouton,
                                 TZoneTypeHTMLVideo,
                                 TZoneTypeHTMLProgrammeExterne,
                                 TZoneTypeHTMLLigne,
                                 TZoneTypeTexteHTML,
                                 TZoneTypeHTMLCadreSimple,
                                 TZoneTypeHTMLImageDynamique,
                                 TZoneTypeHTMLMenu,
                                 TZoneTypeHTMLPalette,
                                 TZoneTypeHTMLSlide,
                                 TZoneTypeHTMLTraitementIntegre,
                                 TZoneTypeHTMLGraphique,
                                 TZoneTypeHTMLUrlIncrustee,
                                 TZoneTypeHTMLListeFichiers,
                                 TZoneTypeHTMLListeBoutonAccesQrb,
                                 TZoneTypeHTMLMultiUsers,
                                 TZoneTypeHTMLBoutonsMagnetoscope,
                                 TZoneTypeHTMLFichierEncapsule,
                                 TZoneTypeHTMLMotPasse,
                                 TZoneTypeHTMLBoutonRadio,
                                 TZoneTypeHTMLSlideTexte>;

// The argument is an empty object that only lets the compiler deduce the class list; the codes
// come from CodeZone at compile time. Equal codes would collapse into one entry, as the result is
// a set.
template <class... Z>
std::set<std::uint16_t> Codes(Classes<Z...>)
{
    return {CodeZone<Z>::value...};
}

// The kinds of the classes the zone is taken for.
template <class... Z>
std::set<std::uint16_t> Prises(TTableauZoneType* z, Classes<Z...>)
{
    // The fold tries the cast for each class from left to right and inserts the code only when the
    // cast gives a non-null pointer. Both branches are made void because a conditional needs a
    // common type. A zone that no class accepts gives an empty set.
    std::set<std::uint16_t> r;
    ((CommeZone<Z>(z) ? void(r.insert(CodeZone<Z>::value)) : void()), ...);
    return r;
}

TEST(CommeZone, EveryKindIsItsOwnClassOnly)
{
    FausseFenetre fenetre;
    TRegistreZones registre;
    InscritModelesZones(registre);
    std::set<std::uint16_t> inscrits;
    for (const TTypeZoneInscrit& t : registre.DonneTypes())
        inscrits.insert(t.Code);
    // Equality works both ways: a kind registered without a class in the list fails, and so does a
    // listed class whose kind is not registered.
    EXPECT_EQ(Codes(ToutesClasses{}), inscrits);
    for (std::uint16_t code : inscrits) {
        SCOPED_TRACE(code);
        // The pointer frees the zone at the end of each pass, while the window whose structure it
        // received is still alive.
        std::unique_ptr<TTableauZoneType> z(registre.CreeZone(code, fenetre.DonneStructure(), nullptr));
        ASSERT_NE(z, nullptr);
        // The whole set is compared, so the zone must be accepted by its own class and refused by
        // the others. A line zone, for example, must give exactly {ZONE_LIGNE}.
        EXPECT_EQ(Prises(z.get(), ToutesClasses{}), std::set<std::uint16_t>{code});
    }
    // The cast gives the null a zone pointer type; a null zone must come back as null.
    EXPECT_EQ(CommeZone<TZoneTypeHTMLLigne>(static_cast<TTableauZoneType*>(nullptr)), nullptr);
}

// A zone whose kind was changed under it, or a stand-in that borrows a kind's code.
TEST(CommeZone, KindAndClassMustAgree)
{
    FausseFenetre fenetre;
    TRegistreZones registre;
    InscritModelesZones(registre);
    std::unique_ptr<TTableauZoneType> ligne(registre.CreeZone(ZONE_LIGNE, fenetre.DonneStructure(), nullptr));
    ASSERT_NE(ligne, nullptr);
    // Reading through a const reference covers the cast from an object instead of a pointer. A
    // mismatch there also gives null.
    const TTableauZoneType& lue = *ligne;
    EXPECT_EQ(CommeZone<TZoneTypeHTMLLigne>(lue), ligne.get());
    EXPECT_EQ(CommeZone<TZoneTypeHTMLLibelle>(lue), nullptr);
    // Only the code changes; the object is still a TZoneTypeHTMLLigne. The line class now fails on
    // the kind and the label class on the real type, so the set is empty.
    ligne->CodeType = ZONE_LIBELLE;
    EXPECT_TRUE(Prises(ligne.get(), ToutesClasses{}).empty());
    // EstZone goes by the kind alone and says yes here, where CommeZone refuses. Its answer does
    // not prove that the object has that class.
    EXPECT_TRUE(EstZone<TZoneTypeHTMLLibelle>(ligne.get()));
}

} // namespace
