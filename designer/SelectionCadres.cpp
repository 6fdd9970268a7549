/*
 * Keeps a window's selected frames in two parallel vectors, owners in cadres_ and raw pointers in
 * vue_, changed together so that their indexes match. Ajoute takes from reserve_ before building a
 * frame; Retire and Rend feed it.
 */
#include "designer/SelectionCadres.h"

#include <algorithm>

#include "zones/ObjetADeplacer.h"

TSelectionCadres::TSelectionCadres(TSurfaceConception& fenetre) : fenetre_(fenetre) {}

TSelectionCadres::~TSelectionCadres() = default;

TObjetADeplacer* TSelectionCadres::Ajoute(TTableauZoneType* zone, int gauche, int haut, int largeur, int hauteur)
{
    std::unique_ptr<TObjetADeplacer> cadre;
    if (reserve_.empty()) {
        cadre = std::make_unique<TObjetADeplacer>(gauche, haut, largeur, hauteur, zone, &fenetre_);
    } else {
        cadre = std::move(reserve_.back());
        reserve_.pop_back();
        cadre->Reprend(gauche, haut, largeur, hauteur, zone);
    }
    Empile(std::move(cadre));
    return vue_.back();
}

void TSelectionCadres::Retire(const TObjetADeplacer* cadre)
{
    auto place = std::find(vue_.begin(), vue_.end(), cadre);
    if (!cadre || place == vue_.end())
        return;
    // The position in vue_ gives the owner's position in cadres_. The frame is moved out before
    // the erase, which would otherwise destroy it.
    auto c = cadres_.begin() + (place - vue_.begin());
    std::unique_ptr<TObjetADeplacer> retire = std::move(*c);
    cadres_.erase(c);
    vue_.erase(place);
    Rend(std::move(retire));
}

std::vector<std::unique_ptr<TObjetADeplacer>> TSelectionCadres::Detache()
{
    std::vector<std::unique_ptr<TObjetADeplacer>> cadres;
    cadres.swap(cadres_);
    vue_.clear();
    return cadres;
}

void TSelectionCadres::Rend(std::unique_ptr<TObjetADeplacer> cadre)
{
    if (!cadre)
        return;
    // Released whether or not it is kept; with 64 frames already in reserve, it is then destroyed.
    cadre->Libere();
    if (reserve_.size() < ReserveMax)
        reserve_.push_back(std::move(cadre));
}

void TSelectionCadres::Empile(std::unique_ptr<TObjetADeplacer> cadre)
{
    vue_.push_back(cadre.get());
    cadres_.push_back(std::move(cadre));
}
