// QRB files as whole files: read, write, compare byte for byte.
#include <gtest/gtest.h>

#include "EnvironnementQRB.h"
#include "support/TestSupport.h"
#include "platform/CodePage.h"

namespace {

std::string Fixture(const std::string& nom)
{
    return vttest::ReadBytes(vttest::DataDir() / "qrb" / nom);
}

TtplBlocQRB* Bloc(TGeneriqueQRB* e)
{
    return e && e->Type == QRB_BLOC ? static_cast<TtplBlocQRB*>(e) : nullptr;
}

} // namespace

TEST(FormatQRB, FichierDuBuilderReluEtReecritALOctetPres)
{
    EnvironnementQRB env;
    const std::string original = Fixture("builder.qrb");
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(RelitEcrit(original), original);

    TStructureQRB d;
    d.ChargeTexte(original);
    TtplBlocQRB* t = d.TrouveBloc("tpl_traitement", 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->DonneTypeTraitement(), 2);
    EXPECT_EQ(t->DonneNomCle(), "FICHE");
    TParametreType1QRB* nomCle = d.TrouveParametre("tpl_config", "NomCle", nullptr, &t->Enfants);
    ASSERT_NE(nomCle, nullptr);
    EXPECT_EQ(nomCle->Commentaire, plat::Ansi("/* clé de l'écran */"));
    EXPECT_EQ(d.LitGeneral("Devise"), plat::Ansi("'¤' € café"));
    // The style entry keeps its "/*": it is part of the style, not a comment.
    TtplBlocQRB* contexte = t->ChercheBloc("tpl_contexte", true);
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(d.TrouveFormulaire(contexte, 0), "tpl_style_toujours", "LIB1"),
              "color:red; /* rouge */");
    // An empty form (written with one blank line) has no zone line.
    EXPECT_EQ(d.TrouveFormulaire(contexte, 1)->Lignes.DonneNombre(), 0);
    EXPECT_EQ(d.TrouveFormulaire(contexte, 2)->Lignes.DonneNombre(), 2);
    EXPECT_EQ(*d.TrouveFormulaire(contexte, 2)->Lignes.DonneChaine(0), "");
}

TEST(FormatQRB, FichierALaMainReecritDansLaMiseEnPageFixe)
{
    EnvironnementQRB env;
    const std::string attendu = Fixture("main.attendu.qrb");
    EXPECT_EQ(RelitEcrit(Fixture("main.qrb")), attendu);
    // The fixed layout is stable.
    EXPECT_EQ(RelitEcrit(attendu), attendu);

    TStructureQRB d;
    d.ChargeTexte(Fixture("main.qrb"));
    EXPECT_TRUE(d.Impression);
    TtplBlocQRB* contexte = d.TrouveBloc("tpl_traitement", 0)->ChercheBloc("tpl_contexte", true);
    ASSERT_NE(contexte, nullptr);
    EXPECT_EQ(contexte->Qualificatif, "FICHE#2");
    TtplBlocQRB* onglet = d.TrouveBloc("tpl_traitement", 0)->ChercheBloc("tpl_onglet", true);
    EXPECT_EQ(onglet->TitreOnglet, "Mon onglet");
}

TEST(FormatQRB, DocumentVideEcritCommeFichierVide)
{
    EnvironnementQRB env;
    TStructureQRB d;
    EXPECT_EQ(Contenu(d), "");
    EXPECT_EQ(RelitEcrit("\r\n   \r\nrien\r\n[/tpl_x]\r\n"), "");
    EXPECT_EQ(RelitEcrit("A=1"), "A=1\r\n\r\n");
    // Text ending in a single CR LF is written in the fixed layout (CR LF CR LF at the end),
    // which reads back to itself.
    EXPECT_EQ(RelitEcrit("A=1\r\n"), "A=1\r\n\r\n");
    EXPECT_EQ(RelitEcrit("A=1\r\n\r\n"), "A=1\r\n\r\n");
    // A byte-order mark is no text, in either character set.
    EXPECT_EQ(RelitEcrit("\xEF\xBB\xBF[tpl_general]\r\nA=1\r\n[/tpl_general]\r\n"),
              "[tpl_general]\r\n    A=1\r\n[/tpl_general]\r\n\r\n");
    EXPECT_EQ(RelitEcrit("\xEF\xBB\xBF[tpl_general]\r\n[/tpl_general]\r\n", "UTF-8"), "[tpl_general]\r\n[/tpl_general]\r\n\r\n");
}

