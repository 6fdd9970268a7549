// Text of the [BDD] records: Table lines with their field descriptors, labels and
// notification item, Trigger and Procedure values, and site lines.
#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/Chaines.h"
#include "dossier/EchappementsConfig.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "platform/CodePage.h"
#include "platform/Euro.h"
#include "platform/Nombres.h"

namespace {

constexpr std::string_view DoublePoint = "%doublePoint%";
constexpr std::string_view PointVirgule = "%pointVirgule%";
constexpr std::string_view Virgule = "%virgule%";
constexpr std::string_view Euro = "%EURO%";
// A set of at most three ASCII bytes: for each byte, 1 when it is one of them, 2 when it is not
// ASCII; `liste` holds the set (an empty set a byte that is not ASCII, repeated).
struct Octets {
    unsigned char genre[256] = {};
    char liste[3] = {'\x80', '\x80', '\x80'};
    constexpr Octets(std::string_view jeu)
    {
        for (int o = 0x80; o < 256; ++o)
            genre[o] = 2;
        for (size_t i = 0; i < jeu.size(); ++i) {
            genre[static_cast<unsigned char>(jeu[i])] = 1;
            for (size_t j = i; j < 3; ++j)
                liste[j] = jeu[i];
        }
    }
};
constexpr Octets Aucun{""};
constexpr Octets SeparateursChamps{",;"};
constexpr Octets SeparateursLibelle{":;,"};
// The first letters of the words of a field descriptor's parts.
constexpr Octets PremieresLettres{"TNSPQCMRF"};

// Index of the first byte from `i` on whose kind (Octets::genre) is in `masque`; n when none.
[[gnu::always_inline]] inline size_t Prochain(const Octets& jeu, std::string_view texte, size_t i,
                                              unsigned char masque)
{
    const unsigned char* const g = jeu.genre;
    const auto* const o = reinterpret_cast<const unsigned char*>(texte.data());
    const size_t n = texte.size();
    for (; i + 4 <= n; i += 4)
        if ((g[o[i]] | g[o[i + 1]] | g[o[i + 2]] | g[o[i + 3]]) & masque)
            break;
    for (; i < n; ++i)
        if (g[o[i]] & masque)
            break;
    return i;
}

// Bytes a Plume's memory must hold after its bound: Plume::Texte reads up to 16 bytes from
// where it writes a text of 16 bytes or less.
constexpr size_t MargePlume = 16;

// Writes into memory reserved beforehand (AjouteBorne), MargePlume bytes more than the bound.
struct Plume {
    char* p;

    void Car(char c) { *p++ = c; }
    [[gnu::always_inline]] void Mot(std::string_view mot)
    {
        // Most texts are short: two overlapping copies of fixed size cost less than a call.
        const size_t n = mot.size();
        const char* const m = mot.data();
        if (n > 16) {
            std::memcpy(p, m, n);
        } else if (n >= 8) {
            std::memcpy(p, m, 8);
            std::memcpy(p + n - 8, m + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(p, m, 4);
            std::memcpy(p + n - 4, m + n - 4, 4);
        } else if (n > 0) {
            p[0] = m[0];
            p[n / 2] = m[n / 2];
            p[n - 1] = m[n - 1];
        }
        p += n;
    }
    void Nombre(long long v) { p = std::to_chars(p, p + 24, v).ptr; }
    // The text, with a backslash before every character of `separateurs`, converted to UTF-8
    // when `utf8` (escaping comes before conversion; the separators are ASCII).
    [[gnu::always_inline]] void Texte(std::string_view texte, bool utf8, const Octets& separateurs = Aucun)
    {
#if defined(__SSE2__)
        // Most texts are short and need nothing: copied whole, then looked over where they were
        // copied (MargePlume). A byte of the list that needs nothing (a non-ASCII byte of an
        // 8-bit text, for an empty set) is left as it is by TexteAuxPlaces.
        const size_t n = texte.size();
        if (n <= 16) {
            char* const d = p;
            Mot(texte);
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
            const __m128i egaux = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(separateurs.liste[0])),
                             _mm_cmpeq_epi8(v, _mm_set1_epi8(separateurs.liste[1]))),
                _mm_cmpeq_epi8(v, _mm_set1_epi8(separateurs.liste[2])));
            const unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(utf8 ? _mm_or_si128(egaux, v) : egaux)) &
                                  ((1u << n) - 1);
            if (bits == 0)
                return;
            p = d;
            TexteAuxPlaces(texte, bits, utf8, separateurs);
            return;
        }
#endif
        TexteLent(texte, utf8, separateurs);
    }
    // Texte, the bytes that may need escaping or converting at the places of the bits set.
    [[gnu::noinline]] void TexteAuxPlaces(std::string_view texte, unsigned places, bool utf8, const Octets& separateurs)
    {
        size_t debut = 0;
        for (; places; places &= places - 1) {
            const size_t i = static_cast<size_t>(__builtin_ctz(places));
            const unsigned char o = static_cast<unsigned char>(texte[i]);
            const bool separateur = separateurs.genre[o] == 1;
            if (!separateur && !(utf8 && o >= 0x80))
                continue;  // a byte of the list that needs nothing
            Mot(texte.substr(debut, i - debut));
            Special(o, separateur, utf8);
            debut = i + 1;
        }
        Mot(texte.substr(debut));
    }
    // A byte that needs escaping (`separateur`) or converting to UTF-8.
    void Special(unsigned char o, bool separateur, bool utf8)
    {
        if (separateur)
            Car('\\');
        if (utf8 && o >= 0x80) {
            std::string u;
            plat::AjouteUtf8(u, plat::AnsiVersUnicode(o));
            Mot(u);
        } else {
            Car(static_cast<char>(o));
        }
    }
    [[gnu::noinline]] void TexteLent(std::string_view texte, bool utf8, const Octets& separateurs)
    {
        // Runs of bytes that need neither are copied whole.
        const unsigned char masque = utf8 ? 3 : 1;
        if (texte.size() == 1 && !(separateurs.genre[static_cast<unsigned char>(texte[0])] & masque)) {
            Car(texte[0]);  // a type or a key
            return;
        }
        size_t debut = 0;
        for (size_t i = Prochain(separateurs, texte, debut, masque); i < texte.size();
             i = Prochain(separateurs, texte, debut, masque)) {
            const unsigned char o = static_cast<unsigned char>(texte[i]);
            Mot(texte.substr(debut, i - debut));
            Special(o, separateurs.genre[o] == 1, utf8);
            debut = i + 1;
        }
        Mot(texte.substr(debut));
    }
};

