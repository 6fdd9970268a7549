/*
 * Passes the modified mark on to GestionnaireFenetrePerso when one exists.
 */
#include "designer/ServiceQRBModifie.h"

#include "designer/GestionnaireFenetrePerso.h"

void TServiceQRBModifieConcepteur::MarqueModifie(bool modifie)
{
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(modifie);
}
