#pragma once
// The picture slide show of a slide-show zone, read from and written to the tpl_slide block of
// the screen's block whose NomCle is the zone's identifier.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/BlocsContenus.h"

class TtplBlocQRB;

class TStrItemSlide {
public:
    contenus::TextesLangues Textes;   // captions, "Texte|<code>"
    std::string NomImageAssociee;     // relative to the picture folder
};

class TStrSlide {
public:
    void Charge(const TtplBlocQRB* ecran, const std::string& nom);
    void Enregistre(TtplBlocQRB* ecran, const std::string& nom) const;
    static void Supprime(TtplBlocQRB* ecran, const std::string& nom);
    // The builder's picture folder of a fixed folder: the dossier's work\system folder and
    // RepertoireRelatif; empty when the relative folder would lead out of it.
    std::string CalculeRepertoire() const;
    // The picture folder; before one is known, the fixed folder.
    std::string DonneRepertoireImages() const { return RepertoireImages.empty() ? CalculeRepertoire() : RepertoireImages; }

    std::string NomCle;
    std::vector<std::unique_ptr<TStrItemSlide>> Items;
    bool RepertoireFixeOk = true;
    std::string RepertoireBase = "<REP_DOSSIER_WORK_SYSTEM>";
    std::string RepertoireRelatif;
    std::string RepertoireImages;   // not stored
    std::int16_t TypeSlideShow = 0;   // 0 TYPE_CLASSIQUE, 1 TYPE_3D
    bool DefilementAutomatique = true;
    std::int32_t DelaiAttente = 2000;
    std::int32_t DelaiTransition = 500;
    std::string TypeDefilement = "FONDU";
};
