/*
 * Splits and rebuilds an object's class text, derives the advanced choice from it, and lists the
 * theme classes to offer. ChoixStyleInitial works on the parts that DecoupeTexteClasse returns,
 * and ComposeTexteClasse puts theme, choice and custom class back into the same form.
 * ClassesThemeStyle takes one of two routes by theme version.
 */
#include "inspector/StyleAssocie.h"

#include "base/ListeStrings.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "zones/Textes.h"

namespace {

constexpr std::string_view DateNouveauxThemes = "2020-01-01";

void ClassesAnciensThemes(TListeStrings& liste, const TGestionnaireClasseCSS& css, bool nouveauTheme,
                          const TObjetStyle& o)
{
    // The order of the tests matters: "SQL" wins over the theme flag, and the object types are
    // looked at only for a new theme.
    if (o.element == "SQL")
        css.RemplitListeClasses(liste, 5, 5);
    else if (!nouveauTheme)
        css.RemplitListeClassesObjet(liste, o.classePrincipale, 7, o.element);
    else if (o.typeObjet == 1006 || o.typeObjet == 1020 || o.typeObjet == 3)
        css.RemplitListeClasses(liste, 3, 3);
    else if (o.typeObjet == 1004)
        css.RemplitListeClassesObjet(liste, "case-coche", 7, "h1");
    else
        css.RemplitListeClasses(liste, 7, 7, std::string_view(o.element));
}

} // namespace

TTexteClasseStyle DecoupeTexteClasse(std::string_view texte)
{
    TTexteClasseStyle r;
    const size_t plus = texte.find('+');
    r.aPlus = plus != std::string_view::npos;
    r.theme = std::string(texte.substr(0, plus));
    if (r.aPlus) {
        std::string_view custom = texte.substr(plus + 1);
        // Only the piece up to the next "+" counts: "btn+rouge+x" gives the theme "btn" and the
        // custom class "rouge". The identifier marker leaves `custom` empty with `aPlus` true.
        custom = custom.substr(0, custom.find('+'));
        if (custom != textes::zones::MarqueurStyleIdentifiant)
            r.custom = std::string(custom);
    }
    return r;
}

int ChoixStyleInitial(const TTexteClasseStyle& texte, bool regleIdentifiant)
{
    if (!texte.custom.empty())
        return ChoixStyle::Classe;
    return regleIdentifiant ? ChoixStyle::Identifiant : ChoixStyle::Aucun;
}

std::string ComposeTexteClasse(std::string_view theme, int choix, std::string_view custom)
{
    std::string r(theme);
    if (choix == ChoixStyle::Classe && !custom.empty())
        r.append("+").append(custom);
    else if (choix == ChoixStyle::Identifiant)
        r.append("+").append(textes::zones::MarqueurStyleIdentifiant);
    return r;
}

void ClassesThemeStyle(TListeStrings& classes, const TGestionnaireClasseCSS& css, std::string_view versionTheme,
                       bool nouveauTheme, const TObjetStyle& objet)
{
    classes.Ajoute("");
    // Year-first, zero-padded dates sort as text, so "2019-12-31" takes the older route, as does
    // an empty version.
    if (versionTheme >= DateNouveauxThemes) {
        for (const auto& r : css.Regles)
            if (r && r->Section == objet.classeBuilder && !r->Classe.empty())
                classes.Ajoute(r->Classe);
        return;
    }
    // A separate list is sorted, so the empty entry stays first in `classes`.
    TListeStrings liste;
    ClassesAnciensThemes(liste, css, nouveauTheme, objet);
    liste.TrieCroissant();
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* c = liste.DonneChaine(i); c && *c != "fileinput-button")
            classes.Ajoute(*c);
}