// Bytes that `taille` bytes of text may take once written by Plume::Texte: 2 for an escaped
// separator, at most 3 for a byte converted to UTF-8.
constexpr size_t Borne(size_t taille)
{
    return 3 * taille;
}

// Appends what `ecrit` writes through a Plume, at most `borne` bytes (written on the stack
// when they fit, so that no memory is cleared beforehand).
template <class F>
void AjouteBorne(std::string& s, size_t borne, F&& ecrit)
{
    char pile[1024];
    std::unique_ptr<char[]> tas;
    char* const debut = borne + MargePlume <= sizeof pile
                            ? pile
                            : (tas = std::make_unique_for_overwrite<char[]>(borne + MargePlume)).get();
    Plume plume{debut};
    ecrit(plume);
    assert(plume.p <= debut + borne);
    s.append(debut, static_cast<size_t>(plume.p - debut));
}

// Plume::Texte appended to `s`.
void Ajoute(std::string& s, std::string_view texte, bool utf8, const Octets& separateurs = Aucun)
{
    AjouteBorne(s, Borne(texte.size()), [&](Plume& plume) { plume.Texte(texte, utf8, separateurs); });
}

std::string Echappe(std::string_view texte, const Octets& separateurs)
{
    std::string r;
    r.reserve(texte.size() + 4);
    Ajoute(r, texte, false, separateurs);
    return r;
}

// RemplaceTout, skipped when the searched text does not occur.
std::string Remplace(std::string_view texte, std::string_view cherche, std::string_view remplacement)
{
    if (texte.find(cherche) == std::string_view::npos)
        return std::string(texte);
    return RemplaceTout(texte, cherche, remplacement);
}

// RemplaceTout of a token (a text without NUL) by its character, in place, when the token
// occurs (then, as RemplaceTout, the text ends at its first NUL). One pass from the left, the
// writing behind the reading.
void RemplaceSiPresent(std::string& texte, std::string_view jeton, char caractere)
{
    size_t p = texte.find(jeton);
    if (p == std::string::npos)
        return;
    texte.resize(JusquAuNul(texte).size());
    char* const d = texte.data();
    const size_t n = texte.size();
    p = std::min(p, n);  // the token may lie after the NUL
    size_t ecrit = p;
    for (size_t lu = p; lu < n;) {
        if (d[lu] == jeton[0] && n - lu >= jeton.size() && std::memcmp(d + lu, jeton.data(), jeton.size()) == 0) {
            d[ecrit++] = caractere;
            lu += jeton.size();
        } else {
            d[ecrit++] = d[lu++];
        }
    }
    texte.resize(ecrit);
}

// The three tokens put back in place as the characters they stand for.
void RestaureSeparateurs(std::string& texte)
{
    if (texte.find('%') == std::string::npos)
        return;
    RemplaceSiPresent(texte, DoublePoint, ':');
    RemplaceSiPresent(texte, PointVirgule, ';');
    RemplaceSiPresent(texte, Virgule, ',');
}

std::string DepuisUtf8(std::string_view s, bool utf8)
{
    return utf8 ? plat::Utf8VersAnsi(s) : std::string(s);
}

// DepuisUtf8 into an existing text (a short one keeps its own storage).
void AffecteDepuisUtf8(std::string& destination, std::string_view s, bool utf8)
{
    if (utf8) {
        destination = plat::Utf8VersAnsi(s);
    } else {
        destination.clear();
        destination.append(s);  // cheaper than assign, which allows for overlapping texts
    }
}

inline bool CommencePar(std::string_view texte, std::string_view debut)
{
    return texte.size() >= debut.size() && std::memcmp(texte.data(), debut.data(), debut.size()) == 0;
}

// Labels of the ten standard languages are 8-bit text; the others are UTF-8 bytes.
bool CodeStandard(std::string_view code)
{
    return TParamLangues::EstLangueStandard(code.substr(0, 2));
}

// A label is written when it has a text and its code reads back as itself: a code holding
// "=" would give the rest of it and the text to another language, one holding a token would
// come back with a separator (the dialogs refuse both).
bool LibelleEcrit(const TBDDTexteEnClair& libelle)
{
    return !libelle.Texte.empty() && libelle.CodeLangue.find('=') == std::string::npos &&
           !ContientJetonSeparateur(libelle.CodeLangue);
}

