#include "zones/qt/AdvBoutonRadio.h"

#include <QGroupBox>
#include <QResizeEvent>

#include "zones/qt/OutilsControlesQt.h"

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
    delete GroupeRadios;
    GroupeRadios = new QGroupBox(this);
    if (!encadre) {
        GroupeRadios->setFlat(true);
        GroupeRadios->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    }
    GroupeRadios->setGeometry(rect());
    RendInerte(GroupeRadios);
    GroupeRadios->show();
}

void TAdvBoutonRadio::AffecteCouleurTexte(std::int32_t couleur)
{
    if (GroupeRadios)
        detail::FixeCouleurTexte(GroupeRadios, CouleurQt(couleur));
}

void TAdvBoutonRadio::FixeTailleWidget(int largeur, int hauteur)
{
    TAdvControleQt::FixeTailleWidget(largeur, hauteur);
    if (GroupeRadios)
        GroupeRadios->setGeometry(rect());
}

void TAdvBoutonRadio::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (GroupeRadios)
        GroupeRadios->setGeometry(rect());
}
