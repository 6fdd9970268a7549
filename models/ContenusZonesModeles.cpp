/*
 * Gives the menu, slide-show and palette zones what they show, and lets their contents be edited
 * or deleted through the models. A preview loads a model by name into a local object and copies
 * what the control needs, so nothing outlives the call but the copy. An edit loads the model,
 * hands it to the TAssistantsContenus wizard and, on OK, passes through Sauve to drop the former
 * name and store the new one. Edits and deletions first create a TDocumentCourant for the block's
 * document, which must precede their model calls; previews do not.
 */
#include "models/ContenusZonesModeles.h"

#include "models/AssistantsContenus.h"
#include "models/StrDlgMenu.h"
#include "models/StrPalette.h"
#include "models/StrSlide.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "qrb/DocumentCourant.h"
#include "qrb/StructQRB.h"
#include "zones/NomsCouleursZone.h"

namespace {

// The screen block's document, or the current one when the block has none.
TStructureQRB* DocumentDuBloc(const TtplBlocQRB* bloc)
{
    return bloc && bloc->Document ? bloc->Document : StructureQRBCourante;
}

// After the wizard's OK: the content of the former name goes when the name changed, then the
// model is saved under the new one.
template <class M, class Supprime, class Enregistre>
void Sauve(const std::string& ancien, const std::string& nouveau, Supprime supprime, Enregistre enregistre)
{
    // A new zone has an empty former name, so it is only saved. Going from "m1" to "m2" deletes
    // "m1" first; keeping "m1" deletes nothing.
    if (ancien != nouveau && !ancien.empty())
        supprime(ancien);
    enregistre(nouveau);
}

} // namespace

// With no block the preview is left untouched; after a load it is filled even when the result is
// false.
bool TContenusZonesModeles::ApercuMenu(TtplBlocQRB* ecran, const std::string& nom, TApercuMenu& apercu)
{
    if (!ecran)
        return false;
    TStrDlgMenu menu;
    menu.Charge(ecran, nom);
    // Type 1 alone is vertical; any other value shows the menu as not vertical.
    apercu.Vertical = menu.TypeMenu == 1;
    apercu.Items.clear();
    for (const auto& a : menu.Articles)
        apercu.Items.push_back(a->Textes.Donne(true, 0));
    // Articles without a key name still count as a menu, whereas the slide and palette previews go
    // by the key name alone.
    return !menu.NomCle.empty() || !menu.Articles.empty();
}

bool TContenusZonesModeles::ApercuSlide(TtplBlocQRB* ecran, const std::string& nom, TApercuSlide& apercu)
{
    if (!ecran)
        return false;
    TStrSlide slide;
    slide.Charge(ecran, nom);
    apercu.RepertoireFixeOk = slide.RepertoireFixeOk && !slide.RepertoireImages.empty();
    apercu.Repertoire = slide.RepertoireImages;
    apercu.Images.clear();
    for (const auto& i : slide.Items)
        apercu.Images.push_back(i->NomImageAssociee);
    // The first picture decides for the fixed folder. Its name is checked before the path is
    // built, so the disk is asked only about accepted names. With no pictures the flag keeps its
    // value.
    if (apercu.RepertoireFixeOk && !apercu.Images.empty()) {
        const std::string& premiere = apercu.Images.front();
        if (premiere.empty() || !detail::EstNomRelatifSur(premiere) ||
            !plat::Existe(apercu.Repertoire + "\\" + premiere))
            apercu.RepertoireFixeOk = false;
    }
    return !slide.NomCle.empty();
}

bool TContenusZonesModeles::ApercuPalette(TtplBlocQRB* ecran, TFormulaireQRB* formulaire, const std::string& nom,
                                          TApercuPalette& apercu)
{
    if (!ecran)
        return false;
    TStrPalette palette;
    palette.Charge(ecran, formulaire, nom);
    apercu.LargeurBouton = palette.LargeurBouton;
    apercu.HauteurBouton = palette.HauteurBouton;
    apercu.IntervalleBoutons = palette.IntervalleBoutons;
    apercu.Images.clear();
    // A refused name becomes an empty string instead of being skipped, so Images[i] still belongs
    // to Boutons[i]: if the second of three is refused, Images[1] is empty and Images[2] stays
    // right.
    for (const auto& b : palette.Boutons)
        apercu.Images.push_back(detail::EstNomRelatifSur(b->NomImageAssociee) ? b->NomImageAssociee : std::string());
    return !palette.NomCle.empty();
}

