/*
 * Holds the model side of a push button and keeps it in step with its zone line, its design
 * control and the property inspector. Captions live in two parallel lists, 8-bit first and UTF-8
 * after, and the inspector numbers them as one sequence. The loader at the end fills the members
 * key by key, the line writer puts them back in text form, and the refresh pushes style, margins
 * and picture to the control when there is one. Upload settings are a separate block allocated on
 * demand, so the code must choose between the reading and the creating form of Upload().
 */
#include "zones/ZoneTypeHTMLBouton.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "base/AnalyseFichier.h"
#include "base/ListeTabStrings.h"
#include "base/Nombres.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "dossier/ParamLangues.h"
#include "qrb/TypesTraitement.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControleBouton.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesBouton.h"

namespace ti = textes::inspecteur;
namespace tb = textes::zones::bouton;

namespace {

using detail::AjouteItem;
using detail::AjouteCoefZoom;
using detail::FormateCoefZoom;
using detail::CodeLangue;
using detail::DocumentDe;
using detail::Echappe;
using detail::EstOui;
using detail::OuiNon;

// Element and key of a normal button for the style lookup. The refresh and the CSS class row of
// the inspector use the same pair, so change them together through these constants.
constexpr std::string_view ElementBouton = "button";
constexpr std::string_view CleBouton = "BUILDER-BOUTON";
constexpr std::string_view ElementUpload = "span";
constexpr std::string_view CleUpload = "BUILDER-UPLOAD";
// Stands in for an empty class on an upload button while the control is being styled. It is not
// stored in ClasseCSS, so the inspector and the zone line still see an empty class.
constexpr std::string_view ClasseUploadDefaut = "fileinput-button";

// An upload key with its value escaped, so that a comma or a bracket typed in a free text
// cannot cut the zone line.
void AjouteTexte(std::string& texte, std::string_view cle, const std::string& valeur)
{
    AjouteItem(texte, cle, Echappe(valeur));
}

// Leaves the key out of the line when there is no value, where AjouteTexte would write the key
// with an empty one.
void AjouteSiNonVide(std::string& texte, std::string_view cle, const std::string& valeur)
{
    if (!valeur.empty())
        AjouteTexte(texte, cle, valeur);
}

// The dossier's picture folder: the dossier folder, "\" when missing, then system\images\.
std::string RepertoireImages()
{
    // With "D:\Base" this gives "D:\Base\system\images\"; without an open dossier it gives
    // "\system\images\". The empty test must stay first, because back() on an empty string is
    // undefined.
    std::string r = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    if (r.empty() || r.back() != '\\')
        r += '\\';
    return r + "system\\images\\";
}

// Gives null for a null control as well as for a control of another class, so callers need just
// one test.
TControleBouton* BoutonDe(TAdvControle* controle)
{
    return dynamic_cast<TControleBouton*>(controle);
}

// The button tool makes the kind of button the window asks for.
TTableauZoneType* NouveauBouton(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, const TOptionsCreation& options)
{
    // The constructor leaves TypeBouton at BoutonNormal, so the requested kind has to be set
    // afterwards.
    auto* z = new TZoneTypeHTMLBouton(surface, bloc);
    z->TypeBouton = options.TypeBouton;
    return z;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Life

TZoneTypeHTMLBouton::TZoneTypeHTMLBouton(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), TexteBouton(std::make_unique<TListeStrings>()),
      TexteBoutonUTF8(std::make_unique<TListeStringsUTF8>())
{
    CodeType = ZONE_BOUTON;
    AlignementCSS = 3;
    // The form kind is recorded now and used later, when the upload settings are first read or
    // created. A later change of TypeTraitement does not alter this default.
    creationTableStockageDefaut_ = TypeTraitement != TRAITEMENT_FORMULAIRE_STANDARD;
    // Creates the empty entries that the caption loops of this class run over; with an empty list
    // the inspector would show no caption row.
    detail::AjouteTextesVides(*TexteBouton, *TexteBoutonUTF8);
}

// The captions and the upload settings are duplicated, not shared, so editing the copy leaves the
// source alone. A source without upload settings gives a copy without them, which then falls back
// on the same default through the copied flag.
TZoneTypeHTMLBouton::TZoneTypeHTMLBouton(const TZoneTypeHTMLBouton& source, TSurfaceConception* proprietaire,
                                         int gauche, int haut, int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(source), TexteBouton(std::make_unique<TListeStrings>()),
      TexteBoutonUTF8(std::make_unique<TListeStringsUTF8>()), Image(source.Image), TypeBouton(source.TypeBouton),
      CoefZoomSmartphone(source.CoefZoomSmartphone),
      upload_(source.upload_ ? std::make_unique<TParametresUpload>(*source.upload_) : nullptr),
      creationTableStockageDefaut_(source.creationTableStockageDefaut_)
{
    if (!nouvelId.empty())
        Id = nouvelId;
    // The captions must be in place before CreeControle, which shows the first of them on the new
    // control.
    TexteBouton->Copie(*source.TexteBouton);
    TexteBoutonUTF8->Copie(*source.TexteBoutonUTF8);
    CreeControle(proprietaire, gauche, haut, largeur, hauteur);
    // Needs a control on both sides; a model without a window has no geometry to give or receive.
    if (Controle && source.Controle)
        Controle->CopieGeometrie(*source.Controle);
}

TZoneTypeHTMLBouton::~TZoneTypeHTMLBouton() = default;

// Two constant blocks, built once on the first call and kept until the program ends: index 0
// creates no storage record, index 1 does. All buttons share them, hence the const reference; a
// button that needs to change a setting works on its own copy made by Upload().
const TParametresUpload& TZoneTypeHTMLBouton::UploadParDefaut(bool creationTableStockage)
{
    static const auto defauts = [] {
        std::array<TParametresUpload, 2> d;
        for (size_t i = 0; i < d.size(); ++i) {
            d[i].RepertoireBaseUpload = "<REP_DOSSIER_WORK_SYSTEM>";
            d[i].CreationTableStockageOk = i == 1;
        }
        return d;
    }();
    return defauts[creationTableStockage ? 1 : 0];
}

// The first call allocates the block from the defaults, even if the caller merely reads it. Code
// that must not create settings has to go through a const object to reach the other overload.
TParametresUpload& TZoneTypeHTMLBouton::Upload()
{
    if (!upload_)
        upload_ = std::make_unique<TParametresUpload>(UploadParDefaut(creationTableStockageDefaut_));
    return *upload_;
}

// Reads without allocating. A reference obtained before the settings exist goes on naming the
// shared defaults after the button gets its own block, so it should not be kept across a call to
// the creating overload.
const TParametresUpload& TZoneTypeHTMLBouton::Upload() const
{
    return upload_ ? *upload_ : UploadParDefaut(creationTableStockageDefaut_);
}

TTableauZoneType* TZoneTypeHTMLBouton::Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    return new TZoneTypeHTMLBouton(surface, bloc);
}

void TZoneTypeHTMLBouton::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                       int hauteur)
{
    // Recorded even when null, so a zone without a window does not keep an earlier owner.
    ComposantProprietaire = proprietaire;
    if (!proprietaire)
        return;
    TAdvControle* c = CreeControleInscrit(proprietaire, gauche, haut, largeur, hauteur);
    // The text is left as the new control has it when the list is empty, the entry is null or the
    // caption is empty.
    const std::string* premier = TexteBouton->DonneNombre() > 0 ? TexteBouton->DonneChaine(0) : nullptr;
    if (c && premier && !premier->empty())
        c->AffecteTexte(*premier);
}

// ---------------------------------------------------------------------------------------------
// Zone line

void TZoneTypeHTMLBouton::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The keys of this class go after the base's text and before the closing bracket added at the
    // end, so a new key must be inserted between the two.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    const int n = TexteBouton->DonneNombre();
    for (int i = 0; i < n; ++i) {
        // The key carries the language code of index i, not a running count, so skipping an empty
        // caption does not shift the others. With captions 0 and 2 filled, the line gets the codes
        // of languages 0 and 2.
        const std::string* t = TexteBouton->DonneChaine(i);
        if (t && !t->empty())
            AjouteItem(texte, "TexteBouton|" + CodeLangue(i), Echappe(*t));
    }
    // The UTF-8 captions are written through the document, so a block without one contributes
    // none.
    if (TStructureQRB* doc = DocumentDe(BlocProprietaire))
        doc->EcritTextesUTF8(*TexteBoutonUTF8, n, texte, "TexteBouton");
    if (const std::string nom = detail::NomFichierLigne(Image); !nom.empty())
        AjouteTexte(texte, "Image", nom);
    // A normal button writes no TypeBouton key and keeps the member's initial value on loading.
    // Settings left in memory on such a button are not written either.
    if (EstUpload()) {
        AjouteItem(texte, "TypeBouton", "UploadFichierLocal");
        EcritUpload(texte);
    }
    if (InhiberSiFormulaireNON)
        AjouteItem(texte, "InhiberSiFormulaireNON", "1");
    // 1.25 repeats the initial value of CoefZoomSmartphone in the class declaration; the two must
    // stay equal.
    AjouteCoefZoom(texte, CoefZoomSmartphone, 1.25f);
    texte += "]\r\n";
}

