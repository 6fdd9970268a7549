/*
 * Implements a zone listing the files of a dossier folder, either as a plain list or as a tree.
 * The folder is a base token from a fixed set plus a relative part that the inspector offers as a
 * formula. The presentation decides much of the rest: the tree settings are written only for a
 * tree, and choosing a list in the inspector clears most of them. Values enter through the
 * inspector's member table or the loader's key function, and leave through EcritLigneZone. A new
 * setting therefore needs its place in the copy constructor, the rows, the member table, the
 * writing and the reading.
 */
#include "zones/ZoneTypeHTMLListeFichiers.h"

#include <string_view>
#include <utility>

#include "dossier/ParamGeneraux.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Messages.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/OutilsLigneZone.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesS5.h"
#include "zones/ZoneSuite.h"

namespace tx = textes::zones::s5;
namespace ti = textes::inspecteur;

namespace {

// The base folders offered: the work folders, then each private folder the dossier sets.
std::string ChoixRepertoiresBase()
{
    // Starts with a first token, so that each later one can put its ";" in front and the text
    // never ends with a separator. With only the second private folder set, the result is
    // RepSystem;RepTmp;RepUsers;RepPrive2, in token values.
    std::string choix(tx::RepSystem);
    const auto ajoute = [&choix](std::string_view jeton) {
        choix += ';';
        choix += jeton;
    };
    ajoute(tx::RepTmp);
    ajoute(tx::RepUsers);
    // Without the general parameters no private folder can be known, so just the three work
    // folders are offered.
    if (!ParamGeneraux)
        return choix;
    // Holds pointers to the paths rather than copies; they are used only within this call.
    const std::pair<const std::string*, std::string_view> prives[] = {
        {&ParamGeneraux->CheminDossierPrive1, tx::RepPrive1},
        {&ParamGeneraux->CheminDossierPrive2, tx::RepPrive2},
        {&ParamGeneraux->CheminDossierPrive3, tx::RepPrive3},
    };
    for (const auto& [chemin, jeton] : prives)
        if (!chemin->empty())
            ajoute(jeton);
    return choix;
}

void Informe(std::string_view texte)
{
    plat::Messages().Information(ti::TitreInformation, texte);
}

} // namespace

TZoneTypeHTMLListeFichiers::TZoneTypeHTMLListeFichiers(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_LISTE_FICHIERS;
}

