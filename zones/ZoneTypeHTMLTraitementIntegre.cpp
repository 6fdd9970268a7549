/*
 * Embeds in a screen either another processing step or a table built from an SQL query, with
 * ModeIntegration deciding which settings count. The mode comes from the creation tool or from the
 * key read on the zone line, and it then selects the inspector row, the keys written and the text
 * given to the control. Settings of the other mode may stay in memory but are not written. The
 * control holds its own copy of the mode, so whatever changes the mode must also tell the control.
 */
#include "zones/ZoneTypeHTMLTraitementIntegre.h"

#include <memory>

#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "qrb/TypesTraitement.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TextesS4.h"
#include "zones/ZoneSuite.h"

namespace tx = textes::zones::s4;
namespace ti = textes::inspecteur;

namespace {

// A step's name as the identifier check compares it: normalised as a file name, upper case.
std::string NomCompare(std::string nom)
{
    NormaliseNomFichier(nom);
    // Only a to z are raised, whatever the locale; other characters stay as NormaliseNomFichier
    // left them.
    for (char& c : nom)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return nom;
}

// True for a name that stays inside the dossier's folders: not absolute (no leading "\" or "/",
// no drive) and without a ".." component.
bool NomRelatifSur(const std::string& nom)
{
    if (!nom.empty() && (nom.front() == '\\' || nom.front() == '/'))
        return false;
    if (nom.size() >= 2 && nom[1] == ':')
        return false;
    // Components are cut at either slash and compared whole: "a/../b" is refused at its second
    // component, while "a..b" passes. The last component ends at the name's size, which puts d one
    // past it and stops the loop. An empty name is accepted.
    for (size_t d = 0; d <= nom.size();) {
        const size_t f = nom.find_first_of("\\/", d);
        const size_t fin = f == std::string::npos ? nom.size() : f;
        if (nom.compare(d, fin - d, "..") == 0 && fin - d == 2)
            return false;
        d = fin + 1;
    }
    return true;
}

// The formats joined by "|", each with "," "[" "]" escaped (a bracket left bare would end the
// zone line early when it is read back).
std::string JointFormats(const TListeStrings& formats)
{
    std::string r;
    for (int i = 0; i < formats.DonneNombre(); ++i) {
        if (i > 0)
            r += '|';
        r += detail::Echappe(*formats.DonneChaine(i));
    }
    return r;
}

// The SQL-list tool draws embedded lists in SQL mode; the type's own tool, embedded tasks.
constexpr std::uint16_t OutilSQL = 1022;
constexpr const char* ModeTraitement = TZoneTypeHTMLTraitementIntegre::ModeTraitement;
constexpr const char* ModeSQL = TZoneTypeHTMLTraitementIntegre::ModeSQL;

// The parameter is the address of a mode constant because a string literal cannot be a template
// argument. Each tool thus gets its own plain function, and the mode is set before the zone is
// handed over.
template <const char* const* Mode>
TTableauZoneType* NouveauTraitement(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, const TOptionsCreation&)
{
    auto* z = new TZoneTypeHTMLTraitementIntegre(surface, bloc);
    z->ModeIntegration = *Mode;
    return z;
}

} // namespace

TZoneTypeHTMLTraitementIntegre::TZoneTypeHTMLTraitementIntegre(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), FormatsSQL(std::make_unique<TListeStrings>())
{
    CodeType = ZONE_TRAITEMENT_INTEGRE;
}

// The format list is copied in depth, so each zone owns its list and editing one never changes the
// other. The source's list must not be null, which the constructors ensure.
TZoneTypeHTMLTraitementIntegre::TZoneTypeHTMLTraitementIntegre(const TZoneTypeHTMLTraitementIntegre& s,
                                                               TSurfaceConception* proprietaire, int gauche, int haut,
                                                               int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s), ModeIntegration(s.ModeIntegration), NomTraitement(s.NomTraitement),
      RequeteSQL(s.RequeteSQL), FormatsSQL(std::make_unique<TListeStrings>(*s.FormatsSQL))
{
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

TZoneTypeHTMLTraitementIntegre::~TZoneTypeHTMLTraitementIntegre() = default;

void TZoneTypeHTMLTraitementIntegre::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                                  int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
    // The mode may have been set while no control existed, in which case the setters could not
    // pass it on; it is given to the new control here.
    if (auto* c = dynamic_cast<TControleTraitementIntegre*>(Controle))
        c->AffecteModeSQL(EstModeSQL());
}

