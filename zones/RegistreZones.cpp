/*
 * Keeps one entry per zone type in `types_` and answers lookups by code, type word or tool code.
 * The constructor creates the entries from the model's table with their pictures but no factories.
 * Registration then completes them in place, through Inscrit for a type's descriptor and
 * InscritControle for its design control, and returns false for a code without an entry. CreeZone
 * and CreeControle look up the entry and call its factory, so they return null until that
 * registration has been done.
 */
#include "zones/RegistreZones.h"

#include <algorithm>
#include <array>
#include <utility>

#include "qrb/TypesZones.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLBoiteCombo.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/ZoneTypeHTMLBouton.h"
#include "zones/ZoneTypeTexteHTML.h"
#include "zones/ZoneTypeHTMLGraphique.h"
#include "zones/ZoneTypeHTMLTraitementIntegre.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLCheckBox.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/ZoneTypeHTMLMemo.h"
#include "zones/ZoneTypeHTMLSaisie.h"
#include "zones/ZoneTypeHTMLVideo.h"
#include "zones/ZoneTypeHTMLProgrammeExterne.h"
#include "zones/ZoneTypeHTMLLigne.h"
#include "zones/ZoneTypeHTMLCadreSimple.h"
#include "zones/ZoneTypeHTMLImageDynamique.h"
#include "zones/ZoneTypeHTMLMenu.h"
#include "zones/ZoneTypeHTMLPalette.h"
#include "zones/ZoneTypeHTMLSlide.h"
#include "zones/ZoneTypeHTMLUrlIncrustee.h"
#include "zones/ZoneTypeHTMLListeFichiers.h"
#include "zones/ZoneTypeHTMLListeBoutonAccesQrb.h"
#include "zones/ZoneTypeHTMLMultiUsers.h"
#include "zones/ZoneTypeHTMLFichierEncapsule.h"
#include "zones/ZoneTypeHTMLBoutonsMagnetoscope.h"
#include "zones/ZoneTypeHTMLMotPasse.h"
#include "zones/ZoneTypeHTMLBoutonRadio.h"
#include "zones/ZoneTypeHTMLSlideTexte.h"

namespace {

// Palette pictures, by code.
constexpr std::array<std::pair<std::uint16_t, std::string_view>, 29> Images{{
    {1001, "zone_libelle.png"},
    {1002, "zone_saisie.png"},
    {1003, "zone_memo.png"},
    {1004, "zone_case_a_cocher.png"},
    {1005, "zone_boite_combo.png"},
    {1006, "zone_cadre.png"},
    {1007, "zone_image.png"},
    {1008, "zone_champ.png"},
    {1009, "zone_bouton.png"},
    {1010, "zone_video.png"},
    {1011, "zone_programme_externe.png"},
    {1012, "zone_ligne.png"},
    {1013, "zone_texte_html.png"},
    {1014, "zone_cadre_simple.png"},
    {1015, "zone_image_dynamique.png"},
    {1016, "zone_menu.png"},
    {1017, "zone_palette.png"},
    {1018, "zone_slide.png"},
    {1019, "zone_traitement_integre.png"},
    {1020, "zone_graphique.png"},
    {1021, "zone_url_incrustee.png"},
    {1024, "zone_liste_fichiers.png"},
    {1025, "zone_liste_boutons_acces_qrb.png"},
    {1026, "zone_multi_users.png"},
    {1027, "zone_boutons_magnetoscope.png"},
    {1028, "zone_fichier_encapsule.png"},
    {1029, "zone_mot_passe.png"},
    {1030, "zone_bouton_radio.png"},
    {1031, "zone_slide_texte.png"},
}};

// Linear search in Images. The views point to string literals, so they stay valid for the whole
// run.
std::string_view ImageDe(std::uint16_t code)
{
    for (const auto& [c, image] : Images)
        if (c == code)
            return image;
    // Codes 1022 and 1023, for example, have no row in Images and get an empty view, not an error.
    return {};
}

} // namespace

TRegistreZones::TRegistreZones()
{
    for (const TDescriptionTypeZone& d : DonneTypesZones()) {
        TTypeZoneInscrit t;
        t.Code = d.code;
        // `Mot` is a view, so the text it refers to must outlive the registry, whereas `Libelle`
        // is the entry's own copy.
        t.Mot = d.mot;
        t.Libelle = std::string(d.libelle);
        t.Image = ImageDe(d.code);
        types_.push_back(std::move(t));
    }
}

const TTypeZoneInscrit* TRegistreZones::Cherche(std::uint16_t code) const
{
    auto i = std::find_if(types_.begin(), types_.end(), [&](const TTypeZoneInscrit& t) { return t.Code == code; });
    // The pointer goes straight into `types_`. Only the constructor adds entries, so it stays
    // valid as long as the registry and sees later registrations.
    return i == types_.end() ? nullptr : &*i;
}

const TTypeZoneInscrit* TRegistreZones::ChercheMot(std::string_view mot) const
{
    auto i = std::find_if(types_.begin(), types_.end(), [&](const TTypeZoneInscrit& t) { return t.Mot == mot; });
    return i == types_.end() ? nullptr : &*i;
}

