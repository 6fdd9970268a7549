/*
 * Combo-box zone: it writes its zone line, draws its control on the design surface, edits its
 * properties and registers itself with the zone registry. Loading goes through the key table near
 * the end, and the inspector goes through a table that ties row captions to members. Font,
 * background and text colour are each a text with an "Ok" flag, and the zone's own value counts
 * only when the flag is on and the text is not empty. Whatever changes these members has to be
 * followed by ActualiseControle for the control to show it.
 */
#include "zones/ZoneTypeHTMLBoiteCombo.h"

#include <algorithm>
#include <string_view>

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
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/OutilsLigneZone.h"
#include "zones/Textes.h"
#include "zones/ZoneTypeHTMLLibelle.h"

namespace ti = textes::inspecteur;
using namespace plat::litteraux;

namespace {

using detail::OuiNon;
using detail::AjouteItem;

// The captions from here on are more than labels: MembresInspecteur finds an edited row again by
// the same constant. Use the constant in both places, or the edited value no longer reaches its
// member.
constexpr std::string_view VisuelSpecifique = "Visuel spécifique"_ansi;
constexpr std::string_view Police = "Police"_ansi;
constexpr std::string_view CouleurFondLibelle = "Couleur fond"_ansi;
constexpr std::string_view CouleurTexteLibelle = "Couleur texte"_ansi;
constexpr std::string_view AlignementLibelle = "Alignement spécifique"_ansi;
constexpr std::string_view Aucun = "Aucun"_ansi;
constexpr std::string_view Gauche = "Gauche"_ansi;
constexpr std::string_view Droite = "Droite"_ansi;
constexpr std::string_view Centre = "Centre"_ansi;
// The choices must be spelled exactly like the four words above, since TexteAlignement supplies
// the row's current value from them.
constexpr std::string_view ChoixAlignement = "Aucun;Gauche;Droite;Centre"_ansi;
constexpr std::string_view ParametresSpecifiques = "Paramètres spécifiques de l'objet"_ansi;
constexpr std::string_view ContenuCombo = "Contenu de la combo"_ansi;
constexpr std::string_view ObligatoireLibelle = "Obligatoire"_ansi;
constexpr std::string_view IgnorerInhiber = textes::zones::IgnorerInhiberSi;
constexpr std::string_view SectionMemorisation =
    "Paramètres de mémorisation des dernières valeurs saisies (zones mémoire uniquement)"_ansi;
constexpr std::string_view MemoriserSaisie = "Mémoriser la dernière saisie"_ansi;
constexpr std::string_view SectionTache = "Exécution d'une tâche si changement de valeur"_ansi;
constexpr std::string_view NomTache = "Nom de la tâche"_ansi;
constexpr std::string_view MsgMemorisation =
    "La mémorisation de la dernière valeur saisie n'est possible que pour les zones de type mémoire"_ansi;
// This element name and builder key go together into the class row, the style step and the
// background lookup, so that all three address the same CSS rules.
constexpr std::string_view Element = "select";
constexpr std::string_view CleBuilder = "BUILDER-COMBO";

// Codes 1 to 4 have a word, 4 meaning no specific alignment. Any other code gives an empty text,
// so the row shows no value instead of a wrong one.
std::string_view TexteAlignement(int code)
{
    switch (code) {
    case 1: return Gauche;
    case 2: return Droite;
    case 3: return Centre;
    case 4: return Aucun;
    default: return {};
    }
}

} // namespace

TZoneTypeHTMLBoiteCombo::TZoneTypeHTMLBoiteCombo(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_BOITE_COMBO;
}

// The base copy brings the common settings and the initialiser list adds this class's two flags. A
// new member of this class has to be added to that list, or copies silently get its default.
TZoneTypeHTMLBoiteCombo::TZoneTypeHTMLBoiteCombo(const TZoneTypeHTMLBoiteCombo& source,
                                                 TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                                 int hauteur, const std::string& nouvelId)
    : TTableauZoneType(source), Obligatoire(source.Obligatoire),
      MemoriseDerniereSaisieOk(source.MemoriseDerniereSaisieOk)
{
    // The new identifier has to be in place before CreeControle, which tests Id and writes the
    // field name on the control.
    if (!nouvelId.empty())
        Id = nouvelId;
    CreeControle(proprietaire, gauche, haut, largeur, hauteur);
    // Comes after creation so that the source's geometry replaces what the rectangle arguments
    // gave.
    if (Controle && source.Controle)
        Controle->CopieGeometrie(*source.Controle);
}

TTableauZoneType* TZoneTypeHTMLBoiteCombo::Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
{
    return new TZoneTypeHTMLBoiteCombo(surface, bloc);
}

