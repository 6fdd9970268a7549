/*
 * Shows a database field as a name label over background tiles, with a marker image in the bottom
 * right corner. The registry's factory makes the control with a default name; the text, font and
 * colour setters then act on the label, and the background colour on the control as well.
 * PlaceContenu sets positions and stacking together, so it has to run after a change of size for
 * the marker to stay in its corner.
 */
#include "zones/qt/AdvChampRetour.h"

#include <QLabel>

#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/TextesChamp.h"
#include "zones/qt/ImagesControles.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvChampRetour::TAdvChampRetour(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                                 const std::string& nomChamp)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    // With this flag the base class reads and sets the zone's font through DonnePolice and
    // FixePolice, which go to the label; without it DonnePoliceZone returns false.
    AvecPolice = true;
    Libelle = detail::NouveauLibelle(this, plat::VersQString(nomChamp), false);
    Libelle->move(0, 0);
    const QPixmap image = plat::Service<TImagesControles>().ImageRepere();
    Repere = new QLabel(this);
    Repere->setContentsMargins(0, 0, 0, 0);
    Repere->setPixmap(image);
    Repere->setGeometry(0, 0, image.width(), image.height());
    RendInerte(Repere);
    ImagesFond = std::make_unique<TGestImagesFondQt>(this);
}

TAdvChampRetour::~TAdvChampRetour()
{
    ImagesFond.reset();
    delete Libelle;
    delete Repere;
}

void TAdvChampRetour::PlaceContenu()
{
    if (!Impression)
        Libelle->move(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut);
    // A 100 by 40 control with a 12 by 12 marker puts it at (88, 28). The raises come last, label
    // then marker, so that neither the tiles nor a long name cover the marker.
    Repere->move(width() - Repere->width(), height() - Repere->height());
    ImagesFond->DisposeImages(LargeurContenu, HauteurContenu, 0, 0, false);
    detail::MonteAuDessus(Libelle);
    detail::MonteAuDessus(Repere);
}

QFont TAdvChampRetour::DonnePolice() const { return Libelle->font(); }

void TAdvChampRetour::FixePolice(const QFont& f)
{
    Libelle->setFont(f);
    // The label sits in no layout, so its box must be refitted by hand or a larger font would be
    // cut off.
    Libelle->adjustSize();
}

void TAdvChampRetour::AffecteTexte(const std::string& texte)
{
    Libelle->setText(plat::VersQString(texte));
    Libelle->adjustSize();
}

std::string TAdvChampRetour::DonneTexte() const
{
    return plat::DepuisQString(Libelle->text());
}

void TAdvChampRetour::AffecteCouleurFond(std::int32_t couleur)
{
    detail::FixeCouleurFond(Libelle, CouleurQt(couleur));
    FixeCouleur(couleur);
}

void TAdvChampRetour::AffecteCouleurTexte(std::int32_t couleur)
{
    detail::FixeCouleurTexte(Libelle, CouleurQt(couleur));
}

void TAdvChampRetour::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    if (detail::AlignementHorizontal(alignement, a))
        Libelle->setAlignment(a | Qt::AlignTop);
}

void TAdvChampRetour::AffecteBorduresImpression()
{
    LargeurBordureGauche = LargeurBordureDroite = LargeurBordureHaut = LargeurBordureBas = 1;
    FixeEpaisseursPanneaux(1, 1, 1, 1);
    const std::int32_t gris = CouleurRGB(0xC0, 0xC0, 0xC0);
    ColorePanneaux(gris, gris, gris, gris);
}

void TAdvChampRetour::AffecteFondParent(bool parent)
{
    ParentBackground = parent;
    // The base paintEvent skips its fill when ParentBackground is set; a label still filling its
    // own box would leave a coloured patch over the parent's background.
    if (parent)
        Libelle->setAutoFillBackground(false);
    update();
}

TAdvControle* CreeControleChampRetour(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                      int largeur, int hauteur)
{
    auto* c = new TAdvChampRetour(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur,
                                  std::string(textes::zones::champ::NomChampDefaut));
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    c->setEnabled(false);
    return c;
}

void InscritAdvChampRetour(TRegistreZones& r)
{
    r.InscritControle(ZONE_CHAMP, CreeControleChampRetour);
}
