/*
 * Gives the check box zone its behaviour: creation and copying, writing and loading its zone line,
 * refreshing its design control and editing it in the inspector. Captions are split over two
 * lists, Texte first and TexteUTF8 after it, and one language index runs through both.
 * CreeControle and the inspector pass caption 0 to the control, and ActualiseControle then sizes
 * the box from the caption the control holds. Inspector rows are matched to members by caption, so
 * AfficheProprietes and MembresInspecteur share the same constants.
 */
#include "zones/ZoneTypeHTMLCheckBox.h"

#include <string_view>

#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "qrb/TypesTraitement.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControleCaseACocher.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/OutilsLigneZone.h"
#include "zones/Textes.h"

namespace ti = textes::inspecteur;
using namespace plat::litteraux;

namespace {

using detail::OuiNon;
using detail::Echappe;
using detail::AjouteItem;
using detail::CodeLangue;

constexpr std::string_view ParametresSpecifiques = "Paramètres spécifiques de l'objet"_ansi;
constexpr std::string_view LectureSeuleLibelle = "Lecture seule"_ansi;
constexpr std::string_view IgnorerInhiber = textes::zones::IgnorerInhiberSi;
constexpr std::string_view LibelleAssocie = "Libellé associé à l'objet"_ansi;
constexpr std::string_view FmtTexte = "Texte (%s)"_ansi;
// Must stay the beginning of FmtTexte: AfficheProprietes recognises caption rows by this prefix
// when it reads them back. A new row of this zone whose caption starts with "Texte" would be taken
// for a language caption and shift the count.
constexpr std::string_view PrefixeTexte = "Texte"_ansi;
constexpr std::string_view SectionMemorisation =
    "Paramètres de mémorisation des dernières valeurs saisies (zones mémoire uniquement)"_ansi;
constexpr std::string_view MemoriserSaisie = "Mémoriser la dernière saisie"_ansi;
constexpr std::string_view VisuelSpecifique = "Visuel spécifique"_ansi;
constexpr std::string_view Police = "Police"_ansi;
constexpr std::string_view CouleurFondLibelle = "Couleur fond"_ansi;
constexpr std::string_view CouleurTexteLibelle = "Couleur texte"_ansi;
constexpr std::string_view SectionTache = "Exécution d'une tâche si changement de valeur"_ansi;
constexpr std::string_view NomTache = "Nom de la tâche"_ansi;
constexpr std::string_view MsgMemorisation =
    "La mémorisation de la dernière valeur saisie n'est possible que pour les zones de type mémoire"_ansi;
constexpr int TailleCaseVide = 13;
// Added to the measured caption width to get the content width: a caption 40 wide gives a content
// 70 wide.
constexpr int EcartLibelle = 30;

// Gives null for a null control as well as for a control of another class, so callers test the
// result instead of the control.
TControleCaseACocher* CaseDe(TAdvControle* controle)
{
    return dynamic_cast<TControleCaseACocher*>(controle);
}

// Without a database manager no identifier counts as a field.
bool EstChampBDD(const std::string& id)
{
    return GestionnaireBDD && GestionnaireBDD->ChercheChamp(id) != nullptr;
}

// A check box drawn by its tool reads "Case".
TTableauZoneType* NouvelleCase(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, const TOptionsCreation&)
{
    // No control exists yet at this point; the caption set here reaches the control when
    // CreeControle reads the first text.
    auto* z = new TZoneTypeHTMLCheckBox(surface, bloc);
    descripteur::FixePremierTexte(z->Texte.get(), "Case");
    return z;
}

} // namespace

TZoneTypeHTMLCheckBox::TZoneTypeHTMLCheckBox(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), Texte(std::make_unique<TListeStrings>()),
      TexteUTF8(std::make_unique<TListeStringsUTF8>())
{
    CodeType = ZONE_CASE_A_COCHER;
    detail::AjouteTextesVides(*Texte, *TexteUTF8);
}

