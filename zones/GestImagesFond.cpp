/*
 * Lays a control's CSS background picture as a set of tiles. AffecteImage reduces a
 * background-image value to a path in the open dossier's pictures folder, and DisposeImages then
 * lays tiles from that path according to the Position and Repetition words, so these are set
 * first. Tiles come from the derived class's FabriqueTuile through CreeImage, which leaves the new
 * one in derniere_ until DisposeImages moves it into tuiles_ or drops it.
 */
#include "zones/GestImagesFond.h"

#include "base/AnalyseFichier.h"
#include "base/Chaines.h"
#include "base/EsBinaire.h"
#include "dossier/DossierOuvert.h"

std::string CheminImageDossier(const std::string& nom)
{
    if (!EstNomRelatifSur(nom))
        return {};
    return JoinChemin(DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string(), "system\\images\\" + nom);
}

void TGestImagesFond::AffecteImage(const std::string& valeur)
{
    if (valeur.empty() || valeur == "none") {
        Chemin = valeur;
        return;
    }
    // Only the file name survives: url("../images/fond.png") becomes ../images/fond.png, then
    // fond.png.
    std::string v = RemplaceTout(valeur, "url(", "");
    v = RemplaceTout(v, "\"", "");
    v = RemplaceTout(v, ")", "");
    const size_t barre = v.rfind('/');
    Chemin = CheminImageDossier(barre == std::string::npos ? v : v.substr(barre + 1));
}

TGestImagesFond::TTuile* TGestImagesFond::CreeImage(int gauche, int haut, bool etirer)
{
    if (!TEsBinaire(Chemin).Existe())
        return nullptr;
    derniere_ = FabriqueTuile(gauche, haut, etirer);
    return derniere_.get();
}

bool TGestImagesFond::DisposeImages(int W, int H, int X0, int Y0, bool etirer)
{
    VideImages();
    if (Chemin.empty() || Chemin == "none")
        return false;
    // Lays one tile and keeps it; null when none can be made.
    auto pose = [&](int x, int y) -> TTuile* {
        if (!CreeImage(x, y, etirer))
            return nullptr;
        tuiles_.push_back(std::move(derniere_));
        return tuiles_.back().get();
    };
    if (Repetition == "repeat") {
        int x = X0, y = Y0;
        for (;;) {
            // The tile is laid before the edge test: with W = 100, X0 = 0 and tiles 40 wide, they
            // go at 0, 40, 80 and 120, and the last one ends the row.
            const TTuile* t = pose(x, y);
            if (!t)
                return false;
            // A picture without width ends the row, one without height the tiling.
            if (x > W || t->Largeur <= 0) {
                if (y > H || t->Hauteur <= 0)
                    return true;
                x = X0;
                y += t->Hauteur;
            } else {
                x += t->Largeur;
            }
        }
    }
    // This tile only measures the picture; it is freed before the real ones are laid and does not
    // enter tuiles_.
    if (!CreeImage(0, 0, etirer))
        return false;
    const int w = derniere_->Largeur, h = derniere_->Hauteur;
    derniere_.reset();
    int x = X0, y = Y0;
    // A word outside this list keeps the picture at (X0, Y0).
    if (Position == "left") {
        y = (H - h) / 2;
    } else if (Position == "center") {
        x = (W - w) / 2;
        y = (H - h) / 2;
    } else if (Position == "bottom") {
        x = (W - w) / 2;
        y = H - h;
    } else if (Position == "top") {
        x = (W - w) / 2;
    } else if (Position == "right") {
        x = W - w;
        y = (H - h) / 2;
    }
    if (Repetition == "repeat-x") {
        for (x = X0;; x += w) {
            if (!pose(x, y))
                return false;
            if (x > W || w <= 0)
                return true;
        }
    }
    if (Repetition == "repeat-y") {
        for (y = Y0;; y += h) {
            if (!pose(x, y))
                return false;
            if (y > H || h <= 0)
                return true;
        }
    }
    return pose(x, y) != nullptr;
}
