#include "zones/qt/AdvCadre.h"

#include <QLabel>
#include <QPushButton>

#include "base/Identifiants.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesCadre.h"
#include "zones/ZoneTypeHTMLCadre.h"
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
    couleurFond_ = couleur;
    FixeCouleur(couleur);
    if (TSurfaceConception* s = DonneFenetreIntegree())
        s->FixeCouleurFond(couleur);
    const QColor inverse = CouleurQt(InverseCouleur(couleur & 0xFFFFFF));
    if (LibelleConteneur)
        detail::FixeCouleurTexte(LibelleConteneur, inverse);
    if (LibelleTitre)
        detail::FixeCouleurTexte(LibelleTitre, inverse);
}

void TAdvCadre::AffecteAccesOuvert(bool ouvert)
{
    ouvert_ = ouvert;
    // Closed, the control and everything on it let the mouse through to the holding surface.
    setAttribute(Qt::WA_TransparentForMouseEvents, !ouvert);
    if (LibelleConteneur)
        LibelleConteneur->setVisible(!ouvert);
    if (LibelleTitre)
        LibelleTitre->setVisible(!ouvert);
}

std::unique_ptr<TBoutonAcces> TAdvCadre::CreeBoutonAcces(TSurfaceConception* proprietaire)
{
    auto* parent = dynamic_cast<QWidget*>(proprietaire);
    if (!parent)
        return nullptr;
    return std::make_unique<TBoutonAccesQt>(parent, proprietaire);
}

TBoutonAccesQt::TBoutonAccesQt(QWidget* parent, TSurfaceConception* surface)
    : Bouton(new QPushButton(TexteZoneQt(textes::zones::cadre::AccesObjets), parent))
{
    QFont f = Bouton->font();
    f.setBold(true);
    Bouton->setFont(f);
    Bouton->setFocusPolicy(Qt::NoFocus);
    Bouton->setGeometry(0, 0, 100, 20);
    // The button is a child of the surface: the surface outlives every click.
    QObject::connect(Bouton, &QPushButton::clicked, Bouton, [surface] { surface->BtnClickObjetCadre(); });
    Bouton->hide();
}

TBoutonAccesQt::~TBoutonAccesQt()
{
    delete Bouton.data();
}

void TBoutonAccesQt::Place(int gauche, int haut)
{
    if (Bouton)
        Bouton->move(gauche, haut);
}

void TBoutonAccesQt::Dimensionne(int largeur, int hauteur)
{
    if (Bouton)
        Bouton->resize(largeur, hauteur);
}

void TBoutonAccesQt::FixeVisible(bool visible)
{
    if (!Bouton)
        return;
    Bouton->setVisible(visible);
    if (visible)
        Bouton->raise();
}

bool TBoutonAccesQt::EstVisible() const
{
    return Bouton && !Bouton->isHidden();
}

int TBoutonAccesQt::DonneGauche() const { return Bouton ? Bouton->x() : 0; }
int TBoutonAccesQt::DonneHaut() const { return Bouton ? Bouton->y() : 0; }
int TBoutonAccesQt::DonneLargeur() const { return Bouton ? Bouton->width() : 0; }
int TBoutonAccesQt::DonneHauteur() const { return Bouton ? Bouton->height() : 0; }

TAdvControle* CreeControleCadre(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                int largeur, int hauteur)
{
    const auto* cadre = dynamic_cast<const TZoneTypeHTMLCadre*>(&zone);
    TSurfaceConception* reference = cadre && cadre->DonneSurfaceReference() ? cadre->DonneSurfaceReference()
                                                                             : proprietaire;
    auto* c = new TAdvCadre(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur, reference, &zone);
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    c->AffecteAccesOuvert(false);
    return c;
}

void InscritAdvCadre(TRegistreZones& r)
{
    r.InscritControle(ZONE_CADRE, CreeControleCadre);
}
