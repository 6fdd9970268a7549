#include "zones/qt/AdvControleQt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/ImagesControles.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvControleQt::TAdvControleQt(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                               bool avecBordures)
    : QWidget(proprietaire), TAdvControle(avecBordures)
{
    setGeometry(gauche, haut, largeur, hauteur);
    RendInerte(this);
    if (avecBordures) {
        for (QWidget** p : {&PanneauHaut, &PanneauBas, &PanneauGauche, &PanneauDroit}) {
            *p = new QWidget(this);
            (*p)->setGeometry(0, 0, 0, 0);
            detail::FixeCouleurFond(*p, QColor(0xF0, 0xF0, 0xF0));
            RendInerte(*p);
        }
    }
}

TAdvControleQt::~TAdvControleQt()
{
    MasqueMarqueurMobile();
}

bool TAdvControleQt::DonnePoliceZone(TPoliceZone& police) const
{
    if (!AvecPolice)
        return false;
    PoliceZone(DonnePolice(), police, logicalDpiY());
    return true;
}

void TAdvControleQt::AffectePoliceZone(const TPoliceZone& police)
{
    if (AvecPolice)
        FixePolice(PoliceQt(police, logicalDpiY()));
}

bool TAdvControleQt::MesureTexte(const std::string& texte, bool policeProprietaire, int& largeur, int& hauteur) const
{
    const QWidget* proprietaire = parentWidget();
    const QFontMetrics fm(policeProprietaire && proprietaire ? proprietaire->font() : DonnePolice());
    largeur = fm.horizontalAdvance(plat::VersQString(texte));
    hauteur = fm.height();
    return true;
}

void TAdvControleQt::PlacePanneaux()
{
    // Panels already on top in this order are not restacked: each restacking walks the widgets
    // of the whole surface, which makes a surface of many zones slow to build.
    const QObjectList& enfants = children();
    const qsizetype n = enfants.size();
    const bool auDessus = n >= 4 && enfants[n - 4] == PanneauHaut && enfants[n - 3] == PanneauBas &&
                          enfants[n - 2] == PanneauGauche && enfants[n - 1] == PanneauDroit;
    auto place = [auDessus](QWidget* w, const TRectPanneau& r) {
        if (w) {
            w->setGeometry(r.Gauche, r.Haut, r.Largeur, r.Hauteur);
            if (!auDessus)
                w->raise();
        }
    };
    place(PanneauHaut, RectHaut);
    place(PanneauBas, RectBas);
    place(PanneauGauche, RectGauche);
    place(PanneauDroit, RectDroit);
}

void TAdvControleQt::ColorePanneaux(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
{
    if (PanneauGauche)
        detail::FixeCouleurFond(PanneauGauche, CouleurQt(gauche));
    if (PanneauHaut)
        detail::FixeCouleurFond(PanneauHaut, CouleurQt(haut));
    if (PanneauDroit)
        detail::FixeCouleurFond(PanneauDroit, CouleurQt(droite));
    if (PanneauBas)
        detail::FixeCouleurFond(PanneauBas, CouleurQt(bas));
}

void TAdvControleQt::AfficheMarqueurMobile()
{
    if (MarqueurMobile)
        return;
    MarqueurMobile = new QLabel(SupportMarqueur());
    const QPixmap image = plat::Service<TImagesControles>().ImageMobileOk();
    MarqueurMobile->setPixmap(image);
    MarqueurMobile->setAutoFillBackground(true);
    MarqueurMobile->setGeometry(1, 1, image.width(), image.height());
    RendInerte(MarqueurMobile);
    MarqueurMobile->raise();
    MarqueurMobile->show();
}

void TAdvControleQt::MasqueMarqueurMobile()
{
    delete MarqueurMobile;
    MarqueurMobile = nullptr;
}

void TAdvControleQt::FixeCouleur(std::int32_t couleur)
{
    Couleur = CouleurQt(couleur);
    update();
}

void TAdvControleQt::FixeCaption(const std::string& texte)
{
    Caption = plat::VersQString(texte);
    update();
}

std::string TAdvControleQt::DonneCaption() const
{
    return plat::DepuisQString(Caption);
}

void TAdvControleQt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!ParentBackground)
        p.fillRect(rect(), Couleur);
    if (!Caption.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), static_cast<int>(AlignementCaption | Qt::AlignVCenter) | Qt::TextSingleLine, Caption);
    }
}