// Writes "TEXTE|" code "=" text, the separators of both escaped.
[[gnu::always_inline]] inline void EcritLibelle(Plume& e, const TBDDTexteEnClair& libelle, bool utf8)
{
    e.Mot("TEXTE|");
    e.Texte(libelle.CodeLangue, utf8, SeparateursLibelle);
    e.Car('=');
    if (utf8 && libelle.TexteUTF8.empty() && CodeStandard(libelle.CodeLangue))
        e.Texte(libelle.Texte, true, SeparateursLibelle);
    else if (utf8 && !libelle.TexteUTF8.empty())
        e.Texte(libelle.TexteUTF8, false, SeparateursLibelle);
    else // 8-bit file, or Texte of a non-standard language, which already holds UTF-8 bytes
        e.Texte(libelle.Texte, false, SeparateursLibelle);
}

// What EcritLibelle may write.
size_t BorneLibelle(const TBDDTexteEnClair& libelle)
{
    return 7 + Borne(libelle.CodeLangue.size() + libelle.Texte.size() + libelle.TexteUTF8.size());
}

// A part that begins with "TEXTE|", the separators still as tokens.
std::unique_ptr<TBDDTexteEnClair> LitLibelle(std::string_view partie, bool utf8)
{
    partie.remove_prefix(6);
    const size_t egal = partie.find('=');
    // The text's tokens are restored in the label itself ("GB", stored as "EN", is standard as
    // both).
    std::string_view code = partie.substr(0, egal);
    // The code is escaped as the text is (a table's labels reach here with their tokens).
    std::string codeRestaure;
    if (code.find('%') != std::string_view::npos) {
        codeRestaure.assign(code);
        RestaureSeparateurs(codeRestaure);
        code = codeRestaure;
    }
    std::string_view brut = egal == std::string_view::npos ? std::string_view() : partie.substr(egal + 1);
    if (brut.find('%') != std::string_view::npos) {
        // Restored before the label is made (the label's text is then often short enough to
        // need no memory of its own).
        thread_local std::string restaure;
        restaure.assign(brut);
        RestaureSeparateurs(restaure);
        brut = restaure;
    }
    auto libelle = utf8 ? std::make_unique<TBDDTexteEnClair>(plat::Utf8VersAnsi(code), brut)
                        : std::make_unique<TBDDTexteEnClair>(code, brut);
    std::string& texte = libelle->Texte;
    if (!CodeStandard(libelle->CodeLangue))
        libelle->TexteUTF8 = texte;
    else if (utf8)
        texte = plat::Utf8VersAnsi(texte);
    return libelle;
}

// Integer conversion that keeps the default on a text that is not an integer.
template <class T>
T LitNombre(std::string_view texte, T defaut)
{
    const std::optional<long long> v = plat::LitEntier(texte);
    return v ? static_cast<T>(*v) : defaut;
}

std::string_view Element(const std::vector<std::string_view>& parties, size_t i)
{
    return i < parties.size() ? parties[i] : std::string_view();
}

// Split at every one-character separator (at most `limite` splits when not -1), empty parts
// kept; an empty text gives no part, as TExplodeToArray does.
// Views into the text, which must outlive them.
std::vector<std::string_view> Decoupe(std::string_view texte, char separateur, int limite = -1)
{
    std::vector<std::string_view> parties;
    if (texte.empty())
        return parties;
    parties.reserve(16);  // the items of a Table line, and most lists
    size_t debut = 0;
    for (int n = 0; limite == -1 || n < limite; ++n) {
        const size_t p = texte.find(separateur, debut);
        if (p == std::string_view::npos)
            break;
        parties.emplace_back(texte.substr(debut, p - debut));
        debut = p + 1;
    }
    parties.emplace_back(texte.substr(debut));
    return parties;
}

// A separator of a Table line (":", ";" or ",") right after a backslash is escaped.
inline bool Echappable(char c)
{
    return c == ':' || c == ';' || c == ',';
}

// True when the escapes of a Table line can be read where they stand: the token path (each
// escape becomes a token such as "%virgule%", put back as its separator after the split) gives
// the same texts. It may not where the line holds a "%" or a NUL (a text that looks like a
// token would be restored too; the replacements end the text at its NUL), nor where the text
// between two escapes is a token's name (the "%" of the tokens around it would make one more).
bool EchappementsDirects(std::string_view ligne)
{
    if (ligne.find('%') != std::string_view::npos || ligne.find('\0') != std::string_view::npos)
        return false;
    size_t apresPrecedent = std::string_view::npos;
    for (size_t i = ligne.find('\\'); i != std::string_view::npos; i = ligne.find('\\', i + 1)) {
        if (i + 1 == ligne.size() || !Echappable(ligne[i + 1]))
            continue;
        if (apresPrecedent != std::string_view::npos) {
            const std::string_view entre = ligne.substr(apresPrecedent, i - apresPrecedent);
            if (entre == "virgule" || entre == "pointVirgule" || entre == "doublePoint")
                return false;
        }
        apresPrecedent = i + 2;
    }
    return true;
}

// Index of the first `separateur` from `debut` on that is not escaped; npos when none.
size_t FinNonEchappee(std::string_view texte, char separateur, size_t debut)
{
    for (size_t p = texte.find(separateur, debut); p != std::string_view::npos; p = texte.find(separateur, p + 1))
        if (p == 0 || texte[p - 1] != '\\')
            return p;
    return std::string_view::npos;
}

size_t FinItem(std::string_view ligne, size_t debut)
{
    return FinNonEchappee(ligne, ';', debut);
}

size_t FinDescripteur(std::string_view champs, size_t debut)
{
    return FinNonEchappee(champs, ',', debut);
}

// "\\:" and "\\;" as their tokens, as a Table line's items are read (in `stockage` when any).
std::string_view Masque(std::string_view texte, std::string& stockage)
{
    if (texte.find('\\') == std::string_view::npos)
        return texte;
    stockage = Remplace(Remplace(texte, "\\:", DoublePoint), "\\;", PointVirgule);
    return stockage;
}

