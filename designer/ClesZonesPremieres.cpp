// The loader's branches of the label, input, memo, check-box, combo-box and image zones.
#include <string_view>

#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "platform/TexteAnsi.h"
#include "base/Nombres.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControleCaseACocher.h"
#include "zones/ControleImage.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TextesLibelleSaisie.h"
#include "zones/ZoneTypeHTMLBoiteCombo.h"
#include "zones/ZoneTypeHTMLCheckBox.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/ZoneTypeHTMLMemo.h"
#include "zones/ZoneTypeHTMLSaisie.h"

namespace detail::chargement {

namespace {

// Text key of both the label and the check box, used by their key branches and by their rows at
// the end.
constexpr std::string_view Texte = "Texte";

// Creation of a zone of class Z with its control.
template <class Z>
TTableauZoneType* Cree(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                       TSurfaceConception*)
{
    // Z needs a constructor taking exactly the data and the block, and a CreeControle with five
    // arguments; a class that differs, like the memo, needs its own function. The last parameter
    // is there only to match the signature of TypeCharge::Cree.
    auto* z = new Z(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

TTableauZoneType* CreeMemo(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                           TSurfaceConception*)
{
    // The third constructor argument is what keeps the memo from using the template above.
    auto* z = new TZoneTypeHTMLMemo(donnees, bloc, false);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

void AfficheNomChamp(TTableauZoneType& zone)
{
    // Shared by the memo and the combo box; a zone without a control is left alone.
    if (zone.Controle)
        zone.Controle->AffecteTexte(zone.DonneNomChamp());
}

void AfficheNomEtTypeChamp(TTableauZoneType& zone)
{
    // The input shows its type beside its name, in the form "name (type)", where the memo and the
    // combo box show the name alone.
    if (zone.Controle)
        zone.Controle->AffecteTexte(plat::Complete("%s (%s)", {zone.DonneNomChamp(), zone.DonneTypeChamp(nullptr)}));
}

// ---------------------------------------------------------------------------------------------
// Text label

bool CleLibelle(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // The label has no other key of its own, so anything else is reported as not handled.
    if (!Prefixe(p.Cle, Texte))
        return false;
    auto& z = static_cast<TZoneTypeHTMLLibelle&>(zone);
    // An empty text is replaced by TexteVide on the control only, so that the label still shows
    // something in the designer; z.Texte keeps the empty string. Texts of other ranks or of the
    // UTF-8 list are stored without touching the control.
    if (AffecteTexteLangue(z.Texte.get(), z.TexteUTF8.get(), p.Cle, p.Valeur) && z.Controle)
        z.Controle->AffecteTexte(p.Valeur.empty() ? std::string(textes::zones::texte::TexteVide) : p.Valeur);
    return true;
}

TListeStringsUTF8* TexteUTF8Libelle(TTableauZoneType& zone)
{
    return static_cast<TZoneTypeHTMLLibelle&>(zone).TexteUTF8.get();
}

// ---------------------------------------------------------------------------------------------
// Input

const CleTexte<TZoneTypeHTMLSaisie> TextesSaisie[] = {
    {"ConformiteTableAide", &TZoneTypeHTMLSaisie::ConformiteTableAide},
    {"CaptureAutoTableAide", &TZoneTypeHTMLSaisie::CaptureAutoTableAide},
    {"TypeZone", &TZoneTypeHTMLSaisie::TypeZone},
    {"PdfTypeObjet", &TZoneTypeHTMLSaisie::PdfTypeObjet},
    {"IdPdf", &TZoneTypeHTMLSaisie::IdPdf},
};
// These keys are handled by value through the shared tables, not by mere presence as for the
// button's upload flags.
const CleDrapeau<TZoneTypeHTMLSaisie> DrapeauxSaisie[] = {
    {"Autocompletion", &TZoneTypeHTMLSaisie::Autocompletion},
    {"TypeMotPasse", &TZoneTypeHTMLSaisie::TypeMotPasse},
    {"LectureSeule", &TZoneTypeHTMLSaisie::LectureSeule},
    {"Obligatoire", &TZoneTypeHTMLSaisie::Obligatoire},
    {"MemoriseDerniereSaisieOk", &TZoneTypeHTMLSaisie::MemoriseDerniereSaisieOk},
    {"ValeurInitialeOk", &TZoneTypeHTMLSaisie::ValeurInitialeOk},
};

bool CleSaisie(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // The input has no key that needs more than storing a text or a flag, so the two tables do all
    // the work.
    return AppliqueTables(static_cast<TZoneTypeHTMLSaisie&>(zone), p, TextesSaisie, DrapeauxSaisie);
}

// ---------------------------------------------------------------------------------------------
// Memo

const CleTexte<TZoneTypeHTMLMemo> TextesMemo[] = {
    {"PositionPaletteMemo", &TZoneTypeHTMLMemo::PositionPaletteMemo},
};
const CleDrapeau<TZoneTypeHTMLMemo> DrapeauxMemo[] = {
    {"MemoARedimensionner", &TZoneTypeHTMLMemo::MemoARedimensionner},
    {"AffichageDansFenetreSeparee", &TZoneTypeHTMLMemo::AffichageDansFenetreSeparee},
    {"LectureSeule", &TZoneTypeHTMLMemo::LectureSeule},
};

bool CleMemo(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<TZoneTypeHTMLMemo&>(zone);
    if (p.Cle == "MemoHauteurRedimensionnee") {
        // Read apart from the tables because the member is a number, while the tables hold only
        // texts and flags.
        z.MemoHauteurRedimensionnee = ConvertitAnsiEnEntier(p.Valeur);
        return true;
    }
    if (p.Cle == "BoutonsHTML") {
        // Without a BoutonsHTML object the value is dropped, but the key is still reported as
        // handled.
        if (z.BoutonsHTML)
            z.BoutonsHTML->LitListeBoutons(p.Valeur);
        return true;
    }
    return AppliqueTables(z, p, TextesMemo, DrapeauxMemo);
}

// ---------------------------------------------------------------------------------------------
// Check box

const CleDrapeau<TZoneTypeHTMLCheckBox> DrapeauxCase[] = {
    {"LectureSeule", &TZoneTypeHTMLCheckBox::LectureSeule},
    {"MemoriseDerniereSaisieOk", &TZoneTypeHTMLCheckBox::MemoriseDerniereSaisieOk},
};

bool CleCase(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<TZoneTypeHTMLCheckBox&>(zone);
    // Keys that do not begin with "Texte" go to the tables; a new key beginning with that word
    // would have to be tested before this line.
    if (!Prefixe(p.Cle, Texte))
        return AppliqueTables(z, p, AucunTexte<TZoneTypeHTMLCheckBox>, DrapeauxCase);
    // The caption is set through the check box's own method, so the control must be of that class;
    // the cast skips a null or different control. As for the label, only the rank 0 text of the
    // 8-bit list is shown, and the key is handled even when its language is not configured.
    if (AffecteTexteLangue(z.Texte.get(), z.TexteUTF8.get(), p.Cle, p.Valeur))
        if (auto* c = dynamic_cast<TControleCaseACocher*>(z.Controle))
            c->AffecteLibelleCase(p.Valeur);
    return true;
}

TListeStringsUTF8* TexteUTF8Case(TTableauZoneType& zone)
{
    return static_cast<TZoneTypeHTMLCheckBox&>(zone).TexteUTF8.get();
}

// ---------------------------------------------------------------------------------------------
// Combo box

const CleDrapeau<TZoneTypeHTMLBoiteCombo> DrapeauxCombo[] = {
    {"Obligatoire", &TZoneTypeHTMLBoiteCombo::Obligatoire},
    {"MemoriseDerniereSaisieOk", &TZoneTypeHTMLBoiteCombo::MemoriseDerniereSaisieOk},
};

bool CleCombo(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // No text key of its own: the empty text table stands in for the missing one, and only the two
    // flags above are recognised.
    return AppliqueTables(static_cast<TZoneTypeHTMLBoiteCombo&>(zone), p, AucunTexte<TZoneTypeHTMLBoiteCombo>,
                          DrapeauxCombo);
}

// ---------------------------------------------------------------------------------------------
// Image

const CleTexte<TZoneTypeHTMLImage> TextesImage[] = {
    {"AltImg", &TZoneTypeHTMLImage::AltImg},
    {"TailleImage", &TZoneTypeHTMLImage::TailleImage},
    {"RepertoireBase", &TZoneTypeHTMLImage::RepertoireBase},
    {"ChampImage", &TZoneTypeHTMLImage::ChampImage},
    {"ImageAutreTableBdd", &TZoneTypeHTMLImage::ImageAutreTableBdd},
    {"CleRechercheAutreTableBdd", &TZoneTypeHTMLImage::CleRechercheAutreTableBdd},
    {"NomChampImageAutresTableBdd", &TZoneTypeHTMLImage::NomChampImageAutresTableBdd},
};

bool CleImage(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<TZoneTypeHTMLImage&>(zone);
    if (p.Cle == "Image") {
        // The name is stored before ChargeImage, which takes no argument and so has to work from
        // the zone's own state. An empty value leaves z.Image as it was and goes to the control
        // directly, with a null picture.
        if (!p.Valeur.empty()) {
            z.Image = p.Valeur;
            z.ChargeImage();
        } else if (auto* c = dynamic_cast<TControleImage*>(z.Controle)) {
            c->ChargeImage(nullptr, true);
        }
    } else if (p.Cle == "GarderTailleReelle") {
        // Writes the same member as the "TailleImage" key of the table, so if a line has both, the
        // one applied last wins. "Oui" gives "CONSERVATION"; any other value, even an empty one,
        // gives "DEFORMATION".
        z.TailleImage = Oui(p.Valeur) ? "CONSERVATION" : "DEFORMATION";
    } else if (p.Cle == "ImageCentreeOk") {
        // This flag is set by "1", not by "Oui" like the key above; any other value clears it.
        z.ImageCentreeOk = p.Valeur == "1";
    } else if (p.Cle == "CoefZoomSmartphone") {
        // ReelBorne turns an empty text into 0, so the test keeps the zone's current factor
        // instead of overwriting it.
        if (!p.Valeur.empty())
            z.CoefZoomSmartphone = ReelBorne(p.Valeur);
    } else {
        // Returns directly, since the tables alone know whether the key was recognised; the
        // branches above share the final true.
        return AppliqueTables(z, p, TextesImage, AucunDrapeau<TZoneTypeHTMLImage>);
    }
    return true;
}

} // namespace

// The order of the values is that of TypeCharge: code, creation, keys, display of the identifier,
// print frame, UTF-8 list, text prefix. The label shows its text rather than a field name, so it
// has no identifier display.
const TypeCharge TypeLibelle{ZONE_LIBELLE, &Cree<TZoneTypeHTMLLibelle>, &CleLibelle, nullptr, nullptr,
                             &TexteUTF8Libelle, Texte};
const TypeCharge TypeSaisie{ZONE_SAISIE, &Cree<TZoneTypeHTMLSaisie>, &CleSaisie, &AfficheNomEtTypeChamp, nullptr,
                            nullptr, {}};
// Takes CreeMemo instead of the template; the identifier is shown by name only.
const TypeCharge TypeMemo{ZONE_MEMO, &CreeMemo, &CleMemo, &AfficheNomChamp, nullptr, nullptr, {}};
const TypeCharge TypeCaseACocher{ZONE_CASE_A_COCHER, &Cree<TZoneTypeHTMLCheckBox>, &CleCase, nullptr, nullptr,
                                 &TexteUTF8Case, Texte};
const TypeCharge TypeBoiteCombo{ZONE_BOITE_COMBO, &Cree<TZoneTypeHTMLBoiteCombo>, &CleCombo, &AfficheNomChamp,
                                nullptr, nullptr, {}};
// Nothing is shown after "Id": what the control displays comes from the "Image" key.
const TypeCharge TypeImage{ZONE_IMAGE, &Cree<TZoneTypeHTMLImage>, &CleImage, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
