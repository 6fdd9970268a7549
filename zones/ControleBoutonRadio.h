#pragma once
// What the radio-button zone asks of its design control beyond the operations every control
// has (zones/AdvControle.h): its inner group of buttons. The zone reaches it with dynamic_cast
// and does without when the control lacks it.
#include <string>

class TControleBoutonRadio {
public:
    virtual ~TControleBoutonRadio() = default;
    // Builds the inner group again, framed or not, one column, no item.
    virtual void CreeGroupeRadios(bool encadre) = 0;
    virtual bool EstEncadre() const = 0;
    // Number of columns of the group (at least 1).
    virtual void AffecteColonnes(int colonnes) = 0;
    virtual int DonneColonnes() const = 0;
    virtual void VideItems() = 0;
    // One button captioned with an 8-bit text, after the others.
    virtual void AjouteItem(const std::string& texte) = 0;
    virtual int DonneNombreItems() const = 0;
};
