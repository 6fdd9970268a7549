// Page geometry and style of a design window: the printed sheet of a print layout, the styled box
// of a screen, and the placing of the border strips and background pictures.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Nombres.h"
#include "designer/FenetreIntegree.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "dossier/ParamGeneraux.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "zones/GestImagesFond.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TableauZoneType.h"

namespace {

using namespace plat::litteraux;

constexpr std::string_view TitreErreur = "Erreur"_ansi;
// Begins with the quote that closes the faulty text, which EntierReglage puts in front of it.
constexpr std::string_view FinValeurIncorrecte = "' n'est pas une valeur entière correcte"_ansi;

constexpr std::string_view ElementPage = "div";
constexpr std::string_view SectionPage = "BUILDER-CADRE";

// A whole number read from a setting; the conversion error is shown when the text is not one.
std::optional<int> EntierReglage(const std::string& valeur)
{
    // The value is read in 64 bits and then checked, so 2147483648 is reported as an error instead
    // of being cut down to a wrong int.
    if (const std::optional<long long> v = plat::LitEntier(valeur); v && *v >= INT32_MIN && *v <= INT32_MAX)
        return static_cast<int>(*v);
    plat::Messages().Erreur(TitreErreur, "'" + valeur + std::string(FinValeurIncorrecte));
    return std::nullopt;
}

// A tpl_general page setting in millimetres: the default when absent.
std::optional<int> ReglagePage(const TStructureQRB& doc, std::string_view cle, int defaut)
{
    bool present = false;
    const std::string valeur = doc.LitGeneral(cle, &present);
    // The default replaces a missing setting only. One that is present goes through the
    // conversion, whatever its text, and may give none.
    return present ? EntierReglage(valeur) : std::optional<int>(defaut);
}

// "r-g-b" of a colour that counts (flag on, text not empty), else the fallback.
std::int32_t CouleurEntete(bool ok, const std::string& texte, std::int32_t sinon)
{
    // The text is ignored while its flag is off, even if it holds a colour.
    return ok && !texte.empty() ? ConvertitCouleurTexte(texte) : sinon;
}

// The default class the dossier's general settings give a screen of this kind.
std::string ClasseParDefaut(const TStructureQRB* doc, int typeTraitement)
{
    if (!ParamGeneraux)
        return {};
    const TParamGeneraux& g = *ParamGeneraux;
    if (typeTraitement == TRAITEMENT_FORMULAIRE_FIXE) {
        bool present = false;
        std::string panneau = doc ? doc->LitGeneral("TypePanneau", &present) : std::string();
        // A missing document or setting counts as panel "1".
        if (!present)
            panneau = "1";
        if (panneau == "2")
            return g.ClasseCSSDefautPanneauHaut;
        if (panneau == "3")
            return g.ClasseCSSDefautPanneauGauche;
        if (panneau == "4")
            return g.ClasseCSSDefautPanneauDroit;
        if (panneau == "5")
            return g.ClasseCSSDefautPageAcces;
    }
    // A fixed form whose panel is not "2" to "5" also arrives here and gets the general class for
    // fixed forms. Kinds without a case have no default class.
    switch (typeTraitement) {
    case TRAITEMENT_LISTE_STANDARD: return g.ClasseCSSDefautListeStandard;
    case TRAITEMENT_LISTE_AVANCEE: return g.ClasseCSSDefautListeAvancee;
    case TRAITEMENT_FORMULAIRE_STANDARD: return g.ClasseCSSDefautFormulaireStandard;
    case TRAITEMENT_FORMULAIRE_MULTI_LIGNES: return g.ClasseCSSDefautFormulaireMultiLignes;
    case TRAITEMENT_FORMULAIRE_FIXE: return g.ClasseCSSDefautFormulaireFixe;
    default: return {};
    }
}

// The style sheet look-ups of a form box: its class and the screen's principal class.
class StyleFormulaire {
public:
    StyleFormulaire(std::string classe, std::string principale)
        : classe_(std::move(classe)), principale_(std::move(principale))
    {
    }

    std::string Valeur(std::string_view propriete) const
    {
        // Without a style sheet manager the result is empty, which AppliqueStyleEcran treats as a
        // property that is not set.
        const TGestionnaireClasseCSS* css = GestionnaireClasseCSS;
        return css ? css->ChercheValeurPropriete(propriete, ElementPage, SectionPage, classe_, {}, {}, principale_)
                   : std::string();
    }

