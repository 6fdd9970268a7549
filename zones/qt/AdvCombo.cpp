/*
 * Draws a combo box in one of two ways, chosen in the constructor from ThemeAncienStyle. Old
 * style, the box is no child widget: setters store its text, font and colours, PlaceContenu
 * computes its rectangle and paintEvent draws from these. Otherwise the base class paints the
 * background and caption, and a label holds the arrow image. Setters test the theme again at each
 * call, while paintEvent looks at BoiteEditable alone, so the theme has to stay the same for a
 * control's whole life.
 */
#include "zones/qt/AdvCombo.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/ImagesControles.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvCombo::TAdvCombo(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, !ThemeAncienStyle())
{
    AvecPolice = true;
    if (ThemeAncienStyle()) {
        // Inert on the surface: drawn in paintEvent rather than made of a combo box and its line
        // edit (thousands of widgets on a large screen).
        BoiteEditable = true;
        // The box covers the whole control until PlaceContenu runs, since the factory shows the
        // control without laying it out.
        RectBoite = QRect(0, 0, largeur, hauteur);
    } else {
        const QPixmap image = plat::Service<TImagesControles>().ImageDerouleCombo();
        ImageDeroule = new QLabel(this);
        ImageDeroule->setContentsMargins(0, 0, 0, 0);
        // PlaceContenu makes this label as tall as the control's total height, already offset to
        // centre the image; without AlignTop the image would be centred a second time and sit too
        // low.
        ImageDeroule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ImageDeroule->setPixmap(image);
        ImageDeroule->setGeometry(0, 0, image.width(), image.height());
        RendInerte(ImageDeroule);
    }
}

TAdvCombo::~TAdvCombo()
{
    delete ImageDeroule;
}

void TAdvCombo::PlaceContenu()
{
    if (ThemeAncienStyle()) {
        if (BoiteEditable) {
            RectBoite = QRect(LargeurBordureGauche, LargeurBordureHaut, LargeurContenu + MargeGauche + MargeDroite,
                              HauteurContenu + MargeHaut + MargeBas);
            update();
        }
        return;
    }
    if (!ImageDeroule)
        return;
    const int H = DonneHauteurTotale();
    const QPixmap image = ImageDeroule->pixmap();
    // With a width of 100, H of 24 and a 16 by 16 image, the label starts at (83, 4), which leaves
    // one free pixel column on the right.
    ImageDeroule->setGeometry(width() - image.width() - 1, (H - image.height()) / 2, image.width(), H);
    detail::MonteAuDessus(ImageDeroule);
}

QFont TAdvCombo::DonnePolice() const
{
    // Resolved against the control's font at each call, as a child widget's font would be.
    return ThemeAncienStyle() && BoiteEditable && PoliceBoite ? PoliceBoite->resolve(font()) : font();
}

void TAdvCombo::FixePolice(const QFont& f)
{
    if (ThemeAncienStyle() && BoiteEditable) {
        PoliceBoite = f;
        update();
    } else {
        setFont(f);
    }
}

void TAdvCombo::AffecteTexte(const std::string& texte)
{
    if (ThemeAncienStyle()) {
        if (BoiteEditable) {
            TexteBoite = plat::VersQString(texte);
            update();
        }
    } else {
        // The leading space keeps the caption off the left edge; DonneCaption returns it too.
        FixeCaption(" " + texte);
    }
}

void TAdvCombo::AffecteCouleurFond(std::int32_t couleur)
{
    if (ThemeAncienStyle() && BoiteEditable)
        FondBoite = CouleurQt(couleur);
    FixeCouleur(couleur);
}

void TAdvCombo::AffecteCouleurTexte(std::int32_t couleur)
{
    if (ThemeAncienStyle() && BoiteEditable) {
        CouleurTexteBoite = CouleurQt(couleur);
        update();
    }
}

void TAdvCombo::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    // Old-style text stays left-aligned, as paintEvent passes AlignLeft itself; a code that
    // AlignementHorizontal turns down leaves the caption's alignment as it was.
    if (ThemeAncienStyle() || !detail::AlignementHorizontal(alignement, a))
        return;
    AlignementCaption = a;
    update();
}

QColor TAdvCombo::DonneCouleurFondBoite() const
{
    return PaletteBoite().color(QPalette::Base);
}

QColor TAdvCombo::DonneCouleurTexteBoite() const
{
    return PaletteBoite().color(QPalette::Text);
}

QPalette TAdvCombo::PaletteBoite() const
{
    return detail::PaletteColoree(palette(), FondBoite, CouleurTexteBoite);
}

void TAdvCombo::paintEvent(QPaintEvent* e)
{
    TAdvControleQt::paintEvent(e);
    if (!BoiteEditable || RectBoite.isEmpty())
        return;
    // What an editable combo box and its frameless line edit would paint, in the box's rectangle.
    QPainter p(this);
    p.translate(RectBoite.topLeft());
    const QRect boite(QPoint(0, 0), RectBoite.size());
    p.setClipRect(boite);
    const QPalette pal = PaletteBoite();
    if (FondBoite.isValid())
        p.fillRect(boite, pal.brush(QPalette::Window));
    QStyleOptionComboBox opt;
    // initFrom fills state, rectangle and palette from the whole control, so the box's own
    // rectangle and palette have to be set after it. The same option then gives subControlRect the
    // edit field in the box's coordinates.
    opt.initFrom(this);
    opt.rect = boite;
    opt.palette = pal;
    opt.editable = true;
    opt.frame = true;
    opt.subControls = QStyle::SC_All;
    style()->drawComplexControl(QStyle::CC_ComboBox, &opt, &p, this);
    // The frameless line edit fills the edit field.
    const QRect champ = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    detail::DessineTexteLigne(p, champ, TexteBoite, DonnePolice(), Qt::AlignLeft, pal.color(QPalette::Text));
}

TAdvControle* CreeControleBoiteCombo(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                     int largeur, int hauteur)
{
    auto* c = new TAdvCombo(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->show();
    c->setEnabled(false);
    return c;
}

void InscritAdvCombo(TRegistreZones& r)
{
    r.InscritControle(ZONE_BOITE_COMBO, CreeControleBoiteCombo);
}
