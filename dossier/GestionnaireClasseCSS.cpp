#include "dossier/GestionnaireClasseCSS.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/Chaines.h"
#include "base/CodesTraitement.h"
#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "base/Rognage.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"

TGestionnaireClasseCSS* GestionnaireClasseCSS = nullptr;

using detail::ObjetsLibres;

namespace {

// Longest line a sheet may hold; a line that reaches it ends the reading of its sheet.
constexpr size_t LongueurMaxLigne = 60000;
constexpr std::string_view DateNouveauFormat = "2020-01-01";
constexpr std::string_view SectionBody = "BUILDER-BODY";

#if defined(__SSE2__)
// A bit for each of the 16 bytes at `p` equal to `c`.
inline uint32_t Egaux(__m128i bloc, char c)
{
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bloc, _mm_set1_epi8(c))));
}
#endif

// Position of the first byte at or after `debut` that is one of `a`, `b`, `c`, or the length of
// the text; sixteen bytes at a time where the processor can.
size_t ProchainParmi(std::string_view t, size_t debut, char a, char b, char c)
{
    size_t i = debut;
#if defined(__SSE2__)
    for (; i + 16 <= t.size(); i += 16) {
        const __m128i bloc = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + i));
        if (const uint32_t m = Egaux(bloc, a) | Egaux(bloc, b) | Egaux(bloc, c))
            return i + static_cast<size_t>(std::countr_zero(m));
    }
#endif
    for (; i < t.size(); ++i)
        if (t[i] == a || t[i] == b || t[i] == c)
            return i;
    return t.size();
}

// What a line may hold: each flag set when the line holds the byte (or, for DoubleEspace, two
// spaces in a row); the parsers look closer only then.
constexpr unsigned DeuxPoints = 1, Superieur = 2, Diese = 4, Arobase = 8, DoubleEspace = 16;
constexpr char CaracteresMarques[4] = {':', '>', '#', '@'};  // the bytes of the first four flags

// The trimmed non-empty lines of a cleaned sheet, one after the other, with their flags: one
// pass over the text, sixteen bytes at a time, finds the line ends, the bytes that a trim keeps
// and the bytes of the flags.
class LignesFeuille {
public:
    explicit LignesFeuille(std::string_view texte) : t_(texte) {}

    bool Suivante(std::string_view& ligne, unsigned& marques)
    {
        while (i_ < t_.size()) {
            const Ligne l = Parcourt(i_);
            // The LF of a CR LF would end an empty line.
            i_ = l.fin + (t_.substr(l.fin, 2) == "\r\n" ? 2 : 1);
            if (l.premier == Aucun)
                continue;
            marques = l.marques;
            if (l.premierDouble < l.dernier)
                marques |= DoubleEspace;
            ligne = t_.substr(l.premier, l.dernier + 1 - l.premier);
            return true;
        }
        return false;
    }

private:
    static constexpr size_t Aucun = static_cast<size_t>(-1);

    // Bits of the 16 bytes of a block from `base_`: 1 for each byte of the kind.
    struct Masques {
        uint32_t fin = 0, espace = 0, garde = 0;  // CR or LF; " "; above " " (kept by a trim)
        uint32_t caracteres[4] = {};              // the bytes of CaracteresMarques
    };

    struct Ligne {
        size_t fin = 0;                            // its CR or LF, or the end of the text
        size_t premier = Aucun, dernier = Aucun;   // first and last byte kept by a trim
        size_t premierDouble = Aucun;              // second space of the first pair after `premier`
        unsigned marques = 0;
    };

    Ligne Parcourt(size_t debut)
    {
        Ligne l;
        bool espaceAvant = false;  // the line's byte before the block is a space
        size_t p = debut;
        for (;;) {
            const size_t base = p & ~size_t(15);
            if (base != base_)
                Charge(base);
            const uint32_t depuis = (0xFFFFu << (p - base)) & 0xFFFFu;
            const uint32_t fins = m_.fin & depuis;
            const uint32_t dans = fins ? ((fins & (0u - fins)) - 1) & depuis : depuis;
            if (const uint32_t garde = m_.garde & dans) {
                if (l.premier == Aucun)
                    l.premier = base + static_cast<size_t>(std::countr_zero(garde));
                l.dernier = base + 31 - static_cast<size_t>(std::countl_zero(garde));
            }
            for (unsigned k = 0; k < 4; ++k)
                if (m_.caracteres[k] & dans)
                    l.marques |= 1u << k;
            const uint32_t espaces = m_.espace & dans;
            uint32_t doubles = espaces & ((espaces << 1) | (espaceAvant ? 1u : 0u));
            if (l.premier != Aucun && l.premierDouble == Aucun && doubles) {
                if (l.premier >= base)
                    doubles &= ~((2u << (l.premier - base)) - 1);
                if (doubles)
                    l.premierDouble = base + static_cast<size_t>(std::countr_zero(doubles));
            }
            espaceAvant = (espaces >> 15) & 1;
            if (fins) {
                l.fin = base + static_cast<size_t>(std::countr_zero(fins));
                return l;
            }
            p = base + 16;
            if (p >= t_.size()) {
                l.fin = t_.size();
                return l;
            }
        }
    }

    void Charge(size_t base)
    {
        base_ = base;
        const size_t reste = t_.size() - base;
#if defined(__SSE2__)
        if (reste >= 16) {
            const __m128i bloc = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t_.data() + base));
            m_.fin = Egaux(bloc, '\r') | Egaux(bloc, '\n');
            m_.espace = Egaux(bloc, ' ');
            const __m128i auDessus = _mm_cmpeq_epi8(_mm_max_epu8(bloc, _mm_set1_epi8(' ' + 1)), bloc);
            m_.garde = static_cast<uint32_t>(_mm_movemask_epi8(auDessus));
            for (unsigned k = 0; k < 4; ++k)
                m_.caracteres[k] = Egaux(bloc, CaracteresMarques[k]);
            return;
        }