TZoneTypeHTMLCheckBox::TZoneTypeHTMLCheckBox(const TZoneTypeHTMLCheckBox& source, TSurfaceConception* proprietaire,
                                             int gauche, int haut, int largeur, int hauteur,
                                             const std::string& nouvelId)
    : TTableauZoneType(source), LectureSeule(source.LectureSeule),
      MemoriseDerniereSaisieOk(source.MemoriseDerniereSaisieOk), Texte(std::make_unique<TListeStrings>()),
      TexteUTF8(std::make_unique<TListeStringsUTF8>())
{
    // The base copy constructor has already brought the source's identifier, which stays when
    // `nouvelId` is empty.
    if (!nouvelId.empty())
        Id = nouvelId;
    // The captions are copied into lists of the zone's own, so editing the copy leaves the source
    // alone. This has to come before CreeControle, which reads the first caption to label the
    // control.
    Texte->Copie(*source.Texte);
    TexteUTF8->Copie(*source.TexteUTF8);
    CreeControle(proprietaire, gauche, haut, largeur, hauteur);
    if (Controle && source.Controle)
        Controle->CopieGeometrie(*source.Controle);
}

TZoneTypeHTMLCheckBox::~TZoneTypeHTMLCheckBox() = default;

TTableauZoneType* TZoneTypeHTMLCheckBox::Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    return new TZoneTypeHTMLCheckBox(surface, bloc);
}

void TZoneTypeHTMLCheckBox::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                         int hauteur)
{
    // The owner is recorded even when null; only the control is then left out.
    ComposantProprietaire = proprietaire;
    if (!proprietaire)
        return;
    TAdvControle* c = CreeControleInscrit(proprietaire, gauche, haut, largeur, hauteur);
    if (!c)
        return;
    TControleCaseACocher* cac = CaseDe(c);
    // An empty first caption is not passed on, so the control keeps the label it was created with.
    if (cac && Texte->DonneNombre() > 0 && !Texte->DonneChaine(0)->empty())
        cac->AffecteLibelleCase(*Texte->DonneChaine(0));
}

// ---------------------------------------------------------------------------------------------
// Zone line

void TZoneTypeHTMLCheckBox::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The base part comes first and leaves the line open; the items below are appended to it until
    // the closing bracket at the end of this method.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    if (LectureSeule)
        AjouteItem(texte, "LectureSeule", "Oui");
    // Empty captions are skipped without shifting the others, since each key carries its language
    // code: with captions "A", "" and "B", items are written for languages 0 and 2 only.
    for (int i = 0; i < Texte->DonneNombre(); ++i) {
        const std::string& t = *Texte->DonneChaine(i);
        if (!t.empty())
            AjouteItem(texte, "Texte|" + CodeLangue(i), Echappe(t));
    }
    // The current structure has priority over the block's document. With neither, the UTF-8
    // captions are not written. The count of Texte is passed along because the UTF-8 languages are
    // numbered after those of Texte.
    TStructureQRB* doc = StructureQRBCourante ? StructureQRBCourante
                         : BlocProprietaire  ? BlocProprietaire->Document
                                             : nullptr;
    if (doc)
        doc->EcritTextesUTF8(*TexteUTF8, Texte->DonneNombre(), texte, "Texte");
    // For the font and both colours, the value needs its Ok flag to be written, while the flag is
    // written even when the value is empty. A colour whose flag is off therefore does not survive
    // saving and reloading.
    if (!Fonte.empty() && PoliceOk)
        AjouteItem(texte, "Fonte", Echappe(Fonte));
    if (!CouleurFond.empty() && CouleurFondOk)
        AjouteItem(texte, "CouleurFond", Echappe(CouleurFond));
    if (!CouleurTexte.empty() && CouleurTexteOk)
        AjouteItem(texte, "CouleurTexte", Echappe(CouleurTexte));
    if (CouleurFondOk)
        AjouteItem(texte, "CouleurFondOk", "Oui");
    if (PoliceOk)
        AjouteItem(texte, "PoliceOk", "Oui");
    if (CouleurTexteOk)
        AjouteItem(texte, "CouleurTexteOk", "Oui");
    if (InhiberSiFormulaireNON)
        AjouteItem(texte, "InhiberSiFormulaireNON", "1");
    if (MemoriseDerniereSaisieOk)
        AjouteItem(texte, "MemoriseDerniereSaisieOk", "Oui");
    texte += "]\r\n";
}

// ---------------------------------------------------------------------------------------------
// Control

