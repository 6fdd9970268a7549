#include "zones/qt/AdvMenu.h"

#include <algorithm>

#include <QLabel>

#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesSuite.h"
#include "zones/qt/MontreControle.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

constexpr int HauteurBarre = 17;

TAdvControleSurface::TForme Forme()
{
    TAdvControleSurface::TForme f;
    f.PosTitre = {50, 5};
    f.MarqueurSurSurface = false;
    return f;
}

} // namespace

TAdvMenu::TAdvMenu(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleSurface(proprietaire, gauche, haut, largeur, hauteur, std::string(textes::zones::suite::Menu),
                          Forme())
{
    BarreItems = new QWidget(Surface);
    BarreItems->setGeometry(5, 22, Surface->width(), HauteurBarre);
    RendInerte(BarreItems);
    BarreItems->show();
    Ancre();
}

TAdvMenu::~TAdvMenu()
{
    VideItems();
}

void TAdvMenu::Redimensionne()
{
    TAdvControleSurface::Redimensionne();
    BarreItems->resize(LargeurContenu, Vertical ? std::max(0, HauteurContenu - 30) : BarreItems->height());
    Ancre();
}

void TAdvMenu::Ancre()
{
    // Docked to the bottom: full width of the surface, its own height.
    const int h = BarreItems->height();
    BarreItems->setGeometry(0, Surface->height() - h, Surface->width(), h);
    int pos = 0;
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
        QLabel* l = *it;
        if (Vertical) {
            l->setGeometry(0, pos, BarreItems->width(), l->sizeHint().height());
            pos += l->height();
        } else {
            l->setGeometry(pos, 0, l->sizeHint().width(), BarreItems->height());
            pos += l->width();
        }
    }
}

void TAdvMenu::AjouteItem(const std::string& texte)
{
    const std::string libelle = Vertical ? " " + texte : " " + texte + "     ";
    QLabel* l = detail::NouveauLibelle(BarreItems, plat::VersQString(libelle), true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ParentBackground = true;
    Items.push_back(l);
    l->show();
    Ancre();
}

void TAdvMenu::VideItems()
{
    for (QLabel* l : Items)
        delete l;
    Items.clear();
}

TAdvControle* CreeControleMenu(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                               int hauteur)
{
    return MontreControle(new TAdvMenu(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur), largeur,
                          hauteur);
}

void InscritAdvMenu(TRegistreZones& r)
{
    r.InscritControle(ZONE_MENU, CreeControleMenu);
}