#endif
        ChargeOctetParOctet(reste);
    }

    // Byte by byte: the last block of the text, or every block without SSE2.
    [[gnu::noinline]] void ChargeOctetParOctet(size_t reste)
    {
        m_ = Masques();
        for (size_t j = 0; j < std::min<size_t>(reste, 16); ++j) {
            const unsigned char c = static_cast<unsigned char>(t_[base_ + j]);
            const uint32_t bit = 1u << j;
            m_.fin |= (c == '\r' || c == '\n') ? bit : 0;
            m_.espace |= c == ' ' ? bit : 0;
            m_.garde |= c > ' ' ? bit : 0;
            for (unsigned k = 0; k < 4; ++k)
                m_.caracteres[k] |= c == static_cast<unsigned char>(CaracteresMarques[k]) ? bit : 0;
        }
    }

    std::string_view t_;
    size_t i_ = 0;         // start of the next line
    size_t base_ = Aucun;  // the block of m_
    Masques m_;
};

bool Contient(std::string_view texte, std::string_view cherche)
{
    return texte.find(cherche) != std::string_view::npos;
}

bool CommencePar(std::string_view texte, std::string_view debut)
{
    return texte.substr(0, debut.size()) == debut;
}

std::string SansCaractere(std::string_view s, char c)
{
    std::string r;
    r.reserve(s.size());
    for (char x : s)
        if (x != c)
            r += x;
    return r;
}

// The text before the first occurrence of c (the whole text when none).
std::string_view AvantPremier(std::string_view s, char c)
{
    return s.substr(0, s.find(c));
}

bool VersionNouveauFormat()
{
    std::string_view version = DossierOuvert ? std::string_view(DossierOuvert->VersionTheme) : std::string_view();
    return plat::CompareOctets(version, DateNouveauFormat) >= 0;
}

bool EstFichier(const std::string& chemin)
{
    return plat::Existe(chemin) && !plat::EstDossier(chemin);
}

bool NouveauThemeActif()
{
    return DossierOuvert && DossierOuvert->NouveauTheme;
}

// The 119 HTML tag names that the class lists leave out.
bool EstNomBalise(std::string_view nom)
{
    static const std::set<std::string, std::less<>> balises = [] {
        TExplodeToArray e(
            "a;abbr;acronym;address;applet;area;article;aside;audio;b;base;basefont;bdi;bdo;big;blockquote;body;br;"
            "button;canvas;caption;center;cite;code;col;colgroup;command;datalist;dd;del;details;dfn;dir;div;dl;dt;"
            "em;embed;fieldset;figcaption;figure;font;footer;form;frame;frameset;head;header;hgroup;h1;h2;h3;h4;h5;"
            "h6;hr;html;i;iframe;img;input;ins;kbd;keygen;label;legend;li;link;map;mark;menu;meta;meter;nav;"
            "noframes;noscript;object;ol;optgroup;option;output;param;pre;progress;q;rp;rt;ruby;s;samp;script;"
            "section;select;small;source;span;strike;strong;style;sub;summary;sup;table;tbody;td;textarea;tfoot;th;"
            "thead;time;title;tr;track;tt;u;ul;var;video;wbr",
            ";");
        std::set<std::string, std::less<>> s;
        for (int i = 0; i < e.DonneNombre(); ++i)
            s.insert(e.DonneElement(i));
        return s;
    }();
    return balises.count(nom) != 0;
}

// Older format: one space-separated piece of a selector, normalised.
std::string NormalisePartie(std::string_view piece)
{
    if (!piece.empty() && piece.front() == '.')
        return std::string(piece.substr(1));
    if (piece.find('.') == std::string_view::npos)
        return std::string(piece) + ".*";
    return std::string(piece);
}

// Newer format: the class of a selector line (after the first "." of the first piece that
// holds one), empty when no piece holds a ".".
std::string ClasseDeSelecteur(std::string_view ligne)
{
    size_t debut = 0;
    while (debut <= ligne.size()) {
        size_t fin = ligne.find(' ', debut);
        if (fin == std::string_view::npos)
            fin = ligne.size();
        std::string_view piece = ligne.substr(debut, fin - debut);
        size_t point = piece.find('.');
        if (point != std::string_view::npos)
            return std::string(piece.substr(point + 1));
        debut = fin + 1;
    }
    return std::string();
}

bool EstClasseParDefaut(std::string_view classe)
{
    return classe.empty() || classe == "_button_default_" || classe == "_checkbox_default_" ||
           classe == "_radio_default_";
}

// A new rule: a free one of `libres` when there is one.
std::unique_ptr<TClasseCSS> NouvelleRegle(ObjetsLibres<TClasseCSS>* libres)
{
    std::unique_ptr<TClasseCSS> r = libres ? libres->Prend() : nullptr;
    return r ? std::move(r) : std::make_unique<TClasseCSS>();
}

// A new rule of a builder section and class.
std::unique_ptr<TClasseCSS> NouvelleRegleBuilder(const std::string& section, const std::string& classe,
                                                 ObjetsLibres<TClasseCSS>* libres = nullptr)
{
    std::unique_ptr<TClasseCSS> r = NouvelleRegle(libres);
    r->Section = section;
    if (EstClasseParDefaut(classe))
        r->ParDefaut = true;
    else
        r->Classe = classe;
    return r;
}

