// The zone factory of a design window: creation by code, and creation sized to a text, a field
// or a picture for the creation wizards.
#include <algorithm>
#include <array>
#include <optional>

#include "base/Nombres.h"
#include "base/ListeStrings.h"
#include "designer/FabriqueZones.h"
#include "designer/FenetreIntegree.h"
#include "designer/ServicesCreationZones.h"
#include "designer/TextesCreation.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControleImage.h"
#include "zones/NomsCouleursZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/ZoneTypeHTMLBoiteCombo.h"
#include "zones/ZoneTypeHTMLBouton.h"
#include "zones/ZoneTypeHTMLBoutonRadio.h"
#include "zones/ZoneTypeHTMLBoutonsMagnetoscope.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/ZoneTypeHTMLCadreSimple.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLCheckBox.h"
#include "zones/ZoneTypeHTMLFichierEncapsule.h"
#include "zones/ZoneTypeHTMLGraphique.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/ZoneTypeHTMLImageDynamique.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/ZoneTypeHTMLLigne.h"
#include "zones/ZoneTypeHTMLListeBoutonAccesQrb.h"
#include "zones/ZoneTypeHTMLListeFichiers.h"
#include "zones/ZoneTypeHTMLMemo.h"
#include "zones/ZoneTypeHTMLMenu.h"
#include "zones/ZoneTypeHTMLMotPasse.h"
#include "zones/ZoneTypeHTMLMultiUsers.h"
#include "zones/ZoneTypeHTMLPalette.h"
#include "zones/ZoneTypeHTMLProgrammeExterne.h"
#include "zones/ZoneTypeHTMLSaisie.h"
#include "zones/ZoneTypeHTMLSlide.h"
#include "zones/ZoneTypeHTMLSlideTexte.h"
#include "zones/ZoneTypeHTMLTraitementIntegre.h"
#include "zones/ZoneTypeHTMLUrlIncrustee.h"
#include "zones/ZoneTypeHTMLVideo.h"
#include "zones/ZoneTypeTexteHTML.h"

namespace tx = textes::creation;

namespace {

// The first per-language text, when the list has an entry to hold it.
void PremierTexte(TListeStrings* liste, std::string_view texte)
{
    if (std::string* t = liste ? liste->DonneChaine(0) : nullptr)
        *t = texte;
}

} // namespace

