/*
 * Checks which formula functions are offered for a page type and mode, how that context is read
 * from a document, which names are bold, and what text is inserted when a function is picked. The
 * expected lists are put together from the shared name lists with Plus, sorted with Trie, then
 * compared with FonctionsOffertes and RemplitListeFonctions. Contexte fills a context by hand,
 * while ContexteDocument derives one from QRB text and needs the global ParamGeneraux to be set
 * first. The insertion tests go through DonneInsertion, then PieceInseree. The totals 82, 54, 23
 * and 4 are written out, so a new catalogue entry means revisiting them together with the lists.
 */
#include "formula/CatalogueFonctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "dossier/ParamGeneraux.h"
#include "qrb/StructQRB.h"

using namespace formule;

namespace {

// The common base of the page cases below: each offers at least these 54 names unless functions
// are switched off or aggregate mode is on. Pages -1, 6 and 12 offer nothing more.
const std::vector<std::string> Toujours = {
    "Abs", "AlphaFormate", "Annee", "Arrondi", "ChaineLongueurFixe", "ChercheValeur", "Coche", "CodeJourSemaine",
    "CommencePar", "Comptage", "Contient", "DateComposee", "DateCourante", "DateEcartJours", "DateFormate",
    "DateHeureCourante", "DateHeureEcart", "DateHeureOperation", "DateJour", "DateOperation", "DatePeriode",
    "DebutMois", "DebutPeriode", "DebutSemaine", "Decoche", "DefVar", "EmailValide", "EnleveEspaces", "Extrait",
    "FinMois", "FinPeriode", "FinSemaine", "HeureCourante", "HeureEcartMinutes", "HeureFormate", "HeureOperation",
    "Jointure", "Jour", "Longueur", "Majuscule", "Minuscule", "Mois", "NoSemaine", "NomPropre", "NumeriqueFormate",
    "PurgerCaracteres", "Remplacer", "Si", "Total", "Var", "VersAlpha", "VersHeure", "VersNum", "Vide"};
// Added on page 100 when printing, where Ecran and "Compteur" are then left out.
const std::vector<std::string> Impression = {"LignePaire", "LigneImpaire", "NoPageCourant", "NoPageTotal",
                                             "ChargeFichier", "SousComptage", "SousTotal", "CodeBarre",
                                             "NoExemplaireEnCours"};
// Added on page 100 when not printing, together with "GenereID" and "Compteur".
const std::vector<std::string> Ecran = {"CertificatAcces", "FiltreEnCours", "CreationFicheOk", "FicheVerrouilleeOk",
                                        "ChargementFicheOk", "RecurrenceParametreeOk", "MaterielSmartphoneOk",
                                        "MaterielTabletteOk", "MaterielOrdinateurOk", "FichierExiste",
                                        "NbFichiersDansRepertoire", "ZoneModifieeOk"};
// Added to a screen whose block type is 3. SousComptage and SousTotal are also in Impression, so
// joining both lists would put duplicates into an expected result. A printed page with block type
// 3 gets Impression alone, hence no RecupereValeurRAM.
const std::vector<std::string> MultiLignes = {"SousComptage", "SousTotal", "RecupereValeurRAM"};

// Compares bytes as unsigned values. Where char is signed, a plain comparison of characters would
// place a byte such as 0xA4 before the ASCII letters.
bool AvantOctets(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// Takes its list by value, so the shared constants keep their order and the callers may list names
// in any order.
std::vector<std::string> Trie(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end(), AvantOctets);
    return v;
}

// Appends without removing duplicates; a name present in both lists would make the expected count
// too high.
std::vector<std::string> Plus(std::vector<std::string> v, const std::vector<std::string>& autres)
{
    v.insert(v.end(), autres.begin(), autres.end());
    return v;
}

// The defaults describe a page that is not printed, has no block (-1) and keeps its counter.
// SansFonctions and ModeAgregats are not parameters: the cases that need them set them on the
// returned value.
TContexteCatalogue Contexte(int typePage, bool impression = false, int typeBloc = -1, bool sansCompteur = false)
{
    TContexteCatalogue c;
    c.TypePage = typePage;
    c.Impression = impression;
    c.TypeTraitementBloc = typeBloc;
    c.SansCompteur = sansCompteur;
    return c;
}

} // namespace

