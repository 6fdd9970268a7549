#pragma once
// What the further zone types ask of their design controls beyond the operations every control
// has (zones/AdvControle.h). The widget controls implement these; a zone reaches them with
// dynamic_cast and does without when its control lacks them. Texts are 8-bit.
#include <cstdint>
#include <string>
#include <vector>

// A control with a second label that names its zone (its identifier).
class TControleTitre {
public:
    virtual ~TControleTitre() = default;
    virtual void AffecteTitre(const std::string& texte) = 0;
    virtual std::string DonneTitre() const = 0;
};

// The line: a bar (coloured with AffecteCouleurFond), horizontal or vertical.
class TControleLigne {
public:
    virtual ~TControleLigne() = default;
    virtual void AffecteVerticale(bool verticale) = 0;
    virtual bool EstVerticale() const = 0;
};

// The simple frame: all four borders one pixel thick, light grey until coloured.
class TControleCadreSimple {
public:
    virtual ~TControleCadreSimple() = default;
    virtual void AffecteBorduresImpression() = 0;
};

// The HTML text's control, with its embedded editor.
class TControleTexteHTML {
public:
    virtual ~TControleTexteHTML() = default;
    // Gives the editor a new text.
    virtual void ChargeTexte(const std::string& texte) = 0;
    // The text the editor holds now.
    virtual std::string RecupereTexte() = 0;
};

// The menu: a caption, the menu's name and one label per top-level item.
class TControleMenu {
public:
    virtual ~TControleMenu() = default;
    // Set before the items are added.
    virtual void AffecteVertical(bool vertical) = 0;
    virtual void AjouteItem(const std::string& texte) = 0;
    virtual void VideItems() = 0;
};

// What the palette's control shows of a button-palette model: one picture per button, in
// order, of the palette's button size and spacing (pixels).
struct TApercuPalette {
    std::vector<std::string> Images;   // file names in the dossier's system\images folder
    std::int32_t LargeurBouton = 32;
    std::int32_t HauteurBouton = 32;
    std::int32_t IntervalleBoutons = 0;
};

class TControlePalette {
public:
    virtual ~TControlePalette() = default;
    virtual void AfficheBoutons(const TApercuPalette& palette) = 0;
};

// What the slide show's control shows of a slide-show model: the first picture of a fixed
// folder, else its caption.
struct TApercuSlide {
    bool RepertoireFixeOk = false;
    std::string Repertoire;   // the resolved picture folder, without a final "\"
    std::vector<std::string> Images;   // file names in that folder
};

class TControleSlide {
public:
    virtual ~TControleSlide() = default;
    virtual void AfficheSlide(const TApercuSlide& slide) = 0;
};

// The embedded processing step: SQL or list/form caption and the step's name.
class TControleTraitementIntegre {
public:
    virtual ~TControleTraitementIntegre() = default;
    virtual void AffecteModeSQL(bool sql) = 0;
    virtual void AffecteNomTraitement(const std::string& texte) = 0;
};

// The chart: its caption and preview picture by chart type.
class TControleGraphique {
public:
    virtual ~TControleGraphique() = default;
    virtual void AfficheTypeGraphique(const std::string& type, const std::string& sousType, bool horizontal) = 0;
    // The identifier after "Nom clé :".
    virtual void AffecteNomCle(const std::string& texte) = 0;
};

// The record-navigation buttons: four (shown, picture path) pairs in the order first,
// previous, next, last.
class TControleMagnetoscope {
public:
    virtual ~TControleMagnetoscope() = default;
    virtual void AfficheBoutons(bool debut, const std::string& imageDebut, bool precedent,
                                const std::string& imagePrecedent, bool suivant, const std::string& imageSuivant,
                                bool fin, const std::string& imageFin) = 0;
};

// The file name of a chart's preview picture (in the program's "images" folder); empty when
// no row of the preview table matches.
std::string FichierApercuGraphique(const std::string& type, const std::string& sousType, bool horizontal);
