// The loader's branch of the video zone: the file of the picture folder, the stream, the titles
// per language (their UTF-8 pass included) and the border.
#include <string_view>

#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLVideo.h"

namespace detail::chargement {

namespace {

using V = TZoneTypeHTMLVideo;

constexpr std::string_view Texte = "Texte";

const CleTexte<V> TextesVideo[] = {
    {"UrlStreaming", &V::UrlStreaming},
};
const CleDrapeau<V> DrapeauxVideo[] = {
    {"BordureConteneur", &V::BordureConteneur},
};

bool CleVideo(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<V&>(zone);
    if (p.Cle == "Movie") {
        z.AffecteMovie(p.Valeur);
        return true;
    }
    if (p.Cle == "StreamingOk") {
        z.StreamingOk = p.Valeur == "1";
        return true;
    }
    if (Prefixe(p.Cle, Texte)) {
        AffecteTexteLangue(z.Titres.get(), z.TitresUTF8.get(), p.Cle, p.Valeur);
        return true;
    }
    return AppliqueTables(z, p, TextesVideo, DrapeauxVideo);
}

TTableauZoneType* CreeVideo(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                            TSurfaceConception*)
{
    auto* z = new V(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

TListeStringsUTF8* TexteUTF8Video(TTableauZoneType& zone)
{
    return static_cast<V&>(zone).TitresUTF8.get();
}

} // namespace

const TypeCharge TypeVideo{ZONE_VIDEO, &CreeVideo, &CleVideo, nullptr, nullptr, &TexteUTF8Video, Texte};

} // namespace detail::chargement
