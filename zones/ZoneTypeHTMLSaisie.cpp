/*
 * Manages an input field on screens and in print layouts, two cases that differ in inspector rows,
 * saved keys, borders and sizing. Settings come from the zone line through the key tables or from
 * the inspector through MembresInspecteur and AppliqueLigne; EcritLigneZone writes them back. The
 * initial-value formula is the exception: it lives in the form under the zone's Id, and the zone
 * keeps only a flag. After an OK the order is rows, field lookup, refresh, then sizing, because
 * each step uses the result of the one before.
 */
#include "zones/ZoneTypeHTMLSaisie.h"

#include <algorithm>

#include "base/Nombres.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "qrb/TypesTraitement.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesTexte.h"
#include "zones/ListesFormulesZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TextesLibelleSaisie.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/OutilsLigneZone.h"

namespace ti = textes::inspecteur;
namespace tt = textes::zones::texte;

namespace {

using detail::OuiNon;
using detail::Echappe;
using detail::AjouteItem;

// Name under which the form keeps the initial-value formulas. Reading, writing and deleting must
// all use it, together with the zone's Id, to reach the same entry.
constexpr std::string_view FormuleToujours = "tpl_formule_toujours";
// Side in millimetres of a radio button or tick box in a print layout, used for both width and
// height.
constexpr float CoteCaseMm = 5.1f;
// Widest field measured for a new input, in letters.
constexpr long long TailleMesureMax = 1000;

} // namespace

// ---------------------------------------------------------------------------------------------
// Life

TZoneTypeHTMLSaisie::TZoneTypeHTMLSaisie(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), ListeChampsTables(std::make_unique<TListeTabStrings>()),
      ListeAutresFormules(std::make_unique<TListeTabStrings>())
{
    // The two lists belong to the zone because an inspector row receives a raw pointer to the
    // field list; they are filled when the inspector needs them.
    CodeType = ZONE_SAISIE;
}

// Members are copied one by one, so a new setting must be added to this list or the copy silently
// takes its default. The two lists are created empty and not shared, since each opening of the
// inspector refills them.
TZoneTypeHTMLSaisie::TZoneTypeHTMLSaisie(const TZoneTypeHTMLSaisie& s, TSurfaceConception* proprietaire, int gauche,
                                         int haut, int largeur, int hauteur, const std::string& id)
    : TTableauZoneType(s), ConformiteTableAide(s.ConformiteTableAide), CaptureAutoTableAide(s.CaptureAutoTableAide),
      Autocompletion(s.Autocompletion), TypeMotPasse(s.TypeMotPasse), Obligatoire(s.Obligatoire),
      LectureSeule(s.LectureSeule), MemoriseDerniereSaisieOk(s.MemoriseDerniereSaisieOk),
      HauteurZoneSaisie(s.HauteurZoneSaisie), TypeZone(s.TypeZone), PdfTypeObjet(s.PdfTypeObjet), IdPdf(s.IdPdf),
      ValeurInitialeOk(s.ValeurInitialeOk), ListeChampsTables(std::make_unique<TListeTabStrings>()),
      ListeAutresFormules(std::make_unique<TListeTabStrings>())
{
    // The identifier must be set before the control is created, because CreeControle shows the
    // field name on it.
    if (!id.empty())
        Id = id;
    CreeControle(proprietaire, gauche, haut, largeur, hauteur);
    // The geometry is taken over last, and only when both zones have a control.
    if (Controle && s.Controle)
        Controle->CopieGeometrie(*s.Controle);
}

TZoneTypeHTMLSaisie::~TZoneTypeHTMLSaisie() = default;

TTableauZoneType* TZoneTypeHTMLSaisie::Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    return new TZoneTypeHTMLSaisie(surface, bloc);
}

void TZoneTypeHTMLSaisie::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                       int hauteur)
{
    CreeControleInscrit(proprietaire, gauche, haut, largeur, hauteur);
    // The rectangle is recorded for a print layout whether or not a control was created.
    if (EstImpression())
        MemoriseRectangleMm(gauche, haut, largeur, hauteur);
    // A zone without an identifier has no field name to show, so the control keeps its own text.
    if (Controle && !Id.empty())
        Controle->AffecteTexte(DonneNomChamp());
}

// ---------------------------------------------------------------------------------------------
// Zone line

