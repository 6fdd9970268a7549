// The HTML memo zone: its line, its inspector rows, its copy and its refresh rules.
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "EnvironnementZones.h"
#include "FauxInspecteur.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLMemo.h"

namespace {
using namespace plat::litteraux;

// The buttons of a new memo, in the order the toolbar object gives them back. The lines expected
// below depend on that order.
const std::string BoutonsDefaut = "gras;italique;souligne;barre;aligne-gauche;aligne-droite;aligne-centre;"
                                  "aligne-justifie;nom-police;taille-police;couleur-encre;couleur-fond;puce-simple;"
                                  "puce-numerotee";

// Builds the smallest screen text a memo needs: a processing block with its type and an empty
// form, preceded by a general block when it is a print layout.
std::string Ecran(int typeTraitement, bool impression = false)
{
    // The explicit std::string makes the + below join strings; two bare literals could not be
    // added.
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
           "\n    [/tpl_config]\n    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
           "    [/tpl_contexte]\n[/tpl_traitement]\n";
}

// Holds a screen, a window and a registry that makes fake controls, so the memo can be tested
// without real ones.
class ZoneMemo : public ::testing::Test {
protected:
    // 1003 is the type a memo returns from DonneType. Registered under it, the double is what
    // CreeControle gets.
    ZoneMemo() { registre.InscritControle(1003, &FabriqueDouble<FauxControle>); }
    // Replaces the whole document, so call it before Memo(): a block obtained earlier belongs to
    // the document just freed.
    void Charge(int typeTraitement, bool impression = false) { doc = Document(Ecran(typeTraitement, impression)); }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // The order is the one the tests rely on: constructor, identifier, then control. Checks on the
    // bare constructor build the zone themselves instead.
    std::unique_ptr<TZoneTypeHTMLMemo> Memo(bool nouvelle = false)
    {
        auto z = std::make_unique<TZoneTypeHTMLMemo>(fenetre.DonneStructure(), Traitement(), nouvelle);
        z->Id = "CLIENT.NOTE";
        z->CreeControle(&fenetre, 15, 30, 200, 80);
        return z;
    }
    // EcritLigneZone appends to the text it is given, so each call starts from an empty one. The
    // two spaces are the indent expected at the start of the lines.
    static std::string Ligne(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "  ");
        return t;
    }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran(2));
    FausseFenetre fenetre;
    TRegistreZones registre;
    // Declared after registre, so it is destroyed before the registry it points to.
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
};

