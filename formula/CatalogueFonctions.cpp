/*
 * Decides which function names the formula editor offers in a given context and what text an
 * inserted call becomes. A sorted catalogue ties each name to its insertion mode and wizard, while
 * separate name lists are combined by FonctionsOffertes according to page type, print layout and
 * editor modes. An insertion takes two steps: DonneInsertion looks up the pending piece and names
 * the wizard, if any, then PieceInseree builds the final call from the wizard's text. No wizard is
 * opened here, so the caller must run it between the two.
 */
#include "formula/CatalogueFonctions.h"

#include <algorithm>
#include <initializer_list>

#include "base/ListeStrings.h"
#include "formula/TexteFormule.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace formule {

namespace {

// Which condition picks a function's second wizard.
enum class Variante { Aucune, Agregats, Impression };

// The fields assistantVariante and finVariante are read only when the condition in variante holds.
// A wizard's name cannot be derived from the function's: ChercheValeur opens TFenFmlChercheBDD.
struct TFonction {
    std::string_view nom;
    ModeInsertion mode;
    std::string_view assistant = {};
    Variante variante = Variante::Aucune;
    std::string_view assistantVariante = {};
    Completion finVariante = Completion::Simple;
};

constexpr auto F = ModeInsertion::Fermee;
constexpr auto A = ModeInsertion::Assistant;

// The catalogue in byte order.
const std::vector<TFonction>& Catalogue()
{
    // ChercheFonction does a binary search here, so a new entry must go in at its byte position:
    // capitals sort before small letters, which puts CRLF ahead of CertificatAcces and NoSemaine
    // ahead of NomPropre. A misplaced entry may not be found.
    static const std::vector<TFonction> catalogue = {
        {"Abs", A, "TFenFmlAbs"},
        {"AlphaFormate", A, "TFenFmlAlphaFormate"},
        {"Annee", A, "TFenFmlAnnee"},
        {"Arrondi", A, "TFenFmlArrondi"},
        {"CRLF", F},
        {"CertificatAcces", A, "TFenFmlCertificat"},
        {"ChaineLongueurFixe", A, "TFenFmlChaineLongueurFixe"},
        {"ChargeFichier", A, "TFenFmlChargeFichierRAM"},
        {"ChargementFicheOk", F},
        {"ChercheValeur", A, "TFenFmlChercheBDD"},
        {"Coche", F},
        {"CodeBarre", A, "TFenFmlCodeBarre"},
        {"CodeJourSemaine", A, "TFenFmlCodeJourSemaine"},
        {"CommencePar", A, "TFenFmlCommencePar"},
        {"Comptage", A, "TFenFmlComptageBDD", Variante::Agregats, "TFenFmlComptageCube", Completion::ComptageCube},
        {"Compteur", A, "TFenFmlCompteur"},
        {"Contient", A, "TFenFmlContient"},
        {"CreationFicheOk", F},
        {"DateComposee", A, "TFenFmlDateComposee"},
        {"DateCourante", F},
        {"DateEcartJours", A, "TFenFmlDateEcartJours"},
        {"DateFormate", A, "TFenFmlDateFormate"},
        {"DateHeureCourante", F},
        {"DateHeureEcart", A, "TFenFmlDateHeureEcart"},
        {"DateHeureOperation", A, "TFenFmlDateHeureOperation"},
        {"DateJour", ModeInsertion::Remplacee},
        {"DateOperation", A, "TFenFmlDateOperation"},
        {"DatePeriode", A, "TFenFmlDatePeriode"},
        {"DebutMois", A, "TFenFmlDebutMois"},
        {"DebutPeriode", A, "TFenFmlDebutPeriode"},
        {"DebutSemaine", A, "TFenFmlDebutSemaine"},
        {"Decoche", F},
        {"DefVar", A, "TFenFmlDefVarGlobale"},
        {"EmailValide", A, "TFenFmlEmailValide"},
        {"EnleveEspaces", A, "TFenFmlEnleveEspaces"},
        {"Extrait", A, "TFenFmlExtrait"},
        {"FicheVerrouilleeOk", F},
        {"FichierExiste", A, "TFenFmlFichierExiste"},
        {"FiltreEnCours", A, "TFenFmlAffFiltreAdditionnel"},
        {"FinMois", A, "TFenFmlFinMois"},
        {"FinPeriode", A, "TFenFmlFinPeriode"},
        {"FinSemaine", A, "TFenFmlFinSemaine"},
        {"GenereID", F},
        {"GenereNoLigne", F},
        {"HeureCourante", F},
        {"HeureEcartMinutes", A, "TFenFmlHeureEcartMinutes"},
        {"HeureFormate", A, "TFenFmlHeureFormate"},
        {"HeureOperation", A, "TFenFmlHeureOperation"},
        {"Jointure", A, "TFenFmlJointure"},
        {"Jour", A, "TFenFmlJour"},
        {"LigneImpaire", F},
        {"LignePaire", F},
        {"Longueur", A, "TFenFmlLongueur"},
        {"Majuscule", A, "TFenFmlMajuscule"},
        {"MaterielOrdinateurOk", F},
        {"MaterielSmartphoneOk", F},
        {"MaterielTabletteOk", F},
        {"Minuscule", A, "TFenFmlMinuscule"},
        {"Mois", A, "TFenFmlMois"},
        {"NbFichiersDansRepertoire", A, "TFenFmlNbFichiersDansRepertoire"},
        {"NbLignes", F},
        {"NoExemplaireEnCours", F},
        {"NoPageCourant", F},
        {"NoPageTotal", F},
        {"NoSemaine", A, "TFenFmlNoSemaine"},
        {"NomPropre", A, "TFenFmlNomPropre"},
        {"NumeriqueFormate", A, "TFenFmlNumericFormate"},
        {"PurgerCaracteres", A, "TFenFmlPurgerCaracteres"},
        {"RecupereValeurRAM", A, "TFenFmlRecupereValeur"},
        {"RecurrenceParametreeOk", F},
        {"Remplacer", A, "TFenFmlRemplacer"},
        {"Si", A, "TFenFmlSi"},
        {"SousComptage", A, "TFenFmlSousComptage", Variante::Impression, "TFenFmlSousComptageBDD"},
        {"SousTotal", A, "TFenFmlSousTotal", Variante::Impression, "TFenFmlSousTotalBDD"},
        {"Total", A, "TFenFmlTotalBDD", Variante::Agregats, "TFenFmlTotalCube", Completion::TotalCube},
        {"ValeurRupture", F},
        {"Var", A, "TFenFmlVarGlobale"},
        {"VersAlpha", A, "TFenFmlVersAlpha"},
        {"VersHeure", A, "TFenFmlVersHeure"},
        {"VersNum", A, "TFenFmlVersNum"},
        {"Vide", F},
        {"ZoneModifieeOk", A, "TFenFmlZoneModifieeOk"},
    };
    return catalogue;
}

constexpr std::string_view RemplacementDateJour = "#DateCourante[]";

// A name in these lists needs an entry in Catalogue as well. Without one it would still be
// offered, but DonneInsertion would leave it as TelQuel and the call would go in without its "]".
// Their order is free, since FonctionsOffertes sorts the result.
constexpr std::string_view Toujours[] = {
    "Abs", "AlphaFormate", "Arrondi", "Annee", "ChaineLongueurFixe", "Coche", "CodeJourSemaine", "CommencePar",
    "Contient", "DateJour", "DateCourante", "DateHeureCourante", "DateComposee", "DateEcartJours", "DateFormate",
    "DateHeureEcart", "DateOperation", "DateHeureOperation", "DatePeriode", "DebutPeriode", "DebutSemaine",
    "DebutMois", "Decoche", "DefVar", "EmailValide", "EnleveEspaces", "Extrait", "FinMois", "FinPeriode",
    "FinSemaine", "HeureCourante", "HeureEcartMinutes", "HeureFormate", "HeureOperation", "Jointure", "Jour",
    "Longueur", "Majuscule", "Minuscule", "Mois", "NoSemaine", "NomPropre", "NumeriqueFormate", "PurgerCaracteres",
    "Remplacer", "ChercheValeur", "Comptage", "Si", "Total", "VersAlpha", "VersHeure", "VersNum", "Vide", "Var",
};
constexpr std::string_view Agregats[] = {"Comptage", "NbLignes", "Total", "ValeurRupture"};
constexpr std::string_view ImpressionSeule[] = {
    "LignePaire", "LigneImpaire", "NoPageCourant", "NoPageTotal", "ChargeFichier",
    "SousComptage", "SousTotal", "CodeBarre", "NoExemplaireEnCours",
};
constexpr std::string_view EcranSeul[] = {
    "CertificatAcces", "FiltreEnCours", "CreationFicheOk", "FicheVerrouilleeOk", "ChargementFicheOk",
    "RecurrenceParametreeOk", "MaterielSmartphoneOk", "MaterielTabletteOk", "MaterielOrdinateurOk",
    "FichierExiste", "NbFichiersDansRepertoire", "ZoneModifieeOk",
};
// SousComptage and SousTotal are also in ImpressionSeule, yet are not offered twice: that list
// needs print layout, this one its absence.
constexpr std::string_view MultiLignes[] = {"SousComptage", "SousTotal", "RecupereValeurRAM"};

bool Parmi(int valeur, std::initializer_list<int> valeurs)
{
    return std::find(valeurs.begin(), valeurs.end(), valeur) != valeurs.end();
}

const TFonction* ChercheFonction(std::string_view nom)
{
    const auto& c = Catalogue();
    const auto it = std::lower_bound(c.begin(), c.end(), nom,
                                     [](const TFonction& f, std::string_view n) { return f.nom < n; });
    // The equality test rejects near misses: "Tot" makes lower_bound stop on Total. The pointer
    // stays valid because the static catalogue never changes.
    return it != c.end() && it->nom == nom ? &*it : nullptr;
}

} // namespace

