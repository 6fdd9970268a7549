#pragma once
// What the image zone asks of its design control beyond the common operations: the picture and
// the legend shown while it has none. The picture control implements it.
#include <string>

class TControleImage {
public:
    virtual ~TControleImage() = default;
    // Loads the picture at the path ("\" allowed); null or empty empties the control. A file
    // that exists but cannot be read is reported through the message service.
    virtual void ChargeImage(const std::string* chemin, bool etirer) = 0;
    // Legend of an empty control: "Image Vide", or the variable and its formula.
    virtual void AfficheLegende(const std::string* variable, const std::string& formule) = 0;
    // True while no picture is shown.
    virtual bool EstVide() const = 0;
    // Size of the picture held, in pixels (0 x 0 when none).
    virtual void DonneTailleImage(int& largeur, int& hauteur) const = 0;
};
