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

void TLegendeImage::Dessine(QPainter& p, const QFont& police, const QColor& couleurTexte) const
{
    if (place_.isEmpty())
        return;
    const QRect cadre(QPoint(0, 0), place_.size());
    p.save();
    p.translate(place_.topLeft());
    p.setClipRect(cadre);
    p.fillRect(cadre, Qt::white);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, place_.width() - 1, place_.height() - 1);
    p.setPen(couleurTexte);
    for (const Texte& e : textes_) {
        QFont f = police;
        f.setBold(e.gras);
        p.setFont(f);
        const QFontMetrics fm(f);
        if (e.largeur > 0)
            p.drawText(QRect(e.x, e.y, e.largeur, place_.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       e.texte);
        else
            p.drawText(QRect(e.x, e.y, fm.horizontalAdvance(e.texte) + 1, fm.height()),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, e.texte);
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

void TAdvImg::RetireLegende()
{
    if (!Legende)
        return;
    update(Legende->place_);
    Legende.reset();
}

void TAdvImg::PlaceLegende(const QRect& place)
{
    const QRect r(place.topLeft(), QSize(std::max(0, place.width()), std::max(0, place.height())));
    if (r == Legende->place_)
        return;
    update(Legende->place_);
    Legende->place_ = r;
    update(r);
}

void TAdvImg::AjouteTexteLegende(const QString& texte, bool gras, int x, int y, int largeur)
{
    Legende->textes_.push_back({texte, gras, x, y, largeur});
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
        AjouteTexteLegende(TexteZoneQt(textes::zones::ImageVide), true, 5, 5);
        return;
    }
    AjouteTexteLegende(TexteZoneQt(textes::zones::ImageVariable), true, 5, 5);
    AjouteTexteLegende(plat::VersQString(*variable), false, 100, 5);
    if (formule.empty())
        return;
    AjouteTexteLegende(TexteZoneQt(textes::zones::Formule), true, 5, 22);
    AjouteTexteLegende(plat::VersQString(formule), false, 60, 22,
                       std::max(20, (LargeurContenu > 0 ? LargeurContenu : width()) - 65));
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
