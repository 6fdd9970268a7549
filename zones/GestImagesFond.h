#pragma once
// Emulation of a CSS background picture on a control: the picture of a background-image value
// (found among the dossier's pictures), tiled after background-position and background-repeat.
// The widget side makes the tiles (FabriqueTuile).
#include <memory>
#include <string>
#include <vector>

// <dossier>\system\images\ followed by the file name; empty for a name that would leave
// that folder (EstNomRelatifSur).
std::string CheminImageDossier(const std::string& nom);

class TGestImagesFond {
public:
    // One tile laid on the owner; the widget side derives (its destructor frees the widget).
    class TTuile {
    public:
        virtual ~TTuile() = default;
        int Largeur = 0;
        int Hauteur = 0;
    };

    TGestImagesFond() = default;
    virtual ~TGestImagesFond() { VideImages(); }
    TGestImagesFond(const TGestImagesFond&) = delete;
    TGestImagesFond& operator=(const TGestImagesFond&) = delete;

    void VideImages() { tuiles_.clear(); }
    // "", "none", or the dossier's system\images\ and the file name of the CSS URL (empty
    // when that name would leave the folder).
    void AffecteImage(const std::string& valeur);
    void AffectePosition(const std::string& mot) { Position = mot; }
    void AffecteRepetition(const std::string& mot) { Repetition = mot; }
    // Removes the old tiles and lays new ones over W x H from (X0, Y0); true when the tiling
    // ended normally, false when there is no picture or a tile cannot be made.
    bool DisposeImages(int largeur, int hauteur, int gauche, int haut, bool etirer);
    // One tile at (gauche, haut), null when the picture file does not exist or cannot be read.
    TTuile* CreeImage(int gauche, int haut, bool etirer);

    int DonneNombreTuiles() const { return static_cast<int>(tuiles_.size()); }
    const TTuile* DonneTuile(int i) const { return tuiles_[static_cast<size_t>(i)].get(); }

    std::string Chemin;
    std::string Position = "left";
    std::string Repetition = "repeat";

protected:
    // Makes the tile widget on the owner, loaded from Chemin (which exists); null (after the
    // loader's message) when the file cannot be read as a picture.
    virtual std::unique_ptr<TTuile> FabriqueTuile(int gauche, int haut, bool etirer) = 0;

private:
    std::vector<std::unique_ptr<TTuile>> tuiles_;
    std::unique_ptr<TTuile> derniere_;
};