void TZoneTypeHTMLSaisie::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // Most keys are written only when the setting differs from its default, so a missing key means
    // the default. The names must match those the loader knows.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    if (!ConformiteTableAide.empty())
        AjouteItem(texte, "ConformiteTableAide", Echappe(ConformiteTableAide));
    if (!CaptureAutoTableAide.empty())
        AjouteItem(texte, "CaptureAutoTableAide", Echappe(CaptureAutoTableAide));
    if (Autocompletion)
        AjouteItem(texte, "Autocompletion", "Oui");
    if (TypeMotPasse)
        AjouteItem(texte, "TypeMotPasse", "Oui");
    if (Obligatoire)
        AjouteItem(texte, "Obligatoire", "Oui");
    if (LectureSeule)
        AjouteItem(texte, "LectureSeule", "Oui");
    if (MemoriseDerniereSaisieOk)
        AjouteItem(texte, "MemoriseDerniereSaisieOk", "Oui");
    // The value -1 stands for no height set and is not written.
    if (HauteurZoneSaisie != -1)
        AjouteItem(texte, "HauteurZoneSaisie", plat::FormateEntier(HauteurZoneSaisie));
    // The font and the two colours need both a text and their flag. A text whose flag is off is
    // left out of the line and is lost on the next load.
    if (!Fonte.empty() && PoliceOk)
        AjouteItem(texte, "Fonte", Echappe(Fonte));
    if (!CouleurFond.empty() && CouleurFondOk)
        AjouteItem(texte, "CouleurFond", Echappe(CouleurFond));
    if (!CouleurTexte.empty() && CouleurTexteOk)
        AjouteItem(texte, "CouleurTexte", Echappe(CouleurTexte));
    // The three flags are written on their own test, so a flag can appear without its text when
    // that text is empty.
    if (CouleurFondOk)
        AjouteItem(texte, "CouleurFondOk", "Oui");
    if (PoliceOk)
        AjouteItem(texte, "PoliceOk", "Oui");
    if (CouleurTexteOk)
        AjouteItem(texte, "CouleurTexteOk", "Oui");
    // The value 4 means no specific alignment and writes nothing; 1 gives "L", 2 gives "R" and any
    // other value gives "C".
    if (AlignementSpecifique != 4)
        AjouteItem(texte, "Alignement", AlignementSpecifique == 1 ? "L" : AlignementSpecifique == 2 ? "R" : "C");
    if (InhiberSiFormulaireNON)
        AjouteItem(texte, "InhiberSiFormulaireNON", "1");
    // This key has no condition and is written even when the type is empty.
    AjouteItem(texte, "TypeZone", Echappe(TypeZone));
    // These keys are saved for a print layout only; on a screen their values are not kept in the
    // line.
    if (EstImpression()) {
        if (!PdfTypeObjet.empty())
            AjouteItem(texte, "PdfTypeObjet", Echappe(PdfTypeObjet));
        if (!IdPdf.empty())
            AjouteItem(texte, "IdPdf", Echappe(IdPdf));
        if (ValeurInitialeOk)
            AjouteItem(texte, "ValeurInitialeOk", "Oui");
    }
    // The closing bracket ends the zone line, so every key has to be added above.
    texte += "]\r\n";
}

// ---------------------------------------------------------------------------------------------
// Control

void TZoneTypeHTMLSaisie::AppliquePolice()
{
    // The caller must have checked Controle. The control's present font is the starting point, the
    // zone's own font is applied to it, and the style sheet step is told whether that happened. If
    // the control gives no font, nothing changes.
    TPoliceZone police;
    if (!Controle->DonnePoliceZone(police))
        return;
    const bool policeAppliquee = AppliqueFonte(&police);
    AppliqueStyleCSS("input", "BUILDER-SAISIE", &police, policeAppliquee, nullptr);
    Controle->AffectePoliceZone(police);
}