// ---------------------------------------------------------------------------------------------
// Line keys

void TZoneTypeHTMLTraitementIntegre::AffecteRequeteSQL(const std::string& requete)
{
    // Reading this key is enough to switch the zone to SQL mode. If a line carried both a query
    // and a step name, the one read last would decide.
    RequeteSQL = requete;
    ModeIntegration = ModeSQL;
    if (auto* c = dynamic_cast<TControleTraitementIntegre*>(Controle))
        c->AffecteModeSQL(true);
}

void TZoneTypeHTMLTraitementIntegre::AffecteNomTraitement(const std::string& nom)
{
    // A refused name still selects step mode; only the name is dropped.
    NomTraitement = NomRelatifSur(nom) ? nom : std::string();
    ModeIntegration = ModeTraitement;
    if (auto* c = dynamic_cast<TControleTraitementIntegre*>(Controle))
        c->AffecteModeSQL(false);
}

void TZoneTypeHTMLTraitementIntegre::AffecteFormatsSQL(const std::string& formats)
{
    FormatsSQL->Vide();
    // Empty pieces are kept so that each format stays at its column's position: "a||b" gives "a",
    // "" and "b". An empty text gives one empty format, not an empty list. The mode is left alone.
    for (size_t d = 0;;) {
        const size_t p = formats.find('|', d);
        FormatsSQL->Ajoute(std::string_view(formats).substr(d, p == std::string::npos ? p : p - d));
        if (p == std::string::npos)
            return;
        d = p + 1;
    }
}

void TZoneTypeHTMLTraitementIntegre::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    if (EstModeSQL()) {
        detail::AjouteItem(texte, "RequeteSQL", detail::Echappe(RequeteSQL));
        // An empty list writes no key, because AffecteFormatsSQL would turn an empty value into a
        // list of one empty format.
        if (FormatsSQL->DonneNombre() > 0)
            detail::AjouteItem(texte, "FormatsSQL", JointFormats(*FormatsSQL));
    } else {
        detail::AjouteItem(texte, "NomTraitement", detail::Echappe(NomTraitement));
    }
    suite::FermeLigne(texte);
}

// ---------------------------------------------------------------------------------------------
// Control

