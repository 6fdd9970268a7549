/*
 * Translates between Qt colours and integers with red in the low byte, for the system dialog and
 * for the swatch that displays a colour.
 */
#include "inspector/qt/DialogueCouleurSysteme.h"

#include <QColorDialog>
#include <QPalette>

namespace {

QColor VersQColor(std::int32_t c)
{
    return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

} // namespace

std::optional<std::int32_t> TDialogueCouleurSysteme::Choisit(QWidget* proprietaire, std::int32_t couleur)
{
    const QColor choix = QColorDialog::getColor(VersQColor(couleur), proprietaire);
    // Qt returns an invalid colour when the dialog is cancelled.
    if (!choix.isValid())
        return std::nullopt;
    return choix.red() | (choix.green() << 8) | (choix.blue() << 16);
}

TPastilleCouleur::TPastilleCouleur(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    FixeCouleur(0);
}

void TPastilleCouleur::FixeCouleur(std::int32_t couleur)
{
    // Keeps the three colour bytes only: 0x010000FF is stored as 0x0000FF, red.
    couleur_ = couleur & 0xFFFFFF;
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(couleur_));
    setPalette(p);
}