namespace detail::fabrique {
namespace {

// ---------------------------------------------------------------------------------------------
// Making zones

template <class Z>
TTableauZoneType* Nouvelle(TFenetreIntegree& f)
{
    return new Z(f.DonneStructure(), f.DonneStructure()->Traitement);
}

// Memo and embedded-file zones are told that they are drawn by the user.
template <class Z>
TTableauZoneType* NouvelleDessinee(TFenetreIntegree& f)
{
    return new Z(f.DonneStructure(), f.DonneStructure()->Traitement, true);
}

TTableauZoneType* NouveauLibelle(TFenetreIntegree& f)
{
    auto* z = new TZoneTypeHTMLLibelle(f.DonneStructure(), f.DonneStructure()->Traitement);
    PremierTexte(z->Texte.get(), tx::TexteLibelle);
    return z;
}

TTableauZoneType* NouvelleCase(TFenetreIntegree& f)
{
    auto* z = new TZoneTypeHTMLCheckBox(f.DonneStructure(), f.DonneStructure()->Traitement);
    PremierTexte(z->Texte.get(), tx::TexteCase);
    return z;
}

TTableauZoneType* NouveauBouton(TFenetreIntegree& f)
{
    auto* z = new TZoneTypeHTMLBouton(f.DonneStructure(), f.DonneStructure()->Traitement);
    z->TypeBouton = f.TypeBoutonACreer;
    return z;
}

template <const char* const* Mode>
TTableauZoneType* NouveauTraitementIntegre(TFenetreIntegree& f)
{
    auto* z = new TZoneTypeHTMLTraitementIntegre(f.DonneStructure(), f.DonneStructure()->Traitement);
    z->ModeIntegration = *Mode;
    return z;
}
constexpr const char* ModeTraitement = TZoneTypeHTMLTraitementIntegre::ModeTraitement;
constexpr const char* ModeSQL = TZoneTypeHTMLTraitementIntegre::ModeSQL;

TTableauZoneType* NouvelleFormule(TFenetreIntegree& f)
{
    auto* z = new TZoneTypeHTMLChamp(f.DonneStructure(), f.DonneStructure()->Traitement);
    z->ZoneCalculee = true;
    return z;
}

template <class Z>
void Controle(TTableauZoneType& zone, TFenetreIntegree& f, int g, int h, int l, int ht)
{
    static_cast<Z&>(zone).CreeControle(&f, g, h, l, ht);
}

// A container's inner surface serves the window named by the window's data (the form's own).
void ControleConteneur(TTableauZoneType& zone, TFenetreIntegree& f, int g, int h, int l, int ht)
{
    static_cast<TZoneTypeHTMLCadre&>(zone).CreeControle(&f, g, h, l, ht, f.DonneStructure()->Fenetre);
}

// ---------------------------------------------------------------------------------------------
// Copying zones

template <class Z>
TTableauZoneType* Copie(const TTableauZoneType& s, TSurfaceConception* c, int g, int h, int l, int ht,
                        TSurfaceConception*, const std::string& id)
{
    return new Z(static_cast<const Z&>(s), c, g, h, l, ht, id);
}

// Lines and simple frames always keep their identifier.
template <class Z>
TTableauZoneType* CopieSansId(const TTableauZoneType& s, TSurfaceConception* c, int g, int h, int l, int ht,
                              TSurfaceConception*, const std::string&)
{
    return new Z(static_cast<const Z&>(s), c, g, h, l, ht);
}

TTableauZoneType* CopieConteneur(const TTableauZoneType& s, TSurfaceConception* c, int g, int h, int l, int ht,
                                 TSurfaceConception* reference, const std::string& id)
{
    return new TZoneTypeHTMLCadre(static_cast<const TZoneTypeHTMLCadre&>(s), c, g, h, l, ht, reference, id);
}

// ---------------------------------------------------------------------------------------------
// The table

using G = GenreHauteur;
using R = RegleCopie;

#define FAB(Z) &Nouvelle<Z>, &Controle<Z>, &Copie<Z>

const std::array<TFabrication, 31> Table{{
    {1001, ZONE_LIBELLE, 100, G::Fixe, 18, "", R::NouveauSiId, "LIBELLE", &NouveauLibelle,
     &Controle<TZoneTypeHTMLLibelle>, &Copie<TZoneTypeHTMLLibelle>},
    {1002, ZONE_SAISIE, 100, G::Texte, 4, "SAISIE", R::NouveauSaufChamp, "SAISIE", FAB(TZoneTypeHTMLSaisie)},
    {1003, ZONE_MEMO, 300, G::Fenetre, 200, "MEMO", R::NouveauSaufChamp, "MEMO", &NouvelleDessinee<TZoneTypeHTMLMemo>,
     &Controle<TZoneTypeHTMLMemo>, &Copie<TZoneTypeHTMLMemo>},
    {1004, ZONE_CASE_A_COCHER, 13, G::Fixe, 13, "COCHE", R::NouveauSaufChamp, "COCHE", &NouvelleCase,
     &Controle<TZoneTypeHTMLCheckBox>, &Copie<TZoneTypeHTMLCheckBox>},
    {1005, ZONE_BOITE_COMBO, 100, G::Texte, 4, "COMBO", R::NouveauSaufChamp, "COMBO", FAB(TZoneTypeHTMLBoiteCombo)},
    {1006, ZONE_CADRE, 250, G::Fixe, 130, "CONTENEUR", R::NouveauSiId, "CONTENEUR", &Nouvelle<TZoneTypeHTMLCadre>,
     &ControleConteneur, &CopieConteneur},
    {1007, ZONE_IMAGE, 100, G::Fenetre, 100, "IMAGE", R::NouveauSiId, "IMAGE", FAB(TZoneTypeHTMLImage)},
    {1008, ZONE_CHAMP, 100, G::Fixe, 18, "", R::NouveauSaufChamp, "CHAMP", FAB(TZoneTypeHTMLChamp)},
    {1009, ZONE_BOUTON, 100, G::Fixe, 20, "BOUTON", R::NouveauSiId, "BOUTON", &NouveauBouton,
     &Controle<TZoneTypeHTMLBouton>, &Copie<TZoneTypeHTMLBouton>},
    {1010, ZONE_VIDEO, 100, G::Fixe, 20, "VIDEO", R::NouveauSiId, "VIDEO", FAB(TZoneTypeHTMLVideo)},
    {1011, ZONE_PROGRAMME_EXTERNE, 100, G::Fixe, 20, "PROGRAMME", R::NouveauSiId, "PROGRAMME",
     FAB(TZoneTypeHTMLProgrammeExterne)},
    {1012, ZONE_LIGNE, 1, G::Fixe, 20, "", R::Garde, "", &Nouvelle<TZoneTypeHTMLLigne>, &Controle<TZoneTypeHTMLLigne>,
     &CopieSansId<TZoneTypeHTMLLigne>},
    {1013, ZONE_TEXTE_HTML, 200, G::Fenetre, 200, "TEXTE_HTML", R::NouveauSiId, "TEXTE", FAB(TZoneTypeTexteHTML)},
    {1014, ZONE_CADRE_SIMPLE, 20, G::Fixe, 20, "", R::Garde, "", &Nouvelle<TZoneTypeHTMLCadreSimple>,
     &Controle<TZoneTypeHTMLCadreSimple>, &CopieSansId<TZoneTypeHTMLCadreSimple>},
    {1015, ZONE_IMAGE_DYNAMIQUE, 100, G::Fixe, 100, "IMAGE", R::NouveauSiId, "IMAGE",
     FAB(TZoneTypeHTMLImageDynamique)},
    {1016, ZONE_MENU, 100, G::Fixe, 20, "MENU", R::NouveauSiId, "MENU", FAB(TZoneTypeHTMLMenu)},
    {1017, ZONE_PALETTE, 100, G::Fixe, 20, "PALETTE", R::NouveauSiId, "PALETTE", FAB(TZoneTypeHTMLPalette)},
    {1018, ZONE_SLIDE, 100, G::Fixe, 20, "SLIDE", R::NouveauSiId, "SLIDE", FAB(TZoneTypeHTMLSlide)},
    {1019, ZONE_TRAITEMENT_INTEGRE, 100, G::Fixe, 20, "TRT_INTEGRE", R::NouveauSiId, "TRT_INTEGRE",
     &NouveauTraitementIntegre<&ModeTraitement>, &Controle<TZoneTypeHTMLTraitementIntegre>,
     &Copie<TZoneTypeHTMLTraitementIntegre>},
    {1020, ZONE_GRAPHIQUE, 100, G::Fixe, 20, "GRAPHIQUE", R::NouveauSiId, "GRAPHIQUE", FAB(TZoneTypeHTMLGraphique)},
    {1021, ZONE_URL_INCRUSTEE, 100, G::Fixe, 20, "URL", R::NouveauSiId, "URL", FAB(TZoneTypeHTMLUrlIncrustee)},
    {1022, ZONE_TRAITEMENT_INTEGRE, 100, G::Fixe, 20, "TRT_SQL", R::NouveauSiId, "TRT_INTEGRE",
     &NouveauTraitementIntegre<&ModeSQL>, &Controle<TZoneTypeHTMLTraitementIntegre>,
     &Copie<TZoneTypeHTMLTraitementIntegre>},
    {1023, ZONE_CHAMP, 100, G::Fixe, 18, "FORMULE", R::NouveauSaufChamp, "CHAMP", &NouvelleFormule,
     &Controle<TZoneTypeHTMLChamp>, &Copie<TZoneTypeHTMLChamp>},
    {1024, ZONE_LISTE_FICHIERS, 100, G::Fixe, 20, "LISTE_FICHIERS", R::NouveauSiId, "LISTE_FICHIERS",
     FAB(TZoneTypeHTMLListeFichiers)},
    {1025, ZONE_LISTE_BOUTONS_ACCES_QRB, 100, G::Fixe, 20, "OBJET_LISTE_BOUTONS_ACCES_QRB", R::NouveauSiId,
     "LISTE_BOUTONS_ACCES_QRB", FAB(TZoneTypeHTMLListeBoutonAccesQrb)},
    {1026, ZONE_MULTI_USERS, 100, G::Fixe, 20, "MULTI_USER", R::Exclue, "", &Nouvelle<TZoneTypeHTMLMultiUsers>,
     &Controle<TZoneTypeHTMLMultiUsers>, nullptr},
    {1027, ZONE_BOUTONS_MAGNETOSCOPE, 100, G::Fixe, 20, "BOUTONS_MAGNETOSCOPE", R::NouveauSiId,
     "BOUTONS_MAGNETOSCOPE", FAB(TZoneTypeHTMLBoutonsMagnetoscope)},
    {1028, ZONE_FICHIER_ENCAPSULE, 300, G::Fenetre, 200, "", R::Garde, "",
     &NouvelleDessinee<TZoneTypeHTMLFichierEncapsule>, &Controle<TZoneTypeHTMLFichierEncapsule>,
     &Copie<TZoneTypeHTMLFichierEncapsule>},
    {1029, ZONE_MOT_PASSE, 100, G::Fixe, 20, "MOT_PASSE", R::NouveauSiId, "MOT_PASSE", FAB(TZoneTypeHTMLMotPasse)},
    {1030, ZONE_BOUTON_RADIO, 300, G::Fixe, 200, "BOUTON_RADIO", R::NouveauSaufChamp, "BOUTON_RADIO",
     FAB(TZoneTypeHTMLBoutonRadio)},
    {1031, ZONE_SLIDE_TEXTE, 100, G::Fixe, 20, "SLIDE_TEXTE", R::NouveauSiId, "SLIDE_TEXTE",
     FAB(TZoneTypeHTMLSlideTexte)},
}};

#undef FAB

} // namespace

const TFabrication* ChercheCreation(std::uint16_t code)
{
    auto i = std::find_if(Table.begin(), Table.end(), [&](const TFabrication& f) { return f.Code == code; });
    return i == Table.end() ? nullptr : &*i;
}

const TFabrication* ChercheType(std::uint16_t type)
{
    const TFabrication* f = ChercheCreation(type);
    return f && f->Type == type ? f : nullptr;
}

} // namespace detail::fabrique