TEST(CatalogueFonctions, QuatreVingtDeuxNomsEnOrdreDesOctets)
{
    const auto& noms = NomsFonctions();
    EXPECT_EQ(noms.size(), 82u);
    // Sorted order is also a precondition of the binary_search used on this list further down.
    EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
    // is_sorted accepts equal neighbours, so the size of the set is what rules out duplicates.
    EXPECT_EQ(std::set<std::string_view>(noms.begin(), noms.end()).size(), 82u);
    // Upper case before lower case.
    const auto crlf = std::find(noms.begin(), noms.end(), "CRLF");
    const auto certificat = std::find(noms.begin(), noms.end(), "CertificatAcces");
    // "R" (0x52) comes before "e" (0x65), so CRLF stands directly before CertificatAcces. An order
    // ignoring case would reverse them.
    EXPECT_EQ(crlf + 1, certificat);
    EXPECT_EQ(Toujours.size(), 54u);
}

TEST(CatalogueFonctions, RemplissageSelonPageEtModes)
{
    struct Cas {
        const char* nom;
        TContexteCatalogue contexte;
        std::vector<std::string> attendu;
    };
    // Both flags are set to show which one wins: SansFonctions empties the list even in aggregate
    // mode.
    TContexteCatalogue sansFonctions = Contexte(100);
    sansFonctions.SansFonctions = true;
    sansFonctions.ModeAgregats = true;
    // Printing, page 100 and block type 3 are set as well, yet aggregate mode replaces the whole
    // list by its own four names instead of adding to it.
    TContexteCatalogue agregats = Contexte(100, true, 3);
    agregats.ModeAgregats = true;

    // The sansCompteur flag matters on page 10 but not on page 9, which offers "Compteur" either
    // way. For example, the scanner list has 54 + 3 = 57 names and drops to 56 without the
    // counter. A plain screen has 54 + 2 + 12 = 68 names, and block type 3 raises that to 71,
    // while block type 2 adds none.
    const Cas cas[] = {
        {"sans fonctions", sansFonctions, {}},
        {"agregats", agregats, {"Comptage", "NbLignes", "Total", "ValeurRupture"}},
        {"aucun document", Contexte(-1), Toujours},
        {"ecran", Contexte(100), Plus(Plus(Toujours, {"GenereID", "Compteur"}), Ecran)},
        {"ecran multi-lignes", Contexte(100, false, 3),
         Plus(Plus(Plus(Toujours, {"GenereID", "Compteur"}), Ecran), MultiLignes)},
        {"ecran formulaire standard", Contexte(100, false, 2), Plus(Plus(Toujours, {"GenereID", "Compteur"}), Ecran)},
        {"impression", Contexte(100, true), Plus(Plus(Toujours, {"GenereID"}), Impression)},
        {"impression multi-lignes", Contexte(100, true, 3), Plus(Plus(Toujours, {"GenereID"}), Impression)},
        {"export", Contexte(8), Plus(Toujours, {"GenereID", "CRLF"})},
        {"import", Contexte(9), Plus(Toujours, {"GenereID", "CRLF", "GenereNoLigne", "Compteur"})},
        {"import sans compteur", Contexte(9, false, -1, true),
         Plus(Toujours, {"GenereID", "CRLF", "GenereNoLigne", "Compteur"})},
        {"scanner", Contexte(10), Plus(Toujours, {"GenereID", "CRLF", "Compteur"})},
        {"scanner sans compteur", Contexte(10, false, -1, true), Plus(Toujours, {"GenereID", "CRLF"})},
        {"agenda", Contexte(6), Toujours},
        {"cube", Contexte(12), Toujours},
    };
    for (const Cas& c : cas) {
        const std::vector<std::string> attendu = Trie(c.attendu);
        EXPECT_EQ(FonctionsOffertes(c.contexte), attendu) << c.nom;
        TListeStrings liste;
        // A leftover entry proves that RemplitListeFonctions replaces the content of the list: if
        // it only appended, the count below would be one too high.
        liste.Ajoute("reste d'avant");
        RemplitListeFonctions(c.contexte, liste);
        // Must be an ASSERT, since the loop uses the list's count to index attendu and a longer
        // list would read past its end.
        ASSERT_EQ(liste.DonneNombre(), static_cast<int>(attendu.size())) << c.nom;
        for (int i = 0; i < liste.DonneNombre(); ++i)
            EXPECT_EQ(*liste.DonneChaine(i), attendu[static_cast<size_t>(i)]) << c.nom;
        // Every offered name belongs to the catalogue.
        for (const std::string& n : attendu)
            EXPECT_TRUE(std::binary_search(NomsFonctions().begin(), NomsFonctions().end(), n)) << n;
    }
}