void TZoneTypeHTMLSaisie::ActualiseControle(bool rafraichir)
{
    // This type of screen skips everything, the base refresh included.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD)
        return;
    if (!Controle) {
        TTableauZoneType::ActualiseControle(rafraichir);
        return;
    }
    // A colour of the zone's own counts only with its flag set and a text present; otherwise the
    // background comes from the style sheet further down.
    const bool fondPropre = CouleurFondOk && !CouleurFond.empty();
    const bool textePropre = CouleurTexteOk && !CouleurTexte.empty();
    if (fondPropre)
        Controle->AffecteCouleurFond(ConvertitCouleurTexte(CouleurFond));
    // The font must be in place before the text is measured below, since the height of the field
    // follows from it.
    AppliquePolice();
    if (EstImpression()) {
        // A print layout shows a one-pixel frame of colour 0 on each side and ignores the zone's
        // margins and borders.
        Controle->AffecteBordures(1, 1, 1, 1);
        Controle->AffecteCouleursBordures(0, 0, 0, 0);
    } else {
        Controle->AffecteMarges(MargeGauche, MargeHaut, MargeDroite, MargeBas);
        Controle->AffecteBordures(LargeurBordureGauche, LargeurBordureHaut, LargeurBordureDroite, LargeurBordureBas);
        Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                          CouleurBordureBas);
        auto* saisie = dynamic_cast<TControleSaisie*>(Controle);
        int largeurX = 0, h = 0;
        Controle->MesureTexte("X", false, largeurX, h);
        // In the old-style theme the label counts in the height. With a letter 16 pixels high and
        // a label of 20, h becomes 20 and the content height 22. Without a label h stays 16, the
        // content is 18 high, and HauteurZoneSaisie also takes 18, so the next save writes that
        // key.
        if (saisie && ThemeAncienStyle()) {
            if (!saisie->DonneTexteLibelle().empty()) {
                TPoliceZone police;
                if (saisie->DonnePoliceLibelle(police)) {
                    AppliqueStyleCSS("h1", "BUILDER-SAISIE", &police, false, nullptr);
                    saisie->AffectePoliceLibelle(police);
                }
                h = std::max(h, saisie->DonneHauteurLibelle());
            } else {
                HauteurZoneSaisie = h + 2;
            }
        }
        Controle->AffecteHauteurContenu(h + 2);
    }
    // Without its own colour the field takes the background that the style sheet gives to an
    // input, looked up with the parent classes. White is used when there is no style sheet manager
    // or no value is found.
    if (!fondPropre) {
        std::string classeSurface, classeEcran;
        DonneClassesCSSParentes(classeSurface, classeEcran);
        const TGestionnaireClasseCSS* css = GestionnaireClasseCSS;
        const std::string fond = css ? css->ChercheValeurPropriete("background-color", "input", "BUILDER-SAISIE",
                                                                   ClasseCSS, ElementHTML, classeSurface, classeEcran)
                                     : std::string();
        Controle->AffecteCouleurFond(fond.empty() ? CouleurBlanche : ConvertitCouleurCSS(fond));
    }
    if (textePropre)
        Controle->AffecteCouleurTexte(ConvertitCouleurTexte(CouleurTexte));
    // With no specific alignment (4) the control is shown as left-aligned (1), while the member
    // keeps its 4.
    Controle->AffecteAlignement(AlignementSpecifique == 4 ? 1 : AlignementSpecifique);
    // This comes after the other background settings so that the grey of an invisible zone
    // replaces them.
    if (Invisible)
        Controle->AffecteCouleurFond(CouleurRGB(192, 192, 192));
    // The layout is redone once borders, margins and content height are known.
    Controle->Redimensionne();
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Inspector

void TZoneTypeHTMLSaisie::RemplitChampsTables()
{
    // The list is emptied first, otherwise each opening of the inspector would add the same fields
    // again. Without a "tpl_config" block an empty table name is passed on.
    ListeChampsTables->Vide();
    const TtplBlocQRB* config = BlocProprietaire ? BlocProprietaire->ChercheBloc("tpl_config", true) : nullptr;
    detail::AjouteChampsTables(*ListeChampsTables, config ? config->LitParametre("TableBDD") : std::string(),
                               BlocProprietaire);
}

void TZoneTypeHTMLSaisie::RemplitAutresFormules(TParamValeurInspecteur& ligne)
{
    // Emptied for the same reason as the field list. The row is passed along, so it must exist
    // before this call.
    ListeAutresFormules->Vide();
    const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr;
    detail::AjouteFormulesExistantes(*ListeAutresFormules, ligne, s ? s->Formulaire : nullptr, BlocProprietaire);
}

void TZoneTypeHTMLSaisie::AjouteLignesImpression(TListeLignesInspecteur& lignes)
{
    AjouteSectionInspecteur(lignes, tt::SpecifiquesObjet);
    AjouteLigneInspecteur(lignes, tt::IdPdf, IdPdf, false, nullptr);
    AjouteComboInspecteur(lignes, tt::TypePdf, PdfTypeObjet, tt::ChoixTypePdf, false, false, nullptr);
    RemplitChampsTables();
    const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr;
    // Without a surface structure there is no form to read the formula from, so the initial-value
    // row is left out and the PDF rows remain.
    if (!s)
        return;
    // The text shown comes from the form and not from a member; AppliqueLigne writes it back under
    // the same name and Id.
    TParamValeurInspecteur* l =
        AjouteTypeInspecteur(lignes, tt::ValeurInitiale, TFormulaireQRB::LitFormuleZone(s->Formulaire, FormuleToujours, Id),
                             ti::TypeFormule, nullptr, false, nullptr, BlocProprietaire);
    // The row only borrows the list, which was filled above and stays owned by the zone.
    l->ChampsBDD = ListeChampsTables.get();
    l->BlocContexte = nullptr;
    RemplitAutresFormules(*l);
}

