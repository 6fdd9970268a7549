/*
 * Implements a zone that shows buttons for the files of one folder under the dossier's
 * system\config. The folder is stored relative, with "/" separators, and turned into a full path
 * with "\" only for the inspector. Both ways in, the inspector row and the zone line, pass the
 * same RepertoireRelatifSur test before the folder is stored. The column count and button height
 * stay texts throughout, and the excluded files travel as one list joined by ";". EcritLigneZone
 * and the loader's key function mirror each other.
 */
#include "zones/ZoneTypeHTMLListeBoutonAccesQrb.h"


#include "base/Chaines.h"
#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/TextesInspecteur.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "qrb/OutilsQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TextesS5.h"
#include "zones/ZoneSuite.h"

namespace tx = textes::zones::s5;
namespace ti = textes::inspecteur;

namespace {

// These two replace a row left empty in the inspector. The height differs from a new zone's: the
// member starts at "30", while an emptied row gives "20".
constexpr std::string_view ColonnesDefaut = "1";
constexpr std::string_view HauteurInspecteurDefaut = "20";

// Works on its own copy of the text, so the caller's string is unchanged.
std::string Remplace(std::string texte, char de, char par)
{
    std::replace(texte.begin(), texte.end(), de, par);
    return texte;
}

} // namespace

TZoneTypeHTMLListeBoutonAccesQrb::TZoneTypeHTMLListeBoutonAccesQrb(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), FichiersExclus(std::make_unique<TListeStrings>())
{
    CodeType = ZONE_LISTE_BOUTONS_ACCES_QRB;
}

// The excluded files are copied into a new list, so that editing them in one zone leaves the other
// alone. The source must hold a list, since it is dereferenced without a test.
TZoneTypeHTMLListeBoutonAccesQrb::TZoneTypeHTMLListeBoutonAccesQrb(const TZoneTypeHTMLListeBoutonAccesQrb& s,
                                                                   TSurfaceConception* proprietaire, int gauche,
                                                                   int haut, int largeur, int hauteur,
                                                                   const std::string& nouvelId)
    : TTableauZoneType(s), RepertoireRelatifBoutonsQrb(s.RepertoireRelatifBoutonsQrb),
      NombreColonnes(s.NombreColonnes), FichiersExclus(std::make_unique<TListeStrings>(*s.FichiersExclus)),
      HauteurBoutonsAffichageBoutonsQrb(s.HauteurBoutonsAffichageBoutonsQrb)
{
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

TZoneTypeHTMLListeBoutonAccesQrb::~TZoneTypeHTMLListeBoutonAccesQrb() = default;

bool TZoneTypeHTMLListeBoutonAccesQrb::RepertoireRelatifSur(const std::string& repertoire)
{
    // Both separators become "/" first, so the tests below need to know only one.
    const std::string r = Remplace(repertoire, '\\', '/');
    // A ":" anywhere refuses the folder, not just after a drive letter. A single leading "/"
    // passes, two do not.
    if (r.find(':') != std::string::npos || r.compare(0, 2, "//") == 0)
        return false;
    size_t debut = 0;
    // Walks the parts between separators. "/a/../b" gives "", "a", then "..", and is refused;
    // "/a..b" has no part equal to ".." and passes. The "<=" lets an empty text or a final "/"
    // yield one last empty part, and the end of the text is still a valid start for compare.
    while (debut <= r.size()) {
        size_t fin = r.find('/', debut);
        if (fin == std::string::npos)
            fin = r.size();
        if (r.compare(debut, fin - debut, "..") == 0)
            return false;
        debut = fin + 1;
    }
    return true;
}

std::string TZoneTypeHTMLListeBoutonAccesQrb::RepertoireTraitements()
{
    // With no open dossier the result is empty, a case AppliqueRepertoire tests for.
    return DossierOuvert ? JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config") : std::string();
}

void TZoneTypeHTMLListeBoutonAccesQrb::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut,
                                                    int largeur, int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

std::string TZoneTypeHTMLListeBoutonAccesQrb::CheminAffiche(const std::string& base) const
{
    // The leading "/" is dropped because the separator is added below: base "D:\x" and "/a/b" give
    // "D:\x\a\b". An empty folder gives the base followed by "\".
    std::string r = RepertoireRelatifBoutonsQrb;
    if (!r.empty() && r.front() == '/')
        r.erase(0, 1);
    return base + "\\" + Remplace(r, '/', '\\');
}

bool TZoneTypeHTMLListeBoutonAccesQrb::AppliqueRepertoire(const std::string& valeur, const std::string& base)
{
    // Takes the base out of the full path, so "D:\x\a" under "D:\x" becomes "/a". A path elsewhere
    // keeps its drive or its leading "//" and fails the test that follows. An empty base is not
    // searched for; the value is then taken as it stands.
    const std::string r = Remplace(base.empty() ? valeur : RemplaceTout(valeur, base, "", true), '\\', '/');
    if (!RepertoireRelatifSur(r)) {
        // The message shows the value as typed and the base it has to stay under; the stored
        // folder has not been touched yet.
        plat::Messages().Avertissement(ti::TitreInformation, plat::Complete(tx::FmtRepertoireRefuse, {valeur, plat::CheminAffichage(base)}));
        return false;
    }
    RepertoireRelatifBoutonsQrb = r;
    return true;
}

bool TZoneTypeHTMLListeBoutonAccesQrb::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre,
                                                         bool nouvelleZone)
{
    const std::string base = RepertoireTraitements();
    // The excluded-files row edits this copy through a pointer, so it must live until
    // AfficheInspecteur returns. The zone's own list changes only when that row is applied.
    TListeStrings exclus(*FichiersExclus);
    suite::TInspecteur i;
    i.AjouteLignes = [&](TListeLignesInspecteur& lignes) {
        // No section for this type.
        if (!lignes.empty() && lignes.back()->EstSection())
            lignes.pop_back();
        AjouteTypeInspecteur(lignes, ti::RepertoireTraitements, CheminAffiche(base), ti::TypeDossier, base, false,
                             nullptr, BlocProprietaire);
        AjouteLigneInspecteur(lignes, tx::NombreColonnes, NombreColonnes, false, nullptr);
        AjouteLigneInspecteur(lignes, tx::HauteurBoutons, HauteurBoutonsAffichageBoutonsQrb, false, nullptr);
        // The row itself shows only yes or no, from the list as it is when the rows are built; the
        // names are reached through the pointer set on the row.
        AjouteTypeInspecteur(lignes, tx::FichiersExclus, exclus.DonneNombre() > 0 ? ti::Oui : ti::Non,
                             ti::TypeFichiersExclusAccesQRb, nullptr, false, nullptr, BlocProprietaire)
            ->FichiersExclus = &exclus;
    };
    // Every own row is read here by its caption, as this type gives the inspector no member table.
    // A refused folder does not stop the other rows from being applied.
    i.AppliqueLigne = [&](const TParamValeurInspecteur& l) {
        if (l.Libelle == ti::RepertoireTraitements)
            AppliqueRepertoire(l.Valeur, base);
        else if (l.Libelle == tx::FichiersExclus)
            FichiersExclus->Copie(exclus);
        else if (l.Libelle == tx::NombreColonnes)
            NombreColonnes = l.Valeur.empty() ? std::string(ColonnesDefaut) : l.Valeur;
        else if (l.Libelle == tx::HauteurBoutons)
            HauteurBoutonsAffichageBoutonsQrb = l.Valeur.empty() ? std::string(HauteurInspecteurDefaut) : l.Valeur;
    };
    i.ApresLignes = [this, nouvelleZone] {
        // Only a new zone gets this starting content size; an existing one keeps the size of its
        // control.
        if (nouvelleZone && Controle) {
            Controle->AffecteHauteurContenu(100);
            Controle->AffecteLargeurContenu(100);
        }
    };
    return suite::AfficheInspecteur(*this, cadre, i);
}

