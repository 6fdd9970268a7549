#pragma once
// Where the form writer reports duplicate zone identifiers: an installed service
// (plat::Service<TRapportDoublons>()); the duplicate-identifier window
// (designer/qt/FenDoublonsId.h) implements it. By default reports go nowhere.
#include <string>

class TRapportDoublons {
public:
    virtual ~TRapportDoublons() = default;
    // Creates and shows the window when it is not open, then adds the row.
    virtual void AjouteDoublon(const std::string& /*id*/, const std::string& /*texte*/) {}
    // Empties the window's list when it is open.
    virtual void VideListe() {}
};