void TZoneTypeHTMLBoiteCombo::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                           int hauteur)
{
    // The owner is kept even when null; in that case no control is made and the zone exists as
    // data only.
    ComposantProprietaire = proprietaire;
    if (!proprietaire)
        return;
    TAdvControle* c = CreeControleInscrit(proprietaire, gauche, haut, largeur, hauteur);
    if (!c)
        return;
    // Without an identifier the control keeps the text it was created with.
    if (!Id.empty())
        c->AffecteTexte(DonneNomChamp());
}

// ---------------------------------------------------------------------------------------------
// Zone line

void TZoneTypeHTMLBoiteCombo::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The base part comes first and leaves the line open; the items below are appended to it and
    // the bracket at the end closes it.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    if (Obligatoire)
        AjouteItem(texte, "Obligatoire", "Oui");
    // Text and flag are separate items. With the flag off the font text is not written at all,
    // even if the member still holds one; with the flag on and no text, only "PoliceOk" appears.
    // Both colours follow the same rule.
    if (!Fonte.empty() && PoliceOk)
        AjouteItem(texte, "Fonte", detail::Echappe(Fonte));
    if (!CouleurFond.empty() && CouleurFondOk)
        AjouteItem(texte, "CouleurFond", detail::Echappe(CouleurFond));
    if (!CouleurTexte.empty() && CouleurTexteOk)
        AjouteItem(texte, "CouleurTexte", detail::Echappe(CouleurTexte));
    if (CouleurFondOk)
        AjouteItem(texte, "CouleurFondOk", "Oui");
    if (CouleurTexteOk)
        AjouteItem(texte, "CouleurTexteOk", "Oui");
    if (PoliceOk)
        AjouteItem(texte, "PoliceOk", "Oui");
    // Code 4 writes no item, so a missing key stands for no specific alignment. Code 2, for
    // example, is written as "R".
    if (AlignementSpecifique != 4)
        AjouteItem(texte, "Alignement",
                   AlignementSpecifique == 1   ? "L"
                   : AlignementSpecifique == 2 ? "R"
                   : AlignementSpecifique == 3 ? "C"
                                               : "");
    // This flag is written as "1", unlike the others here, which use "Oui".
    if (InhiberSiFormulaireNON)
        AjouteItem(texte, "InhiberSiFormulaireNON", "1");
    if (MemoriseDerniereSaisieOk)
        AjouteItem(texte, "MemoriseDerniereSaisieOk", "Oui");
    texte += "]\r\n";
}

// ---------------------------------------------------------------------------------------------
// Control

