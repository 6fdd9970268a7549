/*
 * Draws the sides of selection frames as plain coloured child widgets of a design window. The
 * service makes a TPanneauCadreQt, which holds its widget through a QPointer because the window,
 * as Qt parent, may destroy it first; Place and the destructor then have nothing to act on.
 */
#include "designer/qt/PanneauxCadreQt.h"

#include <QPainter>

#include "designer/qt/FenetreIntegreeQt.h"
#include "zones/qt/OutilsControlesQt.h"

TWidgetPanneauCadre::TWidgetPanneauCadre(QWidget* fenetre, const QColor& couleur)
    : QWidget(fenetre), couleur_(couleur)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setEnabled(false);
    resize(0, 0);
    raise();
    show();
}

void TWidgetPanneauCadre::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_);
}

TPanneauCadreQt::TPanneauCadreQt(QWidget* fenetre, std::int32_t couleur)
    : widget_(new TWidgetPanneauCadre(fenetre, CouleurQt(couleur)))
{
}

TPanneauCadreQt::~TPanneauCadreQt()
{
    delete widget_.data();
}

void TPanneauCadreQt::Place(int gauche, int haut, int largeur, int hauteur)
{
    if (widget_)
        widget_->setGeometry(gauche, haut, largeur, hauteur);
}

TPanneauCadre* TServiceCadresQt::CreePanneau(TSurfaceConception& fenetre, std::int32_t couleur)
{
    auto* w = dynamic_cast<QWidget*>(&fenetre);
    return w ? new TPanneauCadreQt(w, couleur) : nullptr;
}

std::int32_t TServiceCadresQt::DonneCouleurFenetre(const TSurfaceConception& fenetre)
{
    const auto* f = dynamic_cast<const TFenetreIntegreeQt*>(&fenetre);
    if (!f)
        return 0xFFFFFF;
    const QColor& c = f->Couleur;
    // Packs the colour with red in the low byte: red 0, green 128, blue 255 gives 0xFF8000.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}