// Each own setting is named in the list by hand: one added to the class and forgotten here would
// not be carried over to copies.
TZoneTypeHTMLListeFichiers::TZoneTypeHTMLListeFichiers(const TZoneTypeHTMLListeFichiers& s,
                                                       TSurfaceConception* proprietaire, int gauche, int haut,
                                                       int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s), TypePresentation(s.TypePresentation), RepertoireBase(s.RepertoireBase),
      RepertoireRelatif(s.RepertoireRelatif), ExtensionFichiers(s.ExtensionFichiers),
      AutoriseSuppressionOk(s.AutoriseSuppressionOk), AutoriserSuppressionSi(s.AutoriserSuppressionSi),
      ActivationVantorDrive(s.ActivationVantorDrive), AutoriserVantorDriveSi(s.AutoriserVantorDriveSi),
      Actualiser(s.Actualiser), FiltreFichiers(s.FiltreFichiers), FiltreRepertoires(s.FiltreRepertoires),
      NoeudsSousRepertoiresOuverts(s.NoeudsSousRepertoiresOuverts), AfficherDateFichiers(s.AfficherDateFichiers),
      AfficherTailleFichiers(s.AfficherTailleFichiers), AfficherOptionFiltrage(s.AfficherOptionFiltrage)
{
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

// Exact, case-sensitive comparison. All six tokens pass, including a private folder the dossier
// leaves empty, although ChoixRepertoiresBase would not offer that one.
bool TZoneTypeHTMLListeFichiers::EstRepertoireBase(const std::string& valeur)
{
    for (std::string_view jeton : {tx::RepSystem, tx::RepTmp, tx::RepUsers, tx::RepPrive1, tx::RepPrive2, tx::RepPrive3})
        if (valeur == jeton)
            return true;
    return false;
}

void TZoneTypeHTMLListeFichiers::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                              int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLListeFichiers::AjouteLignes(TListeLignesInspecteur& lignes)
{
    // The list is refilled for each display, so zones added or removed since the last one are
    // taken into account. Without a document it stays empty.
    ListeChampsFormules->Vide();
    if (const TStructureQRB* doc = detail::DocumentDe(BlocProprietaire))
        doc->RecenseZones(*ListeChampsFormules, true, false, false, false);
    ListeChampsFormules->TrieCroissant();
    // The rows borrow this list through a plain pointer; the zone keeps ownership, so the list
    // must not be replaced while the rows are in use.
    TListeTabStrings* zones = ListeChampsFormules.get();
    // Adds one formula row, then sets on it the block that gives its context and the screen zones
    // it offers. Either may be null, as for the conditions further down.
    auto formule = [&](std::string_view libelle, const std::string& valeur, TtplBlocQRB* contexte,
                       TListeTabStrings* offertes) {
        TParamValeurInspecteur* l =
            AjouteTypeInspecteur(lignes, libelle, valeur, ti::TypeFormule, nullptr, false, nullptr, BlocProprietaire);
        l->BlocContexte = contexte;
        l->ZonesEcran = offertes;
    };

    // The frame's section row takes this type's title.
    if (!lignes.empty() && lignes.back()->EstSection())
        lignes.back()->TitreSection = tx::SectionRepertoire;
    AjouteComboInspecteur(lignes, tx::TypePresentation, TypePresentation, tx::ChoixPresentation, false, false, nullptr);
    // The choices are worked out at each display, from the private folders set at that moment.
    AjouteComboInspecteur(lignes, tx::RepertoireBase, RepertoireBase, ChoixRepertoiresBase(), false, false, nullptr);
    // The relative folder, the extension, the tree rows and the update rows appear only when the
    // owner component gives a structure. Otherwise the presentation, the base folder and the drive
    // rows remain.
    if (const TStructFenetreIntegree* surface = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr) {
        // The context comes from an ancestor of the form found by its "tpl_contexte" prefix;
        // without a form it is null.
        TtplBlocQRB* contexte = surface->Formulaire ? surface->Formulaire->TrouveAncetrePrefixe("tpl_contexte") : nullptr;
        formule(tx::RepertoireRelatif, RepertoireRelatif, contexte, zones);
        AjouteLigneInspecteur(lignes, tx::ExtensionFichiers, ExtensionFichiers, false, nullptr);
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tx::SectionArbre);
        suite::AjouteLigneOuiNon(lignes, tx::AfficherOptionFiltrage, AfficherOptionFiltrage);
        formule(tx::FiltreFichiers, FiltreFichiers, contexte, zones);
        formule(tx::FiltreRepertoires, FiltreRepertoires, contexte, zones);
        suite::AjouteLigneOuiNon(lignes, tx::NoeudsOuverts, NoeudsSousRepertoiresOuverts);
        suite::AjouteLigneOuiNon(lignes, tx::AfficherDate, AfficherDateFichiers);
        suite::AjouteLigneOuiNon(lignes, tx::AfficherTaille, AfficherTailleFichiers);
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tx::SectionMiseAJour);
        suite::AjouteLigneOuiNon(lignes, tx::AutoriseSuppression, AutoriseSuppressionOk);
        // The deletion condition gets neither a context nor a zone list, whereas the drive
        // condition below gets the zones.
        formule(tx::ConditionSuppression, AutoriserSuppressionSi, nullptr, nullptr);
        suite::AjouteLigneOuiNon(lignes, tx::Actualiser, Actualiser);
    }
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, tx::SectionDrive);
    suite::AjouteLigneOuiNon(lignes, tx::ActivationDrive, ActivationVantorDrive);
    formule(tx::ConditionDrive, AutoriserVantorDriveSi, nullptr, zones);
}

// Drops settings that only a tree uses, with one message for each that was really set. A list with
// a file filter and the date shown gives two messages; one with nothing set gives none.
// AfficherOptionFiltrage is left as it is, and EcritLigneZone writes it only for a tree.
void TZoneTypeHTMLListeFichiers::VideReglagesArbre()
{
    // The parameter is a reference, so clearing it clears the zone's member. The test comes first
    // to keep an empty setting silent.
    auto vide = [](std::string& texte, std::string_view message) {
        if (!texte.empty()) {
            Informe(message);
            texte.clear();
        }
    };
    auto eteint = [](bool& drapeau, std::string_view message) {
        if (drapeau) {
            Informe(message);
            drapeau = false;
        }
    };
    vide(FiltreFichiers, tx::MsgFiltreFichiers);
    vide(FiltreRepertoires, tx::MsgFiltreRepertoires);
    eteint(NoeudsSousRepertoiresOuverts, tx::MsgNoeudsOuverts);
    eteint(AfficherDateFichiers, tx::MsgAfficherDate);
    eteint(AfficherTailleFichiers, tx::MsgAfficherTaille);
}

