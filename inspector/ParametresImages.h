#pragma once
// The picture source of an image zone as plain values (the base-folder tokens are in
// zones/ListesUpload.h).
#include <string>
#include <string_view>
#include <vector>

class TParamValeurInspecteur;


// Kinds of source, the items of the dialog's group.
namespace GenreImage {
inline constexpr int Fixe = 0;
inline constexpr int Repertoire = 1;
inline constexpr int Url = 2;
inline constexpr int ChampCourant = 3;
inline constexpr int AutreTable = 4;
} // namespace GenreImage

// The kind that the stored settings give, first match: another table, a field, no formula
// (fixed), no base folder (url), else a variable folder.
int GenreImageInitial(const TParamValeurInspecteur& ligne);

// What the dialog hands to OK.
struct TChoixImage {
    int genre = GenreImage::Fixe;
    std::string nomImage;        // the name edit
    std::string formule;         // the working copy of the formula
    std::string repertoireBase;  // the selected base folder
    std::string champ;           // the selected field of the current table
    std::string autreTable, autreChamp, cleRecherche;
};
// The refusal of OK ("" when accepted); `identifiantVide`: the zone has no identifier.
std::string_view RefusImage(const TChoixImage& choix, bool identifiantVide);
// OK: the seven source texts emptied, then those of the kind set.
void EcritImage(const TChoixImage& choix, TParamValeurInspecteur& ligne);
