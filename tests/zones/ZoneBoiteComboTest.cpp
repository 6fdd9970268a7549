// The combo-box zone: its line, its inspector rows read back, the width of a new zone, its copy
// and its refresh under either theme.
#include "platform/CodePage.h"
#include "EnvironnementCacCombo.h"
#include "dossier/DossierOuvert.h"
#include "zones/ObjetADeplacer.h"
#include "zones/ZoneTypeHTMLBoiteCombo.h"

namespace {
using namespace plat::litteraux;

// Records the sizes a selection frame is given.
class CadreVu : public TObjetADeplacer {
public:
    // Moves of the frame are ignored, so a test built on this class can check sizes but not
    // positions.
    void FixeGauche(int) override {}
    void FixeHaut(int) override {}
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    // Both sizes start at -1, which no laid-out control should measure, so a frame that was never
    // resized fails the comparison instead of matching by chance.
    int largeur = -1, hauteur = -1;
};

// Fixture that opens a project for the length of one test. DossierOuvert is a global pointer aimed
// at the fixture's own member, so the destructor clears it before that member dies; otherwise the
// next test would start with a dangling pointer.
class ZoneBoiteCombo : public EnvironnementCacCombo {
protected:
    ZoneBoiteCombo()
    {
        DossierOuvert = &dossier;
        // This date lies after the 2015-01-01 boundary that RefreshUnderEitherTheme pins down, so
        // the other tests run under the newer theme rules unless they change it.
        dossier.VersionTheme = "2020-01-01";
    }
    ~ZoneBoiteCombo() override { DossierOuvert = nullptr; }
    std::unique_ptr<TZoneTypeHTMLBoiteCombo> Combo(const std::string& id = "CLIENT.VILLE")
    {
        auto z = std::make_unique<TZoneTypeHTMLBoiteCombo>(fenetre.DonneStructure(), Traitement());
        z->Id = id;
        // The control is created at x 15, yet the lines expected below say Left=10: the written
        // position is derived from the control's and is not a plain copy of it. Top, width and
        // height come out as given here.
        z->CreeControle(&fenetre, 15, 30, 100, 17);
        return z;
    }
    TDossierOuvert dossier{"d", "d", "demo"};
};

TEST_F(ZoneBoiteCombo, WholeLines)
{
    // Start shared by the expected lines. A case adds its own ending and the loop adds the line
    // break, so "required" expects this text followed by ",Obligatoire=Oui]" and CR LF.
    const std::string debut = "  [Type=OBJET_BOITE_COMBO_HTML,Id=CLIENT.VILLE,Left=10,Top=30,Width=100,Height=17";
    struct Cas {
        const char* nom;
        // A plain function pointer is enough because the lambdas in the table capture nothing; a
        // lambda with a capture would not convert to it.
        void (*regle)(TZoneTypeHTMLBoiteCombo&);
        std::string fin;
    };
    const Cas cas[] = {
        {"defaults", [](TZoneTypeHTMLBoiteCombo&) {}, "]"},
        {"combo list", [](TZoneTypeHTMLBoiteCombo& z) { z.NomCleCombo = "VILLES"; }, "]"},
        {"required", [](TZoneTypeHTMLBoiteCombo& z) { z.Obligatoire = true; }, ",Obligatoire=Oui]"},
        {"font without its flag", [](TZoneTypeHTMLBoiteCombo& z) { z.Fonte = "Arial;12;B;0-0-0"; }, "]"},
        {"font", [](TZoneTypeHTMLBoiteCombo& z) { z.Fonte = "Arial;12;B;0-0-0"; z.PoliceOk = true; },
         ",Fonte=Arial;12;B;0-0-0,PoliceOk=Oui]"},
        {"background flag without colour", [](TZoneTypeHTMLBoiteCombo& z) { z.CouleurFondOk = true; },
         ",CouleurFondOk=Oui]"},
        {"colours",
         [](TZoneTypeHTMLBoiteCombo& z) {
             // With both texts and both flags set, the two colour texts are written first and the
             // two flags after them. The previous case shows that a flag is written even when its
             // text is empty.
             z.CouleurFond = "255-0-0";
             z.CouleurTexte = "0-0-255";
             z.CouleurFondOk = z.CouleurTexteOk = true;
         },
         ",CouleurFond=255-0-0,CouleurTexte=0-0-255,CouleurFondOk=Oui,CouleurTexteOk=Oui]"},
        {"left", [](TZoneTypeHTMLBoiteCombo& z) { z.AlignementSpecifique = 1; }, ",Alignement=L]"},
        {"right", [](TZoneTypeHTMLBoiteCombo& z) { z.AlignementSpecifique = 2; }, ",Alignement=R]"},
        {"centre", [](TZoneTypeHTMLBoiteCombo& z) { z.AlignementSpecifique = 3; }, ",Alignement=C]"},
        {"other alignment", [](TZoneTypeHTMLBoiteCombo& z) { z.AlignementSpecifique = 7; }, ",Alignement=]"},
        {"all flags in order",
         [](TZoneTypeHTMLBoiteCombo& z) {
             // The flags are set here in another order than the expected line lists them, which
             // shows that the writer fixes the order. InhiberSiFormulaireNON is written as 1 where
             // the other flags use Oui, so the two forms must not be unified.
             z.MemoriseDerniereSaisieOk = z.InhiberSiFormulaireNON = z.Obligatoire = true;
             z.PoliceOk = z.CouleurFondOk = z.CouleurTexteOk = true;
             z.AlignementSpecifique = 2;
         },
         ",Obligatoire=Oui,CouleurFondOk=Oui,CouleurTexteOk=Oui,PoliceOk=Oui,Alignement=R,"
         "InhiberSiFormulaireNON=1,MemoriseDerniereSaisieOk=Oui]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto z = Combo();
        c.regle(*z);
        std::string attendu = debut + c.fin + "\r\n";
        // NomCleCombo is written between Id and Left, inside the shared start, so this case cannot
        // be expressed as an ending and replaces the whole expected line.
        if (std::string(c.nom) == "combo list")
            attendu = "  [Type=OBJET_BOITE_COMBO_HTML,Id=CLIENT.VILLE,NomCleCombo=VILLES,Left=10,Top=30,Width=100,"
                      "Height=17]\r\n";
        EXPECT_EQ(Ligne(*z), attendu);
    }
}

TEST_F(ZoneBoiteCombo, WholeLineInEitherCharset)
{
    // One expected line serves both charsets: the bytes written for the zone must not depend on
    // the charset of the project. The environment is rebuilt on each pass and the screen loaded
    // again before the zone is made.
    for (const char* charset : {"ISO-8859-15", "UTF-8"}) {
        SCOPED_TRACE(charset);
        EnvironnementZones dossierLangues({"FR", "RU"}, charset);
        Charge(3);
        // The texts below are stored straight into slot 0 of both lists without adding a slot, so
        // the zone must come back with its language slots already made. FR is at rank 0 of
        // BulleAide and RU at rank 0 of BulleAideUTF8, each list counting its own languages.
        auto z = Combo();
        *z->BulleAide->DonneChaine(0) = plat::Ansi("Ville, [nom]");
        *z->BulleAideUTF8->DonneChaine(0) = "\xD0\x93";
        z->Obligatoire = true;
        // The comma and the brackets of the tooltip are escaped with a backslash because they are
        // also the separators of the line; unescaped, the text would end its own field. The two
        // UTF-8 bytes of the Russian text go through unchanged.
        EXPECT_EQ(Ligne(*z), "  [Type=OBJET_BOITE_COMBO_HTML,Id=CLIENT.VILLE,BulleAide|FR=Ville\\, \\[nom\\],"
                             "BulleAide|RU=\xD0\x93,Left=10,Top=30,Width=100,Height=17,Obligatoire=Oui]\r\n");
    }
}

TEST_F(ZoneBoiteCombo, NewZoneControlCopyAndFactory)
{
    TRegistreZones r;
    InscritModelesZones(r);
    // The factory returns a raw pointer that the caller owns, hence the unique_ptr. The pointer
    // from the cast below only borrows the zone and must not be deleted.
    std::unique_ptr<TTableauZoneType> lu(r.CreeZone(1005, fenetre.DonneStructure(), Traitement()));
    auto* nouvelle = dynamic_cast<TZoneTypeHTMLBoiteCombo*>(lu.get());
    ASSERT_NE(nouvelle, nullptr);
    EXPECT_EQ(nouvelle->DonneType(), 1005);
    EXPECT_FALSE(nouvelle->Obligatoire);
    EXPECT_FALSE(nouvelle->MemoriseDerniereSaisieOk);
    EXPECT_EQ(nouvelle->ElementHTML, "div");

    auto z = Combo();
    z->MobileOk = true;
    z->Obligatoire = z->MemoriseDerniereSaisieOk = true;
    // The control shows the part of the identifier after the dot, so CLIENT.VILLE gives VILLE.
    // COMBO2 has no dot and is shown whole further down.
    EXPECT_EQ(C(*z).texte, "VILLE");
    // The margins are put on the source's control, not on the zone, so finding 3 on the copy
    // proves that the copy takes over the state of the control as well as the zone's fields.
    z->DonneControle()->AffecteMarges(3, 3, 3, 3);
    TZoneTypeHTMLBoiteCombo copie(*z, &fenetre, 40, 50, 100, 17, "COMBO2");
    EXPECT_EQ(copie.Id, "COMBO2");
    EXPECT_TRUE(copie.Obligatoire);
    EXPECT_TRUE(copie.MemoriseDerniereSaisieOk);
    ASSERT_NE(copie.DonneControle(), nullptr);
    EXPECT_EQ(C(copie).texte, "COMBO2");
    EXPECT_TRUE(C(copie).marqueur);
    EXPECT_EQ(copie.DonneControle()->MargeGauche, 3);
    // A copy made without a window gets no control, and an empty new identifier means that the
    // source's identifier is kept.
    TZoneTypeHTMLBoiteCombo sans(*z, nullptr, 0, 0, 10, 10, "");
    EXPECT_EQ(sans.Id, "CLIENT.VILLE");
    EXPECT_EQ(sans.DonneControle(), nullptr);
    // A zone without a control must get through a refresh, so the method has to test for the
    // control before using it.
    sans.ActualiseControle(true);
    EXPECT_FALSE(sans.AfficheProprietes(nullptr, nullptr, true) && sans.DonneControle());
}

// The two dates are neighbouring days, so they pin the exact boundary: 2014-12-31 still follows
// the old rule and expects a content height of 21, while 2015-01-01 already follows the new one
// and expects 19. A comparison that is off by one day fails here.
TEST_F(ZoneBoiteCombo, RefreshUnderEitherTheme)
{
    // Old themes keep the control's paddings and borders (here 3); new ones take the zone's
    // resolved CSS values (none here).
    struct Cas {
        const char* date;
        int hauteur, marge;
    };
    for (const Cas& c : {Cas{"2014-12-31", 15 + 6, 3}, Cas{"2015-01-01", 15 + 4, 0}}) {
        SCOPED_TRACE(c.date);
        dossier.VersionTheme = c.date;
        auto z = Combo();
        z->DonneControle()->AffecteMarges(3, 3, 3, 3);
        z->DonneControle()->AffecteBordures(3, 3, 3, 3);
        z->ActualiseControle(true);
        EXPECT_EQ(z->DonneControle()->DonneHauteurContenu(), c.hauteur);
        EXPECT_EQ(z->DonneControle()->MargeGauche, c.marge);
        EXPECT_EQ(z->DonneControle()->LargeurBordureHaut, c.marge);
        // Neither theme changes these two results: a zone with no background of its own is painted
        // white, and one with no alignment set is refreshed with alignment 1.
        EXPECT_EQ(C(*z).fond, CouleurBlanche);
        EXPECT_EQ(C(*z).alignement, 1);
    }
}

TEST_F(ZoneBoiteCombo, RefreshColoursAndSkips)
{
    auto z = Combo();
    z->CouleurFond = "0-255-0";
    z->CouleurTexte = "0-0-255";
    z->CouleurFondOk = z->CouleurTexteOk = true;
    z->AlignementSpecifique = 3;
    z->ActualiseControle(true);
    EXPECT_EQ(C(*z).fond, CouleurRGB(0, 255, 0));
    EXPECT_EQ(C(*z).couleurTexte, CouleurRGB(0, 0, 255));
    EXPECT_EQ(C(*z).alignement, 3);
    // The flag is still on but the text is not a colour. The refresh must then replace the earlier
    // green with 0, so neither the old colour nor the default white survives.
    z->CouleurFond = "vert";
    z->ActualiseControle(true);
    EXPECT_EQ(C(*z).fond, 0);
    // Two situations in which the refresh does nothing: type 2 while printing, and type 0 without
    // printing. The height stays at the 17 given at creation and the background at -1, where a
    // real refresh would have set white.
    for (auto [type, impression] : {std::pair{2, true}, std::pair{0, false}}) {
        Charge(type, impression);
        auto autre = Combo();
        autre->ActualiseControle(true);
        EXPECT_EQ(autre->DonneControle()->DonneHauteurContenu(), 17);
        EXPECT_EQ(C(*autre).fond, -1);
    }
}

TEST_F(ZoneBoiteCombo, InspectorRows)
{
    auto z = Combo();
    z->NomCleCombo = "VILLES";
    // The choice is shown by its position in the list, counted from 0: Aucun, Gauche, Droite,
    // Centre, so 2 is shown as Droite.
    z->AlignementSpecifique = 2;
    z->Obligatoire = true;
    // The simulated inspector records its rows before it answers, so a cancelled dialog is enough
    // to read them.
    inspecteur.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteur.titreVu, plat::Ansi("Boîte combo"));
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "CLIENT.VILLE"},
        {"-", "", ""},
        {"section", plat::Ansi("Visuel spécifique"), ""},
        {"...StyleAssocie", plat::Ansi("Classe CSS spécifique"), ""},
        {"...Fonte", "Police", ""},
        {"...Couleur", "Couleur fond", ""},
        {"...Couleur", "Couleur texte", ""},
        {"combo:Aucun;Gauche;Droite;Centre", plat::Ansi("Alignement spécifique"), "Droite"},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"...Combo", "Contenu de la combo", "VILLES"},
        {"combo:Oui;Non", "Obligatoire", "Oui"},
        {"combo:Oui;Non", plat::Ansi("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Non"},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres de mémorisation des dernières valeurs saisies (zones mémoire uniquement)"), ""},
        {"combo:Oui;Non", plat::Ansi("Mémoriser la dernière saisie"), "Non"},
        {"-", "", ""},
        {"section", plat::Ansi("Exécution d'une tâche si changement de valeur"), ""},
        {"...Lien", plat::Ansi("Nom de la tâche"), ""},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres généraux"), ""},
    };
    // Without this stop a shorter list would send the iterator below past the end. Only the
    // leading rows are compared, so rows that follow the general section heading may change
    // freely.
    ASSERT_GE(inspecteur.vues.size(), attendu.size());
    EXPECT_EQ(std::vector<LigneVue>(inspecteur.vues.begin(), inspecteur.vues.begin() + attendu.size()), attendu);
}

