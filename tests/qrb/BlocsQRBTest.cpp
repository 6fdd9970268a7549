// Navigation and editing of blocks and documents.
#include <gtest/gtest.h>

#include "EnvironnementQRB.h"
#include "dossier/DossierOuvert.h"
#include "support/TestSupport.h"

namespace {

// A block read from text (its children parsed), owned by the document.
TtplBlocQRB* Premier(TStructureQRB& d, const std::string& texte)
{
    // The cast is unchecked, so the text must start with a block. The pointer stays valid only as
    // long as the document keeps that element.
    d.ChargeTexte(texte);
    return d.Elements.empty() ? nullptr : static_cast<TtplBlocQRB*>(d.Elements[0].get());
}

#pragma GCC diagnostic push
// GCC 12 reports a false overlap (-Wrestrict) in the std::string copies it inlines here.
#pragma GCC diagnostic ignored "-Wrestrict"
std::vector<std::string> NomsEnfants(const TtplBlocQRB& b)
{
    // Blocks are listed by Nom and parameters by Cle; other items become "#" and their type
    // number, so a comment line shows up as "#1".
    std::vector<std::string> r;
    for (const auto& e : b.Enfants) {
        if (e->Type == QRB_BLOC)
            r.push_back(static_cast<TtplBlocQRB*>(e.get())->Nom);
        else if (e->Type == QRB_PARAMETRE)
            r.push_back(static_cast<TParametreType1QRB*>(e.get())->Cle);
        else
            r.push_back("#" + std::to_string(e->Type));
    }
    return r;
}
#pragma GCC diagnostic pop

} // namespace

TEST(BlocsQRB, ParametresParOccurrence)
{
    EnvironnementQRB env;
    TStructureQRB d;
    // The direct children are parameter A, a comment, parameter B and a tpl_config block whose own
    // parameter must stay out of the block's counts.
    TtplBlocQRB* b = Premier(d, "[tpl_lien]\r\nNomCleLien=A\r\n/* c */\r\nNomCleLien=B\r\n[tpl_config]\r\nNomCle=X\r\n[/tpl_config]\r\n[/tpl_lien]\r\n");
    ASSERT_NE(b, nullptr);
    // Occurrences count from 0: A is 0, B is 1, and 2 is past the last, which reads as an empty
    // string.
    EXPECT_EQ(b->LitParametre("NomCleLien", 1), "B");
    EXPECT_EQ(b->LitParametre("NomCleLien", 2), "");
    EXPECT_EQ(b->LitParametre("NomCle", 0), "");   // parameters of child blocks never count
    // The key comes from the tpl_config child, which LitParametre on the block itself does not
    // look into.
    EXPECT_EQ(b->DonneNomCle(), "X");
    // Removing A moves B down to occurrence 0, so there is no occurrence 1 left and the second
    // removal returns false.
    EXPECT_TRUE(b->SupprimeParametre("NomCleLien", 0));
    EXPECT_EQ(b->LitParametre("NomCleLien", 0), "B");
    EXPECT_FALSE(b->SupprimeParametre("NomCleLien", 1));

    // Occurrence past the last: appended at the very end, the others unchanged.
    b->EcritParametre("NomCleLien", "  C  ", 3);
    // Asking for occurrence 3 leaves no gap: only B remained, so the new parameter becomes
    // occurrence 1. The leading "#1" is the comment that stood between A and B.
    EXPECT_EQ(NomsEnfants(*b), (std::vector<std::string>{"#1", "NomCleLien", "tpl_config", "NomCleLien"}));
    EXPECT_EQ(b->LitParametre("NomCleLien", 0), "B");
    EXPECT_EQ(b->LitParametre("NomCleLien", 1), "C");   // a new parameter stores its value trimmed
    b->EcritParametre("NomCleLien", "  D  ", 1);
    EXPECT_EQ(b->LitParametre("NomCleLien", 1), "  D  "); // an existing one keeps the blanks
    // A UTF-8 value on an existing parameter leaves its 8-bit value.
    b->EcritParametre("NomCleLien", "", 0, "\xe6\x97\xa5");
    // Going through the parameter object shows Valeur and ValeurUTF8 separately. The first
    // NomCleLien is now B.
    auto* p = d.TrouveParametre("tpl_lien", "NomCleLien");
    EXPECT_EQ(p->Valeur, "B");
    EXPECT_EQ(p->ValeurUTF8, "\xe6\x97\xa5");
    // A new Texte| parameter of a non-standard language keeps the UTF-8 value.
    b->EcritParametre("Texte|JA", "", 0, "\xe6\x97\xa5");
    p = d.TrouveParametre("tpl_lien", "Texte|JA");
    EXPECT_EQ(p->ValeurUTF8, "\xe6\x97\xa5");
    EXPECT_EQ(p->Valeur, "");
}

