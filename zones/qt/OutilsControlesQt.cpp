/*
 * Turns zone colours, fonts and texts into their Qt forms and gives the design controls their
 * shared widget and drawing steps. Fonts and the last coloured palettes stay in static memories
 * without a lock, so the calls belong on the GUI thread. The colour setters first check whether
 * the widget's own palette already carries the colour, then reuse or rebuild the remembered
 * palette before setting it. A picture that cannot be read is reported at once and comes back
 * null.
 */
#include "zones/qt/OutilsControlesQt.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <QEvent>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/ImagesQt.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "zones/TableauZoneType.h"

QColor CouleurQt(std::int32_t couleur)
{
    // Unsigned, so that the masks and shifts below work on the plain bits of a negative value.
    const auto c = static_cast<std::uint32_t>(couleur);
    // A top byte of FF marks a system colour, its index in the low byte: -16777201 is FF00000F,
    // index 15, a light grey. The shades are fixed here, not read from the desktop theme, and an
    // index not listed gives C0C0C0.
    if ((c & 0xFF000000u) == 0xFF000000u) {
        switch (c & 0xFF) {
        case 1: return QColor(0x00, 0x80, 0x80);
        case 2: return QColor(0x99, 0xB4, 0xD1);
        case 5: return QColor(0xFF, 0xFF, 0xFF);
        case 9: return QColor(0x00, 0x00, 0x00);
        case 10: return QColor(0xB4, 0xB4, 0xB4);
        case 12: return QColor(0xAB, 0xAB, 0xAB);
        case 15: return QColor(0xF0, 0xF0, 0xF0);
        case 18: return QColor(0x00, 0x00, 0x00);
        case 20: return QColor(0xFF, 0xFF, 0xFF);
        default: return QColor(0xC0, 0xC0, 0xC0);
        }
    }
    // Red is the low byte: 0x0080FF gives red FF, green 80, blue 00.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

namespace {

QFont ConstruitPoliceQt(const TPoliceZone& police, int pixelsParPouce)
{
    QFont f(plat::VersQString(police.Nom));
    // Adding 36, half of 72, rounds to the nearest pixel: 8 points at 96 per inch give 804 / 72 =
    // 11. Qt refuses a pixel size of 0 or less, hence the minimum of 1.
    const int pixels = (police.Taille * pixelsParPouce + 36) / 72;
    f.setPixelSize(pixels > 0 ? pixels : 1);
    f.setBold(police.Gras);
    f.setItalic(police.Italique);
    f.setUnderline(police.Souligne);
    f.setStrikeOut(police.Barre);
    return f;
}

} // namespace

QFont PoliceQt(const TPoliceZone& police, int pixelsParPouce)
{
    // One Qt font per description: the zones of one style share it (and the metrics Qt caches
    // with it) instead of each building and resolving its own.
    using Cle = std::tuple<std::string, std::int32_t, bool, bool, bool, bool, int>;
    static std::map<Cle, QFont> polices;
    // The key must hold every value ConstruitPoliceQt reads; one left out would give a zone the
    // font of another.
    Cle cle{police.Nom, police.Taille, police.Gras, police.Italique, police.Souligne, police.Barre, pixelsParPouce};
    auto it = polices.find(cle);
    if (it == polices.end())
        it = polices.emplace(std::move(cle), ConstruitPoliceQt(police, pixelsParPouce)).first;
    return it->second;
}

void PoliceZone(const QFont& f, TPoliceZone& police, int pixelsParPouce)
{
    police.Nom = plat::DepuisQString(f.family());
    // A font sized in points has a pixel size of -1. The rounding undoes that of PoliceQt: 11
    // pixels at 96 per inch give 840 / 96 = 8 points. With neither size set, the old one stays.
    if (f.pixelSize() > 0)
        police.Taille = (f.pixelSize() * 72 + pixelsParPouce / 2) / pixelsParPouce;
    else if (f.pointSize() > 0)
        police.Taille = f.pointSize();
    police.Gras = f.bold();
    police.Italique = f.italic();
    police.Souligne = f.underline();
    police.Barre = f.strikeOut();
}

void RendInerte(QWidget* w)
{
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
}

QString TexteZoneQt(std::string_view texte)
{
    return plat::VersQString(texte);
}

namespace detail {

QPixmap ChargePixmap(const std::string& chemin)
{
    QImageReader lecteur(plat::QUtf8(plat::CheminSysteme(chemin)));
    const QImage image = lecteur.read();
    if (image.isNull()) {
        plat::Messages().Information("", plat::RaisonImageIllisible(lecteur, chemin));
        return {};
    }
    return QPixmap::fromImage(image);
}

QPalette PaletteColoree(QPalette p, const QColor& fond, const QColor& texte)
{
    if (fond.isValid()) {
        // Without a group, setColor changes the active, inactive and disabled groups together, so
        // a disabled control keeps the zone's colours.
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(r, fond);
    }
    if (texte.isValid()) {
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(r, texte);
    }
    return p;
}

bool PaletteDeCouleur(const QPalette& p, std::initializer_list<QPalette::ColorRole> roles, const QColor& c)
{
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole r : roles)
            if (p.brush(g, r).style() != Qt::SolidPattern || p.color(g, r) != c)
                return false;
    return true;
}

namespace {

const std::initializer_list<QPalette::ColorRole> RolesFond = {QPalette::Window, QPalette::Base, QPalette::Button};
const std::initializer_list<QPalette::ColorRole> RolesTexte = {QPalette::WindowText, QPalette::Text,
                                                                   QPalette::ButtonText};

// A palette already set on the widget that carries `c` in every role: setting it again would
// copy the palette and tell the widget and all its children of a change.
bool DejaColore(const QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c)
{
    // A matching colour merely inherited from the parent does not count, as it would change with
    // the parent's palette.
    return w->testAttribute(Qt::WA_SetPalette) && PaletteDeCouleur(w->palette(), roles, c);
}

// PaletteColoree, the last one made kept for the same palette and colours (one memory per caller,
// as the background and the text of a zone are coloured in turn): the zones of one style on a
// window share its brushes instead of each holding its own copies.
struct DernierePalette {
    QPalette base, resultat;
    QColor fond, texte;
};

QPalette PaletteColoreeCommune(DernierePalette& m, const QPalette& p, const QColor& fond, const QColor& texte)
{
    // The cheap shared-data test comes first. Palette equality ignores the resolve mask (which
    // roles were set explicitly) and the current group, so both are compared apart; otherwise a
    // widget could receive a result that inherits differently.
    const bool memeBase = (p.isCopyOf(m.base) || (p == m.base && p.resolveMask() == m.base.resolveMask())) &&
                          p.currentColorGroup() == m.base.currentColorGroup();
    if (!memeBase || fond != m.fond || texte != m.texte) {
        m.base = p;
        m.fond = fond;
        m.texte = texte;
        m.resultat = PaletteColoree(p, fond, texte);
    }
    return m.resultat;
}

} // namespace

void FixeCouleurFond(QWidget* w, const QColor& c)
{
    static DernierePalette derniere;
    if (!DejaColore(w, RolesFond, c))
        w->setPalette(PaletteColoreeCommune(derniere, w->palette(), c, QColor()));
    // Needed even when the palette was kept: a plain child widget does not paint its background
    // without it.
    w->setAutoFillBackground(true);
}

void MonteAuDessus(QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow())
        return;
    // The siblings above `w`, lowest first: each one put under `w` keeps their order.
    QWidgetList dessus;
    bool apres = false;
    // The children list runs from bottom to top, so those after `w` are above it. They are
    // gathered first because stackUnder reorders this very list. With A, w, B, C, moving B then C
    // gives A, B, C, w.
    for (QObject* o : parent->children()) {
        if (o == w)
            apres = true;
        else if (apres && o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow())
            dessus.push_back(static_cast<QWidget*>(o));
    }
    for (QWidget* s : dessus)
        s->stackUnder(w);
}