// The sheet's text up to its first line of LongueurMaxLigne bytes or more (a line ends at
// CR LF, a lone CR or a lone LF). A line starting at `debut` is that long when no line end lies
// in the next LongueurMaxLigne bytes; otherwise the next line to check starts after the last
// one there, found from the end of that stretch.
std::string_view JusquALigneTropLongue(std::string_view contenu)
{
    size_t debut = 0;
    while (contenu.size() - debut >= LongueurMaxLigne) {
        const char* d = contenu.data() + debut;
        const void* lf = ::memrchr(d, '\n', LongueurMaxLigne);
        const size_t apresLf = lf ? static_cast<size_t>(static_cast<const char*>(lf) - d) + 1 : 0;
        const void* cr = ::memrchr(d + apresLf, '\r', LongueurMaxLigne - apresLf);
        const size_t apres = cr ? static_cast<size_t>(static_cast<const char*>(cr) - d) + 1 : apresLf;
        if (apres == 0)
            return contenu.substr(0, debut);
        debut += apres;
    }
    return contenu;
}

// Reads the file into `texte` (its memory kept from one sheet to the next); `texte` is left
// empty when the file cannot be read. The bytes `texte` already holds are read over, not
// cleared first: only what the file adds to its size is zeroed before the reading.
void LitDans(const std::string& chemin, std::string& texte)
{
    const int fd = plat::OuvreBrut(chemin, 1);
    if (fd < 0) {
        texte.clear();
        return;
    }
    const int64_t fin = plat::PositionneBrut(fd, 0, 2);
    plat::PositionneBrut(fd, 0, 0);
    size_t taille = 0;
    texte.resize(fin > 0 ? static_cast<size_t>(fin) + 1 : 65536);
    for (;;) {
        if (taille == texte.size())
            texte.resize(taille * 2);
        const int64_t lu = plat::LitBrut(fd, texte.data() + taille, texte.size() - taille);
        if (lu <= 0) {
            if (lu < 0)
                taille = 0;
            break;
        }
        taille += static_cast<size_t>(lu);
    }
    plat::FermeBrut(fd);
    texte.resize(taille);
}

// The text without its ";" and trimmed (spaces and control characters at both ends): a view
// of the text when it holds no ";" in between, else of `tampon`.
std::string_view SansPointVirgule(std::string_view s, std::string& tampon)
{
    size_t d = 0, f = s.size();
    while (d < f && (static_cast<unsigned char>(s[d]) <= ' ' || s[d] == ';'))
        ++d;
    while (f > d && (static_cast<unsigned char>(s[f - 1]) <= ' ' || s[f - 1] == ';'))
        --f;
    s = s.substr(d, f - d);
    if (s.find(';') == std::string_view::npos)
        return s;
    tampon = SansCaractere(s, ';');
    return tampon;
}

// "nom: valeur": every ";" ignored, split at the first ":", both sides trimmed (an empty value
// when the line holds no ":"); views of the line or of the object's own buffers.
struct LignePropriete {
    explicit LignePropriete(std::string_view ligne)
    {
        const size_t p = ligne.find(':');
        nom = SansPointVirgule(ligne.substr(0, p), tamponNom);
        if (p != std::string_view::npos)
            valeur = SansPointVirgule(ligne.substr(p + 1), tamponValeur);
    }
    LignePropriete(const LignePropriete&) = delete;
    LignePropriete& operator=(const LignePropriete&) = delete;

    std::string tamponNom, tamponValeur;
    std::string_view nom, valeur;
};

void AnalyseLignePropriete(std::string_view ligne, std::string& nom, std::string& valeur)
{
    const LignePropriete l(ligne);
    nom.assign(l.nom);
    valeur.assign(l.valeur);
}

// A property line of a block: replaces the value of a property of that name, else appends it
// (a free property of `libres` when there is one).
void AjoutePropriete(TClasseCSS& regle, std::string_view ligne, ObjetsLibres<TProprietesCSS>& libres)
{
    const LignePropriete l(ligne);
    for (auto& existante : regle.Proprietes) {
        if (existante->Nom == l.nom) {
            existante->Valeur.assign(l.valeur);
            return;
        }
    }
    if (regle.Proprietes.empty())
        regle.Proprietes.reserve(8);
    std::unique_ptr<TProprietesCSS> p = libres.Prend();
    if (p) {
        p->Nom.assign(l.nom);
        p->Valeur.assign(l.valeur);
    } else {
        p = std::make_unique<TProprietesCSS>(l.nom, l.valeur);
    }
    regle.Proprietes.push_back(std::move(p));
}

// The four outs of a box property, addressed by name.
struct QuatreCotes {
    std::string_view global, nomGauche, nomHaut, nomDroit, nomBas;
    std::string &gauche, &haut, &droit, &bas;
};

// Empties a list of owned objects from its last element to its first, the object before
// fetched while one is freed.
template <class Liste>
void LibereALEnvers(Liste& liste)
{
    for (size_t n = liste.size(); n > 0; --n) {
        if (n > 1)
            __builtin_prefetch(liste[n - 2].get());
        liste.pop_back();
    }
}

} // namespace

// ---------------------------------------------------------------- rules

TProprietesCSS::TProprietesCSS(std::string_view ligne)
{
    AnalyseLignePropriete(ligne, Nom, Valeur);
}

TProprietesCSS::TProprietesCSS(std::string_view nom, std::string_view valeur) : Nom(nom), Valeur(valeur) {}

TClasseCSS::TClasseCSS() = default;
// Parts freed last to first: the reserve's free lists then give the blocks back in the order
// they were first taken, which the next load of the sheet walks forwards.
TClasseCSS::~TClasseCSS()
{
    LibereALEnvers(SousRegles);
    LibereALEnvers(Proprietes);
}

void TClasseCSS::AffecteParties(const TListeStrings& parties)
{
    Parties = std::make_unique<TListeStrings>();
    for (int i = 0; i < parties.DonneNombre(); ++i)
        if (const std::string* p = parties.DonneChaine(i))
            Parties->Ajoute(*p);
}

