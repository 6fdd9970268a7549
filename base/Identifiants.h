#pragma once
// Time-stamp identifiers, anti-cache tokens, sanitised names and the colour notations of
// style sheets. Colour values hold red in the low byte, then green, then blue.
#include <cstdint>
#include <string>

// Eight characters from the local date and time: base-36 hours since 2000 (months of 32 days),
// then base-36 hundredths of a second within the hour.
class TIdentifiantFichier {
public:
    TIdentifiantFichier();
    const char* DonneTexte() const { return texte_.c_str(); }

private:
    std::string texte_;
};

// Four base-36 digits ("A" is 0, "Z" 25, "0" 26, "9" 35), most significant first, and a zero
// byte into `sortie` (at least five bytes). Values from 36^4 on lose their top.
void EcritBase36(std::uint32_t valeur, char* sortie);

// A TIdentifiantFichier followed by the decimal sum of a process-wide counter (raised at each
// call) and a random number below 1000.
std::string GenereJetonAntiCache();

// Folds the accented letters of the code page, then turns every byte that is not a letter,
// digit, "_" or "." into "_".
void NormaliseIdentifiant(std::string& texte);
// The normalised identifier in upper or lower case; `texte` is left normalised, case unchanged.
std::string NormaliseIdentifiantMaj(std::string& texte);
std::string NormaliseIdentifiantMin(std::string& texte);
// Turns every byte that is not a letter, digit, ".", "_" or "-" into "_".
void NormaliseNomFichier(std::string& texte);

// "dir/nom.qrb" gives "_DIR__NOM_": separators doubled, the last four characters dropped,
// upper case, framed by "_".
std::string FabriqueCodeChemin(const char* chemin);

// Name quoted for SQL between back-quotes; "table.champ" gives `table`.`champ` (parts after
// the second are dropped). A back-quote inside a name is doubled.
std::string EncadreNomSQL(const std::string& nom);

// Reads "rgb(r,g,b)", "rgba(r,g,b,a)" (alpha only set by the latter) or "#RRGGBB"; false when
// nothing was read, and for "#000000".
bool AnalyseCouleurCSS(const std::string& texte, std::int32_t& couleur, float& alpha);
// Red, green and blue of an "rgba(" text; false without "rgba(" and a ")" after it.
bool AnalyseRgba(const std::string& texte, std::int32_t& rouge, std::int32_t& vert, std::int32_t& bleu);
// "#RRGGBB" in upper case.
std::string ConvertitCouleurEnHexa(std::int32_t couleur);
// The first character (the "#") is skipped; missing digits count as 0.
std::int32_t ConvertitHexaEnCouleur(const char* texte);
// "rgba(r,g,b,1)".
std::string ConvertitHexaEnRgba(const char* texte);
// Value of two upper-case hexadecimal digits; any other character counts as 0.
int DecodeHexa(const char* texte);
// 255 minus each of red, green and blue.
std::int32_t InverseCouleur(std::int32_t couleur);