using namespace detail::fabrique;

// ---------------------------------------------------------------------------------------------
// Creation by code

namespace {

bool ContientMultiUsers(const TStructFenetreIntegree& d)
{
    const auto& zones = d.DonneListeZones();
    return std::any_of(zones.begin(), zones.end(),
                       [](const TTableauZoneType* z) { return z && z->DonneType() == ZONE_MULTI_USERS; });
}

} // namespace

TTableauZoneType* TFenetreIntegree::CreeZone(std::uint16_t code, int x, int y, bool ouvrirProprietes)
{
    if (code == ZONE_CADRE &&
        !plat::Service<TServicesCreationZones>().ChoisitTypeConteneur(this, DonneStructure()->TypeTraitement, code)) {
        AnnuleTypeZoneACreer();
        return nullptr;
    }
    const TFabrication* f = ChercheCreation(code);
    if (!f) {
        AnnuleTypeZoneACreer();
        return nullptr;
    }
    x = std::max(x, LargeurBande) + DonneDefilementHorizontal();
    y += DonneDefilementVertical();
    if (code == ZONE_MULTI_USERS && ContientMultiUsers(*DonneStructure())) {
        DeplacementEnCours = false;
        AnnuleTypeZoneACreer();
        plat::Messages().Information("", tx::UnSeulMultiUsers);
        return nullptr;
    }
    int hauteur = f->Hauteur;
    if (f->Genre == GenreHauteur::Texte) {
        int l = 0, h = 0;
        plat::Service<TServicesCreationZones>().MesureTexte(this, std::string(tx::TexteLibelle), l, h);
        hauteur += h;
    } else if (f->Genre == GenreHauteur::Fenetre) {
        hauteur = std::min(hauteur, DonneHauteur() - 10);
    }
    TTableauZoneType* zone = f->Cree(*this);
    if (!f->Prefixe.empty())
        zone->Id = NouvelIdentifiant(std::string(f->Prefixe));
    f->CreeControle(*zone, *this, x, y, f->Largeur, hauteur);
    DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
    AnnuleTypeZoneACreer();
    ZoneCourante = zone;
    MarqueModifie(true);
    if (ouvrirProprietes && code != ZONE_TEXTE_HTML)
        PosteOuvreProprietes(1);
    return zone;
}