// The upload keys in their fixed order: the storage record or the folder, then the zones to
// refresh, the thumbnails, the options and the resizing.
void TZoneTypeHTMLBouton::EcritUpload(std::string& texte) const
{
    // The method is const, so this picks the overload that does not allocate: saving an upload
    // button that was never configured writes the shared defaults.
    const TParametresUpload& u = Upload();
    // Every value the settings block hands back passes through this function and is therefore
    // escaped like the others.
    const TParametresUpload::EcritCle ecrit = [&texte](std::string_view cle, const std::string& valeur) {
        AjouteTexte(texte, cle, valeur);
    };
    u.EcritStockage(ecrit);
    u.EcritVignette(ecrit);
    // The destination of the thumbnails follows that of the files: five field names when the file
    // is stored in a table, one folder otherwise. These keys are written even when their value is
    // empty.
    if (u.CreationVignetteOk) {
        if (u.FichierEncapsuleBddOk) {
            AjouteTexte(texte, "ChampContenuVignette", u.ChampContenuVignette);
            AjouteTexte(texte, "ChampNomVignette", u.ChampNomVignette);
            AjouteTexte(texte, "ChampTailleVignette", u.ChampTailleVignette);
            AjouteTexte(texte, "ChampTypeVignette", u.ChampTypeVignette);
            AjouteTexte(texte, "ChampDateVignette", u.ChampDateVignette);
        } else {
            AjouteTexte(texte, "RepertoireDestinationVignette", u.RepertoireDestinationVignette);
        }
    }
    u.EcritOptions(ecrit);
    u.EcritAjustement(ecrit);
    // Unlike the keys above, this one is omitted when empty.
    AjouteSiNonVide(texte, "ConteneurDragDrop", u.ConteneurDragDrop);
}

