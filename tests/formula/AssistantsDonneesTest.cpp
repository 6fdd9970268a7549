// The wizards that read the database or the lines of a screen: lists offered from a real
// database description and real QRB files, and the texts composed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "DossierDonnees.h"
#include "formula/AssistantsDonnees.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;
using Liste = std::vector<std::string>;

// googletest builds a new fixture object for each test, so changes made to its members by one test
// do not reach the next.
class AssistantsDonnees : public ::testing::Test, public DossierDonnees {};

TEST_F(AssistantsDonnees, ModesEtCiblesDuDocument)
{
    const TCiblesDocument cibles = CiblesDocument(&Ecran);
    EXPECT_EQ(cibles.Listes, Liste{"LISTE_CLIENTS"});
    EXPECT_EQ(cibles.Formulaires, Liste{"LIGNES"});
    // The comparison is between addresses: PremierTraitement points into the document, which has
    // to outlive the result.
    EXPECT_EQ(cibles.PremierTraitement, Ecran.TrouveBloc("tpl_traitement", 0));

    // Mode 1 stays on even without a document. Mode 2 is on for Edition alone, while modes 3 and 4
    // need both the ecran flag and a document that has lists or forms: Ecran loses them when the
    // flag is false, and Edition does not gain them when it is true.
    const struct {
        const TStructureQRB* document;
        bool ecran;
        bool actifs[4];
    } cas[] = {
        {&Ecran, true, {true, false, true, true}},
        {&Ecran, false, {true, false, false, false}},
        {&Edition, true, {true, true, false, false}},
        {nullptr, true, {true, false, false, false}},
    };
    for (const auto& c : cas) {
        const TModesActifs m = ModesActifs(c.document, c.ecran);
        // Modes count from 1 and index Actif directly, whereas the expected array starts at 0,
        // hence mode - 1.
        for (int mode = 1; mode <= 4; ++mode)
            EXPECT_EQ(m.Actif[mode], c.actifs[mode - 1]) << "mode " << mode << " ecran " << c.ecran;
    }
    // A document without lists or forms leaves modes 3 and 4 off.
    TStructureQRB vide;
    // One type-2 step with neither list nor form, passed with the ecran flag set, so the missing
    // targets are the sole reason for modes 3 and 4 to be off.
    vide.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                     "[/tpl_traitement]\r\n");
    const TModesActifs m = ModesActifs(&vide, true);
    EXPECT_FALSE(m.Actif[3]);
    EXPECT_FALSE(m.Actif[4]);
}

TEST_F(AssistantsDonnees, ContextesNormauxSansEnteteNiPied)
{
    const TtplBlocQRB* lignes = Traitement(Ecran, "LIGNES");
    int total = 0;
    auto contextes = ContextesNormaux(&Ecran, lignes, nullptr, &total);
    // Stops the test here if the size is wrong, because the next lines index the vector.
    ASSERT_EQ(contextes.size(), 2u);
    EXPECT_EQ(contextes[0].first, "CTX_A");
    EXPECT_EQ(contextes[1].first, "CTX_B");
    // The total counts the contexts that are not offered as well: 4 found, 2 returned.
    EXPECT_EQ(total, 4);
    // The editor's own context is not offered.
    contextes = ContextesNormaux(&Ecran, lignes, contextes[0].second);
    ASSERT_EQ(contextes.size(), 1u);
    EXPECT_EQ(contextes[0].first, "CTX_B");
}

