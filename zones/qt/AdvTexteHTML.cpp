#include "zones/qt/AdvTexteHTML.h"

#include "platform/Services.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/MontreControle.h"

TAdvTexteHTML::TAdvTexteHTML(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                             const std::string& texte)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
    LargeurContenu = largeur;
    HauteurContenu = hauteur;
    Editeur = plat::Service<TFabriqueEditeurHTML>().CreeEditeur(this, 0, 0, largeur, hauteur, texte);
}

TAdvTexteHTML::~TAdvTexteHTML()
{
    if (Editeur) {
        Editeur->RecupereTexte();
        Editeur.reset();
    }
}

void TAdvTexteHTML::PlaceContenu()
{
    if (QWidget* w = Editeur ? Editeur->DonneWidget() : nullptr)
        w->setGeometry(LargeurBordureGauche + MargeGauche, LargeurBordureHaut + MargeHaut, LargeurContenu,
                       HauteurContenu);
}

void TAdvTexteHTML::ChargeTexte(const std::string& texte)
{
    if (Editeur)
        Editeur->ChargeTexte(texte);
}

std::string TAdvTexteHTML::RecupereTexte()
{
    return Editeur ? Editeur->RecupereTexte() : std::string();
}

TAdvControle* CreeControleTexteHTML(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                    int largeur, int hauteur)
{
    return MontreControle(new TAdvTexteHTML(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur,
                                            std::string()),
                          largeur, hauteur);
}