TEST_F(ZoneBoiteCombo, InspectorEditsAndUnchangedOk)
{
    auto z = Combo();
    z->NomCleCombo = "VILLES";
    z->AlignementSpecifique = 1;
    // The refresh comes before the reference line is taken, so the comparison isolates what the
    // inspector does: accepting with no edit must rewrite the zone's values exactly as they were.
    z->ActualiseControle(true);
    const std::string avant = Ligne(*z);
    EXPECT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(Ligne(*z), avant);

    struct Cas {
        std::string libelle, valeur;
        bool (*verifie)(const TZoneTypeHTMLBoiteCombo&);
    };
    // Typing a font or a colour also raises its flag, with no separate row for it. Choosing Aucun
    // stores 4, not 0, so code that tests for "no alignment" cannot rely on zero alone.
    const Cas cas[] = {
        {"Contenu de la combo", "PAYS", [](const TZoneTypeHTMLBoiteCombo& z) { return z.NomCleCombo == "PAYS"; }},
        {"Obligatoire", "Oui", [](const TZoneTypeHTMLBoiteCombo& z) { return z.Obligatoire; }},
        {plat::Ansi("Nom de la tâche"), "T", [](const TZoneTypeHTMLBoiteCombo& z) { return z.NomCleLien == "T"; }},
        {"Police", "Arial;9;;0-0-0",
         [](const TZoneTypeHTMLBoiteCombo& z) { return z.PoliceOk && z.Fonte == "Arial;9;;0-0-0"; }},
        {"Couleur fond", "1-2-3", [](const TZoneTypeHTMLBoiteCombo& z) { return z.CouleurFondOk; }},
        {"Couleur texte", "1-2-3", [](const TZoneTypeHTMLBoiteCombo& z) { return z.CouleurTexteOk; }},
        {plat::Ansi("Alignement spécifique"), "Centre",
         [](const TZoneTypeHTMLBoiteCombo& z) { return z.AlignementSpecifique == 3; }},
        {plat::Ansi("Alignement spécifique"), "Aucun",
         [](const TZoneTypeHTMLBoiteCombo& z) { return z.AlignementSpecifique == 4; }},
        {plat::Ansi("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Oui",
         [](const TZoneTypeHTMLBoiteCombo& z) { return z.InhiberSiFormulaireNON; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.libelle);
        // A new zone is made for each edit, so a value left by an earlier case cannot make a later
        // one pass.
        auto e = Combo();
        inspecteur.saisies = {{c.libelle, c.valeur}};
        ASSERT_TRUE(e->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_TRUE(c.verifie(*e));
    }
}

TEST_F(ZoneBoiteCombo, RememberingOnlyForMemoryZones)
{
    // The identifier with a table prefix refuses the option and warns with one message; the one
    // without it accepts silently.
    for (auto [id, garde] : {std::pair{"CLIENT.VILLE", false}, std::pair{"VILLE_MEMO", true}}) {
        SCOPED_TRACE(id);
        // The message collector outlives a pass of the loop, so it is emptied before the count is
        // checked.
        messages.messages.clear();
        auto z = Combo(id);
        inspecteur.saisies = {{plat::Ansi("Mémoriser la dernière saisie"), "Oui"}};
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(z->MemoriseDerniereSaisieOk, garde);
        EXPECT_EQ(messages.messages.size(), garde ? 0u : 1u);
        EXPECT_EQ(Ligne(*z).find("MemoriseDerniereSaisieOk=Oui") != std::string::npos, garde);
    }
    // A line that carries the flag for a field keeps it until the inspector is accepted.
    auto z = Combo();
    z->MemoriseDerniereSaisieOk = true;
    EXPECT_NE(Ligne(*z).find(",MemoriseDerniereSaisieOk=Oui]"), std::string::npos);
}

TEST_F(ZoneBoiteCombo, WidthOfANewZone)
{
    struct Cas {
        const char* id;
        int largeur;
    };
    // 7 pixels a letter in the control's font, 8 in the window's.
    for (const Cas& c : {Cas{"CLIENT.VILLE", 31 * 7}, Cas{"CLIENT.CODE", 11 * 7}, Cas{"CLIENT.NOTE", 11 * 7},
                         Cas{"CLIENT.RUE", 21 * 7}, Cas{"COMBO1", 10 * 8}, Cas{"AUTRE.CHAMP", 10 * 8}}) {
        SCOPED_TRACE(c.id);
        auto z = Combo(c.id);
        CadreVu cadre;
        // The last argument marks the zone as new, and that is what allows the width to be
        // replaced. The control starts at 100: CLIENT.VILLE goes to 31 * 7 = 217, while COMBO1,
        // which has no dot, and AUTRE.CHAMP both fall back to 10 * 8 = 80.
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
        EXPECT_EQ(z->DonneControle()->DonneLargeurContenu(), c.largeur);
        // The frame follows the control's total size, paddings and borders included, whereas the
        // width checked above is that of the content alone.
        EXPECT_EQ(cadre.largeur, z->DonneControle()->DonneLargeurTotale());
        EXPECT_EQ(cadre.hauteur, z->DonneControle()->DonneHauteurTotale());
    }
    // An existing zone keeps its width.
    auto z = Combo();
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->DonneControle()->DonneLargeurContenu(), 100);
}

} // namespace
