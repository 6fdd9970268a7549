/*
 * Converts between text, numbers and device units. The ConvertitEnReel variants all end in the
 * const char* function, which filters its input before parsing it. FormateNombre passes all its
 * formats but 2 through FormateFixe, whose exposant flag tells it whether the result may still be
 * trimmed or grouped. ArrondiDecimales works on printed decimal digits rather than on the binary
 * value, and the conversion from pixels to millimetres relies on it.
 */
#include "base/Nombres.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/CodePage.h"
#include "platform/Euro.h"
#include "platform/Nombres.h"

namespace {

constexpr char kSeparateurMilliers = ' ';

// Reads the longest leading number ("-", digits, ".", digits) of a text made only of these.
double LitNombreEnTete(std::string_view t)
{
    // Integer and fraction digits are collected apart so that partial forms become complete
    // numbers: "-.5" is parsed as "-0.5" and "3." as "3". A second "-" or "." ends the reading.
    size_t i = 0;
    std::string nombre;
    if (i < t.size() && t[i] == '-')
        nombre += t[i++];
    bool chiffre = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        nombre += t[i++];
        chiffre = true;
    }
    std::string fraction;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            fraction += t[i++];
            chiffre = true;
        }
    }
    if (!chiffre)
        return 0.0;
    if (nombre.empty() || nombre == "-")
        nombre += '0';
    if (!fraction.empty())
        nombre += "." + fraction;
    return plat::LitReelDefaut(nombre, 0.0);
}

// Digits of `valeur` in scientific form with `chiffres` significant digits: mantissa digits
// without the dot, and the decimal exponent.
void ChiffresSignificatifs(double valeur, int chiffres, std::string& mantisse, int& exposant)
{
    // 1234.5 with 15 digits prints as "1.23450000000000e+03", which gives the mantissa
    // "123450000000000" and the exponent 3. The exponent is taken after rounding, so it already
    // includes any carry into a new leading digit.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(valeur), std::chars_format::scientific, chiffres - 1);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = s.find('e');
    mantisse.clear();
    for (char c : s.substr(0, e))
        if (c != '.')
            mantisse += c;
    exposant = static_cast<int>(plat::LitEntierDefaut(s.substr(e + 1), 0));
}

bool EstZero(std::string_view s)
{
    for (char c : s)
        if (c >= '1' && c <= '9')
            return false;
    return true;
}

// Fixed notation with `decimales` decimals and at most 15 significant digits (further digits
// are zeros), so that the binary noise of a double never shows; a value with more than 15
// digits before the dot is written "1.5E20" and `exposant` is set. A result of zero carries no
// minus sign.
std::string FormateFixe(double valeur, int decimales, bool& exposant)
{
    constexpr int kPrecision = 15;
    exposant = false;
    if (std::isnan(valeur))
        return "NAN";
    if (std::isinf(valeur))
        return valeur < 0 ? "-INF" : "INF";
    std::string texte;
    if (valeur != 0.0) {
        std::string mantisse;
        int exp = 0;
        ChiffresSignificatifs(valeur, kPrecision, mantisse, exp);
        const std::string signe = valeur < 0 ? "-" : "";
        // From 1E15 on, the integer part needs more than 15 digits. Trailing zeros are cut from
        // the mantissa, so 1.5E20 leaves "15" and is written with a dot after the first digit.
        if (exp >= kPrecision) {
            exposant = true;
            while (mantisse.size() > 1 && mantisse.back() == '0')
                mantisse.pop_back();
            texte = signe + mantisse.substr(0, 1);
            if (mantisse.size() > 1)
                texte.append(1, '.').append(mantisse, 1);
            return texte.append(1, 'E').append(std::to_string(exp));
        }
        // With 4 decimals, 1234567890123.456 has exponent 12, and 13 + 4 exceeds 15. The mantissa
        // "123456789012346" splits into 13 integer digits and "46", which is padded to "4600".
        if (exp + 1 + decimales > kPrecision) {
            // The significant digits run out before the last decimal.
            texte = signe + mantisse.substr(0, static_cast<size_t>(exp + 1));
            std::string fraction = mantisse.substr(static_cast<size_t>(exp + 1));
            fraction.resize(static_cast<size_t>(decimales), '0');
            if (decimales > 0)
                texte += "." + fraction;
            return texte;
        }
    }
    texte = plat::FormateReelFixe(valeur, decimales);
    // A small negative such as -0.004 with 2 decimals prints as "-0.00" and loses its sign here.
    if (!texte.empty() && texte[0] == '-' && EstZero(texte))
        texte.erase(0, 1);
    return texte;
}