TTypeZoneInscrit* TRegistreZones::Entree(std::uint16_t code)
{
    // Shares the search of Cherche. Removing const is allowed because this method is not const, so
    // the entries really are modifiable.
    return const_cast<TTypeZoneInscrit*>(std::as_const(*this).Cherche(code));
}

bool TRegistreZones::InscritModele(std::uint16_t code, FabriqueModeleZone fabrique)
{
    TTypeZoneInscrit* t = Entree(code);
    if (t)
        t->Modele = fabrique;
    return t != nullptr;
}

bool TRegistreZones::Inscrit(const TDescripteurZone& d)
{
    TTypeZoneInscrit* t = Entree(d.Code);
    if (!t)
        return false;
    // Every part is replaced, even by a null or empty one: a descriptor without `Modele` clears a
    // factory set earlier by InscritModele. `Controle` is left alone, so InscritControle may run
    // before or after.
    t->Modele = d.Modele;
    t->CreeControle = d.CreeControle;
    // Replacing the vector means that a tool pointer obtained from ChercheOutil must not be kept
    // across a new registration of its type.
    t->Outils = d.Outils;
    t->Copie = d.Copie;
    t->Lecture = d.Lecture;
    // A span does not own its rows, so the descriptor's table must live as long as the registry.
    t->Membres = d.Membres;
    return true;
}

const TOutilZone* TRegistreZones::ChercheOutil(std::uint16_t code, const TTypeZoneInscrit** type) const
{
    // Searches the tools, not the type codes: 1022 is found among the tools of type 1019, and
    // `type` then receives the entry whose code is 1019. The first match wins, and no tool is
    // found before the descriptors are registered.
    for (const TTypeZoneInscrit& t : types_)
        for (const TOutilZone& o : t.Outils)
            if (o.Code == code) {
                if (type)
                    *type = &t;
                return &o;
            }
    return nullptr;
}

bool TRegistreZones::InscritControle(std::uint16_t code, FabriqueControleZone fabrique)
{
    TTypeZoneInscrit* t = Entree(code);
    if (t)
        t->Controle = fabrique;
    return t != nullptr;
}

TTableauZoneType* TRegistreZones::CreeZone(std::uint16_t code, TStructFenetreIntegree* surface,
                                           TtplBlocQRB* bloc) const
{
    const TTypeZoneInscrit* t = Cherche(code);
    return t && t->Modele ? t->Modele(surface, bloc) : nullptr;
}

TAdvControle* TRegistreZones::CreeControle(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche,
                                           int haut, int largeur, int hauteur) const
{
    // The zone's own type code selects the entry. The factory used is `Controle`, set by
    // InscritControle, not the descriptor's `CreeControle`, which has another signature.
    const TTypeZoneInscrit* t = Cherche(zone.DonneType());
    return t && t->Controle ? t->Controle(zone, proprietaire, gauche, haut, largeur, hauteur) : nullptr;
}

// Each zone class registers its descriptor (from its own file); the calls keep every type's
// file linked in, whatever the static library's linking keeps.
void InscritModelesZones(TRegistreZones& r)
{
    // The order of these calls does not change the order of `types_`, fixed by the constructor. A
    // new type needs a call here and a row in the model's table, without which its registration is
    // refused, plus a row in Images for its picture.
    TZoneTypeHTMLLibelle::Inscrit(r);
    TZoneTypeHTMLSaisie::Inscrit(r);
    TZoneTypeHTMLMemo::Inscrit(r);
    TZoneTypeHTMLCheckBox::Inscrit(r);
    TZoneTypeHTMLBoiteCombo::Inscrit(r);
    TZoneTypeHTMLCadre::Inscrit(r);
    TZoneTypeHTMLImage::Inscrit(r);
    TZoneTypeHTMLChamp::Inscrit(r);
    TZoneTypeHTMLBouton::Inscrit(r);
    TZoneTypeHTMLVideo::Inscrit(r);
    TZoneTypeHTMLProgrammeExterne::Inscrit(r);
    TZoneTypeHTMLLigne::Inscrit(r);
    TZoneTypeTexteHTML::Inscrit(r);
    TZoneTypeHTMLCadreSimple::Inscrit(r);
    TZoneTypeHTMLImageDynamique::Inscrit(r);
    TZoneTypeHTMLMenu::Inscrit(r);
    TZoneTypeHTMLPalette::Inscrit(r);
    TZoneTypeHTMLSlide::Inscrit(r);
    TZoneTypeHTMLTraitementIntegre::Inscrit(r);
    TZoneTypeHTMLGraphique::Inscrit(r);
    TZoneTypeHTMLUrlIncrustee::Inscrit(r);
    TZoneTypeHTMLListeFichiers::Inscrit(r);
    TZoneTypeHTMLListeBoutonAccesQrb::Inscrit(r);
    TZoneTypeHTMLMultiUsers::Inscrit(r);
    TZoneTypeHTMLBoutonsMagnetoscope::Inscrit(r);
    TZoneTypeHTMLFichierEncapsule::Inscrit(r);
    TZoneTypeHTMLMotPasse::Inscrit(r);
    TZoneTypeHTMLBoutonRadio::Inscrit(r);
    TZoneTypeHTMLSlideTexte::Inscrit(r);
}