// A descriptor of a line read directly, as the token path hands it to its field: "\\," and
// "\\;" back to "," and ";", "\\:" as its token (restored in the labels only). In `tampon` when
// it holds an escape.
std::string_view DescripteurRestaure(std::string_view d, std::string& tampon)
{
    size_t debut = 0;
    for (size_t i = d.find('\\'); i != std::string_view::npos; i = d.find('\\', i + 1)) {
        if (i + 1 == d.size() || !Echappable(d[i + 1]))
            continue;
        if (debut == 0)
            tampon.clear();
        tampon.append(d.substr(debut, i - debut));
        if (d[i + 1] == ':')
            tampon.append(DoublePoint);
        else
            tampon.push_back(d[i + 1]);
        debut = i + 2;
        ++i;
    }
    if (debut == 0)
        return d;
    tampon.append(d.substr(debut));
    return tampon;
}

void AjouteNombre(std::string& s, long long v)
{
    char tampon[24];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
    s.append(tampon, r.ptr);
}

} // namespace

bool ContientJetonSeparateur(std::string_view texte)
{
    return texte.find('%') != std::string_view::npos &&
           (texte.find(DoublePoint) != std::string_view::npos || texte.find(PointVirgule) != std::string_view::npos ||
            texte.find(Virgule) != std::string_view::npos);
}

bool CodeLangueEcrivable(std::string_view code)
{
    return !code.empty() && code.find_first_of("=:;,") == std::string_view::npos && !ContientJetonSeparateur(code);
}

// --- field descriptor

TChampBDD::TChampBDD(TTableBDD* table, std::string_view d, bool utf8)
    : Type(), Taille(), Cle(1, 'N'), Table(table)
{
    const size_t ouvrante = d.find('(');
    if (ouvrante == std::string_view::npos) {
        Cle.clear();
        Nom = DepuisUtf8(d, utf8);
        return;
    }
    {
        // "table.field", made in one piece.
        const std::string_view nomTable = table ? std::string_view(table->Nom) : std::string_view();
        const std::string decode = utf8 ? plat::Utf8VersAnsi(d.substr(0, ouvrante)) : std::string();
        const std::string_view court = utf8 ? std::string_view(decode) : d.substr(0, ouvrante);
        const size_t taille = nomTable.size() + 1 + court.size();
        char pile[256];
        std::unique_ptr<char[]> tas;
        char* const n = taille <= sizeof pile ? pile : (tas = std::make_unique_for_overwrite<char[]>(taille)).get();
        std::memcpy(n, nomTable.data(), nomTable.size());
        n[nomTable.size()] = '.';
        std::memcpy(n + nomTable.size() + 1, court.data(), court.size());
        Nom = std::string(n, taille);  // made at its size (assign would go through a replacement)
    }
    std::string_view interieur = d.substr(ouvrante + 1);
    if (!interieur.empty()) {
        size_t fin = interieur.size() - 1;
        if (utf8)
            while (fin > 0 && (static_cast<unsigned char>(interieur[fin]) & 0xC0) == 0x80)
                --fin;
        interieur = interieur.substr(0, fin);
    }

    // A part after the type and the key.
    auto partie = [&](std::string_view p) {
        auto valeur = [&p](std::string_view mot) {
            return p.size() > mot.size() ? std::string_view(p).substr(mot.size() + 1) : std::string_view();
        };
        // A part that begins with none of the words' first letters is the size.
        if (p.empty() || PremieresLettres.genre[static_cast<unsigned char>(p.front())] != 1) {
            AffecteDepuisUtf8(Taille, p, utf8);
        } else if (CommencePar(p, "TEXTE|")) {
            if (Textes.empty())
                Textes.reserve(2);  // most fields have a label or two
            Textes.push_back(LitLibelle(p, utf8));
        } else if (CommencePar(p, "TYPE_NUM")) {
            const std::string_view v = valeur("TYPE_NUM");
            if (v == "1")
                TypeNum = 3;
            else if (v == "2")
                TypeNum = 2;
        } else if (CommencePar(p, "TYPE_ALPHA")) {
            const std::string_view v = valeur("TYPE_ALPHA");
            if (v == "1" || v == "2" || v == "3")
                TypeAlpha = static_cast<uint16_t>(v[0] - '0');
        } else if (CommencePar(p, "NB_DEC")) {
            NbDecimales = LitNombre<int32_t>(valeur("NB_DEC"), NbDecimales);
        } else if (CommencePar(p, "SYMB_MON")) {
            const std::string_view v = valeur("SYMB_MON");
            SymboleMonetaire = std::string(v == Euro ? plat::EuroAnsi : v);
        } else if (CommencePar(p, "POS_SYMB")) {
            SymboleDevant = valeur("POS_SYMB") == "1";
        } else if (CommencePar(p, "QRB_AIDE")) {
            AffecteDepuisUtf8(FichierQRBAide, valeur("QRB_AIDE"), utf8);
        } else if (CommencePar(p, "CLE_AIDE")) {
            AffecteDepuisUtf8(CleAide, valeur("CLE_AIDE"), utf8);
        } else if (CommencePar(p, "SUP_PAR")) {
            SuppressionParParent = valeur("SUP_PAR") == "1";
        } else if (CommencePar(p, "MP_CODE")) {
            MotPasseChiffre = valeur("MP_CODE") == "1";
        } else if (CommencePar(p, "REQUETE")) {
            AffecteDepuisUtf8(Requete, valeur("REQUETE"), utf8);
        } else if (CommencePar(p, "TYPE_VIRTUEL")) {
            TypeVirtuel = LitNombre<uint16_t>(valeur("TYPE_VIRTUEL"), TypeVirtuel);
        } else if (CommencePar(p, "FORMAT_MEMO")) {
            FormatMemoHTML = true;
        } else if (CommencePar(p, "MEMO_GRANDE_TAILLE")) {
            MemoGrandeTaille = true;
        } else {
            AffecteDepuisUtf8(Taille, p, utf8);
        }
    };
    // The parts between ":" (empty ones kept; none in an empty text). Type, key and size are
    // ASCII; they are decoded all the same, as they are written encoded, so that other bytes
    // are not encoded once more at each save.
    size_t debut = 0;
    for (size_t i = 0; !interieur.empty(); ++i) {
        const size_t deuxPoints = interieur.find(':', debut);
        const std::string_view p = interieur.substr(debut, deuxPoints == std::string_view::npos ? std::string_view::npos
                                                                                                : deuxPoints - debut);
        if (i == 0)
            AffecteDepuisUtf8(Type, p, utf8);
        else if (i == 1)
            AffecteDepuisUtf8(Cle, p, utf8);
        else
            partie(p);
        if (deuxPoints == std::string_view::npos)
            break;
        debut = deuxPoints + 1;
    }
    if (Cle == "P" && table)
        table->ClePrimaire = Nom;
}