TEST(FormatQRB, LignesEtDecoupage)
{
    EnvironnementQRB env;
    struct Cas {
        const char* entree;
        const char* sortie;
    } cas[] = {
        // LF alone does not end a line: the whole file is one parameter.
        {"A=1\nB=2\n", "A=1\nB=2\r\n\r\n"},
        // CR alone ends a line; CR LF counts once.
        {"A=1\rB=2\r\n\r\nC=3", "A=1\r\nB=2\r\nC=3\r\n\r\n"},
        // Codes 0 to 32 trimmed at both ends, in the key and in the value.
        {"\x01\t A \x1f= \x02v\x7f \x05\r\n", "A=v\x7f\r\n\r\n"},
        // Blanks around "=" and a trailing comment.
        {"  Cle  =  valeur   /* note */  \r\n", "Cle=valeur   /* note */\r\n\r\n"},
        // No blank before "/*": the character before it is lost.
        {"Cle=abc/*x*/\r\n", "Cle=ab   /*x*/\r\n\r\n"},
        // A comment on a line of another kind is dropped.
        {"[tpl_a]\r\n[tpl_fml]{Z}=t[/tpl_fml]\r\n[/tpl_a] /* fin */\r\n",
         "[tpl_a]\r\n    [tpl_fml]{Z}=t[/tpl_fml]\r\n[/tpl_a]\r\n\r\n"},
        // Lines that are no kind, and stray closing lines, are dropped.
        {"rien\r\n[/tpl_b]\r\n[/tpl_groupe_x]\r\nX=1\r\n", "X=1\r\n\r\n"},
        // Lines of any length.
        {nullptr, nullptr},
    };
    for (const auto& c : cas) {
        if (!c.entree)
            continue;
        EXPECT_EQ(RelitEcrit(c.entree), c.sortie) << c.entree;
    }
    const std::string longue = "Cle=" + std::string(200000, 'x');
    EXPECT_EQ(RelitEcrit(longue + "\r\nB=1\r\n"), longue + "\r\nB=1\r\n\r\n");
}