void TZoneTypeHTMLSaisie::AjouteLignesEcran(TListeLignesInspecteur& lignes)
{
    AjouteSectionInspecteur(lignes, tt::SpecifiquesObjet);
    AjouteTypeInspecteur(lignes, tt::ConformiteTableAide, ConformiteTableAide, ti::TypeAide, nullptr, false, nullptr,
                         BlocProprietaire);
    AjouteComboInspecteur(lignes, tt::MotPasse, OuiNon(TypeMotPasse), ti::ChoixOuiNon, false, false, nullptr);
    AjouteComboInspecteur(lignes, tt::Obligatoire, OuiNon(Obligatoire), ti::ChoixOuiNon, false, false, nullptr);
    AjouteComboInspecteur(lignes, tt::LectureSeule, OuiNon(LectureSeule), ti::ChoixOuiNon, false, false, nullptr);
    // This row is offered on form screens only.
    if (EstEcranFormulaire(TypeTraitement))
        AjouteComboInspecteur(lignes, tt::IgnorerInhiberSi, OuiNon(InhiberSiFormulaireNON), ti::ChoixOuiNon, false,
                              false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, tt::SectionTabulation);
    std::string choix;
    // The choices are the image and button zones of the surface that have a help key. Each
    // identifier is preceded by a separator, so B1 and B2 give ";B1;B2" and the list starts with
    // an empty choice.
    if (const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr)
        for (const TTableauZoneType* z : s->DonneListeZones())
            if (z && (z->CodeType == ZONE_IMAGE || z->CodeType == ZONE_BOUTON) && !z->NomCleAide.empty())
                choix += ";" + z->Id;
    AjouteComboInspecteur(lignes, tt::CaptureAutoTableAide, CaptureAutoTableAide, choix, true, false, nullptr);
    AjouteComboInspecteur(lignes, tt::AideDynamique, OuiNon(Autocompletion), ti::ChoixOuiNon, false, false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, tt::SectionMemorisation);
    AjouteComboInspecteur(lignes, tt::MemoriserSaisie, OuiNon(MemoriseDerniereSaisieOk), ti::ChoixOuiNon, false,
                          false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, tt::SectionTacheChangement);
    AjouteTypeInspecteur(lignes, tt::NomTache, NomCleLien, ti::TypeLien, nullptr, false, nullptr, BlocProprietaire);
}

bool TZoneTypeHTMLSaisie::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelleZone)
{
    const bool impression = EstImpression();
    TListeLignesInspecteur lignes;
    AjouteLigneIdentifiant(lignes, true, false, false, TypeTraitement == TRAITEMENT_FORMULAIRE_STANDARD);
    AjouteSectionInspecteur(lignes, tt::VisuelSpecifique);
    if (!impression)
        AjouteLigneClasseCSS(lignes, "input", "BUILDER-SAISIE");
    AjouteTypeInspecteur(lignes, tt::Police, Fonte, ti::TypeFonte, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, tt::CouleurFond, CouleurFond, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, tt::CouleurTexte, CouleurTexte, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteComboInspecteur(lignes, tt::AlignementSpecifique, detail::TexteAlignementSpecifique(AlignementSpecifique),
                          tt::ChoixAlignementSpecifique, false, false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    if (impression)
        AjouteLignesImpression(lignes);
    else
        AjouteLignesEcran(lignes);
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, false, false);

    std::string titre;
    DonneLibelleTypeZone(CodeType, titre);
    // On a cancel the method leaves before any setting is applied; until here only the rows have
    // been built.
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;
    // The general rows go first, so that the formula written by AppliqueLigne and the field lookup
    // below use the Id as it stands after them.
    AppliqueLignesGenerales(lignes, cadre);
    // The table covers the rows that map straight to a member; AppliqueLigne takes the two that
    // need a conversion or the form.
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(),
                          [this](const TParamValeurInspecteur& l) { AppliqueLigne(l); });
    // The field is null when there is no database manager or the Id names no known field; the
    // steps that follow accept that.
    const TChampBDD* champ = GestionnaireBDD ? GestionnaireBDD->ChercheChamp(Id) : nullptr;
    TypeZone = DonneTypeChamp(champ);
    // The control shows name and type together, for example "NOM (Texte)", as after loading.
    if (Controle)
        Controle->AffecteTexte(plat::Complete("%s (%s)", {DonneNomChamp(), TypeZone}));
    // The refresh sets the font and content height that the sizing steps then measure, so it must
    // come before them.
    ActualiseControle(false);
    if (impression)
        DimensionneImpression(cadre, nouvelleZone);
    else
        DimensionneEcran(cadre, nouvelleZone, champ);
    return true;
}