// Inserts the thousands separator in the integer part of a fixed-notation text.
std::string AvecMilliers(const std::string& texte)
{
    // Starts after the sign so that no separator can follow it, and groups by the distance to the
    // dot: "-1234567.89" gives "-1 234 567.89". "NAN" and "-INF" have too few letters to be split.
    size_t debut = (!texte.empty() && texte[0] == '-') ? 1 : 0;
    size_t fin = texte.find('.');
    if (fin == std::string::npos)
        fin = texte.size();
    std::string resultat = texte.substr(0, debut);
    for (size_t i = debut; i < fin; ++i) {
        if (i > debut && (fin - i) % 3 == 0)
            resultat += kSeparateurMilliers;
        resultat += texte[i];
    }
    return resultat + texte.substr(fin);
}

} // namespace

double ConvertitEnReel(const char* texte, bool* valide)
{
    if (valide)
        *valide = true;
    if (!texte || !*texte)
        return 0.0;
    std::string_view s(texte);
    // This form bypasses the filter, which would drop the "e" and turn "1.e-5" into "1.-5", read
    // as 1.
    if (s.find(".e-") != std::string_view::npos) {
        auto v = plat::LitReel(s);
        if (!v && valide)
            *valide = false;
        return v ? *v : 0.0;
    }
    std::string filtre;
    for (char c : s) {
        if (c == ',')
            filtre += '.';
        else if (c == '-' || c == '.' || (c >= '0' && c <= '9'))
            filtre += c;
    }
    return LitNombreEnTete(filtre);
}

double ConvertitChaineCEnReel(const char* texte, bool* valide)
{
    return ConvertitEnReel(texte, valide);
}

double ConvertitAnsiEnReel(const std::string& texte, bool* valide)
{
    return ConvertitEnReel(texte.c_str(), valide);
}

double ConvertitUnicodeEnReel(std::u16string_view texte, bool* valide)
{
    return ConvertitAnsiEnReel(plat::Utf16VersAnsi(texte), valide);
}

std::int32_t ConvertitEnEntier(const char* texte)
{
    if (!texte)
        return 0;
    const char* p = texte;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negatif = false;
    if (*p == '-' || *p == '+')
        negatif = *p++ == '-';
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    long long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        // Held at one above the maximum so that a long run of digits cannot overflow v. The extra
        // unit is needed for the lowest value, whose magnitude is 2147483648; a positive v loses
        // it below.
        if (v > kMax + 1)
            v = kMax + 1;
    }
    if (negatif)
        v = -v;
    if (v > kMax)
        v = kMax;
    return static_cast<std::int32_t>(v);
}

std::int32_t ConvertitAnsiEnEntier(const std::string& texte)
{
    return ConvertitEnEntier(texte.c_str());
}

std::string FormateReel(float valeur, int decimales)
{
    if (decimales >= 1 && decimales <= 8)
        return plat::FormateReelFixe(static_cast<double>(valeur), decimales);
    std::string texte = plat::FormateReelFixe(static_cast<double>(valeur), 6);
    if (texte.find('.') != std::string::npos) {
        while (!texte.empty() && texte.back() == '0')
            texte.pop_back();
        if (!texte.empty() && texte.back() == '.')
            texte.pop_back();
    }
    return texte;
}

std::string FormateEntier(std::int32_t valeur)
{
    return std::to_string(valeur);
}

void FormateNombre(std::string& sortie, double valeur, std::int16_t format, bool pourcent)
{
    // Scaled before formatting, so the decimals apply to the percentage: 0.256 in format 4 gives
    // "25.6 %".
    if (pourcent)
        valeur *= 100.0;
    bool exposant = false;
    switch (format) {
    case 1: {
        std::string texte = FormateFixe(valeur, 12, exposant);
        // An exponent text must not be trimmed: cutting the last zero of "1.5E20" would leave
        // "1.5E2".
        if (!exposant && texte.find('.') != std::string::npos) {
            while (!texte.empty() && texte.back() == '0')
                texte.pop_back();
            if (!texte.empty() && texte.back() == '.')
                texte.pop_back();
        }
        sortie = texte;
        break;
    }
    case 2: {
        char buf[64];
        // Shows the binary value behind the number, unlike the other formats: 0.1 gives
        // "0.10000000000000000555".
        auto r = std::to_chars(buf, buf + sizeof buf, valeur, std::chars_format::general, 20);
        sortie.assign(buf, r.ptr);
        break;
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
        // The format number carries the count of decimals: format 5 gives 2, so 1234.5 becomes "1
        // 234.50".
        std::string texte = FormateFixe(valeur, format - 3, exposant);
        sortie = exposant ? texte : AvecMilliers(texte);
        break;
    }
    case 8: {
        std::string texte = FormateFixe(valeur, 2, exposant);
        sortie = (exposant ? texte : AvecMilliers(texte)) + " " + std::string(plat::EuroAnsi);
        break;
    }
    default:
        break;
    }
    if (pourcent)
        sortie += " %";
}

