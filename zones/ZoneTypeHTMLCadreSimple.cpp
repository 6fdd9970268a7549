/*
 * Puts a plain rectangle on the design surface, with a background and four sides that can be
 * switched one by one. Each colour is a text paired with a flag and counts while that flag is on;
 * DonneCouleurFond and DonneCouleurBordures turn such pairs into the colours to draw.
 * ActualiseControle pushes the result to the control and EcritLigneZone saves the same members.
 * The inspector builds its rows and reads them back through the single table of MembresInspecteur,
 * so captions and members stay in step.
 */
#include "zones/ZoneTypeHTMLCadreSimple.h"

#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/ParamValeurInspecteur.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/NomsCouleursZone.h"
#include "zones/OutilsLigneZone.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesS1.h"
#include "zones/ZoneSuite.h"

namespace tx = textes::zones::s1;

namespace {

// The colour of a side whose border is off.
constexpr std::int32_t Vert = CouleurRGB(0, 128, 0);

} // namespace

TZoneTypeHTMLCadreSimple::TZoneTypeHTMLCadreSimple(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_CADRE_SIMPLE;
}

TZoneTypeHTMLCadreSimple::TZoneTypeHTMLCadreSimple(const TZoneTypeHTMLCadreSimple& s,
                                                   TSurfaceConception* proprietaire, int gauche, int haut,
                                                   int largeur, int hauteur)
    : TTableauZoneType(s)
{
    suite::TermineCopie(*this, s, std::string(), proprietaire, gauche, haut, largeur, hauteur);
}

TTableauZoneType* TZoneTypeHTMLCadreSimple::Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    return new TZoneTypeHTMLCadreSimple(surface, bloc);
}

void TZoneTypeHTMLCadreSimple::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                            int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

std::int32_t TZoneTypeHTMLCadreSimple::DonneCouleurFond() const
{
    if (const auto c = detail::CouleurSiActive(CouleurFond, CouleurFondOk))
        return *c;
    // An owner component takes precedence over DonneesSurface. If that owner has no structure,
    // DonneesSurface is not tried and the result is white.
    const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : DonneesSurface;
    if (s)
        if (const auto c = detail::CouleurSiActive(s->CouleurFond, s->CouleurFondOk))
            return *c;
    return CouleurBlanche;
}

std::int32_t TZoneTypeHTMLCadreSimple::DonneCouleurBordures() const
{
    return detail::CouleurSiActive(CouleurBordures, CouleurBorduresOk).value_or(CouleurRGB(0, 0, 0));
}

void TZoneTypeHTMLCadreSimple::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    // A colour goes into the line only while its flag is on, so the text of a colour that was
    // switched off is not saved.
    if (CouleurFondOk)
        suite::AjouteTexte(texte, "CouleurFond", CouleurFond);
    suite::AjouteDrapeau(texte, "CouleurFondOk", CouleurFondOk);
    if (CouleurBorduresOk)
        suite::AjouteTexte(texte, "CouleurBordures", CouleurBordures);
    suite::AjouteDrapeau(texte, "CouleurBorduresOk", CouleurBorduresOk);
    // One letter per side that is on, in the fixed order left, top, right, bottom: with the left
    // and bottom sides on, the value is "LB".
    std::string cotes;
    if (BordureGauche)
        cotes += 'L';
    if (BordureHaut)
        cotes += 'T';
    if (BordureDroite)
        cotes += 'R';
    if (BordureBas)
        cotes += 'B';
    suite::AjouteTexte(texte, "Bordure", cotes);
    // The base call leaves the line open for these items, so closing it must stay last.
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLCadreSimple::ActualiseControle(bool rafraichir)
{
    if (Controle) {
        Controle->AffecteCouleurFond(DonneCouleurFond());
        const std::int32_t bordure = DonneCouleurBordures();
        if (auto* c = dynamic_cast<TControleCadreSimple*>(Controle))
            c->AffecteBorduresImpression();
        // A side that is off still gets a colour, green, rather than being left out. The members
        // are filled first, then passed in the order left, top, right, bottom, which is not the
        // order of these assignments.
        CouleurBordureHaut = BordureHaut ? bordure : Vert;
        CouleurBordureGauche = BordureGauche ? bordure : Vert;
        CouleurBordureDroite = BordureDroite ? bordure : Vert;
        CouleurBordureBas = BordureBas ? bordure : Vert;
        Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                          CouleurBordureBas);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

bool TZoneTypeHTMLCadreSimple::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelleZone)
{
    // Set before the rows are built, so the inspector of a new frame opens with the four sides at
    // yes.
    if (nouvelleZone)
        BordureHaut = BordureBas = BordureGauche = BordureDroite = true;
    suite::TInspecteur inspecteur;
    inspecteur.AjusteCadre = false;
    // The rows in table order: the two colours, then the four border sides.
    inspecteur.AjouteLignes = [&](TListeLignesInspecteur& lignes) {
        // The kind of the table entry picks the row: a text with a flag gives a colour row, the
        // rest is read through Drapeau as yes or no. An entry of a third kind would need its own
        // branch here.
        for (const TLigneMembre& m : MembresInspecteur())
            if (m.Genre == GenreMembre::TexteDrapeau)
                suite::AjouteLigneCouleur(lignes, m.Libelle, this->*m.Texte, BlocProprietaire);
            else
                suite::AjouteLigneOuiNon(lignes, m.Libelle, this->*m.Drapeau);
    };
    inspecteur.Membres = MembresInspecteur();
    return suite::AfficheInspecteur(*this, cadre, inspecteur);
}

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLCadreSimple::MembresInspecteur()
{
    using S = TZoneTypeHTMLCadreSimple;
    // Static storage keeps the returned span valid after the call. Entries with two members pair a
    // text with its flag; those with one are plain flags.
    static const TLigneMembre membres[] = {
        {tx::CouleurFond, &S::CouleurFond, &S::CouleurFondOk},
        {tx::CouleurBordures, &S::CouleurBordures, &S::CouleurBorduresOk},
        {tx::BordureHaut, &S::BordureHaut},
        {tx::BordureBas, &S::BordureBas},
        {tx::BordureGauche, &S::BordureGauche},
        {tx::BordureDroite, &S::BordureDroite},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

// The loader reads the simple frame: no key of its own (its colours and border sides are
// common keys).
void TZoneTypeHTMLCadreSimple::Inscrit(TRegistreZones& registre)
{
    // CopieSansId matches this class's copy constructor, which has no identifier parameter.
    registre.Inscrit(
        descripteur::DeClasse<TZoneTypeHTMLCadreSimple, &descripteur::CopieSansId<TZoneTypeHTMLCadreSimple>>(
            ZONE_CADRE_SIMPLE, {{ZONE_CADRE_SIMPLE, 20, GenreHauteur::Fixe, 20, ""}}, {RegleCopie::Garde, ""},
            &LectureSansCle));
}