TEST(CatalogueFonctions, ContexteLuDuDocument)
{
    TParamGeneraux generaux;
    // The global points at a local object, so it has to be cleared before the test returns. The
    // checks in between are EXPECTs, which let a failing run still reach that reset.
    ParamGeneraux = &generaux;
    auto document = [](const std::string& type) {
        auto d = std::make_unique<TStructureQRB>();
        d->ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=" + type +
                       "\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n");
        return d;
    };
    // Without a document both types are -1 and nothing is printed, which is what Contexte(-1)
    // builds by hand.
    EXPECT_EQ(ContexteDocument(nullptr, nullptr).TypePage, -1);
    EXPECT_FALSE(ContexteDocument(nullptr, nullptr).Impression);
    EXPECT_EQ(ContexteDocument(nullptr, nullptr).TypeTraitementBloc, -1);

    struct Cas {
        std::string type;
        int page;
    };
    // Type 3 becomes page 100, while 8, 9 and 10 keep their number as the page. An empty type
    // gives -1, as if there were no document.
    for (const Cas& c : {Cas{"3", 100}, Cas{"8", 8}, Cas{"9", 9}, Cas{"10", 10}, Cas{"", -1}}) {
        auto d = document(c.type);
        // The loaded text does not mention printing, so the flag is set directly on the document.
        d->Impression = c.type == "3";
        const TtplBlocQRB* bloc = d->TrouveBloc("tpl_traitement", 0);
        const TContexteCatalogue ctx = ContexteDocument(d.get(), bloc);
        EXPECT_EQ(ctx.TypePage, c.page) << c.type;
        EXPECT_EQ(ctx.Impression, c.type == "3");
        // The block keeps its own type where the page is translated: for "3" the page is 100 but
        // the block type stays 3, the value that brings in the multi-line functions.
        EXPECT_EQ(ctx.TypeTraitementBloc, c.type == "3" ? 3 : c.page) << c.type;
    }
    ParamGeneraux = nullptr;
}

TEST(CatalogueFonctions, QuatreNomsEnGras)
{
    // Together with the four names checked below, a total of 4 shows that no other catalogue name
    // is bold.
    int gras = 0;
    for (std::string_view n : NomsFonctions())
        gras += EstNomGras(n);
    EXPECT_EQ(gras, 4);
    for (std::string_view n : {"Jointure", "Total", "Comptage", "ChercheValeur"})
        EXPECT_TRUE(EstNomGras(n)) << n;
    // The match is on the whole name and its exact case: neither a name ending in "Total" nor a
    // trailing space is accepted.
    for (std::string_view n : {"total", "SousTotal", "Jointure ", ""})
        EXPECT_FALSE(EstNomGras(n)) << n;
}

