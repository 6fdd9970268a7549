#pragma once
// The open QRB's modified flag as dialogs set it (the dossier manager's MarqueModifie): an
// installed service (platform/Services.h) that `main` installs. The default marks nothing (no
// dossier manager).
class TServiceQRBModifie {
public:
    virtual ~TServiceQRBModifie() = default;
    virtual void MarqueModifie(bool /*modifie*/) {}
};
