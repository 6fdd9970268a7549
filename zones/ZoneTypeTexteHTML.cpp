/*
 * Keeps a block of HTML in Texte and mirrors it in the design control's editor when there is one.
 * ChargeTexte is the common path for new text: the loader calls it directly, while
 * AppliqueTexteEdite adds the change test and the modified mark. CreeControle also obtains a
 * settings button from the control, hidden until AfficheBoutonParametrage shows it. Both the
 * control and the button can be missing, so the methods test for them before use.
 */
#include "zones/ZoneTypeTexteHTML.h"

#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControleCadre.h"
#include "zones/ControleTexteHTML.h"
#include "zones/ControlesSuite.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TextesTexteHTML.h"
#include "zones/ZoneSuite.h"

namespace {

namespace tx = textes::zones::texte_html;

// Set once when the button is created; later moves change its position and not its size.
constexpr int LargeurBouton = 80;
constexpr int HauteurBouton = 20;
// The content size every confirmed inspector gives the control.
constexpr int TailleApresInspecteur = 200;

// The text as the zone line holds it: "," "[" "]" escaped; a final backslash, which would
// escape the separator after it, written as its HTML character reference.
std::string TexteLigne(const std::string& texte)
{
    // Escaping comes first, then the last character is checked, with a guard because back() is
    // undefined on an empty string. For example "C:\" becomes "C:&#92;", so the comma that starts
    // the next item is still read as a separator. Backslashes elsewhere are not replaced here.
    std::string t = detail::Echappe(texte);
    if (!t.empty() && t.back() == '\\') {
        t.pop_back();
        t += "&#92;";
    }
    return t;
}

} // namespace

TZoneTypeTexteHTML::TZoneTypeTexteHTML(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_TEXTE_HTML;
}

TZoneTypeTexteHTML::TZoneTypeTexteHTML(const TZoneTypeTexteHTML& s, TSurfaceConception* proprietaire, int gauche,
                                       int haut, int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s), Texte(s.Texte), SuppressionLignesVidesOk(s.SuppressionLignesVidesOk)
{
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur, false);
    // The cast gives null when the copy has no control, and the text then stays in the member
    // alone.
    if (auto* c = dynamic_cast<TControleTexteHTML*>(Controle))
        c->ChargeTexte(Texte);
}

// Defined here because the header just forward-declares TBoutonAcces, and unique_ptr needs the
// complete type to delete it.
TZoneTypeTexteHTML::~TZoneTypeTexteHTML()
{
    BoutonParametrage.reset();
}

void TZoneTypeTexteHTML::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                      int hauteur)
{
    // The control must exist first, since it is the one that makes the button. The previous button
    // is released before the new one is requested, and a control that offers none leaves
    // BoutonParametrage null.
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
    BoutonParametrage.reset();
    if (auto* c = dynamic_cast<TControleBoutonParametrage*>(Controle))
        BoutonParametrage = c->CreeBoutonParametrage(proprietaire);
    if (BoutonParametrage) {
        BoutonParametrage->Place(gauche, haut);
        BoutonParametrage->Dimensionne(LargeurBouton, HauteurBouton);
        BoutonParametrage->FixeVisible(false);
    }
}

void TZoneTypeTexteHTML::AfficheBoutonParametrage()
{
    if (!BoutonParametrage)
        return;
    // Realigned at each showing, in case the control is no longer where the button was last
    // placed; without a control the button keeps its position.
    if (Controle)
        BoutonParametrage->Place(Controle->DonneGauche(), Controle->DonneHaut());
    BoutonParametrage->FixeVisible(true);
}

void TZoneTypeTexteHTML::MasqueBoutonParametrage()
{
    if (BoutonParametrage)
        BoutonParametrage->FixeVisible(false);
}

void TZoneTypeTexteHTML::Positionne(int gauche, int haut, int largeur, int hauteur)
{
    TTableauZoneType::Positionne(gauche, haut, largeur, hauteur);
    // Moves the button even while it is hidden.
    if (BoutonParametrage)
        BoutonParametrage->Place(gauche, haut);
}

void TZoneTypeTexteHTML::ChargeTexte(const std::string& texte)
{
    // Stored whether or not there is a control. The document is not marked modified here, so
    // loading a zone does not count as an edit.
    Texte = texte;
    if (auto* c = dynamic_cast<TControleTexteHTML*>(Controle))
        c->ChargeTexte(texte);
}