TEST(BlocsQRB, BlocsEnfantsEtInsertion)
{
    EnvironnementQRB env;
    TStructureQRB d;
    // N=1 sits three levels down but comes first in the text; N=2 is a direct child that comes
    // later. This tells a deep search from one limited to children.
    TtplBlocQRB* b = Premier(d, "[tpl_traitement]\r\n[tpl_classeur_onglets]\r\n[tpl_onglet]\r\n[tpl_requete]\r\nN=1\r\n"
                                "[/tpl_requete]\r\n[/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n[tpl_requete]\r\nN=2\r\n"
                                "[/tpl_requete]\r\n[/tpl_traitement]\r\n");
    // With false the search goes down into each child before moving to the next, so it meets N=1
    // first. With true it looks at direct children only and finds N=2.
    EXPECT_EQ(b->ChercheBloc("tpl_requete", false)->LitParametre("N"), "1");
    EXPECT_EQ(b->ChercheBloc("tpl_requete", true)->LitParametre("N"), "2");
    // Only direct children count here, and the tab is a grandchild. The argument may list several
    // names separated by semicolons, of which one match is enough.
    EXPECT_FALSE(b->ContientBloc("tpl_onglet"));
    EXPECT_TRUE(b->ContientBloc("tpl_x;tpl_requete"));
    EXPECT_EQ(b->DonneIndexBloc("tpl_requete"), 1);
    EXPECT_EQ(b->DonneIndexBloc("tpl_x"), -1);
    EXPECT_TRUE(b->ChercheBloc("tpl_onglet", false)->EstOngletTraitement());
    EXPECT_TRUE(b->ChercheBloc("tpl_classeur_onglets", true)->EstClasseurOngletsTraitement());

    TStructureQRB d2;
    TtplBlocQRB* c = Premier(d2, "[tpl_bloc]\r\n[tpl_config]\r\n[/tpl_config]\r\n[tpl_colonne]\r\n[/tpl_colonne]\r\n"
                                 "[tpl_colonne]\r\n[/tpl_colonne]\r\n[tpl_requete]\r\n[/tpl_requete]\r\n[/tpl_bloc]\r\n");
    // The children start as tpl_config 0, tpl_colonne 1 and 2, tpl_requete 3. The new block goes
    // after the last tpl_colonne, hence index 3. The parent takes ownership of the block it is
    // given.
    c->InsereBlocApres(new TtplBlocQRB("tpl_A", &d2, c), "tpl_colonne,tpl_config");
    EXPECT_EQ(c->DonneIndexBloc("tpl_A"), 3);
    // No tpl_aide exists, so the other name in the list decides: right after tpl_config, at index
    // 1.
    c->InsereBlocApres(new TtplBlocQRB("tpl_B", &d2, c), "tpl_aide,tpl_config");
    EXPECT_EQ(c->DonneIndexBloc("tpl_B"), 1);
    // When no listed name is found, the block goes after the first child, which pushes tpl_B to
    // index 2.
    c->InsereBlocApres(new TtplBlocQRB("tpl_C", &d2, c), "tpl_aide");
    EXPECT_EQ(c->DonneIndexBloc("tpl_C"), 1);
    // A block without children takes the item as its only child.
    TtplBlocQRB vide("tpl_vide", &d2, nullptr);
    vide.InsereBlocApres(new TtplBlocQRB("tpl_D", &d2, &vide), "tpl_config");
    EXPECT_EQ(vide.DonneIndexBloc("tpl_D"), 0);

    // Both tpl_colonne blocks go in one call, and the remaining children keep their relative
    // order.
    c->SupprimeBlocs("tpl_colonne");
    EXPECT_EQ(NomsEnfants(*c), (std::vector<std::string>{"tpl_config", "tpl_C", "tpl_B", "tpl_A", "tpl_requete"}));
    TtplBlocQRB etranger("tpl_E", &d2, nullptr);
    c->SupprimeEnfant(&etranger);   // not a child: nothing happens
    c->SupprimeEnfant(c->ChercheBloc("tpl_B", true));
    EXPECT_EQ(c->DonneIndexBloc("tpl_B"), -1);
    EXPECT_EQ(c->Enfants.size(), 4u);
}

