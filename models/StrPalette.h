#pragma once
// The button palette of a palette zone, read from and written to the tpl_palette block of the
// screen's block whose NomCle is the zone's identifier; its buttons' two style formulas are the
// form's "tpl_style_creation" and "tpl_style_toujours" entries of each button's identifier.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/BlocsContenus.h"
#include "zones/ParametresUpload.h"

class TFormulaireQRB;
class TtplBlocQRB;

// A palette button; its upload settings are the base record.
class TStrItemPalette : public TParametresUpload {
public:
    std::string Id;
    contenus::TextesLangues BullesAide;
    std::string NomImageAssociee;
    std::string NomCleLien;
    std::string NomCleAide;
    bool TypeUploadOk = false;
    std::string ShortCut;
    std::string StyleCreation;
    std::string StyleToujours;
    bool Invisible = false;
    bool InhiberSiFormulaireNON = false;
};

class TStrPalette {
public:
    // Loads the palette named `nom` under the block and its buttons' styles from the form (none
    // without a form); on a fresh model.
    void Charge(const TtplBlocQRB* ecran, const TFormulaireQRB* formulaire, const std::string& nom);
    // Writes the model as the palette named `nom` just after the block's tpl_config, replacing
    // the one of that name; the styles of the buttons loaded before and no longer present go.
    void Enregistre(TtplBlocQRB* ecran, TFormulaireQRB* formulaire, const std::string& nom);
    // Removes the palette named `nom` and the styles of the model's buttons.
    void Supprime(TtplBlocQRB* ecran, TFormulaireQRB* formulaire, const std::string& nom) const;

    std::string NomCle;
    std::vector<std::unique_ptr<TStrItemPalette>> Boutons;
    std::int32_t HauteurBouton = 32;
    std::int32_t LargeurBouton = 32;
    std::int32_t IntervalleBoutons = 0;
    float CoefZoomSmartphone = 1.25f;
    std::vector<std::string> IdsCharges;

private:
    static void EnregistreBouton(TtplBlocQRB* palette, TFormulaireQRB* formulaire, const TStrItemPalette& b);
};