TEST_F(AssistantsDonnees, ChampsOffertsParModeEtAssistant)
{
    const TtplBlocQRB* edition = Edition.TrouveBloc("tpl_traitement", 0);
    using A = AssistantDonnees;
    // Cherche fills Champs alone and Comptage fills Criteres alone. Total fills both in modes 1 to
    // 3, with numeric fields in Champs, but has no criteria in mode 4. CLIENT.CODE is a criterion
    // in mode 1 and not in mode 2, so the two modes do not share one list.
    const struct {
        const char* nom;
        A assistant;
        int mode;
        const TStructureQRB* document;
        // Set for the mode 2 rows alone, which read their tables from this step and leave cible
        // empty.
        const TtplBlocQRB* traitement;
        // The meaning of cible follows the mode: table names separated by semicolons in mode 1, a
        // list in mode 3, a form in mode 4. In mode 4 an empty contexte gathers the fields of the
        // form's contexts, and "CTX_A" narrows them, for Cherche from five fields to
        // COMMANDE.MONTANT and COMMANDE.REF.
        std::string cible, contexte;
        Liste champs, criteres;
        // Does not depend on the mode alone: Comptage has it in modes 1 and 3 but not in 4,
        // Cherche and Total in modes 3 and 4. It can be true with empty lists, as for the unknown
        // form.
        bool preselection;
    } cas[] = {
        {"cherche 1", A::Cherche, 1, &Ecran, nullptr, "COMMANDE", "",
         {"COMMANDE.ID_COMMANDE", "COMMANDE.ID_CLIENT", "COMMANDE.MONTANT", "COMMANDE.REF", "COMMANDE.DATE_CDE"}, {},
         false},
        {"cherche 2", A::Cherche, 2, &Edition, edition, "", "",
         {"CLIENT.ID_CLIENT", "CLIENT.NOM", "CLIENT.VILLE", "CLIENT.CA", "CLIENT.SOLDE", "CLIENT.CODE", "CLIENT.NOTES",
          "COMMANDE.ID_COMMANDE", "COMMANDE.ID_CLIENT", "COMMANDE.MONTANT", "COMMANDE.REF", "COMMANDE.DATE_CDE", "Marge",
          "Libre"},
         {}, false},
        {"cherche 3", A::Cherche, 3, &Ecran, nullptr, "LISTE_CLIENTS", "",
         {"CLIENT.NOM", "CLIENT.CA", "SOLDE_CALC", "VILLE_CALC"}, {}, true},
        {"cherche 4 vide", A::Cherche, 4, &Ecran, nullptr, "LIGNES", "",
         {"CLIENT.CA", "COMMANDE.MONTANT", "COMMANDE.REF", "CLIENT.SOLDE", "COMMANDE.DATE_CDE"}, {}, true},
        {"cherche 4 ctx", A::Cherche, 4, &Ecran, nullptr, "LIGNES", "CTX_A", {"COMMANDE.MONTANT", "COMMANDE.REF"}, {},
         true},
        {"comptage 1", A::Comptage, 1, &Ecran, nullptr, "CLIENT;COMMANDE", "", {},
         {"CLIENT.ID_CLIENT", "CLIENT.NOM", "CLIENT.VILLE", "CLIENT.CODE", "COMMANDE.ID_COMMANDE",
          "COMMANDE.ID_CLIENT", "COMMANDE.REF"},
         true},
        {"comptage 1 sans table", A::Comptage, 1, &Ecran, nullptr, "", "", {}, {}, true},
        {"comptage 2", A::Comptage, 2, &Edition, edition, "", "", {},
         {"CLIENT.ID_CLIENT", "CLIENT.NOM", "CLIENT.VILLE", "COMMANDE.ID_COMMANDE", "COMMANDE.ID_CLIENT",
          "COMMANDE.REF"},
         false},
        {"comptage 3", A::Comptage, 3, &Ecran, nullptr, "LISTE_CLIENTS", "", {}, {"CLIENT.NOM", "VILLE_CALC"}, true},
        {"comptage 4", A::Comptage, 4, &Ecran, nullptr, "LIGNES", "CTX_A", {}, {}, false},
        {"total 1", A::Total, 1, &Ecran, nullptr, "CLIENT", "", {"CLIENT.CA", "CLIENT.SOLDE"},
         {"CLIENT.ID_CLIENT", "CLIENT.NOM", "CLIENT.VILLE", "CLIENT.CODE"}, false},
        {"total 2", A::Total, 2, &Edition, edition, "", "", {"CLIENT.CA", "CLIENT.SOLDE", "COMMANDE.MONTANT", "Marge"},
         {"CLIENT.ID_CLIENT", "CLIENT.NOM", "CLIENT.VILLE", "COMMANDE.ID_COMMANDE", "COMMANDE.ID_CLIENT",
          "COMMANDE.REF"},
         false},
        {"total 3", A::Total, 3, &Ecran, nullptr, "LISTE_CLIENTS", "", {"CLIENT.CA", "SOLDE_CALC"},
         {"CLIENT.NOM", "VILLE_CALC"}, true},
        {"total 4 vide", A::Total, 4, &Ecran, nullptr, "LIGNES", "", {"CLIENT.CA", "COMMANDE.MONTANT"}, {}, true},
        // Labels left out (CLIENT.SOLDE); CALC has the numeric format, TEXTE_LIBRE not.
        {"total 4 ctx", A::Total, 4, &Ecran, nullptr, "LIGNES", "CTX_A", {"COMMANDE.MONTANT", "CALC"}, {}, true},
        {"total 4 inconnu", A::Total, 4, &Ecran, nullptr, "AUCUN", "", {}, {}, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const TChampsOfferts o = ChampsOfferts(c.assistant, c.mode, c.document, c.traitement, &Bdd, c.cible, c.contexte);
        EXPECT_EQ(o.Champs, c.champs);
        EXPECT_EQ(o.Criteres, c.criteres);
        EXPECT_EQ(o.Preselection, c.preselection);
    }
}

TEST_F(AssistantsDonnees, TexteChercheValeur)
{
    // Compose turns a refusal into "!" followed by its message, so a single string can stand for
    // either outcome in the tables below.
    const auto texte = [](TChoixDonnees c) {
        return Compose([&](TCompositionAppel& a) { ComposeDonnees(AssistantDonnees::Cherche, a, c); });
    };
    // Mode is not set here; the first row shows that it starts at 1.
    TChoixDonnees c;
    c.Champ = "CLIENT.NOM";
    c.ChampRetour = "CLIENT.CA";
    c.Cible = "CLIENT";
    // The pieces are mode, target, searched field, MIN or MAX, filter, returned field, format and
    // context. An empty filter keeps its place, since the returned field follows it. The format is
    // left out when off in modes 1 to 3, but mode 4 writes 0 because the context comes after it.
    // Mode 4 also puts both field names in braces, and mode 2 has no target even if one is set.
    const struct {
        const char* nom;
        // Each variant is a lambda called on the spot that changes its own copy of c, so no row
        // affects another. The row "champ manquant" also clears the target: the message about the
        // field shows that the field is checked first, although the target is written before it.
        TChoixDonnees choix;
        std::string attendu;
    } cas[] = {
        {"mode 1 filtre vide", c, "1;CLIENT;CLIENT.NOM;MIN;;CLIENT.CA"},
        {"maximum format filtre", [&] { auto d = c; d.Maximum = true; d.Format = true; d.Filtre = "{A}=1"; return d; }(),
         "1;CLIENT;CLIENT.NOM;MAX;{A}=1;CLIENT.CA;1"},
        {"mode 2 sans cible", [&] { auto d = c; d.Mode = 2; d.Cible = "ignoree"; return d; }(),
         "2;CLIENT.NOM;MIN;;CLIENT.CA"},
        {"mode 3", [&] { auto d = c; d.Mode = 3; d.Cible = "LISTE"; return d; }(), "3;LISTE;CLIENT.NOM;MIN;;CLIENT.CA"},
        {"mode 4 sans format", [&] { auto d = c; d.Mode = 4; d.Cible = "LIGNES"; d.Contexte = "CTX"; return d; }(),
         "4;LIGNES;{CLIENT.NOM};MIN;;{CLIENT.CA};0;CTX"},
        {"mode 4 format",
         [&] { auto d = c; d.Mode = 4; d.Cible = "LIGNES"; d.Contexte = "CTX"; d.Format = true; return d; }(),
         "4;LIGNES;{CLIENT.NOM};MIN;;{CLIENT.CA};1;CTX"},
        {"champ manquant", [&] { auto d = c; d.Champ.clear(); d.Cible.clear(); return d; }(),
         "!Nom champ de recherche obligatoire"},
        {"retour manquant", [&] { auto d = c; d.ChampRetour.clear(); return d; }(), "!Nom de retour obligatoire"},
        {"table manquante", [&] { auto d = c; d.Cible.clear(); return d; }(), "!Nom table cible obligatoire"},
        {"liste manquante", [&] { auto d = c; d.Mode = 3; d.Cible.clear(); return d; }(),
         "!Nom liste cible obligatoire"},
        {"formulaire manquant", [&] { auto d = c; d.Mode = 4; d.Cible.clear(); return d; }(),
         "!Nom formulaire multi-lignes cible obligatoire"},
        {"contexte manquant", [&] { auto d = c; d.Mode = 4; d.Cible = "L"; return d; }(),
         "!Nom de contexte obligatoire"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(texte(k.choix), k.attendu) << k.nom;
}

TEST_F(AssistantsDonnees, TexteComptageEtTotalAvecArgumentsFacultatifs)
{
    const auto texte = [](AssistantDonnees a, TChoixDonnees c) {
        return Compose([&](TCompositionAppel& x) { ComposeDonnees(a, x, c); });
    };
    // The rule runs after the mode and target are set, so it needs to state just what differs from
    // a default choice.
    const auto choix = [](int mode, std::string cible, auto&& regle) {
        TChoixDonnees c;
        c.Mode = mode;
        c.Cible = std::move(cible);
        regle(c);
        return c;
    };
    // For rows that need nothing beyond mode and target.
    const auto rien = [](TChoixDonnees&) {};
    using A = AssistantDonnees;
    // Semicolons separate arguments, so the tables "CLIENT;COMMANDE" are written as
    // "CLIENT,COMMANDE". Trailing optional arguments disappear, but an empty one keeps its place
    // when a later one is written: a join and the owner flag give "1;CLIENT,COMMANDE;;J;;1", with
    // empty slots for filter and criterion. A ticked criterion counts as written even when empty,
    // hence "1;JOURNAL;;;".
    const struct {
        const char* nom;
        A assistant;
        // ContexteVisible matters to Comptage alone: when it is false, the context is neither
        // required nor written. Total demands and writes the context in mode 4 whatever the flag
        // says.
        TChoixDonnees choix;
        std::string attendu;
    } cas[] = {
        {"tables seules", A::Comptage, choix(1, "CLIENT;COMMANDE", rien), "1;CLIENT,COMMANDE"},
        {"jointure et proprietaire", A::Comptage,
         choix(1, "CLIENT;COMMANDE", [](auto& c) { c.Jointure = "J"; c.Proprietaire = true; }),
         "1;CLIENT,COMMANDE;;J;;1"},
        {"critere coche vide", A::Comptage, choix(1, "JOURNAL", [](auto& c) { c.CritereCoche = true; }),
         "1;JOURNAL;;;"},
        {"critere coche vide et proprietaire", A::Comptage,
         choix(1, "JOURNAL", [](auto& c) { c.CritereCoche = true; c.Proprietaire = true; }), "1;JOURNAL;;;;1"},
        {"critere non coche ignore", A::Comptage, choix(1, "T", [](auto& c) { c.Critere = "X"; }), "1;T"},
        {"mode 2 filtre", A::Comptage, choix(2, "", [](auto& c) { c.Filtre = "F"; }), "2;F"},
        {"mode 2 critere", A::Comptage, choix(2, "", [](auto& c) { c.CritereCoche = true; c.Critere = "C.A"; }),
         "2;;C.A"},
        {"mode 3", A::Comptage, choix(3, "LISTE", rien), "3;LISTE"},
        {"mode 4 contexte", A::Comptage, choix(4, "F", [](auto& c) { c.Contexte = "X"; }), "4;F;;X"},
        {"mode 4 contexte cache", A::Comptage,
         choix(4, "F", [](auto& c) { c.ContexteVisible = false; c.Filtre = "Q"; }), "4;F;Q"},
        {"mode 4 contexte manquant", A::Comptage, choix(4, "F", rien), "!Contexte obligatoire"},
        {"cible manquante", A::Comptage, choix(1, "", rien), "!Nom table cible obligatoire"},
        {"total 3 sans filtre", A::Total, choix(3, "LISTE", [](auto& c) { c.Champ = "C.CA"; }), "3;LISTE;C.CA"},
        {"total 1 complet", A::Total,
         choix(1, "A;B", [](auto& c) {
             // With every option set, the text shows the full order for Total: mode, tables,
             // field, filter, join, criterion, owner flag.
             c.Champ = "A.N";
             c.Filtre = "F";
             c.Jointure = "J";
             c.CritereCoche = true;
             c.Critere = "A.X";
             c.Proprietaire = true;
         }),
         "1;A,B;A.N;F;J;A.X;1"},
        {"total 4 contexte toujours", A::Total,
         choix(4, "F", [](auto& c) { c.Champ = "M"; c.ContexteVisible = false; c.Contexte = "X"; }), "4;F;{M};;X"},
        {"total champ verifie d'abord", A::Total, choix(1, "", rien), "!Nom champ cible obligatoire"},
        {"total contexte manquant", A::Total,
         choix(4, "F", [](auto& c) { c.Champ = "M"; c.ContexteVisible = false; }), "!Contexte obligatoire"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(texte(k.assistant, k.choix), k.attendu) << k.nom;
}

TEST_F(AssistantsDonnees, SousComptageSousTotalEtRecuperation)
{
    const TtplBlocQRB* lignes = Traitement(Ecran, "LIGNES");
    // Labels included: the virtual numeric CLIENT.SOLDE; computed zones are not offered.
    EXPECT_EQ(ChampsContexte(&Ecran, lignes, "CTX_A", &Bdd, true), (Liste{"CLIENT.SOLDE", "COMMANDE.MONTANT"}));
    // The last argument keeps numeric fields alone when true; with false the text field
    // COMMANDE.REF appears too.
    EXPECT_EQ(ChampsContexte(&Ecran, lignes, "CTX_A", &Bdd, false),
              (Liste{"CLIENT.SOLDE", "COMMANDE.MONTANT", "COMMANDE.REF"}));
    // An empty context gives nothing here, whereas ChampsOfferts in mode 4 takes it to mean the
    // form's contexts together.
    EXPECT_TRUE(ChampsContexte(&Ecran, lignes, "", &Bdd, false).empty());
    EXPECT_EQ(ChampsSousTotalEdition(&Edition, Edition.TrouveBloc("tpl_traitement", 0), &Bdd),
              (Liste{"CLIENT.CA", "CLIENT.SOLDE", "COMMANDE.MONTANT", "Marge"}));
    EXPECT_TRUE(ChampsSousTotalEdition(&Edition, nullptr, &Bdd).empty());

    using L = AssistantLignes;
    // The pieces are context, zone in braces, 1 or 0 for dessus, and the filter if there is one.
    // SousComptage has no zone and does not ask for one.
    const struct {
        const char* nom;
        L assistant;
        std::string contexte, zone;
        bool dessus;
        // The filter is written as it stands: "{A}=1;]" keeps its semicolon and bracket without
        // quoting.
        std::string filtre, attendu;
    } cas[] = {
        {"sous-comptage", L::SousComptage, "CTX_B", "", true, "", "CTX_B;1"},
        {"sous-comptage filtre", L::SousComptage, "CTX_B", "", false, "{A}=1;]", "CTX_B;0;{A}=1;]"},
        {"sous-total", L::SousTotal, "CTX_B", "COMMANDE.MONTANT", true, "", "CTX_B;{COMMANDE.MONTANT};1"},
        {"recupere", L::RecupereValeur, "CTX_B", "COMMANDE.REF", false, "F", "CTX_B;{COMMANDE.REF};0;F"},
        {"sans contexte", L::SousTotal, "", "", true, "", "!Nom contexte obligatoire"},
        {"sans zone", L::SousTotal, "C", "", true, "", "!" + plat::Ansi("Zone numérique obligatoire")},
        {"sans zone recupere", L::RecupereValeur, "C", "", true, "",
         "!" + plat::Ansi("Zone à récupérer obligatoire")},
    };
    for (const auto& k : cas)
        EXPECT_EQ(Compose([&](TCompositionAppel& a) { ComposeLignes(k.assistant, a, k.contexte, k.zone, k.dessus, k.filtre); }),
                  k.attendu)
            << k.nom;
    // With neither filter nor field the text is simply empty; that is a valid call, not a refusal.
    EXPECT_EQ(Compose([](TCompositionAppel& a) { ComposeSousComptageEdition(a, ""); }), "");
    EXPECT_EQ(Compose([](TCompositionAppel& a) { ComposeSousComptageEdition(a, "F"); }), "F");
    EXPECT_EQ(Compose([](TCompositionAppel& a) { ComposeSousTotalEdition(a, "C.CA", ""); }), "C.CA");
    EXPECT_EQ(Compose([](TCompositionAppel& a) { ComposeSousTotalEdition(a, "C.CA", "F"); }), "C.CA;F");
    // A filter does not make up for the missing field.
    EXPECT_EQ(Compose([](TCompositionAppel& a) { ComposeSousTotalEdition(a, "", "F"); }),
              "!Nom champ cible obligatoire");
}

TEST_F(AssistantsDonnees, Jointure)
{
    const TChampsJointure champs = ChampsJointure(&Bdd, "COMMANDE");
    EXPECT_EQ(champs.Noms, (Liste{"COMMANDE.ID_COMMANDE", "COMMANDE.ID_CLIENT", "COMMANDE.MONTANT", "COMMANDE.REF",
                                  "COMMANDE.DATE_CDE"}));
    EXPECT_EQ(champs.Cles, (Liste{"COMMANDE.ID_COMMANDE", "COMMANDE.REF"}));
    // A table can exist and still offer no key, while an empty table name gives no field names at
    // all.
    EXPECT_TRUE(ChampsJointure(&Bdd, "JOURNAL").Cles.empty());
    EXPECT_TRUE(ChampsJointure(&Bdd, "").Noms.empty());

    // Each pair holds the field first and its label second, but the composed text puts the label
    // first: {"CLIENT.NOM", "NOM_CLIENT"} becomes NOM_CLIENT=CLIENT.NOM. Pairs are joined by
    // commas because semicolons separate the arguments.
    const std::vector<TAutreChampJointure> deux{{"CLIENT.NOM", "NOM_CLIENT"}, {"CLIENT.VILLE", "ZONE LIBRE"}};
    const struct {
        const char* nom;
        std::string table, champ, cle, retour;
        std::vector<TAutreChampJointure> autres;
        // Adds a final N in sixth place. Without other fields the fifth place stays empty to keep
        // it there: "C;K;{ID};R;;N".
        bool numerique;
        std::string attendu;
    } cas[] = {
        {"simple", "CLIENT", "CLIENT.ID_CLIENT", "{ID}", "CLIENT.NOM", {}, false, "CLIENT;CLIENT.ID_CLIENT;{ID};CLIENT.NOM"},
        {"numerique sans autres", "C", "K", "{ID}", "R", {}, true, "C;K;{ID};R;;N"},
        {"autres", "C", "K", "{ID}", "R", deux, false, "C;K;{ID};R;NOM_CLIENT=CLIENT.NOM,ZONE LIBRE=CLIENT.VILLE"},
        {"autres numerique", "C", "K", "{ID}", "R", deux, true,
         "C;K;{ID};R;NOM_CLIENT=CLIENT.NOM,ZONE LIBRE=CLIENT.VILLE;N"},
        {"table", "", "K", "{ID}", "R", {}, false, "!Nom table cible obligatoire"},
        {"champ", "C", "", "{ID}", "R", {}, false, "!Nom champ cible obligatoire"},
        {"cle", "C", "K", "", "R", {}, false, "!" + plat::Ansi("Clé de recherche obligatoire")},
        {"retour", "C", "K", "{ID}", "", {}, false, "!Champ de retour obligatoire"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(Compose([&](TCompositionAppel& a) {
                      ComposeJointure(a, k.table, k.champ, k.cle, k.retour, k.autres, k.numerique);
                  }),
                  k.attendu)
            << k.nom;
}

TEST_F(AssistantsDonnees, ZonesEtFichiers)
{
    // The last type-2 step: CLIENT.NOM names a field, TOTAL not.
    EXPECT_EQ(ZonesModifiables(&Ecran, &Bdd), Liste{"CLIENT.NOM"});
    EXPECT_TRUE(ZonesModifiables(&Edition, &Bdd).empty());
    EXPECT_EQ(ZonesListesFichiers(&Ecran), Liste{"LST_DOCS"});
    EXPECT_TRUE(ZonesListesFichiers(&Edition).empty());
    // A null document gives an empty list, so callers need not test for it first.
    EXPECT_TRUE(ListesStandard(nullptr).empty());
    EXPECT_EQ(ListesStandard(&Edition), Liste{"EDITION"});

    const auto texte = [](auto&& f) { return Compose(f); };
    EXPECT_EQ(texte([](auto& a) { ComposeZoneModifiee(a, "CLIENT.NOM"); }), "{CLIENT.NOM}");
    EXPECT_EQ(texte([](auto& a) { ComposeZoneModifiee(a, ""); }),
              "!" + plat::Ansi("Nom de la zone à tester obligatoire"));
    // The file name is an expression, inserted as typed with its own quotes and dots; nothing is
    // quoted around it.
    EXPECT_EQ(texte([](auto& a) {
                  ComposeFichierExiste(a, "<REP_DOSSIER_WORK_SYSTEM>", "'factures/' . <CODE_LANGUE> . '.pdf'");
              }),
              "<REP_DOSSIER_WORK_SYSTEM>;'factures/' . <CODE_LANGUE> . '.pdf'");
    EXPECT_EQ(texte([](auto& a) { ComposeFichierExiste(a, "<REP_DOSSIER_WORK_SYSTEM>", ""); }),
              "!Nom du fichier obligatoire");
    // With the flag false the directory is written and the list name ignored. An empty file name
    // leaves no trailing semicolon.
    EXPECT_EQ(texte([](auto& a) { ComposeNbFichiers(a, false, "LST_DOCS", "<REP_DOSSIER_WORK_TMP>", ""); }),
              "<REP_DOSSIER_WORK_TMP>");
    EXPECT_EQ(texte([](auto& a) { ComposeNbFichiers(a, false, "", "<REP_DOSSIER_WORK_TMP>", "'a/'"); }),
              "<REP_DOSSIER_WORK_TMP>;'a/'");
    // With the flag true the roles are reversed: the list name is written, the directory and file
    // are ignored.
    EXPECT_EQ(texte([](auto& a) { ComposeNbFichiers(a, true, "LST_DOCS", "<REP_DOSSIER_WORK_TMP>", "x"); }),
              "LST_DOCS");
    // An empty list name is accepted and gives an empty text rather than a refusal.
    EXPECT_EQ(texte([](auto& a) { ComposeNbFichiers(a, true, "", "", ""); }), "");
}

TEST_F(AssistantsDonnees, Certificat)
{
    bool existe = false;
    // Names are relative to system/config under the folder given, subfolders included, with
    // forward slashes. The last test rows join them back onto that path.
    EXPECT_EQ(FichiersCertificat(Repertoire(), &existe),
              (Liste{"ecran.qrb", "edition.qrb", "sans_table.qrb", "sous/fiche_client.qrb"}));
    EXPECT_TRUE(existe);
    EXPECT_TRUE(FichiersCertificat(Repertoire() + "/absent", &existe).empty());
    // The flag was true after the first call, so this also proves that it is reset when the folder
    // is missing.
    EXPECT_FALSE(existe);

    const struct {
        const char* fichier;
        bool visible;
        std::string choisi, valeur;
        // Counts the leading empty entry: CLIENT has 7 fields, which makes 8, and COMMANDE has 5,
        // which makes 6.
        size_t nombre;
    } cas[] = {
        {"sous/fiche_client.qrb", true, "CLIENT.ID_CLIENT", "{CLIENT.ID_CLIENT}", 8},
        // The first type-2 step names no table: nothing, even though a later one does.
        {"sans_table.qrb", false, "", "", 0},
        {"ecran.qrb", true, "COMMANDE.ID_COMMANDE", "{COMMANDE.ID_COMMANDE}", 6},
        // No standard form at all.
        {"edition.qrb", false, "", "", 0},
        {"absent.qrb", false, "", "", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        TStructureQRB d;
        const bool lu = d.ChargeFichier(Repertoire() + "/system/config/" + c.fichier);
        // A file that cannot be read is passed on as a null document, which must give a hidden,
        // empty choice.
        const TChampsCertificat champs = ChampsCertificat(lu ? &d : nullptr, &Bdd);
        EXPECT_EQ(champs.Visible, c.visible);
        EXPECT_EQ(champs.Valeur, c.valeur);
        EXPECT_EQ(champs.Choisi, c.choisi);
        EXPECT_EQ(champs.Champs.size(), c.nombre);
        // Calling front() on an empty vector is undefined, so the rows that expect no entry skip
        // this check.
        if (c.nombre) {
            EXPECT_EQ(champs.Champs.front(), "");
        }
    }

    // Several tables: every field offered, the entry built from the whole setting matches none.
    TStructureQRB plusieurs;
    plusieurs.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n"
                          "        TableBDD=CLIENT;JOURNAL\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n");
    const TChampsCertificat champs = ChampsCertificat(&plusieurs, &Bdd);
    EXPECT_TRUE(champs.Visible);
    // The empty entry, the 7 fields of CLIENT and those of JOURNAL.
    EXPECT_EQ(champs.Champs.size(), 10u);
    EXPECT_EQ(champs.Choisi, "");
    // The default is built as table, ".ID_", table from the undivided setting. With "CLIENT" that
    // gives CLIENT.ID_CLIENT, a field on offer; with "CLIENT;JOURNAL" it gives a name no field
    // has, so Choisi stays empty while Valeur still carries the text.
    EXPECT_EQ(champs.Valeur, "{CLIENT;JOURNAL.ID_CLIENT;JOURNAL}");

    // Expected for "0", for an empty text and for twenty nines, a number beyond 64 bits that must
    // be refused rather than wrap round to some accepted duration.
    const std::string duree = "!" + plat::Ansi("Durée du Certificat au moins égale à 1");
    // The QRB name is put in single quotes. The value decides whether the last two arguments
    // appear: a field without a value drops both, while a value without a field keeps the empty
    // slot, as in "{U};7;'a.qrb';;{X}".
    const struct {
        std::string code, duree, qrb, champ, valeur, attendu;
    } textes[] = {
        {"{U}", "1", "", "", "", "!Nom fichier QRB obligatoire"},
        {"", "1", "a.qrb", "", "", "!Code utilisateur obligatoire"},
        {"{U}", "0", "a.qrb", "", "", duree},
        {"{U}", "", "a.qrb", "", "", duree},
        {"{U}", "99999999999999999999", "a.qrb", "", "", duree},
        {"{U}", "7", "sous/a.qrb", "", "", "{U};7;'sous/a.qrb'"},
        {"{U}", "7", "a.qrb", "CLIENT.ID_CLIENT", "{CLIENT.ID_CLIENT}",
         "{U};7;'a.qrb';CLIENT.ID_CLIENT;{CLIENT.ID_CLIENT}"},
        {"{U}", "7", "a.qrb", "CLIENT.ID_CLIENT", "", "{U};7;'a.qrb'"},
        {"{U}", "7", "a.qrb", "", "{X}", "{U};7;'a.qrb';;{X}"},
    };
    // These rows have no name, so the code, duration and file are printed to tell which one
    // failed.
    for (const auto& t : textes)
        EXPECT_EQ(Compose([&](TCompositionAppel& a) { ComposeCertificat(a, t.code, t.duree, t.qrb, t.champ, t.valeur); }),
                  t.attendu)
            << t.code << "|" << t.duree << "|" << t.qrb;
}