bool TClasseCSS::MetAJourPropriete(std::string_view ligne)
{
    std::string nom, valeur;
    AnalyseLignePropriete(ligne, nom, valeur);
    for (auto& p : Proprietes) {
        if (p->Nom == nom) {
            p->Valeur = std::move(valeur);
            return true;
        }
    }
    return false;
}

std::string ExtraitMarqueurBuilder(std::string_view ligne)
{
    size_t p = ligne.find("#{BUILDER-");
    if (p == std::string_view::npos)
        return std::string();
    size_t debut = p + 2;
    size_t fin = ligne.find("}#", debut);
    // An unclosed marker names no section.
    if (fin == std::string_view::npos)
        return std::string();
    return std::string(ligne.substr(debut, fin - debut));
}

TClasseCSS* AjouteClasseBuilder(ReglesCSS& regles, const std::string& section, std::string_view ligne)
{
    std::string classe = ClasseDeSelecteur(ligne);
    for (auto& r : regles)
        if (r->Section == section && r->Classe == classe)
            return r.get();
    regles.push_back(NouvelleRegleBuilder(section, classe));
    return regles.back().get();
}

namespace {

// One pass of NettoieFeuille: the text goes through the two marker replacements and the comment
// removal as through three passes chained byte by byte, and the result is written over the text
// already read (it is never longer).
class Nettoyeur {
public:
    explicit Nettoyeur(std::string& texte) : t_(texte) {}

    void Passe()
    {
        const size_t n = t_.size();
        size_t r = 0;
        while (r < n) {
            if (remplacements_[0].tenus == 0 && remplacements_[1].tenus == 0) {
                // A byte other than these, with no marker begun, goes through the three stages
                // unchanged.
                const size_t q = ProchainParmi(t_, r, '/', '*', '}');
                if (q > r) {
                    if (w_ != r)
                        std::memmove(t_.data() + w_, t_.data() + r, q - r);
                    w_ += q - r;
                    r = q;
                    if (r == n)
                        break;
                }
            }
            Etape(0, t_[r++]);
        }
        Vide(0);
        Vide(1);
        t_.resize(w_);
    }

private:
    // A marker replacement: `marque` becomes `remplace` (a marker holds no repeat of its
    // start, so a mismatch restarts the match at 0); its bytes matched so far are held back.
    struct Remplacement {
        std::string_view marque, remplace;
        size_t tenus = 0;
    };

    // Stage 0: "/*#{" becomes "#{"; stage 1: then "}#*/" becomes "}#"; stage 2: comments.
    void Etape(int n, char c)
    {
        if (n == 2) {
            Commentaires(c);
            return;
        }
        Remplacement& r = remplacements_[n];
        if (c == r.marque[r.tenus]) {
            if (++r.tenus == r.marque.size()) {
                r.tenus = 0;
                for (char x : r.remplace)
                    Etape(n + 1, x);
            }
            return;
        }
        Vide(n);
        if (c == r.marque[0])
            r.tenus = 1;
        else
            Etape(n + 1, c);
    }
    // The bytes held back by a stage go on to the next one.
    void Vide(int n)
    {
        Remplacement& r = remplacements_[n];
        const size_t tenus = r.tenus;
        r.tenus = 0;
        for (size_t i = 0; i < tenus; ++i)
            Etape(n + 1, r.marque[i]);
    }

    // Comment removal, innermost first: a "*/" written after a "/*" (the two may share the "*")
    // cuts the written text back to the last "/*" still open. A "*/" with no "/*" open stays.
    void Commentaires(char c)
    {
        t_[w_++] = c;
        if (w_ < 2)
            return;
        const char avant = t_[w_ - 2];
        if (avant == '/' && c == '*') {
            ouverts_.push_back(w_ - 2);
        } else if (avant == '*' && c == '/' && !ouverts_.empty()) {
            w_ = ouverts_.back();
            ouverts_.pop_back();
        }
    }

    std::string& t_;
    size_t w_ = 0;
    Remplacement remplacements_[2] = {{"/*#{", "#{"}, {"}#*/", "}#"}};
    std::vector<size_t> ouverts_;
};

} // namespace

void NettoieFeuille(std::string& texte)
{
    texte.resize(JusquAuNul(texte).size());
    Nettoyeur(texte).Passe();
}

// ---------------------------------------------------------------- manager

TGestionnaireClasseCSS::TGestionnaireClasseCSS() = default;

TGestionnaireClasseCSS::~TGestionnaireClasseCSS()
{
    parNom_.clear();
    parSectionClasse_.clear();
    LibereALEnvers(Regles);
    if (GestionnaireClasseCSS == this)
        GestionnaireClasseCSS = nullptr;
}

void TGestionnaireClasseCSS::Vide()
{
    parNom_.clear();
    parSectionClasse_.clear();
    for (size_t n = Regles.size(); n-- > 0;) {
        if (n > 0)
            __builtin_prefetch(Regles[n - 1].get());
        Libere(std::move(Regles[n]));
    }
    Regles.clear();
    indexees_ = 0;
}

void TGestionnaireClasseCSS::Libere(std::unique_ptr<TClasseCSS> regle)
{
    TClasseCSS& r = *regle;
    for (size_t n = r.SousRegles.size(); n-- > 0;)
        Libere(std::move(r.SousRegles[n]));
    r.SousRegles.clear();
    for (size_t n = r.Proprietes.size(); n-- > 0;)
        proprietesLibres_.Rend(std::move(r.Proprietes[n]));
    r.Proprietes.clear();
    // Every field as a new rule has it (the texts keep their memory).
    r.Categorie = 0;
    r.Parties.reset();
    r.Nom.clear();
    r.Section.clear();
    r.Classe.clear();
    r.ParDefaut = false;
    reglesLibres_.Rend(std::move(regle));
}

