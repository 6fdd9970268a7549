#include "platform/qt/PolicesQt.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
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
    const QList<quint32> glyphes = p->brute.glyphIndexesForString(texte);
    for (const quint32 g : glyphes)
        t.Largeur += Echelle(Avance(*p, g), ppem, p->unitesParEm);
    return t;
}

} // namespace plat