bool TZoneTypeHTMLListeFichiers::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelleZone)
{
    suite::TInspecteur i;
    i.AjouteLignes = [this](TListeLignesInspecteur& lignes) { AjouteLignes(lignes); };
    // The table covers all the own rows, so no AppliqueLigne is needed here.
    i.Membres = MembresInspecteur();
    i.ApresLignes = [this, nouvelleZone] {
        if (nouvelleZone && Controle) {
            Controle->AffecteHauteurContenu(100);
            Controle->AffecteLargeurContenu(100);
        }
        // This must see the presentation just chosen, so it belongs after the rows are read. Done
        // earlier, it would judge by the former choice, and the rows could fill the cleared
        // settings again.
        if (TypePresentation == tx::Liste)
            VideReglagesArbre();
    };
    return suite::AfficheInspecteur(*this, cadre, i);
}

// Keys that depend on another setting are left out when it is off, so reading the line back gives
// those members their defaults rather than their last values. The base part comes first and
// FermeLigne last.
void TZoneTypeHTMLListeFichiers::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    using detail::AjouteItem;
    using detail::Echappe;
    TTableauZoneType::EcritLigneZone(texte, indentation);
    AjouteItem(texte, "TypePresentation", Echappe(TypePresentation));
    AjouteItem(texte, "RepertoireBase", RepertoireBase);
    AjouteItem(texte, "RepertoireRelatif", Echappe(RepertoireRelatif));
    AjouteItem(texte, "ExtensionFichiers", Echappe(ExtensionFichiers));
    // Written in both states, as "1" or "0"; its condition follows only when deletion is allowed.
    AjouteItem(texte, "AutoriseSuppressionOk", AutoriseSuppressionOk ? "1" : "0");
    if (AutoriseSuppressionOk)
        suite::AjouteTexte(texte, "AutoriserSuppressionSi", AutoriserSuppressionSi);
    // Both drive keys go together: with the option off, neither the flag nor a condition already
    // typed is written.
    if (ActivationVantorDrive) {
        AjouteItem(texte, "ActivationVantorDrive", "1");
        AjouteItem(texte, "AutoriserVantorDriveSi", Echappe(AutoriserVantorDriveSi));
    }
    // The explicit "1" matters, since the loader turns this flag on for that text alone.
    suite::AjouteDrapeau(texte, "Actualiser", Actualiser, "1");
    // A plain list carries none of these keys, whatever the members hold.
    if (TypePresentation == tx::Arbre) {
        AjouteItem(texte, "AfficherOptionFiltrage", AfficherOptionFiltrage ? "1" : "0");
        suite::AjouteTexte(texte, "FiltreFichiers", FiltreFichiers);
        suite::AjouteTexte(texte, "FiltreRepertoires", FiltreRepertoires);
        suite::AjouteDrapeau(texte, "NoeudsSousRepertoiresOuverts", NoeudsSousRepertoiresOuverts, "1");
        suite::AjouteDrapeau(texte, "AfficherDateFichiers", AfficherDateFichiers, "1");
        suite::AjouteDrapeau(texte, "AfficherTailleFichiers", AfficherTailleFichiers, "1");
    }
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLListeFichiers::ActualiseControle(bool rafraichir)
{
    // Leaves before the base refresh as well, so nothing is updated on a print layout.
    if (EstImpression())
        return;
    if (Controle) {
        // A control with a title shows the zone's identifier, which may have changed since the
        // last refresh. Other kinds of control are only laid out again.
        if (auto* t = dynamic_cast<TControleTitre*>(Controle))
            t->AffecteTitre(Id);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the file-list zone. Its flags are on for "1" only; a base folder that is
// not one of the folder tokens is refused (the default stays), so that a line cannot point the
// list at a folder outside the dossier's.

namespace detail::chargement {
namespace {

using F = TZoneTypeHTMLListeFichiers;

// Texts stored without a check of their own. RepertoireBase is kept out on purpose, because
// CleListeFichiers must compare it with the tokens first.
const CleTexte<F> TextesListeFichiers[] = {
    {"TypePresentation", &F::TypePresentation},
    {"RepertoireRelatif", &F::RepertoireRelatif},
    {"ExtensionFichiers", &F::ExtensionFichiers},
    {"AutoriserSuppressionSi", &F::AutoriserSuppressionSi},
    {"AutoriserVantorDriveSi", &F::AutoriserVantorDriveSi},
    {"FiltreFichiers", &F::FiltreFichiers},
    {"FiltreRepertoires", &F::FiltreRepertoires},
};

// Flags on exactly for "1".
constexpr std::pair<std::string_view, bool F::*> DrapeauxUn[] = {
    {"AutoriseSuppressionOk", &F::AutoriseSuppressionOk},
    {"ActivationVantorDrive", &F::ActivationVantorDrive},
    {"Actualiser", &F::Actualiser},
    {"NoeudsSousRepertoiresOuverts", &F::NoeudsSousRepertoiresOuverts},
    {"AfficherDateFichiers", &F::AfficherDateFichiers},
    {"AfficherTailleFichiers", &F::AfficherTailleFichiers},
    {"AfficherOptionFiltrage", &F::AfficherOptionFiltrage},
};

// Tries the base folder, then the flags, then the text table, whose result tells whether the key
// was known. The cast relies on this reader being registered for this class only.
bool CleListeFichiers(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<F&>(zone);
    if (p.Cle == "RepertoireBase") {
        // A refused token still counts as a key that was handled: the function returns true and
        // the member is unchanged.
        if (F::EstRepertoireBase(p.Valeur))
            z.RepertoireBase = p.Valeur;
        return true;
    }
    // Each entry pairs a key with a pointer to a member, so one loop serves all seven flags.
    for (const auto& [cle, champ] : DrapeauxUn)
        if (p.Cle == cle) {
            // Any other text, "0" or an empty one included, turns the flag off, even if it was on
            // before.
            z.*champ = p.Valeur == "1";
            return true;
        }
    // The flags have been dealt with above, hence AucunDrapeau.
    return AppliqueTables(z, p, TextesListeFichiers, AucunDrapeau<F>);
}

const TLectureZone Lecture{.Cle = &CleListeFichiers};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLListeFichiers::MembresInspecteur()
{
    using F = TZoneTypeHTMLListeFichiers;
    // Static, since the span handed back refers to the array itself. A row added in AjouteLignes
    // needs its caption here too, or its value would not reach the zone. The member's type, flag
    // or text, selects the form of the entry.
    static const TLigneMembre membres[] = {
        {tx::AfficherOptionFiltrage, &F::AfficherOptionFiltrage},
        {tx::NoeudsOuverts, &F::NoeudsSousRepertoiresOuverts},
        {tx::AfficherDate, &F::AfficherDateFichiers},
        {tx::AfficherTaille, &F::AfficherTailleFichiers},
        {tx::AutoriseSuppression, &F::AutoriseSuppressionOk},
        {tx::Actualiser, &F::Actualiser},
        {tx::ActivationDrive, &F::ActivationVantorDrive},
        {tx::TypePresentation, &F::TypePresentation},
        {tx::RepertoireBase, &F::RepertoireBase},
        {tx::RepertoireRelatif, &F::RepertoireRelatif},
        {tx::ExtensionFichiers, &F::ExtensionFichiers},
        {tx::FiltreFichiers, &F::FiltreFichiers},
        {tx::FiltreRepertoires, &F::FiltreRepertoires},
        {tx::ConditionSuppression, &F::AutoriserSuppressionSi},
        {tx::ConditionDrive, &F::AutoriserVantorDriveSi},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLListeFichiers::Inscrit(TRegistreZones& registre)
{
    // Ties the zone code to this class and to its reader; CleListeFichiers depends on that pairing
    // for its cast.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLListeFichiers>(
        ZONE_LISTE_FICHIERS, {{ZONE_LISTE_FICHIERS, 100, GenreHauteur::Fixe, 20, "LISTE_FICHIERS"}},
        {RegleCopie::NouveauSiId, "LISTE_FICHIERS"}, &detail::chargement::Lecture));
}
