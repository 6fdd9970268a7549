/*
 * Converts a button palette between its tpl_palette block and an editable model. A button's data
 * lives in two places: most of it in its item block, its two style formulas in the form under the
 * button's Id. Charge therefore remembers the Ids it read, and Enregistre uses them to clear the
 * old formulas before it writes the block and the current ones. The form may be null in all three
 * operations, in which case the styles are left alone.
 */
#include "models/StrPalette.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "base/Nombres.h"
#include "platform/Nombres.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"

namespace {

using B = TStrItemPalette;

constexpr std::string_view BlocPalette = "tpl_palette";
constexpr std::string_view BlocItem = "tpl_item_palette";
// These two name entries of the form, not blocks of the screen.
constexpr std::string_view StyleCreation = "tpl_style_creation";
constexpr std::string_view StyleToujours = "tpl_style_toujours";

// A whole number in the range of 32 bits; nothing for any other text.
std::optional<std::int32_t> Entier(const std::string& texte)
{
    const auto n = plat::LitEntier(texte);
    // Out-of-range numbers are refused, not clamped: 3000000000 gives nothing and the caller keeps
    // its default.
    if (!n || *n < INT32_MIN || *n > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(*n);
}

// The float widened to double, general format, 15 significant digits, "." as separator.
std::string FormateReel(float v)
{
    char t[64];
    // 1.25f gives "1.25", while 1.1f gives "1.10000002384186" because the float's own value shows
    // at this precision.
    std::snprintf(t, sizeof t, "%.15g", static_cast<double>(v));
    std::string r = t;
    // snprintf follows the C locale, which may use a comma as decimal separator; the file needs a
    // point.
    std::replace(r.begin(), r.end(), ',', '.');
    return r;
}

// Leaves the parameter out when the value is empty, so the block holds only what was set.
void EcritSiNonVide(TtplBlocQRB* c, const char* cle, const std::string& v)
{
    if (!v.empty())
        c->EcritParametre(cle, v);
}

} // namespace

void TStrPalette::Charge(const TtplBlocQRB* ecran, const TFormulaireQRB* formulaire, const std::string& nom)
{
    const TtplBlocQRB* b = contenus::ChercheBloc(ecran, BlocPalette, nom);
    if (!b)
        return;
    NomCle = nom;
    // A size that is not a whole number keeps its default.
    for (auto [cle, champ] : {std::pair{"HauteurBouton", &TStrPalette::HauteurBouton},
                              std::pair{"LargeurBouton", &TStrPalette::LargeurBouton},
                              std::pair{"IntervalleBoutons", &TStrPalette::IntervalleBoutons}})
        if (const auto n = Entier(contenus::Lit(b, cle)))
            this->*champ = *n;
    bool trouve = false;
    const std::string coef = contenus::Lit(b, "CoefZoomSmartphone", &trouve);
    if (trouve) {
        bool valide = false;
        const double v = ConvertitAnsiEnReel(coef, &valide);
        // The bounds are well inside the range of a float, so the narrowing cannot overflow, and a
        // NaN fails both comparisons. A refused value leaves the default zoom.
        if (valide && v > -1.0e30 && v < 1.0e30)
            CoefZoomSmartphone = static_cast<float>(v);
    }
    for (const auto& e : b->Enfants) {
        const TtplBlocQRB* item = CommeElement<TtplBlocQRB>(e);
        if (!item || item->Nom != BlocItem)
            continue;
        auto nouveau = std::make_unique<B>();
        B& bouton = *nouveau;
        // `bouton` refers to the heap object and not to the list entry, so it stays valid after
        // the move and when the list grows.
        Boutons.push_back(std::move(nouveau));
        std::string v = contenus::Lit(item, "Id", &trouve);
        if (trouve) {
            bouton.Id = v;
            // Remembered so that Enregistre can remove this button's formulas even if the button
            // has been deleted from the model by then.
            IdsCharges.push_back(v);
        }
        contenus::LitTextes(item, "BulleAide", bouton.BullesAide);
        // A button has one action, chosen in this order: link, help, upload. Presence decides for
        // the first two, so an empty NomCleLien still prevents the other two from being read.
        v = contenus::Lit(item, "NomCleLien", &trouve);
        if (trouve)
            bouton.NomCleLien = v;
        else if (v = contenus::Lit(item, "NomCleAide", &trouve); trouve)
            bouton.NomCleAide = v;
        else if (contenus::Lit(item, "TypeUploadOk") == "1") {
            bouton.TypeUploadOk = true;
            for (const TCleUpload& c : ClesUpload)
                LitCleUpload(bouton, c.Cle, contenus::Lit(item, c.Cle), LectureDrapeau::Un);
            // The initialised fields are stored as numbered pairs, one name key and one value key
            // for each number from 1 to NombreChampsInitialises.
            for (int n = 1; n <= B::NombreChampsInitialises; ++n)
                for (std::string_view prefixe : {PrefixeChampInitialise, PrefixeValeurInitialisee}) {
                    const std::string cle = std::string(prefixe) + std::to_string(n);
                    LitCleUpload(bouton, cle, contenus::Lit(item, cle), LectureDrapeau::Un);
                }
        }
        v = contenus::Lit(item, "NomImageAssociee", &trouve);
        if (trouve)
            bouton.NomImageAssociee = v;
        // The Id is the key of the formulas in the form, so a button without one has no styles to
        // read.
        if (!bouton.Id.empty() && formulaire) {
            bouton.StyleCreation = TFormulaireQRB::LitFormuleZone(formulaire, StyleCreation, bouton.Id);
            bouton.StyleToujours = TFormulaireQRB::LitFormuleZone(formulaire, StyleToujours, bouton.Id);
        }
        bouton.Invisible = contenus::Lit(item, "Invisible") == "1";
        if (v = contenus::Lit(item, "ShortCut"); !v.empty())
            bouton.ShortCut = v;
        bouton.InhiberSiFormulaireNON = contenus::Lit(item, "InhiberSiFormulaireNON") == "1";
    }
}

void TStrPalette::Enregistre(TtplBlocQRB* ecran, TFormulaireQRB* formulaire, const std::string& nom)
{
    if (!ecran)
        return;
    // Formulas are cleared only if a palette of that name was there. All loaded Ids are cleared,
    // including those of buttons still present, because EnregistreBouton writes only non-empty
    // styles: a style the user has emptied would otherwise keep its old formula.
    if (contenus::SupprimeBloc(ecran, BlocPalette, nom)) {
        if (formulaire)
            for (const std::string& id : IdsCharges) {
                TFormulaireQRB::SupprimeFormuleZone(formulaire, StyleCreation, id);
                TFormulaireQRB::SupprimeFormuleZone(formulaire, StyleToujours, id);
            }
        for (const auto& b : Boutons)
            IdsCharges.erase(std::remove(IdsCharges.begin(), IdsCharges.end(), b->Id), IdsCharges.end());
    }
    TtplBlocQRB* config = nullptr;
    TtplBlocQRB* palette = contenus::NouveauBloc(ecran, BlocPalette, config);
    config->EcritParametre("NomCle", nom);
    config->EcritParametre("HauteurBouton", std::to_string(HauteurBouton));
    config->EcritParametre("LargeurBouton", std::to_string(LargeurBouton));
    config->EcritParametre("IntervalleBoutons", std::to_string(IntervalleBoutons));
    config->EcritParametre("CoefZoomSmartphone", FormateReel(CoefZoomSmartphone));
    // Buttons are written in model order, which is the order Charge will read them back.
    for (const auto& b : Boutons)
        EnregistreBouton(palette, formulaire, *b);
}

void TStrPalette::EnregistreBouton(TtplBlocQRB* palette, TFormulaireQRB* formulaire, const B& b)
{
    TtplBlocQRB* c = nullptr;
    contenus::AjouteBloc(palette, BlocItem, c);
    // Without an Id the styles cannot be stored, even when they are set.
    if (!b.Id.empty()) {
        c->EcritParametre("Id", b.Id);
        if (formulaire && !b.StyleCreation.empty())
            TFormulaireQRB::EcritFormuleZone(formulaire, StyleCreation, b.Id, b.StyleCreation);
        if (formulaire && !b.StyleToujours.empty())
            TFormulaireQRB::EcritFormuleZone(formulaire, StyleToujours, b.Id, b.StyleToujours);
    }
    // Same order of choice as in Charge, so one action at most is written and the settings of the
    // others are dropped.
    if (!b.NomCleLien.empty())
        c->EcritParametre("NomCleLien", b.NomCleLien);
    else if (!b.NomCleAide.empty())
        c->EcritParametre("NomCleAide", b.NomCleAide);
    else if (b.TypeUploadOk) {
        c->EcritParametre("TypeUploadOk", "1");
        // Lets the base upload record write its keys without knowing about blocks; each one lands
        // in this button's configuration.
        const TParametresUpload::EcritCle ecrit = [c](std::string_view cle, const std::string& valeur) {
            c->EcritParametre(cle, valeur);
        };
        b.EcritStockage(ecrit);
        b.EcritAjustement(ecrit);
        b.EcritVignette(ecrit);
        // The thumbnail goes either to five database fields or to a folder. Only the set matching
        // FichierEncapsuleBddOk is written, even if the other still holds values.
        if (b.FichierEncapsuleBddOk) {
            EcritSiNonVide(c, "ChampContenuVignette", b.ChampContenuVignette);
            EcritSiNonVide(c, "ChampNomVignette", b.ChampNomVignette);
            EcritSiNonVide(c, "ChampTailleVignette", b.ChampTailleVignette);
            EcritSiNonVide(c, "ChampTypeVignette", b.ChampTypeVignette);
            EcritSiNonVide(c, "ChampDateVignette", b.ChampDateVignette);
        } else
            EcritSiNonVide(c, "RepertoireDestinationVignette", b.RepertoireDestinationVignette);
        b.EcritOptions(ecrit);
        EcritSiNonVide(c, "ConteneurDragDrop", b.ConteneurDragDrop);
    }
    EcritSiNonVide(c, "NomImageAssociee", b.NomImageAssociee);
    for (const contenus::LangueRang& l : contenus::Langues())
        contenus::EcritTexte(c, "BulleAide", l, b.BullesAide);
    // The flags are written as "1" only when set; Charge takes a missing parameter as false.
    if (b.Invisible)
        c->EcritParametre("Invisible", "1");
    EcritSiNonVide(c, "ShortCut", b.ShortCut);
    if (b.InhiberSiFormulaireNON)
        c->EcritParametre("InhiberSiFormulaireNON", "1");
}

void TStrPalette::Supprime(TtplBlocQRB* ecran, TFormulaireQRB* formulaire, const std::string& nom) const
{
    // The styles go only when the palette is really there, so a wrong name leaves the form
    // untouched.
    if (!ecran || !contenus::ChercheBloc(ecran, BlocPalette, nom))
        return;
    // The Ids come from the model's current buttons, not from the block, so the model must have
    // been loaded for the formulas to be removed with the palette.
    if (formulaire)
        for (const auto& b : Boutons) {
            TFormulaireQRB::SupprimeFormuleZone(formulaire, StyleCreation, b->Id);
            TFormulaireQRB::SupprimeFormuleZone(formulaire, StyleToujours, b->Id);
        }
    contenus::SupprimeBloc(ecran, BlocPalette, nom);
}