size_t TGestionnaireClasseCSS::HacheCleRegle::operator()(const CleRegle& c) const noexcept
{
    const std::hash<std::string_view> h;
    return h(c.section) * 31 + h(c.classe);
}

void TGestionnaireClasseCSS::MetIndexAJour()
{
    if (indexees_ > Regles.size()) {
        parNom_.clear();
        parSectionClasse_.clear();
        indexees_ = 0;
    }
    for (; indexees_ < Regles.size(); ++indexees_) {
        TClasseCSS* r = Regles[indexees_].get();
        parNom_.try_emplace(r->Nom, r);
        parSectionClasse_.try_emplace(CleRegle{r->Section, r->Classe}, r);
    }
}

void TGestionnaireClasseCSS::ChargeFeuillesStyle(bool mobile)
{
    Vide();
    if (!DossierOuvert)
        return;
    std::string dossier = JoinChemin(DossierOuvert->DonneRepDossier(), "");

    std::string theme = dossier + "system\\theme\\newstrcss";
    if (plat::Existe(theme)) {
        DossierOuvert->NouveauTheme = true;
        std::string version = plat::LitCleIni(theme, "CONFIGURATION", "VERSION");
        if (!version.empty())
            DossierOuvert->VersionTheme = version;
    }

    RepertoireCSS = dossier + "system\\css\\";
    TListeStrings fichiers;
    if (EstFichier(RepertoireCSS + "css_dossier.css")) {
        if (mobile && EstFichier(RepertoireCSS + "css_dossier_mobile.css"))
            fichiers.Ajoute("css_dossier_mobile.css");
        else
            fichiers.Ajoute("css_dossier.css");
    } else {
        if (plat::EstDossier(RepertoireCSS + "_rep_css"))
            RepertoireCSS += "_rep_css\\";
        ListeFichiers(RepertoireCSS, fichiers, "*.css");
    }

    const short type = DossierOuvert->DonneTypeQRB();
    if (!VersionNouveauFormat() || type == TRAITEMENT_AGENDA || type == TRAITEMENT_PLANNING)
        AnalyseAncienFormat(fichiers);
    else
        AnalyseNouveauFormat(fichiers);
}

bool TGestionnaireClasseCSS::LitFeuille(const std::string& nom, std::string& texte) const
{
    std::string chemin = RepertoireCSS + nom;
    if (!plat::Existe(chemin)) {
        texte.clear();
        return false;
    }
    LitDans(chemin, texte);
    texte.resize(JusquALigneTropLongue(texte).size());
    NettoieFeuille(texte);
    return true;
}

void TGestionnaireClasseCSS::AnalyseFeuilles(const TListeStrings& fichiers, AnalyseurLignes analyse)
{
    for (int i = 0; i < fichiers.DonneNombre(); ++i) {
        const std::string* nom = fichiers.DonneChaine(i);
        if (!nom)
            continue;
        if (!LitFeuille(*nom, texte_))
            break;
        (this->*analyse)(texte_);
    }
    // What the new index did not take again.
    reglesLibres_.Vide();
    proprietesLibres_.Vide();
}

void TGestionnaireClasseCSS::AnalyseAncienFormat(const TListeStrings& fichiers)
{
    AnalyseFeuilles(fichiers, &TGestionnaireClasseCSS::AnalyseLignesAncienFormat);
}

void TGestionnaireClasseCSS::AnalyseNouveauFormat(const TListeStrings& fichiers)
{
    AnalyseFeuilles(fichiers, &TGestionnaireClasseCSS::AnalyseLignesNouveauFormat);
}

void TGestionnaireClasseCSS::AnalyseLignesAncienFormat(std::string_view texte)
{
    int categorie = 0;
    bool dansBloc = false;
    TClasseCSS* courante = nullptr;
    TListeStrings parties;
    std::string tampon;
    LignesFeuille lignes(texte);
    std::string_view ligne;
    unsigned marques = 0;
    while (lignes.Suivante(ligne, marques)) {
        if ((marques & Arobase) && Contient(ligne, "@import"))
            continue;
        if (!dansBloc && (marques & DeuxPoints)) {
            // A selector with a pseudo-class is not indexed, and neither is its block: its
            // properties must not land in the rule of the selector before it.
            courante = nullptr;
            continue;
        }
        if (marques & Superieur) {
            tampon = SansCaractere(ligne, '>');
            ligne = tampon;
            marques |= DoubleEspace;  // the deletion may have brought two spaces together
        }
        if ((marques & Diese) && Contient(ligne, "#{")) {
            categorie = DonneCategorie(ligne);
            continue;
        }
        if (categorie == 0)
            continue;
        if ((marques & DoubleEspace) && Contient(ligne, "  ")) {
            tampon = ReduitEspaces(ligne);
            ligne = tampon;
        }
        if (!ligne.empty() && ligne.front() == '{') {
            dansBloc = true;
        } else if (!ligne.empty() && ligne.front() == '}') {
            dansBloc = false;
        } else if (!dansBloc) {
            parties.Vide();
            size_t debut = 0;
            // A line left empty by the deletion of ">" names no selector.
            while (!ligne.empty() && debut <= ligne.size()) {
                size_t fin = ligne.find(' ', debut);
                if (fin == std::string_view::npos)
                    fin = ligne.size();
                parties.Ajoute(NormalisePartie(Rogne(ligne.substr(debut, fin - debut))));
                debut = fin + 1;
            }
            if (parties.DonneNombre() == 0)
                continue;
            courante = AjouteClasse(parties, categorie);
        } else if (courante) {
            AjoutePropriete(*courante, ligne, proprietesLibres_);
        }
    }
}

