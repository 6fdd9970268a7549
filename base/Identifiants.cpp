/*
 * Builds short identifiers from the clock, cleans names for use as identifiers, files or SQL, and
 * converts colours between CSS text and integers. Colours share one layout throughout: red in the
 * low byte, then green, then blue. The hexadecimal conversions rest on DecodeHexa, which expects
 * capitals, and the CSS functions cut their arguments with TExplodeToArray.
 */
#include "base/Identifiants.h"

#include <string_view>

#include "base/Chaines.h"
#include "base/Explode.h"
#include "base/Nombres.h"
#include "base/Rognage.h"
#include "platform/CodePage.h"
#include "platform/Horloge.h"
#include "platform/TexteAnsi.h"

namespace {

using namespace plat::litteraux;

constexpr std::string_view kBase36 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kHexa = "0123456789ABCDEF";
constexpr std::string_view kCaracteresIdentifiant =
    "_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.";
constexpr std::string_view kCaracteresNomFichier =
    ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
constexpr std::string_view kRemplacements = "AAAAAAAACCEEEEEEEEIIIIINOOOOOOOUUUUYY";

// Accented letters, each replaced by the letter of kRemplacements at the same place.
constexpr std::string_view kLettresAccentuees = "àáâãäåÃÅÇçèéêëÉÈÊËÎìíîïñÖòóôõöøùúûüýÿ"_ansi;
// The two tables are matched by position, so a letter added to one needs its replacement at the
// same place in the other. Equal sizes also show that each accented letter takes one byte.
static_assert(kLettresAccentuees.size() == kRemplacements.size());

std::uint32_t gCompteurAntiCache = 0;

// A character that is not a capital hexadecimal digit counts as 0, lower-case letters included;
// callers convert to capitals first.
int PositionHexa(char c)
{
    size_t p = kHexa.find(c);
    return (c == '\0' || p == std::string_view::npos) ? 0 : static_cast<int>(p);
}

// A backquote inside the name is doubled, so it cannot end the quoted name early.
std::string Quote(std::string_view nom)
{
    std::string texte(1, '`');
    return texte.append(RemplaceTout(nom, "`", "``")).append(1, '`');
}

} // namespace

TIdentifiantFichier::TIdentifiantFichier()
{
    plat::HeureLocale h = plat::MaintenantLocal();
    std::uint32_t annee = h.annee > 2000 ? static_cast<std::uint32_t>(h.annee - 2000) : 0;
    // Mixed-radix count of hours, with 32 days to a month and 12 months to a year. Year 2024,
    // month 3, day 5, 14 h gives 221184 + 2304 + 120 + 14 = 223622, written "E2T0". The second
    // half counts hundredths of a second within the hour, so two objects built in the same
    // hundredth get the same text.
    std::uint32_t heures = annee * 9216u + static_cast<std::uint32_t>(h.mois) * 768u +
                           static_cast<std::uint32_t>(h.jour) * 24u + static_cast<std::uint32_t>(h.heure);
    std::uint32_t centiemes = static_cast<std::uint32_t>(h.minute) * 6000u +
                              static_cast<std::uint32_t>(h.seconde) * 100u +
                              static_cast<std::uint32_t>(h.millisecondes) / 10u;
    char buf[5];
    EcritBase36(heures, buf);
    texte_ = buf;
    EcritBase36(centiemes, buf);
    texte_ += buf;
}

// Writes four digits, highest first, and a final nul, so sortie needs 5 bytes. The digit A is
// worth 0 and '0' is worth 26: 37 gives "AABB". From 36^4 = 1679616 on, the higher digits are
// lost.
void EcritBase36(std::uint32_t valeur, char* sortie)
{
    std::uint32_t diviseur = 46656;
    for (int i = 0; i < 3; ++i) {
        sortie[i] = kBase36[(valeur / diviseur) % 36];
        valeur %= diviseur;
        diviseur /= 36;
    }
    sortie[3] = kBase36[valeur % 36];
    sortie[4] = '\0';
}

std::string GenereJetonAntiCache()
{
    TIdentifiantFichier identifiant;
    plat::GraineDepuisHorloge();
    std::uint32_t r = static_cast<std::uint32_t>(plat::Aleatoire()) % 1000u;
    // The counter sets apart calls made in the same hundredth of a second, up to the random part
    // added to it. On the third call n is 2, so a draw of 417 appends "419".
    std::uint32_t n = gCompteurAntiCache++;
    return std::string(identifiant.DonneTexte()) + std::to_string(n + r);
}

// Works byte by byte on 8-bit text, so the length does not change. Accents are replaced before the
// check, or they would become '_'. The replacements are capitals: "été 1" gives "EtE_1".
void NormaliseIdentifiant(std::string& texte)
{
    for (char& c : texte) {
        size_t p = kLettresAccentuees.find(c);
        if (p != std::string_view::npos)
            c = kRemplacements[p];
        if (kCaracteresIdentifiant.find(c) == std::string_view::npos)
            c = '_';
    }
}

// The caller's text is normalised in place as well; the capitals are in the returned text.
std::string NormaliseIdentifiantMaj(std::string& texte)
{
    NormaliseIdentifiant(texte);
    return plat::MajusculesAnsi(texte);
}

std::string NormaliseIdentifiantMin(std::string& texte)
{
    NormaliseIdentifiant(texte);
    return plat::MinusculesAnsi(texte);
}