TEST_F(ZoneMemo, WholeLines)
{
    // The control is made at 15, 30 but the line says Left=10, Top=30: only the left differs from
    // what was passed to CreeControle.
    const std::string debut = "  [Type=OBJET_MEMO_HTML,Id=CLIENT.NOTE,Left=10,Top=30,Width=200,Height=80";
    struct Cas {
        const char* nom;
        void (*regle)(TZoneTypeHTMLMemo&);
        std::string fin;
    };
    // The resized height is written only with its flag and a height other than the unset one.
    // BoutonsHTML and PositionPaletteMemo are written even when empty, so an empty toolbar can be
    // told from the default one.
    const Cas cas[] = {
        {"defaults", [](TZoneTypeHTMLMemo&) {}, ",BoutonsHTML=" + BoutonsDefaut + ",PositionPaletteMemo=Flottant]"},
        {"resized", [](TZoneTypeHTMLMemo& z) { z.MemoARedimensionner = true; z.MemoHauteurRedimensionnee = 250; },
         ",MemoARedimensionner=Oui,MemoHauteurRedimensionnee=250,BoutonsHTML=" + BoutonsDefaut +
             ",PositionPaletteMemo=Flottant]"},
        {"resized without height",
         [](TZoneTypeHTMLMemo& z) { z.MemoARedimensionner = true; },
         ",MemoARedimensionner=Oui,BoutonsHTML=" + BoutonsDefaut + ",PositionPaletteMemo=Flottant]"},
        {"height without the flag", [](TZoneTypeHTMLMemo& z) { z.MemoHauteurRedimensionnee = 250; },
         ",BoutonsHTML=" + BoutonsDefaut + ",PositionPaletteMemo=Flottant]"},
        {"no button", [](TZoneTypeHTMLMemo& z) { z.BoutonsHTML->LitListeBoutons(""); },
         ",BoutonsHTML=,PositionPaletteMemo=Flottant]"},
        {"some buttons, toolbar above",
         [](TZoneTypeHTMLMemo& z) {
             // Given as "smiley;gras", written as "gras;smiley": the toolbar keeps its own order,
             // not that of the text.
             z.BoutonsHTML->LitListeBoutons("smiley;gras");
             z.PositionPaletteMemo = "Haut";
         },
         ",BoutonsHTML=gras;smiley,PositionPaletteMemo=Haut]"},
        {"empty position", [](TZoneTypeHTMLMemo& z) { z.PositionPaletteMemo.clear(); },
         ",BoutonsHTML=" + BoutonsDefaut + ",PositionPaletteMemo=]"},
        {"flags",
         [](TZoneTypeHTMLMemo& z) {
             // The three flags are not written alike: InhiberSiFormulaireNON gives "1", the other
             // two give "Oui".
             z.InhiberSiFormulaireNON = z.AffichageDansFenetreSeparee = z.LectureSeule = true;
         },
         ",BoutonsHTML=" + BoutonsDefaut +
             ",PositionPaletteMemo=Flottant,InhiberSiFormulaireNON=1,AffichageDansFenetreSeparee=Oui,"
             "LectureSeule=Oui]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto z = Memo();
        c.regle(*z);
        EXPECT_EQ(Ligne(*z), debut + c.fin + "\r\n");
    }
}

// The same memo in an 8-bit and in a UTF-8 dossier: the line is the same in memory, the other
// language's tool tip goes through the document's placeholder.
TEST_F(ZoneMemo, WholeLineInEitherCharset)
{
    for (const char* charset : {"ISO-8859-15", "UTF-8"}) {
        SCOPED_TRACE(charset);
        // A second environment with two languages, living for one turn of the loop; the screen is
        // loaded again under it.
        EnvironnementZones dossier({"FR", "RU"}, charset);
        Charge(3);
        auto z = Memo();
        *z->BulleAide->DonneChaine(0) = plat::Ansi("Réponse, [libre]");
        *z->BulleAideUTF8->DonneChaine(0) = "\xD0\x9E\xD1\x82";
        z->LectureSeule = true;
        const std::string ligne = Ligne(*z);
        // One translation exactly, and a guard for the begin() read just below.
        ASSERT_EQ(doc->Traductions.size(), 1u);
        // The French text stands in the line with its comma and brackets escaped. The Russian one
        // is kept in doc->Traductions, and the line holds only its key followed by a fixed marker.
        EXPECT_EQ(ligne, "  [Type=OBJET_MEMO_HTML,Id=CLIENT.NOTE,BulleAide|FR=" + plat::Ansi("Réponse\\, \\[libre\\]") +
                             ",id-langue-utf8=" + doc->Traductions.begin()->first +
                             "#~%*&,Left=10,Top=30,Width=200,Height=80,BoutonsHTML=" + BoutonsDefaut +
                             ",PositionPaletteMemo=Flottant,LectureSeule=Oui]\r\n");
    }
}

TEST_F(ZoneMemo, SeparateWindowOnlyForAMemoDrawnOnAMultiLineForm)
{
    struct Cas {
        int typeTraitement;
        bool nouvelle, attendu;
    };
    // Both conditions are needed: type 3 and a zone being drawn. Each of the three other cases
    // breaks at least one of them.
    for (const Cas& c : {Cas{3, true, true}, Cas{2, true, false}, Cas{3, false, false}, Cas{5, true, false}}) {
        Charge(c.typeTraitement);
        // Built without a control, to see what the constructor alone sets.
        TZoneTypeHTMLMemo z(fenetre.DonneStructure(), Traitement(), c.nouvelle);
        EXPECT_EQ(z.AffichageDansFenetreSeparee, c.attendu) << c.typeTraitement << " " << c.nouvelle;
        EXPECT_EQ(z.DonneType(), 1003);
        EXPECT_EQ(z.LargeurMinimale, 100);
        EXPECT_EQ(z.HauteurMinimale, 10);
        // The position is still empty at this point; "Flottant" arrives with the control, as the
        // next test checks.
        EXPECT_EQ(z.PositionPaletteMemo, "");
        EXPECT_EQ(z.BoutonsHTML->DonneListeBoutons(), BoutonsDefaut);
    }
    // The registry's factory makes the zone of a line.
    Charge(3);
    // A zone made by the factory counts as read, not drawn. The type is 3 again, so a separate
    // window here would mean that the factory passed it as new.
    std::unique_ptr<TTableauZoneType> lu(TZoneTypeHTMLMemo::Fabrique(fenetre.DonneStructure(), Traitement()));
    EXPECT_FALSE(static_cast<TZoneTypeHTMLMemo&>(*lu).AffichageDansFenetreSeparee);
}

TEST_F(ZoneMemo, ControlShowsTheFieldAndTheToolbarFloats)
{
    auto z = Memo();
    ASSERT_NE(z->DonneControle(), nullptr);
    // The control points back to its zone, so the two must agree on who owns whom.
    EXPECT_EQ(z->DonneControle()->Zone, z.get());
    EXPECT_EQ(z->ComposantProprietaire, &fenetre);
    EXPECT_EQ(z->PositionPaletteMemo, "Flottant");
    EXPECT_FALSE(static_cast<FauxControle*>(z->DonneControle())->marqueur);
    TZoneTypeHTMLMemo mobile(fenetre.DonneStructure(), Traitement(), false);
    // Has to be set before CreeControle, which passes it on to the control while making it.
    mobile.MobileOk = true;
    mobile.CreeControle(&fenetre, 5, 0, 100, 20);
    EXPECT_TRUE(static_cast<FauxControle*>(mobile.DonneControle())->marqueur);
}

TEST_F(ZoneMemo, CopyKeepsSettingsToolbarAndItsPosition)
{
    auto source = Memo();
    source->MemoARedimensionner = true;
    source->MemoHauteurRedimensionnee = 120;
    source->LectureSeule = true;
    source->AffichageDansFenetreSeparee = true;
    source->PositionPaletteMemo = "Haut";
    source->BoutonsHTML->LitListeBoutons("gras;image");
    // The margins belong to the control and not to the zone, so the copy has to fetch them from
    // the source's control.
    source->DonneControle()->AffecteMarges(3, 3, 3, 3);
    TZoneTypeHTMLMemo copie(*source, &fenetre, 40, 50, 200, 80, "CLIENT.NOTE2");
    EXPECT_EQ(copie.Id, "CLIENT.NOTE2");
    EXPECT_TRUE(copie.MemoARedimensionner);
    EXPECT_EQ(copie.MemoHauteurRedimensionnee, 120);
    EXPECT_TRUE(copie.LectureSeule);
    EXPECT_TRUE(copie.AffichageDansFenetreSeparee);
    EXPECT_EQ(copie.PositionPaletteMemo, "Haut");
    // Two toolbars, not one shared: otherwise editing the copy's buttons would change the source.
    EXPECT_NE(copie.BoutonsHTML.get(), source->BoutonsHTML.get());
    EXPECT_EQ(copie.BoutonsHTML->DonneListeBoutons(), "gras;image");
    ASSERT_NE(copie.DonneControle(), nullptr);
    EXPECT_EQ(copie.DonneControle()->MargeGauche, 3);
    // An empty new identifier keeps the source's; without an owner there is no control.
    TZoneTypeHTMLMemo sans(*source, nullptr, 0, 0, 10, 10, "");
    EXPECT_EQ(sans.Id, "CLIENT.NOTE");
    EXPECT_EQ(sans.DonneControle(), nullptr);
    // No control was made here, so the position must come from the source itself and not from a
    // default set along with the control.
    EXPECT_EQ(sans.PositionPaletteMemo, "Haut");
}

TEST_F(ZoneMemo, RefreshLeavesListColumnsAndPrintLayoutsAlone)
{
    struct Cas {
        std::string texte;
        bool touche;
    };
    // In turn: a block outside a processing, as for a list column; a print layout; an ordinary
    // form. Only the last may be touched.
    for (const Cas& c : {Cas{"[tpl_bloc]\n[/tpl_bloc]\n", false}, Cas{Ecran(2, true), false}, Cas{Ecran(2), true}}) {
        doc = Document(c.texte);
        TtplBlocQRB* bloc = doc->TrouveBloc("tpl_traitement", 0);
        // The first text has no processing block, so its plain block is used instead.
        if (!bloc)
            bloc = doc->TrouveBloc("tpl_bloc", 0);
        TZoneTypeHTMLMemo z(fenetre.DonneStructure(), bloc, false);
        z.CreeControle(&fenetre, 5, 0, 100, 20);
        // Makes an effective refresh hide the control, so visibility tells the cases apart as well
        // as the placement count.
        z.Systeme = true;
        auto* c0 = static_cast<FauxControle*>(z.DonneControle());
        // Making the control may already have placed it, so only a change from this count matters.
        const int placements = c0->placements;
        z.ActualiseControle(true);
        EXPECT_EQ(c0->placements != placements, c.touche) << c.texte;
        EXPECT_EQ(c0->visible, !c.touche) << c.texte;
    }
}

// Keeps the CSS class row itself as the last one. If that row is missing the whole list is
// returned, and the comparison fails.
std::vector<LigneVue> LignesPropres(const std::vector<LigneVue>& vues)
{
    // The rows up to the CSS class row (the common rows after it are tested with the base).
    std::vector<LigneVue> r;
    for (const LigneVue& v : vues) {
        r.push_back(v);
        if (v.libelle == plat::Ansi("Classe CSS spécifique"))
            break;
    }
    return r;
}

TEST_F(ZoneMemo, InspectorRowsPerFormKind)
{
    const std::string lecture = "Lecture seule";
    const std::string ignorer = plat::Ansi("Ignorer inhiberSi appliqué au formulaire (y compris droits)");
    const std::string oui = "combo:Oui;Non";
    struct Cas {
        int typeTraitement;
        std::vector<LigneVue> attendu;
    };
    // The rows common to the four form kinds; the middle ones are added per case by avec.
    const std::vector<LigneVue> tete = {
        {"...IdZone", "Identifiant", "CLIENT.NOTE"},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"...BoutonsMemoHTML", "Boutons palette", "gras;image"},
        {"combo:Haut;Flottant", "Position palette", "Flottant"},
        {oui, plat::Ansi("Affichage dans fenêtre séparée"), "Non"},
    };
    const LigneVue classe{"...StyleAssocie", plat::Ansi("Classe CSS spécifique"), ""};
    // Works on a copy of tete, so the cases do not add rows to one another.
    auto avec = [&](std::vector<LigneVue> milieu) {
        std::vector<LigneVue> r = tete;
        r.insert(r.end(), milieu.begin(), milieu.end());
        r.push_back(classe);
        return r;
    };
    // Type 3 alone offers the resizing rows, and type 4 shows none of the middle rows.
    const Cas cas[] = {
        {2, avec({{oui, lecture, "Oui"}, {oui, ignorer, "Non"}})},
        {3, avec({{oui, "Redimensionnement", "Oui"},
                  {"texte", plat::Ansi("Hauteur redimensionnée"), "250 pixels"},
                  {oui, lecture, "Oui"},
                  {oui, ignorer, "Non"}})},
        {5, avec({{oui, lecture, "Oui"}, {oui, ignorer, "Non"}})},
        {4, avec({})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.typeTraitement);
        Charge(c.typeTraitement);
        auto z = Memo();
        z->BoutonsHTML->LitListeBoutons("gras;image");
        // The settings are on for each form kind, so a row that is absent depends on the kind and
        // not on the value.
        z->LectureSeule = z->MemoARedimensionner = true;
        // The row shows this with its unit, "250 pixels", and the same text is read again at OK.
        z->MemoHauteurRedimensionnee = 250;
        // A new inspector per case, so the rows compared are those of this form kind only.
        FauxInspecteur inspecteur;
        plat::ServiceInstalle<TServiceInspecteur> i(&inspecteur);
        EXPECT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(inspecteur.titreVu, plat::Ansi("Mémo"));
        EXPECT_EQ(LignesPropres(inspecteur.vues), c.attendu);
    }
}

