#pragma once
// The open QRB's modified mark as the inspector sets it, forwarded to the dossier manager;
// `main` installs it as plat::Service<TServiceQRBModifie>().
#include "zones/ServiceInspecteur.h"

class TServiceQRBModifieConcepteur : public TServiceQRBModifie {
public:
    // The open dossier manager's MarqueModifie; nothing while no dossier is open.
    void MarqueModifie(bool modifie) override;
};
