#include "designer/qt/ProprietesFormulaireQt.h"

#include "designer/FenetreIntegree.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "platform/Pompe.h"
#include "qrb/StructQRB.h"

bool ActiveProprietes(TFenetreIntegree& fenetre)
{
    const TStructFenetreIntegree* d = fenetre.DonneStructure();
    if (!d->EstInterieure && d->Formulaire && d->Formulaire->Document)
        ActiveFenetre(d->Formulaire->Document->Visionneur, &fenetre);
    return fenetre.EditeProprietes();
}

void TServiceRedessinCompletQt::PosteRedessinComplet()
{
    // The document is looked up when the call runs: it may have been closed meanwhile.
    plat::PosteAppel([] {
        if (StructureQRBCourante)
            Construit(StructureQRBCourante->Visionneur, 0, nullptr, nullptr, 0);
    });
}
