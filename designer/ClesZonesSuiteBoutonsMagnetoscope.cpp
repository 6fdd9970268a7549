// The loader's branch of the media-buttons zone. A "…CacheeOk" key hides its button whatever its
// value; a picture name becomes a path in the dossier's picture folder, and a name that would
// lead out of it is refused.
#include <string_view>

#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/NomsCouleursZone.h"
#include "zones/ZoneTypeHTMLBoutonsMagnetoscope.h"

namespace detail::chargement {

namespace {

using M = TZoneTypeHTMLBoutonsMagnetoscope;

const CleTexte<M> TextesMagnetoscope[] = {
    {"TriDeplacementMagnetoscope", &M::TriDeplacementMagnetoscope},
    {"FiltreFixeBDD", &M::FiltreFixeBDD},
    {"ListeAsservie", &M::ListeAsservie},
};

// Groups what one button needs: its two keys and the two members they act on. The button zone's
// file has a function of the same name; both are in unnamed namespaces, so they do not clash.
struct CleBouton {
    std::string_view Cachee;
    std::string_view Image;
    bool M::*Visible;
    std::string M::*Chemin;
};

// A further button takes one row here and no change in the loop that reads it.
constexpr CleBouton Boutons[] = {
    {"ImageDebutCacheeOk", "ImageDebutMagnetoscope", &M::BoutonDebutVisible, &M::ImageDebutMagnetoscope},
    {"ImagePrecedentCacheeOk", "ImagePrecedentMagnetoscope", &M::BoutonPrecedentVisible,
     &M::ImagePrecedentMagnetoscope},
    {"ImageSuivantCacheeOk", "ImageSuivantMagnetoscope", &M::BoutonSuivantVisible, &M::ImageSuivantMagnetoscope},
    {"ImageFinCacheeOk", "ImageFinMagnetoscope", &M::BoutonFinVisible, &M::ImageFinMagnetoscope},
};

bool CleMagnetoscope(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<M&>(zone);
    for (const CleBouton& b : Boutons) {
        if (p.Cle == b.Cachee) {
            // No key of this branch sets the member back to true, so a button stays visible only
            // if its key is absent and the zone starts that way.
            z.*b.Visible = false;
            return true;
        }
        if (p.Cle == b.Image) {
            // An empty or refused name leaves the path as it was, yet the key is still reported as
            // handled. An accepted "debut.png" becomes the folder given by RepertoireDuDossier
            // followed by "debut.png".
            if (!p.Valeur.empty() && EstNomRelatifSur(p.Valeur))
                z.*b.Chemin = RepertoireDuDossier("system\\images\\") + p.Valeur;
            return true;
        }
    }
    // Reached once none of the four buttons claims the key; the flag table is empty because the
    // visibility flags were handled in the loop.
    return AppliqueTables(z, p, TextesMagnetoscope, AucunDrapeau<M>);
}

TTableauZoneType* CreeMagnetoscope(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc,
                                   TSurfaceConception* proprietaire, TSurfaceConception*)
{
    auto* z = new M(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

// The null entries mean that "Id" changes nothing on the control, that print layouts add no frame,
// and that there is no per-language text to fill.
const TypeCharge TypeBoutonsMagnetoscope{ZONE_BOUTONS_MAGNETOSCOPE, &CreeMagnetoscope, &CleMagnetoscope, nullptr,
                                         nullptr, nullptr, {}};

} // namespace detail::chargement