TEST(BlocsQRB, ReglagesDuBloc)
{
    EnvironnementQRB env;
    TStructureQRB d;
    TtplBlocQRB* t = Premier(d, "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=douze\r\nClasseCSSPrincipale=\r\n"
                                "[/tpl_config]\r\nNomFichier=x.qrb\r\n[tpl_traitement]\r\n[/tpl_traitement]\r\n[/tpl_traitement]\r\n");
    // A type that is no number is read as absent, and the document still loads and saves.
    EXPECT_EQ(t->DonneTypeTraitement(), -1);
    // The unreadable type carries over to the page type as -1, which differs from the 100 that a
    // document without blocks gives.
    EXPECT_EQ(d.DonneTypePage(), -1);
    EXPECT_FALSE(d.EstPageStandard());
    EXPECT_FALSE(d.ContientTypeTraitement(0));
    EXPECT_EQ(d.TrouveTraitementFormStandard(), nullptr);
    EXPECT_FALSE(Contenu(d).empty());
    EXPECT_EQ(t->DonneClasseCSSPrincipale(), "");
    // The block has a NomFichier parameter, yet the external file name is empty because the block
    // is not a tpl_qrb_externe.
    EXPECT_EQ(t->DonneNomFichierExterne(), "");
    TtplBlocQRB* interne = t->ChercheBloc("tpl_traitement", true);
    // The ancestor search starts at the parent, never at the block itself, so the outer screen
    // finds none although its own name matches. DonneRacine, by contrast, returns the block itself
    // when it has no parent.
    EXPECT_EQ(interne->TrouveAncetre("tpl_traitement"), t);
    EXPECT_EQ(t->TrouveAncetre("tpl_traitement"), nullptr);
    EXPECT_EQ(interne->DonneRacine(), t);
    EXPECT_EQ(t->DonneRacine(), t);

    TtplBlocQRB externe("tpl_qrb_externe", &d, nullptr);
    externe.EcritNomFichierExterne("a/b.qrb");
    EXPECT_EQ(externe.DonneNomFichierExterne(), "a/b.qrb");
    // On any other kind of block the write is ignored, so the existing NomFichier keeps its value.
    t->EcritNomFichierExterne("rien");
    EXPECT_EQ(t->LitParametre("NomFichier"), "x.qrb");
}