bool TContenusZonesModeles::EditeMenu(TEditionContenu& e)
{
    if (!e.Ecran)
        return false;
    TDocumentCourant courant(DocumentDuBloc(e.Ecran));
    // The wizard works on menu, while lu keeps the stored state to compare with after OK.
    TStrDlgMenu menu, lu;
    // Copied before the wizard runs, because e.Id holds the new name afterwards.
    const std::string ancien = e.Id;
    if (!ancien.empty()) {
        menu.Charge(e.Ecran, ancien);
        lu.Charge(e.Ecran, ancien);
    }
    const TEditionContenu avant = e;
    // Cancel leaves here, before anything is deleted or saved.
    if (!plat::Service<TAssistantsContenus>().Menu(e, menu))
        return false;
    // An OK that changed nothing leaves the stored menu as it is; any change saves it whole,
    // every article with a new Id.
    const bool trouve = !lu.NomCle.empty();
    // Without trouve, a new menu confirmed while still empty would equal the empty lu and never be
    // stored. The zone's own fields are compared too, as they are edited in the same wizard.
    if (trouve && menu.MemeContenu(lu) && e.Id == avant.Id && e.Gauche == avant.Gauche && e.Haut == avant.Haut &&
        e.AncrageHorizontal == avant.AncrageHorizontal && e.AncrageVertical == avant.AncrageVertical &&
        e.ClasseCSS == avant.ClasseCSS)
        return true;
    Sauve<TStrDlgMenu>(
        ancien, e.Id, [&](const std::string& n) { TStrDlgMenu::Supprime(e.Ecran, n); },
        [&](const std::string& n) { menu.Enregistre(e.Ecran, n); });
    return true;
}

// Unlike EditeMenu there is no comparison with the stored state: each OK saves.
bool TContenusZonesModeles::EditeSlide(TEditionContenu& e)
{
    if (!e.Ecran)
        return false;
    TDocumentCourant courant(DocumentDuBloc(e.Ecran));
    TStrSlide slide;
    const std::string ancien = e.Id;
    if (!ancien.empty())
        slide.Charge(e.Ecran, ancien);
    if (!plat::Service<TAssistantsContenus>().Slide(e, slide))
        return false;
    Sauve<TStrSlide>(
        ancien, e.Id, [&](const std::string& n) { TStrSlide::Supprime(e.Ecran, n); },
        [&](const std::string& n) { slide.Enregistre(e.Ecran, n); });
    return true;
}

bool TContenusZonesModeles::EditePalette(TEditionContenu& e)
{
    // The form is required as well, since loading, deleting and saving a palette all take it.
    if (!e.Ecran || !e.Formulaire)
        return false;
    TDocumentCourant courant(DocumentDuBloc(e.Ecran));
    TStrPalette palette;
    const std::string ancien = e.Id;
    if (!ancien.empty())
        palette.Charge(e.Ecran, e.Formulaire, ancien);
    if (!plat::Service<TAssistantsContenus>().Palette(e, palette))
        return false;
    Sauve<TStrPalette>(
        ancien, e.Id, [&](const std::string& n) { palette.Supprime(e.Ecran, e.Formulaire, n); },
        [&](const std::string& n) { palette.Enregistre(e.Ecran, e.Formulaire, n); });
    // The saved palette's count and sizes go back to the caller with the edition; a cancelled
    // wizard returns before this copy.
    e.NombreBoutons = static_cast<std::int32_t>(palette.Boutons.size());
    e.LargeurBouton = palette.LargeurBouton;
    e.HauteurBouton = palette.HauteurBouton;
    e.IntervalleBoutons = palette.IntervalleBoutons;
    return true;
}

void TContenusZonesModeles::SupprimeMenu(TtplBlocQRB* ecran, const std::string& nom)
{
    if (!ecran)
        return;
    TDocumentCourant courant(DocumentDuBloc(ecran));
    TStrDlgMenu::Supprime(ecran, nom);
}

void TContenusZonesModeles::SupprimeSlide(TtplBlocQRB* ecran, const std::string& nom)
{
    if (!ecran)
        return;
    TDocumentCourant courant(DocumentDuBloc(ecran));
    TStrSlide::Supprime(ecran, nom);
}

void TContenusZonesModeles::SupprimePalette(TtplBlocQRB* ecran, TFormulaireQRB* formulaire, const std::string& nom)
{
    if (!ecran)
        return;
    TDocumentCourant courant(DocumentDuBloc(ecran));
    TStrPalette palette;
    // The palette is loaded first because Supprime is called on this object, not on the class as
    // for menus and slides.
    palette.Charge(ecran, formulaire, nom);
    palette.Supprime(ecran, formulaire, nom);
}
