/*
 * Builds the popup menus of a design window as plain item trees and carries out the tag that comes
 * back when an item is chosen. CreeMenusContextuels fills one menu for the palette, one for a
 * single zone and one for several zones, according to the processing type; DonneMenuPopup builds
 * them when first needed and returns the one MenuPopup selects. PopupMenuItemsClick tries the tag
 * as a tool first, which only sets the zone type to create; other tags go to ExecuteCommandeZones,
 * whose true result marks the document modified. Tools and commands share one range of numbers, so
 * a tag must not serve both.
 */
#include "designer/MenusFenetre.h"

#include <algorithm>

#include "base/Chaines.h"
#include "designer/FenetreIntegree.h"
#include "designer/TextesMenus.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TableauZoneType.h"

namespace txm = textes::menus;
namespace cz = commande_zone;

namespace {

// Walks depth first: an item's sub-items come before its next sibling, and nothing in the flat
// result tells their depth. Separators take the default branch and give their own caption.
void Collecte(const std::vector<std::unique_ptr<TEntreeMenu>>& entrees, std::vector<std::string>& libelles)
{
    for (const auto& e : entrees) {
        switch (e->Genre) {
        case GenreEntreeMenu::Titre:
            libelles.push_back("title:" + e->Libelle);
            break;
        case GenreEntreeMenu::LigneVide:
            libelles.push_back("empty");
            break;
        default:
            libelles.push_back(e->Libelle);
            break;
        }
        Collecte(e->Enfants, libelles);
    }
}

// An item is tested before its sub-items, and those before its next sibling, so with duplicate
// tags the first in display order wins. Searching for 0 finds a title or empty line, and -1 a
// separator, since those items carry these tags. The result still belongs to the tree.
TEntreeMenu* ChercheDans(const std::vector<std::unique_ptr<TEntreeMenu>>& entrees, int tag)
{
    for (const auto& e : entrees) {
        if (e->Tag == tag)
            return e.get();
        if (TEntreeMenu* t = ChercheDans(e->Enfants, tag))
            return t;
    }
    return nullptr;
}

// Tool tags and the zone type each one chooses.
struct Outil {
    int tag;
    std::uint16_t type;
};
// A tag and its type do not differ by a fixed amount (1001 gives 1001, 1002 gives 1007), so new
// tools need a row of their own. Two tags may share a type: 1011 and 1015 both give 1009. No row
// may have type 0, which stands for "not a tool".
constexpr Outil Outils[] = {
    {1000, 1002}, {1001, 1001}, {1002, 1007}, {1003, 1003}, {1004, 1004}, {1005, 1005}, {1006, 1006},
    {1007, 1008}, {1011, 1009}, {1012, 1010}, {1014, 1012}, {1015, 1009}, {1016, 1013}, {1017, 1014},
    {1019, 1016}, {1020, 1017}, {1021, 1018}, {1023, 1020}, {1026, 1023}, {1027, 1024}, {1028, 1025},
    {1029, 1026}, {1030, 1027}, {1031, 1028}, {1032, 1029}, {1033, 1030}, {1034, 1031},
};

std::string S(std::string_view t)
{
    return std::string(t);
}

} // namespace

TEntreeMenu* TMenuSurgissant::Cherche(int tag) const
{
    return ChercheDans(Entrees, tag);
}

std::vector<std::string> TMenuSurgissant::DonneLibelles() const
{
    std::vector<std::string> libelles;
    Collecte(Entrees, libelles);
    return libelles;
}

std::string LibelleTitreMenu(const std::string& libelle)
{
    return RemplaceTout(libelle, "&", "");
}

// With a left edge of 10, a width of 100 and a text 41 wide, the text starts at 10 + 59 / 2 = 39.
// A text 15 wide in a width of 10 gives -5 / 2 = -2, so it starts 2 before the left edge.
TPositionTexte PlaceTitreMenu(int gauche, int haut, int largeur, int hauteur, int largeurTexte, int hauteurTexte)
{
    // Integer division truncates toward zero, also for a text wider than its rectangle.
    return {gauche + (largeur - largeurTexte) / 2, haut + (hauteur - hauteurTexte) / 2};
}

