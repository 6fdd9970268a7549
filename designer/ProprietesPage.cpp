/*
 * Edits the general settings of the current page structure through the inspector.
 * EditeProprietesGenerales has ConstruitLignes build the rows, runs the dialog, and hands the
 * accepted rows to AppliqueLignes, which finds the key for each by its label. TEtatConstruction
 * carries from one to the other what the rows alone cannot tell, such as a stored code that no
 * choice shows. Sizes, margins and plain texts are driven by tables, while settings with their own
 * rule have a branch. After a write the open form windows are restyled and the page is marked as
 * modified.
 */
#include "designer/ProprietesPage.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/ListeTabStrings.h"
#include "base/Nombres.h"
#include "designer/AppelsTraitements.h"
#include "designer/FenetreIntegree.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/TextesProprietes.h"
#include "qrb/TypesTraitement.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"

namespace tp = textes::proprietes;
namespace ti = textes::inspecteur;

namespace {

// A stored code and the choice that shows it.
struct TCodeChoix {
    std::string_view code;
    std::string_view choix;
};

// Codes are texts compared whole, so "13" is never taken for "1".
constexpr TCodeChoix CodesPanneau[] = {
    {"1", tp::PanneauCentral}, {"2", tp::PanneauHaut},  {"3", tp::PanneauGauche},
    {"4", tp::PanneauDroit},   {"5", tp::PanneauAcces}, {"13", tp::PanneauBas},
};
constexpr TCodeChoix CodesAffichagePDF[] = {
    {"0", tp::AucunAffichage},
    {"1", tp::OngletNavigateur},
    {"3", tp::ConteneurIncruste},
};

// The table size is deduced, so a table can grow without a change here. An empty result is what
// ConstruitLignes takes as "not listed".
template <size_t N>
std::string_view ChoixDuCode(const TCodeChoix (&table)[N], std::string_view code)
{
    for (const TCodeChoix& c : table)
        if (c.code == code)
            return c.choix;
    return {};
}

// Returns an optional so that EcritCode can tell a text matching no choice from a real code.
template <size_t N>
std::optional<std::string_view> CodeDuChoix(const TCodeChoix (&table)[N], std::string_view choix)
{
    for (const TCodeChoix& c : table)
        if (c.choix == choix)
            return c.code;
    return std::nullopt;
}

// A page size or margin in tpl_general: its default when absent, nothing when the stored text is
// not a whole number.
struct TEntierGeneral {
    std::string_view cle;
    std::string_view libelle;
    int defaut;
};

// The defaults are an A4 sheet in portrait, 297 by 210 mm, without margins. ConstruitLignes reads
// the values and adds the rows in this order.
constexpr TEntierGeneral EntiersImpression[] = {
    {"HauteurPage", tp::HauteurPage, 297}, {"LargeurPage", tp::LargeurPage, 210},
    {"MargeHaut", tp::MargeHaut, 0},       {"MargeBas", tp::MargeBas, 0},
    {"MargeGauche", tp::MargeGauche, 0},   {"MargeDroite", tp::MargeDroite, 0},
};
// Screen margins, shown in pixels where the print table uses millimetres.
constexpr TEntierGeneral EntiersEcran[] = {
    {"MargeGaucheDossier", tp::MargeGaucheDossier, 0},
    {"MargeHautDossier", tp::MargeHautDossier, 0},
    {"MargeDroiteDossier", tp::MargeDroiteDossier, 0},
    {"MargeBasDossier", tp::MargeBasDossier, 0},
};
using TEntiers = std::span<const TEntierGeneral>;

// Keys whose row writes its value, an empty value removing the key.
struct TTexteGeneral {
    std::string_view libelle;
    std::string_view cle;
};

// Searched last by AppliqueLignes, for labels that neither a branch nor the number tables have
// taken.
constexpr TTexteGeneral TextesGeneraux[] = {
    {tp::SauvegardeAutomatique, "LienSauvegardeAutomatique"},
    {tp::ApresChargement, "LienFichierQrbCharge"},
    {tp::NomGeneral, "NomEnClairQrb"},
    {tp::Famille, "FamilleQrb"},
    {tp::TexteAffiche, "TitreHistoNavigation"},
    {tp::PoliceSpecifique, "PoliceHistoNavigation"},
    {tp::CouleurFondSpecifique, "CouleurFondHistoNavigation"},
};

// An absent key quietly gives the default. A stored text that cannot be read as an int is reported
// to the user and gives nothing, which makes ConstruitLignes give up and the dialog stay closed.
std::optional<int> LitEntierGeneral(const TStructureQRB& doc, const TEntierGeneral& e)
{
    bool trouve = false;
    const std::string valeur = doc.LitGeneral(e.cle, &trouve);
    if (!trouve)
        return e.defaut;
    const auto n = plat::LitEntier(valeur);
    // The range is checked before the cast below, which would otherwise change a number too large
    // for an int.
    if (!n || *n < INT32_MIN || *n > INT32_MAX) {
        plat::Messages().Erreur(tp::TitreErreur, plat::Complete(tp::FmtEntierIncorrect, {valeur}));
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

// The value shown when the key is absent, else the stored one.
std::string LitGeneralDefaut(const TStructureQRB& doc, std::string_view cle, std::string_view defaut)
{
    // `trouve` separates an absent key from one stored empty: the first shows the default, the
    // second shows an empty row.
    bool trouve = false;
    std::string valeur = doc.LitGeneral(cle, &trouve);
    return trouve ? valeur : std::string(defaut);
}

TParamValeurInspecteur* LigneOuiNon(TListeLignesInspecteur& lignes, std::string_view libelle, bool oui)
{
    return AjouteComboInspecteur(lignes, libelle, oui ? ti::Oui : ti::Non, ti::ChoixOuiNon, false, false, nullptr);
}

TParamValeurInspecteur* LigneType(TListeLignesInspecteur& lignes, std::string_view libelle, const std::string& valeur,
                                  std::string_view type)
{
    return AjouteTypeInspecteur(lignes, libelle, valeur, type, nullptr, false, nullptr, nullptr);
}

// What the write-back needs to know of the rows as they were built.
struct TEtatConstruction {
    bool ancienneCleNonScrollant = false;   // TraitementNo1NonScrollant held "1"
    std::string typePanneau;                 // stored values, shown empty when not listed
    bool typePanneauNonListe = false;
    std::string typeAffichagePDF;
    bool typeAffichagePDFNonListe = false;
};

// The rows; false when a stored size or margin is not a whole number.
bool ConstruitLignes(TStructureQRB& doc, TListeLignesInspecteur& lignes, TListeTabStrings& zones, TEtatConstruction& etat)
{
    // While the window manager exists, its page type is used instead of the document's. A type
    // other than PAGE_ECRAN goes straight to the identification rows.
    const int typeQRB = GestionnaireFenetrePerso ? GestionnaireFenetrePerso->DonneTypeQRB() : doc.DonneTypePage();
    if (typeQRB == PAGE_ECRAN) {
        const bool impression = doc.Impression;
        std::vector<int> entiers;
        // The numbers are all read before the first row is added, so a wrong one stops the build
        // with no row made. The two tables differ in length, hence the conversion to a common span
        // type.
        for (const TEntierGeneral& e : impression ? TEntiers(EntiersImpression) : TEntiers(EntiersEcran)) {
            const auto n = LitEntierGeneral(doc, e);
            if (!n)
                return false;
            entiers.push_back(*n);
        }
        if (impression) {
            AjouteSectionInspecteur(lignes, tp::SectionMiseEnPage);
            LigneType(lignes, tp::Police, LitGeneralDefaut(doc, "Fonte", tp::FontePageDefaut), ti::TypeFonte);
            LigneType(lignes, tp::CouleurTexte, LitGeneralDefaut(doc, "CouleurTexte", tp::CouleurTexteDefaut),
                      ti::TypeCouleur);
            AjouteComboInspecteur(lignes, tp::OrientationPage, LitGeneralDefaut(doc, "OrientationPage", "P"),
                                  tp::ChoixOrientation, false, false, nullptr);
            // `entiers[i]` belongs to entry i of the table because both follow the same order;
            // with no stored height the first row reads "297 mm".
            for (size_t i = 0; i < std::size(EntiersImpression); ++i)
                AjouteLigneInspecteur(lignes, EntiersImpression[i].libelle, plat::FormateEntier(entiers[i]) + " mm",
                                      false, nullptr);
            LigneOuiNon(lignes, tp::PiedAncre, doc.LitGeneral("BlocPiedAncreBasPage").starts_with("1"));
            AjouteSeparateurInspecteur(lignes);
            AjouteSectionInspecteur(lignes, tp::SectionAutresLien);
            // The file name row appears only if its key exists, even empty. Without the row,
            // AppliqueLignes does not create the key.
            bool trouve = false;
            const std::string nomPDF = doc.LitGeneral("NomFichierPDF", &trouve);
            if (trouve)
                LigneType(lignes, tp::NomFichierPDF, nomPDF, ti::TypeFormule);
            // Without the key the code is "1", shown as OngletNavigateur. A stored "2" is not in
            // the table: its row is empty and the code is kept in `etat` for the write-back.
            etat.typeAffichagePDF = LitGeneralDefaut(doc, "TypeAffichagePDF", "1");
            const std::string_view affichage = ChoixDuCode(CodesAffichagePDF, etat.typeAffichagePDF);
            etat.typeAffichagePDFNonListe = affichage.empty();
            AjouteComboInspecteur(lignes, tp::DestinationPDF, affichage, tp::ChoixDestinationPDF, false, false,
                                  nullptr);
            TListeTabStrings conteneurs;
            RecenseConteneursAppelants(conteneurs);
            // Each container is preceded by ";", so A and B give ";A;B", with an empty part in
            // front, and no container gives an empty text.
            std::string choix;
            for (int i = 0; i < conteneurs.DonneNombre(); ++i)
                choix += ";" + *conteneurs.DonneCellule(i, 0);
            AjouteComboInspecteur(lignes, tp::IdConteneur, doc.LitGeneral("IdConteneur"), choix, true, false, nullptr);
            AjouteSeparateurInspecteur(lignes);
        } else {
            AjouteSectionInspecteur(lignes, tp::SectionPositionnement);
            for (size_t i = 0; i < std::size(EntiersEcran); ++i)
                AjouteLigneInspecteur(lignes, EntiersEcran[i].libelle, plat::FormateEntier(entiers[i]) + " pixels",
                                      false, nullptr);
            etat.typePanneau = doc.LitGeneral("TypePanneau");
            // An empty type counts as the central panel, so accepting the dialog unchanged stores
            // "1".
            const std::string_view panneau =
                etat.typePanneau.empty() ? tp::PanneauCentral : ChoixDuCode(CodesPanneau, etat.typePanneau);
            etat.typePanneauNonListe = panneau.empty();
            AjouteSeparateurInspecteur(lignes);
            AjouteSectionInspecteur(lignes, tp::SectionTaches);
            // Depends on the panel type as stored when the rows are built. For other panels the
            // row is missing and its key is left as it is, even if the type is changed in the same
            // dialog.
            if (panneau == tp::PanneauCentral)
                LigneType(lignes, tp::SauvegardeAutomatique, doc.LitGeneral("LienSauvegardeAutomatique"),
                          ti::TypeLienSauvegardeAutomatique);
            LigneType(lignes, tp::ApresChargement, doc.LitGeneral("LienFichierQrbCharge"),
                      ti::TypeLienFichierQrbCharge);
            AjouteSeparateurInspecteur(lignes);
            AjouteSectionInspecteur(lignes, tp::SectionAutres);
            AjouteComboInspecteur(lignes, tp::TypePanneau, panneau, tp::ChoixTypePanneau, false, false, nullptr);
            // The setting can be held by either of two keys. Which one held it is remembered, so
            // that AppliqueLignes writes to the same key.
            etat.ancienneCleNonScrollant = doc.LitGeneral("TraitementNo1NonScrollant") == "1";
            LigneOuiNon(lignes, tp::FixerPremierTraitement,
                        etat.ancienneCleNonScrollant || doc.LitGeneral("TraitementTopNonScrollant") == "1");
            AjouteSeparateurInspecteur(lignes);
        }
    }

    AjouteSectionInspecteur(lignes, tp::SectionIdentification);
    AjouteLigneInspecteur(lignes, tp::NomGeneral, doc.LitGeneral("NomEnClairQrb"), false, nullptr);
    AjouteLigneInspecteur(lignes, tp::Famille, doc.LitGeneral("FamilleQrb"), false, nullptr);

    // The history rows exist only for a page with a standard form treatment; otherwise their keys
    // are not touched on the way back.
    if (doc.TrouveTraitementFormStandard()) {
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tp::SectionHistorique);
        // The row keeps the address of `zones`, a local of EditeProprietesGenerales declared
        // before the rows so that it outlives them.
        LigneType(lignes, tp::TexteAffiche, doc.LitGeneral("TitreHistoNavigation"), ti::TypeFormule)->ZonesEcran =
            &zones;
        LigneType(lignes, tp::PoliceSpecifique, doc.LitGeneral("PoliceHistoNavigation"), ti::TypeFonte);
        LigneType(lignes, tp::CouleurFondSpecifique, doc.LitGeneral("CouleurFondHistoNavigation"), ti::TypeCouleur);
    }
    return true;
}

// A coded choice written back: the code of the choice shown; a stored code that no choice shows
// stays as it is while its row is left empty; any other text is stored empty.
template <size_t N>
void EcritCode(TStructureQRB& doc, std::string_view cle, const TCodeChoix (&table)[N], const std::string& valeur,
               bool nonListe, const std::string& stocke)
{
    // With "2" stored and not listed, a row left empty writes "2" again, while a listed choice
    // replaces it by its own code.
    if (const auto code = CodeDuChoix(table, valeur))
        doc.EcritGeneral(cle, *code);
    else if (nonListe && valeur.empty())
        doc.EcritGeneral(cle, stocke);
    else
        doc.EcritGeneral(cle, "");
}

// A row passes through up to three stages: the branches for settings with their own rule, the
// number tables, then the plain texts. `traitee` tells that a stage has taken it, and a label
// found nowhere is ignored.
void AppliqueLignes(TStructureQRB& doc, const TListeLignesInspecteur& lignes, const TEtatConstruction& etat)
{
    for (const auto& ligne : lignes) {
        if (!ligne || ligne->EstSection() || ligne->EstSeparateur())
            continue;
        const std::string& c = ligne->Libelle;
        const std::string& v = ligne->DonneValeur();
        // Assumed taken; the final else of the chain withdraws it.
        bool traitee = true;
        if (c == tp::OrientationPage)
            doc.EcritGeneral("OrientationPage", v);
        else if (c == tp::Police)
            doc.EcritGeneral("Fonte", v);
        else if (c == tp::CouleurTexte)
            doc.EcritGeneral("CouleurTexte", v);
        else if (c == tp::PiedAncre)
            doc.EcritGeneral("BlocPiedAncreBasPage", v == ti::Oui ? "1" : "0");
        else if (c == tp::NomFichierPDF)
            doc.EcritGeneral("NomFichierPDF", v);
        else if (c == tp::DestinationPDF)
            EcritCode(doc, "TypeAffichagePDF", CodesAffichagePDF, v, etat.typeAffichagePDFNonListe,
                      etat.typeAffichagePDF);
        else if (c == tp::IdConteneur)
            doc.EcritGeneral("IdConteneur", v);
        else if (c == tp::TypePanneau)
            EcritCode(doc, "TypePanneau", CodesPanneau, v, etat.typePanneauNonListe, etat.typePanneau);
        else if (c == tp::FixerPremierTraitement) {
            if (v == ti::Non) {
                // Both keys go, because ConstruitLignes shows Oui as soon as either holds "1".
                doc.SupprimeGeneral("TraitementNo1NonScrollant");
                doc.SupprimeGeneral("TraitementTopNonScrollant");
            } else {
                // Written to the key that held the setting before, so a page using the first one
                // does not end up with both.
                doc.EcritGeneral(etat.ancienneCleNonScrollant ? "TraitementNo1NonScrollant" : "TraitementTopNonScrollant",
                                 "1");
            }
        } else
            traitee = false;
        if (traitee)
            continue;
        // Both tables are searched whatever the layout, and the label alone decides which key is
        // written.
        for (const TEntiers tables : {TEntiers(EntiersImpression), TEntiers(EntiersEcran)})
            for (const TEntierGeneral& e : tables)
                if (c == e.libelle) {
                    // The row shows a unit, as in "297 mm", while the key holds just the number,
                    // the form LitEntierGeneral reads back.
                    doc.EcritGeneral(e.cle, plat::FormateEntier(ConvertitAnsiEnEntier(v)));
                    traitee = true;
                }
        if (traitee)
            continue;
        for (const TTexteGeneral& t : TextesGeneraux)
            if (c == t.libelle) {
                if (v.empty())
                    doc.SupprimeGeneral(t.cle);
                else
                    doc.EcritGeneral(t.cle, v);
            }
    }
}

} // namespace

// Returns false without a current structure, on a stored number that cannot be read, or when the
// inspector is not accepted. AppliqueLignes has not run in any of these cases.
bool EditeProprietesGenerales()
{
    TStructureQRB* doc = StructureQRBCourante;
    if (!doc)
        return false;
    TListeTabStrings zones;
    doc->RecenseZones(zones, false, true, false, false);
    zones.TrieCroissant();
    TListeLignesInspecteur lignes;
    TEtatConstruction etat;
    if (!ConstruitLignes(*doc, lignes, zones, etat))
        return false;
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, std::string()))
        return false;
    AppliqueLignes(*doc, lignes, etat);

    // These settings apply to the whole page, so the style is applied again to the window of each
    // form that has one.
    std::vector<TFormulaireQRB*> formulaires;
    doc->RecenseFormulaires(formulaires);
    for (TFormulaireQRB* f : formulaires)
        if (f && f->Fenetre)
            f->Fenetre->AppliqueStylePage(false);
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(true);
    return true;
}
