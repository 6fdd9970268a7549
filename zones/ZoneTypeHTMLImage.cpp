/*
 * Implements the image zone, whose picture comes from a fixed file, a field of the current table,
 * a field of another table, or a formula with or without a base folder. Members hold these
 * settings except the formula, which is filed in a form under the zone's identifier. Settings
 * enter through the line loader or the inspector, and leave through the zone line and the design
 * control. Only a fixed file is loaded into that control. Zones outside lists run their own
 * inspector, while list columns only add rows and later apply them, using the list's row form for
 * the formula.
 */
#include "zones/ZoneTypeHTMLImage.h"

#include <cstdio>

#include "base/AnalyseFichier.h"
#include "base/Chaines.h"
#include "base/ListeTabStrings.h"
#include "base/Nombres.h"
#include "base/Rognage.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "qrb/TypesTraitement.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControleImage.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/OutilsLigneZone.h"
#include "zones/Textes.h"
#include "zones/ZoneTypeHTMLLibelle.h"

namespace {

using detail::OuiNon;
using detail::Echappe;
using detail::AjouteItem;
using detail::AjouteCoefZoom;
using detail::FormateCoefZoom;
using namespace plat::litteraux;

constexpr std::string_view ChoixOuiNon = "Oui;Non";
// Both a choice of the size combo and the value tested when the line is written, so its spelling
// must match `ChoixTaille` and the text set by `CleImage`.
constexpr std::string_view Conservation = "CONSERVATION";
constexpr std::string_view MacroRepertoire = "<REP_DOSSIER_WORK_SYSTEM>";
constexpr std::string_view FormuleToujours = "tpl_formule_toujours";
constexpr const char* Element = "img";
constexpr const char* CleBuilder = "BUILDER-IMAGE";

// Row captions also serve as keys: once the inspector closes, rows are recognised by comparing
// their caption with these constants. A row must therefore be built and read back with the same
// constant, or its edit is lost.
constexpr std::string_view SectionSpecifique = "Paramètres spécifiques de l'objet"_ansi;
constexpr std::string_view Parametres = "Paramètres"_ansi;
constexpr std::string_view TexteDefaut = "Texte par défaut (si image non trouvée)"_ansi;
constexpr std::string_view TailleImageLigne = "Taille image";
constexpr std::string_view ChoixTaille = "CONSERVATION;DEFORMATION";
constexpr std::string_view ImageCentree = "Image centrée dans cadre origine"_ansi;
constexpr std::string_view CoefZoom = "Coefficient Zoom Smartphone (ex: 1.25 = +25%)";
constexpr std::string_view ColonneFusionneeLigne = "Colonne fusionnée"_ansi;
constexpr std::string_view IgnorerInhiberSi = textes::zones::IgnorerInhiberSi;
constexpr std::string_view ToucheRaccourci = "Touche raccourci clavier";
constexpr std::string_view SectionTache = "Exécution d'une tâche si clic"_ansi;
constexpr std::string_view NomTache = "Nom de la tâche"_ansi;
constexpr std::string_view SectionAide = "Affichage d'une table d'aide si clic";
constexpr std::string_view NomAide = "Nom aide";
constexpr std::string_view SectionVisuel = "Visuel spécifique"_ansi;
constexpr std::string_view AlignementSpecifiqueLigne = "Alignement spécifique"_ansi;
constexpr std::string_view ChoixAlignement = "Aucun;Gauche;Droite;Centre";

constexpr std::string_view ResumeAutreTable = "Image encapsulée dans un champ d'une autre table"_ansi;
constexpr std::string_view ResumeTableCourante = "Image encapsulée dans un champ de la table courante"_ansi;
constexpr std::string_view ResumeSelection = "Image encapsulée dans un champ de la sélection"_ansi;
constexpr std::string_view ResumeFixe = "Image fixe : ";
constexpr std::string_view ResumeRepertoire = "Image variable dans un répertoire défini"_ansi;
constexpr std::string_view ResumeUrl = "Image url";

} // namespace