std::string TChampBDD::DonneDescripteur(bool utf8) const
{
    std::string s;
    s.reserve(64);
    AjouteDescripteur(s, utf8);
    return s;
}

namespace {

// A field's name after its table's name and "." (a table name may hold a "."), else after the
// first ".".
std::string_view NomCourt(const TChampBDD& c)
{
    std::string_view court = c.Nom;
    const TTableBDD* const t = c.Table;
    if (t && court.size() > t->Nom.size() && CommencePar(court, t->Nom) && court[t->Nom.size()] == '.')
        court.remove_prefix(t->Nom.size() + 1);
    else if (const size_t point = court.find('.'); point != std::string_view::npos)
        court.remove_prefix(point + 1);
    return court;
}

// What EcritDescripteur may write: every text at its bound (the whole name for its short
// name), and the words and numbers (under 200 bytes together).
size_t BorneDescripteur(const TChampBDD& c)
{
    size_t borne = 256 + Borne(c.Nom.size() + c.Type.size() + c.Cle.size() + c.Taille.size() +
                               c.SymboleMonetaire.size() + c.Requete.size() + c.FichierQRBAide.size() +
                               c.CleAide.size());
    for (const auto& t : c.Textes)
        if (t)
            borne += 1 + BorneLibelle(*t);
    return borne;
}

void EcritDescripteur(Plume& e, const TChampBDD& c, std::string_view court, bool utf8)
{
    // The separators of the fields list and of the line are escaped in every part: the
    // reader restores them in a descriptor, which it would split otherwise.
    auto type = [&c](char t) { return c.Type.size() == 1 && c.Type[0] == t; };
    e.Texte(court, utf8, SeparateursChamps);
    e.Car('(');
    e.Texte(c.Type, utf8, SeparateursChamps);
    e.Car(':');
    e.Texte(c.Cle, utf8, SeparateursChamps);
    if (!c.Taille.empty()) {
        e.Car(':');
        e.Texte(c.Taille, utf8, SeparateursChamps);
    }
    if (type('N') || type('R') || (type('V') && c.TypeVirtuel == 2)) {
        if (c.TypeNum == 3) {
            e.Mot(":TYPE_NUM=1");
        } else if (c.TypeNum == 2) {
            e.Mot(":TYPE_NUM=2:SYMB_MON=");
            if (utf8 && c.SymboleMonetaire == plat::EuroAnsi)
                e.Mot(Euro);
            else
                e.Texte(c.SymboleMonetaire, false, SeparateursChamps);
        }
        if (c.SymboleDevant)
            e.Mot(":POS_SYMB=1");
        e.Mot(":NB_DEC=");
        e.Nombre(c.NbDecimales);
    } else if ((c.TypeAlpha != 0 && type('A')) || (type('V') && c.TypeVirtuel == 1)) {
        e.Mot(":TYPE_ALPHA=");
        e.Nombre(c.TypeAlpha);
    }
    if (type('V') && !c.Requete.empty()) {
        e.Mot(":REQUETE=");
        e.Texte(c.Requete, utf8, SeparateursChamps);
        e.Mot(":TYPE_VIRTUEL=");
        e.Nombre(c.TypeVirtuel);
    }
    if (type('M') && c.FormatMemoHTML) {
        e.Mot(":FORMAT_MEMO=HTML");
        if (c.MemoGrandeTaille)
            e.Mot(":MEMO_GRANDE_TAILLE=1");
    }
    if (!c.FichierQRBAide.empty() && !c.CleAide.empty()) {
        e.Mot(":QRB_AIDE=");
        e.Texte(c.FichierQRBAide, utf8, SeparateursChamps);
        e.Mot(":CLE_AIDE=");
        e.Texte(c.CleAide, utf8, SeparateursChamps);
    }
    if (c.SuppressionParParent)
        e.Mot(":SUP_PAR=1");
    if (c.MotPasseChiffre)
        e.Mot(":MP_CODE=1");
    for (const auto& t : c.Textes) {
        if (t && LibelleEcrit(*t)) {
            e.Car(':');
            EcritLibelle(e, *t, utf8);
        }
    }
    e.Car(')');
}

} // namespace

void TChampBDD::AjouteDescripteur(std::string& s, bool utf8) const
{
    AjouteBorne(s, BorneDescripteur(*this), [&](Plume& e) { EcritDescripteur(e, *this, NomCourt(*this), utf8); });
}

// --- notification item