void TZoneTypeHTMLListeBoutonAccesQrb::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The base opens the line, the own keys follow, and FermeLigne must come last.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    // Texts as they were read or typed: a "," or a bracket is escaped, else it would cut the line.
    detail::AjouteItem(texte, "RepertoireRelatifBoutonsQrb", detail::Echappe(RepertoireRelatifBoutonsQrb));
    detail::AjouteItem(texte, "NombreColonnes", detail::Echappe(NombreColonnes));
    // The ";" must stay the separator the loader splits on.
    detail::AjouteItem(texte, "FichiersExclus", detail::Echappe(FichiersExclus->Joint(";")));
    detail::AjouteItem(texte, "HauteurBoutonsAffichageBoutonsQrb", detail::Echappe(HauteurBoutonsAffichageBoutonsQrb));
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLListeBoutonAccesQrb::ActualiseControle(bool rafraichir)
{
    // On a print layout the base refresh is skipped too.
    if (EstImpression())
        return;
    if (Controle)
        Controle->Redimensionne();
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the QRB-access-buttons zone. A folder that would leave system\config
// (a drive, a network name, "..") is refused: the default stays. The column count and the
// button height are texts, kept as they stand (empty ones too).

namespace detail::chargement {
namespace {

using Q = TZoneTypeHTMLListeBoutonAccesQrb;

// Returns true for a key of this zone, even when its value is refused, and false for one it does
// not know. The keys must stay spelled as EcritLigneZone writes them.
bool CleListeBoutonAccesQrb(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<Q&>(zone);
    if (p.Cle == "RepertoireRelatifBoutonsQrb") {
        // A refused folder leaves the member as it was. An accepted one is stored as read, with
        // its separators unchanged.
        if (Q::RepertoireRelatifSur(p.Valeur))
            z.RepertoireRelatifBoutonsQrb = p.Valeur;
    } else if (p.Cle == "NombreColonnes") {
        // Unlike the inspector, an empty text is not replaced by a default here.
        z.NombreColonnes = p.Valeur;
    } else if (p.Cle == "HauteurBoutonsAffichageBoutonsQrb") {
        z.HauteurBoutonsAffichageBoutonsQrb = p.Valeur;
    } else if (p.Cle == "FichiersExclus") {
        // The list ends at a NUL; what stays is trimmed as a value is read, so that the written
        // list reads back the same.
        z.FichiersExclus->AjouteParties(TExplodeToArray(qrbint::Coupe(JusquAuNul(p.Valeur)), ";"));
    } else {
        return false;
    }
    return true;
}

const TLectureZone Lecture{.Cle = &CleListeBoutonAccesQrb};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLListeBoutonAccesQrb::Inscrit(TRegistreZones& registre)
{
    // The class's copy constructor takes an identifier, so no CopieSansId is named here. The
    // reader passed last casts to this class and must stay paired with it.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLListeBoutonAccesQrb>(
        ZONE_LISTE_BOUTONS_ACCES_QRB,
        {{ZONE_LISTE_BOUTONS_ACCES_QRB, 100, GenreHauteur::Fixe, 20, "OBJET_LISTE_BOUTONS_ACCES_QRB"}},
        {RegleCopie::NouveauSiId, "LISTE_BOUTONS_ACCES_QRB"}, &detail::chargement::Lecture));
}
