/*
 * Deduces the kind of picture source from an image zone's stored texts, checks a new choice and
 * writes it back. The kind itself is not stored: GenreImageInitial finds it from which texts of
 * ligne.Image are filled, so EcritImage must leave only those of one kind. EcritImage checks
 * nothing, so RefusImage has to be asked first.
 */
#include "inspector/ParametresImages.h"

#include "platform/TexteAnsi.h"
#include "zones/ParamValeurInspecteur.h"

namespace {

using namespace plat::litteraux;

constexpr std::string_view IdentifiantObligatoire = "Identifiant de l'image obligatoire"_ansi;
constexpr std::string_view NomObligatoire = "Nom de l'image fixe obligatoire"_ansi;
constexpr std::string_view FormuleObligatoire = "Formule de l'image variable obligatoire"_ansi;
constexpr std::string_view UrlObligatoire = "Formule contenant l'url obligatoire"_ansi;

} // namespace

int GenreImageInitial(const TParamValeurInspecteur& ligne)
{
    const TImageLigne& l = ligne.Image;
    // The order of the tests decides when several texts are filled: with both AutreTableBdd and
    // ChampImage set, the answer is AutreTable.
    if (!l.AutreTableBdd.empty())
        return GenreImage::AutreTable;
    if (!l.ChampImage.empty())
        return GenreImage::ChampCourant;
    if (l.FormuleImage.empty())
        return GenreImage::Fixe;
    return l.RepertoireBaseVariable.empty() ? GenreImage::Url : GenreImage::Repertoire;
}

std::string_view RefusImage(const TChoixImage& c, bool identifiantVide)
{
    const bool variable = c.genre == GenreImage::Repertoire || c.genre == GenreImage::Url;
    // Tested before the formula, so when both are missing the identifier's message is returned; a
    // fixed image needs no identifier.
    if (identifiantVide && variable)
        return IdentifiantObligatoire;
    if (c.genre == GenreImage::Fixe && c.nomImage.empty())
        return NomObligatoire;
    if (variable && c.formule.empty())
        return c.genre == GenreImage::Repertoire ? FormuleObligatoire : UrlObligatoire;
    return {};
}

void EcritImage(const TChoixImage& c, TParamValeurInspecteur& ligne)
{
    TImageLigne& l = ligne.Image;
    // Emptying comes first because a leftover could outrank the new kind: an old AutreTableBdd
    // beside a new fixed image would still read as AutreTable.
    for (std::string* s : {&l.ImageFixe, &l.FormuleImage, &l.RepertoireBaseVariable, &l.ChampImage, &l.AutreTableBdd,
                           &l.AutreChampBdd, &l.CleRechercheAutreTableBdd})
        s->clear();
    switch (c.genre) {
    case GenreImage::Fixe:
        l.ImageFixe = c.nomImage;
        break;
    case GenreImage::Repertoire:
        l.FormuleImage = c.formule;
        l.RepertoireBaseVariable = c.repertoireBase;
        break;
    case GenreImage::Url:
        // RepertoireBaseVariable stays empty here, which is what tells Url from Repertoire at the
        // next reading.
        l.FormuleImage = c.formule;
        break;
    case GenreImage::ChampCourant:
        l.ChampImage = c.champ;
        break;
    case GenreImage::AutreTable:
        l.AutreTableBdd = c.autreTable;
        l.AutreChampBdd = c.autreChamp;
        l.CleRechercheAutreTableBdd = c.cleRecherche;
        break;
    }
}
