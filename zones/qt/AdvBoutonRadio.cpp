/*
 * Builds a zone's radio buttons as real Qt buttons inside one group box. CreeGroupeRadios makes
 * the box and starts from an empty list in one column; AjouteItem then adds the buttons, and
 * PlaceItems recomputes their places when an item is added or the column count or size changes.
 * The registry gets the control through a factory that creates the framed group at once.
 */
#include "zones/qt/AdvBoutonRadio.h"

#include <algorithm>

#include <QGroupBox>
#include <QRadioButton>
#include <QResizeEvent>

#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/MontreControle.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

constexpr int MargeGroupe = 6;
constexpr int HauteurItem = 20;

} // namespace

TAdvBoutonRadio::TAdvBoutonRadio(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    AvecPolice = true;
}

TAdvBoutonRadio::~TAdvBoutonRadio()
{
    delete GroupeRadios;
}

void TAdvBoutonRadio::CreeGroupeRadios(bool encadre)
{
    // The buttons are children of the old group and die with it, so the list is emptied too. The
    // column count also goes back to 1: AffecteColonnes has to come after this call.
    items_.clear();
    delete GroupeRadios;
    encadre_ = encadre;
    colonnes_ = 1;
    GroupeRadios = new QGroupBox(this);
    if (!encadre) {
        GroupeRadios->setFlat(true);
        GroupeRadios->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    }
    GroupeRadios->setGeometry(rect());
    RendInerte(GroupeRadios);
    GroupeRadios->show();
}

void TAdvBoutonRadio::AffecteColonnes(int colonnes)
{
    // At least 1, since PlaceItems divides by this count.
    colonnes_ = std::max(1, colonnes);
    PlaceItems();
}

void TAdvBoutonRadio::VideItems()
{
    // A button already destroyed reads as null through its QPointer, and deleting null does
    // nothing. The group itself stays.
    for (const QPointer<QRadioButton>& b : items_)
        delete b.data();
    items_.clear();
}

void TAdvBoutonRadio::AjouteItem(const std::string& texte)
{
    // Without a group yet, one is made with the current frame setting.
    if (!GroupeRadios)
        CreeGroupeRadios(encadre_);
    auto* b = new QRadioButton(plat::VersQString(texte), GroupeRadios);
    RendInerte(b);
    b->show();
    items_.emplace_back(b);
    PlaceItems();
}

QString TAdvBoutonRadio::DonneItem(int i) const
{
    if (i < 0 || i >= static_cast<int>(items_.size()) || !items_[static_cast<size_t>(i)])
        return {};
    return items_[static_cast<size_t>(i)]->text();
}

void TAdvBoutonRadio::PlaceItems()
{
    if (!GroupeRadios)
        return;
    // In a group 212 wide with two columns, each column is (212 - 12) / 2 = 100 wide; item 3 then
    // falls in column 1 of row 1, at (106, 26).
    const int largeur = std::max(1, (GroupeRadios->width() - 2 * MargeGroupe) / colonnes_);
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i])
            continue;
        const int n = static_cast<int>(i);
        items_[i]->setGeometry(MargeGroupe + (n % colonnes_) * largeur, MargeGroupe + (n / colonnes_) * HauteurItem,
                               largeur, HauteurItem);
    }
}

void TAdvBoutonRadio::AffecteCouleurTexte(std::int32_t couleur)
{
    if (!GroupeRadios)
        return;
    detail::FixeCouleurTexte(GroupeRadios, CouleurQt(couleur));
    for (const QPointer<QRadioButton>& b : items_)
        if (b)
            detail::FixeCouleurTexte(b, CouleurQt(couleur));
}

void TAdvBoutonRadio::FixeTailleWidget(int largeur, int hauteur)
{
    TAdvControleQt::FixeTailleWidget(largeur, hauteur);
    // Done here as well as in resizeEvent, because Qt holds the resize event back while a widget
    // is hidden.
    if (GroupeRadios)
        GroupeRadios->setGeometry(rect());
    PlaceItems();
}

void TAdvBoutonRadio::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (GroupeRadios)
        GroupeRadios->setGeometry(rect());
    PlaceItems();
}

namespace {

// The radio-button zone's control with its group framed (the zone's default).
TAdvControle* CreeControleBoutonRadio(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                      int largeur, int hauteur)
{
    auto* c = new TAdvBoutonRadio(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->CreeGroupeRadios(true);
    return MontreControle(c, largeur, hauteur);
}

} // namespace

void InscritAdvBoutonRadio(TRegistreZones& r)
{
    r.InscritControle(ZONE_BOUTON_RADIO, CreeControleBoutonRadio);
}