TContexteCatalogue ContexteDocument(const TStructureQRB* document, const TtplBlocQRB* blocTraitement)
{
    TContexteCatalogue c;
    if (document) {
        c.TypePage = document->DonneTypePage();
        c.Impression = document->Impression;
    }
    if (blocTraitement)
        c.TypeTraitementBloc = blocTraitement->DonneTypeTraitement();
    return c;
}

std::vector<std::string> FonctionsOffertes(const TContexteCatalogue& c)
{
    std::vector<std::string> noms;
    auto ajoute = [&noms](const auto& liste) { noms.insert(noms.end(), std::begin(liste), std::end(liste)); };
    // Takes precedence over the other fields, aggregate mode included: the result is empty.
    if (c.SansFonctions)
        return noms;
    if (c.ModeAgregats) {
        // Aggregate mode replaces the usual names instead of adding to them; page type and print
        // layout are not looked at.
        ajoute(Agregats);
    } else {
        ajoute(Toujours);
        // Print layout is not tested here, so a PAGE_ECRAN document in print layout gets GenereID
        // along with the print names, but neither EcranSeul nor Compteur.
        if (Parmi(c.TypePage, {PAGE_ECRAN, TRAITEMENT_EXPORT, TRAITEMENT_IMPORT, TRAITEMENT_SCANNER}))
            noms.emplace_back("GenereID");
        if (Parmi(c.TypePage, {TRAITEMENT_EXPORT, TRAITEMENT_IMPORT, TRAITEMENT_SCANNER}))
            noms.emplace_back("CRLF");
        if (c.TypePage == TRAITEMENT_IMPORT)
            noms.emplace_back("GenereNoLigne");
        if (c.Impression)
            ajoute(ImpressionSeule);
        if (!c.Impression && c.TypePage == PAGE_ECRAN) {
            ajoute(EcranSeul);
            if (c.TypeTraitementBloc == TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
                ajoute(MultiLignes);
        }
        // SansCompteur only counts for TRAITEMENT_SCANNER; an import gets Compteur even when it is
        // set. Outside print layout an import thus has GenereID, CRLF, GenereNoLigne and Compteur
        // on top of Toujours.
        if (!c.Impression &&
            (c.TypePage == PAGE_ECRAN || c.TypePage == TRAITEMENT_IMPORT ||
             (c.TypePage == TRAITEMENT_SCANNER && !c.SansCompteur)))
            noms.emplace_back("Compteur");
    }
    // Comparing as unsigned char puts bytes from 0x80 up after ASCII even where char is signed,
    // the same order as in Catalogue.
    std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    return noms;
}

void RemplitListeFonctions(const TContexteCatalogue& contexte, TListeStrings& liste)
{
    liste.Vide();
    for (const std::string& nom : FonctionsOffertes(contexte))
        liste.Ajoute(nom);
    liste.TrieCroissant();
}

const std::vector<std::string_view>& NomsFonctions()
{
    // Built once, on the first call, from the whole catalogue whatever the context. The views
    // point at string literals, so they stay valid.
    static const std::vector<std::string_view> noms = [] {
        std::vector<std::string_view> n;
        for (const TFonction& f : Catalogue())
            n.push_back(f.nom);
        return n;
    }();
    return noms;
}

bool EstNomGras(std::string_view nom)
{
    // Expects the bare name: "Total" is bold, "#Total[" and "total" are not.
    return nom == "Jointure" || nom == "Total" || nom == "Comptage" || nom == "ChercheValeur";
}

TInsertion DonneInsertion(std::string_view piece, bool modeAgregats, bool impression)
{
    TInsertion ins;
    // The size is tested first because front and back need a non-empty piece; under 3 characters,
    // as in "#[", there is no room for a name.
    if (piece.size() < 3 || piece.front() != '#' || piece.back() != '[')
        return ins;
    const TFonction* f = ChercheFonction(piece.substr(1, piece.size() - 2));
    if (!f)
        return ins;
    ins.Mode = f->mode;
    switch (f->mode) {
    case ModeInsertion::Remplacee:
        ins.Remplacement = RemplacementDateJour;
        break;
    case ModeInsertion::Assistant: {
        // An entry reacts to its own condition only. In aggregate mode "#Total[" gives
        // TFenFmlTotalCube with Completion::TotalCube, otherwise TFenFmlTotalBDD with Simple, and
        // print layout makes no difference to it.
        const bool variante = (f->variante == Variante::Agregats && modeAgregats) ||
                              (f->variante == Variante::Impression && impression);
        ins.Assistant = variante ? f->assistantVariante : f->assistant;
        ins.Fin = variante ? f->finVariante : Completion::Simple;
        break;
    }
    case ModeInsertion::TelQuel:
    case ModeInsertion::Fermee:
        break;
    }
    return ins;
}

std::string PieceInseree(std::string_view piece, const TInsertion& ins, std::string_view retour)
{
    // The wizard text counts only in the Assistant mode. "#CRLF[" becomes "#CRLF[]", and
    // "#DateJour[" is dropped altogether for "#DateCourante[]".
    switch (ins.Mode) {
    case ModeInsertion::TelQuel:
        return std::string(piece);
    case ModeInsertion::Fermee:
        return std::string(piece) + ']';
    case ModeInsertion::Remplacee:
        return std::string(ins.Remplacement);
    case ModeInsertion::Assistant:
        break;
    }
    // The two cube forms build the whole call from retour, prefix included, and do not use piece.
    switch (ins.Fin) {
    case Completion::ComptageCube:
        return AppelComptageCube(retour);
    case Completion::TotalCube:
        return AppelTotalCube(retour);
    case Completion::Simple:
        break;
    }
    // An empty retour gets no special treatment: "#Abs[" with "5" gives "#Abs[5]", with nothing
    // "#Abs[]".
    std::string t(piece);
    t += retour;
    t += ']';
    return t;
}

} // namespace formule