// Prints the value, cuts the digits and rounds them as text. 1.005 with 2 decimals keeps "100",
// sees the next digit 5 and gives 1.01, although the double nearest to 1.005 lies slightly below
// it.
double ArrondiDecimales(double valeur, int decimales)
{
    if (decimales < 0)
        decimales = 0;
    if (!std::isfinite(valeur))
        return valeur;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, valeur, std::chars_format::general, 6);
    std::string_view texte(buf, static_cast<size_t>(r.ptr - buf));
    size_t point = texte.find('.');
    // Without a dot there are no printed decimals to round: 123456.7 prints as "123457" and comes
    // back as 123456.7.
    if (point == std::string_view::npos)
        return valeur;
    if (texte.find('e') != std::string_view::npos) {
        // Too small or too large for the digit rule: ordinary rounding of the value.
        return plat::LitReelDefaut(plat::FormateReelFixe(valeur, decimales), valeur);
    }
    std::string_view fraction = texte.substr(point + 1);
    if (fraction.size() <= static_cast<size_t>(decimales))
        return valeur;
    // The printed digits decide: keep `decimales` of them, the next one rounds (half up on the
    // magnitude, so negative values round symmetrically).
    bool negatif = texte[0] == '-';
    std::string chiffres(texte.substr(negatif ? 1 : 0, point - (negatif ? 1 : 0)));
    chiffres += fraction.substr(0, static_cast<size_t>(decimales));
    if (fraction[static_cast<size_t>(decimales)] >= '5') {
        size_t i = chiffres.size();
        // Carries leftwards through the nines, and puts a 1 in front when all digits were nines.
        // 9.96 with 1 decimal goes from "99" to "100"; the dot is then placed by counting from the
        // right, giving "10.0".
        for (;;) {
            if (i == 0) {
                chiffres.insert(chiffres.begin(), '1');
                break;
            }
            --i;
            if (chiffres[i] == '9') {
                chiffres[i] = '0';
            } else {
                ++chiffres[i];
                break;
            }
        }
    }
    std::string nombre = chiffres.substr(0, chiffres.size() - static_cast<size_t>(decimales));
    if (nombre.empty())
        nombre.assign(1, '0');
    if (decimales > 0)
        nombre.append(1, '.').append(chiffres, chiffres.size() - static_cast<size_t>(decimales));
    double resultat = plat::LitReelDefaut(nombre, valeur);
    return negatif ? -resultat : resultat;
}

float ConvertitPixelsEnMm(const plat::ContextePeripherique& dc, int pixels, bool horizontal)
{
    int dpi = horizontal ? dc.pixelsParPouceX : dc.pixelsParPouceY;
    if (dpi <= 0)
        return 0.0f;
    // An inch is 254 tenths of a millimetre. At 96 pixels per inch, 100 pixels are 264.58 tenths,
    // so 26.458 mm, rounded to 26.5.
    float mm = static_cast<float>(static_cast<double>(pixels) * 254.0 / dpi);
    mm = mm / 10.0f;
    return static_cast<float>(ArrondiDecimales(mm, 1));
}

int ConvertitMmEnPixels(const plat::ContextePeripherique& dc, float mm, bool horizontal)
{
    int dpi = horizontal ? dc.pixelsParPouceX : dc.pixelsParPouceY;
    if (dpi <= 0)
        return 0;
    float dixiemes = mm * 10.0f;
    double a = static_cast<double>(dpi) * static_cast<double>(dixiemes) / 254.0;
    // floor goes down for negative values too, so exact halves move towards the larger number: 2.5
    // gives 3 and -2.5 gives -2. At 96 pixels per inch, 26.5 mm is 100.16 pixels, hence 100.
    double entier = std::floor(a);
    int pixels = static_cast<int>(entier);
    if (a - entier >= 0.5)
        ++pixels;
    return pixels;
}
