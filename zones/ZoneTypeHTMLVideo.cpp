/*
 * Plays either a file or a stream, chosen by StreamingOk, and keeps one title per language in two
 * lists: Titres for the standard languages, then TitresUTF8 for the others. A language's rank runs
 * through both lists, so the first UTF-8 title has the rank Titres->DonneNombre(). The constructor
 * sizes the lists, the loader fills them by key, the inspector edits them by row order, and
 * EcritLigneZone writes them back. Movie holds a full path in memory but just a file name in the
 * zone line, so AffecteMovie and NomFichier have to stay matched.
 */
#include "zones/ZoneTypeHTMLVideo.h"

#include <string_view>

#include "dossier/ParamLangues.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/ParamValeurInspecteur.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/NomsCouleursZone.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TextesS1.h"
#include "zones/ZoneSuite.h"

namespace tx = textes::zones::s1;

namespace {

// Prefix of the title keys on the writing side; the loader section matches on its own constant
// Texte, and the two must stay equal.
constexpr std::string_view CleTexte = "Texte";

// The text after the last separator ("\" or "/"); the whole text without one.
std::string NomFichier(const std::string& chemin)
{
    // For "system\images\clip.mp4" the last separator is at index 13 and the result is "clip.mp4".
    // A path ending in a separator gives an empty name, which is how a Movie reduced to its folder
    // is written.
    const size_t s = chemin.find_last_of("\\/");
    return s == std::string::npos ? chemin : chemin.substr(s + 1);
}

} // namespace

TZoneTypeHTMLVideo::TZoneTypeHTMLVideo(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), Titres(std::make_unique<TListeStrings>()),
      TitresUTF8(std::make_unique<TListeStringsUTF8>())
{
    CodeType = ZONE_VIDEO;
    // Both lists get their entries here, since the loops further down go by the lists' own counts.
    detail::AjouteTextesVides(*Titres, *TitresUTF8);
}

TZoneTypeHTMLVideo::TZoneTypeHTMLVideo(const TZoneTypeHTMLVideo& s, TSurfaceConception* proprietaire, int gauche,
                                       int haut, int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s), Movie(s.Movie), StreamingOk(s.StreamingOk), UrlStreaming(s.UrlStreaming),
      Titres(std::make_unique<TListeStrings>()), TitresUTF8(std::make_unique<TListeStringsUTF8>()),
      BordureConteneur(s.BordureConteneur)
{
    // The copy has lists of its own, filled by value, so editing its titles leaves the source's
    // alone.
    Titres->Copie(*s.Titres);
    TitresUTF8->Copie(*s.TitresUTF8);
    // Last, once all the settings are in place, because this step gives the copy its control.
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

TZoneTypeHTMLVideo::~TZoneTypeHTMLVideo() = default;

TTableauZoneType* TZoneTypeHTMLVideo::Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    return new TZoneTypeHTMLVideo(surface, bloc);
}

void TZoneTypeHTMLVideo::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                      int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

std::string TZoneTypeHTMLVideo::RepertoireImages()
{
    return detail::RepertoireDuDossier("system\\images\\");
}

void TZoneTypeHTMLVideo::AffecteMovie(const std::string& valeur)
{
    // A refused value leaves the folder alone: "clip.mp4" gives the folder plus "clip.mp4", while
    // "..\clip.mp4" gives the folder with no name after it. Movie is therefore not empty after
    // this call, even for an empty value.
    Movie = RepertoireImages() + (detail::EstNomRelatifSur(valeur) ? valeur : std::string());
}

// ---------------------------------------------------------------------------------------------
// Zone line

void TZoneTypeHTMLVideo::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    // This flag also decides which source follows in the line: the stream address for 1, the file
    // name for 0. The source not in use is left out of the line.
    detail::AjouteItem(texte, "StreamingOk", StreamingOk ? "1" : "0");
    // Escaped like the other free texts, so that the reader gets the whole value back.
    if (StreamingOk)
        detail::AjouteItem(texte, "UrlStreaming", detail::Echappe(UrlStreaming));
    else
        detail::AjouteItem(texte, "Movie", detail::Echappe(NomFichier(Movie)));
    const int n = Titres->DonneNombre();
    for (int i = 0; i < n; ++i) {
        // Empty titles are skipped; on loading they stay as the constructor made them. The index
        // doubles as the language rank, from which CodeLangue gives the end of the key, after
        // "Texte|".
        const std::string* t = Titres->DonneChaine(i);
        if (t && !t->empty())
            detail::AjouteItem(texte, std::string(CleTexte) + "|" + detail::CodeLangue(i), detail::Echappe(*t));
    }
    // The count n goes along because the UTF-8 titles continue the ranks of the standard ones, as
    // in the inspector rows.
    if (TStructureQRB* doc = detail::DocumentDe(BlocProprietaire))
        doc->EcritTextesUTF8(*TitresUTF8, n, texte, CleTexte);
    suite::AjouteDrapeau(texte, "BordureConteneur", BordureConteneur);
    suite::FermeLigne(texte);
}

// ---------------------------------------------------------------------------------------------
// Control

