/*
 * Makes each background tile as a picture label, child of the owner widget and closed to the
 * mouse. A null result means no tile: the owner is gone or the picture could not be loaded.
 */
#include "zones/qt/GestImagesFondQt.h"

#include <QLabel>

#include "zones/qt/OutilsControlesQt.h"

namespace {

// The tile widget is watched: it may go first with its owner.
class TTuileQt : public TGestImagesFond::TTuile {
public:
    // The owner may already have deleted its child label; the pointer is then null and this does
    // nothing.
    ~TTuileQt() override { delete Widget.data(); }
    QPointer<QLabel> Widget;
};

} // namespace

std::unique_ptr<TGestImagesFond::TTuile> TGestImagesFondQt::FabriqueTuile(int gauche, int haut, bool etirer)
{
    if (!proprietaire_)
        return nullptr;
    const QPixmap image = detail::ChargePixmap(Chemin);
    if (image.isNull())
        return nullptr;
    auto tuile = std::make_unique<TTuileQt>();
    tuile->Widget = new QLabel(proprietaire_);
    tuile->Widget->setContentsMargins(0, 0, 0, 0);
    tuile->Widget->setScaledContents(etirer);
    tuile->Widget->setPixmap(image);
    // The label starts at the picture's own size, so `etirer` shows only once the label is
    // resized.
    tuile->Widget->setGeometry(gauche, haut, image.width(), image.height());
    RendInerte(tuile->Widget);
    tuile->Widget->show();
    tuile->Largeur = image.width();
    tuile->Hauteur = image.height();
    return tuile;
}

QLabel* TGestImagesFondQt::DonneWidgetTuile(int i) const
{
    return static_cast<const TTuileQt*>(DonneTuile(i))->Widget;
}
