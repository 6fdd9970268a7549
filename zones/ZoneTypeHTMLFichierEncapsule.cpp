/*
 * Handles a zone that adds no data of its own to the base class: copying, the inspector and the
 * end of the zone line are left to the shared `suite` helpers. What is particular to it is the
 * control's text, the field part of the identifier, which is set at creation, after the inspector
 * and on loading. On refresh the control takes the memo style and the zone's margins and borders.
 */
#include "zones/ZoneTypeHTMLFichierEncapsule.h"

#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/ZoneSuite.h"

namespace {

constexpr const char* Element = "textarea";
constexpr const char* CleBuilder = "BUILDER-MEMO";

} // namespace

// The last argument is ignored; it has no effect on the zone built.
TZoneTypeHTMLFichierEncapsule::TZoneTypeHTMLFichierEncapsule(TStructFenetreIntegree* surface, TtplBlocQRB* bloc,
                                                             bool)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_FICHIER_ENCAPSULE;
}

TZoneTypeHTMLFichierEncapsule::TZoneTypeHTMLFichierEncapsule(const TZoneTypeHTMLFichierEncapsule& source,
                                                             TSurfaceConception* proprietaire, int gauche, int haut,
                                                             int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(source)
{
    suite::TermineCopie(*this, source, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLFichierEncapsule::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut,
                                                 int largeur, int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
    // With an empty identifier the control keeps the text it was created with.
    if (Controle && !Id.empty())
        Controle->AffecteTexte(DonneNomChamp());
}

bool TZoneTypeHTMLFichierEncapsule::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    suite::TInspecteur i;
    i.SeparateursIdentifiant = 2;
    i.AjusteCadre = false;
    // No section: the frame's section row is the last row when the type's rows are asked for.
    i.AjouteLignes = [](TListeLignesInspecteur& lignes) {
        // The list is tested first because back() is undefined on an empty one. Only a section row
        // is removed, so an ordinary last row stays.
        if (!lignes.empty() && lignes.back()->EstSection())
            lignes.pop_back();
    };
    // The identifier may have been edited, so the displayed field name is worked out again.
    // Capturing `this` works as the inspector is run from within this method.
    i.ApresLignes = [this] {
        if (Controle)
            Controle->AffecteTexte(DonneNomChamp());
    };
    return suite::AfficheInspecteur(*this, cadre, i);
}

void TZoneTypeHTMLFichierEncapsule::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // Nothing is added between the base part and the closing, since the zone has no item of its
    // own.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLFichierEncapsule::ActualiseControle(bool rafraichir)
{
    // A refusal skips the base refresh as well, whereas a missing control only skips the styling
    // below.
    if (!suite::RafraichissementPermis(*this, false))
        return;
    if (Controle) {
        // Starts from the control's present font so that whatever the style leaves unset is kept.
        // Margins and borders are set before Redimensionne, which can then take them into account.
        TPoliceZone police;
        Controle->DonnePoliceZone(police);
        AppliqueStyleCSS(Element, CleBuilder, &police, false, nullptr);
        Controle->AffectePoliceZone(police);
        Controle->AffecteMarges(MargeGauche, MargeHaut, MargeDroite, MargeBas);
        Controle->AffecteBordures(LargeurBordureGauche, LargeurBordureHaut, LargeurBordureDroite, LargeurBordureBas);
        Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                          CouleurBordureBas);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the embedded-file zone: no key of its own; its control shows the field
// part of the identifier.

namespace detail::chargement {
namespace {

// AucuneCle stands in for a key reader because the zone line holds no key specific to this type.
const TLectureZone Lecture{.Cle = &AucuneCle, .AfficheId = &AfficheNomChamp};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLFichierEncapsule::Inscrit(TRegistreZones& registre)
{
    // The descriptor receives the address of Lecture, which therefore has to be a static object
    // and not a local one.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLFichierEncapsule>(
        ZONE_FICHIER_ENCAPSULE,
        {{ZONE_FICHIER_ENCAPSULE, 300, GenreHauteur::Fenetre, 200, "",
          &descripteur::Dessinee<TZoneTypeHTMLFichierEncapsule>}},
        {RegleCopie::Garde, ""}, &detail::chargement::Lecture));
}