// ---------------------------------------------------------------------------------------------
// Control

void TZoneTypeHTMLBouton::ActualiseControle(bool rafraichir)
{
    // Leaves before the base refresh as well, so on a standard list or a printed layout this call
    // does nothing.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD || EstImpression())
        return;
    if (Controle) {
        const bool upload = EstUpload();
        const std::string element(upload ? ElementUpload : ElementBouton);
        const std::string cle(upload ? CleUpload : CleBouton);
        // A copy local to the refresh: the default class applies to an upload button whose own
        // class is empty, and a class typed by the user takes precedence.
        const std::string classe = upload && ClasseCSS.empty() ? std::string(ClasseUploadDefaut) : ClasseCSS;
        std::string classeSurface, classeEcran;
        DonneClassesCSSParentes(classeSurface, classeEcran);
        const TGestionnaireClasseCSS* css = GestionnaireClasseCSS;
        const std::string fond = css ? css->ChercheValeurPropriete("background-color", element, cle, classe,
                                                                   ElementHTML, classeSurface, classeEcran)
                                     : std::string();
        // No background in the style sheet, or no style manager at all, makes the button take its
        // owner's background.
        if (fond.empty())
            Controle->AffecteFondProprietaire();
        else
            Controle->AffecteCouleurFond(ConvertitCouleurCSS(fond));
        // The font makes a round trip: read from the control, adjusted by the style sheet, then
        // put back. A control that supplies no font gets a null pointer in the style call and
        // nothing is written back.
        TPoliceZone police;
        const bool avecPolice = Controle->DonnePoliceZone(police);
        // An upload button passes its class explicitly because it may be the default one, which
        // ClasseCSS does not hold.
        AppliqueStyleCSS(element, cle, avecPolice ? &police : nullptr, false, upload ? &classe : nullptr);
        if (avecPolice)
            Controle->AffectePoliceZone(police);
        // A name that fails the test is replaced by an empty one for the control; Image itself
        // keeps its value.
        if (TControleBouton* b = BoutonDe(Controle))
            b->ChargeImageFond(EstNomRelatifSur(Image) ? Image : std::string());
        Controle->AffecteAlignement(AlignementCSS);
        Controle->AffecteMarges(MargeGauche, MargeHaut, MargeDroite, MargeBas);
        Controle->AffecteBordures(LargeurBordureGauche, LargeurBordureHaut, LargeurBordureDroite, LargeurBordureBas);
        Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                          CouleurBordureBas);
        // Comes after the margins and borders, so the control is resized with the new ones in
        // place.
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Inspector

void TZoneTypeHTMLBouton::AjouteLignesUpload(TListeLignesInspecteur& lignes, TSurfaceConception* proprietaire)
{
    // The list belongs to the zone and survives from one opening to the next, so it is emptied
    // before being filled again, then sorted.
    ListeChampsFormules->Vide();
    if (TStructureQRB* doc = DocumentDe(BlocProprietaire))
        doc->RecenseZones(*ListeChampsFormules, true, true, false, false);
    ListeChampsFormules->TrieCroissant();
    // The surface of the given owner comes first; the zone's own surface serves when there is no
    // owner.
    TStructFenetreIntegree* surface = proprietaire ? proprietaire->DonneStructure() : DonneesSurface;
    const TFormulaireQRB* formulaire = surface ? surface->Formulaire : nullptr;

    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, tb::SectionUpload);
    TParamValeurInspecteur* l =
        AjouteTypeInspecteur(lignes, tb::Parametres,
                             Upload().FichierEncapsuleBddOk ? tb::FichierDansTable : tb::FichierDansRepertoire,
                             ti::TypeParametresFichierUploade, nullptr, false, nullptr, BlocProprietaire);
    l->BlocContexte = formulaire ? formulaire->TrouveAncetrePrefixe("tpl_contexte") : nullptr;
    // The row borrows this pointer, so the list must not be replaced or refilled while the
    // inspector is open.
    l->ZonesEcran = ListeChampsFormules.get();
    l->DonneesSurface = surface;
    // The row works on a copy of the settings, and the edited values return through LitDe once the
    // inspector is accepted. Upload() is the creating overload here, so opening the inspector
    // allocates the block even if the user then cancels.
    Upload().CopieDans(*l);
}

