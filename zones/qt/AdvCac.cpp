#include "zones/qt/AdvCac.h"

#include <QCheckBox>

#include "platform/qt/QtPlatform.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvCac::TAdvCac(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    AvecPolice = true;
    CaseACocher = new QCheckBox(this);
    CaseACocher->setGeometry(0, 0, largeur, hauteur);
    RendInerte(CaseACocher);
    ParentBackground = true;
}

TAdvCac::~TAdvCac()
{
    MasqueMarqueurMobile();
    delete CaseACocher;
}

QWidget* TAdvCac::SupportMarqueur()
{
    return CaseACocher;
}

void TAdvCac::PlaceContenu()
{
    CaseACocher->setGeometry(LargeurBordureGauche, LargeurBordureHaut, LargeurContenu + MargeGauche + MargeDroite,
                             HauteurContenu + MargeHaut + MargeBas);
}

QFont TAdvCac::DonnePolice() const { return CaseACocher->font(); }
void TAdvCac::FixePolice(const QFont& f) { CaseACocher->setFont(f); }

void TAdvCac::AffecteCouleurFond(std::int32_t couleur)
{
    detail::FixeCouleurFond(CaseACocher, CouleurQt(couleur));
    FixeCouleur(couleur);
}

void TAdvCac::AffecteCouleurTexte(std::int32_t couleur)
{
    detail::FixeCouleurTexte(CaseACocher, CouleurQt(couleur));
}

void TAdvCac::AffecteFondProprietaire()
{
    CaseACocher->setAutoFillBackground(false);
    CaseACocher->setPalette(palette());
    ParentBackground = true;
    update();
}

void TAdvCac::AffecteLibelleCase(const std::string& texte)
{
    CaseACocher->setText(plat::VersQString(texte));
}

std::string TAdvCac::DonneLibelleCase() const
{
    return plat::DepuisQString(CaseACocher->text());
}

TAdvControle* CreeControleCaseACocher(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                      int largeur, int hauteur)
{
    auto* c = new TAdvCac(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->show();
    c->setEnabled(false);
    return c;
}
