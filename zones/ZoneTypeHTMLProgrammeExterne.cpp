/*
 * Manages a zone whose one setting is the name of an HTML file below the plug-in folder. The name
 * enters by two paths, the zone line through AffecteFichierHTML and the inspector through
 * AppliqueLigne, and both put it to the same test, EstNomRelatifSur. A refused name empties the
 * setting on loading, but leaves it unchanged in the inspector. EcritLigneZone then writes the
 * name relative to the folder.
 */
#include "zones/ZoneTypeHTMLProgrammeExterne.h"

#include <algorithm>
#include <string_view>

#include "base/Chaines.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/ParamValeurInspecteur.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/NomsCouleursZone.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TextesS1.h"
#include "zones/ZoneSuite.h"

namespace tx = textes::zones::s1;

namespace {

// Content size of a new zone.
constexpr int TailleNouvelle = 100;

} // namespace

TZoneTypeHTMLProgrammeExterne::TZoneTypeHTMLProgrammeExterne(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_PROGRAMME_EXTERNE;
}

TZoneTypeHTMLProgrammeExterne::TZoneTypeHTMLProgrammeExterne(const TZoneTypeHTMLProgrammeExterne& s,
                                                             TSurfaceConception* proprietaire, int gauche, int haut,
                                                             int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s), FichierHTML(s.FichierHTML)
{
    // The file name is copied by the initialiser as it stands, without a new test; the identifier
    // and the control are completed here, once the settings are in place.
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

TTableauZoneType* TZoneTypeHTMLProgrammeExterne::Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    return new TZoneTypeHTMLProgrammeExterne(surface, bloc);
}

void TZoneTypeHTMLProgrammeExterne::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                                 int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

std::string TZoneTypeHTMLProgrammeExterne::RepertoirePlugins()
{
    return detail::RepertoireDuDossier("system\\plugins\\");
}

void TZoneTypeHTMLProgrammeExterne::AffecteFichierHTML(const std::string& valeur)
{
    // A refused name replaces the earlier value with an empty one and shows no message, unlike the
    // inspector's path.
    FichierHTML = detail::EstNomRelatifSur(valeur) ? valeur : std::string();
}

void TZoneTypeHTMLProgrammeExterne::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    suite::AjouteTexte(texte, "FichierHTML", FichierHTML);
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLProgrammeExterne::ActualiseControle(bool rafraichir)
{
    // A refusal leaves before the base refresh too, so the zone is not touched.
    if (!suite::RafraichissementPermis(*this, false))
        return;
    if (Controle) {
        Controle->Redimensionne();
        if (auto* titre = dynamic_cast<TControleTitre*>(Controle))
            titre->AffecteTitre(Id);
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

bool TZoneTypeHTMLProgrammeExterne::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelleZone)
{
    // The lambdas below capture this local by reference, so the inspector must finish before the
    // method returns, as it does in the final call.
    const std::string repertoire = RepertoirePlugins();
    suite::TInspecteur inspecteur;
    inspecteur.AjouteLignes = [&](TListeLignesInspecteur& lignes) {
        suite::AjouteLigneFichier(lignes, tx::FichierHTML, FichierHTML, repertoire, tx::FiltreHTML, BlocProprietaire);
    };
    // Rows with another caption are left alone here; only the file row needs the conversion to a
    // relative name.
    inspecteur.AppliqueLigne = [&](const TParamValeurInspecteur& l) {
        if (l.Libelle != tx::FichierHTML)
            return;
        // A file dialog may give "/" where the dossier's folders are written with "\".
        std::string choisi = l.Valeur;
        std::replace(choisi.begin(), choisi.end(), '/', '\\');
        std::string dossier = repertoire;
        std::replace(dossier.begin(), dossier.end(), '/', '\\');
        // Removing the folder leaves the relative name: with the folder "C:\App\system\plugins\",
        // the choice "C:/App/system/plugins/menu/a.html" becomes "menu\a.html". A path that does
        // not contain the folder stays whole, and the next test decides on it.
        const std::string relatif = RemplaceTout(choisi, dossier, "", true);
        if (detail::EstNomRelatifSur(relatif))
            FichierHTML = relatif;
        else
            plat::Messages().Avertissement(tx::TitreFichierRefuse, plat::Complete(tx::MsgHorsPlugins, {l.Valeur}));
    };
    // The starting size is for a new zone only, so a later visit to the inspector does not undo a
    // resize.
    inspecteur.ApresLignes = [&] {
        if (nouvelleZone && Controle)
            Controle->AffecteTailleContenu(TailleNouvelle, TailleNouvelle);
    };
    return suite::AfficheInspecteur(*this, cadre, inspecteur);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the external-program zone: its plug-in file; the keys of older lines
// that no longer have an effect are taken and dropped.

namespace detail::chargement {
namespace {

using P = TZoneTypeHTMLProgrammeExterne;

constexpr std::string_view SansEffet[] = {"NomFonction", "TypeProgramme", "ParametresFonction"};

bool CleProgrammeExterne(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // The value goes through the setter and not through a member table, so that the folder rule
    // also holds for names read from a zone line.
    if (p.Cle == "FichierHTML") {
        static_cast<P&>(zone).AffecteFichierHTML(p.Valeur);
        return true;
    }
    // Returning true reports the key as handled although nothing is stored. EcritLigneZone does
    // not write these keys, so they disappear when the zone is next saved.
    for (std::string_view cle : SansEffet)
        if (p.Cle == cle)
            return true;
    return false;
}

const TLectureZone Lecture{.Cle = &CleProgrammeExterne};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLProgrammeExterne::Inscrit(TRegistreZones& registre)
{
    // The registry receives the address of Lecture, which is a namespace constant and so remains
    // valid after this call.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLProgrammeExterne>(
        ZONE_PROGRAMME_EXTERNE, {{ZONE_PROGRAMME_EXTERNE, 100, GenreHauteur::Fixe, 20, "PROGRAMME"}},
        {RegleCopie::NouveauSiId, "PROGRAMME"}, &detail::chargement::Lecture));
}