bool TZoneTypeHTMLBouton::AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre,
                                            bool nouvelleZone)
{
    const int n = TexteBouton->DonneNombre();
    // The default caption goes into the zone before the inspector opens, so its row shows it and
    // it remains there on a cancel.
    if (nouvelleZone && n > 0)
        if (std::string* premier = TexteBouton->DonneChaine(0))
            *premier = tb::TexteDefaut;
    const bool impression = EstImpression();
    const bool upload = EstUpload();

    TListeLignesInspecteur lignes;
    AjouteLigneIdentifiant(lignes, true, false, false, false);
    AjouteSectionInspecteur(lignes, tb::SectionTexte);
    // All 8-bit captions come first and the UTF-8 ones follow. The reading after OK counts caption
    // rows in this order, so a row must not be moved or inserted between them without changing
    // that count.
    for (int i = 0; i < n; ++i) {
        const std::string* t = TexteBouton->DonneChaine(i);
        AjouteLigneInspecteur(lignes, plat::Complete(tb::FmtTexte, {CodeLangue(i)}), t ? *t : std::string(), false,
                              "");
    }
    for (int j = 0; j < TexteBoutonUTF8->DonneNombre(); ++j) {
        const std::string* t = TexteBoutonUTF8->DonneChaine(j);
        AjouteLigneUTF8Inspecteur(lignes, plat::Complete(tb::FmtTexte, {CodeLangue(n + j)}), t ? *t : std::string(),
                                  false, "");
    }
    TParamValeurInspecteur* image =
        AjouteTypeInspecteur(lignes, tb::ImageFond, Image.empty() ? std::string(tb::Aucune) : Image,
                             ti::TypeParametresImageFondBouton, RepertoireImages(), false, "", nullptr);
    // The row displays a placeholder when there is no picture, while the real name travels in this
    // field. The reading uses this field, so the placeholder cannot end up in Image.
    image->Image.ImageFixe = Image;
    AjouteLigneInspecteur(lignes, tb::CoefZoom, FormateCoefZoom(CoefZoomSmartphone), false, "");
    AjouteLigneClasseCSS(lignes, std::string(upload ? ElementUpload : ElementBouton),
                         std::string(upload ? CleUpload : CleBouton));
    if (!impression && upload)
        AjouteLignesUpload(lignes, proprietaire);
    if (!impression && EstEcranFormulaire(TypeTraitement))
        AjouteComboInspecteur(lignes, tb::IgnorerInhiberSi, OuiNon(InhiberSiFormulaireNON), ti::ChoixOuiNon, false,
                              false, "");
    // Shortcut, task and help rows concern a normal button on a screen; an upload button has the
    // upload rows instead.
    if (!impression && !upload) {
        AjouteTypeInspecteur(lignes, tb::ToucheRaccourci, ShortCut, ti::TypeShortCut, nullptr, false, "",
                             BlocProprietaire);
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tb::SectionTache);
        AjouteTypeInspecteur(lignes, tb::NomTache, NomCleLien, ti::TypeLien, nullptr, false, "", BlocProprietaire);
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tb::SectionAide);
        AjouteTypeInspecteur(lignes, tb::NomAide, NomCleAide, ti::TypeAide, nullptr, false, "", BlocProprietaire);
    }
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, false, false);

    std::string titre;
    if (upload)
        titre = tb::TitreUpload;
    else
        DonneLibelleTypeZone(CodeType, titre);
    // No row has been read back at this point, so a cancel discards the edits made in the
    // inspector.
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;

    AppliqueLignesGenerales(lignes, cadre);
    int k = 0;
    // The member table covers the plain rows; the function passed here deals with the captions,
    // the picture and the upload settings, which need more than a simple assignment.
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(), [&](const TParamValeurInspecteur& l) {
        if (l.Libelle.compare(0, tb::PrefixeTexte.size(), tb::PrefixeTexte) == 0) {
            // k numbers the caption rows across both lists. With n = 2 and three UTF-8 captions,
            // rows 0 and 1 go to TexteBouton, and rows 2, 3 and 4 go to entries 0, 1 and 2 of
            // TexteBoutonUTF8.
            if (k < n) {
                if (std::string* t = TexteBouton->DonneChaine(k))
                    *t = l.Valeur;
                // The control shows the first 8-bit caption (none without a standard language).
                if (k == 0 && Controle)
                    Controle->AffecteTexte(l.Valeur);
            } else if (std::string* t = TexteBoutonUTF8->DonneChaine(k - n)) {
                *t = l.ValeurUTF8;
            }
            // Advances even when the entry was null, otherwise the following captions would land
            // one language too early.
            ++k;
        } else if (l.Libelle == tb::ImageFond) {
            Image = l.Image.ImageFixe;
        } else if (l.Libelle == tb::Parametres && l.TypeEditeur == ti::TypeParametresFichierUploade) {
            Upload().LitDe(l);
        }
    });
    // The frame holds the outer size; the content is what remains inside the paddings and
    // borders, so that an unchanged OK leaves the button as it was.
    if (cadre && Controle) {
        // The subtraction uses the paddings and borders the control holds now, before the refresh
        // below pushes the zone's new ones. A frame 40 high with paddings of 4 and 4 and borders
        // of 1 and 1 leaves a content height of 30.
        const TAdvControle& c = *Controle;
        Controle->AffecteHauteurContenu(cadre->DonneHauteur() - c.MargeHaut - c.MargeBas - c.LargeurBordureHaut -
                                        c.LargeurBordureBas);
        Controle->AffecteLargeurContenu(cadre->DonneLargeur() - c.MargeGauche - c.MargeDroite -
                                        c.LargeurBordureGauche - c.LargeurBordureDroite);
    }
    ActualiseControle(false);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the button zone. Several of its flags are set by the mere presence of
