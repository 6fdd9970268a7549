#include "zones/qt/AdvImg.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>

#include "base/EsBinaire.h"
#include "platform/qt/QtPlatform.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

// The legend's panel: white with a one-pixel grey frame.
class TPanneauLegende : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
};

} // namespace

TAdvImg::TAdvImg(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    ChargeImage(nullptr, true);
}

TAdvImg::~TAdvImg()
{
    delete Legende;
    delete Image;
}

void TAdvImg::ChargeImage(const std::string* chemin, bool etirer)
{
    Vide = true;
    delete Legende;
    Legende = nullptr;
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
    delete Legende;
    Legende = new TPanneauLegende(this);
    Legende->setGeometry(x(), y(), width(), height());
    RendInerte(Legende);
    Legende->show();
    if (!variable) {
        detail::NouveauLibelle(Legende, TexteZoneQt(textes::zones::ImageVide), true)->move(5, 5);
        return;
    }
    detail::NouveauLibelle(Legende, TexteZoneQt(textes::zones::ImageVariable), true)->move(5, 5);
    detail::NouveauLibelle(Legende, plat::VersQString(*variable), false)->move(100, 5);
    if (formule.empty())
        return;
    detail::NouveauLibelle(Legende, TexteZoneQt(textes::zones::Formule), true)->move(5, 22);
    QLabel* f = detail::NouveauLibelle(Legende, plat::VersQString(formule), false);
    f->setWordWrap(true);
    const int largeur = std::max(20, (LargeurContenu > 0 ? LargeurContenu : width()) - 65);
    f->setGeometry(60, 22, largeur, f->heightForWidth(largeur));
}

void TAdvImg::PlaceContenu()
{
    const int gauche = LargeurBordureGauche + MargeGauche, haut = LargeurBordureHaut + MargeHaut;
    if (Image)
        Image->setGeometry(gauche, haut, LargeurContenu, HauteurContenu);
    if (Legende)
        Legende->setGeometry(gauche, haut, LargeurContenu, HauteurContenu);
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