void TZoneTypeHTMLTraitementIntegre::ActualiseControle(bool rafraichir)
{
    if (auto* t = dynamic_cast<TControleTitre*>(Controle))
        t->AffecteTitre(Id);
    // The control has a single text for both modes, so in SQL mode it receives the query in place
    // of a step name. The texts are set before the resize.
    if (auto* c = dynamic_cast<TControleTraitementIntegre*>(Controle))
        c->AffecteNomTraitement(EstModeSQL() ? RequeteSQL : NomTraitement);
    if (Controle)
        Controle->Redimensionne();
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Inspector

std::string TZoneTypeHTMLTraitementIntegre::ChoixTraitements() const
{
    const TStructureQRB* doc = detail::DocumentDe(BlocProprietaire);
    std::string choix;
    // A flag is used instead of testing whether the text is empty, so that an empty first name
    // still keeps its place: "" then "B" gives ";B". Duplicates are not removed.
    bool premier = true;
    const auto ajoute = [&](const std::string& nom) {
        if (!premier)
            choix += ';';
        choix += nom;
        premier = false;
    };
    if (!doc)
        return choix;
    for (const TtplBlocQRB* b : doc->ListeBlocs("tpl_traitement")) {
        const int type = b->DonneTypeTraitement();
        if (type == TRAITEMENT_LISTE_STANDARD || type == TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
            ajoute(b->DonneNomCle());
    }
    for (const TtplBlocQRB* b : doc->ListeBlocs("tpl_qrb_externe"))
        ajoute(b->LitParametre("NomFichier"));
    return choix;
}

bool TZoneTypeHTMLTraitementIntegre::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre,
                                                       bool nouvelleZone)
{
    // The query row edits this working copy of the formats, so FormatsSQL changes only when
    // AppliqueLigne takes the row back. The lambdas capture locals by reference, which is valid
    // only while AfficheInspecteur runs.
    auto formats = std::make_unique<TListeStrings>(*FormatsSQL);
    suite::TInspecteur i;
    if (EstModeSQL())
        i.Titre = tx::TitreSQL;
    i.AjouteLignes = [&](TListeLignesInspecteur& lignes) {
        if (EstModeSQL()) {
            TParamValeurInspecteur* l = AjouteTypeInspecteur(lignes, tx::RequeteSQL, RequeteSQL, ti::TypeExpressionSQL,
                                                             nullptr, false, nullptr, BlocProprietaire);
            l->FormatsColonnes = formats.get();
        } else {
            // This row needs no code to read it back: its caption is listed in MembresInspecteur,
            // which links it to NomTraitement.
            AjouteComboInspecteur(lignes, tx::NomTraitement, NomTraitement, ChoixTraitements(), false, false, nullptr);
        }
    };
    i.Membres = MembresInspecteur();
    i.AppliqueLigne = [&](const TParamValeurInspecteur& l) {
        if (l.Libelle != tx::RequeteSQL)
            return;
        // The query and its formats are taken over together, so they stay matched. The new empty
        // list keeps the working pointer non-null after the move, since AjouteLignes dereferences
        // nothing but hands its address to the row.
        RequeteSQL = l.Valeur;
        FormatsSQL = std::move(formats);
        formats = std::make_unique<TListeStrings>();
    };
    i.ApresLignes = [&] {
        // Only a zone being created gets this starting size; editing an existing one keeps its
        // dimensions.
        if (nouvelleZone && Controle)
            Controle->AffecteTailleContenu(100, 100);
    };
    const bool ok = suite::AfficheInspecteur(*this, cadre, i);
    VerifieIdentifiant();
    return ok;
}

void TZoneTypeHTMLTraitementIntegre::VerifieIdentifiant() const
{
    // An empty step name names no step (an SQL-mode zone has none).
    if (NomTraitement.empty())
        return;
    // Both names are normalised before comparison, so a difference in letter case alone still
    // triggers the message. It only informs: neither name is changed.
    if (NomCompare(Id) == NomCompare(NomTraitement))
        plat::Messages().Information(ti::TitreInformation, plat::Complete(tx::FmtIdentiqueTraitement, {Id}));
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the embedded-processing zone: the key it carries sets its mode.

namespace detail::chargement {
namespace {

using T = TZoneTypeHTMLTraitementIntegre;

bool CleTraitementIntegre(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // The unchecked cast relies on this reader being registered for this class alone. Going
    // through the setters, rather than the fields, applies the name check, the mode switch and the
    // splitting of formats.
    auto& z = static_cast<T&>(zone);
    if (p.Cle == "NomTraitement")
        z.AffecteNomTraitement(p.Valeur);
    else if (p.Cle == "RequeteSQL")
        z.AffecteRequeteSQL(p.Valeur);
    else if (p.Cle == "FormatsSQL")
        z.AffecteFormatsSQL(p.Valeur);
    else
        return false;
    return true;
}

const TLectureZone Lecture{.Cle = &CleTraitementIntegre};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLTraitementIntegre::MembresInspecteur()
{
    using T = TZoneTypeHTMLTraitementIntegre;
    // The query is left out because its formats must be stored with it, which AppliqueLigne does.
    static const TLigneMembre membres[] = {
        {tx::NomTraitement, &T::NomTraitement},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLTraitementIntegre::Inscrit(TRegistreZones& registre)
{
    // Two tools share one zone class and differ only in the mode their factory sets. The step tool
    // needs its own factory because a newly constructed zone starts in SQL mode.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLTraitementIntegre>(
        ZONE_TRAITEMENT_INTEGRE,
        {{ZONE_TRAITEMENT_INTEGRE, 100, GenreHauteur::Fixe, 20, "TRT_INTEGRE", &NouveauTraitement<&ModeTraitement>},
         {OutilSQL, 100, GenreHauteur::Fixe, 20, "TRT_SQL", &NouveauTraitement<&ModeSQL>}},
        {RegleCopie::NouveauSiId, "TRT_INTEGRE"}, &detail::chargement::Lecture));
}
