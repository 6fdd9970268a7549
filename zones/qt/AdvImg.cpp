/*
 * Shows a picture in a child label or, without one, a legend painted straight onto the control.
 * ChargeImage drops both and sets Vide, which AfficheLegende tests before it builds a legend, so
 * these methods never leave picture and legend together. PlaceContenu later moves whichever exists
 * to the content box. The legend stores its texts as line numbers and least left positions;
 * PlacesTextes turns them into rectangles at each painting, so a font change needs no new legend.
 */
#include "zones/qt/AdvImg.h"

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStringList>

#include "base/EsBinaire.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/OutilsControlesQt.h"

QStringList TLegendeImage::Textes() const
{
    QStringList t;
    for (const Texte& e : textes_)
        t << e.texte;
    return t;
}

namespace {

// The legend's layout: its margin, the least height of a line, the room between two texts of a
// line and the room a wrapped text leaves on its right.
constexpr int MargeLegende = 5;
// A floor only: a taller font widens the step between lines.
constexpr int PasLigneMin = 17;
constexpr int EcartTextes = 5;

QFont PoliceTexte(const QFont& police, bool gras)
{
    QFont f = police;
    f.setBold(gras);
    return f;
}

} // namespace

// Gives one rectangle per text, in order, which Dessine relies on when it indexes both lists
// together. A wrapped text adds no line: texts on later line numbers keep their place whatever its
// height.
std::vector<QRect> TLegendeImage::PlacesTextes(const QFont& police) const
{
    const int pas = std::max({PasLigneMin, QFontMetrics(PoliceTexte(police, false)).height(),
                              QFontMetrics(PoliceTexte(police, true)).height()});
    std::vector<QRect> places;
    for (size_t i = 0; i < textes_.size(); ++i) {
        const Texte& e = textes_[i];
        const QFontMetrics fm(PoliceTexte(police, e.gras));
        int x = e.x;
        // QRect::right() is the last pixel inside, hence the + 1. A caption at 5 that is 70 wide
        // ends at 74, so the next text starts at 80 even if it asked for 60.
        if (i > 0 && textes_[i - 1].ligne == e.ligne)
            x = std::max(x, places.back().right() + 1 + EcartTextes);
        const int y = MargeLegende + e.ligne * pas;
        if (e.enveloppe) {
            // In a legend 200 wide, a text starting at 80 gets 200 - 80 - 5 = 115. The floor of 20
            // keeps a usable wrapping width when the legend is narrow; the excess is clipped by
            // Dessine.
            const int largeur = std::max(20, place_.width() - x - MargeLegende);
            // The huge height leaves the measure unbounded, so r.height() is what the wrapped text
            // really needs.
            const QRect r = fm.boundingRect(QRect(x, y, largeur, 1 << 20),
                                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, e.texte);
            places.emplace_back(x, y, largeur, r.height());
        } else {
            places.emplace_back(x, y, fm.horizontalAdvance(e.texte) + 1, fm.height());
        }
    }
    return places;
}

void TLegendeImage::Dessine(QPainter& p, const QFont& police, const QColor& couleurTexte) const
{
    if (place_.isEmpty())
        return;
    const QRect cadre(QPoint(0, 0), place_.size());
    p.save();
    // From here on the coordinates are the legend's own, as PlacesTextes gives them.
    p.translate(place_.topLeft());
    p.setClipRect(cadre);
    p.fillRect(cadre, Qt::white);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline covers one pixel more than the size given; without the - 1 its right and
    // bottom sides would fall outside the clip.
    p.drawRect(0, 0, place_.width() - 1, place_.height() - 1);
    p.setPen(couleurTexte);
    const std::vector<QRect> places = PlacesTextes(police);
    for (size_t i = 0; i < textes_.size(); ++i) {
        const Texte& e = textes_[i];
        p.setFont(PoliceTexte(police, e.gras));
        const int drapeaux = e.enveloppe ? Qt::TextWordWrap : Qt::TextSingleLine;
        p.drawText(places[i], Qt::AlignLeft | Qt::AlignTop | drapeaux, e.texte);
    }
    p.restore();
}

TAdvImg::TAdvImg(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, bool avecBordures)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, avecBordures)
{
    ChargeImage(nullptr, true);
}

TAdvImg::~TAdvImg()
{
    delete Image;
}

// The place must be read before the legend is freed, or its pixels would stay on screen.
void TAdvImg::RetireLegende()
{
    if (!Legende)
        return;
    update(Legende->place_);
    Legende.reset();
}

