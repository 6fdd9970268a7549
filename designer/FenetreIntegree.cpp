#include "designer/FenetreIntegree.h"

#include "designer/GestionnaireFenetrePerso.h"
#include "qrb/StructQRB.h"
#include "zones/GestImagesFond.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"

TFenetreIntegree* FenetreIntegreeCourante = nullptr;

TFenetreIntegree::TFenetreIntegree()
{
    Donnees.Fenetre = this;
}

TFenetreIntegree::~TFenetreIntegree()
{
    if (FenetreIntegreeCourante == this)
        FenetreIntegreeCourante = nullptr;
    for (TObjetADeplacer* cadre : Selection)
        delete cadre;
    Selection.clear();
    delete Elastique;
    Elastique = nullptr;
    ZoneCourante = nullptr;
    ZoneSurvolee = nullptr;
    Donnees.VideZones();
    delete ImagesFond;
    ImagesFond = nullptr;
    if (TFormulaireQRB* f = Donnees.Formulaire; f && f->Fenetre == this) {
        f->Fenetre = nullptr;
        f->Surface = nullptr;
    }
}

bool TFenetreIntegree::EstImpression() const
{
    const TStructureQRB* doc = detail::DocumentDe(Donnees.Traitement);
    return doc && doc->Impression;
}

int TFenetreIntegree::DonneHauteurUtile() const
{
    return DonneHauteur() - HauteurPanneauHaut - HauteurPanneauBas;
}

void TFenetreIntegree::MarqueModifie(bool modifie)
{
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(modifie);
}
