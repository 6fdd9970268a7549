#include "platform/qt/PolicesQt.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

namespace plat {
namespace {

enum Genre { Sans, Serif, Mono, NbGenres };

// File-name stems of the metric-compatible families, and where Debian puts them (the newer
// release first).
const char* const Familles[NbGenres] = {"LiberationSans", "LiberationSerif", "LiberationMono"};
const char* const Repertoires[] = {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"};
// Styles by index: bold adds 1, italic 2.
const char* const Styles[4] = {"Regular", "Bold", "Italic", "BoldItalic"};

// The Windows names each family stands for (compared without case).
struct NomWindows {
    const char* nom;
    Genre genre;
};
const NomWindows NomsWindows[] = {
    {"Arial", Sans},        {"Helvetica", Sans}, {"MS Sans Serif", Sans}, {"Microsoft Sans Serif", Sans},
    {"Times New Roman", Serif}, {"Times", Serif},    {"Courier New", Mono},   {"Courier", Mono},
};

// One loaded font file: its Windows vertical metrics and, at a pixel size of one em, its
// advances in font units.
struct PoliceChargee {
    QRawFont brute;
    int unitesParEm = 0;
    int ascent = 0;
    int descent = 0;
    // Advances by glyph index, read from the file on first use (-1: not read yet): Qt loads the
    // glyph again at each query, and a screen measures thousands of texts.
    mutable std::vector<int> avances;
    // The font at the pixel sizes it was drawn at.
    mutable std::map<int, QRawFont> tailles;
};

int Avance(const PoliceChargee& p, quint32 glyphe)
{
    if (glyphe >= p.avances.size())
        p.avances.resize(glyphe + 1, -1);
    int& a = p.avances[glyphe];
    if (a < 0) {
        QPointF avance;
        p.brute.advancesForGlyphIndexes(&glyphe, &avance, 1, QRawFont::UseDesignMetrics);
        a = qRound(avance.x());
    }
    return a;
}

struct Polices {
    std::array<std::array<std::optional<PoliceChargee>, 4>, NbGenres> fichiers;
    std::array<QString, NbGenres> familles;  // names Qt registered; empty when not loaded
    bool installees = false;
};

// Never destroyed: the raw fonts must not be released by exit handlers, after Qt's per-thread
// data is gone (a process that leaves its application undestroyed would crash on exit).
Polices& Etat()
{
    static Polices* const p = new Polices;
    return *p;
}

int Lit16(const QByteArray& table, int position)
{
    return (static_cast<uchar>(table[position]) << 8) | static_cast<uchar>(table[position + 1]);
}

// usWinAscent and usWinDescent of the OS/2 table: what a Windows canvas measures heights with.
std::optional<PoliceChargee> Charge(const QByteArray& donnees)
{
    QRawFont brute(donnees, 1.0, QFont::PreferNoHinting);
    const QByteArray os2 = brute.fontTable("OS/2");
    if (!brute.isValid() || brute.unitsPerEm() < 1 || os2.size() < 78)
        return std::nullopt;
    PoliceChargee p;
    p.unitesParEm = static_cast<int>(brute.unitsPerEm());
    p.ascent = Lit16(os2, 74);
    p.descent = Lit16(os2, 76);
    brute.setPixelSize(p.unitesParEm);
    p.brute = brute;
    return p;
}

// The four styles of a family from the first folder that has its regular face.
void ChargeFamille(Polices& e, Genre g)
{
    for (const char* repertoire : Repertoires) {
        const QString base = QString::fromLatin1(repertoire) + '/' + QLatin1String(Familles[g]) + '-';
        if (!QFile::exists(base + QLatin1String(Styles[0]) + ".ttf"))
            continue;
        for (int s = 0; s < 4; ++s) {
            QFile f(base + QLatin1String(Styles[s]) + ".ttf");
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray donnees = f.readAll();
            const int id = QFontDatabase::addApplicationFontFromData(donnees);
            if (id >= 0 && e.familles[g].isEmpty())
                e.familles[g] = QFontDatabase::applicationFontFamilies(id).value(0);
            e.fichiers[g][s] = Charge(donnees);
        }
        return;
    }
}

Genre GenreDe(const Polices& e, const QString& famille)
{
    for (const NomWindows& n : NomsWindows)
        if (famille.compare(QLatin1String(n.nom), Qt::CaseInsensitive) == 0)
            return n.genre;
    for (int g = 0; g < NbGenres; ++g)
        if (!e.familles[g].isEmpty() && famille.compare(e.familles[g], Qt::CaseInsensitive) == 0)
            return static_cast<Genre>(g);
    return Sans;
}

const PoliceChargee* PoliceDe(const QFont& police)
{
    const Polices& e = Etat();
    const auto& styles = e.fichiers[GenreDe(e, police.family())];
    const auto& p = styles[(police.bold() ? 1 : 0) + (police.italic() ? 2 : 0)];
    if (p)
        return &*p;
    return styles[0] ? &*styles[0] : nullptr;
}

int PixelsParEm(const QFont& police)
{
    if (police.pixelSize() > 0)
        return police.pixelSize();
    return std::max(1, qRound(police.pointSizeF() * PixelsParPouceWindows / 72));
}

// Font units to pixels, rounded half up.
int Echelle(int unites, int pixelsParEm, int unitesParEm)
{
    return (unites * pixelsParEm + unitesParEm / 2) / unitesParEm;
}

// The glyph of each character of a text and its advance in pixels at `ppem`, each rounded as a
// Windows canvas rounds it; the second half of a surrogate pair has no glyph and no advance.
struct Chasses {
    std::vector<quint32> glyphes;
    std::vector<int> avances;
    std::vector<bool> avecGlyphe;
};

Chasses ChassesDe(const PoliceChargee& p, int ppem, const QString& texte)
{
    const int n = static_cast<int>(texte.size());
    Chasses c;
    c.glyphes.assign(static_cast<size_t>(n), 0);
    c.avances.assign(static_cast<size_t>(n), 0);
    c.avecGlyphe.assign(static_cast<size_t>(n), false);
    std::vector<quint32> glyphes(static_cast<size_t>(n));
    int nombre = n;
    if (n == 0 || !p.brute.glyphIndexesForChars(texte.constData(), n, glyphes.data(), &nombre))
        return c;
    int k = 0;
    for (int i = 0; i < n && k < nombre; ++i) {
        if (i > 0 && texte[i].isLowSurrogate() && texte[i - 1].isHighSurrogate())
            continue;
        const auto u = static_cast<size_t>(i);
        c.glyphes[u] = glyphes[static_cast<size_t>(k)];
        c.avances[u] = Echelle(Avance(p, c.glyphes[u]), ppem, p.unitesParEm);
        c.avecGlyphe[u] = true;
        ++k;
    }
    return c;
}

bool EstBlanc(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool EstFinDeLigne(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Walks the characters of one line from x = 0: each adds its advance, a tab goes to the next
// tab stop.
class Curseur {
public:
    Curseur(const Chasses& c, int tabulation) : c_(&c), tabulation_(std::max(1, tabulation)) {}
    void Avance(const QString& texte, int i)
    {
        if (texte[i] == QLatin1Char('\t'))
            x = (x / tabulation_ + 1) * tabulation_;
        else
            x += c_->avances[static_cast<size_t>(i)];
    }
    int x = 0;

private:
    const Chasses* c_;
    int tabulation_;
};

int Tabulation(const PoliceChargee& p, int ppem)
{
    return 8 * ChassesDe(p, ppem, QStringLiteral("x")).avances[0];
}

// One paragraph [debut, fin) of the text broken into lines no wider than `largeur` (0: no limit).
void DisposeParagraphe(const QString& texte, const Chasses& c, int tabulation, int debut, int fin, int largeur,
                       std::vector<LigneTexteWindows>& lignes)
{
    LigneTexteWindows ligne;
    ligne.Debut = debut;
    Curseur x(c, tabulation);
    bool avecMot = false;
    int i = debut;
    while (i < fin) {
        // The blanks before the next word, then the word.
        const int blancs = i;
        Curseur y = x;
        while (i < fin && EstBlanc(texte[i]))
            y.Avance(texte, i++);
        const int mot = i;
        while (i < fin && !EstBlanc(texte[i]))
            y.Avance(texte, i++);
        if (avecMot && mot < i && largeur > 0 && y.x > largeur) {
            // The word goes to a line of its own; the blanks before it to none.
            ligne.Longueur = blancs - ligne.Debut;
            ligne.Largeur = x.x;
            lignes.push_back(ligne);
            ligne.Debut = i = mot;
            x = Curseur(c, tabulation);
            avecMot = false;
            continue;
        }
        x = y;
        avecMot = true;
    }
    ligne.Longueur = fin - ligne.Debut;
    ligne.Largeur = x.x;
    lignes.push_back(ligne);
}

QRawFont PoliceALaTaille(const PoliceChargee& p, int ppem)
{
    auto trouve = p.tailles.find(ppem);
    if (trouve == p.tailles.end()) {
        QRawFont brute = p.brute;
        brute.setPixelSize(ppem);
        trouve = p.tailles.emplace(ppem, brute).first;
    }
    return trouve->second;
}

} // namespace

bool InstallePolicesQt()
{
    Polices& e = Etat();
    if (!e.installees) {
        e.installees = true;
        for (int g = 0; g < NbGenres; ++g)
            ChargeFamille(e, static_cast<Genre>(g));
        for (const NomWindows& n : NomsWindows)
            if (!e.familles[n.genre].isEmpty())
                QFont::insertSubstitution(QLatin1String(n.nom), e.familles[n.genre]);
    }
    return std::all_of(e.fichiers.begin(), e.fichiers.end(), [](const auto& styles) { return styles[0].has_value(); });
}

TailleTexte MesureTexteWindows(const QFont& police, const QString& texte)
{
    const PoliceChargee* p = PoliceDe(police);
    if (!p) {
        const QFontMetrics fm(police);
        return {fm.horizontalAdvance(texte), fm.height()};
    }
    const int ppem = PixelsParEm(police);
    TailleTexte t;
    t.Hauteur = Echelle(p->ascent, ppem, p->unitesParEm) + Echelle(p->descent, ppem, p->unitesParEm);
    for (const int a : ChassesDe(*p, ppem, texte).avances)
        t.Largeur += a;
    return t;
}

bool DisposeTexteWindows(const QFont& police, const QString& texte, int largeur, std::vector<LigneTexteWindows>& lignes)
{
    lignes.clear();
    const PoliceChargee* p = PoliceDe(police);
    if (!p)
        return false;
    const int ppem = PixelsParEm(police);
    const Chasses c = ChassesDe(*p, ppem, texte);
    const int tabulation = Tabulation(*p, ppem);
    const int n = static_cast<int>(texte.size());
    int debut = 0;
    for (int i = 0; i <= n; ++i) {
        if (i < n && !EstFinDeLigne(texte[i]))
            continue;
        DisposeParagraphe(texte, c, tabulation, debut, i, largeur, lignes);
        if (i + 1 < n && texte[i] == QLatin1Char('\r') && texte[i + 1] == QLatin1Char('\n'))
            ++i;
        debut = i + 1;
    }
    return true;
}

bool DessineLigneWindows(QPainter& peintre, const QFont& police, const QString& texte, const LigneTexteWindows& ligne,
                         int x, int y)
{
    const PoliceChargee* p = PoliceDe(police);
    if (!p)
        return false;
    const int ppem = PixelsParEm(police);
    const QString morceau = texte.mid(ligne.Debut, ligne.Longueur);
    const Chasses c = ChassesDe(*p, ppem, morceau);
    Curseur curseur(c, Tabulation(*p, ppem));
    QList<quint32> glyphes;
    QList<QPointF> positions;
    for (int i = 0; i < static_cast<int>(morceau.size()); ++i) {
        if (c.avecGlyphe[static_cast<size_t>(i)] && morceau[i] != QLatin1Char('\t')) {
            glyphes.push_back(c.glyphes[static_cast<size_t>(i)]);
            positions.push_back(QPointF(curseur.x, 0));
        }
        curseur.Avance(morceau, i);
    }
    QGlyphRun run;
    run.setRawFont(PoliceALaTaille(*p, ppem));
    run.setGlyphIndexes(glyphes);
    run.setPositions(positions);
    run.setUnderline(police.underline());
    run.setStrikeOut(police.strikeOut());
    run.setOverline(police.overline());
    peintre.drawGlyphRun(QPointF(x, y + Echelle(p->ascent, ppem, p->unitesParEm)), run);
    return true;
}

} // namespace plat
