// The loader's branch of the radio-button zone. Its font, colours and "InhiberSiFormulaireNON"
// are common keys; its buttons are in the screen block's radio group, not in the line.
#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLBoutonRadio.h"

namespace detail::chargement {

namespace {

using R = TZoneTypeHTMLBoutonRadio;

const CleTexte<R> TextesRadio[] = {
    {"PresentationRadios", &R::PresentationRadios},
};

const CleDrapeau<R> DrapeauxRadio[] = {
    {"CadreRadios", &R::CadreRadios},
    {"MemoriseDerniereSaisieOk", &R::MemoriseDerniereSaisieOk},
};

bool CleRadio(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    return AppliqueTables(static_cast<R&>(zone), p, TextesRadio, DrapeauxRadio);
}

TTableauZoneType* CreeRadio(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                            TSurfaceConception*)
{
    auto* z = new R(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeBoutonRadio{ZONE_BOUTON_RADIO, &CreeRadio, &CleRadio, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
