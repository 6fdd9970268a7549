/*
 * Loads, edits, draws and writes the zone whose picture buttons step from record to record. Two
 * tables of member pointers, one for the inspector and the writer, one for the loader, let a
 * single loop treat the four buttons alike. The loader fills the members from the zone line;
 * AfficheProprietes turns them into rows, applies the edited rows by caption, checks the result
 * and calls ActualiseControle, which hands flags and pictures to the control. EcritLigneZone turns
 * the members back into keys the loader knows, so the key names of both tables must stay equal.
 */
#include "zones/ZoneTypeHTMLBoutonsMagnetoscope.h"

#include <array>
#include <string_view>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/NomsCouleursZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TextesS6.h"
#include "zones/ZoneSuite.h"

namespace ti = textes::inspecteur;
namespace tx = textes::zones::s6;

namespace {

using Z = TZoneTypeHTMLBoutonsMagnetoscope;

// One button: its shown flag, its picture, its rows and its line keys.
struct Bouton {
    // Pointers to members, not values: the constant table holds no zone's state, and
    // `this->*b.Visible` reaches the member of the zone at hand.
    bool Z::*Visible;
    std::string Z::*Image;
    std::string_view LibelleActive;
    std::string_view LibelleImage;
    // Holds the opposite of Visible, so a line without this key leaves the button shown, as the
    // member's default does.
    std::string_view CleCachee;
    std::string_view CleImage;
};

// The order here is that of the inspector rows and of the line's keys. Captions are also used to
// find the rows again after editing, so no two may be equal.
const std::array<Bouton, 4> Boutons {{
    {&Z::BoutonDebutVisible, &Z::ImageDebutMagnetoscope, tx::ImageDebutActivee, tx::ImageDebut, "ImageDebutCacheeOk",
     "ImageDebutMagnetoscope"},
    {&Z::BoutonPrecedentVisible, &Z::ImagePrecedentMagnetoscope, tx::ImagePrecedentActivee, tx::ImagePrecedent,
     "ImagePrecedentCacheeOk", "ImagePrecedentMagnetoscope"},
    {&Z::BoutonSuivantVisible, &Z::ImageSuivantMagnetoscope, tx::ImageSuivantActivee, tx::ImageSuivant,
     "ImageSuivantCacheeOk", "ImageSuivantMagnetoscope"},
    {&Z::BoutonFinVisible, &Z::ImageFinMagnetoscope, tx::ImageFinActivee, tx::ImageFin, "ImageFinCacheeOk",
     "ImageFinMagnetoscope"},
}};

// What the filter and sort rows offer: the value zones of the document's first standard form
// and, among them, those named after a field of the database.
struct ZonesOffertes {
    TListeTabStrings Zones;
    TListeStrings Champs;
    // Handed to the filter row; stays empty when there is no standard form.
    std::string Table;
};

// Leaves `o` empty when there is no current document or no standard form in it. With zones NOM and
// TOTAL of which only NOM is a database field, Zones holds both and Champs holds NOM.
void RecenseZonesOffertes(ZonesOffertes& o)
{
    const TStructureQRB* doc = StructureQRBCourante;
    const TtplBlocQRB* standard = doc ? doc->TrouveTraitementFormStandard() : nullptr;
    if (!standard)
        return;
    standard->RecenseZones(o.Zones, false, false, false, false);
    for (int i = 0; i < o.Zones.DonneNombre(); ++i) {
        const std::string* id = o.Zones.DonneCellule(i, 0);
        // Without a database manager no identifier passes: the sort row then has no field to offer
        // while the filter row keeps its zones.
        if (id && GestionnaireBDD && GestionnaireBDD->ChercheChamp(*id))
            o.Champs.Ajoute(*id);
    }
    // `doc` cannot be null here, since `standard` was obtained from it.
    o.Table = doc->LitConfig(standard, "TableBDD");
}

} // namespace

TZoneTypeHTMLBoutonsMagnetoscope::TZoneTypeHTMLBoutonsMagnetoscope(TStructFenetreIntegree* surface,
                                                                   TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    // AfficheProprietes finds the title and the profile by this code, so it must be the one
    // Inscrit registers.
    CodeType = ZONE_BOUTONS_MAGNETOSCOPE;
}