    // The four sides of a box property, in the order left, top, right, bottom.
    void QuatreCotes(std::string_view global, std::string_view g, std::string_view h, std::string_view d,
                     std::string_view b, std::string (&cotes)[4]) const
    {
        // The array order, left, top, right, bottom, is what callers index by. Without a manager
        // the strings keep what they held on entry.
        if (const TGestionnaireClasseCSS* css = GestionnaireClasseCSS)
            css->ChercheValeursQuatreCotes(ElementPage, SectionPage, classe_, {}, {}, principale_, global, g, cotes[0],
                                           h, cotes[1], d, cotes[2], b, cotes[3]);
    }

    void QuatreEntiers(std::string_view global, std::string_view g, std::string_view h, std::string_view d,
                       std::string_view b, int (&valeurs)[4]) const
    {
        // Fresh strings, so a side for which nothing is found is converted from an empty text and
        // not from an earlier value.
        std::string cotes[4];
        QuatreCotes(global, g, h, d, b, cotes);
        for (int i = 0; i < 4; ++i)
            valeurs[i] = ConvertitAnsiEnEntier(cotes[i]);
    }

private:
    std::string classe_;
    std::string principale_;
};

void ActualiseZones(TStructFenetreIntegree& donnees, bool rafraichir)
{
    for (TTableauZoneType* zone : donnees.DonneListeZones())
        if (zone)
            zone->ActualiseControle(rafraichir);
}

// Print layout: the sheet of the page format less its margins, the form's background colour and
// one-pixel strips for its borders; paddings, border widths and pictures stay as they are.
void AppliqueStyleImpression(TFenetreIntegree& f)
{
    using Cote = TFenetreIntegree::CoteBordure;
    TStructFenetreIntegree& donnees = *f.DonneStructure();
    const TStructureQRB* doc = detail::DocumentDe(donnees.Traitement);
    if (!doc)
        return;
    const std::optional<int> hauteurPage = ReglagePage(*doc, "HauteurPage", 297);
    // The error has already been shown by EntierReglage; the window keeps the size it had.
    if (!hauteurPage)
        return;
    const std::optional<int> largeurPage = ReglagePage(*doc, "LargeurPage", 210);
    if (!largeurPage)
        return;
    bool present = false;
    const std::string orientation = doc->LitGeneral("OrientationPage", &present);
    // A missing orientation means portrait, and any text other than "P" swaps the two sides: 297
    // by 210 becomes a sheet 210 high and 297 wide.
    const bool portrait = !present || orientation == "P";
    const int hauteurFeuille = portrait ? *hauteurPage : *largeurPage;
    const int largeurFeuille = portrait ? *largeurPage : *hauteurPage;

    // Only a form inside a block whose name starts with this prefix takes its height from the
    // sheet; other forms keep theirs. With a 297 mm sheet and margins of 10 and 15, the height is
    // 272 mm.
    if (donnees.Formulaire && donnees.Formulaire->TrouveAncetrePrefixe("tpl_bloc_fond")) {
        const std::optional<int> margeHaut = ReglagePage(*doc, "MargeHaut", 0);
        if (!margeHaut)
            return;
        const std::optional<int> margeBas = ReglagePage(*doc, "MargeBas", 0);
        if (!margeBas)
            return;
        f.HauteurMm = static_cast<float>(hauteurFeuille - *margeHaut - *margeBas);
        f.FixeTaille(f.DonneLargeur(), ConvertitMmEnPixels(f.Canevas, f.HauteurMm, false));
    }
    const std::optional<int> margeGauche = ReglagePage(*doc, "MargeGauche", 0);
    if (!margeGauche)
        return;
    const std::optional<int> margeDroite = ReglagePage(*doc, "MargeDroite", 0);
    if (!margeDroite)
        return;
    const auto largeurMm = static_cast<float>(largeurFeuille - *margeGauche - *margeDroite);
    // The strip is added in pixels after the conversion because it is no part of the printed
    // sheet. A 210 mm sheet with two margins of 10 gives 190 mm plus the strip.
    f.FixeTaille(ConvertitMmEnPixels(f.Canevas, largeurMm, false) + f.LargeurBande, f.DonneHauteur());

    // White is the fallback when the form has no background colour of its own; the zones are
    // refreshed afterwards, once the new colour is in place.
    f.FixeCouleurFond(CouleurEntete(donnees.CouleurFondOk, donnees.CouleurFond, CouleurBlanche));
    ActualiseZones(donnees, false);

    const std::int32_t bord = CouleurEntete(donnees.CouleurBorduresOk, donnees.CouleurBordures, 0);
    f.AffecteCouleursBordures(bord, bord, bord, bord);
    // Read after the size changes above, since the strips are placed against the final edges.
    const int L = f.DonneLargeur(), H = f.DonneHauteur(), bande = f.LargeurBande;
    // A side without border gets an empty rectangle, so a strip placed earlier does not stay
    // visible.
    auto trait = [&](Cote cote, bool present, int g, int h, int l, int ht) {
        if (present)
            f.PlaceBordure(cote, g, h, l, ht);
        else
            f.PlaceBordure(cote, 0, 0, 0, 0);
    };
    // The horizontal strips begin after the left strip of the window. With L 800 and a strip of
    // 20, the top line starts at 20 and is 780 wide, and the right line stands at 799.
    trait(Cote::Haut, donnees.BordureHaut, bande, 0, L - bande, 1);
    trait(Cote::Bas, donnees.BordureBas, bande, H - 1, L - bande, 1);
    trait(Cote::Gauche, donnees.BordureGauche, bande, 0, 1, H);
    trait(Cote::Droite, donnees.BordureDroite, L - 1, 0, 1, H);
}

// Width of a screen window: the configured width, the strip, the paddings and the borders held.
int LargeurEcran(const TFenetreIntegree& f, int largeurFenetre)
{
    // Uses the paddings and borders the window holds at the time of the call, so the result
    // changes once new ones are applied. A configured width of 600, a strip of 20, paddings of 5
    // and 5 and borders of 1 and 1 give 632.
    return largeurFenetre + f.LargeurBande + f.RetraitGauche + f.RetraitDroit + f.EpaisseurBordureGauche +
           f.EpaisseurBordureDroite;
}

// The classes a form box is looked up with: its own (or the principal one, or the new themes'
// form class) and the screen's principal class (or the dossier's default for this kind of screen).
StyleFormulaire StyleDe(const TStructFenetreIntegree& donnees, const TStructureQRB* doc, std::string principale)
{
    // Without an open dossier the old theme rules apply.
    const bool nouveauTheme = DossierOuvert && DossierOuvert->NouveauTheme;
    // The dossier's default class is used with the old themes only; a new theme leaves the
    // principal class empty, which the choice below depends on.
    if (!nouveauTheme && principale.empty())
        principale = ClasseParDefaut(doc, donnees.TypeTraitement);
    std::string classe = donnees.ClasseCSS;
    if (classe.empty()) {
        // The principal class also serves as the form's own class, even when empty under an old
        // theme. A new theme with no principal class picks a fixed name by kind, so a multi-line
        // form gets "formulaire-multi-lignes" while the principal class stays empty.
        if (!nouveauTheme || !principale.empty())
            classe = principale;
        else if (donnees.TypeTraitement == TRAITEMENT_FORMULAIRE_STANDARD ||
            donnees.TypeTraitement == TRAITEMENT_FORMULAIRE_FIXE)
            classe = "formulaire-mono-ligne";
        else if (donnees.TypeTraitement == TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
            classe = "formulaire-multi-lignes";
    }
    return StyleFormulaire(std::move(classe), std::move(principale));
}

// Screen: the configured box with the background, paddings and borders of the form's class.
void AppliqueStyleEcran(TFenetreIntegree& f, bool classeModifiee)
{
    TStructFenetreIntegree& donnees = *f.DonneStructure();
    const TStructureQRB* doc = detail::DocumentDe(donnees.Traitement);
    // Without a document or screen every setting reads as empty.
    auto config = [&](std::string_view cle) {
        return doc && donnees.Traitement ? doc->LitConfig(donnees.Traitement, cle) : std::string();
    };
    const int largeurFenetre = ConvertitAnsiEnEntier(config("LargeurFenetre"));
    // A first width, computed with the old paddings and borders; it is corrected further down when
    // the new ones differ.
    f.FixeTaille(LargeurEcran(f, largeurFenetre), f.DonneHauteur());
    if (donnees.TypeTraitement == TRAITEMENT_FORMULAIRE_FIXE) {
        // An empty height setting leaves the current height, and only fixed forms read it.
        if (const std::string hauteur = config("HauteurFenetre"); !hauteur.empty()) {
            const std::optional<int> h = EntierReglage(hauteur);
            if (!h)
                return;
            f.FixeTaille(f.DonneLargeur(), *h);
        }
    }
    const StyleFormulaire style = StyleDe(donnees, doc, config("ClasseCSSPrincipale"));

    // When the class gives no colour, the white set by AppliqueStylePage remains.
    if (const std::string fond = style.Valeur("background-color"); !fond.empty())
        f.FixeCouleurFond(ConvertitCouleurCSS(fond));
    if (TGestImagesFond* images = f.DonneImagesFond()) {
        // The previous pictures are removed first, so a class without background picture does not
        // keep those of the class before it.
        images->VideImages();
        images->AffecteImage({});
        if (const std::string image = style.Valeur("background-image"); !image.empty()) {
            if (image.find("linear-gradient") != std::string::npos)
                return;
            images->AffecteImage(image);
        }
        if (const std::string position = style.Valeur("background-position"); !position.empty())
            images->AffectePosition(position);
        if (const std::string repetition = style.Valeur("background-repeat"); !repetition.empty())
            images->AffecteRepetition(repetition);
    }

    // Filled completely by QuatreEntiers, so no side is left uninitialised.
    int retraits[4], epaisseurs[4];
    style.QuatreEntiers("padding", "padding-left", "padding-top", "padding-right", "padding-bottom", retraits);
    style.QuatreEntiers("border-width", "border-left-width", "border-top-width", "border-right-width",
                        "border-bottom-width", epaisseurs);
    std::string couleurs[4];
    style.QuatreCotes("border-color", "border-left-color", "border-top-color", "border-right-color",
                      "border-bottom-color", couleurs);
    // The indices follow the left, top, right, bottom order of QuatreCotes.
    f.CouleurBordureGauche = ConvertitCouleurCSS(couleurs[0]);
    f.CouleurBordureHaut = ConvertitCouleurCSS(couleurs[1]);
    f.CouleurBordureDroite = ConvertitCouleurCSS(couleurs[2]);
    f.CouleurBordureBas = ConvertitCouleurCSS(couleurs[3]);

    // Paddings and border widths must be stored before the width is computed again, because
    // LargeurEcran reads them from the window.
    f.AffecteMarges(retraits[0], retraits[1], retraits[2], retraits[3]);
    f.AffecteBordures(epaisseurs[0], epaisseurs[1], epaisseurs[2], epaisseurs[3]);
    f.AffecteCouleursBordures(f.CouleurBordureGauche, f.CouleurBordureHaut, f.CouleurBordureDroite,
                              f.CouleurBordureBas);
    // The width counts the paddings and borders just applied, not those held before.
    if (const int largeur = LargeurEcran(f, largeurFenetre); largeur != f.DonneLargeur())
        f.FixeTaille(largeur, f.DonneHauteur());
    // Comes after the last size change, as the strips and pictures are placed from the current
    // width and height.
    f.PlaceBordures();
    // Zones are refreshed only on a change of class; a plain restyling leaves them alone.
    if (classeModifiee)
        ActualiseZones(donnees, true);
}

} // namespace

void TFenetreIntegree::AppliqueStylePage(bool classeModifiee)
{
    // Sets a known base first, so a colour from an earlier style does not survive when the new one
    // defines none.
    FixeCouleurFond(CouleurBlanche);
    if (EstImpression())
        AppliqueStyleImpression(*this);
    else
        AppliqueStyleEcran(*this, classeModifiee);
}

void TFenetreIntegree::PlaceBordures()
{
    // The sizes are read at the time of the call, so this has to be called again after a resize.
    // With a width of 632, a height of 400 and borders of 1, the right strip stands at 631 and the
    // bottom one at 399.
    const int L = DonneLargeur(), H = DonneHauteur();
    // The left border starts after the window's own strip, while the top and bottom borders run
    // over the full width, strip included.
    PlaceBordure(CoteBordure::Gauche, LargeurBande, 0, EpaisseurBordureGauche, H);
    PlaceBordure(CoteBordure::Haut, 0, 0, L, EpaisseurBordureHaut);
    PlaceBordure(CoteBordure::Bas, 0, H - EpaisseurBordureBas, L, EpaisseurBordureBas);
    PlaceBordure(CoteBordure::Droite, L - EpaisseurBordureDroite, 0, EpaisseurBordureDroite, H);
    if (!imagesFond_)
        return;
    // The pictures get the area inside the borders and right of the strip: with the same sizes and
    // a strip of 20, 610 by 398 starting at 21, 1.
    imagesFond_->DisposeImages(L - LargeurBande - EpaisseurBordureGauche - EpaisseurBordureDroite,
                               H - EpaisseurBordureHaut - EpaisseurBordureBas, LargeurBande + EpaisseurBordureGauche,
                               EpaisseurBordureHaut, false);
    EmpileImagesFond();
}
