/*
 * Paints an unchecked check box and its caption directly on the control, with no child widget for
 * it. The setters store the caption, font and colours for the next paint; PlaceContenu derives the
 * box's rectangle from the borders, margins and content size; paintEvent combines all of these
 * into a style option and lets the current Qt style draw it.
 */
#include "zones/qt/AdvCac.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvCac::TAdvCac(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true), RectCase(0, 0, largeur, hauteur)
{
    AvecPolice = true;
    ParentBackground = true;
}

TAdvCac::~TAdvCac()
{
    MasqueMarqueurMobile();
}

void TAdvCac::PlaceContenu()
{
    // With a left border of 1, side margins of 4 and a content 100 wide, the box starts at x = 1
    // and is 108 wide: the margins belong to it, the borders do not.
    RectCase = QRect(LargeurBordureGauche, LargeurBordureHaut, LargeurContenu + MargeGauche + MargeDroite,
                     HauteurContenu + MargeHaut + MargeBas);
    PlaceMarqueur();
    update();
}

QFont TAdvCac::DonnePolice() const
{
    // Resolved against the control's font at each call, as a child widget's font would be.
    return PoliceCase ? PoliceCase->resolve(font()) : font();
}

void TAdvCac::FixePolice(const QFont& f)
{
    PoliceCase = f;
    update();
}

void TAdvCac::AffecteCouleurFond(std::int32_t couleur)
{
    FondCase = CouleurQt(couleur);
    FixeCouleur(couleur);
}

void TAdvCac::AffecteCouleurTexte(std::int32_t couleur)
{
    CouleurTexteCase = CouleurQt(couleur);
    update();
}

void TAdvCac::AffecteFondProprietaire()
{
    // The box takes the control's palette again: no colour of its own.
    FondCase = QColor();
    CouleurTexteCase = QColor();
    ParentBackground = true;
    update();
}

void TAdvCac::AffecteLibelleCase(const std::string& texte)
{
    TexteCase = plat::VersQString(texte);
    update();
}

std::string TAdvCac::DonneLibelleCase() const
{
    return plat::DepuisQString(TexteCase);
}

void TAdvCac::AfficheMarqueurMobile()
{
    if (MarqueurMobile)
        return;
    TAdvControleQt::AfficheMarqueurMobile();
    PlaceMarqueur();
    // Drawn within the box, under the border panels.
    PlacePanneaux();
}

void TAdvCac::PlaceMarqueur()
{
    if (MarqueurMobile)
        MarqueurMobile->move(RectCase.topLeft() + QPoint(1, 1));
}

QColor TAdvCac::DonneCouleurTexteCase() const
{
    return PaletteCase().color(QPalette::WindowText);
}

QPalette TAdvCac::PaletteCase() const
{
    return detail::PaletteColoree(palette(), FondCase, CouleurTexteCase);
}

void TAdvCac::paintEvent(QPaintEvent* e)
{
    TAdvControleQt::paintEvent(e);
    if (RectCase.isEmpty())
        return;
    // What a check box in the box's rectangle would paint.
    QPainter p(this);
    p.translate(RectCase.topLeft());
    const QRect boite(QPoint(0, 0), RectCase.size());
    p.setClipRect(boite);
    const QPalette pal = PaletteCase();
    // Without a background of its own the box is not filled, and what the base control painted
    // stays visible behind it.
    if (FondCase.isValid())
        p.fillRect(boite, pal.brush(QPalette::Window));
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.rect = boite;
    // Has to follow initFrom, which copies the control's own palette into the option.
    opt.palette = pal;
    // The control holds no checked state, so the box is drawn empty each time.
    opt.state |= QStyle::State_Off;
    opt.text = TexteCase;
    p.setFont(DonnePolice());
    // The style draws with the painter's font but can measure with the option's metrics; initFrom
    // took those from the control's font, so they are set again to match.
    opt.fontMetrics = QFontMetrics(p.font());
    style()->drawControl(QStyle::CE_CheckBox, &opt, &p, this);
}

TAdvControle* CreeControleCaseACocher(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                      int largeur, int hauteur)
{
    auto* c = new TAdvCac(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->show();
    // A disabled widget gets no enabled state from initFrom, so the style draws the box and
    // caption in their disabled look.
    c->setEnabled(false);
    return c;
}

void InscritAdvCac(TRegistreZones& r)
{
    r.InscritControle(ZONE_CASE_A_COCHER, CreeControleCaseACocher);
}