void TZoneTypeHTMLSaisie::AppliqueLigne(const TParamValeurInspecteur& l)
{
    const std::string& v = l.DonneValeur();
    if (l.Libelle == tt::AlignementSpecifique) {
        detail::LitAlignementSpecifique(v, AlignementSpecifique);
    } else if (l.Libelle == tt::ValeurInitiale) {
        const TStructFenetreIntegree* s = ComposantProprietaire ? ComposantProprietaire->DonneStructure() : nullptr;
        TFormulaireQRB* f = s ? s->Formulaire : nullptr;
        // An empty text removes the entry from the form instead of storing an empty formula, and
        // the flag follows so that it tells whether a formula exists.
        if (v.empty())
            TFormulaireQRB::SupprimeFormuleZone(f, FormuleToujours, Id);
        else
            TFormulaireQRB::EcritFormuleZone(f, FormuleToujours, Id, v);
        ValeurInitialeOk = !v.empty();
    }
}

void TZoneTypeHTMLSaisie::DimensionneImpression(TObjetADeplacer* cadre, bool nouvelleZone)
{
    if (!Controle)
        return;
    const TSurfaceConception* f = DonneFenetre();
    const plat::ContextePeripherique dc = f ? f->DonneCanevas() : plat::ContextePeripherique{};
    // These two kinds are squares of fixed size. They return to it at each OK, even for an
    // existing zone that was resized, in millimetres and in pixels alike.
    if (PdfTypeObjet == "Radio" || PdfTypeObjet == "Coche") {
        const int cote = ConvertitMmEnPixels(dc, CoteCaseMm, false);
        HauteurMm = CoteCaseMm;
        Controle->AffecteHauteurContenu(cote);
        LargeurMm = CoteCaseMm;
        Controle->AffecteLargeurContenu(cote);
        return;
    }
    // Other kinds keep the size of an existing zone; only a new one is fitted to its font.
    if (!nouvelleZone)
        return;
    AppliquePolice();
    int largeurX = 0, hauteurX = 0;
    Controle->MesureTexte("X", false, largeurX, hauteurX);
    Controle->AffecteHauteurContenu(hauteurX + 2);
    // The height in millimetres comes from the total height, borders included, and is updated only
    // when there is a selection frame.
    if (cadre) {
        cadre->FixeHauteur(Controle->DonneHauteurTotale());
        HauteurMm = ConvertitPixelsEnMm(dc, Controle->DonneHauteurTotale(), false);
    }
}