// Unlike NormaliseIdentifiant, this accepts '-' and turns accented letters into '_'.
void NormaliseNomFichier(std::string& texte)
{
    for (char& c : texte)
        if (kCaracteresNomFichier.find(c) == std::string_view::npos)
            c = '_';
}

std::string FabriqueCodeChemin(const char* chemin)
{
    std::string code = RemplaceTout(RemplaceTout(chemin ? chemin : "", "/", "__"), "\\", "__");
    // Drops the last four characters, whatever they are, as for an extension: "a/b.php" becomes
    // "a__b.php", then "a__b", and the result is "_A__B_". A null path or one of four characters
    // or fewer after replacement gives "__".
    code.resize(code.size() > 4 ? code.size() - 4 : 0);
    std::string resultat(1, '_');
    return resultat.append(plat::MajusculesAnsi(code)).append(1, '_');
}

std::string EncadreNomSQL(const std::string& nom)
{
    if (nom.find('.') == std::string::npos)
        return Quote(nom);
    TExplodeToArray parties(nom, ".");
    return Quote(parties.DonneElement(0)) + "." + Quote(parties.DonneElement(1));
}

bool AnalyseCouleurCSS(const std::string& texte, std::int32_t& couleur, float& alpha)
{
    std::string_view t = Rogne(texte);
    bool avecAlpha = true;
    int p = CherchePosition(t, "rgba(", 0, true);
    std::string_view reste;
    if (p >= 0) {
        reste = t.substr(static_cast<size_t>(p) + 5);
    } else {
        avecAlpha = false;
        p = CherchePosition(t, "rgb(", 0, true);
        if (p < 0) {
            if (t.empty() || t[0] != '#')
                return false;
            couleur = ConvertitHexaEnCouleur(std::string(t).c_str());
            return couleur != 0;
        }
        reste = t.substr(static_cast<size_t>(p) + 4);
    }
    size_t fin = reste.find(')');
    if (fin == std::string_view::npos)
        return false;
    TExplodeToArray parties(reste.substr(0, fin), ",");
    std::int32_t r = ConvertitAnsiEnEntier(parties.DonneElement(0));
    std::int32_t v = ConvertitAnsiEnEntier(parties.DonneElement(1));
    std::int32_t b = ConvertitAnsiEnEntier(parties.DonneElement(2));
    // Each component keeps its low 8 bits. "rgb(255,128,0)" gives 255 + 32768 + 0 = 33023. alpha
    // is written only for the rgba form, so the caller sets its default beforehand.
    couleur = (r & 255) + (v & 255) * 256 + (b & 255) * 65536;
    if (avecAlpha)
        alpha = static_cast<float>(ConvertitAnsiEnReel(parties.DonneElement(3)));
    return true;
}

// Gives the components as parsed, without reducing them to 8 bits, and ignores the alpha. The
// outputs are untouched when the result is false.
bool AnalyseRgba(const std::string& texte, std::int32_t& rouge, std::int32_t& vert, std::int32_t& bleu)
{
    int p = CherchePosition(texte, "rgba(", 0, true);
    if (p < 0)
        return false;
    size_t debut = static_cast<size_t>(p) + 5;
    size_t fin = texte.find(')', debut);
    if (fin == std::string::npos)
        return false;
    TExplodeToArray parties(std::string_view(texte).substr(debut, fin - debut), ",");
    rouge = ConvertitAnsiEnEntier(parties.DonneElement(0));
    vert = ConvertitAnsiEnEntier(parties.DonneElement(1));
    bleu = ConvertitAnsiEnEntier(parties.DonneElement(2));
    return true;
}

// Takes the bytes from the lowest up, which puts red first: 33023 gives "#FF8000". Bits above the
// 24th are ignored.
std::string ConvertitCouleurEnHexa(std::int32_t couleur)
{
    std::uint32_t c = static_cast<std::uint32_t>(couleur);
    std::string texte = "#";
    for (int decalage : {0, 8, 16}) {
        std::uint32_t octet = (c >> decalage) & 255u;
        texte += kHexa[octet >> 4];
        texte += kHexa[octet & 15u];
    }
    return texte;
}

std::int32_t ConvertitHexaEnCouleur(const char* texte)
{
    std::string reste;
    if (texte && *texte)
        reste = plat::MajusculesAnsi(texte + 1);
    // Padding to six characters keeps the reads at offsets 2 and 4 inside the text, and missing
    // digits count as 0: "#F" gives red 240. The first character is skipped without being checked.
    reste.resize(6, '\0');
    int r = DecodeHexa(reste.c_str());
    int v = DecodeHexa(reste.c_str() + 2);
    int b = DecodeHexa(reste.c_str() + 4);
    return r + v * 256 + b * 65536;
}

std::string ConvertitHexaEnRgba(const char* texte)
{
    std::int32_t c = ConvertitHexaEnCouleur(texte);
    return "rgba(" + std::to_string(c & 255) + "," + std::to_string((c >> 8) & 255) + "," +
           std::to_string((c >> 16) & 255) + ",1)";
}

// A lone digit is the high half of the byte, since the nul after it counts as 0.
int DecodeHexa(const char* texte)
{
    if (!texte || !*texte)
        return 0;
    return PositionHexa(texte[0]) * 16 + PositionHexa(texte[1]);
}

// Flips the 24 colour bits and clears the rest, so 33023 gives 16744192, and a second call gives
// 33023 back.
std::int32_t InverseCouleur(std::int32_t couleur)
{
    return static_cast<std::int32_t>(~static_cast<std::uint32_t>(couleur) & 0xFFFFFFu);
}