void TGestionnaireClasseCSS::AnalyseLignesNouveauFormat(std::string_view texte)
{
    std::string section;
    bool dansBloc = false;
    TClasseCSS* courante = nullptr;
    std::string tampon;
    LignesFeuille lignes(texte);
    std::string_view ligne;
    unsigned marques = 0;
    while (lignes.Suivante(ligne, marques)) {
        if ((marques & DoubleEspace) && Contient(ligne, "  ")) {
            tampon = ReduitEspaces(ligne);
            ligne = tampon;
        }
        if (section.empty()) {
            if (marques & Diese)
                section = ExtraitMarqueurBuilder(ligne);
            if (section.empty())
                continue;
        }
        if (ligne.front() == '{') {
            dansBloc = true;
        } else if (ligne.front() == '}') {
            dansBloc = false;
            section.clear();
        } else if (!dansBloc) {
            // AjouteClasseBuilder, through the index of the first rule of each section and class.
            MetIndexAJour();
            std::string classe = ClasseDeSelecteur(ligne);
            auto it = parSectionClasse_.find(CleRegle{section, classe});
            if (it != parSectionClasse_.end()) {
                courante = it->second;
            } else {
                Regles.push_back(NouvelleRegleBuilder(section, classe, &reglesLibres_));
                courante = Regles.back().get();
            }
        } else if (courante) {
            AjoutePropriete(*courante, ligne, proprietesLibres_);
        }
    }
}

short TGestionnaireClasseCSS::DonneCategorie(std::string_view ligne) const
{
    struct Jeton {
        std::string_view texte;
        short code;
        bool classiqueSeulement;
    };
    static constexpr Jeton jetons[] = {
        {"#{LISTE_STANDARD_LIGNE_SPECIFIQUE}#", 10, false},
        {"#{FORMULAIRE}#", 2, false},
        {"#{FORMULAIRE_SYSTEME}#", 4, false},
        {"#{FORMULAIRE_CADRE_SAISIE}#", 3, false},
        {"#{FORMULAIRE_SAISIE}#", 100, true},
        {"#{LISTE_SIMPLIFIEE}#", 5, true},
        {"#{LISTE_AVANCEE}#", 101, true},
        {"#{PAGE_SIMPLE}#", 102, true},
        {"#{PANNEAU_GAUCHE}#", 103, true},
        {"#{PANNEAU_HAUT}#", 104, true},
        {"#{PANNEAU_DROIT}#", 113, true},
        {"#{ONGLET}#", 105, true},
        {"#{MENU}#", 106, true},
        {"#{MENU_ACCORDEON}#", 114, true},
        {"#{CUBE}#", 107, true},
        {"#{AGENDA}#", 108, true},
        {"#{LOGIN}#", 109, true},
        {"#{SLIDE}#", 112, true},
        {"#{AGENDA_EVT}#", 9, false},
        {"#{OBJET_BASE}#", 7, false},
        {"#{OBJET_SPECIFIQUE}#", 7, false},
        {"#{OBJET_ADDITIONNEL}#", 8, false},
    };
    const bool classique = !NouveauThemeActif();
    for (const Jeton& j : jetons)
        if ((classique || !j.classiqueSeulement) && Contient(ligne, j.texte))
            return j.code;
    return 0;
}

TClasseCSS* TGestionnaireClasseCSS::AjouteClasse(const TListeStrings& parties, int categorie)
{
    const std::string* premiere = parties.DonneChaine(0);
    if (!premiere)
        return nullptr;
    MetIndexAJour();
    TClasseCSS* haut;
    auto it = parNom_.find(*premiere);
    if (it != parNom_.end()) {
        haut = it->second;
    } else {
        Regles.push_back(NouvelleRegle(&reglesLibres_));
        haut = Regles.back().get();
        haut->Nom = *premiere;
        haut->Categorie = categorie;
    }
    if (parties.DonneNombre() == 1)
        return haut;
    auto sous = NouvelleRegle(&reglesLibres_);
    sous->Categorie = categorie;
    sous->AffecteParties(parties);
    haut->SousRegles.push_back(std::move(sous));
    return haut->SousRegles.back().get();
}

// ---------------------------------------------------------------- queries

const TClasseCSS* TGestionnaireClasseCSS::PremiereRegleNommee(std::string_view nom) const
{
    for (const auto& r : Regles)
        if (r->Nom == nom)
            return r.get();
    return nullptr;
}

const TClasseCSS* TGestionnaireClasseCSS::PremiereRegleCommencantPar(std::string_view debut) const
{
    for (const auto& r : Regles)
        if (CommencePar(r->Nom, debut))
            return r.get();
    return nullptr;
}

void TGestionnaireClasseCSS::RemplitListeClasses(TListeStrings& liste, int categorie1, int categorie2,
                                                 std::optional<std::string_view> filtreBalise) const
{
    liste.Vide();
    for (const auto& r : Regles) {
        if (r->Categorie != categorie1 && r->Categorie != categorie2 && r->Categorie != 0)
            continue;
        std::string_view rogne = Rogne(r->Nom);
        if (EstNomBalise(rogne))
            continue;
        std::string nom = SansCaractere(rogne, '>');
        size_t point = nom.find('.');
        if (point != std::string::npos) {
            if (filtreBalise && std::string_view(nom).substr(0, point) != *filtreBalise)
                continue;
            nom.erase(0, point + 1);
        }
        std::string_view n = AvantPremier(AvantPremier(nom, ':'), ',');
        if (n == "*" || liste.DonneIndice(n) >= 0)
            continue;
        liste.Ajoute(n);
    }
}