TEST_F(ZoneMemo, InspectorEditsAreApplied)
{
    // Type 3 is needed because the resizing rows edited below exist only there.
    Charge(3);
    auto z = Memo();
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i(&inspecteur);
    inspecteur.saisies = {{"Identifiant", "CLIENT.REMARQUE"},
                          {"Position palette", "Haut"},
                          {plat::Ansi("Affichage dans fenêtre séparée"), "Oui"},
                          {"Redimensionnement", "Oui"},
                          {plat::Ansi("Hauteur redimensionnée"), "300px"},
                          {"Lecture seule", "Oui"},
                          {plat::Ansi("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Oui"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->Id, "CLIENT.REMARQUE");
    EXPECT_EQ(z->PositionPaletteMemo, "Haut");
    EXPECT_TRUE(z->AffichageDansFenetreSeparee);
    EXPECT_TRUE(z->MemoARedimensionner);
    // The leading number is taken and the rest ignored: "300px" gives 300, just as "250 pixels"
    // gives 250.
    EXPECT_EQ(z->MemoHauteurRedimensionnee, 300);
    EXPECT_TRUE(z->LectureSeule);
    EXPECT_TRUE(z->InhiberSiFormulaireNON);
    // A height without a leading number gives 0.
    inspecteur.saisies = {{plat::Ansi("Hauteur redimensionnée"), "haute"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    // The earlier 300 is replaced, not kept, when the text holds no leading number.
    EXPECT_EQ(z->MemoHauteurRedimensionnee, 0);
}

TEST_F(ZoneMemo, UnchangedOkKeepsTheLineAndCancelKeepsTheButtons)
{
    Charge(3);
    auto z = Memo();
    // Values other than the defaults, so that an OK which resets something changes the line.
    z->MemoARedimensionner = z->LectureSeule = true;
    z->MemoHauteurRedimensionnee = 250;
    z->BoutonsHTML->LitListeBoutons("gras;smiley");
    const std::string avant = Ligne(*z);
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i(&inspecteur);
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    // Covers the round trip of the height too, shown as "250 pixels" and read back as 250.
    EXPECT_EQ(Ligne(*z), avant);

    // The toolbar dialog edits the working copy the row points to; Cancel drops it.
    struct Editeur : FauxInspecteur {
        // Changes the buttons through the pointer in the row, then lets the base class give the
        // answer, so the edit has been made whether OK or Cancel follows.
        bool Execute(TListeLignesInspecteur& lignes, const std::string& t, bool m) override
        {
            for (auto& l : lignes)
                if (l->BoutonsMemoHTML)
                    l->BoutonsMemoHTML->LitListeBoutons("imprimer");
            return FauxInspecteur::Execute(lignes, t, m);
        }
    } editeur;
    // Installed after the plain inspector, so the calls below reach this one.
    plat::ServiceInstalle<TServiceInspecteur> e(&editeur);
    editeur.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    // "imprimer" was put in the working copy only, so the zone still has its two buttons.
    EXPECT_EQ(z->BoutonsHTML->DonneListeBoutons(), "gras;smiley");
    editeur.reponse = true;
    EXPECT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    // OK replaces the whole list by that of the copy; nothing of "gras;smiley" remains.
    EXPECT_EQ(z->BoutonsHTML->DonneListeBoutons(), "imprimer");
}

} // namespace
