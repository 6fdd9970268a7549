/*
 * Builds a captioned box: a framed white widget inside the border panels, a bold caption on it
 * and, when the shape asks for one, a second label. The constructor creates the parts,
 * PlaceContenu fits the inner widget into the borders and paddings, and the text setters re-fit
 * their label. Layout and text changes end in PlaceLibelles, which puts the lower label back under
 * the other.
 */
#include "zones/qt/AdvControleSurface.h"

#include <QLabel>
#include <QPainter>

#include "platform/qt/QtPlatform.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

// The inner surface: white with a one-pixel grey frame, like a framed design surface.
class TSurfaceEncadree : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(0x80, 0x80, 0x80));
        // A one-pixel outline covers one pixel more than the size it is given, so a 100 by 50
        // surface needs 99 by 49 to keep its right and bottom edges visible.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
};

} // namespace

TAdvControleSurface::TAdvControleSurface(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                                         const std::string& libelle, const TForme& forme)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true), forme_(forme)
{
    Surface = new TSurfaceEncadree(this);
    // At the control's origin: the control's own position means nothing inside it.
    Surface->setGeometry(0, 0, largeur, hauteur);
    RendInerte(Surface);
    Surface->show();
    Libelle = detail::NouveauLibelle(Surface, plat::VersQString(libelle), true);
    Libelle->move(forme.PosLibelle);
    ParentBackground = true;
    if (forme.AvecTitre) {
        LibelleTitre = detail::NouveauLibelle(Surface, QString(), false);
        LibelleTitre->move(forme.PosTitre);
    }
}

void TAdvControleSurface::PlaceContenu()
{
    if (Impression && forme_.ImpressionGardePlace)
        Surface->resize(LargeurContenu, HauteurContenu);
    else
        Surface->setGeometry(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut, LargeurContenu,
                             HauteurContenu);
    PlaceLibelles();
}

void TAdvControleSurface::PlaceLibelles()
{
    if (!LibelleTitre)
        return;
    // Just the label whose place is lower is moved: with the default places, 5 and 22, the second
    // label goes under the caption. Labels on the same line stay where they are.
    if (forme_.PosTitre.y() > forme_.PosLibelle.y())
        detail::PlaceSous(LibelleTitre, Libelle, forme_.PosTitre);
    else if (forme_.PosLibelle.y() > forme_.PosTitre.y())
        detail::PlaceSous(Libelle, LibelleTitre, forme_.PosLibelle);
}

void TAdvControleSurface::AffecteTitre(const std::string& texte)
{
    if (!LibelleTitre)
        return;
    LibelleTitre->setText(plat::VersQString(texte));
    LibelleTitre->adjustSize();
    PlaceLibelles();
}

std::string TAdvControleSurface::DonneTitre() const
{
    return LibelleTitre ? plat::DepuisQString(LibelleTitre->text()) : std::string();
}

std::string TAdvControleSurface::DonneLibelle() const
{
    return plat::DepuisQString(Libelle->text());
}

void TAdvControleSurface::FixeLibelle(const std::string& texte)
{
    Libelle->setText(plat::VersQString(texte));
    Libelle->adjustSize();
    PlaceLibelles();
}