// The base copy takes the common settings and the list below this class's own. A member added to
// the class must be added to the list too, otherwise copies silently start with its default value.
TZoneTypeHTMLBoutonsMagnetoscope::TZoneTypeHTMLBoutonsMagnetoscope(const TZoneTypeHTMLBoutonsMagnetoscope& s,
                                                                   TSurfaceConception* proprietaire, int gauche,
                                                                   int haut, int largeur, int hauteur,
                                                                   const std::string& nouvelId)
    : TTableauZoneType(s), TriDeplacementMagnetoscope(s.TriDeplacementMagnetoscope), FiltreFixeBDD(s.FiltreFixeBDD),
      ListeAsservie(s.ListeAsservie), BoutonDebutVisible(s.BoutonDebutVisible),
      BoutonPrecedentVisible(s.BoutonPrecedentVisible), BoutonSuivantVisible(s.BoutonSuivantVisible),
      BoutonFinVisible(s.BoutonFinVisible), ImageDebutMagnetoscope(s.ImageDebutMagnetoscope),
      ImagePrecedentMagnetoscope(s.ImagePrecedentMagnetoscope), ImageSuivantMagnetoscope(s.ImageSuivantMagnetoscope),
      ImageFinMagnetoscope(s.ImageFinMagnetoscope)
{
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

void TZoneTypeHTMLBoutonsMagnetoscope::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut,
                                                    int largeur, int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

// The base part comes first and FermeLigne last; a new key has to be added between the two.
void TZoneTypeHTMLBoutonsMagnetoscope::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    detail::AjouteItem(texte, "TriDeplacementMagnetoscope", detail::Echappe(TriDeplacementMagnetoscope));
    // The flag is the negation of Visible: with only the last button hidden, ImageFinCacheeOk
    // alone gets a true flag.
    for (const Bouton& b : Boutons)
        suite::AjouteDrapeau(texte, b.CleCachee, !(this->*b.Visible), "1");
    // The folder is left out because CleMagnetoscope puts the dossier's picture folder back in
    // front on loading.
    for (const Bouton& b : Boutons)
        suite::AjouteTexte(texte, b.CleImage, detail::NomFichierLigne(this->*b.Image));
    suite::AjouteTexte(texte, "FiltreFixeBDD", FiltreFixeBDD);
    suite::AjouteTexte(texte, "ListeAsservie", ListeAsservie);
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLBoutonsMagnetoscope::ActualiseControle(bool rafraichir)
{
    if (EstImpression())
        return;
    if (Controle) {
        Controle->Redimensionne();
        // The cast gives null for a control of another class, which is then resized but receives
        // no pictures.
        if (auto* m = dynamic_cast<TControleMagnetoscope*>(Controle))
            m->AfficheBoutons(BoutonDebutVisible, ImageDebutMagnetoscope, BoutonPrecedentVisible,
                              ImagePrecedentMagnetoscope, BoutonSuivantVisible, ImageSuivantMagnetoscope,
                              BoutonFinVisible, ImageFinMagnetoscope);
    }
    // Reached without a control as well, so the base part of the refresh does not depend on one.
    TTableauZoneType::ActualiseControle(rafraichir);
}

// Returns false in two different states: when the inspector is not confirmed, no row has been
// applied; when a check fails, the rows are already in the members but the control and the frame
// have not been refreshed.
bool TZoneTypeHTMLBoutonsMagnetoscope::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    // The sort and filter rows keep the addresses of these lists, so they must live until the
    // inspector has returned.
    ZonesOffertes offertes;
    RecenseZonesOffertes(offertes);
    // The same folder the loader puts in front of picture names.
    const std::string repertoire = detail::RepertoireDuDossier("system\\images\\");

    TListeLignesInspecteur lignes;
    AjouteLigneIdentifiant(lignes, true, false, false, false);
    for (const Bouton& b : Boutons) {
        suite::AjouteLigneOuiNon(lignes, b.LibelleActive, this->*b.Visible);
        suite::AjouteLigneFichier(lignes, b.LibelleImage, this->*b.Image, repertoire, tx::FiltreImages,
                                  BlocProprietaire);
    }
    TParamValeurInspecteur* tri = AjouteTypeInspecteur(lignes, tx::TriDeplacement, TriDeplacementMagnetoscope,
                                                       ti::TypeTriDeplacementMagnetoscope, nullptr, false, nullptr,
                                                       BlocProprietaire);
    tri->ChampsTri = &offertes.Champs;
    TParamValeurInspecteur* filtre = AjouteTypeInspecteur(lignes, tx::FiltreFixe, FiltreFixeBDD, ti::TypeFiltreFixeBDD,
                                                          nullptr, false, nullptr, BlocProprietaire);
    filtre->ZonesEcran = &offertes.Zones;
    filtre->TableBDD = offertes.Table;
    AjouteLigneInspecteur(lignes, tx::ListeAsservie, ListeAsservie, false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, false, !suite::DonneProfil(CodeType)->ParametresGeneraux);

    std::string titre;
    DonneLibelleTypeZone(CodeType, titre);
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;
    AppliqueLignesGenerales(lignes, cadre);
    // The buttons' rows go with their record, which also gives their line keys.
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(), [this](const TParamValeurInspecteur& l) {
        // A row belongs to a button when its caption equals one of the record's two captions; a
        // row matching none is ignored.
        for (const Bouton& b : Boutons) {
            if (l.Libelle == b.LibelleActive)
                this->*b.Visible = detail::EstOui(l);
            else if (l.Libelle == b.LibelleImage)
                this->*b.Image = l.DonneValeur();
        }
    });

    // Both checks run before the return, so one confirmation can bring up both messages.
    bool valide = true;
    if (!BoutonDebutVisible && !BoutonPrecedentVisible && !BoutonSuivantVisible && !BoutonFinVisible) {
        BoutonDebutVisible = BoutonPrecedentVisible = BoutonSuivantVisible = BoutonFinVisible = true;
        plat::Messages().Information("", tx::MsgAucuneImageActivee);
        valide = false;
    }
    // Hidden buttons are checked too. The break limits the output to one message however many
    // pictures are missing.
    for (const Bouton& b : Boutons)
        if ((this->*b.Image).empty()) {
            plat::Messages().Information("", tx::MsgImageManquante);
            valide = false;
            break;
        }
    if (!valide)
        return false;
    ActualiseControle(true);
    // Measured after the refresh, because the set of shown buttons and their pictures can change
    // the control's size, which the frame has to follow.
    if (cadre && Controle) {
        cadre->FixeHauteur(Controle->DonneHauteurTotale());
        cadre->FixeLargeur(Controle->DonneLargeurTotale());
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the media-buttons zone. A "…CacheeOk" key hides its button whatever its
// value; a picture name becomes a path in the dossier's picture folder, and a name that would
// lead out of it is refused.

namespace detail::chargement {
namespace {

using M = TZoneTypeHTMLBoutonsMagnetoscope;

// Keys whose value goes into a text member as it stands, with no folder to add.
const CleTexte<M> TextesMagnetoscope[] = {
    {"TriDeplacementMagnetoscope", &M::TriDeplacementMagnetoscope},
    {"FiltreFixeBDD", &M::FiltreFixeBDD},
    {"ListeAsservie", &M::ListeAsservie},
};

// The loader's view of a button: keys and members only, without the inspector's captions.
struct CleBouton {
    std::string_view Cachee;
    std::string_view Image;
    bool M::*Visible;
    std::string M::*Chemin;
};

constexpr CleBouton Boutons[] = {
    {"ImageDebutCacheeOk", "ImageDebutMagnetoscope", &M::BoutonDebutVisible, &M::ImageDebutMagnetoscope},
    {"ImagePrecedentCacheeOk", "ImagePrecedentMagnetoscope", &M::BoutonPrecedentVisible,
     &M::ImagePrecedentMagnetoscope},
    {"ImageSuivantCacheeOk", "ImageSuivantMagnetoscope", &M::BoutonSuivantVisible, &M::ImageSuivantMagnetoscope},
    {"ImageFinCacheeOk", "ImageFinMagnetoscope", &M::BoutonFinVisible, &M::ImageFinMagnetoscope},
};

// Returns true once a key is recognised, even if its value is then refused. The cast relies on
// Lecture being registered for this zone type only.
bool CleMagnetoscope(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<M&>(zone);
    for (const CleBouton& b : Boutons) {
        if (p.Cle == b.Cachee) {
            z.*b.Visible = false;
            return true;
        }
        if (p.Cle == b.Image) {
            // An empty or refused name leaves the member as it was. An accepted `debut.png`
            // becomes the dossier's path to `system\images\debut.png`.
            if (!p.Valeur.empty() && EstNomRelatifSur(p.Valeur))
                z.*b.Chemin = RepertoireDuDossier("system\\images\\") + p.Valeur;
            return true;
        }
    }
    // The hiding flags were dealt with above, so only the text table is passed and the flag table
    // is the empty one.
    return AppliqueTables(z, p, TextesMagnetoscope, AucunDrapeau<M>);
}

// Inscrit registers the address of this object, so it needs static storage.
const TLectureZone Lecture{.Cle = &CleMagnetoscope};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLBoutonsMagnetoscope::MembresInspecteur()
{
    using M = TZoneTypeHTMLBoutonsMagnetoscope;
    // Static because the returned span only refers to the array. The button rows are absent:
    // AfficheProprietes applies them from its own table.
    static const TLigneMembre membres[] = {
        {tx::TriDeplacement, &M::TriDeplacementMagnetoscope},
        {tx::FiltreFixe, &M::FiltreFixeBDD},
        {tx::ListeAsservie, &M::ListeAsservie},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLBoutonsMagnetoscope::Inscrit(TRegistreZones& registre)
{
    // The code is the one the constructor stores in CodeType; the descriptor also carries the
    // loader's reading by address.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLBoutonsMagnetoscope>(
        ZONE_BOUTONS_MAGNETOSCOPE, {{ZONE_BOUTONS_MAGNETOSCOPE, 100, GenreHauteur::Fixe, 20, "BOUTONS_MAGNETOSCOPE"}},
        {RegleCopie::NouveauSiId, "BOUTONS_MAGNETOSCOPE"}, &detail::chargement::Lecture));
}
