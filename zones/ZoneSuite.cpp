/*
 * Shared steps for a family of zone types, driven by a constant table of flags per type code.
 * Building the control and running the inspector both look up the zone's CodeType there and treat
 * a code without an entry as having no optional feature. The inspector fills one row list in
 * display order, has it edited, then reads the same list back into the zone before refreshing its
 * control. The line writers append to the caller's string, and FermeLigne has to come last.
 */
#include "zones/ZoneSuite.h"

#include <array>

#include "qrb/TypesTraitement.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/TextesSuite.h"

namespace ti = textes::inspecteur;

namespace suite {

namespace {

// Code, inspector, identifier row, general rows, smartphone marker, millimetres.
constexpr std::array<TProfilType, 20> Profils {{
    {1010, true, true, false, true, false},    {1011, true, true, false, true, false},
    {1012, true, false, true, false, true},    {1013, true, true, true, true, true},
    {1014, true, false, true, false, true},    {1015, true, true, true, false, true},
    {1016, false, false, false, false, false}, {1017, false, false, false, true, false},
    {1018, false, false, false, true, false},  {1019, true, true, true, true, false},
    {1020, true, true, false, true, false},    {1021, true, true, false, true, false},
    {1024, true, true, false, false, false},   {1025, true, false, true, false, false},
    {1026, true, true, true, false, false},    {1027, true, true, true, false, false},
    {1028, true, true, true, true, false},     {1029, true, true, true, true, false},
    {1030, true, true, true, true, false},     {1031, false, false, false, false, false},
}};

} // namespace

// A linear search that gives null for a code outside the table, 1022 for example, so callers test
// the pointer before reading a flag. The result points into the constant table and must not be
// freed.
const TProfilType* DonneProfil(std::uint16_t code)
{
    for (const TProfilType& p : Profils)
        if (p.Code == code)
            return &p;
    return nullptr;
}

TAdvControle* CreeControle(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                           int hauteur)
{
    const TProfilType* profil = DonneProfil(zone.CodeType);
    zone.PoseControle(proprietaire, gauche, haut, largeur, hauteur);
    // Has to follow PoseControle, which sets the zone's control. Code 1013 can get both the marker
    // and the millimetre rectangle, 1012 only the rectangle.
    if (zone.Controle && zone.MobileOk && profil && profil->MarqueurMobile)
        zone.Controle->AfficheMarqueurMobile();
    if (profil && profil->PositionMm && zone.EstImpression())
        zone.MemoriseRectangleMm(gauche, haut, largeur, hauteur);
    return zone.Controle;
}

void CopieControle(TAdvControle& copie, const TAdvControle& source)
{
    copie.CopieGeometrie(source);
    // The casts give null for a control that is not a line, so the orientation is copied only when
    // both sides are lines.
    auto* ligne = dynamic_cast<TControleLigne*>(&copie);
    const auto* ligneSource = dynamic_cast<const TControleLigne*>(&source);
    if (ligne && ligneSource)
        ligne->AffecteVerticale(ligneSource->EstVerticale());
}

bool AfficheInspecteur(TTableauZoneType& zone, TObjetADeplacer* cadre, const TInspecteur& inspecteur)
{
    const TProfilType* profil = DonneProfil(zone.CodeType);
    TListeLignesInspecteur lignes;
    if (profil && profil->LigneIdentifiant) {
        zone.AjouteLigneIdentifiant(lignes, true, false, false, false);
        // Starts at 1 because the identifier row already brings one separator: a setting of 3 adds
        // two more here.
        for (int i = 1; i < inspecteur.SeparateursIdentifiant; ++i)
            AjouteSeparateurInspecteur(lignes);
    }
    AjouteSectionInspecteur(lignes, textes::zones::suite::SectionSpecifique);
    if (inspecteur.AjouteLignes)
        inspecteur.AjouteLignes(lignes);
    AjouteSeparateurInspecteur(lignes);
    // The last argument is the inverse of the flag: true leaves the general block out, which is
    // also what a code without a profile gets.
    zone.AjouteLignesGenerales(lignes, false, !(profil && profil->ParametresGeneraux));

    std::string titre = inspecteur.Titre;
    if (titre.empty())
        DonneLibelleTypeZone(zone.CodeType, titre);
    // On cancel the edited rows are dropped before any of them is applied to the zone.
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;
    zone.AppliqueLignesGenerales(lignes, cadre);
    AppliqueLignesMembres(zone, lignes, inspecteur.Membres, inspecteur.AppliqueLigne);
    // Runs once all rows are in their members, so it sees the final values, and before the
    // refresh, so that what it changes is drawn.
    if (inspecteur.ApresLignes)
        inspecteur.ApresLignes();
    zone.ActualiseControle(true);
    // The frame is sized after the refresh because the refresh may change the control's outer
    // size.
    if (cadre && inspecteur.AjusteCadre && zone.Controle) {
        cadre->FixeHauteur(zone.Controle->DonneHauteurTotale());
        cadre->FixeLargeur(zone.Controle->DonneLargeurTotale());
    }
    return true;
}

TParamValeurInspecteur* AjouteLigneOuiNon(TListeLignesInspecteur& lignes, std::string_view libelle, bool valeur)
{
    return AjouteComboInspecteur(lignes, libelle, detail::OuiNon(valeur), ti::ChoixOuiNon, false, false, nullptr);
}

TParamValeurInspecteur* AjouteLigneCouleur(TListeLignesInspecteur& lignes, std::string_view libelle,
                                           const std::string& couleur, TtplBlocQRB* bloc)
{
    return AjouteTypeInspecteur(lignes, libelle, couleur, ti::TypeCouleur, nullptr, false, nullptr, bloc);
}

TParamValeurInspecteur* AjouteLigneFichier(TListeLignesInspecteur& lignes, std::string_view libelle,
                                           const std::string& valeur, const std::string& repertoire,
                                           std::string_view filtre, TtplBlocQRB* bloc)
{
    TParamValeurInspecteur* l =
        AjouteTypeInspecteur(lignes, libelle, valeur, ti::TypeFichier, repertoire, false, nullptr, bloc);
    l->FiltreFichiers = filtre;
    return l;
}

// An off flag leaves no trace in the line, so a missing key stands for off.
void AjouteDrapeau(std::string& texte, std::string_view cle, bool valeur, std::string_view oui)
{
    if (valeur)
        detail::AjouteItem(texte, cle, oui);
}

void AjouteTexte(std::string& texte, std::string_view cle, const std::string& valeur)
{
    if (!valeur.empty())
        detail::AjouteItem(texte, cle, detail::Echappe(valeur));
}

void FermeLigne(std::string& texte)
{
    texte += "]\r\n";
}

// A standard list is refused whatever `impressionAussi` says; any other screen passes unless it is
// a print layout and `impressionAussi` is false.
bool RafraichissementPermis(const TTableauZoneType& zone, bool impressionAussi)
{
    return zone.TypeTraitement != TRAITEMENT_LISTE_STANDARD && (impressionAussi || !zone.EstImpression());
}

} // namespace suite