void TZoneTypeHTMLBoiteCombo::ActualiseControle(bool rafraichir)
{
    // Standard lists, print layouts and zones without a control are left as they are; the base
    // refresh at the end is skipped for them too.
    if (TypeTraitement == TRAITEMENT_LISTE_STANDARD || EstImpression() || !Controle)
        return;
    const bool ancien = ThemeAncienStyle();
    // The font is built up in a local copy: the control's current font, then the zone's own font,
    // then the CSS style. It goes back to the control only once complete.
    TPoliceZone police;
    Controle->DonnePoliceZone(police);
    const bool fonte = AppliqueFonte(&police);
    // True only with both flag and text. The own background is set at once; otherwise the CSS
    // background is looked up further down.
    const bool fondPropre = CouleurFondOk && !CouleurFond.empty();
    if (fondPropre)
        Controle->AffecteCouleurFond(ConvertitCouleurTexte(CouleurFond));
    const bool couleurTexte = CouleurTexteOk && !CouleurTexte.empty();
    AppliqueStyleCSS(std::string(Element), std::string(CleBuilder), &police, fonte, nullptr);
    Controle->AffectePoliceZone(police);
    // Margins and border widths are applied only outside the old theme, while the border colours
    // below are applied in both.
    if (!ancien) {
        Controle->AffecteMarges(MargeGauche, MargeHaut, MargeDroite, MargeBas);
        Controle->AffecteBordures(LargeurBordureGauche, LargeurBordureHaut, LargeurBordureDroite, LargeurBordureBas);
    }
    Controle->AffecteCouleursBordures(CouleurBordureGauche, CouleurBordureHaut, CouleurBordureDroite,
                                      CouleurBordureBas);
    // The content height follows one letter "X" in the font just set, plus 6 in the old theme or 4
    // otherwise: a height of 13 gives 19 or 17. If measuring fails, the height stays as it was.
    int largeurX = 0, hauteurX = 0;
    if (Controle->MesureTexte("X", false, largeurX, hauteurX))
        Controle->AffecteHauteurContenu(hauteurX + (ancien ? 6 : 4));
    if (!fondPropre) {
        std::string classeSurface, classeEcran;
        DonneClassesCSSParentes(classeSurface, classeEcran);
        // The lookup takes the zone's own class and element as well as the classes of the surface
        // and screen. Without a class manager, or when no rule gives a background, the result is
        // empty and the control turns white.
        const std::string fond = GestionnaireClasseCSS
                                     ? GestionnaireClasseCSS->ChercheValeurPropriete("background-color", Element,
                                                                                    CleBuilder, ClasseCSS, ElementHTML,
                                                                                    classeSurface, classeEcran)
                                     : std::string();
        Controle->AffecteCouleurFond(fond.empty() ? CouleurBlanche : ConvertitCouleurCSS(fond));
    }
    // The zone's own colour wins; otherwise the colour comes from the local font, which is why
    // this follows the style step.
    Controle->AffecteCouleurTexte(couleurTexte ? ConvertitCouleurTexte(CouleurTexte) : police.Couleur);
    // No specific alignment (4) is drawn as left (1); the member itself keeps 4, so nothing is
    // added to the zone line.
    Controle->AffecteAlignement(AlignementSpecifique == 4 ? 1 : AlignementSpecifique);
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Inspector

namespace {

// Content width of a new zone: n + 1 letters "X" in the control's font for a field of size n
// (10 when empty or not a number), else ten letters "X" in the window's font (also for an
// identifier with "." that names no field); false when nothing can measure.
bool LargeurNouvelleZone(const TZoneTypeHTMLBoiteCombo& z, int& largeur)
{
    // Only an identifier with a "." is looked up as a database field. The pointer stays null for
    // the rest, which then take the ten-letter width. The caller must have checked that the zone
    // has a control.
    const TChampBDD* champ = nullptr;
    if (z.Id.find('.') != std::string::npos && GestionnaireBDD)
        champ = GestionnaireBDD->ChercheChamp(z.Id);
    int hauteur = 0;
    if (!champ) {
        if (!z.Controle->MesureTexte("X", true, largeur, hauteur))
            return false;
        // One letter is measured and multiplied: an "X" of 8 gives 80.
        largeur *= 10;
        return true;
    }
    // A size without leading digits counts as the default 10 ("30px" is 30).
    const std::string& t = champ->Taille;
    const bool chiffre = !t.empty() && t[0] >= '0' && t[0] <= '9';
    // The cap keeps a huge size from building a huge string. "30" measures 31 letters, "abc" or
    // "-5" measures 11, and "50000" measures 10001.
    const int taille = chiffre ? std::min(ConvertitAnsiEnEntier(t), 10000) : 10;
    return z.Controle->MesureTexte(std::string(static_cast<size_t>(taille) + 1, 'X'), false, largeur, hauteur);
}

} // namespace

// Builds the rows from the current members, lets the user edit them and, on confirmation, copies
// them back and refits control and frame. The result says only whether the user confirmed, not
// whether anything changed.
bool TZoneTypeHTMLBoiteCombo::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelleZone)
{
    TListeLignesInspecteur lignes;
    AjouteLigneIdentifiant(lignes, true, false, false, false);
    AjouteSectionInspecteur(lignes, VisuelSpecifique);
    AjouteLigneClasseCSS(lignes, std::string(Element), std::string(CleBuilder));
    AjouteTypeInspecteur(lignes, Police, Fonte, ti::TypeFonte, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, CouleurFondLibelle, CouleurFond, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, CouleurTexteLibelle, CouleurTexte, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
    AjouteComboInspecteur(lignes, AlignementLibelle, TexteAlignement(AlignementSpecifique), ChoixAlignement, false,
                          false, nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, ParametresSpecifiques);
    AjouteTypeInspecteur(lignes, ContenuCombo, NomCleCombo, ti::TypeCombo, nullptr, false, nullptr, BlocProprietaire);
    AjouteComboInspecteur(lignes, ObligatoireLibelle, OuiNon(Obligatoire), ti::ChoixOuiNon, false, false, nullptr);
    // On other screens the row is absent, so its entry in the member table meets no row and the
    // flag keeps its value.
    if (EstEcranFormulaire(TypeTraitement))
        AjouteComboInspecteur(lignes, IgnorerInhiber, OuiNon(InhiberSiFormulaireNON), ti::ChoixOuiNon, false, false,
                              nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, SectionMemorisation);
    AjouteComboInspecteur(lignes, MemoriserSaisie, OuiNon(MemoriseDerniereSaisieOk), ti::ChoixOuiNon, false, false,
                          nullptr);
    AjouteSeparateurInspecteur(lignes);
    AjouteSectionInspecteur(lignes, SectionTache);
    AjouteTypeInspecteur(lignes, NomTache, NomCleLien, ti::TypeLien, nullptr, false, nullptr, BlocProprietaire);
    AjouteSeparateurInspecteur(lignes);
    AjouteLignesGenerales(lignes, false, false);

    std::string titre;
    DonneLibelleTypeZone(CodeType, titre);
    // Cancelling returns before any member is touched.
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, titre))
        return false;

    AppliqueLignesGenerales(lignes, cadre);
    // Rows found in the member table are stored directly. The lambda gets the rows outside it and
    // picks out the alignment, whose word has to be turned back into a code.
    AppliqueLignesMembres(*this, lignes, MembresInspecteur(), [this](const TParamValeurInspecteur& l) {
        if (l.Libelle == AlignementLibelle)
            detail::LitAlignementSpecifique(l.DonneValeur(), AlignementSpecifique);
    });
    // Checked after the rows are applied, so it judges the values just confirmed. An identifier
    // that names a database field is not a memory zone: the option is switched off again and the
    // user is told. Without a database manager the choice stands.
    if (MemoriseDerniereSaisieOk && GestionnaireBDD && GestionnaireBDD->ChercheChamp(Id)) {
        MemoriseDerniereSaisieOk = false;
        plat::Messages().Information(ti::TitreInformation, MsgMemorisation);
    }
    // The settings are already stored, so this still counts as confirmed; only the display work is
    // skipped.
    if (!Controle)
        return true;
    Controle->AffecteTexte(DonneNomChamp());
    // Has to come before the frame is sized, because the refresh may set a new content height from
    // the chosen font.
    ActualiseControle(false);
    if (cadre)
        cadre->FixeHauteur(Controle->DonneHauteurTotale());
    int largeur = 0;
    // Only a new zone gets a computed width; an existing one keeps the width it has. Measuring
    // after the refresh lets the chosen font count.
    if (nouvelleZone && Controle && LargeurNouvelleZone(*this, largeur)) {
        Controle->AffecteLargeurContenu(largeur);
        if (cadre)
            cadre->FixeLargeur(Controle->DonneLargeurTotale());
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the combo-box zone.

namespace detail::chargement {
namespace {

// These keys must match the ones EcritLigneZone writes, or a saved flag is lost on the next load.
const CleDrapeau<TZoneTypeHTMLBoiteCombo> DrapeauxCombo[] = {
    {"Obligatoire", &TZoneTypeHTMLBoiteCombo::Obligatoire},
    {"MemoriseDerniereSaisieOk", &TZoneTypeHTMLBoiteCombo::MemoriseDerniereSaisieOk},
};

// The cast is unchecked, so this reader may only be registered for this class, as Inscrit does.
// There are no text keys of its own, hence the empty text table.
bool CleCombo(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    return AppliqueTables(static_cast<TZoneTypeHTMLBoiteCombo&>(zone), p, AucunTexte<TZoneTypeHTMLBoiteCombo>,
                          DrapeauxCombo);
}

const TLectureZone Lecture{.Cle = &CleCombo, .AfficheId = &AfficheNomChamp};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLBoiteCombo::MembresInspecteur()
{
    using C = TZoneTypeHTMLBoiteCombo;
    // Static because the returned span only points at the array and does not own it. An entry with
    // two members names a text and its "Ok" flag. The alignment row is not listed and so goes
    // through the lambda in AfficheProprietes.
    static const TLigneMembre membres[] = {
        {ContenuCombo, &C::NomCleCombo},
        {ObligatoireLibelle, &C::Obligatoire},
        {MemoriserSaisie, &C::MemoriseDerniereSaisieOk},
        {NomTache, &C::NomCleLien},
        {Police, &C::Fonte, &C::PoliceOk},
        {CouleurFondLibelle, &C::CouleurFond, &C::CouleurFondOk},
        {CouleurTexteLibelle, &C::CouleurTexte, &C::CouleurTexteOk},
        {IgnorerInhiber, &C::InhiberSiFormulaireNON},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLBoiteCombo::Inscrit(TRegistreZones& registre)
{
    // Ties the type code to the class, its default control, its copy rule and its line reader. The
    // reader is passed by address, which works because Lecture is a constant at namespace scope
    // and lives as long as the program.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLBoiteCombo>(
        ZONE_BOITE_COMBO, {{ZONE_BOITE_COMBO, 100, GenreHauteur::Texte, 4, "COMBO"}},
        {RegleCopie::NouveauSaufChamp, "COMBO"}, &detail::chargement::Lecture));
}
