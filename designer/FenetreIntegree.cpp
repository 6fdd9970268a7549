#include "designer/FenetreIntegree.h"

#include "designer/GestionnaireFenetrePerso.h"
#include "qrb/StructQRB.h"

TFenetreIntegree::TFenetreIntegree()
{
    Donnees.Fenetre = this;
}

TFenetreIntegree::~TFenetreIntegree()
{
    Donnees.VideZones();
    if (TFormulaireQRB* f = Donnees.Formulaire; f && f->Fenetre == this) {
        f->Fenetre = nullptr;
        f->Surface = nullptr;
    }
}

int TFenetreIntegree::DonneHauteurUtile() const
{
    return DonneHauteur() - HauteurPanneauHaut - HauteurPanneauBas;
}

void TFenetreIntegree::EffaceSelection(bool, int) {}

void TFenetreIntegree::MarqueModifie(bool modifie)
{
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(modifie);
}
