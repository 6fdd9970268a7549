/*
 * Shows up to four navigation pictures side by side, each in its own label. A call to
 * AfficheBoutons replaces the whole row: it picks the wanted pictures, destroys the old labels,
 * lays out new ones from left to right, then hands the content size found on the way to the base
 * control.
 */
#include "zones/qt/AdvBoutonsMagnetoscope.h"

#include <algorithm>

#include <QLabel>

#include "platform/Fichiers.h"
#include "qrb/TypesZones.h"
#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/MontreControle.h"
#include "zones/qt/OutilsControlesQt.h"

TAdvBoutonsMagnetoscope::TAdvBoutonsMagnetoscope(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, true)
{
}

TAdvBoutonsMagnetoscope::~TAdvBoutonsMagnetoscope()
{
    for (const QPointer<QLabel>& l : Images)
        delete l.data();
}

void TAdvBoutonsMagnetoscope::AfficheBoutons(bool debut, const std::string& imageDebut, bool precedent,
                                             const std::string& imagePrecedent, bool suivant,
                                             const std::string& imageSuivant, bool fin, const std::string& imageFin)
{
    // Keeps the fixed order start, previous, next, end, without gaps for the buttons left out. The
    // entries point at the caller's strings, so the list must not outlive this call.
    std::vector<const std::string*> chemins;
    for (const auto& [montre, chemin] : {std::pair {debut, &imageDebut}, std::pair {precedent, &imagePrecedent},
                                         std::pair {suivant, &imageSuivant}, std::pair {fin, &imageFin}})
        if (montre)
            chemins.push_back(chemin);
    // The old labels are children of the control and would stay on screen beside the new row if
    // they were not deleted first.
    for (const QPointer<QLabel>& l : Images)
        delete l.data();
    Images.clear();
    int x = 0, hauteurMax = 0;
    for (const std::string* chemin : chemins) {
        // A missing file draws nothing, silently: a refresh of a zone whose picture is gone
        // must not report it again each time; a file that cannot be read is reported.
        const QPixmap image = plat::Existe(*chemin) ? detail::ChargePixmap(*chemin) : QPixmap();
        if (!image.isNull()) {
            auto* l = new QLabel(this);
            l->setContentsMargins(0, 0, 0, 0);
            l->setPixmap(image);
            l->setGeometry(x, 0, image.width(), image.height());
            RendInerte(l);
            l->show();
            Images.emplace_back(l);
        }
        // Pictures 20 and 24 wide, 16 and 18 high, start at x = 0 and 23 and give a content of 50
        // x 18. A null picture gets no label but still adds its 3 pixels.
        x += image.width() + 3;
        hauteurMax = std::max(hauteurMax, image.height());
    }
    AffecteHauteurContenu(hauteurMax);
    AffecteLargeurContenu(x);
}

TAdvControle* CreeControleBoutonsMagnetoscope(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                              int largeur, int hauteur)
{
    return MontreControle(new TAdvBoutonsMagnetoscope(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur,
                                                      hauteur),
                          largeur, hauteur);
}

void InscritAdvBoutonsMagnetoscope(TRegistreZones& r)
{
    r.InscritControle(ZONE_BOUTONS_MAGNETOSCOPE, CreeControleBoutonsMagnetoscope);
}