std::uint16_t TypeZoneOutil(int tag)
{
    for (const Outil& o : Outils)
        if (o.tag == tag)
            return o.type;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Building

TEntreeMenu* AjouteEntreeMenu(const std::string& libelle, int tag, TMenuSurgissant* menu, TEntreeMenu* parent)
{
    auto e = std::make_unique<TEntreeMenu>();
    e->Libelle = libelle;
    e->Tag = tag;
    // Both conditions are needed: a "-" caption with another tag stays a command.
    if (libelle == txm::Separateur && tag == -1)
        e->Genre = GenreEntreeMenu::Separateur;
    e->Parent = parent;
    // Taken before the move, which leaves `e` empty.
    TEntreeMenu* r = e.get();
    // The parent wins when both are given: the item is then stored under it only. With neither,
    // the new item is destroyed on return, hence the null result.
    if (parent)
        parent->Enfants.push_back(std::move(e));
    else if (menu)
        menu->Entrees.push_back(std::move(e));
    else
        return nullptr;
    return r;
}

TEntreeMenu* AjouteTitreMenu(const std::string& libelle, TMenuSurgissant* menu)
{
    TEntreeMenu* e = AjouteEntreeMenu(libelle, 0, menu, nullptr);
    if (e) {
        // The kind is set afterwards because AjouteEntreeMenu itself only tells separators from
        // commands. Kind and disabled state each suffice to make AvecClic false, so the shared tag
        // 0 is never sent as a click.
        e->Genre = GenreEntreeMenu::Titre;
        e->Actif = false;
    }
    return e;
}

TEntreeMenu* AjouteLigneVideMenu(TMenuSurgissant* menu)
{
    TEntreeMenu* e = AjouteEntreeMenu("", 0, menu, nullptr);
    if (e) {
        e->Genre = GenreEntreeMenu::LigneVide;
        e->Actif = false;
    }
    return e;
}

// Each call replaces the three menus, so item or menu pointers obtained before it are no longer
// valid.
void TFenetreIntegree::CreeMenusContextuels()
{
    MenuPalette = std::make_unique<TMenuSurgissant>();
    MenuZone = std::make_unique<TMenuSurgissant>();
    MenuZones = std::make_unique<TMenuSurgissant>();
    TMenuSurgissant* p = MenuPalette.get();
    const int type = Donnees.TypeTraitement;
    // The null parent puts the items at the top level, in call order; that order is what the user
    // sees.
    auto entree = [&](TMenuSurgissant* m, std::string_view libelle, int tag) {
        AjouteEntreeMenu(S(libelle), tag, m, nullptr);
    };
    auto separateur = [&](TMenuSurgissant* m) { AjouteEntreeMenu(S(txm::Separateur), -1, m, nullptr); };
    // Shared by the form types; it writes to the palette menu only.
    auto objetsBase = [&] {
        AjouteTitreMenu(S(txm::ObjetsBase), p);
        entree(p, txm::Saisie, 1000);
        entree(p, txm::Memo, 1003);
        entree(p, txm::CaseACocher, 1004);
        entree(p, txm::BoiteCombo, 1005);
        entree(p, txm::BoutonRadio, 1033);
        separateur(p);
        entree(p, txm::TexteStandard, 1001);
        entree(p, txm::TexteHTML, 1016);
        entree(p, txm::Image, 1002);
        entree(p, txm::BoutonStandard, 1011);
        entree(p, txm::BoutonTelechargement, 1015);
        AjouteLigneVideMenu(p);
    };
    auto outils = [&] {
        AjouteTitreMenu(S(txm::Outils), p);
        // The palette's only entry that is not a tool: its tag has no row in Outils, so a click on
        // it reaches ExecuteCommandeZones.
        entree(p, txm::OrdreCreation, cz::OrdreCreation);
    };

    switch (type) {
    case TRAITEMENT_FORMULAIRE_STANDARD:
    case TRAITEMENT_FORMULAIRE_MULTI_LIGNES:
        objetsBase();
        AjouteTitreMenu(S(txm::ObjetsAvances), p);
        if (type == TRAITEMENT_FORMULAIRE_STANDARD) {
            entree(p, txm::Conteneur, 1006);
            entree(p, txm::Menu, 1019);
            entree(p, txm::Palette, 1020);
            entree(p, txm::ListeurFichiers, 1027);
            entree(p, txm::ListeurTraitements, 1028);
            entree(p, txm::SlideshowImages, 1021);
            entree(p, txm::Video, 1012);
            entree(p, txm::Graphique, 1023);
            entree(p, txm::SaisieMultiUtilisateurs, 1029);
            entree(p, txm::BoutonsMagnetoscope, 1030);
            entree(p, txm::FichierEncapsule, 1031);
            entree(p, txm::MotDePasse, 1032);
        } else {
            // Multi-line forms share the base objects but get this single advanced one.
            entree(p, txm::Palette, 1020);
        }
        AjouteLigneVideMenu(p);
        outils();
        break;
    case TRAITEMENT_LISTE_AVANCEE:
    case TRAITEMENT_IMPRESSION:
    case TRAITEMENT_IMPRESSION_MARGES: {
        // The block around the form decides what is offered. Under "tpl_bloc_fond" there is no
        // database field, formula or input; under a body or break block there are fields and
        // formulas but no input; elsewhere all three appear. A null form counts as elsewhere.
        const TFormulaireQRB* f = Donnees.Formulaire;
        const bool fond = f && f->TrouveAncetrePrefixe("tpl_bloc_fond");
        const bool corps =
            f && (f->TrouveAncetrePrefixe("tpl_bloc_corps") || f->TrouveAncetrePrefixe("tpl_bloc_rupture"));
        AjouteTitreMenu(S(txm::ObjetsBase), p);
        if (!fond) {
            entree(p, txm::ChampBDD, 1007);
            entree(p, txm::Formule, 1026);
            if (!corps)
                entree(p, txm::Saisie, 1000);
            separateur(p);
        }
        entree(p, txm::TexteStandard, 1001);
        if (type != TRAITEMENT_IMPRESSION_MARGES)
            entree(p, txm::TexteHTML, 1016);
        entree(p, txm::Image, 1002);
        entree(p, txm::Ligne, 1014);
        entree(p, txm::Cadre, 1017);
        AjouteLigneVideMenu(p);
        outils();
        break;
    }
    case TRAITEMENT_FORMULAIRE_FIXE: {
        objetsBase();
        AjouteTitreMenu(S(txm::ObjetsAvances), p);
        entree(p, txm::Conteneur, 1006);
        entree(p, txm::Menu, 1019);
        entree(p, txm::Palette, 1020);
        entree(p, txm::ListeurFichiers, 1027);
        entree(p, txm::ListeurTraitements, 1028);
        entree(p, txm::SlideshowImages, 1021);
        const TStructureQRB* doc = DonneDocument();
        // Without a document the panel kind reads as empty, so the text slideshow is left out.
        const std::string panneau = doc ? doc->LitGeneral("TypePanneau") : std::string();
        if (panneau == "2" || panneau == "13")
            entree(p, txm::SlideshowTextes, 1034);
        entree(p, txm::Video, 1012);
        entree(p, txm::Graphique, 1023);
        entree(p, txm::BoutonsMagnetoscope, 1030);
        entree(p, txm::FichierEncapsule, 1031);
        entree(p, txm::MotDePasse, 1032);
        AjouteLigneVideMenu(p);
        outils();
        break;
    }
    default:
        break;   // "Liste standard" and unknown kinds: no tools
    }

    TMenuSurgissant* zs = MenuZones.get();
    // A standard list allows deletion only, even for several zones, and uses the singular caption
    // for it.
    if (type == TRAITEMENT_LISTE_STANDARD) {
        entree(zs, txm::SupprimerZone, cz::Supprimer);
    } else {
        entree(zs, txm::Alignement, cz::Alignement);
        entree(zs, txm::Retaillage, cz::Retaillage);
        entree(zs, txm::Duplication, cz::Duplication);
        entree(zs, txm::DeplacerZones, cz::Deplacer);
        separateur(zs);
        entree(zs, txm::SupprimerZones, cz::Supprimer);
    }

    // The order matters here: DonneMenuPopup reaches the smartphone item by its position, 3, after
    // Proprietes (0), Duplication (1) and Deplacer (2). An item added or removed above it means
    // changing that index too.
    TMenuSurgissant* z = MenuZone.get();
    entree(z, txm::Proprietes, cz::Proprietes);
    entree(z, txm::Duplication, cz::Duplication);
    entree(z, txm::DeplacerZones, cz::Deplacer);
    if (type == TRAITEMENT_FORMULAIRE_STANDARD)
        entree(z, txm::ModeSmartphone, cz::ModeSmartphone);
    separateur(z);
    entree(z, txm::AvantPlan, cz::AvantPlan);
    entree(z, txm::ArrierePlan, cz::ArrierePlan);
    separateur(z);
    entree(z, txm::SupprimerZone, cz::Supprimer);

    // Each build selects the palette again, replacing a surface chosen before it.
    MenuPopup = MenuSurface::Palette;
}

TMenuSurgissant* TFenetreIntegree::DonneMenuPopup()
{
    // An inner window learns its panel kind from its container after it is made: its menus are
    // built at the first right click.
    if (!MenuPalette)
        CreeMenusContextuels();
    // The check mark is refreshed at each request, since the menu is built once while
    // CocheSmartphone can change between two openings.
    if (MenuPopup == MenuSurface::Zone && MenuZone && MenuZone->Entrees.size() > 3)
        MenuZone->Entrees[3]->Coche = CocheSmartphone;
    return Menu(MenuPopup);
}

// Gives null until CreeMenusContextuels has run; DonneMenuPopup sees to that before calling it.
TMenuSurgissant* TFenetreIntegree::Menu(MenuSurface menu) const
{
    switch (menu) {
    case MenuSurface::Zone:
        return MenuZone.get();
    case MenuSurface::Zones:
        return MenuZones.get();
    default:
        return MenuPalette.get();
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFenetreIntegree::ChoisitTypeZone(std::uint16_t type)
{
    // No zone is created at this point and the document is not marked modified; the choice is only
    // remembered and shown by the cursor.
    TypeZoneACreer = type;
    FixeCurseur(FormeCurseur::Main);
}

void TFenetreIntegree::PopupMenuItemsClick(int tag)
{
    // Type 0 counts as false, which sends the tags that are not tools on to the commands below.
    if (const std::uint16_t type = TypeZoneOutil(tag)) {
        // Both button tools choose type 1009, so this value is what tells them apart: 1 for tag
        // 1011, 2 for 1015. Other tools leave it as it was.
        if (tag == 1011)
            TypeBoutonACreer = 1;
        else if (tag == 1015)
            TypeBoutonACreer = 2;
        ChoisitTypeZone(type);
        return;
    }
    // A command that returns false leaves the modified mark untouched.
    if (ExecuteCommandeZones(tag))
        MarqueModifie(true);
}

// The result means "mark the document now", not "the tag was known": an unknown tag and the
// properties command both give false.
bool TFenetreIntegree::ExecuteCommandeZones(int tag)
{
    switch (tag) {
    case cz::OrdreCreation:
        return OuvreFenOrdreCreationObjet();
    case cz::Supprimer:
        return SupprimeZones(false);
    case cz::Alignement:
        return OuvreDlgAlignement();
    case cz::Retaillage:
        return OuvreDlgRetaillage();
    case cz::Proprietes:
        // Edited later (message 111): the inspector marks the QRB when its edit is confirmed.
        if (ZoneCourante)
            PosteOuvreProprietes(0);
        return false;
    case cz::Duplication:
        return DupliqueSelection();
    case cz::AvantPlan:
        return MetAuPremierPlan();
    case cz::ArrierePlan:
        return MetALArrierePlan();
    case cz::Deplacer:
        return DeplaceZones();
    case cz::ModeSmartphone:
        return BasculeModeSmartphone();
    default:
        return false;
    }
}

bool TFenetreIntegree::BasculeModeSmartphone()
{
    TTableauZoneType* z = ZoneCourante;
    if (!z)
        return false;
    // The flag is flipped first because the next call passes its new value on.
    z->MobileOk = !z->MobileOk;
    z->MarqueMobile(z->MobileOk, false);
    return true;
}

namespace {

// Only the first selected object counts. The zone it gives may itself be null, so callers test the
// result, which covers an empty selection too.
TTableauZoneType* PremiereZone(const std::vector<TObjetADeplacer*>& selection)
{
    if (selection.empty() || !selection.front())
        return nullptr;
    return selection.front()->DonneZone();
}

} // namespace

bool TFenetreIntegree::MetAuPremierPlan()
{
    TTableauZoneType* z = PremiereZone(DonneSelection());
    if (!z)
        return false;
    // The data and the control get the same flag, true for the front; changing one call alone
    // would send them opposite ways.
    Donnees.Deplace(z, true);
    EmpileControle(z, true);
    return true;
}

bool TFenetreIntegree::MetALArrierePlan()
{
    TTableauZoneType* z = PremiereZone(DonneSelection());
    if (!z)
        return false;
    // Same pair of calls as MetAuPremierPlan, with false for the back.
    Donnees.Deplace(z, false);
    EmpileControle(z, false);
    return true;
}