namespace {

// Turns the stored number into one of the texts of `ChoixAlignement`: 2 gives "Droite" and 4 gives
// "Aucun". A value outside 1 to 4, such as 0, gives an empty text, which is not the same as
// "Aucun".
std::string AlignementSpecifiqueEnTexte(int alignement)
{
    switch (alignement) {
    case 1: return "Gauche";
    case 2: return "Droite";
    case 3: return "Centre";
    case 4: return "Aucun";
    default: return {};
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Life

TZoneTypeHTMLImage::TZoneTypeHTMLImage(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), ListeChampsTables(std::make_unique<TListeTabStrings>())
{
    CodeType = ZONE_IMAGE;
}

// Copies the picture settings but starts with an empty field list, since `AjouteLignesInspecteur`
// rebuilds that list whenever it is needed. The formula is not a member and is not copied here: it
// is looked up in the form by identifier, so a copy given a new identifier reads the entry filed
// under that one.
TZoneTypeHTMLImage::TZoneTypeHTMLImage(const TZoneTypeHTMLImage& s, TSurfaceConception* proprietaire, int gauche,
                                       int haut, int largeur, int hauteur, const std::string& nouvelId)
    : TTableauZoneType(s), AltImg(s.AltImg), TailleImage(s.TailleImage), Image(s.Image),
      RepertoireBase(s.RepertoireBase), ChampImage(s.ChampImage), ImageCentreeOk(s.ImageCentreeOk),
      ImageAutreTableBdd(s.ImageAutreTableBdd), CleRechercheAutreTableBdd(s.CleRechercheAutreTableBdd),
      NomChampImageAutresTableBdd(s.NomChampImageAutresTableBdd),
      ListeChampsTables(std::make_unique<TListeTabStrings>()), CoefZoomSmartphone(s.CoefZoomSmartphone)
{
    if (!nouvelId.empty())
        Id = nouvelId;
    if (!proprietaire)
        return;
    // The control has to exist before the next two steps: the geometry is copied onto it, and
    // `ChargeImage` does nothing without an image control.
    CreeControle(proprietaire, gauche, haut, largeur, hauteur);
    if (Controle && s.Controle)
        Controle->CopieGeometrie(*s.Controle);
    ChargeImage();
}

TZoneTypeHTMLImage::~TZoneTypeHTMLImage() = default;

// The colour of the surface the control sits on: its form's own colour, else white.
std::int32_t TZoneTypeHTMLImage::CouleurSurface() const
{
    // The structure of the owning component goes before the zone's own surface. A colour counts
    // only when its flag is set and its text is not empty; a missing structure also ends in white.
    const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : DonneesSurface;
    if (s && s->CouleurFondOk && !s->CouleurFond.empty())
        return ConvertitCouleurTexte(s->CouleurFond);
    return CouleurBlanche;
}

TControleImage* TZoneTypeHTMLImage::ControleImage() const
{
    // Null both when there is no control and when the control is of another class, so callers must
    // test the result.
    return dynamic_cast<TControleImage*>(Controle);
}

TFormulaireQRB* TZoneTypeHTMLImage::FormulaireSurface() const
{
    return DonneesSurface ? DonneesSurface->Formulaire : nullptr;
}

// An empty result covers three cases alike: no surface, no form on the surface, or no formula
// filed under `Id`. List columns do not use this path for their rows; they read from
// `FormulaireColonne`.
std::string TZoneTypeHTMLImage::LitFormule() const
{
    const TFormulaireQRB* f = FormulaireSurface();
    return f ? TFormulaireQRB::LitFormuleZone(f, FormuleToujours, Id) : std::string();
}

void TZoneTypeHTMLImage::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                      int hauteur)
{
    CreeControleInscrit(proprietaire, gauche, haut, largeur, hauteur);
    if (EstImpression())
        MemoriseRectangleMm(gauche, haut, largeur, hauteur);
}

// Brings the design control in line with `Image`. It has to be called again after each change of
// that member, as the loader and `AjusteApresInspecteur` do.
void TZoneTypeHTMLImage::ChargeImage()
{
    TControleImage* c = ControleImage();
    if (!c)
        return;
    // A name that would leave the pictures folder loads no picture.
    if (Image.empty() || !EstNomRelatifSur(Image)) {
        c->ChargeImage(nullptr, true);
        return;
    }
    // Builds the full path with one separator after the dossier folder: "D:\base" and "logo.png"
    // give "D:\base\system\images\logo.png", and a folder already ending in a slash of either kind
    // gets no second one.
    std::string chemin = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    if (chemin.empty() || (chemin.back() != '\\' && chemin.back() != '/'))
        chemin += '\\';
    chemin += "system\\images\\";
    chemin += Image;
    c->ChargeImage(&chemin, true);
}

// ---------------------------------------------------------------------------------------------
// Zone line

void TZoneTypeHTMLImage::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    TTableauZoneType::EcritLigneZone(texte, indentation);
    // A formula takes the place of the fixed file, so "Image" is written only when there is none.
    // In a list the formula is not looked up here and stays empty, so a fixed file name is written
    // whenever there is one.
    const std::string formule = TypeTraitement != TRAITEMENT_LISTE_STANDARD ? LitFormule() : std::string();
    if (const std::string nom = detail::NomFichierLigne(Image); !nom.empty() && formule.empty())
        AjouteItem(texte, "Image", Echappe(nom));
    if (!RepertoireBase.empty())
        AjouteItem(texte, "RepertoireBase", Echappe(RepertoireBase));
    // The search key and the field name depend on the other table: when the table name is empty,
    // leftovers in these two members are not written.
    if (!ImageAutreTableBdd.empty()) {
        AjouteItem(texte, "ImageAutreTableBdd", Echappe(ImageAutreTableBdd));
        if (!CleRechercheAutreTableBdd.empty())
            AjouteItem(texte, "CleRechercheAutreTableBdd", Echappe(CleRechercheAutreTableBdd));
        if (!NomChampImageAutresTableBdd.empty())
            AjouteItem(texte, "NomChampImageAutresTableBdd", Echappe(NomChampImageAutresTableBdd));
    }
    if (!ChampImage.empty())
        AjouteItem(texte, "ChampImage", Echappe(ChampImage));
    if (!AltImg.empty())
        AjouteItem(texte, "AltImg", Echappe(AltImg));
    // Only "CONSERVATION" leaves a trace in the line; with "DEFORMATION" or an empty value the key
    // is absent.
    if (TailleImage == Conservation)
        AjouteItem(texte, "TailleImage", Echappe(Conservation));
    if (InhiberSiFormulaireNON)
        AjouteItem(texte, "InhiberSiFormulaireNON", "1");
    if (ImageCentreeOk)
        AjouteItem(texte, "ImageCentreeOk", "1");
    AjouteCoefZoom(texte, CoefZoomSmartphone, 1.0f);
    // The alignment belongs to list columns only, and 4 ("Aucun") is expressed by leaving the key
    // out. For example 3 is written as "C", while a value outside 1 to 4 passes an empty text.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD && AlignementSpecifique != 4)
        AjouteItem(texte, "Alignement",
                   AlignementSpecifique == 1   ? "L"
                   : AlignementSpecifique == 2 ? "R"
                   : AlignementSpecifique == 3 ? "C"
                                               : "");
    // Closes the line, so every key must be appended before this point.
    texte += "]\r\n";
}

// ---------------------------------------------------------------------------------------------
// Control

void TZoneTypeHTMLImage::ActualiseControle(bool rafraichir)
{
    // A list column gets no refresh at all, not even the base one.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD)
        return;
    // The legend is set before the print test, so a print layout still shows the identifier and
    // the formula. The styling and the base refresh below it are for screens only.
    const std::string formule = Id.empty() ? std::string() : LitFormule();
    if (TControleImage* c = ControleImage())
        c->AfficheLegende(&Id, formule);
    if (EstImpression())
        return;
    if (Controle) {
        std::string classeSurface, classeEcran;
        DonneClassesCSSParentes(classeSurface, classeEcran);
        const TGestionnaireClasseCSS* css = GestionnaireClasseCSS;
        // Without a style manager the text stays empty, which leads to the same fallback as a
        // style sheet with no background: the colour of the surface underneath.
        const std::string fond = css ? css->ChercheValeurPropriete("background-color", Element, CleBuilder, ClasseCSS,
                                                                   ElementHTML, classeSurface, classeEcran)
                                     : std::string();
        if (!fond.empty())
            Controle->AffecteCouleurFond(ConvertitCouleurCSS(fond));
        else
            Controle->AffecteCouleurFond(CouleurSurface());
        // Margins and borders are handed to the control after the style call and before
        // `Redimensionne`, so that the layout is computed with the current values.
        AppliqueStyleCSS(Element, CleBuilder, nullptr, false, nullptr);
        Controle->AffecteMarges(MargeGauche, MargeHaut, MargeDroite, MargeBas);
        Controle->AffecteBordures(LargeurBordureGauche, LargeurBordureHaut, LargeurBordureDroite, LargeurBordureBas);
        Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                          CouleurBordureBas);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Inspector

namespace {

// The summary of the picture source shown by the "Paramètres" row.
std::string Resume(const TZoneTypeHTMLImage& z, const std::string& formule, bool colonne)
{
    // The order of the tests is the priority between sources. A zone with both `ChampImage` and
    // `Image` filled is described by its field, and a formula counts only when no table, field or
    // fixed file is set. For a column the other-table test is skipped and the field is described
    // as belonging to the selection.
    if (!colonne && !z.ImageAutreTableBdd.empty())
        return std::string(ResumeAutreTable);
    if (!z.ChampImage.empty())
        return std::string(colonne ? ResumeSelection : ResumeTableCourante);
    if (!z.Image.empty())
        return std::string(ResumeFixe) + z.Image;
    if (!formule.empty() && !z.RepertoireBase.empty())
        return std::string(ResumeRepertoire);
    if (!formule.empty())
        return std::string(ResumeUrl);
    return {};
}

// Detailed field list of the tables named by "TableBDD" of the block's direct tpl_config child.
void ChampsTables(TtplBlocQRB* bloc, TListeTabStrings& champs)
{
    // The list is left as it was when the block, its configuration child or the database manager
    // is missing, so callers need no test of their own.
    const TtplBlocQRB* config = bloc ? bloc->ChercheBloc("tpl_config", true) : nullptr;
    if (config && GestionnaireBDD)
        GestionnaireBDD->ListeChampsDetailles(champs, config->LitParametre("TableBDD"), false);
}

// Builds the row shared by both inspectors and returns it so that the caller can add what differs:
// the other-table values or a field list. The row keeps raw pointers to the context block and to
// the zone's `ListeChampsFormules`, so both must outlive the rows.
TParamValeurInspecteur* LigneParametres(TListeLignesInspecteur& lignes, const TZoneTypeHTMLImage& z,
                                        const std::string& formule, bool colonne, TtplBlocQRB* contexte)
{
    TParamValeurInspecteur* l = AjouteTypeInspecteur(lignes, Parametres, Resume(z, formule, colonne),
                                                     "ParametresImages", nullptr, false, nullptr, z.BlocProprietaire);
    l->Image.ImageFixe = z.Image;
    l->Image.RepertoireBaseVariable = z.RepertoireBase;
    l->Image.FormuleImage = formule;
    l->Image.ChampImage = z.ChampImage;
    l->BlocContexte = contexte;
    l->ZonesEcran = z.ListeChampsFormules.get();
    return l;
}

TtplBlocQRB* Contexte(const TFormulaireQRB* f)
{
    return f ? f->TrouveAncetrePrefixe("tpl_contexte") : nullptr;
}

} // namespace

// Files the formula under the value `Id` has at the time of the call, or removes the entry when
// the formula is empty. The method is const because it changes the form, not the zone. Without a
// form it does nothing.
void TZoneTypeHTMLImage::StockeFormule(TFormulaireQRB* formulaire, std::string formule) const
{
    if (!formulaire)
        return;
    if (formule.empty()) {
        TFormulaireQRB::SupprimeFormuleZone(formulaire, FormuleToujours, Id);
        return;
    }
    // When the base folder already is the macro, the macro is taken out of the formula so that the
    // folder is not named twice. "<REP_DOSSIER_WORK_SYSTEM> + NOM" first becomes "+ NOM" after
    // trimming, then "NOM" once the leading plus is dropped. With another base folder the formula
    // is stored as typed.
    if (RepertoireBase == MacroRepertoire && formule.find(MacroRepertoire) != std::string::npos) {
        formule = std::string(Rogne(RemplaceTout(formule, MacroRepertoire, "")));
        if (!formule.empty() && formule.front() == '+')
            formule = std::string(Rogne(std::string_view(formule).substr(1)));
    }
    TFormulaireQRB::EcritFormuleZone(formulaire, FormuleToujours, Id, formule);
}

// `RepertoireBase` must be set before `StockeFormule` is called, because that method reads it to
// decide whether to strip the macro. The other-table members are left to the caller.
void TZoneTypeHTMLImage::AppliqueParametres(const TParamValeurInspecteur& l, TFormulaireQRB* formulaire)
{
    Image = l.Image.ImageFixe;
    RepertoireBase = l.Image.RepertoireBaseVariable;
    ChampImage = l.Image.ChampImage;
    StockeFormule(formulaire, l.Image.FormuleImage);
}

// Builds the rows from the current state, runs the inspector, and applies the rows only if it is
// accepted. On cancel it returns false before any of the steps that write back. The form is
// fetched once, so that the formula is read from and stored in the same place.
bool TZoneTypeHTMLImage::AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre,
                                           bool nouvelleZone)
{
    TFormulaireQRB* formulaire = FormulaireSurface();
    const std::string formule = LitFormule();
    const bool impression = EstImpression();
    // Declared at this level because the row keeps its address: it must still exist while the
    // inspector runs.
    TListeTabStrings champsImpression;

    TListeLignesInspecteur lignes;
    AjouteLigneIdentifiant(lignes, false, false, false, false);
    AjouteSectionInspecteur(lignes, SectionSpecifique);
    TParamValeurInspecteur* p = LigneParametres(lignes, *this, formule, false, Contexte(formulaire));
    // Screens may take the picture from another table, so the row receives those three values.
    // Print layouts get instead the list of fields of the tables named in their configuration.
    if (!impression) {
        p->Image.AutreTableBdd = ImageAutreTableBdd;
        p->Image.CleRechercheAutreTableBdd = CleRechercheAutreTableBdd;
        p->Image.AutreChampBdd = NomChampImageAutresTableBdd;
        p->Image.AutresTablesAutorisees = true;
    } else {
        ChampsTables(BlocProprietaire, champsImpression);
        p->ChampsBDD = &champsImpression;
    }
    AjouteLigneInspecteur(lignes, TexteDefaut, AltImg, false, nullptr);
    // Size, centring and zoom concern a zone with its own box, so a list column gets the
    // merged-column choice in their place.
    if (TypeTraitement != TRAITEMENT_LISTE_STANDARD) {
        AjouteComboInspecteur(lignes, TailleImageLigne, TailleImage, ChoixTaille, false, false, nullptr);
        if (!impression) {
            AjouteComboInspecteur(lignes, ImageCentree, OuiNon(ImageCentreeOk), ChoixOuiNon, false, false, nullptr);
            AjouteLigneInspecteur(lignes, CoefZoom, FormateCoefZoom(CoefZoomSmartphone), false, nullptr);
        }
    } else {
        AjouteComboInspecteur(lignes, ColonneFusionneeLigne, OuiNon(ColonneFusionnee), ChoixOuiNon, false, false,
                              nullptr);
    }
    if (!impression) {
        AjouteLigneClasseCSS(lignes, Element, CleBuilder);
        if (EstEcranFormulaire(TypeTraitement))
            AjouteComboInspecteur(lignes, IgnorerInhiberSi, OuiNon(InhiberSiFormulaireNON), ChoixOuiNon, false,
                                  false, nullptr);
        AjouteTypeInspecteur(lignes, ToucheRaccourci, ShortCut, "ShortCut", nullptr, false, nullptr, BlocProprietaire);
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, SectionTache);
        AjouteTypeInspecteur(lignes, NomTache, NomCleLien, "Lien", nullptr, false, nullptr, BlocProprietaire);
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, SectionAide);
        AjouteTypeInspecteur(lignes, NomAide, NomCleAide, "Aide", nullptr, false, nullptr, BlocProprietaire);
    }
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, false, false);

    std::string titre;
    DonneLibelleTypeZone(CodeType, titre);
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;
    AppliqueLignesGenerales(lignes, cadre);
    // Rows that map to a single member are handled by the table of `MembresInspecteur`. The
    // "Paramètres" row carries several values at once, so the callback spreads them.
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(), [&](const TParamValeurInspecteur& l) {
        if (l.Libelle != Parametres)
            return;
        // These three are copied back here and not in `AppliqueParametres`, because the column
        // inspector shares that method and never fills them in its row; copying them there would
        // blank them.
        ImageAutreTableBdd = l.Image.AutreTableBdd;
        NomChampImageAutresTableBdd = l.Image.AutreChampBdd;
        CleRechercheAutreTableBdd = l.Image.CleRechercheAutreTableBdd;
        AppliqueParametres(l, formulaire);
    });
    if (TypeTraitement != TRAITEMENT_LISTE_STANDARD)
        AjusteApresInspecteur(proprietaire, cadre, nouvelleZone);
    return true;
}

