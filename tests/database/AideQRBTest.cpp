// Help-table blocks: the columns' six texts, the read defaults, the writing order with its
// deletions, and the nested capture sets, compared on whole QRB texts.
#include <gtest/gtest.h>

#include <string>

#include "database/AideQRB.h"
#include "qrb/StructQRB.h"
#include "tests/database/Relecture.h"

namespace {

// Turns the whole document into text for an exact comparison. The check is an EXPECT because
// ASSERT needs a function returning void; after a failed serialisation the caller still receives
// the string and its own comparison still runs.
std::string Texte(TStructureQRB& doc)
{
    std::string t;
    EXPECT_TRUE(doc.Serialise(t));
    return t;
}

// Builds a heap column for the lists, which own their columns through unique_ptr. Only the name
// and the hidden flag are set; the other fields keep what the constructor of TPtesColonneAide
// gives them, so a test sets just the fields it looks at.
std::unique_ptr<TPtesColonneAide> Colonne(std::string nom, bool cachee = false)
{
    auto c = std::make_unique<TPtesColonneAide>();
    c->NomColonne = std::move(nom);
    c->Cachee = cachee;
    return c;
}

// The columns go in as A, B (hidden), C. The writer splits them over a visible and a hidden text,
// so their interleaving is lost: the reader puts the hidden ones at the end, and C.B moves from
// index 1 to index 2. The indices used on r differ from those used on l for that reason.
TEST(ColonnesAide, HiddenColumnsComeBackAfterTheVisibleOnes)
{
    TListeColonnesAide l;
    l.push_back(Colonne("C.A"));
    l.push_back(Colonne("C.B", true));
    l.push_back(Colonne("C.C"));
    l[0]->ZoneCapture1 = "Z1";
    l[0]->ZoneCapture2 = "Z2";
    // Tri is 0 for no sort, 1 for ascending, written (A), and 2 for descending, written (D).
    l[1]->Tri = 2;
    l[2]->Tri = 1;
    // A user filter is a flag plus a value. The ";" inside the quotes is there to collide with the
    // separator between filter items.
    l[2]->FiltreUtilisateur = true;
    l[2]->ValeurFiltreUtilisateur = "'a;b'";
    l[1]->OperateurRechercheRapide = "!==";
    const TTextesColonnesAide t = ConstruitTextesColonnes(l);
    EXPECT_EQ(t.Affichees, "C.A;C.C");
    EXPECT_EQ(t.Cachees, "C.B");
    // One column may feed two zones; each gives its own zone=column item, ZoneCapture1 first.
    EXPECT_EQ(t.Captures, "Z1=C.A;Z2=C.A");
    // Sort items follow the order of the list, not that of the visible and hidden texts: hidden
    // C.B at index 1 comes ahead of visible C.C at index 2.
    EXPECT_EQ(t.Tri, "C.B(D);C.C(A)");
    // The literal "\\;" is the two characters \; in the text. Without that mark the ";" of the
    // value could not be told from the one that ends an item.
    EXPECT_EQ(t.FiltreUtilisateur, "C.C='a\\;b'");
    EXPECT_EQ(t.Operateurs, "C.B=!==");   // "==" never written

    const TListeColonnesAide r = LitColonnes(t);
    ASSERT_EQ(r.size(), 3u);
    // The names are joined with no separator, so "C.AC.CC.B" stands for C.A, C.C, C.B.
    EXPECT_EQ(r[0]->NomColonne + r[1]->NomColonne + r[2]->NomColonne, "C.AC.CC.B");
    EXPECT_TRUE(r[2]->Cachee);
    EXPECT_EQ(r[0]->ZoneCapture1 + "|" + r[0]->ZoneCapture2, "Z1|Z2");
    EXPECT_EQ(r[1]->ValeurFiltreUtilisateur, "'a;b'");
    EXPECT_EQ(r[2]->OperateurRechercheRapide, "!==");
    // The operator text named only C.B. A column it leaves out gets "==" on reading, which is why
    // the writer can omit that value without losing anything.
    EXPECT_EQ(r[0]->OperateurRechercheRapide, "==");
}

// Each case gives the reader six texts by position: visible, hidden, captures, sort, user filter,
// operators. The columns come from the first two; the other four only complete a column already
// named there.
TEST(ColonnesAide, ReaderEdgeCases)
{
    struct Cas {
        TTextesColonnesAide t;
        const char* attendu; // name:tri:z1:z2:filter
    } cas[] = {
        // A sort item without "(" is descending; a capture naming no column is dropped.
        {{"C.A", "", "Z=C.X;Y=C.A", "C.A", "", ""}, "C.A:2:Y::"},
        // A third capture for a column replaces the second.
        {{"C.A", "", "Z1=C.A;Z2=C.A;Z3=C.A", "C.A(A)", "", ""}, "C.A:1:Z1:Z3:"},
        // The token itself reads back as ";"; the value is split at its first "=" only.
        {{"C.A", "", "", "", "C.A=x=%point_virgule%y", ""}, "C.A:0:::x=;y"},
    };
    for (const Cas& c : cas) {
        const TListeColonnesAide r = LitColonnes(c.t);
        // Stops the test before r[0] is touched on an empty list. A size of 1 also proves that
        // C.X, named only by a capture in the first case, made no column.
        ASSERT_EQ(r.size(), 1u);
        const auto& k = *r[0];
        // Joining the fields gives one comparison per case, and empty ones leave colons side by
        // side: "C.A:2:Y::" is sort 2, first zone Y, no second zone, no filter.
        EXPECT_EQ(k.NomColonne + ":" + std::to_string(k.Tri) + ":" + k.ZoneCapture1 + ":" + k.ZoneCapture2 + ":" +
                      k.ValeurFiltreUtilisateur,
                  c.attendu);
    }
}

// One screen gathering the irregular forms the reader has to cope with: an empty TableBDD beside a
// filled NomTableSQL, a sort column without a marker, a CorrespondanceAvancee1 directly in the
// help block, numbering that jumps from 1 to 3, and a set whose NomContexte is empty. The tests
// that load it compare exact texts and counts, so a line changed here changes their expected
// values too.
const char* const Ecran =
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=2\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_lien]\r\n"
    "    [/tpl_lien]\r\n"
    "    [tpl_aide]\r\n"
    "        NomCle=ANCIENNE\r\n"
    "        TableBDD=\r\n"
    "        NomTableSQL=client\r\n"
    "        HauteurFenetre=Auto\r\n"
    "        ColonnesAffichees=CLIENT.NOM;CLIENT.VILLE\r\n"
    "        ColonnesCachees=CLIENT.ID_CLIENT\r\n"
    "        Captures=NOM=CLIENT.NOM;ID=CLIENT.ID_CLIENT\r\n"
    "        ColonnesTri=CLIENT.NOM\r\n"
    "        OperateursRechercheRapide=CLIENT.VILLE=$\r\n"
    "        MajZoneImage=1\r\n"
    "        SousTableBDD=ligne\r\n"
    "        SousContexte=CTX\r\n"
    "        ChampFiltre=LIGNE.PID_CLIENT\r\n"
    "        ValeurFiltre=CLIENT.ID_CLIENT\r\n"
    "        CorrespondanceAvancee1=OLD;OLD\r\n"
    "        [tpl_correspondances_contexte_ajoute]\r\n"
    "            NomContexte=CTX\r\n"
    "            CorrespondanceAvancee1=LIGNE.REF;ARTICLE.REF\r\n"
    "            CorrespondanceAvancee3=LIGNE.X;ARTICLE.X\r\n"
    "        [/tpl_correspondances_contexte_ajoute]\r\n"
    "        [tpl_correspondances_contexte_ajoute]\r\n"
    "            NomContexte=\r\n"
    "            CorrespondanceAvancee1=LIGNE.QTE\r\n"
    "        [/tpl_correspondances_contexte_ajoute]\r\n"
    "    [/tpl_aide]\r\n"
    "    [tpl_requete]\r\n"
    "    [/tpl_requete]\r\n"
    "[/tpl_traitement]\r\n";