TEST(BlocsQRB, ReglagesDuDocument)
{
    EnvironnementQRB env;
    TStructureQRB d;
    d.ChargeTexte("[tpl_traitement]\r\n[/tpl_traitement]\r\n");
    // Nothing to remove yet, so the call returns false. The EcritGeneral that follows has to
    // create tpl_general, and places it ahead of the screen.
    EXPECT_FALSE(d.SupprimeGeneral("Impression"));
    d.EcritGeneral("Impression", "1");
    ASSERT_EQ(d.Elements.size(), 2u);
    EXPECT_EQ(static_cast<TtplBlocQRB*>(d.Elements[0].get())->Nom, "tpl_general");
    // Reading the written text into a second document checks that the setting survives a save and
    // that loading fills the Impression member.
    TStructureQRB relu;
    relu.ChargeTexte(Contenu(d));
    EXPECT_TRUE(relu.Impression);
    EXPECT_TRUE(d.SupprimeGeneral("Impression"));
    EXPECT_FALSE(d.SupprimeGeneral("Impression"));

    TtplBlocQRB* t = d.TrouveBloc("tpl_traitement", 0);
    // Gives the screen a child before EcritConfig has to create tpl_config, which is expected at
    // index 0.
    t->Enfants.push_back(std::make_unique<TParametreType1QRB>("Avant", &d, "1", "", t));
    d.EcritConfig(t, "TypeTraitement", "6");
    EXPECT_EQ(t->DonneIndexBloc("tpl_config"), 0);
    EXPECT_EQ(d.LitConfig(t, "TypeTraitement"), "6");
    // A second write of the same key replaces the value in place, so tpl_config still holds a
    // single parameter.
    d.EcritConfig(t, "TypeTraitement", "3");
    EXPECT_EQ(t->ChercheBloc("tpl_config", true)->Enfants.size(), 1u);
    // Type 3 gives page type 100, the same as an empty document, whereas type 6 is returned
    // unchanged.
    EXPECT_EQ(d.DonneTypePage(), 100);
    d.EcritConfig(t, "TypeTraitement", "6");
    EXPECT_EQ(d.DonneTypePage(), 6);
    d.EcritConfig(nullptr, "A", "B");
    // Starts at true so that the check below proves LitConfig itself reset it. With a null block
    // the write is dropped and the read finds nothing.
    bool trouve = true;
    EXPECT_EQ(d.LitConfig(nullptr, "A", &trouve), "");
    EXPECT_FALSE(trouve);

    TStructureQRB sans;
    EXPECT_EQ(sans.DonneTypePage(), 100);
    EXPECT_FALSE(sans.EstPageStandard());
    EXPECT_EQ(sans.TrouveFormulaire(nullptr, 0), nullptr);
    EXPECT_EQ(sans.PremierFormulaire(nullptr), nullptr);
    EXPECT_EQ(sans.TrouveSousBloc(nullptr, "x", 0), nullptr);
}