void TZoneTypeHTMLSaisie::DimensionneEcran(TObjetADeplacer* cadre, bool nouvelleZone, const TChampBDD* champ)
{
    // Remembering the last input is refused for a known database field: the flag just read from
    // the inspector is cleared and the user is told. This is done before the control test, so it
    // also holds without a control.
    if (MemoriseDerniereSaisieOk && champ) {
        MemoriseDerniereSaisieOk = false;
        plat::Messages().Information(ti::TitreInformation, tt::MsgMemorisation);
    }
    if (!Controle)
        return;
    // Only a new zone whose Id has the form table.field and is a known field gets a width from the
    // field's size.
    if (nouvelleZone && Id.find('.') != std::string::npos && champ) {
        // A size that is not a number counts as empty; a huge one is capped.
        const long long n = std::clamp(plat::LitEntierDefaut(champ->Taille, 10), 0LL, TailleMesureMax);
        int largeur = 0, hauteur = 0;
        // One letter is added as spare room: a size of 30 measures 31 letters. The bounds above
        // keep the count between 1 and 1001; a negative size would otherwise become a huge
        // unsigned length.
        Controle->MesureTexte(std::string(static_cast<size_t>(n) + 1, 'X'), false, largeur, hauteur);
        Controle->AffecteLargeurContenu(largeur);
        if (cadre)
            cadre->FixeLargeur(Controle->DonneLargeurTotale());
    }
    // The frame follows the control's height at each OK, whereas its width is adjusted only for a
    // new zone.
    if (cadre)
        cadre->FixeHauteur(Controle->DonneHauteurTotale());
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the input zone.

namespace detail::chargement {
namespace {

// Used by the loader through Lecture to give the control the same name and type caption as the
// inspector does. It passes no field, so DonneTypeChamp has to work without one.
void AfficheNomEtTypeChamp(TTableauZoneType& zone)
{
    if (zone.Controle)
        zone.Controle->AffecteTexte(plat::Complete("%s (%s)", {zone.DonneNomChamp(), zone.DonneTypeChamp(nullptr)}));
}

// The names must be those EcritLigneZone writes; a change on one side alone would lose the setting
// between a save and a load.
const CleTexte<TZoneTypeHTMLSaisie> TextesSaisie[] = {
    {"ConformiteTableAide", &TZoneTypeHTMLSaisie::ConformiteTableAide},
    {"CaptureAutoTableAide", &TZoneTypeHTMLSaisie::CaptureAutoTableAide},
    {"TypeZone", &TZoneTypeHTMLSaisie::TypeZone},
    {"PdfTypeObjet", &TZoneTypeHTMLSaisie::PdfTypeObjet},
    {"IdPdf", &TZoneTypeHTMLSaisie::IdPdf},
};
// Flags that EcritLigneZone writes as "Oui" when set and leaves out otherwise.
const CleDrapeau<TZoneTypeHTMLSaisie> DrapeauxSaisie[] = {
    {"Autocompletion", &TZoneTypeHTMLSaisie::Autocompletion},
    {"TypeMotPasse", &TZoneTypeHTMLSaisie::TypeMotPasse},
    {"LectureSeule", &TZoneTypeHTMLSaisie::LectureSeule},
    {"Obligatoire", &TZoneTypeHTMLSaisie::Obligatoire},
    {"MemoriseDerniereSaisieOk", &TZoneTypeHTMLSaisie::MemoriseDerniereSaisieOk},
    {"ValeurInitialeOk", &TZoneTypeHTMLSaisie::ValeurInitialeOk},
};

// The cast relies on Inscrit attaching this reader to ZONE_SAISIE only.
bool CleSaisie(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    return AppliqueTables(static_cast<TZoneTypeHTMLSaisie&>(zone), p, TextesSaisie, DrapeauxSaisie);
}

const TLectureZone Lecture{.Cle = &CleSaisie, .AfficheId = &AfficheNomEtTypeChamp};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLSaisie::MembresInspecteur()
{
    using S = TZoneTypeHTMLSaisie;
    // One table serves screens and print layouts, although neither shows all these rows. The font
    // and colour entries name a second member, the flag without which the text is neither saved
    // nor, for the colours, shown. The array is static because the returned span points at it.
    static const TLigneMembre membres[] = {
        {tt::ConformiteTableAide, &S::ConformiteTableAide},
        {tt::CaptureAutoTableAide, &S::CaptureAutoTableAide},
        {tt::NomTache, &S::NomCleLien},
        {tt::TypePdf, &S::PdfTypeObjet},
        {tt::IdPdf, &S::IdPdf},
        {tt::AideDynamique, &S::Autocompletion},
        {tt::MotPasse, &S::TypeMotPasse},
        {tt::Obligatoire, &S::Obligatoire},
        {tt::LectureSeule, &S::LectureSeule},
        {tt::MemoriserSaisie, &S::MemoriseDerniereSaisieOk},
        {tt::IgnorerInhiberSi, &S::InhiberSiFormulaireNON},
        {tt::Police, &S::Fonte, &S::PoliceOk},
        {tt::CouleurFond, &S::CouleurFond, &S::CouleurFondOk},
        {tt::CouleurTexte, &S::CouleurTexte, &S::CouleurTexteOk},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLSaisie::Inscrit(TRegistreZones& registre)
{
    // Lecture brings both the key reader and the caption function, so loaded zones show their
    // field name and type without opening the inspector.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLSaisie>(
        ZONE_SAISIE, {{ZONE_SAISIE, 100, GenreHauteur::Texte, 4, "SAISIE"}}, {RegleCopie::NouveauSaufChamp, "SAISIE"},
        &detail::chargement::Lecture));
}
