#pragma once
// The open QRB's modified mark as the formula dialogs set it (the dossier manager's
// MarqueModifie): an installed service (platform/Services.h) that `main` installs. The default
// marks nothing (no dossier manager).
class TServiceQRBFormules {
public:
    virtual ~TServiceQRBFormules() = default;
    virtual void MarqueModifie(bool /*modifie*/) {}
};
