#include "zones/qt/AdvBouton.h"

#include "base/EsBinaire.h"
#include "zones/GestImagesFond.h"
#include "zones/qt/AdvImg.h"

TAdvBouton::TAdvBouton(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    AvecPolice = true;
    Image = new TAdvImg(this, 0, 0, 0, 0);
}

TAdvBouton::~TAdvBouton()
{
    delete Image;
}

void TAdvBouton::PlaceContenu()
{
    Image->move(LargeurBordureGauche + 1, (height() - Image->height()) / 2);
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
