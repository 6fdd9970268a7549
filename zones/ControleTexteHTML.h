#pragma once
// What the HTML-text zone asks of its design control beyond TControleTexteHTML
// (zones/ControlesSuite.h): the "Paramétrage" button it keeps on the surface that holds it.
#include <memory>

class TBoutonAcces;
class TSurfaceConception;

class TControleBoutonParametrage {
public:
    virtual ~TControleBoutonParametrage() = default;
    // A new hidden button on `proprietaire` at (0, 0), 80 x 20, captioned "Paramétrage"; a click
    // calls proprietaire->BtnClickObjetTexteHTML(). Null when the surface is no widget.
    virtual std::unique_ptr<TBoutonAcces> CreeBoutonParametrage(TSurfaceConception* proprietaire) = 0;
};