// ---------------------------------------------------------------------------------------------
// Creation sized for the wizards

namespace {

// Size of the field that `nom` names ("table.field"): its size text, 10 when empty; none
// without such a field.
std::optional<int> TailleChamp(const std::string* nom)
{
    const TChampBDD* champ = nom && GestionnaireBDD ? GestionnaireBDD->ChercheChamp(*nom) : nullptr;
    if (!champ)
        return std::nullopt;
    if (champ->Taille.empty())
        return 10;
    return static_cast<int>(std::clamp<long long>(plat::LitEntierDefaut(champ->Taille, 10), 0, 100000));
}

struct Mesure {
    int Largeur = 0;
    int Hauteur = 0;
};

// A text measured in the font of the zone's control.
Mesure MesureTexte(const TAdvControle& c, const std::string& texte)
{
    Mesure m;
    c.MesureTexte(texte, false, m.Largeur, m.Hauteur);
    return m;
}

// Label, input, combo-box and field zones sized to their text or field.
void DimensionneTexte(std::uint16_t code, TAdvControle& c, const std::string* donnee, const std::string* libelle)
{
    const Mesure x = MesureTexte(c, "X");
    if (code == ZONE_LIBELLE && libelle) {
        c.AffecteHauteurContenu(x.Hauteur + 2);
        c.AffecteLargeurContenu(MesureTexte(c, *libelle).Largeur);
        return;
    }
    const std::optional<int> n = TailleChamp(donnee);
    if (!n)
        return;
    if (code == ZONE_SAISIE) {
        c.AffecteLargeurContenu(MesureTexte(c, std::string(static_cast<size_t>(*n) + 1, 'X')).Largeur);
    } else if (code == ZONE_BOITE_COMBO) {
        c.AffecteLargeurContenu(*n * x.Largeur);
    } else if (code == ZONE_CHAMP) {
        c.AffecteHauteurContenu(x.Hauteur + 2);
        c.AffecteLargeurContenu(*n * x.Largeur);
    }
}

// The picture the user picks in the dossier's images folder, shown stretched and no larger
// than the window; the zone keeps the file's name.
void ChoisitImage(TZoneTypeHTMLImage& zone, TFenetreIntegree& f)
{
    std::string chemin;
    const std::string repertoire = detail::RepertoireDuDossier(tx::RepertoireImages);
    if (!plat::Service<TServicesCreationZones>().ChoisitFichier(repertoire, std::string(tx::FiltreImages), chemin) ||
        chemin.empty())
        return;
    const size_t separateur = chemin.find_last_of("\\/");
    zone.Image = separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
    auto* controle = dynamic_cast<TControleImage*>(zone.Controle);
    if (!controle)
        return;
    controle->ChargeImage(&chemin, true);
    int l = 0, h = 0;
    controle->DonneTailleImage(l, h);
    zone.Controle->AffecteHauteurContenu(std::min(h, f.DonneHauteur()));
    zone.Controle->AffecteLargeurContenu(std::min(l, f.DonneLargeur()));
}

void Dimensionne(TTableauZoneType& zone, TFenetreIntegree& f, std::uint16_t code, const std::string* donnee,
                 const std::string* libelle)
{
    TAdvControle* c = zone.Controle;
    if (!c)
        return;
    switch (code) {
    case ZONE_LIBELLE:
    case ZONE_SAISIE:
    case ZONE_BOITE_COMBO:
    case ZONE_CHAMP:
        DimensionneTexte(code, *c, donnee, libelle);
        if (code == ZONE_CHAMP && zone.EstImpression() && TailleChamp(donnee)) {
            const plat::ContextePeripherique canevas = f.DonneCanevas();
            zone.HauteurMm = ConvertitPixelsEnMm(canevas, c->DonneHauteurTotale(), false);
            zone.LargeurMm = ConvertitPixelsEnMm(canevas, c->DonneLargeurTotale(), false);
        }
        break;
    case ZONE_MEMO:
    case ZONE_FICHIER_ENCAPSULE:
        if (donnee) {
            c->AffecteLargeurContenu(200);
            c->AffecteHauteurContenu(20);
        }
        break;
    case ZONE_BOUTON:
        if (donnee)
            zone.Id = *donnee;
        c->AffecteHauteurContenu(30);
        c->AffecteLargeurContenu(120);
        if (libelle)
            if (auto* b = dynamic_cast<TZoneTypeHTMLBouton*>(&zone))
                PremierTexte(b->TexteBouton.get(), *libelle);
        break;
    case ZONE_IMAGE:
        if (donnee)
            zone.Id = *donnee;
        if (auto* image = dynamic_cast<TZoneTypeHTMLImage*>(&zone))
            ChoisitImage(*image, f);
        break;
    default:
        break;
    }
}

} // namespace

TTableauZoneType* TFenetreIntegree::AjouteZoneDimensionnee(std::uint16_t code, int x, int y, const std::string* donnee,
                                                          const std::string* libelle)
{
    TTableauZoneType* zone = CreeZone(code, x, y, false);
    if (!zone)
        return nullptr;
    zone->ActualiseControle(false);
    Dimensionne(*zone, *this, code, donnee, libelle);
    if (TAdvControle* c = zone->Controle) {
        TObjetADeplacer* cadre =
            Selectionne(zone, c->DonneGauche(), c->DonneHaut(), c->DonneLargeurTotale(), c->DonneHauteurTotale());
        AppliqueCadre(cadre, false);
        Deselectionne(cadre);
    }
    EffaceSelection(true, true);
    return zone;
}
