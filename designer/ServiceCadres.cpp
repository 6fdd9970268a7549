/*
 * Turns a grip kind into a pointer shape, opposite corners and opposite edges sharing one, and
 * hands it to the design window.
 */
#include "designer/ServiceCadres.h"

FormeCurseur FormePoignee(int typePoignee)
{
    using namespace poignee;
    switch (typePoignee) {
    case HautGauche:
    case BasDroite:
        return FormeCurseur::DiagonaleNOSE;
    case HautDroite:
    case BasGauche:
        return FormeCurseur::DiagonaleNESO;
    case HautMilieu:
    case BasMilieu:
        return FormeCurseur::Verticale;
    case MilieuGauche:
    case MilieuDroite:
        return FormeCurseur::Horizontale;
    case Deplacement:
        return FormeCurseur::Croix;
    default:
        return FormeCurseur::Defaut;
    }
}

void TServiceCadresFenetre::FixeCurseur(TSurfaceConception& fenetre, int typePoignee)
{
    // The cast gives null for another kind of surface, which is then left alone.
    if (auto* f = dynamic_cast<TFenetreIntegree*>(&fenetre))
        f->FixeCurseur(FormePoignee(typePoignee));
}
