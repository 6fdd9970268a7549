#include "zones/qt/AdvSaisie.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/qt/QtPlatform.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/AdvImg.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvSaisie::TAdvSaisie(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, !ThemeAncienStyle())
{
    AvecPolice = true;
    if (!ThemeAncienStyle())
        return;
    Saisie = new QLineEdit(this);
    Saisie->setGeometry(0, 0, largeur, Saisie->sizeHint().height());
    RendInerte(Saisie);
    Libelle = detail::NouveauLibelle(this, QString(), false);
    Libelle->move(0, 0);
    ParentBackground = true;
    Image = new TAdvImg(this, 0, 0, 0, 0);
}

TAdvSaisie::~TAdvSaisie()
{
    delete Image;
    delete Libelle;
    delete Saisie;
}

void TAdvSaisie::PlaceContenu()
{
    if (!ThemeAncienStyle() || !Saisie)
        return;
    const int H = DonneHauteurTotale();
    int x = LargeurBordureGauche;
    int partLibelle = 0;
    if (!Libelle->text().isEmpty()) {
        Libelle->adjustSize();
        const int haut = Saisie->height() > Libelle->height() ? (H - Libelle->height()) / 2
                                                                : LargeurBordureHaut + MargeHaut;
        Libelle->move(x, haut);
        partLibelle = Libelle->width() + 5;
        x += partLibelle;
    }
    Saisie->move(x, (H - Saisie->height()) / 2);
    const bool avecImage = Image && !Image->EstVide();
    const QPixmap image = avecImage ? Image->DonneImage() : QPixmap();
    const int partImage = avecImage ? image.width() + 5 : 0;
    Saisie->resize(LargeurContenu + MargeGauche + MargeDroite - (partLibelle + 1) - partImage, Saisie->height());
    if (avecImage) {
        Image->resize(image.width(), image.height());
        if (Image->Image)
            Image->Image->resize(image.width(), image.height());
        Image->move(Saisie->x() + Saisie->width() + 5, (H - image.height()) / 2);
    }
}

QFont TAdvSaisie::DonnePolice() const
{
    return ThemeAncienStyle() && Saisie ? Saisie->font() : font();
}

void TAdvSaisie::FixePolice(const QFont& f)
{
    if (ThemeAncienStyle() && Saisie) {
        Saisie->setFont(f);
        Saisie->resize(Saisie->width(), Saisie->sizeHint().height());
    } else {
        setFont(f);
    }
}

void TAdvSaisie::AffecteTexte(const std::string& texte)
{
    if (ThemeAncienStyle()) {
        if (Saisie)
            Saisie->setText(plat::VersQString(texte));
    } else {
        FixeCaption(" " + texte);
    }
}

void TAdvSaisie::AffecteCouleurFond(std::int32_t couleur)
{
    FixeCouleur(couleur);
}

void TAdvSaisie::AffecteCouleurTexte(std::int32_t couleur)
{
    if (ThemeAncienStyle()) {
        if (Saisie)
            detail::FixeCouleurTexte(Saisie, CouleurQt(couleur));
    } else {
        detail::FixeCouleurTexte(this, CouleurQt(couleur));
    }
}

void TAdvSaisie::AffecteAlignement(int alignement)
{
    Qt::Alignment a;
    if (!detail::AlignementHorizontal(alignement, a))
        return;
    if (ThemeAncienStyle()) {
        if (Saisie)
            Saisie->setAlignment(a | Qt::AlignVCenter);
    } else {
        AlignementCaption = a;
        update();
    }
}

std::string TAdvSaisie::DonneTexteLibelle() const
{
    return Libelle ? plat::DepuisQString(Libelle->text()) : std::string();
}

bool TAdvSaisie::DonnePoliceLibelle(TPoliceZone& police) const
{
    if (!Libelle)
        return false;
    PoliceZone(Libelle->font(), police, logicalDpiY());
    return true;
}

void TAdvSaisie::AffectePoliceLibelle(const TPoliceZone& police)
{
    if (!Libelle)
        return;
    Libelle->setFont(PoliceQt(police, logicalDpiY()));
    Libelle->adjustSize();
}

int TAdvSaisie::DonneHauteurLibelle() const
{
    return Libelle ? Libelle->height() : 0;
}

TAdvControle* CreeControleSaisie(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                 int largeur, int hauteur)
{
    auto* c = new TAdvSaisie(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    c->setEnabled(false);
    return c;
}