void TGestionnaireClasseCSS::RemplitListeClassesObjet(TListeStrings& liste, std::string_view nomObjet,
                                                      int categorie, std::string_view element) const
{
    liste.Vide();
    const bool classique = !NouveauThemeActif();
    for (const auto& r : Regles) {
        std::string_view rogne = Rogne(r->Nom);
        if (EstNomBalise(rogne))
            continue;
        std::string complet = SansCaractere(rogne, '>');
        std::string_view nom = complet;
        std::string_view prefixe;
        size_t point = nom.find('.');
        if (point != std::string_view::npos) {
            prefixe = nom.substr(0, point);
            nom = nom.substr(point + 1);
            nom = AvantPremier(nom, '.');
        }
        nom = AvantPremier(AvantPremier(nom, ':'), ',');
        if (nom == "*")
            continue;
        if (nom != nomObjet && r->Categorie != categorie)
            continue;
        if (!r->SousRegles.empty()) {
            for (const auto& s : r->SousRegles) {
                if (!s->Parties || s->Parties->DonneNombre() == 0)
                    continue;
                const std::string* derniere = s->Parties->DonneChaine(s->Parties->DonneNombre() - 1);
                if (!derniere || !Contient(*derniere, element))
                    continue;
                std::string_view classe;
                size_t p = derniere->find('.');
                if (p != std::string::npos)
                    classe = AvantPremier(std::string_view(*derniere).substr(p + 1), '.');
                if (Contient(classe, ":") || classe == "*" || liste.DonneIndice(classe) >= 0)
                    continue;
                liste.Ajoute(classe);
            }
        } else if (classique && prefixe == element && liste.DonneIndice(nom) < 0) {
            liste.Ajoute(nom);
        }
    }
}

bool TGestionnaireClasseCSS::LitPropriete(const TClasseCSS* regle, std::string_view propriete, std::string& valeur)
{
    if (!regle)
        return false;
    for (const auto& p : regle->Proprietes) {
        if (p->Nom != propriete)
            continue;
        if (p->Valeur == "inherit" || p->Valeur == "transparent") {
            valeur.clear();
            return false;
        }
        if (p->Valeur == "none") {
            valeur.clear();
            return true;
        }
        valeur = p->Valeur;
        return true;
    }
    return false;
}

namespace {

// The six patterns of the screen rule's sub-rules, in order; a pattern is tried only when the
// texts it uses are all non-empty. Calls `essaie(sousRegle)` on each match until it answers true.
template <class Essai>
bool ParcourtMotifs(const TClasseCSS* regle, std::string_view element, std::string_view classeZone,
                    std::string_view elementBoite, std::string_view classeConteneur, Essai essaie)
{
    const std::string elemZone = std::string(element) + "." + std::string(classeZone);
    const std::string elemTout = std::string(element) + ".*";
    const std::string boiteConteneur = std::string(elementBoite) + "." + std::string(classeConteneur);
    const std::string boiteTout = std::string(elementBoite) + ".*";
    const bool e = !element.empty(), z = !classeZone.empty(), b = !elementBoite.empty(),
               c = !classeConteneur.empty();
    struct Motif {
        bool actif;
        int parties;
        const std::string* partie1;
        const std::string* partie2;
    };
    const Motif motifs[] = {
        {b && c && e && z, 3, &boiteConteneur, &elemZone},
        {b && e && z, 3, &boiteTout, &elemZone},
        {e && z, 2, &elemZone, nullptr},
        {b && c && e, 3, &boiteConteneur, &elemTout},
        {b && e, 3, &boiteTout, &elemTout},
        {e, 2, &elemTout, nullptr},
    };
    for (const Motif& m : motifs) {
        if (!m.actif)
            continue;
        for (const auto& s : regle->SousRegles) {
            const TListeStrings* p = s->Parties.get();
            if (!p || p->DonneNombre() != m.parties)
                continue;
            const std::string* p1 = p->DonneChaine(1);
            if (!p1 || *p1 != *m.partie1)
                continue;
            if (m.partie2) {
                const std::string* p2 = p->DonneChaine(2);
                if (!p2 || *p2 != *m.partie2)
                    continue;
            }
            if (essaie(*s))
                return true;
        }
    }
    return false;
}

bool EcritCote(const TProprietesCSS& p, const QuatreCotes& q)
{
    if (p.Nom == q.global) {
        q.gauche = q.haut = q.droit = q.bas = p.Valeur;
        return true;
    }
    if (p.Nom == q.nomGauche)
        q.gauche = p.Valeur;
    else if (p.Nom == q.nomHaut)
        q.haut = p.Valeur;
    else if (p.Nom == q.nomDroit)
        q.droit = p.Valeur;
    else if (p.Nom == q.nomBas)
        q.bas = p.Valeur;
    else
        return false;
    return true;
}

} // namespace

bool TGestionnaireClasseCSS::ChercheDansSousRegles(std::string_view propriete, std::string_view element,
                                                   std::string_view, std::string_view classeZone,
                                                   std::string_view elementBoite, std::string_view classeConteneur,
                                                   const TClasseCSS* regle, std::string& valeur) const
{
    if (!regle)
        return false;
    return ParcourtMotifs(regle, element, classeZone, elementBoite, classeConteneur, [&](const TClasseCSS& s) {
        for (const auto& p : s.Proprietes) {
            if (p->Nom != propriete)
                continue;
            if (p->Valeur == "inherit") {
                valeur.clear();
                continue;
            }
            if (p->Valeur == "none" || p->Valeur == "transparent")
                valeur.clear();
            else
                valeur = p->Valeur;
            return true;
        }
        return false;
    });
}