// Reads the help block of the screen, changes four things and writes into the same block. The
// expected text shows the ordering rule: a key that is still there keeps its line, while a missing
// or deleted one is appended after the kept ones, in the writer's own order.
TEST(BlocAide, ReadsDefaultsAndWritesBackInKeyOrder)
{
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte(Ecran));
    TtplBlocQRB* ecran = doc.TrouveBloc("tpl_traitement", 0);
    TtplBlocQRB* bloc = ChercheBlocAide(*ecran, "ANCIENNE");
    ASSERT_NE(bloc, nullptr);
    TParamAide a;
    LitAide(*bloc, a);
    // The block has no TypeAide, which reads as 0. The text holds Type plus one, so this block is
    // written back with TypeAide=1.
    EXPECT_EQ(a.Type, 0);
    // TableBDD is present but empty, so the name comes from NomTableSQL. Writing puts it in
    // TableBDD and leaves the NomTableSQL line where it was.
    EXPECT_EQ(a.Tables, "client");
    // A missing NbEnregPage reads as "100", whereas a TParamAide that was never read writes Auto,
    // as the next test shows. The read default and the constructor's are two different values.
    EXPECT_EQ(a.NbEnregPage, "100");
    EXPECT_EQ(a.PositionX + a.PositionY, "00");
    // "Auto" in HauteurFenetre sets the flag and leaves "0" as the number; writing turns the flag
    // back into Auto.
    EXPECT_TRUE(a.HauteurDynamique);
    EXPECT_EQ(a.Hauteur, "0");
    ASSERT_EQ(a.Colonnes.size(), 3u);
    // CLIENT.NOM carries neither "(A)" nor "(D)" and reads as descending; the writer then makes
    // this explicit with "(D)".
    EXPECT_EQ(a.Colonnes[0]->Tri, 2);
    ASSERT_TRUE(a.Avancee);
    // A set with an empty NomContexte still counts, and the OLD;OLD pair placed directly in the
    // help block makes no third one.
    ASSERT_EQ(a.Avancee->JeuxCaptures.size(), 2u);
    // Numbering stops at the first missing key; a value without ";" has an empty column.
    ASSERT_EQ(a.Avancee->JeuxCaptures[0]->Correspondances.size(), 1u);
    EXPECT_EQ(a.Avancee->JeuxCaptures[1]->Correspondances[0]->Colonne, "");

    // CLIENT.VILLE was the only column with an operator other than "==". Resetting it leaves
    // nothing to write, and the whole OperateursRechercheRapide line disappears instead of staying
    // as an empty key.
    a.Colonnes[1]->OperateurRechercheRapide = "==";
    a.Largeur = "300";
    // Without a SousContexte its key is deleted and an empty FmlSousContexte is written. The saved
    // blocks further down show the same choice: CLIENTS has only the first key, FICHIERS only the
    // second.
    a.Avancee->SousContexte.clear();
    // The sub-block of the dropped set has to leave the document too. The remaining set is written
    // from what was read, so its CorrespondanceAvancee3, behind the gap, goes as well.
    a.Avancee->JeuxCaptures.pop_back();
    EcritAide(*bloc, a);
    // TableBDD shows the deletion at work: its empty line stood second, yet it returns after
    // TypeAide, among the keys that are taken out and written anew. MajZoneImage and the OLD;OLD
    // pair, both in the loaded block, are absent from the result.
    EXPECT_EQ(Texte(doc),
              "[tpl_traitement]\r\n"
              "    [tpl_config]\r\n"
              "        TypeTraitement=2\r\n"
              "    [/tpl_config]\r\n"
              "    [tpl_lien]\r\n"
              "    [/tpl_lien]\r\n"
              "    [tpl_aide]\r\n"
              "        NomCle=ANCIENNE\r\n"
              "        NomTableSQL=client\r\n"
              "        HauteurFenetre=Auto\r\n"
              "        SousTableBDD=ligne\r\n"
              "        ChampFiltre=LIGNE.PID_CLIENT\r\n"
              "        ValeurFiltre=CLIENT.ID_CLIENT\r\n"
              "        PositionX=0\r\n"
              "        PositionY=0\r\n"
              "        LargeurFenetre=300\r\n"
              "        NbEnregPage=100\r\n"
              "        TypeAide=1\r\n"
              "        TableBDD=client\r\n"
              "        ColonnesAffichees=CLIENT.NOM;CLIENT.VILLE\r\n"
              "        ColonnesCachees=CLIENT.ID_CLIENT\r\n"
              "        Captures=NOM=CLIENT.NOM;ID=CLIENT.ID_CLIENT\r\n"
              "        ColonnesTri=CLIENT.NOM(D)\r\n"
              "        SousJointureBDD=\r\n"
              "        SousTriBDD=\r\n"
              "        SousSensTriBDD=\r\n"
              "        FmlSousContexte=\r\n"
              "        [tpl_correspondances_contexte_ajoute]\r\n"
              "            NomContexte=CTX\r\n"
              "            CorrespondanceAvancee1=LIGNE.REF;ARTICLE.REF\r\n"
              "        [/tpl_correspondances_contexte_ajoute]\r\n"
              "    [/tpl_aide]\r\n"
              "    [tpl_requete]\r\n"
              "    [/tpl_requete]\r\n"
              "[/tpl_traitement]\r\n");
}

