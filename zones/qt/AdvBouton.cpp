#include "zones/qt/AdvBouton.h"

#include "base/EsBinaire.h"
#include "zones/GestImagesFond.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/AdvImg.h"

TAdvBouton::TAdvBouton(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    AvecPolice = true;
    Image = new TAdvImg(this, 0, 0, 0, 0, false);
}

TAdvBouton::~TAdvBouton()
{
    delete Image;
}

void TAdvBouton::PlaceContenu()
{
    Image->move(LargeurBordureGauche + 1, (height() - Image->height()) / 2);
}

void TAdvBouton::AffecteCouleurFond(std::int32_t couleur)
{
    ParentBackground = false;
    FixeCouleur(couleur);
}

void TAdvBouton::AffecteFondProprietaire()
{
    ParentBackground = true;
    update();
}

void TAdvBouton::AffecteAlignement(int alignement)
{
    Alignement = alignement;
}

void TAdvBouton::ChargeImageFond(const std::string& nomFichier)
{
    if (nomFichier.empty()) {
        Image->ChargeImage(nullptr, true);
        return;
    }
    const std::string chemin = CheminImageDossier(nomFichier);
    if (TEsBinaire(chemin).Existe())
        Image->ChargeImage(&chemin, false);
}

TAdvControle* CreeControleBouton(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                 int largeur, int hauteur)
{
    auto* c = new TAdvBouton(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    c->setEnabled(false);
    return c;
}
