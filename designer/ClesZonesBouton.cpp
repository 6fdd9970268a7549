// The loader's branch of the button zone. Several of its flags are set by the mere presence of
// their key: the writer writes them only when they are set.
#include <string_view>
#include <utility>

#include "base/Nombres.h"
#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ZoneTypeHTMLBouton.h"

namespace detail::chargement {

namespace {

using B = TZoneTypeHTMLBouton;

// Used both by the key branch and by the table row at the end, so the 8-bit and UTF-8 passes
// recognise the same key.
constexpr std::string_view TexteBouton = "TexteBouton";

const CleTexte<B> TextesBouton[] = {{"Image", &B::Image}};

bool CleBouton(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<B&>(zone);
    // A prefix test, so that "TexteBouton|EN" is taken as well as "TexteBouton"; any key that
    // starts this way ends here and never reaches the tables below.
    if (Prefixe(p.Cle, TexteBouton)) {
        if (AffecteTexteLangue(z.TexteBouton.get(), z.TexteBoutonUTF8.get(), p.Cle, p.Valeur) && z.Controle)
            z.Controle->AffecteTexte(p.Valeur);
        return true;
    }
    if (p.Cle == "TypeBouton") {
        // Another value leaves TypeBouton as it was, but the key still counts as handled.
        if (p.Valeur == "UploadFichierLocal")
            z.TypeBouton = B::BoutonUpload;
        return true;
    }
    if (p.Cle == "CreationTableStockageOk") {
        // Unlike the upload flags below, this one depends on its value: anything but "1" clears
        // it.
        z.CreationTableStockageOk = p.Valeur == "1";
        return true;
    }
    if (p.Cle == "CoefZoomSmartphone") {
        z.CoefZoomSmartphone = ReelBorne(p.Valeur);
        return true;
    }
    // The other flags are set by their key's mere presence, whatever the value.
    for (const auto& [cle, champ] : ClesDrapeauxUpload)
        if (p.Cle == cle) {
            // The loop variable is a pointer to member, so one loop serves every flag of the
            // table; even the value "Non" sets the flag.
            z.*champ = true;
            return true;
        }
    for (const auto& [cle, champ] : ClesTextesUpload)
        if (p.Cle == cle) {
            z.*champ = p.Valeur;
            return true;
        }
    // The result is used directly as the index in the array; a negative one means the key is not
    // of this family, and the next test is tried.
    if (const int i = NumeroChampInitialise(p.Cle, "ChampInitialise"); i >= 0) {
        z.ChampInitialise[static_cast<size_t>(i)] = p.Valeur;
        return true;
    }
    if (const int i = NumeroChampInitialise(p.Cle, "ValeurInitialisee"); i >= 0) {
        z.ValeurInitialisee[static_cast<size_t>(i)] = p.Valeur;
        return true;
    }
    // Only "Image" is left to the tables; the flags were dealt with above, hence the empty flag
    // table.
    return AppliqueTables(z, p, TextesBouton, AucunDrapeau<B>);
}

TTableauZoneType* CreeBouton(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                             TSurfaceConception*)
{
    auto* z = new B(donnees, bloc);
    // The control starts with no size; the window parameter is left unnamed because only a
    // container needs it.
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

TListeStringsUTF8* TexteUTF8Bouton(TTableauZoneType& zone)
{
    return static_cast<B&>(zone).TexteBoutonUTF8.get();
}

} // namespace

const TypeCharge TypeBouton{ZONE_BOUTON, &CreeBouton, &CleBouton, nullptr, nullptr, &TexteUTF8Bouton, TexteBouton};

} // namespace detail::chargement