// A block is created in the loaded screen, filled by hand as a list of files and compared on its
// own; the same block then receives the older key form and is read again into fresh parameters.
TEST(BlocAide, NewBlocksGoAfterTheLastAideLienOrConfig)
{
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte(Ecran));
    TtplBlocQRB* ecran = doc.TrouveBloc("tpl_traitement", 0);
    TParamAide a;
    a.NomCle = "FICHIERS";
    // Type 1 is stored as TypeAide=2 and decides which keys are written: no table or column key
    // appears in the expected block.
    a.Type = 1;
    a.CheminFichiers = "{REP}";
    a.FiltreFichiersActif = true;   // ticked but empty: not written
    a.AutorisationEffacement = true;
    a.ConditionSuppression = "1";
    a.ZoneCapture = "Z";
    // CreeBlocAide returns a reference to a block already placed in the screen. EcritAide fills
    // it, NomCle included, and only then can ChercheBlocAide find it by name.
    EcritAide(CreeBlocAide(*ecran), a);
    // FICHIERS in second place shows that the new block went behind the old one. Stopping here on
    // a mismatch also protects the lookup below, whose pointer is used unchecked.
    ASSERT_EQ(NomsBlocsAide(*ecran), (std::vector<std::string>{"ANCIENNE", "FICHIERS"}));
    std::string bloc;
    ASSERT_TRUE(ChercheBlocAide(*ecran, "FICHIERS")->Ecrit(bloc));
    // A block written alone keeps the indent of its depth in the document, four spaces inside
    // tpl_traitement. The positions, the sizes 400 and 500, Auto and the base folder marker were
    // not set by the test: they are the values a new TParamAide brings.
    EXPECT_EQ(bloc, "    [tpl_aide]\r\n"
                    "        NomCle=FICHIERS\r\n"
                    "        PositionX=0\r\n"
                    "        PositionY=0\r\n"
                    "        LargeurFenetre=400\r\n"
                    "        HauteurFenetre=500\r\n"
                    "        NbEnregPage=Auto\r\n"
                    "        TypeAide=2\r\n"
                    "        RepertoireBaseFichiers=<REP_DOSSIER_WORK_SYSTEM>\r\n"
                    "        CheminFichiers={REP}\r\n"
                    "        AutorisationEffacement=1\r\n"
                    "        AutoriseSupprimerFichiersSi=1\r\n"
                    "        ZoneCapture=Z\r\n"
                    "    [/tpl_aide]\r\n");
    // Four children come from the loaded text (config, lien, aide, requete), and the creation adds
    // exactly one.
    EXPECT_EQ(doc.TrouveBloc("tpl_traitement", 0)->Enfants.size(), 5u);
    // The old form of the folder: marker, "+" and the formula in one key.
    TtplBlocQRB* b = ChercheBlocAide(*ecran, "FICHIERS");
    // RepertoireBaseFichiers is still in the block from the save above. The reader drops the
    // marker and the " + " and keeps "{REP}" alone, the same result as from the form with two
    // keys.
    b->EcritParametre("CheminFichiers", "<REP_DOSSIER_WORK_SYSTEM> + {REP}");
    TParamAide lu;
    LitAide(*b, lu);
    EXPECT_EQ(lu.Type, 1);
    EXPECT_EQ(lu.CheminFichiers, "{REP}");
    // The ticked but empty filter left no key behind, and without the key the flag reads as false:
    // the tick does not survive a save.
    EXPECT_FALSE(lu.FiltreFichiersActif);
}