// Settles the size after an accepted inspector, in an order that matters. The picture is loaded
// first because its size may be needed, the content size is set next, and the refresh then applies
// styles, margins and borders. Only after that are the control's total dimensions read, for the
// frame and for the millimetre size of a print zone.
void TZoneTypeHTMLImage::AjusteApresInspecteur(TSurfaceConception* proprietaire, TObjetADeplacer* cadre,
                                               bool nouvelleZone)
{
    ChargeImage();
    TControleImage* image = ControleImage();
    // A new zone takes the size of its picture; if none was loaded, neither branch applies and the
    // size set at creation stays.
    if (Controle && nouvelleZone && image && !image->EstVide()) {
        int largeur = 0, hauteur = 0;
        image->DonneTailleImage(largeur, hauteur);
        // Each side is capped on its own, so the proportions may change: a picture of 1200 by 300
        // on an owner of 800 by 600 becomes 800 by 300, and the frame moves to the left edge.
        // Without an owner the limit is the picture's own size, so nothing is capped.
        const int hauteurMax = proprietaire ? proprietaire->DonneHauteur() : hauteur;
        const int largeurMax = proprietaire ? proprietaire->DonneLargeur() : largeur;
        // Without a selection frame the zone keeps the capped size on its own control.
        if (hauteur > hauteurMax) {
            hauteur = hauteurMax;
            if (cadre)
                cadre->FixeHaut(0);
        }
        if (largeur > largeurMax) {
            largeur = largeurMax;
            if (cadre)
                cadre->FixeGauche(0);
        }
        Controle->AffecteHauteurContenu(hauteur);
        Controle->AffecteLargeurContenu(largeur);
    } else if (Controle && !nouvelleZone && cadre) {
        // An existing zone keeps the size of its selection frame, not that of the picture, so
        // choosing another picture does not resize it to fit.
        Controle->AffecteHauteurContenu(cadre->DonneHauteur());
        Controle->AffecteLargeurContenu(cadre->DonneLargeur());
    }
    ActualiseControle(false);
    // The frame follows the control, since the refresh may have changed the margins and borders
    // that surround the content.
    if (cadre && Controle) {
        cadre->FixeHauteur(Controle->DonneHauteurTotale());
        cadre->FixeLargeur(Controle->DonneLargeurTotale());
    }
    if (EstImpression() && Controle) {
        // Without a window, an empty device context is passed to the conversion.
        const TSurfaceConception* f = DonneFenetre();
        const plat::ContextePeripherique dc = f ? f->DonneCanevas() : plat::ContextePeripherique{};
        LargeurMm = ConvertitPixelsEnMm(dc, Controle->DonneLargeurTotale(), false);
        HauteurMm = ConvertitPixelsEnMm(dc, Controle->DonneHauteurTotale(), false);
    }
}

