/*
 * Converts the toolbar flags of an HTML memo to a keyword list and back. Both directions go
 * through Drapeau, which maps a button number to its field, and MotsCles, which maps the same
 * number to its keyword.
 */
#include "zones/ParamBarreMemoHTML.h"

#include <vector>

#include "base/Explode.h"

namespace {

// The order must match the field table in Drapeau, since the index is the only link between them.
// A new button needs an entry in both and a higher NombreBoutons; a missing keyword here would
// leave a null pointer.
constexpr const char* MotsCles[TStructBoutonsMemoHTML::NombreBoutons] = {
    "gras",          "italique",     "souligne",      "barre",          "aligne-gauche",       "aligne-droite",
    "aligne-centre", "aligne-justifie", "nom-police", "taille-police",  "couleur-encre",       "couleur-fond",
    "puce-simple",   "puce-numerotee", "image",       "imprimer",       "smiley",              "code-html",
    "lien-url",      "augmentation-indent", "diminution-indent", "sep-horizontal",
};

} // namespace

TStructBoutonsMemoHTML::TStructBoutonsMemoHTML()
{
    for (int i = 0; i < NombreBoutons; ++i)
        Drapeau(i) = i < 14;
}

void TStructBoutonsMemoHTML::Copie(const TStructBoutonsMemoHTML& source)
{
    for (int i = 0; i < NombreBoutons; ++i)
        Drapeau(i) = source.Drapeau(i);
}

bool& TStructBoutonsMemoHTML::Drapeau(int i)
{
    bool* const champs[NombreBoutons] = {
        &StyleGras,  &StyleItalique, &StyleSouligne, &StyleBarre,  &AlignementGauche, &AlignementDroite,
        &AlignementCentre, &AlignementJustifie, &NomPolice, &TailleTexte, &CouleurEncre, &CouleurFond,
        &PuceSimple, &PuceNumerotee, &Image, &Imprimer, &Smiley, &CodeHTML, &LienUrl,
        &AugmentationIndentation, &DiminutionIndentation, &SepHorizontal,
    };
    // An index out of range yields the first flag, so a write through it would change StyleGras.
    return *champs[i < 0 || i >= NombreBoutons ? 0 : i];
}

const char* TStructBoutonsMemoHTML::MotCle(int i)
{
    return i < 0 || i >= NombreBoutons ? "" : MotsCles[i];
}

std::string TStructBoutonsMemoHTML::DonneListeBoutons() const
{
    std::string r;
    for (int i = 0; i < NombreBoutons; ++i) {
        if (!Drapeau(i))
            continue;
        if (!r.empty())
            r += ';';
        r += MotsCles[i];
    }
    return r;
}

void TStructBoutonsMemoHTML::LitListeBoutons(std::string_view liste)
{
    // Clearing first makes the list the full state: "gras;image" leaves just flags 0 and 14 on,
    // and an empty list leaves none.
    for (int i = 0; i < NombreBoutons; ++i)
        Drapeau(i) = false;
    TExplodeToArray pieces(liste, ";");
    for (int k = 0; k < pieces.DonneNombre(); ++k) {
        const std::string piece = pieces.DonneElement(k);
        for (int i = 0; i < NombreBoutons; ++i)
            if (piece == MotsCles[i])
                Drapeau(i) = true;
    }
}