std::string TParamNotificationBDD::DonneLigne() const
{
    std::string s;
    for (const std::string* t : {&UtilisateurEmetteur, &UtilisateursDestinataires, &FiltreFixe,
                                 &MessageNotification, &MessageSms}) {
        s += Echappe(*t, SeparateursChamps);
        s += ',';
    }
    s += Echappe(NomQRB, SeparateursChamps);
    s += ',';
    s += Echappe(TitreNotification, SeparateursChamps);
    s += ',';
    s += Echappe(DateHeureDeclenchement, SeparateursChamps);
    s += NotificationEcran ? ",1" : ",0";
    s += NotificationEmail ? ",1" : ",0";
    s += NotificationSms ? ",1" : ",0";
    return s;
}

void TParamNotificationBDD::LitLigne(std::string_view ligne)
{
    const std::string source = Remplace(ligne, "\\,", Virgule);
    const std::vector<std::string_view> e = Decoupe(source, ',');
    auto texte = [&e](size_t i) { return Remplace(Element(e, i), Virgule, ","); };
    UtilisateurEmetteur = texte(0);
    UtilisateursDestinataires = texte(1);
    FiltreFixe = texte(2);
    MessageNotification = texte(3);
    MessageSms = texte(4);
    NomQRB = texte(5);
    TitreNotification = texte(6);
    DateHeureDeclenchement = texte(7);
    NotificationEcran = Element(e, 8) == "1";
    NotificationEmail = Element(e, 9) == "1";
    NotificationSms = Element(e, 10) == "1";
}

// --- Table line

std::string TTableBDD::DonneLigne(std::string_view ligneDependants, bool utf8) const
{
    std::string s;
    s.reserve(Nom.size() + 64 * Champs.size() + 64);
    s += Nom;
    s += ';';
    // The fields item written through a buffer on the stack, appended when the next
    // descriptor's bound would not fit (a descriptor larger than the buffer on its own).
    {
        constexpr size_t Lot = 8192;
        char pile[Lot + MargePlume];
        Plume e{pile};
        bool premier = true;
        for (const auto& c : Champs) {
            if (!c)
                continue;
            const size_t borne = 1 + BorneDescripteur(*c);
            if (static_cast<size_t>(e.p - pile) + borne > Lot) {
                s.append(pile, e.p);
                e.p = pile;
            }
            if (!premier)
                e.Car(',');
            premier = false;
            if (borne > Lot) {
                s.append(pile, e.p);
                e.p = pile;
                c->AjouteDescripteur(s, utf8);
            } else {
                EcritDescripteur(e, *c, NomCourt(*c), utf8);
            }
        }
        s.append(pile, e.p);
    }
    s += ';';
    AjouteNombre(s, Numero);
    s += AccesPublicAutorise ? ";1;" : ";0;";
    bool premier = true;
    for (const auto& t : Textes) {
        if (!t || !LibelleEcrit(*t))
            continue;
        if (!premier)
            s += ':';
        premier = false;
        AjouteBorne(s, BorneLibelle(*t), [&](Plume& e) { EcritLibelle(e, *t, utf8); });
    }
    s += ';';
    Ajoute(s, ligneDependants, utf8);
    s += ';';
    if (Notification)
        Ajoute(s, Notification->DonneLigne(), utf8);
    s += TypeMultiUsers ? ";1" : ";0";
    s += ModifiableUsersViewers ? ";1" : ";0";
    if (!Moteur.empty() && Moteur != "MyISAM") {
        s += ';';
        s += Moteur;
    }
    return s;
}

void TGestionnaireBDD::AjouteTableDepuisLigne(std::string_view ligne)
{
    AjouteTable(ligne, false);
}

void TGestionnaireBDD::AjouteTableDepuisLigneUTF8(std::string_view ligne)
{
    AjouteTable(ligne, true);
}