// Saves one set of parameters twice into the same block, first as embedded files (Type 2,
// TypeAide=3), then as a table (Type 0, TypeAide=1), to see which keys of the first kind the
// second save takes out.
TEST(BlocAide, EmbeddedFilesSavedAsTableKeepOnlyTheBaseTable)
{
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte("[tpl_traitement]\r\n[/tpl_traitement]\r\n"));
    TtplBlocQRB* ecran = doc.TrouveBloc("tpl_traitement", 0);
    TParamAide a;
    a.NomCle = "DOC";
    a.Type = 2;
    a.Tables = "doc";
    a.Colonnes.push_back(Colonne("DOC.NOM"));
    a.TableChampFichier = "doc";
    a.ChampSource = "DOC.F_FICHIER_CONTENU";
    // False is written as TypeMiseAJourFichierEncapsule=2, along with the destination table and
    // the link keys. The PHOTO block further down, where the value is 1, has none of those keys.
    a.MajFicheCourante = false;
    a.TableDestination = "piece";
    a.ChampLienPid = "PIECE.PID_DOC";
    TtplBlocQRB& bloc = CreeBlocAide(*ecran);
    EcritAide(bloc, a);
    std::string t;
    ASSERT_TRUE(bloc.Ecrit(t));
    // Several keys of this kind are written even when empty, such as
    // ChampDestinationContenuFichier. TitreAide and JointureBDD behave otherwise: left unset, they
    // give no line at all.
    EXPECT_EQ(t, "    [tpl_aide]\r\n"
                 "        NomCle=DOC\r\n"
                 "        PositionX=0\r\n"
                 "        PositionY=0\r\n"
                 "        LargeurFenetre=400\r\n"
                 "        HauteurFenetre=500\r\n"
                 "        NbEnregPage=Auto\r\n"
                 "        TypeAide=3\r\n"
                 "        TableBDD=doc\r\n"
                 "        ColonnesAffichees=DOC.NOM\r\n"
                 "        TableChampFichier=doc\r\n"
                 "        ChampSourceContenuFichier=DOC.F_FICHIER_CONTENU\r\n"
                 "        ChampSourceContenuFichierVignette=\r\n"
                 "        TypeMiseAJourFichierEncapsule=2\r\n"
                 "        TableDestinationCaptureFichier=piece\r\n"
                 "        ChampDestinationContenuFichier=\r\n"
                 "        ChampDestinationContenuFichierVignette=\r\n"
                 "        ChampLienPid=PIECE.PID_DOC\r\n"
                 "        ValeurLienPid=\r\n"
                 "        IdListeStandardAActualiser=\r\n"
                 "    [/tpl_aide]\r\n");
    // Only the type changes: a still holds ChampSource and ChampLienPid, so their absence from the
    // second text is due to the type and not to empty fields. TableChampFichier and
    // TableDestinationCaptureFichier keep their lines; TableBDD and ColonnesAffichees are deleted
    // and rewritten, and so now follow them.
    a.Type = 0;
    EcritAide(bloc, a);
    // Emptied so that the comparison does not depend on whether Ecrit appends or replaces.
    t.clear();
    ASSERT_TRUE(bloc.Ecrit(t));
    EXPECT_EQ(t, "    [tpl_aide]\r\n"
                 "        NomCle=DOC\r\n"
                 "        PositionX=0\r\n"
                 "        PositionY=0\r\n"
                 "        LargeurFenetre=400\r\n"
                 "        HauteurFenetre=500\r\n"
                 "        NbEnregPage=Auto\r\n"
                 "        TypeAide=1\r\n"
                 "        TableChampFichier=doc\r\n"
                 "        TableDestinationCaptureFichier=piece\r\n"
                 "        TableBDD=doc\r\n"
                 "        ColonnesAffichees=DOC.NOM\r\n"
                 "    [/tpl_aide]\r\n");
    // A block without NomCle is found by the empty name.
    EXPECT_EQ(ChercheBlocAide(*ecran, ""), nullptr);
    // Until this line the only help block was named DOC, so the empty name found nothing.
    // Comparing addresses then proves that the lookup gives this very block and not a copy.
    bloc.SupprimeParametre("NomCle");
    EXPECT_EQ(ChercheBlocAide(*ecran, ""), &bloc);
}