// ---------------------------------------------------------------------------------------------
// List-column rows

TFormulaireQRB* TZoneTypeHTMLImage::FormulaireColonne() const
{
    // Relies on `RecenseFormulaires` listing the title form before the row form. When null is
    // returned, the formula reads as empty and `StockeFormule` stores nothing.
    std::vector<TFormulaireQRB*> formulaires;
    if (BlocProprietaire)
        BlocProprietaire->RecenseFormulaires(formulaires);
    // A list screen holds its title form and its row form; with fewer, the formula has no home.
    return formulaires.size() >= 2 ? formulaires[1] : nullptr;
}

// Only adds rows for a list column; the caller shows them and later hands them to
// `AppliqueLignesInspecteur`. The formula is read from the row form, and must be stored back there
// too.
void TZoneTypeHTMLImage::AjouteLignesInspecteur(TListeLignesInspecteur& lignes, bool entete)
{
    AjouteLigneIdentifiant(lignes, false, false, false, false);
    AjouteSectionInspecteur(lignes, SectionSpecifique);
    const TFormulaireQRB* formulaire = FormulaireColonne();
    const std::string formule =
        formulaire ? TFormulaireQRB::LitFormuleZone(formulaire, FormuleToujours, Id) : std::string();
    TParamValeurInspecteur* p = LigneParametres(lignes, *this, formule, true, Contexte(formulaire));
    // The rows are used after this method returns, so the field list lives in the zone and not in
    // a local as in `AfficheProprietes`. Replacing it destroys the previous one, so rows built by
    // an earlier call must no longer be used.
    ListeChampsTables = std::make_unique<TListeTabStrings>();
    ChampsTables(BlocProprietaire, *ListeChampsTables);
    p->ChampsBDD = ListeChampsTables.get();
    AjouteSeparateurInspecteur(lignes);
    AjouteLigneInspecteur(lignes, TexteDefaut, AltImg, false, nullptr);
    AjouteComboInspecteur(lignes, ColonneFusionneeLigne, OuiNon(ColonneFusionnee), ChoixOuiNon, false, false, nullptr);
    AjouteTypeInspecteur(lignes, ToucheRaccourci, ShortCut, "ShortCut", nullptr, false, nullptr, BlocProprietaire);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, SectionTache);
    AjouteTypeInspecteur(lignes, NomTache, NomCleLien, "Lien", nullptr, false, nullptr, BlocProprietaire);
    AjouteSeparateurInspecteur(lignes);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, SectionVisuel);
    AjouteComboInspecteur(lignes, AlignementSpecifiqueLigne, AlignementSpecifiqueEnTexte(AlignementSpecifique),
                          ChoixAlignement, false, false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, true, entete);
}