void TGestionnaireBDD::AjouteTable(std::string_view ligne, bool utf8)
{
    // The items as the token path reads them ("\\:" and "\\;" as their tokens, split at ";"),
    // except the fields item of a line whose escapes are read where they stand.
    std::string nomMasque, resteMasque;
    std::vector<std::string_view> items;
    std::string_view champsDirects;
    const bool direct = EchappementsDirects(ligne);
    if (direct) {
        items.reserve(16);  // the ten items of a Table line
        const size_t finNom = FinItem(ligne, 0);
        items.push_back(Masque(ligne.substr(0, finNom), nomMasque));
        if (finNom != std::string_view::npos) {
            const size_t finChamps = FinItem(ligne, finNom + 1);
            champsDirects = ligne.substr(finNom + 1, finChamps == std::string_view::npos ? std::string_view::npos
                                                                                        : finChamps - finNom - 1);
            items.emplace_back();
            if (finChamps != std::string_view::npos)
                for (const std::string_view item : Decoupe(Masque(ligne.substr(finChamps + 1), resteMasque), ';'))
                    items.push_back(item);
        }
    } else {
        items = Decoupe(Masque(ligne, resteMasque), ';');
    }

    Tables.push_back(std::make_unique<TTableBDD>(std::string(Element(items, 0))));
    TTableBDD& table = *Tables.back();

    if (direct) {
        if (!champsDirects.empty()) {
            // Gathered first, so that the list is made at its size (without regrowing).
            thread_local TListeChamps lus;
            thread_local std::string tampon;  // keeps its memory from one line to the next
            lus.clear();
            size_t debut = 0;
            for (size_t virgule = FinDescripteur(champsDirects, 0);; virgule = FinDescripteur(champsDirects, debut)) {
                const std::string_view d = champsDirects.substr(debut, virgule == std::string_view::npos
                                                                             ? std::string_view::npos
                                                                             : virgule - debut);
                lus.push_back(std::make_unique<TChampBDD>(&table, DescripteurRestaure(d, tampon), utf8));
                if (virgule == std::string_view::npos)
                    break;
                debut = virgule + 1;
            }
            table.Champs.reserve(table.Champs.size() + lus.size());
            std::move(lus.begin(), lus.end(), std::back_inserter(table.Champs));
            lus.clear();
        }
    } else if (const std::string_view champs = Element(items, 1); !champs.empty()) {
        std::string masquee;
        std::string_view source = champs;
        if (champs.find("\\,") != std::string_view::npos) {
            masquee = RemplaceTout(champs, "\\,", Virgule);
            source = masquee;
        }
        const std::vector<std::string_view> descripteurs = Decoupe(source, ',');
        table.Champs.reserve(descripteurs.size());
        for (const std::string_view d : descripteurs) {
            if (d.find('%') == std::string_view::npos) {
                table.Champs.push_back(std::make_unique<TChampBDD>(&table, d, utf8));
            } else {
                std::string restaure(d);
                RemplaceSiPresent(restaure, Virgule, ',');
                RemplaceSiPresent(restaure, PointVirgule, ';');
                table.Champs.push_back(std::make_unique<TChampBDD>(&table, restaure, utf8));
            }
        }
    }
    const std::string_view numero = Element(items, 2);
    if (!numero.empty())
        table.Numero = LitNombre<uint16_t>(numero, 0);
    const std::string_view acces = Element(items, 3);
    if (!acces.empty())
        table.AccesPublicAutorise = LitNombre<long long>(acces, 0) != 0;
    const std::string_view libelles = Element(items, 4);
    if (!libelles.empty()) {
        const std::string source = Remplace(libelles, "\\,", Virgule);
        for (const std::string_view p : Decoupe(source, ':'))
            if (CommencePar(p, "TEXTE|"))
                table.Textes.push_back(LitLibelle(p, utf8));
    }
    const std::string_view notification = Element(items, 6);
    if (!notification.empty()) {
        table.Notification = std::make_unique<TParamNotificationBDD>();
        table.Notification->LitLigne(DepuisUtf8(Remplace(notification, PointVirgule, ";"), utf8));
    }
    table.TypeMultiUsers = Element(items, 7) == "1";
    table.ModifiableUsersViewers = Element(items, 8) == "1";
    if (!Element(items, 9).empty())
        table.Moteur = "InnoDB";
}

// --- Trigger and Procedure values

std::string TGestionnaireBDD::DonneLigneTrigger(const TTriggerBDD& t, const TTableBDD& table)
{
    return t.Nom + ";" + t.Moment + ";" + t.Evenement + ";" + table.Nom + ";" + t.Corps;
}

bool TGestionnaireBDD::AjouteTriggerDepuisLigne(std::string_view ligne)
{
    const std::vector<std::string_view> p = Decoupe(ligne, ';', 4);
    TTableBDD* table = ChercheTable(Element(p, 3));
    if (!table)
        return false;
    auto trigger = std::make_unique<TTriggerBDD>();
    trigger->Nom = Element(p, 0);
    trigger->Moment = Element(p, 1);
    trigger->Evenement = Element(p, 2);
    trigger->Corps = Element(p, 4);
    table->Triggers.push_back(std::move(trigger));
    return true;
}

std::string TGestionnaireBDD::DonneLigneProcedure(const TProcedureBDD& p)
{
    return p.Nom + ";" + p.Genre + ";" + p.TypeRetour + "|" + p.Determinisme + "|" + p.AccesSQL + ";" +
           p.Parametres + ";" + p.Corps;
}

void TGestionnaireBDD::AjouteProcedureDepuisLigne(std::string_view ligne)
{
    const std::vector<std::string_view> p = Decoupe(ligne, ';', 4);
    auto procedure = std::make_unique<TProcedureBDD>();
    procedure->Nom = Element(p, 0);
    procedure->Genre = Element(p, 1);
    const std::vector<std::string_view> retour = Decoupe(Element(p, 2), '|');
    procedure->TypeRetour = Element(retour, 0);
    if (!Element(retour, 1).empty())
        procedure->Determinisme = Element(retour, 1);
    if (!Element(retour, 2).empty())
        procedure->AccesSQL = Element(retour, 2);
    procedure->Parametres = Element(p, 3);
    procedure->Corps = Element(p, 4);
    Procedures.push_back(std::move(procedure));
}

// --- site line