TEST(FormatQRB, BlocsQualificatifsEtFermetures)
{
    EnvironnementQRB env;
    struct Cas {
        const char* entree;
        const char* sortie;
    } cas[] = {
        {"[tpl_onglet:Mon titre]\r\n[/tpl_onglet]\r\n", "[tpl_onglet:Mon titre]\r\n[/tpl_onglet]\r\n\r\n"},
        {"[tpl_contexte:FICHE]\r\n[/tpl_contexte]\r\n", "[tpl_contexte]\r\n[/tpl_contexte]\r\n\r\n"},
        {"[tpl_bloc_corps#12]\r\n[/tpl_bloc_corps]\r\n", "[tpl_bloc_corps]\r\n[/tpl_bloc_corps]\r\n\r\n"},
        // The closing test is a prefix test made before anything else, comment lines included.
        {"[tpl_bloc]\r\n/* a\r\n[/tpl_bloc_corps]\r\nX=1\r\n", "[tpl_bloc]\r\n[/tpl_bloc]\r\nX=1\r\n\r\n"},
        // A missing closing line: the block takes the rest of the file; the closing lines of
        // the blocks around it are dropped.
        {"[tpl_a]\r\n[tpl_b]\r\nX=1\r\n[/tpl_a]\r\nY=2\r\n",
         "[tpl_a]\r\n    [tpl_b]\r\n        X=1\r\n        Y=2\r\n    [/tpl_b]\r\n[/tpl_a]\r\n\r\n"},
        // Group and floating-container markers are written without indentation.
        {"[tpl_a]\r\n  [tpl_groupe]\r\n  [/tpl_groupe]\r\n  [/tpl_conteneur_flottant]\r\n[/tpl_a]\r\n",
         "[tpl_a]\r\n[tpl_groupe]\r\n[/tpl_groupe]\r\n[/tpl_conteneur_flottant]\r\n[/tpl_a]\r\n\r\n"},
        // A floating container, its settings, a missing "[/tpl_config]".
        {"[tpl_conteneur_flottant]\r\n[tpl_config]\r\nK=V=W\r\n", "[tpl_conteneur_flottant]\r\n[tpl_config]\r\n    K=V=W\r\n[/tpl_config]\r\n\r\n"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RelitEcrit(c.entree), c.sortie) << c.entree;
}

TEST(FormatQRB, Commentaires)
{
    EnvironnementQRB env;
    struct Cas {
        const char* entree;
        const char* sortie;
    } cas[] = {
        {"/* un */\r\n", "/* un */\r\n\r\n"},
        {"/* a\r\n  b\r\n c */\r\n", "/* a\r\nb\r\nc */\r\n\r\n"},
        // Depth: "/*" is tested before "*/" at each position ("/*/" counts +1 -1 = 0).
        {"/*/\r\nX=1\r\n", "/*/\r\nX=1\r\n\r\n"},
        {"/* /* */\r\nX=1\r\n*/\r\n", "/* /* */\r\nX=1\r\n*/\r\n\r\n"},
        // Blank lines stay inside an open comment.
        {"[tpl_a]\r\n/* a\r\n\r\n*/\r\n[/tpl_a]\r\n", "[tpl_a]\r\n    /* a\r\n\r\n*/\r\n[/tpl_a]\r\n\r\n"},
        // A comment still open at the end of the file is dropped.
        {"X=1\r\n/* ouvert\r\nY=2\r\n", "X=1\r\n\r\n"},
        // A line with a "/*" after its start is cut and never continues an open comment; an
        // entry keeps its text whole but is cut all the same.
        {"/* a\r\nK=v /* c */\r\nb */\r\n", "K=v   /* c */\r\n/* a\r\nb */\r\n\r\n"},
        {"/* a\r\n[tpl_fml]{Z}=x /* y */[/tpl_fml]\r\nb */\r\n",
         "[tpl_fml]{Z}=x /* y */[/tpl_fml]\r\n/* a\r\nb */\r\n\r\n"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RelitEcrit(c.entree), c.sortie) << c.entree;
}

TEST(FormatQRB, Entrees)
{
    EnvironnementQRB env;
    struct Cas {
        const char* ligne;
        const char* qualificatif;
        const char* texte;
    } cas[] = {
        {"[tpl_fml]{Z1}=[A] + [B][/tpl_fml]", "Z1", "[A] + [B]"},
        {"[tpl_fml] { Z1 } = x = y [/tpl_fml]", " Z1 ", "x = y"},
        {"[tpl_style]#ForcerRecalcul {Z}=1[/tpl_style]", "", "#ForcerRecalcul {Z}=1"},
        {"[tpl_format]sans egal[/tpl_format]", "", ""},
        {"[tpl_fml]{Z}=a /* b */ c[/tpl_fml]", "Z", "a /* b */ c"},
    };
    for (const auto& c : cas) {
        TStructureQRB d;
        d.ChargeTexte(std::string(c.ligne) + "\r\n");
        ASSERT_EQ(d.Elements.size(), 1u) << c.ligne;
        auto* e = static_cast<TParametreType2QRB*>(d.Elements[0].get());
        ASSERT_EQ(e->Type, QRB_ENTREE);
        EXPECT_EQ(e->Qualificatif, c.qualificatif) << c.ligne;
        EXPECT_EQ(e->Texte, c.texte) << c.ligne;
    }
    // Over several lines: joined without separator; a missing closing marker takes the rest.
    EXPECT_EQ(RelitEcrit("[tpl_fml]{Z}=a\r\n  b  \r\nc[/tpl_fml]\r\nX=1\r\n"), "[tpl_fml]{Z}=abc[/tpl_fml]\r\nX=1\r\n\r\n");
    EXPECT_EQ(RelitEcrit("[tpl_fml]{Z}=a\r\nX=1\r\n"), "[tpl_fml]{Z}=aX=1[/tpl_fml]\r\n\r\n");
    // Texts that the format could not give back as written keep their bytes.
    EXPECT_EQ(RelitEcrit("[tpl_fml]{}=abc[/tpl_fml]\r\n"), "[tpl_fml]{}=abc[/tpl_fml]\r\n\r\n");
    EXPECT_EQ(RelitEcrit("[tpl_fml]{Z}=a\r\nb[tpl_style]c[/tpl_fml]\r\nX=1\r\n"),
              "[tpl_fml]{Z}=ab[tpl_style]c[/tpl_fml]\r\nX=1\r\n\r\n");
    const std::string deux = RelitEcrit("[tpl_fml]{Z}=a\r\nb[tpl_style]c[/tpl_fml]\r\nX=1\r\n");
    EXPECT_EQ(RelitEcrit(deux), deux);
}

// Inputs whose saves changed at every round: the first save keeps what the reader took, and a
// second save of it gives the same bytes.
TEST(FormatQRB, UneSecondeSauvegardeEstIdentique)
{
    EnvironnementQRB env;
    struct Cas {
        const char* entree;
        const char* sortie;
        bool utf8 = false;
    } cas[] = {
        // An entry without closing marker took the block's closing line: written on one line,
        // it stays an entry that does not close the block.
        {"[tpl_a]\r\n    [tpl_fml]{x}=abc\r\n[/tpl_a]\r\n",
         "[tpl_a]\r\n    [tpl_fml]{x}=abc[/tpl_a][/tpl_fml]\r\n[/tpl_a]\r\n\r\n"},
        {"[tpl_a]\r\n[tpl_fml]{x}=a\r\n[tpl_groupe]\r\nb[/tpl_fml]\r\n[/tpl_a]\r\n",
         "[tpl_a]\r\n    [tpl_fml]{x}=a[tpl_groupe]b[/tpl_fml]\r\n[/tpl_a]\r\n\r\n"},
        // Markers that a removal joins are removed too.
        {"[tpl_fml]{x}=a[tpl_[tpl_fml]fml]b[/tpl_fml]\r\n", "[tpl_fml]{x}=ab[/tpl_fml]\r\n\r\n"},
        // Block names whose written header would read back as another line keep their header.
        {"[tpl_groupe:x]\r\nK=v\r\n[/tpl_groupe]\r\n", "[tpl_groupe:x]\r\n    K=v\r\n[/tpl_groupe]\r\n\r\n"},
        {"[tpl_fml:x]\r\n[/tpl_fml]\r\n", "[tpl_fml:x]\r\n[/tpl_fml]\r\n\r\n"},
        {"[tpl_\r\nK=v\r\n", "[tpl_\r\n    K=v\r\n[/tpl]\r\n\r\n"},
        // A damaged form end is a zone line that brackets would turn into the form's end: it
        // is written back as it was read.
        {"[tpl_a]\r\n[tpl_formulaire]\r\n[Z]\r\n[/tpl_formulaire\x9d\r\n[/tpl_a]\r\n",
         "[tpl_a]\r\n    [tpl_formulaire]\r\n        [Z]\r\n        [/tpl_formulaire\x9d\r\n        [/tpl_a]\r\n"
         "    [/tpl_formulaire]\r\n[/tpl_a]\r\n\r\n"},
        // A first key beginning with the bytes of a byte-order mark, in an 8-bit file.
        {" \xEF\xBB\xBF=1\r\n", "\xEF\xBB\xBF\xEF\xBB\xBF=1\r\n\r\n"},
        // A first block header beginning with them (written as it was read).
        {"\x01\xEF\xBB\xBF[tpl_", "\xEF\xBB\xBF\xEF\xBB\xBF[tpl_\r\n[/\xBB\xBF[tpl]\r\n\r\n"},
        // A form header that a removal turned into its own keyword.
        {"[tpl_formulaire:tpl_formtpl_formulaireulaire]\r\n[/tpl_formulaire]\r\n",
         "[tpl_formulaire]\r\n\r\n[/tpl_formulaire]\r\n\r\n"},
        // In a UTF-8 file, a standard language's code followed by blanks or control bytes is that
        // language's code, as the key is read: its text is 8-bit, in a parameter and a zone line.
        {"Texte|FR\x01=\xc3\r\n", "Texte|FR=?\r\n\r\n", true},
        {"Texte|FR =\xc3\xa9\r\n", "Texte|FR=\xc3\xa9\r\n\r\n", true},
        {"[tpl_formulaire]\r\n[Texte|FR\x01=\xc3]\r\n[/tpl_formulaire]\r\n",
         "[tpl_formulaire]\r\n    [Texte|FR\x01=?]\r\n[/tpl_formulaire]\r\n\r\n", true},
        // A line whose comment follows control bytes: what stays of the line is trimmed as a
        // line is, so that the written line reads back the same.
        {"[tpl_a\x02\x02 /* c */\r\nK=v\r\n[/tpl_a]\r\n", "[tpl_]\r\n    K=v\r\n[/tpl_]\r\n\r\n"},
    };
    for (const auto& c : cas) {
        env.FixeCharSet(c.utf8 ? "UTF-8" : "ISO-8859-15");
        EXPECT_EQ(RelitEcrit(c.entree), c.sortie) << c.entree;
        EXPECT_EQ(RelitEcrit(c.sortie), c.sortie) << c.entree;
    }
}

// Damaged lines of a UTF-8 file (control bytes in keys, bytes that are no UTF-8, placeholder
// words in texts): the first save keeps what the reader took, and a second save the same bytes.
TEST(FormatQRB, LignesAbimeesUTF8)
{
    EnvironnementQRB env("UTF-8");
    const std::string premier = RelitEcrit(Fixture("lignes-abimees-utf8.qrb"));
    EXPECT_EQ(premier, Fixture("lignes-abimees-utf8.attendu.qrb"));
    EXPECT_EQ(RelitEcrit(premier), premier);
}

// The words of a placeholder within a text of the file stay as they are, beside the texts of
// other languages that the save writes through placeholders.
TEST(FormatQRB, MotsDeMarqueurDansUnTexte)
{
    EnvironnementQRB env("UTF-8");
    for (const char* texte : {"[tpl_formulaire]\r\n    [Id=id-langue-utf8=,Texte|JA=\xd0\xbf]\r\n[/tpl_formulaire]\r\n\r\n",
                              "[tpl_formulaire]\r\n    [Id=id-langue-utf8=x#~%*&,Texte|JA=\xd0\xbf]\r\n"
                              "[/tpl_formulaire]\r\n\r\n",
                              "[tpl_a]\r\n    Texte|JA=id-langue-utf8=\xd0\xbf#~%*&\r\n[/tpl_a]\r\n\r\n"})
        EXPECT_EQ(RelitEcrit(texte), texte);
}

TEST(FormatQRB, Formulaires)
{
    EnvironnementQRB env;
    TStructureQRB d;
    d.ChargeTexte("[tpl_formulaire:ClasseCSS=c1,Hauteur=12,Seul]\r\n  [A=1]\r\n\r\n [/* x */]\r\n\t[/tpl_formulaire]\r\n");
    ASSERT_EQ(d.Elements.size(), 1u);
    auto* f = static_cast<TFormulaireQRB*>(d.Elements[0].get());
    EXPECT_EQ(f->Entete, "ClasseCSS=c1,Hauteur=12,Seul");
    ASSERT_EQ(f->ClesEntete.DonneNombre(), 3);
    EXPECT_EQ(*f->ClesEntete.DonneChaine(1), "Hauteur");
    EXPECT_EQ(*d.LitStyleFormulaire(f, "Hauteur"), "12");
    EXPECT_EQ(*d.LitStyleFormulaire(f, "Seul"), "");
    EXPECT_EQ(d.LitStyleFormulaire(f, "Absent"), nullptr);
    ASSERT_EQ(f->Lignes.DonneNombre(), 3);
    EXPECT_EQ(*f->Lignes.DonneChaine(1), "");
    EXPECT_EQ(*f->Lignes.DonneChaine(2), "/* x */");
    EXPECT_EQ(Contenu(d), "[tpl_formulaire:ClasseCSS=c1,Hauteur=12,Seul]\r\n    [A=1]\r\n    []\r\n    [/* x */]\r\n"
                          "[/tpl_formulaire]\r\n\r\n");
    // A form without closing line ends with the file; an empty new form gets one empty line.
    EXPECT_EQ(RelitEcrit("[tpl_formulaire]\r\n[A]"), "[tpl_formulaire]\r\n    [A]\r\n[/tpl_formulaire]\r\n\r\n");
    TStructureQRB vide;
    vide.Elements.push_back(std::make_unique<TFormulaireQRB>(&vide, nullptr));
    const std::string texte = Contenu(vide);
    EXPECT_EQ(texte, "[tpl_formulaire]\r\n\r\n[/tpl_formulaire]\r\n\r\n");
    EXPECT_EQ(RelitEcrit(texte), texte);
    EXPECT_EQ(RelitEcrit("[tpl_formulaire]\r\n    []\r\n[/tpl_formulaire]\r\n"),
              "[tpl_formulaire]\r\n    []\r\n[/tpl_formulaire]\r\n\r\n");
}

TEST(FormatQRB, ImbricationProfondeSansRecursion)
{
    EnvironnementQRB env;
    std::string texte;
    const int n = 20000;
    for (int i = 0; i < n; ++i)
        texte += "[tpl_a]\r\n";
    TStructureQRB d;
    d.ChargeTexte(texte);
    ASSERT_EQ(d.Elements.size(), 1u);
    TtplBlocQRB* b = Bloc(d.Elements[0].get());
    int profondeur = 1;
    while (!b->Enfants.empty()) {
        b = Bloc(b->Enfants[0].get());
        ++profondeur;
    }
    EXPECT_EQ(profondeur, n);
    EXPECT_EQ(d.TrouveBloc("tpl_a", 0)->ChercheBloc("tpl_x", false), nullptr);
    std::vector<TFormulaireQRB*> f;
    d.RecenseFormulaires(f);
    EXPECT_TRUE(f.empty());
}

TEST(FormatQRB, Utf8RelitEtReecritALOctetPres)
{
    EnvironnementQRB env("UTF-8");
    const std::string original = Fixture("utf8.qrb");
    ASSERT_FALSE(original.empty());
    TStructureQRB d;
    d.ChargeTexte(original);
    const std::string premier = Contenu(d);
    EXPECT_EQ(premier, original);
    // Saving again takes new identifiers and gives the same bytes.
    EXPECT_EQ(Contenu(d), original);
    EXPECT_EQ(RelitEcrit(premier), original);

    EXPECT_EQ(d.LitGeneral("Langue"), plat::Ansi("Français"));
    EXPECT_EQ(d.LitGeneral("Devise"), "'\xA4'");
    TtplBlocQRB* t = d.TrouveBloc("tpl_traitement", 0);
    EXPECT_EQ(d.LitConfig(t, "Texte|FR"), plat::Ansi("Bonjour à tous €"));
    bool trouve = false;
    EXPECT_EQ(d.LitConfig(t, "Texte|JA", &trouve), "");
    EXPECT_TRUE(trouve);
    EXPECT_EQ(d.LitConfigUTF8(t, "Texte|JA"), "\xe3\x81\x93\xe3\x82\x93\xe3\x81\xab\xe3\x81\xa1\xe3\x81\xaf");
    EXPECT_EQ(d.LitConfigUTF8(t, "BulleAide|ZH"), "\xe5\xb8\xae\xe5\x8a\xa9");
    // A language prefix inside a value names no language text.
    EXPECT_EQ(d.LitConfig(t, "Titre"), "Texte|XX=garde");
    TFormulaireQRB* f = d.TrouveFormulaire(t->ChercheBloc("tpl_contexte", true), 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(*f->Lignes.DonneChaine(0),
              plat::Ansi("Type=OBJET_LIBELLE_HTML,Id=L1,Texte|FR=Éric\\, Zoé,BulleAide|FR=aide,Left=10,Formule='%INHIBE%'"));
    EXPECT_EQ(*f->LignesUTF8.DonneChaine(0), "Texte|JA=\xe6\x97\xa5\xe6\x9c\xac%virgule%\xe8\xaa\x9e,"
                                            "BulleAide|AR=\xd9\x85\xd8\xb3\xd8\xa7\xd8\xb9\xd8\xaf\xd8\xa9");
    EXPECT_EQ(*f->LignesUTF8.DonneChaine(1), "");
    EXPECT_EQ(f->Lignes.DonneChaine(2)->find("KO"), std::string::npos);
}

TEST(FormatQRB, Utf8LigneDeZoneModifieeGardeSesTextes)
{
    EnvironnementQRB env("UTF-8");
    TStructureQRB d;
    d.ChargeTexte("[tpl_formulaire]\r\n    [Id=A,Texte|JA=\xe6\x97\xa5,Left=1]\r\n[/tpl_formulaire]\r\n");
    auto* f = static_cast<TFormulaireQRB*>(d.Elements[0].get());
    EXPECT_EQ(Contenu(d), "[tpl_formulaire]\r\n    [Id=A,Texte|JA=\xe6\x97\xa5,Left=1]\r\n[/tpl_formulaire]\r\n\r\n");
    // An editor adds a piece: the UTF-8 text goes behind the 8-bit pieces.
    *f->Lignes.DonneChaine(0) += ",Top=2";
    EXPECT_EQ(Contenu(d), "[tpl_formulaire]\r\n    [Id=A,Left=1,Top=2,Texte|JA=\xe6\x97\xa5]\r\n[/tpl_formulaire]\r\n\r\n");
}

// Which pieces of a UTF-8 zone line keep their UTF-8 form: a text key of another language,
// the prefix standing in the key (before the first "="), the code read without its blanks.
TEST(FormatQRB, Utf8PiecesDeZoneEnAutreLangue)
{
    EnvironnementQRB env("UTF-8");
    const struct {
        std::string piece;
        bool utf8;
    } cas[] = {
        {"Texte|JA=\xe6\x97\xa5", true},
        {"TexteBouton|ZH=b", true},
        {"BulleAide|AR=c", true},
        {"IndicateurSaisie|RU=d", true},
        {"Texte| JA =e", true},
        {"Texte|FR=f", false},
        {"Texte|EN=g", false},
        {"Titre=Texte|JA=h", false},
        {"Texte|JA", false},
        {"Legende|JA=i", false},
        {"X|Y=Texte|JA=j", false},
        {"Texte|JA=l|m=n", true},
    };
    for (const auto& c : cas) {
        TStructureQRB d;
        d.ChargeTexte("[tpl_formulaire]\r\n    [Id=A," + c.piece + ",Left=1]\r\n[/tpl_formulaire]\r\n");
        ASSERT_EQ(d.Elements.size(), 1u) << c.piece;
        auto* f = static_cast<TFormulaireQRB*>(d.Elements[0].get());
        ASSERT_EQ(f->LignesUTF8.DonneNombre(), 1) << c.piece;
        EXPECT_EQ(*f->LignesUTF8.DonneChaine(0), c.utf8 ? c.piece : "") << c.piece;
        EXPECT_EQ(*f->Lignes.DonneChaine(0), c.utf8 ? "Id=A,Left=1" : "Id=A," + c.piece + ",Left=1") << c.piece;
    }
}

TEST(FormatQRB, Utf8CaracteresHorsPageDeCode)
{
    EnvironnementQRB env("UTF-8");
    // A standard-language text goes through 8-bit text: accented letters survive, others not.
    const std::string r = RelitEcrit("Texte|FR=\xc3\xa9\xe6\x97\xa5\r\n");
    EXPECT_EQ(r, "Texte|FR=\xc3\xa9?\r\n\r\n");
    // "'¤'" is written "'%INHIBE%'" and read back as "'¤'".
    TStructureQRB d;
    d.EcritGeneral("Devise", "'\xA4'");
    EXPECT_EQ(Contenu(d), "[tpl_general]\r\n    Devise='%INHIBE%'\r\n[/tpl_general]\r\n\r\n");
    // 8-bit dossiers store it unchanged.
    env.FixeCharSet("ISO-8859-15");
    EXPECT_EQ(Contenu(d), "[tpl_general]\r\n    Devise='\xA4'\r\n[/tpl_general]\r\n\r\n");
}

TEST(FormatQRB, TextesAutreLangueDansUnDossier8Bits)
{
    EnvironnementQRB env("UTF-8");
    TStructureQRB d;
    d.ChargeTexte("Texte|JA=\xc3\xa9t\xc3\xa9 \xe6\x97\xa5\r\n");
    env.FixeCharSet("ISO-8859-15");
    // No placeholder reaches an 8-bit file: the UTF-8 text takes its place, byte for byte,
    // and reading the 8-bit file back keeps those bytes.
    const std::string ecrit = Contenu(d);
    EXPECT_EQ(ecrit, "Texte|JA=\xc3\xa9t\xc3\xa9 \xe6\x97\xa5\r\n\r\n");
    EXPECT_EQ(RelitEcrit(ecrit), ecrit);
}

TEST(FormatQRB, EnregistrementAtomique)
{
    EnvironnementQRB env;
    vttest::TempDir dir;
    const std::string chemin = (dir / "a.qrb").string();
    vttest::WriteBytes(chemin, "ANCIEN");
    TStructureQRB d;
    EXPECT_FALSE(d.ChargeFichier((dir / "absent.qrb").string()));
    EXPECT_EQ(d.NomFichier, (dir / "absent.qrb").string());
    EXPECT_TRUE(d.Elements.empty());
    d.EcritGeneral("A", "1");
    d.NomFichier = chemin;
    EXPECT_TRUE(d.EnregistreFichier());
    EXPECT_EQ(vttest::ReadBytes(chemin), "[tpl_general]\r\n    A=1\r\n[/tpl_general]\r\n\r\n");
    TStructureQRB relu;
    EXPECT_TRUE(relu.ChargeFichier(chemin));
    EXPECT_EQ(relu.LitGeneral("A"), "1");
    // A file that cannot be written is reported and nothing is left behind.
    d.NomFichier = (dir / "absent" / "b.qrb").string();
    EXPECT_FALSE(d.EnregistreFichier());
    d.NomFichier.clear();
    EXPECT_FALSE(d.EnregistreFichier());
}