// Counterpart of `AjouteLignesInspecteur`. A column has no selection frame, hence the null, and
// neither the picture nor the size is adjusted afterwards.
void TZoneTypeHTMLImage::AppliqueLignesInspecteur(const TListeLignesInspecteur& lignes)
{
    AppliqueLignesGenerales(lignes, nullptr);
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(), [this](const TParamValeurInspecteur& l) {
        // The alignment is an integer member shown as a text, so it is converted here and not
        // through the member table.
        if (l.Libelle == AlignementSpecifiqueLigne)
            detail::LitAlignementSpecifique(l.DonneValeur(), AlignementSpecifique);
        else if (l.Libelle == Parametres)
            AppliqueParametres(l, FormulaireColonne());
    });
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the image zone.

namespace detail::chargement {
namespace {

// Keys whose value goes to a text member as it stands. The names must match those written by
// `EcritLigneZone`; keys that need a conversion or an action are handled in `CleImage`.
const CleTexte<TZoneTypeHTMLImage> TextesImage[] = {
    {"AltImg", &TZoneTypeHTMLImage::AltImg},
    {"TailleImage", &TZoneTypeHTMLImage::TailleImage},
    {"RepertoireBase", &TZoneTypeHTMLImage::RepertoireBase},
    {"ChampImage", &TZoneTypeHTMLImage::ChampImage},
    {"ImageAutreTableBdd", &TZoneTypeHTMLImage::ImageAutreTableBdd},
    {"CleRechercheAutreTableBdd", &TZoneTypeHTMLImage::CleRechercheAutreTableBdd},
    {"NomChampImageAutresTableBdd", &TZoneTypeHTMLImage::NomChampImageAutresTableBdd},
};

// Reads one key of the zone line. Keys treated here return true, and for the others the result of
// `AppliqueTables` tells the loader whether the key was recognised. The cast holds because this
// reader is registered for the image class only.
bool CleImage(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<TZoneTypeHTMLImage&>(zone);
    if (p.Cle == "Image") {
        // A file name is stored and loaded at once. An empty value leaves the member as it is and
        // only resets the control, if there is one.
        if (!p.Valeur.empty()) {
            z.Image = p.Valeur;
            z.ChargeImage();
        } else if (auto* c = dynamic_cast<TControleImage*>(z.Controle)) {
            c->ChargeImage(nullptr, true);
        }
    } else if (p.Cle == "GarderTailleReelle") {
        // A yes/no key that sets the same member as "TailleImage", so the later of the two on a
        // line wins. It is not written back under this name: a yes comes out as "TailleImage" with
        // "CONSERVATION".
        z.TailleImage = Oui(p.Valeur) ? "CONSERVATION" : "DEFORMATION";
    } else if (p.Cle == "ImageCentreeOk") {
        z.ImageCentreeOk = p.Valeur == "1";
    } else if (p.Cle == "CoefZoomSmartphone") {
        // An empty value keeps the coefficient the zone already has.
        if (!p.Valeur.empty())
            z.CoefZoomSmartphone = ReelBorne(p.Valeur);
    } else {
        return AppliqueTables(z, p, TextesImage, AucunDrapeau<TZoneTypeHTMLImage>);
    }
    return true;
}

const TLectureZone Lecture{.Cle = &CleImage};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLImage::MembresInspecteur()
{
    using I = TZoneTypeHTMLImage;
    // Static because the returned span refers to this array after the method has ended. Both
    // inspectors share it, so it also lists rows that only one of them shows, such as the centring
    // choice. A new single-member row needs its caption constant, its line in the builder and its
    // entry here.
    static const TLigneMembre membres[] = {
        {TexteDefaut, &I::AltImg},
        {NomTache, &I::NomCleLien},
        {NomAide, &I::NomCleAide},
        {ToucheRaccourci, &I::ShortCut},
        {ColonneFusionneeLigne, &I::ColonneFusionnee},
        {ImageCentree, &I::ImageCentreeOk},
        {TailleImageLigne, &I::TailleImage},
        {IgnorerInhiberSi, &I::InhiberSiFormulaireNON},
        {CoefZoom, &I::CoefZoomSmartphone},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLImage::Inscrit(TRegistreZones& registre)
{
    // Ties the code set by the constructor to this class and to its key reader, so the constructor
    // and this call must name the same code.
    registre.Inscrit(
        descripteur::DeClasse<TZoneTypeHTMLImage>(ZONE_IMAGE, {{ZONE_IMAGE, 100, GenreHauteur::Fenetre, 100, "IMAGE"}},
                                                  {RegleCopie::NouveauSiId, "IMAGE"}, &detail::chargement::Lecture));
}
