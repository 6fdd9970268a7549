#include "zones/qt/AdvCadre.h"

#include <QLabel>

#include "base/Identifiants.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/FabriqueSurfaceInterne.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvCadre::TAdvCadre(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                     TSurfaceConception* surfaceExterne, TTableauZoneType* zoneConteneur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    interne_ = plat::Service<TFabriqueSurfaceInterne>().CreeSurfaceInterne(this, gauche, haut, largeur, hauteur);
    Surface = dynamic_cast<QWidget*>(interne_);
    if (!Surface) {
        delete interne_;   // not a widget: nothing would free it
        interne_ = nullptr;
    }
    if (interne_)
        interne_->DonneStructure()->LieAuConteneur(surfaceExterne, zoneConteneur);
    QWidget* support = Surface ? Surface.data() : this;
    LibelleConteneur = detail::NouveauLibelle(support, TexteZoneQt(textes::zones::Conteneur), true);
    LibelleConteneur->move(5, 5);
    ParentBackground = true;
    LibelleTitre = detail::NouveauLibelle(support, QString(), false);
    LibelleTitre->move(5, 22);
    ImagesFond = std::make_unique<TGestImagesFondQt>(support);
}

TAdvCadre::~TAdvCadre()
{
    delete LibelleConteneur.data();
    delete LibelleTitre.data();
    ImagesFond.reset();
    delete Surface.data();
}

TSurfaceConception* TAdvCadre::DonneSurfaceInterne()
{
    return DonneFenetreIntegree();
}

TSurfaceConception* TAdvCadre::DonneFenetreIntegree() const
{
    return Surface ? interne_ : nullptr;
}

void TAdvCadre::PlaceContenu()
{
    if (!Surface)
        return;
    Surface->setGeometry(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut, LargeurContenu,
                         HauteurContenu);
    ImagesFond->DisposeImages(LargeurContenu, HauteurContenu, 0, 0, false);
    if (LibelleConteneur)
        LibelleConteneur->raise();
    if (LibelleTitre)
        LibelleTitre->raise();
}

void TAdvCadre::AffecteTitre(const std::string& texte)
{
    if (!LibelleTitre)
        return;
    LibelleTitre->setText(plat::VersQString(texte));
    LibelleTitre->adjustSize();
}

void TAdvCadre::AffecteCouleurFond(std::int32_t couleur)
{
    FixeCouleur(couleur);
    if (TSurfaceConception* s = DonneFenetreIntegree())
        s->FixeCouleurFond(couleur);
    const QColor inverse = CouleurQt(InverseCouleur(couleur & 0xFFFFFF));
    if (LibelleConteneur)
        detail::FixeCouleurTexte(LibelleConteneur, inverse);
    if (LibelleTitre)
        detail::FixeCouleurTexte(LibelleTitre, inverse);
}
