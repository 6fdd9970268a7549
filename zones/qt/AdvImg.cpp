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

namespace {

// The legend's panel: white with a one-pixel grey frame, and its texts drawn where labels sized
// to them would sit (not made of label widgets: thousands of pictures on a large screen).
class TPanneauLegende : public QWidget {
public:
    using QWidget::QWidget;

    // A text at (x, y), on one line, or wrapped to `largeur` when that is positive.
    void Ajoute(const QString& texte, bool gras, int x, int y, int largeur = 0)
    {
        textes_.push_back({texte, gras, x, y, largeur});
        update();
    }
    void Efface()
    {
        if (!textes_.empty()) {
            textes_.clear();
            update();
        }
    }
    QStringList Textes() const
    {
        QStringList t;
        for (const Texte& e : textes_)
            t << e.texte;
        return t;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(0, 0, width() - 1, height() - 1);
        p.setPen(palette().color(QPalette::WindowText));
        for (const Texte& e : textes_) {
            QFont f = font();
            f.setBold(e.gras);
            p.setFont(f);
            const QFontMetrics fm(f);
            if (e.largeur > 0) {
                const QRect r(e.x, e.y, e.largeur, height());
                p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, e.texte);
            } else {
                p.drawText(QRect(e.x, e.y, fm.horizontalAdvance(e.texte) + 1, fm.height()),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, e.texte);
            }
        }
    }

private:
    struct Texte {
        QString texte;
        bool gras;
        int x, y, largeur;
    };
    std::vector<Texte> textes_;
};

} // namespace

TAdvImg::TAdvImg(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, bool avecBordures)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, avecBordures)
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
    // A zone lays out its control several times while it opens: the panel is kept, emptied and
    // put back on top, as a new one would stand.
    auto* legende = static_cast<TPanneauLegende*>(Legende);
    if (legende) {
        legende->Efface();
        detail::MonteAuDessus(legende);
    } else {
        legende = new TPanneauLegende(this);
        Legende = legende;
        RendInerte(Legende);
    }
    Legende->setGeometry(x(), y(), width(), height());
    Legende->show();
    if (!variable) {
        legende->Ajoute(TexteZoneQt(textes::zones::ImageVide), true, 5, 5);
        return;
    }
    legende->Ajoute(TexteZoneQt(textes::zones::ImageVariable), true, 5, 5);
    legende->Ajoute(plat::VersQString(*variable), false, 100, 5);
    if (formule.empty())
        return;
    legende->Ajoute(TexteZoneQt(textes::zones::Formule), true, 5, 22);
    legende->Ajoute(plat::VersQString(formule), false, 60, 22,
                    std::max(20, (LargeurContenu > 0 ? LargeurContenu : width()) - 65));
}

QStringList TAdvImg::DonneTextesLegende() const
{
    const auto* legende = static_cast<const TPanneauLegende*>(Legende);
    return legende ? legende->Textes() : QStringList();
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

void InscritAdvImg(TRegistreZones& r)
{
    r.InscritControle(ZONE_IMAGE, CreeControleImage);
}