void TZoneTypeHTMLVideo::ActualiseControle(bool rafraichir)
{
    // When refresh is not permitted, the base refresh is skipped too.
    if (!suite::RafraichissementPermis(*this, false))
        return;
    if (Controle)
        Controle->Redimensionne();
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Inspector

bool TZoneTypeHTMLVideo::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    const int n = Titres->DonneNombre();
    suite::TInspecteur inspecteur;
    // Captures n by reference, as AppliqueLigne does with n and k, so neither callback may be kept
    // after this method returns. The title rows must be added standard first, then UTF-8, since
    // they are read back by position.
    inspecteur.AjouteLignes = [&](TListeLignesInspecteur& lignes) {
        suite::AjouteLigneOuiNon(lignes, tx::VideoStreaming, StreamingOk);
        AjouteLigneInspecteur(lignes, tx::UrlStreaming, UrlStreaming, false, nullptr);
        suite::AjouteLigneFichier(lignes, tx::FichierVideo, Movie, RepertoireImages(), tx::FiltreVideo,
                                  BlocProprietaire);
        for (int i = 0; i < n; ++i) {
            const std::string* t = Titres->DonneChaine(i);
            AjouteLigneInspecteur(lignes, plat::Complete(tx::FmtTitre, {detail::CodeLangue(i)}), t ? *t : "", false,
                                  nullptr);
        }
        for (int j = 0; j < TitresUTF8->DonneNombre(); ++j) {
            const std::string* t = TitresUTF8->DonneChaine(j);
            AjouteLigneUTF8Inspecteur(lignes, plat::Complete(tx::FmtTitre, {detail::CodeLangue(n + j)}),
                                      t ? *t : "", false, nullptr);
        }
        suite::AjouteLigneOuiNon(lignes, tx::DessineBordure, BordureConteneur);
    };
    // Rank of the next title row to read back. With n = 2, the first two title rows go to Titres 0
    // and 1, and the third, k = 2, goes to TitresUTF8 0.
    int k = 0;
    inspecteur.Membres = MembresInspecteur();
    inspecteur.AppliqueLigne = [&](const TParamValeurInspecteur& l) {
        // Other rows leave here without advancing k; they are handled by the Membres table. The
        // test relies on the title captions made from FmtTitre beginning with PrefixeTitre.
        if (l.Libelle.compare(0, tx::PrefixeTitre.size(), tx::PrefixeTitre) != 0)
            return;
        std::string* t = k < n ? Titres->DonneChaine(k) : TitresUTF8->DonneChaine(k - n);
        if (t)
            *t = l.DonneValeur();
        // Advances even when there was no string to fill, so the following rows stay in step with
        // their languages.
        ++k;
    };
    return suite::AfficheInspecteur(*this, cadre, inspecteur);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the video zone: the file of the picture folder, the stream, the titles
// per language (their UTF-8 pass included) and the border.

namespace detail::chargement {
namespace {

using V = TZoneTypeHTMLVideo;

constexpr std::string_view Texte = "Texte";

// Holds the plain text key alone; Movie and the titles need more than an assignment and are
// handled in CleVideo.
const CleTexte<V> TextesVideo[] = {
    {"UrlStreaming", &V::UrlStreaming},
};
const CleDrapeau<V> DrapeauxVideo[] = {
    {"BordureConteneur", &V::BordureConteneur},
};

bool CleVideo(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<V&>(zone);
    if (p.Cle == "Movie") {
        // Goes through AffecteMovie rather than setting the member, so that the folder is added
        // and a path leading out of it is refused.
        z.AffecteMovie(p.Valeur);
        return true;
    }
    if (p.Cle == "StreamingOk") {
        // Any value other than "1" turns streaming off, matching the "1" or "0" that
        // EcritLigneZone writes.
        z.StreamingOk = p.Valeur == "1";
        return true;
    }
    // A prefix test, because the key continues with the language; both lists are passed, as the
    // language may belong to either.
    if (Prefixe(p.Cle, Texte)) {
        AffecteTexteLangue(z.Titres.get(), z.TitresUTF8.get(), p.Cle, p.Valeur);
        return true;
    }
    return AppliqueTables(z, p, TextesVideo, DrapeauxVideo);
}

// Lends the list to the loader; the zone remains its owner.
TListeStringsUTF8* TexteUTF8Video(TTableauZoneType& zone)
{
    return static_cast<V&>(zone).TitresUTF8.get();
}

const TLectureZone Lecture{.Cle = &CleVideo, .TexteUTF8 = &TexteUTF8Video, .PrefixeTexte = Texte};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLVideo::MembresInspecteur()
{
    using V = TZoneTypeHTMLVideo;
    // The titles are absent because their captions vary with the language; AfficheProprietes reads
    // them back by rank.
    static const TLigneMembre membres[] = {
        {tx::FichierVideo, &V::Movie},
        {tx::UrlStreaming, &V::UrlStreaming},
        {tx::VideoStreaming, &V::StreamingOk},
        {tx::DessineBordure, &V::BordureConteneur},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLVideo::Inscrit(TRegistreZones& registre)
{
    registre.Inscrit(
        descripteur::DeClasse<TZoneTypeHTMLVideo>(ZONE_VIDEO, {{ZONE_VIDEO, 100, GenreHauteur::Fixe, 20, "VIDEO"}},
                                                  {RegleCopie::NouveauSiId, "VIDEO"}, &detail::chargement::Lecture));
}
