/*
 * Turns the type word of a zone line into the row of functions that builds and fills the zone, and
 * gives those functions the means to store per-language values. The word is first converted to a
 * numeric code, then looked up in a table that holds only the addresses of rows defined elsewhere,
 * so it does not depend on the order in which files are initialised. For a per-language text, the
 * key gives a rank, the kind of language picks the 8-bit or the UTF-8 list, and the entry is
 * written only if that rank exists.
 */
#include "designer/ClesZones.h"

#include <cmath>

#include "base/ChainesUTF8.h"
#include "base/ListeStrings.h"
#include "base/Nombres.h"
#include "dossier/ParamLangues.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/TableauZoneType.h"

namespace detail::chargement {

namespace {

// The zone types read into their zone classes; every other type word is kept as a line. A
// type switches from the kept line to its class by its row here.
const TypeCharge* const Types[] = {
    &TypeLibelle,
    &TypeSaisie,
    &TypeMemo,
    &TypeCaseACocher,
    &TypeBoiteCombo,
    &TypeCadre,
    &TypeImage,
    &TypeChamp,
    &TypeBouton,
    &TypeTexteHTML,
    &TypeTraitementIntegre,
    &TypeGraphique,
    &TypeVideo,
    &TypeProgrammeExterne,
    &TypeLigne,
    &TypeCadreSimple,
    &TypeImageDynamique,
    &TypeMenu,
    &TypePalette,
    &TypeSlide,
    &TypeUrlIncrustee,
    &TypeListeFichiers,
    &TypeListeBoutonAccesQrb,
    &TypeMultiUsers,
    &TypeFichierEncapsule,
    &TypeBoutonsMagnetoscope,
    &TypeMotPasse,
    &TypeBoutonRadio,
    &TypeSlideTexte,
};

} // namespace

const TypeCharge* ChercheType(std::string_view mot)
{
    const std::uint16_t code = DonneCodeTypeZone(mot);
    if (code == 0)
        return nullptr;
    // A word can have a code and still no row here; it then ends in the same null as an unknown
    // word.
    for (const TypeCharge* t : Types)
        if (t->Code == code)
            return t;
    return nullptr;
}

int RangLangue(std::string_view cle, bool toutes)
{
    const size_t barre = cle.find('|');
    if (barre == std::string_view::npos)
        return 0;
    if (!ParamLangues)
        return -1;
    std::string_view reste = cle.substr(barre + 1);
    // The code stops at a second "|" if there is one: "Texte|EN|x" gives "EN".
    const std::string code(reste.substr(0, reste.find('|')));
    if (!toutes)
        return ParamLangues->DonneRangLangue(code);
    int rang = 0;
    for (const auto& l : ParamLangues->Langues) {
        if (l && l->Code == code)
            return rang;
        // Null entries are counted too, so the rank remains the position in Langues.
        ++rang;
    }
    return -1;
}

bool AffecteRang(TListeStrings* liste, int rang, const std::string& valeur)
{
    // A negative rank, such as the -1 of an unconfigured language, is stopped here and does not
    // reach DonneChaine.
    std::string* entree = liste && rang >= 0 ? liste->DonneChaine(rang) : nullptr;
    if (entree)
        *entree = valeur;
    return entree != nullptr;
}

bool AffecteRangUTF8(TListeStringsUTF8* liste, int rang, const std::string& valeur)
{
    std::string* entree = liste && rang >= 0 ? liste->DonneChaine(rang) : nullptr;
    if (entree)
        *entree = valeur;
    return entree != nullptr;
}

float ReelBorne(const std::string& valeur)
{
    const double v = ConvertitAnsiEnReel(valeur);
    // The finite test rejects NaN and infinities, and the 1.0e30 limit lies below the largest
    // float (about 3.4e38), so the cast cannot overflow; 1e35 gives 0 as well.
    return std::isfinite(v) && std::fabs(v) <= 1.0e30 ? static_cast<float>(v) : 0.0f;
}

bool AffecteTexteLangue(TListeStrings* standard, TListeStringsUTF8* autres, std::string_view cle,
                        const std::string& valeur)
{
    const int rang = RangLangue(cle, false);
    const size_t barre = cle.find('|');
    if (barre != std::string_view::npos) {
        const std::string_view reste = cle.substr(barre + 1);
        if (!TParamLangues::EstLangueStandard(std::string(reste.substr(0, reste.find('|'))))) {
            // Returns false even when the text was stored: callers take true as the signal to
            // refresh the control, which shows only the rank 0 text of the 8-bit list.
            AffecteRangUTF8(autres, rang, valeur);
            return false;
        }
    }
    // "Texte" has rank 0 and gives true; a standard language at rank 1 is stored but gives false.
    return AffecteRang(standard, rang, valeur) && rang == 0;
}

TSurfaceConception* SurfaceInterne(TTableauZoneType& zone)
{
    return zone.Controle ? zone.Controle->DonneSurfaceInterne() : nullptr;
}

} // namespace detail::chargement
