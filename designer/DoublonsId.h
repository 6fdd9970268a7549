#pragma once
// Where the form writer reports duplicate zone identifiers: the duplicate-identifier window
// (designer/qt/FenDoublonsId.h) installs itself; without it reports go nowhere. Header only.
#include <string>

class TRapportDoublons {
public:
    virtual ~TRapportDoublons() = default;
    // Creates and shows the window when it is not open, then adds the row.
    virtual void AjouteDoublon(const std::string& id, const std::string& texte) = 0;
    // Empties the window's list when it is open.
    virtual void VideListe() = 0;
};

inline TRapportDoublons*& RapportDoublons()
{
    static TRapportDoublons* rapport = nullptr;
    return rapport;
}