TEST(BlocsQRB, CompteurPartageDesRecherches)
{
    EnvironnementQRB env;
    TStructureQRB d;
    // Screen UN holds four forms: one direct, T in a template, C in a context and O in a tab.
    // Screen DEUX sits in a top-level tab, and a third screen sits in tpl_autre.
    d.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nNomCle=UN\r\nTypeTraitement=1\r\n[/tpl_config]\r\n"
                  "[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[tpl_template]\r\n[tpl_formulaire:T]\r\n[/tpl_formulaire]\r\n[/tpl_template]\r\n"
                  "[tpl_contexte]\r\n[tpl_formulaire:C]\r\n[/tpl_formulaire]\r\n[/tpl_contexte]\r\n"
                  "[tpl_classeur_onglets]\r\n[tpl_onglet:O]\r\n[tpl_formulaire:O]\r\n[/tpl_formulaire]\r\n[/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n"
                  "[/tpl_traitement]\r\n"
                  "[tpl_classeur_onglets]\r\n[tpl_onglet:A]\r\n[tpl_traitement]\r\n[tpl_config]\r\nNomCle=DEUX\r\nTypeTraitement=2\r\n"
                  "[/tpl_config]\r\n[/tpl_traitement]\r\n[/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n"
                  "[tpl_autre]\r\n[tpl_traitement]\r\n[/tpl_traitement]\r\n[/tpl_autre]\r\n");
    // The occurrence count carries on from the top level into tab sets and tabs, so DEUX is number
    // 1. Blocks such as tpl_autre are not entered, so there is no number 2.
    TtplBlocQRB* deux = d.TrouveBloc("tpl_traitement", 1);
    ASSERT_NE(deux, nullptr);
    EXPECT_EQ(deux->DonneNomCle(), "DEUX");
    EXPECT_EQ(d.TrouveBloc("tpl_traitement", 2), nullptr);
    EXPECT_EQ(d.TrouveTraitement("DEUX"), deux);
    EXPECT_EQ(d.TrouveTraitement(""), nullptr);
    // UN, of type 1, comes first but is passed over in favour of DEUX, of type 2.
    EXPECT_EQ(d.TrouveTraitementFormStandard(), deux);
    EXPECT_TRUE(d.ContientTypeTraitement(2));
    EXPECT_TRUE(d.EstPageStandard());

    TtplBlocQRB* un = d.TrouveBloc("tpl_traitement", 0);
    EXPECT_EQ(d.TrouveFormulaire(un, 0)->Entete, "");
    EXPECT_EQ(d.TrouveFormulaire(un, 1)->Entete, "T");
    EXPECT_EQ(d.TrouveFormulaire(un, 2)->Entete, "O");   // forms of a context are not counted
    EXPECT_EQ(d.TrouveFormulaire(un, 3), nullptr);
    EXPECT_EQ(d.PremierFormulaire(un)->Entete, "");
    // With true only the direct form counts; with false all descendants do, including C, which
    // TrouveFormulaire skips.
    EXPECT_EQ(un->CompteFormulaires(true), 1);
    EXPECT_EQ(un->CompteFormulaires(false), 4);
    std::vector<TFormulaireQRB*> tous;
    d.RecenseFormulaires(tous);
    ASSERT_EQ(tous.size(), 4u);
    // The census follows document order and includes contexts: the unnamed form, T, C, then O.
    EXPECT_EQ(tous[2]->Entete, "C");
    EXPECT_TRUE(d.ContientBloc("tpl_onglet"));
    EXPECT_FALSE(d.ContientBloc("tpl_formulaire"));
    const std::string deuxNom = "DEUX";
    // A null key accepts the first block of that name. This lookup does not enter tabs, so DEUX is
    // not found.
    EXPECT_EQ(d.TrouveBlocNomCle(nullptr, "tpl_traitement", nullptr), un);
    EXPECT_EQ(d.TrouveBlocNomCle(nullptr, "tpl_traitement", &deuxNom), nullptr);
    // The name only has to contain the given text: "onglet" matches tpl_classeur_onglets.
    EXPECT_EQ(d.TrouveSousBlocContenant(un, "onglet", 0)->Nom, "tpl_classeur_onglets");
    EXPECT_EQ(d.TrouveSousBloc(un, "tpl_config", 1), nullptr);
}