namespace {

const std::pair<std::string_view, std::string TParamSiteWeb::*> TextesSite[] = {
    {"NomCle", &TParamSiteWeb::NomCle},
    {"TYPEBDD", &TParamSiteWeb::TypeBDD},
    {"HostBDD", &TParamSiteWeb::HostBDD},
    {"PortBDD", &TParamSiteWeb::PortBDD},
    {"DBName", &TParamSiteWeb::DBName},
    {"LoginBDD", &TParamSiteWeb::LoginBDD},
    {"PasswordBDD", &TParamSiteWeb::PasswordBDD},
    {"UtilisateurEmail", &TParamSiteWeb::UtilisateurEmail},
    {"RepertoireDistant", &TParamSiteWeb::RepertoireDistant},
    {"HostFTP", &TParamSiteWeb::HostFTP},
    {"PortFTP", &TParamSiteWeb::PortFTP},
    {"UserNameFTP", &TParamSiteWeb::UserNameFTP},
    {"PasswordFTP", &TParamSiteWeb::PasswordFTP},
    {"RootFTP", &TParamSiteWeb::RootFTP},
    {"ProtocoleFTP", &TParamSiteWeb::ProtocoleFTP},
    {"ClePubliqueSftp", &TParamSiteWeb::ClePubliqueSftp},
    {"UrlSite", &TParamSiteWeb::UrlSite},
};

const std::pair<std::string_view, bool TParamSiteWeb::*> DrapeauxSite[] = {
    {"Actif", &TParamSiteWeb::Actif},
    {"ConnexionLocaleParametrage", &TParamSiteWeb::ConnexionLocaleParametrage},
    {"ModePassifFTP", &TParamSiteWeb::ModePassifFTP},
    {"ForcerHTTPS", &TParamSiteWeb::ForcerHTTPS},
    {"PasswordBDDchiffre", &TParamSiteWeb::PasswordBDDchiffre},
    {"PasswordFTPchiffre", &TParamSiteWeb::PasswordFTPchiffre},
};

// True when the text begins with a key of the site line followed by "=".
bool CommenceParCleSite(std::string_view texte)
{
    const size_t egal = texte.find('=');
    if (egal == std::string_view::npos)
        return false;
    const std::string_view cle = texte.substr(0, egal);
    for (const auto& [nom, champ] : TextesSite)
        if (cle == nom)
            return true;
    for (const auto& [nom, champ] : DrapeauxSite)
        if (cle == nom)
            return true;
    return cle == "ForcerSFTP";
}

// "\;" becomes the token, except where a value ending with a backslash meets the next item
// (the ";" is then followed by a key and "="): a folder such as "W:\appli\" keeps its
// backslash and the next item stays whole.
std::string MasqueSeparateursSite(std::string_view ligne)
{
    if (ligne.find("\\;") == std::string_view::npos)
        return std::string(ligne);
    std::string r;
    r.reserve(ligne.size() + 16);
    for (size_t i = 0; i < ligne.size(); ++i) {
        if (ligne[i] == '\\' && i + 1 < ligne.size() && ligne[i + 1] == ';' && !CommenceParCleSite(ligne.substr(i + 2))) {
            r += PointVirgule;
            ++i;
        } else {
            r += ligne[i];
        }
    }
    return r;
}

} // namespace

std::string TGestionnaireBDD::DonneLigneSite(const TParamSiteWeb& site)
{
    std::string s;
    auto item = [&s](std::string_view cle, std::string_view valeur) {
        s += cle;
        s += '=';
        // A ";" of the value is escaped; where the text after it begins with a key and "=",
        // the reader would take "\;" for a value ending with a backslash followed by the next
        // item: the ";" is then written as its token.
        for (size_t i = 0; i < valeur.size(); ++i) {
            if (valeur[i] != ';')
                s += valeur[i];
            else if (CommenceParCleSite(valeur.substr(i + 1)))
                s += PointVirgule;
            else
                s += "\\;";
        }
        s += ';';
    };
    auto drapeau = [&item](std::string_view cle, bool valeur) { item(cle, valeur ? "1" : "0"); };
    item("NomCle", site.NomCle);
    drapeau("ConnexionLocaleParametrage", site.ConnexionLocaleParametrage);
    item("TYPEBDD", site.TypeBDD);
    item("HostBDD", site.HostBDD);
    item("PortBDD", site.PortBDD);
    item("DBName", site.DBName);
    item("LoginBDD", site.LoginBDD);
    item("PasswordBDD", site.PasswordBDD);
    drapeau("PasswordBDDchiffre", site.PasswordBDDchiffre);
    drapeau("Actif", site.Actif);
    item("UtilisateurEmail", site.UtilisateurEmail);
    if (!site.ConnexionLocaleParametrage) {
        if (site.RepertoireDistant.empty()) {
            item("HostFTP", site.HostFTP);
            item("PortFTP", site.PortFTP);
            item("UserNameFTP", site.UserNameFTP);
            item("PasswordFTP", site.PasswordFTP);
            drapeau("PasswordFTPchiffre", site.PasswordFTPchiffre);
            item("RootFTP", site.RootFTP);
            if (site.ProtocoleFTP != "FTP")
                item("ProtocoleFTP", site.ProtocoleFTP);
            if (!site.ModePassifFTP)
                item("ModePassifFTP", "0");
            if (!site.ClePubliqueSftp.empty())
                item("ClePubliqueSftp", site.ClePubliqueSftp);
        } else {
            item("RepertoireDistant", site.RepertoireDistant);
        }
    }
    item("UrlSite", site.UrlSite);
    s += "ForcerHTTPS=";
    s += site.ForcerHTTPS ? '1' : '0';
    return s;
}

TParamSiteWeb* TGestionnaireBDD::AjouteSiteDepuisLigne(std::string_view ligne)
{
    auto site = std::make_unique<TParamSiteWeb>();
    const std::string source = MasqueSeparateursSite(ligne);
    for (const std::string_view brut : Decoupe(source, ';')) {
        const std::string element = Remplace(brut, PointVirgule, ";");
        const size_t egal = element.find('=');
        const std::string cle = element.substr(0, egal);
        const std::string valeur = egal == std::string::npos ? std::string() : element.substr(egal + 1);
        bool trouve = false;
        for (const auto& [nom, champ] : TextesSite) {
            if (cle == nom) {
                site.get()->*champ = valeur;
                trouve = true;
                break;
            }
        }
        if (trouve)
            continue;
        for (const auto& [nom, champ] : DrapeauxSite) {
            if (cle == nom) {
                site.get()->*champ = valeur == "1";
                trouve = true;
                break;
            }
        }
        if (!trouve && cle == "ForcerSFTP" && valeur == "1")
            site->ProtocoleFTP = "FTPS";
    }
    Sites.push_back(std::move(site));
    return Sites.back().get();
}
