/*
 * Swaps the globally current document for the life of one object: the constructor saves the old
 * pointer and modified flag and then installs the new document, and the destructor puts both back.
 * Nested objects must be destroyed in reverse order.
 */
#include "models/DocumentSurSurface.h"

#include "designer/FenetreIntegree.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ServicesGestionnaire.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

// The initialisers run before the body, so the pointer and the flag are saved before ChargeQRB can
// change the manager's state.
TDocumentSurSurface::TDocumentSurSurface(TStructureQRB& document)
    : precedent_(StructureQRBCourante), modifie_(GestionnaireFenetrePerso && GestionnaireFenetrePerso->EstModifie())
{
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->ChargeQRB(document.NomFichier, &document);
    StructureQRBCourante = &document;
}

TDocumentSurSurface::~TDocumentSurSurface()
{
    StructureQRBCourante = precedent_;
    FenetreIntegreeCourante = nullptr;
    if (!GestionnaireFenetrePerso)
        return;
    if (precedent_) {
        const int type = precedent_->DonneTypePage();
        GestionnaireFenetrePerso->FixeTypeQRBOuvert(static_cast<short>(type));
        if (type == PAGE_ECRAN)
            plat::Service<TServicesGestionnaire>().ConstruitVue(*precedent_);
    }
    GestionnaireFenetrePerso->MarqueModifie(modifie_);
}
