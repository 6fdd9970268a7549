/*
 * Builds the lists of control states for an opening QRB, without touching any control.
 * ControlesQRB picks one of three builders, for source view, screen or other kinds, and each fills
 * its own lists through Ajoute. A control that a builder does not list gets no entry, so the
 * result says nothing about its state.
 */
#include "designer/ControlesQRB.h"

#include "qrb/TypesTraitement.h"

#include <initializer_list>

namespace {

using C = ControleFenPrinc;

// Appends one entry per control, all with the same state, and keeps the order of the calls.
void Ajoute(std::vector<TEtatControle>& liste, std::initializer_list<C> controles, bool etat)
{
    for (C c : controles)
        liste.push_back({c, etat});
}

TControlesQRB ControlesSource()
{
    TControlesQRB r;
    Ajoute(r.visibles, {C::PaletteModeSource}, true);
    Ajoute(r.visibles, {C::PaletteModeFiche, C::PaletteTrtsNonVisuels, C::PanneauVisuel, C::PanneauDroit}, false);
    Ajoute(r.visibles, {C::PanneauSource}, true);
    return r;
}

TControlesQRB ControlesEcran(const TOuvertureQRB& o)
{
    TControlesQRB r;
    Ajoute(r.visibles, {C::PaletteModeSource, C::PaletteTrtsNonVisuels}, false);
    Ajoute(r.visibles, {C::PaletteModeFiche, C::spbProprietesGenerales}, true);
    // A print page gets no entry for spbAjoutTraitement or spbOrdreBlocs; another page gets one
    // that follows panneauCentral.
    if (o.impression) {
        Ajoute(r.visibles, {C::spbListeLiens, C::spbAjoutClasseurOnglets, C::spbDelimiteurCreation,
                            C::spbConteneurFlottant, C::sepListeLiens, C::sepAjoutClasseurOnglets,
                            C::sepDelimiteurCreation, C::sepConteneurFlottant},
               false);
    } else {
        Ajoute(r.visibles, {C::spbListeLiens, C::sepListeLiens}, true);
        Ajoute(r.visibles, {C::spbAjoutTraitement, C::spbOrdreBlocs, C::spbAjoutClasseurOnglets, C::spbDelimiteurCreation,
                            C::spbConteneurFlottant, C::sepAjoutTraitement, C::sepOrdreBlocs,
                            C::sepAjoutClasseurOnglets, C::sepDelimiteurCreation, C::sepConteneurFlottant},
               o.panneauCentral);
    }
    Ajoute(r.visibles, {C::PanneauVisuel, C::Palette}, true);
    Ajoute(r.visibles, {C::PanneauSource}, false);
    // The entries are added even when the condition fails: a standard page outside the central
    // panel yields both controls with state false, which disables them explicitly.
    Ajoute(r.actifs, {C::sbpApercuNavigateur, C::sepApercuNavigateur}, o.pageStandard && o.panneauCentral);
    return r;
}

TControlesQRB ControlesEditeur(const TOuvertureQRB& o)
{
    TControlesQRB r;
    Ajoute(r.visibles, {C::PaletteModeSource, C::PaletteModeFiche}, false);
    Ajoute(r.visibles, {C::PaletteTrtsNonVisuels}, true);
    Ajoute(r.visibles, {C::PanneauDroit, C::PanneauVisuel, C::PanneauSource}, false);
    Ajoute(r.visibles, {C::Palette}, true);
    // Both conditions count: an agenda without a step editor still gets a disabled preview.
    const bool apercu = o.editeur && (o.type == TRAITEMENT_AGENDA || o.type == TRAITEMENT_PLANNING ||
        o.type == TRAITEMENT_CUBE);
    Ajoute(r.actifs, {C::sbpApercuNavigateur2, C::sbpSepApercuNavigateur2}, apercu);
    return r;
}

} // namespace

TControlesQRB ControlesQRB(const TOuvertureQRB& ouverture)
{
    // Source view is tested first, so it wins whatever the kind. The default kind, -1, ends in
    // ControlesEditeur.
    if (ouverture.source)
        return ControlesSource();
    return ouverture.type == PAGE_ECRAN ? ControlesEcran(ouverture) : ControlesEditeur(ouverture);
}