// their key: the writer writes them only when they are set.

namespace detail::chargement {
namespace {

using B = TZoneTypeHTMLBouton;

// Must match the start of the keys produced by EcritLigneZone, "TexteBouton|" followed by the
// language code.
constexpr std::string_view TexteBouton = "TexteBouton";

const CleTexte<B> TextesBouton[] = {{"Image", &B::Image}};

// Returns true when the key has been consumed, even if its value changed nothing. The settings are
// passed to LitCleUpload as a function rather than a reference, so making that call does not in
// itself allocate them.
bool CleBouton(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    // The cast is unchecked and relies on Inscrit, which attaches this reader to the descriptor of
    // this very class.
    auto& z = static_cast<B&>(zone);
    if (Prefixe(p.Cle, TexteBouton)) {
        if (AffecteTexteLangue(z.TexteBouton.get(), z.TexteBoutonUTF8.get(), p.Cle, p.Valeur) && z.Controle)
            z.Controle->AffecteTexte(p.Valeur);
        return true;
    }
    if (p.Cle == "TypeBouton") {
        // Another value leaves the kind unchanged, yet the key still counts as read.
        if (p.Valeur == "UploadFichierLocal")
            z.TypeBouton = B::BoutonUpload;
        return true;
    }
    // Read by value and ahead of the presence-based keys, because its default can be true: a value
    // of "0" has to switch it off, whereas mere presence would switch it on.
    if (p.Cle == "CreationTableStockageOk") {
        z.Upload().CreationTableStockageOk = p.Valeur == "1";
        return true;
    }
    if (p.Cle == "CoefZoomSmartphone") {
        z.CoefZoomSmartphone = ReelBorne(p.Valeur);
        return true;
    }
    // The other flags are set by their key's mere presence, whatever the value.
    if (LitCleUpload([&z]() -> TParametresUpload& { return z.Upload(); }, p.Cle, p.Valeur, LectureDrapeau::Presence))
        return true;
    // Last resort, the plain member tables; a false result tells the caller that this reader does
    // not know the key.
    return AppliqueTables(z, p, TextesBouton, AucunDrapeau<B>);
}

TListeStringsUTF8* TexteUTF8Bouton(TTableauZoneType& zone)
{
    return static_cast<B&>(zone).TexteBoutonUTF8.get();
}

const TLectureZone Lecture{.Cle = &CleBouton, .TexteUTF8 = &TexteUTF8Bouton, .PrefixeTexte = TexteBouton};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLBouton::MembresInspecteur()
{
    using B = TZoneTypeHTMLBouton;
    // The captions must be the same constants as those of the rows built in AfficheProprietes,
    // since rows are matched by caption. The array is static because the returned span points into
    // it.
    static const TLigneMembre membres[] = {
        {tb::NomTache, &B::NomCleLien},
        {tb::ToucheRaccourci, &B::ShortCut},
        {tb::NomAide, &B::NomCleAide},
        {tb::IgnorerInhiberSi, &B::InhiberSiFormulaireNON},
        {tb::CoefZoom, &B::CoefZoomSmartphone},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLBouton::Inscrit(TRegistreZones& registre)
{
    // NouveauBouton is supplied for creation with the tool because the plain constructor cannot
    // receive the requested kind of button.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLBouton>(
        ZONE_BOUTON, {{ZONE_BOUTON, 100, GenreHauteur::Fixe, 20, "BOUTON", &NouveauBouton}},
        {RegleCopie::NouveauSiId, "BOUTON"}, &detail::chargement::Lecture));
}
