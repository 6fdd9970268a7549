#include "designer/qt/FenetreIntegreeQt.h"

#include <QMouseEvent>
#include <QPainter>

#include "zones/qt/OutilsControlesQt.h"

TFenetreIntegreeQt::TFenetreIntegreeQt(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                                       bool redimensionnable, bool encadree)
    : QWidget(proprietaire), Redimensionnable(redimensionnable)
{
    Encadree = encadree;
    DonneStructure()->EstInterieure = encadree;
    LargeurBande = encadree ? 0 : 5;
    setGeometry(gauche, haut, largeur, hauteur);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);   // moves without a button show the bubble and the grips' pointer shapes
}

void TFenetreIntegreeQt::FixeCouleurFond(std::int32_t couleur)
{
    FixeCouleur(CouleurQt(couleur));
}

void TFenetreIntegreeQt::FixeCouleur(const QColor& c)
{
    Couleur = c;
    update();
}

void TFenetreIntegreeQt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Couleur);
    if (LargeurBande > 0)
        p.fillRect(0, 0, LargeurBande, height(), Active ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0xC0, 0xC0));
    if (Encadree) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
}

TSurfaceConception* TFabriqueSurfaceInterneQt::CreeSurfaceInterne(QWidget* proprietaire, int gauche, int haut,
                                                                  int largeur, int hauteur)
{
    auto* s = new TFenetreIntegreeQt(proprietaire, gauche, haut, largeur, hauteur, true, true);
    s->show();
    return s;
}