TEST(CatalogueFonctions, InsertionParNom)
{
    // One picked piece with the two modes that can change its wizard. The retour field stands for
    // the text the wizard gives back, and insere for what finally reaches the formula.
    struct Cas {
        std::string piece;
        bool agregats;
        bool impression;
        ModeInsertion mode;
        std::string_view assistant;
        std::string retour;
        std::string insere;
    };
    const auto A = ModeInsertion::Assistant;
    const auto F = ModeInsertion::Fermee;
    const auto T = ModeInsertion::TelQuel;
    // Aggregate mode sends Comptage and Total to their cube wizards and puts the returned name in
    // quotes: REGION gives #Comptage['REGION'], but an empty return gives #Comptage[] without
    // quotes. Printing changes the wizard of SousComptage and SousTotal and not that of Comptage.
    // DateJour is the piece that is replaced, by #DateCourante[].
    const Cas cas[] = {
        {"#Abs[", false, false, A, "TFenFmlAbs", "{X}", "#Abs[{X}]"},
        {"#Arrondi[", false, false, A, "TFenFmlArrondi", "28.126;2", "#Arrondi[28.126;2]"},
        {"#ChargeFichier[", false, true, A, "TFenFmlChargeFichierRAM", "", "#ChargeFichier[]"},
        {"#NumeriqueFormate[", false, false, A, "TFenFmlNumericFormate", "1", "#NumeriqueFormate[1]"},
        {"#CertificatAcces[", false, false, A, "TFenFmlCertificat", "a", "#CertificatAcces[a]"},
        {"#FiltreEnCours[", false, false, A, "TFenFmlAffFiltreAdditionnel", "", "#FiltreEnCours[]"},
        {"#DefVar[", false, false, A, "TFenFmlDefVarGlobale", "'n';1", "#DefVar['n';1]"},
        {"#Var[", false, false, A, "TFenFmlVarGlobale", "'n'", "#Var['n']"},
        {"#ChercheValeur[", false, false, A, "TFenFmlChercheBDD", "x", "#ChercheValeur[x]"},
        {"#RecupereValeurRAM[", false, false, A, "TFenFmlRecupereValeur", "x", "#RecupereValeurRAM[x]"},
        {"#Comptage[", false, false, A, "TFenFmlComptageBDD", "T;F", "#Comptage[T;F]"},
        {"#Comptage[", false, true, A, "TFenFmlComptageBDD", "T", "#Comptage[T]"},
        {"#Comptage[", true, false, A, "TFenFmlComptageCube", "", "#Comptage[]"},
        {"#Comptage[", true, false, A, "TFenFmlComptageCube", "REGION", "#Comptage['REGION']"},
        {"#Total[", false, false, A, "TFenFmlTotalBDD", "T", "#Total[T]"},
        {"#Total[", true, false, A, "TFenFmlTotalCube", "CA", "#Total['CA']"},
        {"#SousComptage[", false, false, A, "TFenFmlSousComptage", "s", "#SousComptage[s]"},
        {"#SousComptage[", false, true, A, "TFenFmlSousComptageBDD", "s", "#SousComptage[s]"},
        {"#SousComptage[", true, false, A, "TFenFmlSousComptage", "s", "#SousComptage[s]"},
        {"#SousTotal[", false, false, A, "TFenFmlSousTotal", "s", "#SousTotal[s]"},
        {"#SousTotal[", false, true, A, "TFenFmlSousTotalBDD", "s", "#SousTotal[s]"},
        {"#CRLF[", false, false, F, "", "", "#CRLF[]"},
        {"#DateCourante[", false, false, F, "", "", "#DateCourante[]"},
        {"#GenereNoLigne[", false, false, F, "", "", "#GenereNoLigne[]"},
        {"#NbLignes[", true, false, F, "", "", "#NbLignes[]"},
        {"#ValeurRupture[", true, false, F, "", "", "#ValeurRupture[]"},
        {"#LigneImpaire[", false, true, F, "", "", "#LigneImpaire[]"},
        {"#Vide[", false, false, F, "", "", "#Vide[]"},
        {"#DateJour[", false, false, ModeInsertion::Remplacee, "", "", "#DateCourante[]"},
        // Not call prefixes of the catalogue: inserted as they stand.
        {"#abs[", false, false, T, "", "", "#abs["},
        {"#Abs", false, false, T, "", "", "#Abs"},
        {"Abs[", false, false, T, "", "", "Abs["},
        {"#Abs[]", false, false, T, "", "", "#Abs[]"},
        {"#Inconnue[", false, false, T, "", "", "#Inconnue["},
        {"#[", false, false, T, "", "", "#["},
        {"<LOGIN>", false, false, T, "", "", "<LOGIN>"},
        {"{BDD:T.C}", false, false, T, "", "", "{BDD:T.C}"},
        {"'\xA4'", false, false, T, "", "", "'\xA4'"},
        {"&&", false, false, T, "", "", "&&"},
    };
    for (const Cas& c : cas) {
        // The wizard depends on the piece and the modes alone; the returned text only comes in
        // when PieceInseree builds the result.
        const TInsertion ins = DonneInsertion(c.piece, c.agregats, c.impression);
        EXPECT_EQ(ins.Mode, c.mode) << c.piece;
        EXPECT_EQ(ins.Assistant, c.assistant) << c.piece << c.agregats << c.impression;
        EXPECT_EQ(PieceInseree(c.piece, ins, c.retour), c.insere) << c.piece;
    }
}

TEST(CatalogueFonctions, ChaqueNomAUneInsertion)
{
    int assistants = 0;
    int fermees = 0;
    for (std::string_view n : NomsFonctions()) {
        const TInsertion ins = DonneInsertion("#" + std::string(n) + "[", false, false);
        // TelQuel is the answer for pieces the catalogue does not know, so a catalogue name
        // getting it has no insertion rule.
        EXPECT_NE(ins.Mode, ModeInsertion::TelQuel) << n;
        if (ins.Mode == ModeInsertion::Assistant) {
            ++assistants;
            EXPECT_EQ(ins.Assistant.substr(0, 7), "TFenFml") << n;
        }
        fermees += ins.Mode == ModeInsertion::Fermee;
    }
    EXPECT_EQ(fermees, 23);
    // The one subtracted last is the replaced function, which leaves 58 names with a wizard.
    EXPECT_EQ(assistants, 82 - 23 - 1);
}
