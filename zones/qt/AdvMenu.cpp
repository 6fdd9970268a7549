/*
 * Lays out a menu's caption, name and item labels by measuring their texts. Ancre redoes the whole
 * layout after a change of size, name or font, while AjouteItem places just the new label from the
 * position kept in finItems_. Labels may hold shortened text, so the whole texts are kept apart
 * and each layout starts from them. The orientation must be set before items are added, because it
 * shapes their captions and setting it lays nothing out.
 */
#include "zones/qt/AdvMenu.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesSuite.h"
#include "zones/qt/MontreControle.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

constexpr int HauteurBarre = 17;   // a horizontal menu's bar
constexpr int HautBarreVerticale = 30;   // where a vertical menu's bar starts
constexpr QPoint PosLibelle{5, 5};
constexpr int GaucheTitre = 50;   // the name, after a caption narrower than the room before it
constexpr int Ecart = 5;   // between the caption and the name

TAdvControleSurface::TForme Forme()
{
    TAdvControleSurface::TForme f;
    f.PosLibelle = PosLibelle;
    f.PosTitre = {GaucheTitre, PosLibelle.y()};
    f.MarqueurSurSurface = false;
    return f;
}

// Gives `l` the text, shortened with an ellipsis when wider than `largeur`, and shows it; the
// label's size for what it shows. Hidden, with its whole text and a size of 0 × 0, when not
// even an ellipsis fits.
QSize Ajuste(QLabel* l, const QString& texte, int largeur)
{
    l->setText(texte);
    QSize t = l->sizeHint();
    if (t.width() > largeur) {
        // The room can be negative when earlier texts already fill the line; the width is held at
        // 0 for the elision, and the test below then hides the label.
        l->setText(QFontMetrics(l->font()).elidedText(texte, Qt::ElideRight, std::max(0, largeur)));
        t = l->sizeHint();
    }
    const bool montre = !l->text().isEmpty() && t.width() <= largeur;
    if (!montre)
        l->setText(texte);
    l->setHidden(!montre);
    return montre ? t : QSize(0, 0);
}

} // namespace

TAdvMenu::TAdvMenu(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleSurface(proprietaire, gauche, haut, largeur, hauteur, std::string(textes::zones::suite::Menu),
                          Forme())
{
    // Taken before the first layout, which may shorten the label's own text.
    libelle_ = Libelle->text();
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
    Ancre();
}

void TAdvMenu::AffecteTitre(const std::string& texte)
{
    titre_ = texte;
    TAdvControleSurface::AffecteTitre(texte);
    Ancre();
}

void TAdvMenu::changeEvent(QEvent* e)
{
    TAdvControleSurface::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        Ancre();
}

void TAdvMenu::Ancre()
{
    // The order matters: the top line sets basLigne_, which bounds the bar, and the bar's size
    // decides which items fit.
    PlaceLigneTitre();
    PlaceBarre();
    finItems_ = 0;
    for (size_t i = 0; i < Items.size(); ++i)
        finItems_ = PlaceItem(i, finItems_);
}

void TAdvMenu::PlaceLigneTitre()
{
    const int largeur = Surface->width();
    const int hauteur = Surface->height();
    const QString nom = plat::VersQString(titre_);
    // An earlier layout may have left shortened texts, so the whole ones are put back before
    // measuring.
    Libelle->setText(libelle_);
    LibelleTitre->setText(nom);
    const int h = std::max(Libelle->sizeHint().height(), LibelleTitre->sizeHint().height());
    // With texts 13 high, a surface of 40 gives y = 5, one of 15 raises the line to y = 2, and one
    // of 10 gives y = 0, where 13 exceeds 10 and both labels are hidden.
    const int y = std::max(0, std::min(PosLibelle.y(), hauteur - h));
    const bool aLaPlace = y + h <= hauteur;
    const QSize libelle = aLaPlace ? Ajuste(Libelle, libelle_, largeur - PosLibelle.x()) : QSize(0, 0);
    Libelle->setGeometry(QRect(QPoint(PosLibelle.x(), y), libelle));
    // A caption 30 wide ends at 40 with the gap, so the name stays at 50; one 48 wide pushes it to
    // 58.
    const int x = std::max(GaucheTitre, libelle.isEmpty() ? 0 : PosLibelle.x() + libelle.width() + Ecart);
    const QSize titre = aLaPlace ? Ajuste(LibelleTitre, nom, largeur - x) : QSize(0, 0);
    LibelleTitre->setGeometry(QRect(QPoint(x, y), titre));
    if (!aLaPlace) {
        Libelle->hide();
        LibelleTitre->hide();
    }
    basLigne_ = Libelle->isHidden() && LibelleTitre->isHidden() ? 0 : y + h;
}

void TAdvMenu::PlaceBarre()
{
    const int hauteur = Surface->height();
    int haut = HautBarreVerticale;
    if (!Vertical)
        haut = hauteur - (Items.empty() ? HauteurBarre : std::max(HauteurBarre, Items.front()->sizeHint().height()));
    // The top line wins over the bar, and the cap at the surface height leaves a bar of height 0,
    // not a negative one, when no room remains.
    haut = std::min(std::max(haut, basLigne_), hauteur);
    BarreItems->setGeometry(0, haut, Surface->width(), hauteur - haut);
}

int TAdvMenu::PlaceItem(size_t i, int pos)
{
    QLabel* l = Items[i];
    const QString& texte = textesItems_[i];
    l->setText(texte);
    const QSize naturel = l->sizeHint();
    const QSize barre = BarreItems->size();
    if (Vertical) {
        const QSize t = pos + naturel.height() <= barre.height() ? Ajuste(l, texte, barre.width()) : QSize(0, 0);
        l->setGeometry(0, pos, barre.width(), naturel.height());
        // Ajuste is skipped when the height does not fit, so the label is hidden here for that
        // case too.
        l->setHidden(t.isEmpty());
        return pos + naturel.height();
    }
    const QSize t = naturel.height() <= barre.height() ? Ajuste(l, texte, barre.width() - pos) : QSize(0, 0);
    l->setGeometry(pos, 0, t.width(), barre.height());
    l->setHidden(t.isEmpty());
    // The natural width is returned even when less is shown, so later items cannot slip into the
    // gap. In a bar 100 wide, items of 60, 60 and 30 start at 0, 60 and 120: the second is
    // shortened to fit 40, or hidden, and the third is hidden.
    return pos + naturel.width();
}

void TAdvMenu::AjouteItem(const std::string& texte)
{
    // The trailing spaces keep side-by-side items apart; stacked ones need none.
    const std::string libelle = Vertical ? " " + texte : " " + texte + "     ";
    QLabel* l = detail::NouveauLibelle(BarreItems, plat::VersQString(libelle), true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ParentBackground = true;
    Items.push_back(l);
    textesItems_.push_back(l->text());
    if (Items.size() == 1) {
        PlaceBarre();   // a horizontal bar takes the items' height when it is more
        finItems_ = 0;
    }
    finItems_ = PlaceItem(Items.size() - 1, finItems_);
}

void TAdvMenu::VideItems()
{
    // Deleting a label also removes it from its parent bar, so Qt does not delete it again. Both
    // vectors are emptied together because PlaceItem indexes them in parallel.
    for (QLabel* l : Items)
        delete l;
    Items.clear();
    textesItems_.clear();
    finItems_ = 0;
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