// Needs an existing legend, as does AjouteTexteLegende; the callers test or create it first.
void TAdvImg::PlaceLegende(const QRect& place)
{
    // Sizes are clamped before the comparison, so two different negative sizes count as the same
    // empty place and cause no repaint.
    const QRect r(place.topLeft(), QSize(std::max(0, place.width()), std::max(0, place.height())));
    if (r == Legende->place_)
        return;
    update(Legende->place_);
    Legende->place_ = r;
    update(r);
}

void TAdvImg::AjouteTexteLegende(const QString& texte, bool gras, int ligne, int x, bool enveloppe)
{
    Legende->textes_.push_back({texte, gras, ligne, x, enveloppe});
    update(Legende->place_);
}

void TAdvImg::paintEvent(QPaintEvent* e)
{
    TAdvControleQt::paintEvent(e);
    if (Legende) {
        QPainter p(this);
        Legende->Dessine(p, font(), palette().color(QPalette::WindowText));
    }
}

// Empties the control first, so a null path, a missing file or an unreadable picture all end the
// same way: no picture, no legend, Vide true. The caller then asks for a legend through
// AfficheLegende.
void TAdvImg::ChargeImage(const std::string* chemin, bool etirer)
{
    Vide = true;
    RetireLegende();
    delete Image;
    Image = nullptr;
    if (!chemin || chemin->empty() || !TEsBinaire(*chemin).Existe())
        return;
    const QPixmap image = detail::ChargePixmap(*chemin);
    if (image.isNull())
        return;
    Image = new QLabel(this);
    Image->setContentsMargins(0, 0, 0, 0);
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RendInerte(Image);
    Image->setPixmap(image);
    if (etirer) {
        Image->setScaledContents(true);
        Image->setGeometry(0, 0, width(), height());
    } else {
        // Without stretching, the control itself takes the picture's size.
        Image->setGeometry(0, 0, image.width(), image.height());
        resize(image.width(), image.height());
    }
    Image->show();
    Vide = false;
}

void TAdvImg::AfficheLegende(const std::string* variable, const std::string& formule)
{
    if (!Vide)
        return;
    // A zone lays out its control several times while it opens: the legend is kept and emptied.
    if (Legende) {
        if (!Legende->textes_.empty()) {
            Legende->textes_.clear();
            update(Legende->place_);
        }
    } else {
        Legende = std::make_unique<TLegendeImage>();
    }
    PlaceLegende(QRect(x(), y(), width(), height()));
    if (!variable) {
        AjouteTexteLegende(TexteZoneQt(textes::zones::ImageVide), true, 0, MargeLegende);
        return;
    }
    // The variable's name on the line under its caption, as the other captioned zones show their
    // identifier; the formula after its own caption.
    AjouteTexteLegende(TexteZoneQt(textes::zones::ImageVariable), true, 0, MargeLegende);
    AjouteTexteLegende(plat::VersQString(*variable), false, 1, MargeLegende);
    if (formule.empty())
        return;
    AjouteTexteLegende(TexteZoneQt(textes::zones::Formule), true, 2, MargeLegende);
    AjouteTexteLegende(plat::VersQString(formule), false, 2, 60, true);
}

QStringList TAdvImg::DonneTextesLegende() const
{
    return Legende ? Legende->Textes() : QStringList();
}

void TAdvImg::PlaceContenu()
{
    const int gauche = LargeurBordureGauche + MargeGauche, haut = LargeurBordureHaut + MargeHaut;
    if (Image)
        Image->setGeometry(gauche, haut, LargeurContenu, HauteurContenu);
    if (Legende)
        PlaceLegende(QRect(gauche, haut, LargeurContenu, HauteurContenu));
}

QPixmap TAdvImg::DonneImage() const
{
    return Image ? Image->pixmap() : QPixmap();
}

// Gives the picture's own size, not the size it is stretched to; 0 by 0 when there is none.
void TAdvImg::DonneTailleImage(int& largeur, int& hauteur) const
{
    const QPixmap image = DonneImage();
    largeur = image.width();
    hauteur = image.height();
}

TAdvControle* CreeControleImage(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                int largeur, int hauteur)
{
    auto* c = new TAdvImg(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    // Inert already (no mouse, no focus); a disabled label would draw the picture greyed.
    return c;
}

void InscritAdvImg(TRegistreZones& r)
{
    r.InscritControle(ZONE_IMAGE, CreeControleImage);
}