std::string TGestionnaireClasseCSS::ChercheValeurPropriete(std::string_view propriete, std::string_view element,
                                                           std::string_view section, std::string_view classeZone,
                                                           std::string_view elementBoite,
                                                           std::string_view classeConteneur,
                                                           std::string_view classeEcran) const
{
    std::string valeur;
    if (VersionNouveauFormat()) {
        const TClasseCSS *exacte = nullptr, *defaut = nullptr, *ecran = nullptr, *conteneur = nullptr,
                         *body = nullptr;
        for (const auto& r : Regles) {
            const bool classe = !r->Classe.empty();
            if (r->Section == section && classe && r->Classe == classeZone)
                exacte = r.get();
            if (r->Section == section && r->ParDefaut)
                defaut = r.get();
            if (classe && r->Classe == classeEcran)
                ecran = r.get();
            if (classe && r->Classe == classeConteneur)
                conteneur = r.get();
            if (r->Section == SectionBody)
                body = r.get();
            if (exacte && defaut && conteneur && body)
                break;
        }
        for (const TClasseCSS* r : {exacte, defaut, ecran, conteneur, body})
            if (LitPropriete(r, propriete, valeur))
                return valeur;
        return std::string();
    }

    const TClasseCSS* ecran = PremiereRegleNommee(classeEcran);
    if (ecran && ChercheDansSousRegles(propriete, element, section, classeZone, elementBoite, classeConteneur,
                                       ecran, valeur))
        return valeur;
    const std::string elem(element);
    if (!classeZone.empty()) {
        if (LitPropriete(PremiereRegleNommee(elem + "." + std::string(classeZone)), propriete, valeur))
            return valeur;
        if (LitPropriete(PremiereRegleCommencantPar(classeZone), propriete, valeur))
            return valeur;
    }
    if (!classeConteneur.empty() && LitPropriete(PremiereRegleCommencantPar(classeConteneur), propriete, valeur))
        return valeur;
    if (LitPropriete(PremiereRegleCommencantPar(elem + ".*"), propriete, valeur))
        return valeur;
    if (!Contient(propriete, "background") && LitPropriete(PremiereRegleCommencantPar("body.*"), propriete, valeur))
        return valeur;
    return std::string();
}

bool TGestionnaireClasseCSS::LitProprietesQuatreCotes(const TClasseCSS* regle, std::string_view nomGlobal,
                                                      std::string_view nomGauche, std::string& gauche,
                                                      std::string_view nomHaut, std::string& haut,
                                                      std::string_view nomDroit, std::string& droit,
                                                      std::string_view nomBas, std::string& bas)
{
    if (!regle)
        return false;
    QuatreCotes q{nomGlobal, nomGauche, nomHaut, nomDroit, nomBas, gauche, haut, droit, bas};
    bool trouve = false;
    for (const auto& p : regle->Proprietes)
        if (EcritCote(*p, q))
            trouve = true;
    return trouve;
}

bool TGestionnaireClasseCSS::ChercheQuatreCotesDansSousRegles(
    std::string_view element, std::string_view classeZone, std::string_view elementBoite, std::string_view,
    std::string_view classeConteneur, const TClasseCSS* regle, std::string_view nomGlobal,
    std::string_view nomGauche, std::string& gauche, std::string_view nomHaut, std::string& haut,
    std::string_view nomDroit, std::string& droit, std::string_view nomBas, std::string& bas) const
{
    if (!regle)
        return false;
    QuatreCotes q{nomGlobal, nomGauche, nomHaut, nomDroit, nomBas, gauche, haut, droit, bas};
    return ParcourtMotifs(regle, element, classeZone, elementBoite, classeConteneur, [&](const TClasseCSS& s) {
        for (const auto& p : s.Proprietes)
            if (EcritCote(*p, q) && p->Nom == nomGlobal)
                return true;
        return false;
    });
}

void TGestionnaireClasseCSS::ChercheValeursQuatreCotes(
    std::string_view element, std::string_view section, std::string_view classeZone,
    std::string_view elementBoite, std::string_view classeConteneur, std::string_view classeEcran,
    std::string_view nomGlobal, std::string_view nomGauche, std::string& gauche, std::string_view nomHaut,
    std::string& haut, std::string_view nomDroit, std::string& droit, std::string_view nomBas,
    std::string& bas) const
{
    auto lit = [&](const TClasseCSS* r) {
        return LitProprietesQuatreCotes(r, nomGlobal, nomGauche, gauche, nomHaut, haut, nomDroit, droit, nomBas, bas);
    };
    if (VersionNouveauFormat()) {
        const TClasseCSS* choisie = nullptr;
        for (const auto& r : Regles)
            if (r->Section == section && !r->Classe.empty() && r->Classe == classeZone) {
                choisie = r.get();
                break;
            }
        if (!choisie)
            for (const auto& r : Regles)
                if (r->Section == section && r->ParDefaut) {
                    choisie = r.get();
                    break;
                }
        if (!choisie)
            for (const auto& r : Regles)
                if (r->Section == SectionBody) {
                    choisie = r.get();
                    break;
                }
        lit(choisie);
        return;
    }

    const TClasseCSS* ecran = PremiereRegleNommee(classeEcran);
    if (ecran && ChercheQuatreCotesDansSousRegles(element, classeZone, elementBoite, section, classeConteneur, ecran,
                                                  nomGlobal, nomGauche, gauche, nomHaut, haut, nomDroit, droit,
                                                  nomBas, bas))
        return;
    const std::string elem(element);
    if (!classeZone.empty()) {
        if (lit(PremiereRegleCommencantPar(classeZone)))
            return;
        if (lit(PremiereRegleNommee(elem + "." + std::string(classeZone))))
            return;
    }
    if (lit(PremiereRegleCommencantPar(elem + ".*")))
        return;
    lit(PremiereRegleCommencantPar("body.*"));
}