// Blocks as a save leaves them (the keys a save deletes come back after those it keeps in place),
// one per type, every key filled: read and written, the same bytes; values changed, each line in
// its place.
TEST(BlocAide, ASavedBlockReadAndWrittenKeepsItsBytes)
{
    // Each case holds a text, a function that changes values, and the lines expected to differ,
    // old then new. A value changed in the function needs its pair in the list. CLIENTS covers the
    // table kind, DOCS and PHOTO the two ways of updating with embedded files, FICHIERS the file
    // list.
    const vttest::CasRelecture<TParamAide> cas[] = {
        {"[tpl_aide]\r\n"
         "    NomCle=CLIENTS\r\n"
         "    PositionX=10\r\n"
         "    PositionY=20\r\n"
         "    LargeurFenetre=300\r\n"
         "    HauteurFenetre=Auto\r\n"
         "    AspectTableAide=1\r\n"
         "    CacherEntetesColonnes=1\r\n"
         "    DedoublonnageOk=1\r\n"
         "    NbEnregPage=50\r\n"
         "    TitreAide=Clients\r\n"
         "    SaisieMultiple=1\r\n"
         "    TypeAide=1\r\n"
         "    OperateursRechercheRapide=CLIENT.VILLE=$\r\n"
         "    SousTableBDD=ligne\r\n"
         "    SousJointureBDD=ligne.PID_CLIENT=client.ID_CLIENT\r\n"
         "    SousTriBDD=LIGNE.REF\r\n"
         "    SousSensTriBDD=D\r\n"
         "    SousContexte=CTX\r\n"
         "    ChampFiltre=LIGNE.PID_CLIENT\r\n"
         "    ValeurFiltre=CLIENT.ID_CLIENT\r\n"
         "    NomEnchainementDiffere=SUITE\r\n"
         "    NbNiveauxIllimites=1\r\n"
         "    TableBDD=client\r\n"
         "    JointureBDD=client.PID_PAYS=pays.ID_PAYS\r\n"
         "    ColonnesAffichees=CLIENT.NOM;CLIENT.VILLE\r\n"
         "    ColonnesCachees=CLIENT.ID_CLIENT\r\n"
         "    Captures=NOM=CLIENT.NOM;ID=CLIENT.ID_CLIENT\r\n"
         "    ColonnesTri=CLIENT.NOM(A)\r\n"
         "    FiltreFixeBDD=CLIENT.ACTIF='1'\r\n"
         "    FiltreUtilisateur=CLIENT.VILLE=Paris\\;Lyon\r\n"
         "    [tpl_correspondances_contexte_ajoute]\r\n"
         "        NomContexte=CTX\r\n"
         "        CorrespondanceAvancee1=LIGNE.REF;ARTICLE.REF\r\n"
         "    [/tpl_correspondances_contexte_ajoute]\r\n"
         "[/tpl_aide]\r\n",
         [](TParamAide& a) {
             // No value is emptied here, since that could remove a line instead of changing it.
             a.PositionY = "25";
             a.Largeur = "320";
             a.NbEnregPage = "60";
             a.Titre = "Tous";
             a.Jointure = "J";
             a.FiltreFixe = "F";
             // Index 1 is CLIENT.VILLE, the second visible column; hidden CLIENT.ID_CLIENT comes
             // after it at index 2.
             a.Colonnes[1]->OperateurRechercheRapide = "!$";
             a.Avancee->SousJointureBDD = "SJ";
             a.Avancee->SousSensTriBDD = "A";
             a.Avancee->ValeurFiltre = "V";
             a.Avancee->NomEnchainementDiffere = "AUTRE";
         },
         {{"    PositionY=20", "    PositionY=25"},
          {"    LargeurFenetre=300", "    LargeurFenetre=320"},
          {"    NbEnregPage=50", "    NbEnregPage=60"},
          {"    TitreAide=Clients", "    TitreAide=Tous"},
          {"    OperateursRechercheRapide=CLIENT.VILLE=$", "    OperateursRechercheRapide=CLIENT.VILLE=!$"},
          {"    SousJointureBDD=ligne.PID_CLIENT=client.ID_CLIENT", "    SousJointureBDD=SJ"},
          {"    SousSensTriBDD=D", "    SousSensTriBDD=A"},
          {"    ValeurFiltre=CLIENT.ID_CLIENT", "    ValeurFiltre=V"},
          {"    NomEnchainementDiffere=SUITE", "    NomEnchainementDiffere=AUTRE"},
          {"    JointureBDD=client.PID_PAYS=pays.ID_PAYS", "    JointureBDD=J"},
          {"    FiltreFixeBDD=CLIENT.ACTIF='1'", "    FiltreFixeBDD=F"}}},
        {"[tpl_aide]\r\n"
         "    NomCle=DOCS\r\n"
         "    PositionX=0\r\n"
         "    PositionY=0\r\n"
         "    LargeurFenetre=400\r\n"
         "    HauteurFenetre=500\r\n"
         "    NbEnregPage=100\r\n"
         "    TypeAide=3\r\n"
         "    TableChampFichier=doc\r\n"
         "    TableDestinationCaptureFichier=piece\r\n"
         "    TableBDD=doc\r\n"
         "    ColonnesAffichees=DOC.NOM\r\n"
         "    Captures=Z=DOC.NOM\r\n"
         "    ChampSourceContenuFichier=DOC.F_CONTENU\r\n"
         "    ChampSourceContenuFichierVignette=DOC.F_VIGNETTE\r\n"
         "    TypeMiseAJourFichierEncapsule=2\r\n"
         "    ChampDestinationContenuFichier=PIECE.F_CONTENU\r\n"
         "    ChampDestinationContenuFichierVignette=PIECE.F_VIGNETTE\r\n"
         "    ChampLienPid=PIECE.PID_DOC\r\n"
         "    ValeurLienPid=ID\r\n"
         "    IdListeStandardAActualiser=LISTE_PIECES\r\n"
         "[/tpl_aide]\r\n",
         [](TParamAide& a) {
             // The height can be changed here because this block has a number; CLIENTS has Auto in
             // its place.
             a.Hauteur = "510";
             // TableBDD also says doc but comes from another field, so it stays as it is when this
             // one becomes doc2.
             a.TableChampFichier = "doc2";
             a.ChampSource = "S";
             a.ChampSourceVignette = "SV";
             a.TableDestination = "piece2";
             a.ChampDestination = "D";
             a.ChampDestinationVignette = "DV";
             a.ChampLienPid = "L";
             a.ValeurLienPid = "VL";
             a.IdListeStandard = "LS";
         },
         {{"    HauteurFenetre=500", "    HauteurFenetre=510"},
          {"    TableChampFichier=doc", "    TableChampFichier=doc2"},
          {"    TableDestinationCaptureFichier=piece", "    TableDestinationCaptureFichier=piece2"},
          {"    ChampSourceContenuFichier=DOC.F_CONTENU", "    ChampSourceContenuFichier=S"},
          {"    ChampSourceContenuFichierVignette=DOC.F_VIGNETTE", "    ChampSourceContenuFichierVignette=SV"},
          {"    ChampDestinationContenuFichier=PIECE.F_CONTENU", "    ChampDestinationContenuFichier=D"},
          {"    ChampDestinationContenuFichierVignette=PIECE.F_VIGNETTE", "    ChampDestinationContenuFichierVignette=DV"},
          {"    ChampLienPid=PIECE.PID_DOC", "    ChampLienPid=L"},
          {"    ValeurLienPid=ID", "    ValeurLienPid=VL"},
          {"    IdListeStandardAActualiser=LISTE_PIECES", "    IdListeStandardAActualiser=LS"}}},
        {"[tpl_aide]\r\n"
         "    NomCle=PHOTO\r\n"
         "    PositionX=0\r\n"
         "    PositionY=0\r\n"
         "    LargeurFenetre=400\r\n"
         "    HauteurFenetre=500\r\n"
         "    NbEnregPage=100\r\n"
         "    TypeAide=3\r\n"
         "    TableChampFichier=doc\r\n"
         "    TableBDD=doc\r\n"
         "    ColonnesAffichees=DOC.NOM\r\n"
         "    ChampSourceContenuFichier=DOC.F_CONTENU\r\n"
         "    ChampSourceContenuFichierVignette=\r\n"
         "    TypeMiseAJourFichierEncapsule=1\r\n"
         "    ChampDestinationContenuFichier=CLIENT.F_CONTENU\r\n"
         "    ChampDestinationContenuFichierVignette=CLIENT.F_VIGNETTE\r\n"
         "[/tpl_aide]\r\n",
         [](TParamAide& a) {
             // The source thumbnail key is present but empty in the text; giving it a value has to
             // fill that line where it stands.
             a.ChampSourceVignette = "SV";
             a.ChampDestination = "D";
             a.ChampDestinationVignette = "DV";
         },
         {{"    ChampSourceContenuFichierVignette=", "    ChampSourceContenuFichierVignette=SV"},
          {"    ChampDestinationContenuFichier=CLIENT.F_CONTENU", "    ChampDestinationContenuFichier=D"},
          {"    ChampDestinationContenuFichierVignette=CLIENT.F_VIGNETTE", "    ChampDestinationContenuFichierVignette=DV"}}},
        {"[tpl_aide]\r\n"
         "    NomCle=FICHIERS\r\n"
         "    PositionX=5\r\n"
         "    PositionY=6\r\n"
         "    LargeurFenetre=400\r\n"
         "    HauteurFenetre=500\r\n"
         "    NbEnregPage=Auto\r\n"
         "    TypeAide=2\r\n"
         "    RepertoireBaseFichiers=<REP_DOSSIER_PRIVE1>\r\n"
         "    SousTableBDD=ligne\r\n"
         "    SousJointureBDD=\r\n"
         "    SousTriBDD=\r\n"
         "    SousSensTriBDD=A\r\n"
         "    FmlSousContexte={CTX}\r\n"
         "    ChampFiltre=\r\n"
         "    ValeurFiltre=\r\n"
         "    CheminFichiers={REP}\r\n"
         "    ExtensionFichiers=pdf;docx\r\n"
         "    AutorisationEffacement=1\r\n"
         "    AutoriseSupprimerFichiersSi={ADMIN}\r\n"
         "    FiltreFichiersUtilisateurs=*.pdf\r\n"
         "    FiltreRepertoiresUtilisateurs=2026\r\n"
         "    AfficherDateFichiers=1\r\n"
         "    AfficherTailleFichiers=1\r\n"
         "    NoeudsSousRepertoiresOuverts=1\r\n"
         "    ZoneCapture=FICHIER\r\n"
         "[/tpl_aide]\r\n",
         [](TParamAide& a) {
             a.PositionX = "7";
             a.RepertoireBase = "<REP_DOSSIER_PRIVE2>";
             a.CheminFichiers = "{REP2}";
             a.Extensions = "pdf";
             a.ConditionSuppression = "{C}";
             a.FiltreFichiers = "*.doc";
             a.FiltreRepertoires = "2027";
             a.ZoneCapture = "DOC";
             // SousTriBDD and ChampFiltre are empty keys in this block, so their new values must
             // land on the existing lines and not at the end.
             a.Avancee->SousTriBDD = "LIGNE.REF";
             a.Avancee->FmlSousContexte = "{CTX2}";
             a.Avancee->ChampFiltre = "CF";
         },
         {{"    PositionX=5", "    PositionX=7"},
          {"    RepertoireBaseFichiers=<REP_DOSSIER_PRIVE1>", "    RepertoireBaseFichiers=<REP_DOSSIER_PRIVE2>"},
          {"    SousTriBDD=", "    SousTriBDD=LIGNE.REF"},
          {"    FmlSousContexte={CTX}", "    FmlSousContexte={CTX2}"},
          {"    ChampFiltre=", "    ChampFiltre=CF"},
          {"    CheminFichiers={REP}", "    CheminFichiers={REP2}"},
          {"    ExtensionFichiers=pdf;docx", "    ExtensionFichiers=pdf"},
          {"    AutoriseSupprimerFichiersSi={ADMIN}", "    AutoriseSupprimerFichiersSi={C}"},
          {"    FiltreFichiersUtilisateurs=*.pdf", "    FiltreFichiersUtilisateurs=*.doc"},
          {"    FiltreRepertoiresUtilisateurs=2026", "    FiltreRepertoiresUtilisateurs=2027"},
          {"    ZoneCapture=FICHIER", "    ZoneCapture=DOC"}}},
    };
    // Both functions look the block up again in the document they are handed, so no pointer is
    // carried from one document to another. TrouveBloc is dereferenced unchecked, which relies on
    // each text above holding a tpl_aide.
    for (const auto& c : cas)
        vttest::VerifieRelecture(
            c, [](TStructureQRB& doc, TParamAide& a) { LitAide(*doc.TrouveBloc("tpl_aide", 0), a); },
            [](TStructureQRB& doc, const TParamAide& a) { EcritAide(*doc.TrouveBloc("tpl_aide", 0), a); });
}

} // namespace
