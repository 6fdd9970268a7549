#include "zones/qt/AdvLibelle.h"

#include <QLabel>

#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvLibelle::TAdvLibelle(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                         const std::string& texte)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    AvecPolice = true;
    Libelle = new detail::TLibelleControle(plat::VersQString(texte), this);
    Libelle->setGeometry(0, 0, largeur, hauteur);
    Libelle->setAutoFillBackground(false);
    Libelle->setWordWrap(true);
    Libelle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RendInerte(Libelle);
    ParentBackground = true;
    ImagesFond = std::make_unique<TGestImagesFondQt>(this);
}

TAdvLibelle::~TAdvLibelle()
{
    ImagesFond.reset();
    delete Libelle;
}

void TAdvLibelle::PlaceContenu()
{
    if (Impression)
        Libelle->setGeometry(0, 0, LargeurContenu, HauteurContenu);
    else
        Libelle->setGeometry(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut,
                             LargeurContenu + MargeGauche + MargeDroite, HauteurContenu + MargeHaut + MargeBas);
    ImagesFond->DisposeImages(LargeurContenu, HauteurContenu, 0, 0, false);
    detail::MonteAuDessus(Libelle);
    PlacePanneaux();
}

QFont TAdvLibelle::DonnePolice() const { return Libelle->font(); }
void TAdvLibelle::FixePolice(const QFont& f) { Libelle->setFont(f); }
void TAdvLibelle::AffecteTexte(const std::string& texte) { Libelle->setText(plat::VersQString(texte)); }
std::string TAdvLibelle::DonneTexte() const { return plat::DepuisQString(Libelle->text()); }

void TAdvLibelle::AffecteCouleurFond(std::int32_t couleur)
{
    detail::FixeCouleurFond(Libelle, CouleurQt(couleur));
    FixeCouleur(couleur);
}

void TAdvLibelle::AffecteCouleurTexte(std::int32_t couleur)
{
    detail::FixeCouleurTexte(Libelle, CouleurQt(couleur));
}

void TAdvLibelle::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    if (detail::AlignementHorizontal(alignement, a))
        Libelle->setAlignment(a | Qt::AlignTop);
}

void TAdvLibelle::AffecteBorduresImpression(bool gauche, bool droite, bool haut, bool bas)
{
    LargeurBordureGauche = LargeurBordureDroite = LargeurBordureHaut = LargeurBordureBas = 1;
    FixeEpaisseursPanneaux(gauche ? 1 : 0, haut ? 1 : 0, droite ? 1 : 0, bas ? 1 : 0);
}

void TAdvLibelle::AffecteFondParent(bool parent)
{
    ParentBackground = parent;
    if (parent)
        Libelle->setAutoFillBackground(false);
    update();
}

std::int32_t TAdvLibelle::DonneCouleurProprietaire() const
{
    const QWidget* p = parentWidget();
    const QColor c = p ? p->palette().color(QPalette::Window) : QColor(Qt::white);
    return CouleurRGB(c.red(), c.green(), c.blue());
}

TAdvControle* CreeControleLibelle(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                  int largeur, int hauteur)
{
    auto* c = new TAdvLibelle(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur, std::string());
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    c->setEnabled(false);
    return c;
}

void InscritAdvLibelle(TRegistreZones& r)
{
    r.InscritControle(ZONE_LIBELLE, CreeControleLibelle);
}