void FixeCouleurTexte(QWidget* w, const QColor& c)
{
    static DernierePalette derniere;
    if (!DejaColore(w, RolesTexte, c))
        w->setPalette(PaletteColoreeCommune(derniere, w->palette(), QColor(), c));
}

// For any other code `a` is left untouched, so the caller's own default survives.
bool AlignementHorizontal(int code, Qt::Alignment& a)
{
    switch (code) {
    case 1: a = Qt::AlignLeft; return true;
    case 2: a = Qt::AlignRight; return true;
    case 3: a = Qt::AlignHCenter; return true;
    default: return false;
    }
}

void PlaceSous(QWidget* libelle, const QWidget* dessus, QPoint place)
{
    if (!libelle)
        return;
    // Both positions are used as they are, so the two widgets must share a parent. With `place` at
    // y 14 and a line above at y 2, 16 high, the label goes to y 18.
    if (dessus)
        place.setY(std::max(place.y(), dessus->y() + dessus->height()));
    if (libelle->pos() != place)
        libelle->move(place);
}

void MarqueBoiteVide(QPainter& p, const QRect& r)
{
    if (r.width() < 1 || r.height() < 1)
        return;
    p.save();
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // A 1-pixel pen draws one pixel past the rectangle's width and height; the -1 keeps the right
    // and bottom edges inside `r`.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

void DessineTexteLigne(QPainter& p, const QRect& r, const QString& texte, const QFont& police,
                       Qt::Alignment alignement, const QColor& couleur)
{
    if (texte.isEmpty())
        return;
    constexpr int margeH = 2;
    const QFontMetrics fm(police);
    // The glyphs of this text may stand taller than the font's nominal height, so the larger one
    // is used.
    const int hauteur = std::max(fm.boundingRect(texte).height(), fm.height());
    const QRect ligne(r.x() + margeH, r.y() + (r.height() - hauteur + 1) / 2, r.width() - 2 * margeH, hauteur);
    const int largeur = fm.horizontalAdvance(texte);
    const int utilisee = largeur + 1;
    // A text wider than the line shows its start, as the site's input does.
    int decalage = 0;
    // The shift is negative or zero and is subtracted from x. For a line of 100 and a text of 60,
    // `utilisee` is 61: aligned right, the shift is -38 and the text box ends one pixel before the
    // line's end; centred, it is -19.
    if (utilisee <= ligne.width()) {
        if (alignement & Qt::AlignRight)
            decalage = utilisee - ligne.width() + 1;
        else if (alignement & Qt::AlignHCenter)
            decalage = (utilisee - ligne.width()) / 2;
    }
    p.save();
    p.setClipRect(r);
    p.setFont(police);
    p.setPen(couleur);
    p.drawText(QRect(ligne.x() - decalage, ligne.y(), utilisee, ligne.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texte);
    p.restore();
}

void TLibelleControle::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange)
        update();
    else
        QLabel::changeEvent(e);
}

QLabel* NouveauLibelle(QWidget* parent, const QString& texte, bool gras)
{
    auto* l = new TLibelleControle(texte, parent);
    // Bold is set before adjustSize, which measures the text with the label's current font; the
    // other way round, bold text could be cut.
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->setAutoFillBackground(false);
    l->adjustSize();
    RendInerte(l);
    return l;
}

} // namespace detail
