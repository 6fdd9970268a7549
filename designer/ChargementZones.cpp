/*
 * Turns a form's stored text lines into zones with design controls. A line is unescaped and cut
 * into key and value pieces, its type word decides how the zone is made, then the pieces are
 * applied in written order: the shared key table is tried first, the type's own reader second.
 * Geometry is held back in the line's state and put on the control in one go. Lines must be taken
 * in index order, since a container is entered in the map while its own line is read and later
 * lines look it up there. One loading object carries that map and the reused buffers from line to
 * line.
 */
#include "designer/ChargementZones.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ChainesUTF8.h"
#include "base/ListeStrings.h"
#include "base/Nombres.h"
#include "designer/FenetreIntegree.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/StructSauveCadre.h"
#include "dossier/ParamGeneraux.h"
#include "platform/Nombres.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/LectureZone.h"
#include "zones/OutilsLigneZone.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneOpaque.h"

using namespace detail::chargement;

namespace {

// Takes the place of an escaped comma before the split at ",", so that the comma inside a value
// does not end the piece. LitPieces turns it back once the pieces are cut.
constexpr std::string_view Virgule = "%virgule%";
// Bounds of the numbers the geometry takes; beyond them a value reads as 0.
constexpr long long PixelsMax = 1000000;
constexpr double MmMax = 1000000.0;

// The cast matters where char is signed: an accented or UTF-8 byte would be negative there, pass
// the comparison and be trimmed as a blank. Control characters count as blanks too.
bool EstBlanc(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// The result is a view into the caller's text, valid only as long as that text. A text of blanks
// alone gives an empty view.
std::string_view SansBlancs(std::string_view s)
{
    while (!s.empty() && EstBlanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && EstBlanc(s.back()))
        s.remove_suffix(1);
    return s;
}

// "\," as "%virgule%", "\[" and "\]" as plain brackets (one pass, the same as replacing the
// three in turn over the whole text).
void Deseschappe(std::string_view ligne, std::string& sortie)
{
    sortie.clear();
    // An escaped comma grows from 2 characters to 9, so the 16 spare ones cover two of them; with
    // more, the string grows by itself.
    sortie.reserve(ligne.size() + 16);
    for (size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        // The '\0' after the last character matches no escape, so a backslash that ends the line
        // is copied as it stands.
        const char suivant = i + 1 < ligne.size() ? ligne[i + 1] : '\0';
        // For example "a\,b" becomes "a%virgule%b". A backslash before any character other than a
        // comma or a bracket is kept, and that character is read normally on the next turn.
        if (c == '\\' && suivant == ',') {
            sortie += Virgule;
            ++i;
        } else if (c == '\\' && (suivant == '[' || suivant == ']')) {
            sortie += suivant;
            ++i;
        } else {
            sortie += c;
        }
    }
}

// The pieces of a line: split at ",", each at its first "=" into trimmed key and value, commas
// restored in the value. Empty pieces are dropped (they hold no key).
void LitPieces(std::string_view ligne, std::string& tampon, std::vector<Piece>& pieces)
{
    // Cleared before the empty test, so that an empty line does not leave the previous line's
    // pieces behind.
    pieces.clear();
    if (ligne.empty())
        return;
    Deseschappe(ligne, tampon);
    const std::string_view t = tampon;
    size_t d = 0;
    // For example "Left=10,,Top=5" gives two pieces, Left with 10 and Top with 5; the empty text
    // between the two commas is skipped.
    for (;;) {
        const size_t v = t.find(',', d);
        const std::string_view brut = t.substr(d, v == std::string_view::npos ? std::string_view::npos : v - d);
        if (!brut.empty()) {
            // Only the first "=" separates: "A=b=c" gives the key "A" and the value "b=c". Without
            // any "=", the whole piece is the key and the value stays empty.
            const size_t egal = brut.find('=');
            Piece p;
            p.Cle = SansBlancs(brut.substr(0, egal));
            if (egal != std::string_view::npos) {
                const std::string_view valeur = SansBlancs(brut.substr(egal + 1));
                p.Valeur = detail::RemplaceJetonsVirgule(valeur, ",");
            }
            pieces.push_back(std::move(p));
        }
        if (v == std::string_view::npos)
            return;
        d = v + 1;
    }
}

// A whole number within the geometry's bounds; none otherwise.
std::optional<int> EntierStrict(const std::string& valeur)
{
    // The bounds are tested on the 64-bit number, so the narrowing to int below cannot overflow.
    const std::optional<long long> v = plat::LitEntier(valeur);
    if (!v || *v < -PixelsMax || *v > PixelsMax)
        return std::nullopt;
    return static_cast<int>(*v);
}

// Pixels of a screen geometry value: 0 when empty or not a whole number.
int Pixels(const std::string& valeur)
{
    return EntierStrict(valeur).value_or(0);
}

// Millimetres of a print geometry value (tolerant reading; 0 beyond the bounds).
float Millimetres(const std::string& valeur)
{
    // The limit is tested while the number is still a double; infinities and NaN also read as 0.
    const double mm = ConvertitAnsiEnReel(valeur);
    return std::isfinite(mm) && std::fabs(mm) <= MmMax ? static_cast<float>(mm) : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Common keys

// The geometry of a line, applied to the control at once when the next key of the zone's type
// comes or the line ends (one resize for "Width" and "Height").
struct Geometrie {
    // Optional, so that a key that is absent differs from one that says 0: "Left=0" moves the
    // control to that place, while a line without Left leaves it where it is.
    std::optional<int> Gauche, Haut, Largeur, Hauteur;
    bool Vide() const { return !Gauche && !Haut && !Largeur && !Hauteur; }
};

// What the keys of one line share: the context, the zone's type row, the pending geometry.
struct EtatLigne {
    // C refers to a context local to Chargement::Ligne, so this state must not outlive the line. T
    // is null for a zone kept opaque, and handlers test it before use.
    const Contexte& C;
    const TLectureZone* T;
    Geometrie G;
};

using Applique = void (*)(TTableauZoneType& z, const Piece& p, EtatLigne& e);

// A row of the shared key table. The function receives the whole piece, so a handler reached by
// prefix can still read the language from the rest of the key.
struct CleCommune {
    std::string_view Cle;
    bool ParPrefixe;
    Applique Fonction;
};

// The field is a template argument, so each instance is a plain function that fits the table's
// pointer type and one body serves all text fields.
template <std::string TTableauZoneType::*Champ>
void CleTexte(TTableauZoneType& z, const Piece& p, EtatLigne&)
{
    z.*Champ = p.Valeur;
}

// Writes the field in both cases: a value that Oui does not accept sets it to false, even if the
// zone started with true.
template <bool TTableauZoneType::*Champ>
void CleDrapeau(TTableauZoneType& z, const Piece& p, EtatLigne&)
{
    z.*Champ = Oui(p.Valeur);
}

// A value that is not a whole number within the bounds leaves the field as the zone was created,
// unlike Pixels, which gives 0.
template <std::int32_t TTableauZoneType::*Champ>
void CleEntier(TTableauZoneType& z, const Piece& p, EtatLigne&)
{
    if (const std::optional<int> v = EntierStrict(p.Valeur))
        z.*Champ = *v;
}

template <std::unique_ptr<TListeStrings> TTableauZoneType::*Liste,
          std::unique_ptr<TListeStringsUTF8> TTableauZoneType::*ListeUTF8>
void CleLangue(TTableauZoneType& z, const Piece& p, EtatLigne&)
{
    AffecteTexteLangue((z.*Liste).get(), (z.*ListeUTF8).get(), p.Cle, p.Valeur);
}

// One entry for every configured language, by its place among all of them.
void CleValeurVirtuelle(TTableauZoneType& z, const Piece& p, EtatLigne&)
{
    AffecteRang(z.ValeurVirtuellePrivee.get(), RangLangue(p.Cle, true), p.Valeur);
}

// The Id is stored before the type's optional callback runs, since the callback is handed only the
// zone.
void CleId(TTableauZoneType& z, const Piece& p, EtatLigne& e)
{
    z.Id = p.Valeur;
    if (e.T && e.T->AfficheId)
        e.T->AfficheId(z);
}

// An empty value keeps the zone's present shortcut instead of clearing it.
void CleShortCut(TTableauZoneType& z, const Piece& p, EtatLigne&)
{
    if (!p.Valeur.empty())
        z.ShortCut = p.Valeur;
}

void CleAlignement(TTableauZoneType& z, const Piece& p, EtatLigne& e)
{
    // L, R and C give 1, 2 and 3. Any other value, lower case included, gives 0 and changes
    // neither alignment field.
    const int a = p.Valeur == "L" ? 1 : p.Valeur == "R" ? 2 : p.Valeur == "C" ? 3 : 0;
    if (a == 0)
        return;
    if (e.C.Impression)
        z.AlignementCSS = a;
    else
        z.AlignementSpecifique = static_cast<std::uint16_t>(a);
}

void CleInhiber(TTableauZoneType& z, const Piece& p, EtatLigne&)
{
    z.InhiberSiFormulaireNON = p.Valeur == "1" || Oui(p.Valeur);
}

void CleBordure(TTableauZoneType& z, const Piece& p, EtatLigne&)
{
    // Letters may come in any order and all four sides are written: "LB" sets left and bottom and
    // clears top and right, and an empty value clears all four.
    const auto contient = [&](char c) { return p.Valeur.find(c) != std::string::npos; };
    z.BordureGauche = contient('L');
    z.BordureHaut = contient('T');
    z.BordureDroite = contient('R');
    z.BordureBas = contient('B');
}

int PixelsImpression(const Contexte& c, float mm)
{
    return ConvertitMmEnPixels(c.Canevas, mm, false);
}

// Print layouts: millimetres at the vertical resolution; screens: pixels after the strip and the
// margin panels. Sizes are content sizes.
void CleLeft(TTableauZoneType& z, const Piece& p, EtatLigne& e)
{
    const TSurfaceConception* s = e.C.Surface;
    const int bande = s ? s->DonneLargeurBandeGauche() : 0;
    if (e.C.Impression) {
        // The zone keeps the millimetres without the strip; only the control's pixel position
        // includes it.
        z.GaucheMm = Millimetres(p.Valeur);
        e.G.Gauche = PixelsImpression(e.C, z.GaucheMm) + bande;
    } else {
        // With a strip of 20 pixels, a left panel of 100 and "Left=15", the control goes to 135. A
        // value that is not a whole number counts as 0, so the control then sits at 120.
        e.G.Gauche = bande + (s ? s->DonneLargeurPanneauGauche() : 0) + Pixels(p.Valeur);
    }
}

// The strip takes no height, so only the top panel shifts a zone down, and only on screens.
void CleTop(TTableauZoneType& z, const Piece& p, EtatLigne& e)
{
    if (e.C.Impression) {
        z.HautMm = Millimetres(p.Valeur);
        e.G.Haut = PixelsImpression(e.C, z.HautMm);
    } else {
        e.G.Haut = (e.C.Surface ? e.C.Surface->DonneHauteurPanneauHaut() : 0) + Pixels(p.Valeur);
    }
}

void CleHeight(TTableauZoneType& z, const Piece& p, EtatLigne& e)
{
    // Without a control neither the zone's own height nor the pending one is touched. CleWidth
    // keeps the same rule.
    if (!z.Controle)
        return;
    if (e.C.Impression) {
        z.HauteurMm = Millimetres(p.Valeur);
        e.G.Hauteur = PixelsImpression(e.C, z.HauteurMm);
    } else {
        z.Hauteur = Pixels(p.Valeur);
        e.G.Hauteur = z.Hauteur;
    }
}

void CleWidth(TTableauZoneType& z, const Piece& p, EtatLigne& e)
{
    if (!z.Controle)
        return;
    if (e.C.Impression) {
        z.LargeurMm = Millimetres(p.Valeur);
        e.G.Largeur = PixelsImpression(e.C, z.LargeurMm);
    } else {
        z.Largeur = Pixels(p.Valeur);
        e.G.Largeur = z.Largeur;
    }
}

void CleAncrageHorizontal(TTableauZoneType& z, const Piece& p, EtatLigne&)
{
    // An unknown or empty value falls back to 1, the same as left anchoring. CleAncrageVertical
    // does likewise for the top.
    if (z.Controle)
        z.AncrageHorizontal = p.Valeur == "ANCRAGE_DROITE" ? 2 : p.Valeur == "ANCRAGE_GAUCHE_DROITE" ? 3 : 1;
}

void CleAncrageVertical(TTableauZoneType& z, const Piece& p, EtatLigne&)
{
    if (z.Controle)
        z.AncrageVertical = p.Valeur == "ANCRAGE_BAS" ? 2 : p.Valeur == "ANCRAGE_HAUT_BAS" ? 3 : 1;
}

// Puts the pending geometry on the control: place, then (after the print frame of a type that
// has one) the content size.
void AppliqueGeometrie(TTableauZoneType& z, EtatLigne& e)
{
    Geometrie& g = e.G;
    TAdvControle* c = z.Controle;
    // With no control the pending values are simply dropped by the reset at the end.
    if (c && !g.Vide()) {
        if (g.Gauche)
            c->FixeGauche(*g.Gauche);
        if (g.Haut)
            c->FixeHaut(*g.Haut);
        if (e.C.Impression && (g.Largeur || g.Hauteur) && e.T && e.T->CadreImpression)
            e.T->CadreImpression(z);
        // When both sizes are known they go in a single call, which spares the control an
        // intermediate size.
        if (g.Largeur && g.Hauteur)
            c->AffecteTailleContenu(*g.Largeur, *g.Hauteur);
        else if (g.Largeur)
            c->AffecteLargeurContenu(*g.Largeur);
        else if (g.Hauteur)
            c->AffecteHauteurContenu(*g.Hauteur);
    }
    // Emptied so that the next call applies only what has been read since. In a line with Width, a
    // key of the type, then Left, the width is applied before the type's key and Left alone at the
    // end of the line.
    g = Geometrie{};
}

using Z = TTableauZoneType;

// In the order they are tried; a prefix key matches every key that begins with it.
constexpr CleCommune ClesCommunes[] = {
    {"Id", false, &CleId},
    {"ZoneFixeSiScrollingHorizontal", false, &CleDrapeau<&Z::ZoneFixeSiScrollingHorizontal>},
    {"MobileOk", false, &CleDrapeau<&Z::MobileOk>},
    {"Row", false, &CleEntier<&Z::Row>},
    {"Col", false, &CleEntier<&Z::Col>},
    {"CaracteresHtmlNeutralisesOk", false, &CleDrapeau<&Z::CaracteresHtmlNeutralisesOk>},
    {"NomCleLien", false, &CleTexte<&Z::NomCleLien>},
    {"NomCleAide", false, &CleTexte<&Z::NomCleAide>},
    {"NomCleCombo", false, &CleTexte<&Z::NomCleCombo>},
    {"ShortCut", false, &CleShortCut},
    {"ClasseCSS", false, &CleTexte<&Z::ClasseCSS>},
    {"BulleAide", true, &CleLangue<&Z::BulleAide, &Z::BulleAideUTF8>},
    {"IndicateurSaisie", true, &CleLangue<&Z::IndicateurSaisie, &Z::IndicateurSaisieUTF8>},
    {"MasqueSaisie", false, &CleTexte<&Z::MasqueSaisie>},
    {"MultiLignes", false, &CleDrapeau<&Z::MultiLignes>},
    {"Alignement", false, &CleAlignement},
    {"Systeme", false, &CleDrapeau<&Z::Systeme>},
    {"Invisible", false, &CleDrapeau<&Z::Invisible>},
    {"InhiberSiFormulaireNON", false, &CleInhiber},
    {"ColonneFusionnee", false, &CleDrapeau<&Z::ColonneFusionnee>},
    {"RequeteVirtuellePrivee", false, &CleTexte<&Z::RequeteVirtuellePrivee>},
    {"TypeRequeteVirtuellePrivee", false, &CleTexte<&Z::TypeRequeteVirtuellePrivee>},
    {"ValeurVirtuellePrivee", true, &CleValeurVirtuelle},
    {"Fonte", false, &CleTexte<&Z::Fonte>},
    {"CouleurFond", false, &CleTexte<&Z::CouleurFond>},
    {"CouleurTexte", false, &CleTexte<&Z::CouleurTexte>},
    {"CouleurBordures", false, &CleTexte<&Z::CouleurBordures>},
    {"PoliceOk", false, &CleDrapeau<&Z::PoliceOk>},
    {"CouleurFondOk", false, &CleDrapeau<&Z::CouleurFondOk>},
    {"CouleurTexteOk", false, &CleDrapeau<&Z::CouleurTexteOk>},
    {"CouleurBorduresOk", false, &CleDrapeau<&Z::CouleurBorduresOk>},
    {"Bordure", false, &CleBordure},
    {"Left", false, &CleLeft},
    {"Top", false, &CleTop},
    {"Height", false, &CleHeight},
    {"Width", false, &CleWidth},
    {"AncrageHorizontal", false, &CleAncrageHorizontal},
    {"AncrageVertical", false, &CleAncrageVertical},
};

// At most one handler runs, that of the first matching row. The result is true even if the handler
// rejected the value, so a shared key never reaches the type's own reader.
bool AppliqueCommune(TTableauZoneType& z, const Piece& p, EtatLigne& e)
{
    for (const CleCommune& cle : ClesCommunes) {
        if (cle.ParPrefixe ? Prefixe(p.Cle, cle.Cle) : p.Cle == cle.Cle) {
            cle.Fonction(z, p, e);
            return true;
        }
    }
    return false;
}

// Type and IdContainer were already taken in the first pass of Chargement::Ligne. An empty key
// comes from a piece such as "=5".
bool Ignoree(const std::string& cle)
{
    return cle.empty() || cle == "Type" || cle == "IdContainer" || cle == "DeltaWidth";
}

// The texts in the other languages of a line.
void AppliqueUTF8(TTableauZoneType& z, const std::vector<Piece>& pieces, const TLectureZone& t)
{
    for (const Piece& p : pieces) {
        // Stays null for a key without a translated list, which is then skipped. The type's own
        // text is tried only with a non-empty prefix, because an empty one would match every key.
        TListeStringsUTF8* liste = nullptr;
        if (Prefixe(p.Cle, "BulleAide"))
            liste = z.BulleAideUTF8.get();
        else if (Prefixe(p.Cle, "IndicateurSaisie"))
            liste = z.IndicateurSaisieUTF8.get();
        else if (t.TexteUTF8 && !t.PrefixeTexte.empty() && Prefixe(p.Cle, t.PrefixeTexte))
            liste = t.TexteUTF8(z);
        if (liste)
            AffecteRangUTF8(liste, RangLangue(p.Cle, false), p.Valeur);
    }
}

// ---------------------------------------------------------------------------------------------
// One loading

class Chargement {
public:
    // The window must not be null, as its canvas is read here. A null document counts as a screen.
    // The context's surface is not set here, because it changes from line to line.
    Chargement(const TRegistreZones& registre, TSurfaceConception* fenetre, TFormulaireQRB& formulaire,
               TtplBlocQRB* bloc, const TStructureQRB* document)
        : registre_(registre), fenetre_(fenetre), formulaire_(formulaire), bloc_(bloc)
    {
        contexte_.Impression = document && document->Impression;
        contexte_.Canevas = fenetre->DonneCanevas();
        utf8_ = ParamGeneraux && ParamGeneraux->CharSet == "UTF-8";
    }

    void Ligne(int i)
    {
        const std::string* ligne = formulaire_.Lignes.DonneChaine(i);
        if (!ligne)
            return;
        LitPieces(*ligne, tampon_, pieces_);
        if (pieces_.empty())
            return;   // a blank line holds no zone
        // A first pass, because the zone cannot be created before its type and container are
        // known, and these keys may stand anywhere in the line. If one is repeated, the last wins.
        std::string type, idConteneur, id;
        for (const Piece& p : pieces_) {
            if (p.Cle == "Type")
                type = p.Valeur;
            else if (p.Cle == "IdContainer")
                idConteneur = p.Valeur;
            else if (p.Cle == "Id")
                id = p.Valeur;
        }
        // Looked up before this line's own zone is registered, so a container that names itself is
        // not found through its own entry.
        TSurfaceConception* place = carte_.Cherche(idConteneur);
        if (!place)
            place = fenetre_;
        // The zone joins the list of the surface it sits on, so a container's children belong to
        // the container's structure and not to the window's.
        TStructFenetreIntegree* donnees = place->DonneStructure();
        // A damaged line kept as read has no type of its own.
        const TTypeZoneInscrit* inscrit = formulaire_.DonneLigneBrute(i) ? nullptr : Lisible(type);
        const TLectureZone* t = inscrit ? inscrit->Lecture : nullptr;
        TTableauZoneType* zone = t ? Cree(*inscrit, donnees, place) : Opaque(i, *ligne, type, donnees, place);
        // Ownership passes to the structure here; the plain pointer serves for the rest of the
        // line and must not be deleted.
        donnees->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
        // Done after Cree, which gives the zone the control its inner surface depends on, and
        // before the next line, which may name this Id.
        if (t && inscrit->Code == ZONE_CADRE)
            carte_.Ajoute(SurfaceInterne(*zone), id);
        zone->IdContainer = idConteneur;

        // A copy, so that the surface set for this line does not carry over to the next.
        Contexte c = contexte_;
        c.Surface = place;
        EtatLigne etat{c, t, {}};
        for (const Piece& p : pieces_) {
            // On an opaque zone the shared keys still apply, so it gets its place and size; its
            // other keys are passed over, as the line itself is kept whole.
            if (Ignoree(p.Cle) || AppliqueCommune(*zone, p, etat) || !t)
                continue;
            // The type's key is read only after the geometry written before it is on the control,
            // so the order of keys in the line counts.
            AppliqueGeometrie(*zone, etat);
            t->Cle(*zone, p, c);
        }
        // Covers geometry written after the last key of the type, or in a line that has none.
        AppliqueGeometrie(*zone, etat);
        if (t && utf8_) {
            const std::string* u = formulaire_.LignesUTF8.DonneChaine(i);
            if (u && !u->empty()) {
                // Reuses the piece buffer, which is possible only because the pieces of the main
                // line are finished with by now.
                LitPieces(*u, tampon_, pieces_);
                AppliqueUTF8(*zone, pieces_, *t);
            }
        }
        // Comes after both passes over the keys, so the control is refreshed once from the
        // complete zone, and MobileOk already holds the line's value for the call below.
        zone->ActualiseControle(false);
        zone->MarqueMobile(zone->MobileOk, true);
    }

private:
    // The registered type of a type word, when the loader can read it into its zone class.
    const TTypeZoneInscrit* Lisible(const std::string& mot) const
    {
        // All three functions are required: one to read the keys, one to make the zone, one to
        // make its control. If any is missing the line is kept opaque instead of being half read.
        const TTypeZoneInscrit* t = registre_.ChercheMot(mot);
        return t && t->Lecture && t->Modele && t->CreeControle ? t : nullptr;
    }

    // A new zone of the type with its control on `place` at 0, 0, 0, 0 (a container's inner
    // surface serves the form's own window).
    TTableauZoneType* Cree(const TTypeZoneInscrit& t, TStructFenetreIntegree* donnees, TSurfaceConception* place)
    {
        TTableauZoneType* z = t.Modele(donnees, bloc_);
        // The control starts with no size; place and size come later from the line's geometry
        // keys.
        t.CreeControle(*z, place, 0, 0, 0, 0, fenetre_);
        return z;
    }

    TTableauZoneType* Opaque(int i, const std::string& ligne, const std::string& type, TStructFenetreIntegree* donnees,
                             TSurfaceConception* place)
    {
        auto* z = new TZoneOpaque(donnees, bloc_, type);
        // A damaged line is handed over in its raw form in addition to the text given below.
        if (const std::string* brute = formulaire_.DonneLigneBrute(i))
            z->FixeLigneBrute(*brute);
        const std::string* u = formulaire_.LignesUTF8.DonneChaine(i);
        std::vector<int> positions;
        int nombre = 0;
        // The positions are passed on only when there is a UTF-8 line and its positions could be
        // obtained; otherwise the zone gets the two texts alone, the second one empty if there is
        // none.
        if (u && !u->empty() && formulaire_.DonnePositionsUTF8(i, positions, nombre))
            z->FixeLigne(ligne, *u, std::move(positions), nombre);
        else
            z->FixeLigne(ligne, u ? *u : std::string());
        z->CreeControle(place, 0, 0, 0, 0);
        return z;
    }

    // The registry, window, form and block are borrowed and must outlive the loading; nothing here
    // frees them.
    const TRegistreZones& registre_;
    TSurfaceConception* fenetre_;
    TFormulaireQRB& formulaire_;
    TtplBlocQRB* bloc_;
    Contexte contexte_;
    bool utf8_ = false;
    TStructSauveCadre carte_;
    std::string tampon_;
    std::vector<Piece> pieces_;
};

} // namespace

// Does nothing without a window or a form, while a null document is accepted. A single Chargement
// serves the whole loop, otherwise a line could not find a container read before it.
void ChargeZonesFormulaire(TFenetreIntegree* fenetre, TFormulaireQRB* formulaire, TtplBlocQRB* bloc,
                           const TStructureQRB* document)
{
    if (!fenetre || !formulaire)
        return;
    Chargement chargement(fenetre->DonneServices().Registre, fenetre, *formulaire, bloc, document);
    for (int i = 0; i < formulaire->Lignes.DonneNombre(); ++i)
        chargement.Ligne(i);
}

// The leading "::" in the body is needed: without it the name would resolve to this method, which
// would call itself without end.
void TGestionnaireFenetrePerso::ChargeZonesFormulaire(TFenetreIntegree* fenetre, TFormulaireQRB* formulaire,
                                                      TtplBlocQRB* bloc, TStructureQRB* document)
{
    ::ChargeZonesFormulaire(fenetre, formulaire, bloc, document);
}