TEST(BlocsQRB, RecherchesDansDesOngletsTresProfonds)
{
    // Tab sets and tabs nested 100,000 deep around a screen whose form is under 100,000
    // templates: every lookup that walks tabs and templates reaches them without recursion.
    EnvironnementQRB env;
    // Each turn of the first loop opens two levels, hence 100,000 for 50,000 turns; the templates
    // open one level a turn and need 2 * n turns.
    constexpr int n = 50000;
    std::string t;
    for (int i = 0; i < n; ++i)
        t += "[tpl_classeur_onglets]\r\n[tpl_onglet]\r\n";
    t += "[tpl_traitement]\r\n[tpl_config]\r\nNomCle=FOND\r\nTypeTraitement=2\r\n[/tpl_config]\r\n";
    for (int i = 0; i < 2 * n; ++i)
        t += "[tpl_template]\r\n";
    t += "[tpl_formulaire:F]\r\n[/tpl_formulaire]\r\n";
    for (int i = 0; i < 2 * n; ++i)
        t += "[/tpl_template]\r\n";
    t += "[/tpl_traitement]\r\n";
    for (int i = 0; i < n; ++i)
        t += "[/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n";
    // The tree is about 200,000 levels deep and is destroyed at the end of the test, so freeing it
    // must not exhaust the stack either.
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte(t));
    TtplBlocQRB* ecran = d.TrouveBloc("tpl_traitement", 0);
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->DonneNomCle(), "FOND");
    // A lookup that fails has to walk the tabs to the end, which an early match would not require.
    EXPECT_EQ(d.TrouveBloc("tpl_traitement", 1), nullptr);
    EXPECT_EQ(d.TrouveBloc("tpl_general", 0), nullptr);
    EXPECT_EQ(d.TrouveTraitement("FOND"), ecran);
    EXPECT_TRUE(d.ContientTypeTraitement(2));
    EXPECT_FALSE(d.ContientTypeTraitement(3));
    ASSERT_NE(d.TrouveFormulaire(ecran, 0), nullptr);
    EXPECT_EQ(d.TrouveFormulaire(ecran, 0)->Entete, "F");
    EXPECT_EQ(d.TrouveFormulaire(ecran, 1), nullptr);
}

TEST(BlocsQRB, ContextesEtRequete)
{
    EnvironnementQRB env;
    TStructureQRB d;
    TtplBlocQRB* t = Premier(d, "[tpl_traitement]\r\n[tpl_contexte]\r\n[tpl_config]\r\nTypeContexte=1\r\nNomCle=A\r\n[/tpl_config]\r\n"
                                "[/tpl_contexte]\r\n[tpl_contexte]\r\n[tpl_config]\r\nTypeContexte=2\r\n[/tpl_config]\r\n[/tpl_contexte]\r\n"
                                "[tpl_contexte]\r\n[tpl_config]\r\nTypeContexte=1\r\n[/tpl_config]\r\n[/tpl_contexte]\r\n"
                                "Table=T   /* c */\r\nTexte|JA=x\r\n[/tpl_traitement]\r\n");
    TListeStrings noms;
    d.RecenseContextesType1(t, noms);
    // The type 2 context is left out, while the type 1 context without a key still takes an entry,
    // as an empty string.
    ASSERT_EQ(noms.DonneNombre(), 2);
    EXPECT_EQ(*noms.DonneChaine(0), "A");
    EXPECT_EQ(*noms.DonneChaine(1), "");
    // The caller owns the returned block. It takes the screen's parameters but not its contexts,
    // and the comment after a value is kept with its spacing.
    std::unique_ptr<TtplBlocQRB> r(d.CreeBlocRequete(t));
    EXPECT_EQ(r->Nom, "tpl_requete");
    std::string texte;
    r->Ecrit(texte);
    EXPECT_EQ(texte, "[tpl_requete]\r\n    Table=T   /* c */\r\n    Texte|JA=x\r\n[/tpl_requete]\r\n");
}

TEST(BlocsQRB, FichiersDuDossier)
{
    EnvironnementQRB env;
    vttest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "system" / "config" / "sous");
    vttest::WriteBytes(dir.path() / "system" / "config" / "sous" / "page.qrb", "A=1\r\n");
    TDossierOuvert dossier(dir.str(), dir.str(), "d");
    // ChargeFichierConfig resolves names under system/config of the dossier that this global
    // designates.
    DossierOuvert = &dossier;
    TStructureQRB d;
    EXPECT_TRUE(d.ChargeFichierConfig("sous/page.qrb"));
    EXPECT_EQ(d.DonneNomRelatif(), "sous/page.qrb");
    EXPECT_FALSE(d.ChargeFichierConfig("absent.qrb"));
    // The dossier is a local object, so the global must be cleared before it goes out of scope or
    // it would dangle for later tests.
    DossierOuvert = nullptr;
}