void TZoneTypeHTMLCheckBox::ActualiseControle(bool rafraichir)
{
    // The early return skips the base refresh too, so nothing at all is updated on a standard
    // list, in a print layout or without a control.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD || EstImpression() || !Controle)
        return;
    // The font starts from the control's current one, is then changed by the zone's own font and
    // the style, and is given to the control before the caption is measured, so that the size
    // matches the new font.
    TPoliceZone police;
    Controle->DonnePoliceZone(police);
    const bool fonte = AppliqueFonte(&police);
    if (CouleurFondOk && !CouleurFond.empty())
        Controle->AffecteCouleurFond(ConvertitCouleurTexte(CouleurFond));
    else
        Controle->AffecteFondProprietaire();
    // The zone's own text colour wins; otherwise the control takes the colour left in `police`
    // after the font and style steps.
    const bool couleurTexte = CouleurTexteOk && !CouleurTexte.empty();
    AppliqueStyleCSS("h1", "BUILDER-CHECKBOX", &police, fonte, nullptr);
    Controle->AffectePoliceZone(police);
    Controle->AffecteMarges(0, 0, 0, 0);
    Controle->AffecteBordures(0, 0, 0, 0);
    const TControleCaseACocher* cac = CaseDe(Controle);
    // The caption is read from the control, not from Texte, so the size fits what is displayed.
    // Without a caption the content is a 13 by 13 square. If measuring fails, the previous content
    // size is kept.
    const std::string libelle = cac ? cac->DonneLibelleCase() : std::string();
    int largeur = 0, hauteur = 0;
    if (libelle.empty()) {
        Controle->AffecteHauteurContenu(TailleCaseVide);
        Controle->AffecteLargeurContenu(TailleCaseVide);
    } else if (Controle->MesureTexte(libelle, false, largeur, hauteur)) {
        Controle->AffecteHauteurContenu(hauteur);
        Controle->AffecteLargeurContenu(largeur + EcartLibelle);
    }
    Controle->AffecteCouleurTexte(couleurTexte ? ConvertitCouleurTexte(CouleurTexte) : police.Couleur);
    Controle->Redimensionne();
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Inspector

bool TZoneTypeHTMLCheckBox::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool)
{
    const std::string idAvant = Id;
    TListeLignesInspecteur lignes;
    AjouteLigneIdentifiant(lignes, true, false, false, false);
    AjouteSectionInspecteur(lignes, ParametresSpecifiques);
    AjouteComboInspecteur(lignes, LectureSeuleLibelle, OuiNon(LectureSeule), ti::ChoixOuiNon, false, false, nullptr);
    if (EstEcranFormulaire(TypeTraitement))
        AjouteComboInspecteur(lignes, IgnorerInhiber, OuiNon(InhiberSiFormulaireNON), ti::ChoixOuiNon, false, false,
                              nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, LibelleAssocie);
    // This count is the boundary between the two lists, both for the language codes of the rows
    // and for reading them back. The rows must be added in list order, Texte then TexteUTF8,
    // because they are read back by position.
    const int n = Texte->DonneNombre();
    for (int i = 0; i < n; ++i)
        AjouteLigneInspecteur(lignes, plat::Complete(FmtTexte, {CodeLangue(i)}), *Texte->DonneChaine(i), false,
                              nullptr);
    for (int j = 0; j < TexteUTF8->DonneNombre(); ++j)
        AjouteLigneUTF8Inspecteur(lignes, plat::Complete(FmtTexte, {CodeLangue(n + j)}), *TexteUTF8->DonneChaine(j),
                                  false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, SectionMemorisation);
    AjouteComboInspecteur(lignes, MemoriserSaisie, OuiNon(MemoriseDerniereSaisieOk), ti::ChoixOuiNon, false, false,
                          nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, VisuelSpecifique);
    if (!EstImpression())
        AjouteLigneClasseCSS(lignes, "table.case-coche h1", "BUILDER-CHECKBOX");
    AjouteTypeInspecteur(lignes, Police, Fonte, ti::TypeFonte, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, CouleurFondLibelle, CouleurFond, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, CouleurTexteLibelle, CouleurTexte, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, SectionTache);
    // The task name is kept in NomCleLien, which this class does not declare itself; the entry
    // with the same caption in MembresInspecteur stores the edited value there.
    AjouteTypeInspecteur(lignes, NomTache, NomCleLien, ti::TypeLien, nullptr, false, nullptr, BlocProprietaire);
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, false, false);

    std::string titre;
    DonneLibelleTypeZone(CodeType, titre);
    // Leaving here on a refused dialog changes nothing in the zone, as the rows hold the edited
    // values until they are applied below.
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;

    // Counts the caption rows met so far. With two captions in Texte, k = 0 and 1 go to Texte and
    // k = 2 goes to entry 0 of TexteUTF8.
    int k = 0;
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(), [&](const TParamValeurInspecteur& l) {
        if (l.Libelle.compare(0, PrefixeTexte.size(), PrefixeTexte) != 0)
            return;
        if (k < n)
            *Texte->DonneChaine(k) = l.Valeur;
        else if (k - n < TexteUTF8->DonneNombre())
            *TexteUTF8->DonneChaine(k - n) = l.ValeurUTF8;
        // Only the first language is displayed, so the other captions leave the control unchanged.
        if (k == 0 && CaseDe(Controle))
            CaseDe(Controle)->AffecteLibelleCase(l.DonneValeur());
        ++k;
    });
    // A zone whose identifier, as it was when the inspector opened, names a database field cannot
    // remember its last entry: the flag just read is turned off again and the user is told.
    if (MemoriseDerniereSaisieOk && EstChampBDD(idAvant)) {
        MemoriseDerniereSaisieOk = false;
        plat::Messages().Information(ti::TitreInformation, MsgMemorisation);
    }
    // The order matters: the general rows are applied, then the control is refreshed with the new
    // values, and the frame takes the total size that results.
    AppliqueLignesGenerales(lignes, cadre);
    ActualiseControle(false);
    if (cadre && Controle) {
        cadre->FixeHauteur(Controle->DonneHauteurTotale());
        cadre->FixeLargeur(Controle->DonneLargeurTotale());
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the check-box zone: its caption per language, shown by the control.

namespace detail::chargement {
namespace {

constexpr std::string_view Texte = "Texte";

const CleDrapeau<TZoneTypeHTMLCheckBox> DrapeauxCase[] = {
    {"LectureSeule", &TZoneTypeHTMLCheckBox::LectureSeule},
    {"MemoriseDerniereSaisieOk", &TZoneTypeHTMLCheckBox::MemoriseDerniereSaisieOk},
};

// Keys that do not start with "Texte" go to the flag table and the shared tables. A caption key is
// reported as handled even when AffecteTexteLangue returns false; that result only decides whether
// the control's label is updated.
bool CleCase(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<TZoneTypeHTMLCheckBox&>(zone);
    if (!Prefixe(p.Cle, Texte))
        return AppliqueTables(z, p, AucunTexte<TZoneTypeHTMLCheckBox>, DrapeauxCase);
    if (AffecteTexteLangue(z.Texte.get(), z.TexteUTF8.get(), p.Cle, p.Valeur))
        if (auto* c = dynamic_cast<TControleCaseACocher*>(z.Controle))
            c->AffecteLibelleCase(p.Valeur);
    return true;
}

TListeStringsUTF8* TexteUTF8Case(TTableauZoneType& zone)
{
    return static_cast<TZoneTypeHTMLCheckBox&>(zone).TexteUTF8.get();
}

const TLectureZone Lecture{.Cle = &CleCase, .TexteUTF8 = &TexteUTF8Case, .PrefixeTexte = Texte};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLCheckBox::MembresInspecteur()
{
    using C = TZoneTypeHTMLCheckBox;
    // An entry with two members fills a value and its Ok flag from one row. The captions are
    // absent because their number depends on the languages, so the callback in AfficheProprietes
    // handles them. The table is static because the returned span only points to it.
    static const TLigneMembre membres[] = {
        {NomTache, &C::NomCleLien},
        {LectureSeuleLibelle, &C::LectureSeule},
        {Police, &C::Fonte, &C::PoliceOk},
        {CouleurFondLibelle, &C::CouleurFond, &C::CouleurFondOk},
        {CouleurTexteLibelle, &C::CouleurTexte, &C::CouleurTexteOk},
        {IgnorerInhiber, &C::InhiberSiFormulaireNON},
        {MemoriserSaisie, &C::MemoriseDerniereSaisieOk},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLCheckBox::Inscrit(TRegistreZones& registre)
{
    // Zones drawn with the tool go through NouvelleCase and start with a caption, whereas Fabrique
    // leaves the captions empty.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLCheckBox>(
        ZONE_CASE_A_COCHER, {{ZONE_CASE_A_COCHER, 13, GenreHauteur::Fixe, 13, "COCHE", &NouvelleCase}},
        {RegleCopie::NouveauSaufChamp, "COCHE"}, &detail::chargement::Lecture));
}