bool TZoneTypeTexteHTML::AppliqueTexteEdite(const std::string& texte)
{
    // Text that comes back unchanged stops here, so closing the editor without a change does not
    // mark the document modified.
    if (texte == Texte)
        return false;
    ChargeTexte(texte);
    MarqueModifie();
    return true;
}

std::string TZoneTypeTexteHTML::DonneListeChampsEdition() const
{
    // Outside a print layout, or without a database manager or an owning block, there is no field
    // to offer and the result is empty.
    if (!EstImpression() || !GestionnaireBDD || !BlocProprietaire)
        return {};
    const TtplBlocQRB* config = BlocProprietaire->ChercheBloc("tpl_config", true);
    if (!config)
        return {};
    TListeStrings champs;
    GestionnaireBDD->ListeChamps(champs, config->LitParametre("TableBDD"));
    std::string liste;
    // The separator goes before each name except the first, so fields A, B and C give "A;B;C" with
    // none at the end.
    for (int i = 0; i < champs.DonneNombre(); ++i) {
        if (i > 0)
            liste += ';';
        liste += *champs.DonneChaine(i);
    }
    return liste;
}

bool TZoneTypeTexteHTML::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    suite::TInspecteur i;
    i.SeparateursIdentifiant = 2;
    // The flag is the one row added here; the HTML text is edited through the settings button.
    i.AjouteLignes = [this](TListeLignesInspecteur& lignes) {
        suite::AjouteLigneOuiNon(lignes, tx::SuppressionLignesVides, SuppressionLignesVidesOk);
    };
    i.Membres = MembresInspecteur();
    // Applies to new and existing zones alike, since the new-zone argument is ignored.
    i.ApresLignes = [this] {
        if (Controle)
            Controle->AffecteTailleContenu(TailleApresInspecteur, TailleApresInspecteur);
    };
    return suite::AfficheInspecteur(*this, cadre, i);
}

void TZoneTypeTexteHTML::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    // The text goes through TexteLigne because another item may follow it in the line; plain
    // escaping would let a final backslash swallow that separator.
    detail::AjouteItem(texte, "Texte", TexteLigne(Texte));
    suite::AjouteDrapeau(texte, "SuppressionLignesVidesOk", SuppressionLignesVidesOk);
    suite::FermeLigne(texte);
}

void TZoneTypeTexteHTML::ActualiseControle(bool rafraichir)
{
    // There is no print layout test here, so the control is laid out again on those screens as
    // well.
    if (Controle)
        Controle->Redimensionne();
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the HTML-text zone: its text, handed at once to the control's editor,
// and the empty-lines flag, which only "Oui" turns on.

namespace detail::chargement {
namespace {

using T = TZoneTypeTexteHTML;

bool CleTexteHTML(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<T&>(zone);
    if (p.Cle == "Texte") {
        // Uses ChargeTexte rather than the member, so a control that already exists shows the
        // loaded text.
        z.ChargeTexte(p.Valeur);
        return true;
    }
    if (p.Cle == "SuppressionLignesVidesOk") {
        // Another value leaves the flag as it was, false on a new zone, and the key still counts
        // as recognised.
        if (Oui(p.Valeur))
            z.SuppressionLignesVidesOk = true;
        return true;
    }
    // Tells the caller that the key is not one of this type's own.
    return false;
}

// There is one text for all languages, so neither a UTF-8 list nor a text prefix is given.
const TLectureZone Lecture{.Cle = &CleTexteHTML};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeTexteHTML::MembresInspecteur()
{
    using T = TZoneTypeTexteHTML;
    // Static so that the returned span stays valid after the call.
    static const TLigneMembre membres[] = {
        {tx::SuppressionLignesVides, &T::SuppressionLignesVidesOk},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeTexteHTML::Inscrit(TRegistreZones& registre)
{
    registre.Inscrit(descripteur::DeClasse<TZoneTypeTexteHTML>(
        ZONE_TEXTE_HTML, {{ZONE_TEXTE_HTML, 200, GenreHauteur::Fenetre, 200, "TEXTE_HTML"}},
        {RegleCopie::NouveauSiId, "TEXTE"}, &detail::chargement::Lecture));
}
