// The image zone: its line, its formula, its inspector rows and list-column rows, its copy and
// the sizing of a new zone to its picture.
#include <gtest/gtest.h>

#include "EnvironnementZones.h"
#include "FauxInspecteur.h"
#include "dossier/DossierOuvert.h"
#include "support/TextesTest.h"
#include "platform/Services.h"
#include "zones/ControleImage.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLImage.h"

namespace {

using vttest::A;

// Gives a screen with one form, which Charge needs: it takes the first form found and throws if
// there is none.
std::string Ecran(int typeTraitement, bool impression = false)
{
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
           "\n        TableBDD=CLIENT\n    [/tpl_config]\n    [tpl_contexte]\n        [tpl_formulaire]\n"
           "        [/tpl_formulaire]\n    [/tpl_contexte]\n[/tpl_traitement]\n";
}

// A picture control without widgets: records the loads and legends, holds a picture of a size.
class FauxControleImage : public FauxControle, public TControleImage {
public:
    void ChargeImage(const std::string* chemin, bool) override
    {
        charges.push_back(chemin ? *chemin : "<none>");
        // The control stays empty for a null or empty path, and also while the simulated picture
        // has width 0, which stands for a file that couldn't be loaded.
        vide = !chemin || chemin->empty() || largeurImage == 0;
    }
    void AfficheLegende(const std::string* variable, const std::string& formule) override
    {
        // The variable and the formula are joined by a bar, so "IMAGE1|" means that the name was
        // given with an empty formula.
        legende = (variable ? *variable : "<vide>") + "|" + formule;
    }
    bool EstVide() const override { return vide; }
    void DonneTailleImage(int& l, int& h) const override
    {
        // An empty control reports 0 by 0 whatever the static size says, so a zone can't be sized
        // to a picture it didn't load.
        l = vide ? 0 : largeurImage;
        h = vide ? 0 : hauteurImage;
    }
    std::vector<std::string> charges;
    std::string legende;
    bool vide = true;
    // Static because the factory creates the control inside CreeControle: a test can set the
    // picture size before any instance exists. All instances share it, so the fixture resets it to
    // 0 for each test.
    static inline int largeurImage = 0, hauteurImage = 0;
};

class FauxCadre : public TObjetADeplacer {
public:
    void FixeGauche(int x) override { gauche = x; }
    void FixeHaut(int y) override { haut = y; }
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    // Starts away from the zone's own 15 and 30, so a frame position read after the dialog shows
    // whether the zone moved it.
    int gauche = 50, haut = 60, largeur = 100, hauteur = 100;
};

class ZoneImage : public ::testing::Test {
protected:
    ZoneImage()
    {
        // Makes CreeControle build the picture double for type 1007. Controle casts with
        // static_cast on the strength of this, without a check at run time.
        registre.InscritControle(1007, &FabriqueDouble<FauxControleImage>);
        // Picture paths are built from the open dossier, so the global has to be set before a zone
        // loads one.
        DossierOuvert = &dossier;
        FauxControleImage::largeurImage = FauxControleImage::hauteurImage = 0;
        Charge(2);
    }
    // The body of the destructor runs before the members are destroyed, so the global is cleared
    // while the dossier still exists.
    ~ZoneImage() override { DossierOuvert = nullptr; }
    // Replaces the document and points the window at its first form. A zone keeps the block it was
    // built on, so create zones after this call, not before.
    void Charge(int typeTraitement, bool impression = false)
    {
        doc = Document(Ecran(typeTraitement, impression));
        std::vector<TFormulaireQRB*> formulaires;
        Traitement()->RecenseFormulaires(formulaires);
        fenetre.DonneStructure()->Formulaire = formulaires.at(0);
    }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    std::unique_ptr<TZoneTypeHTMLImage> ImageZone()
    {
        auto z = std::make_unique<TZoneTypeHTMLImage>(fenetre.DonneStructure(), Traitement());
        z->Id = "IMAGE1";
        // The x of 15 becomes Left=10 in the written line, while the y of 30 stays Top=30: 5
        // pixels are taken off horizontally and none vertically.
        z->CreeControle(&fenetre, 15, 30, 100, 100);
        return z;
    }
    // Valid only for a zone that has a control; a copy made without an owner returns null and must
    // not be passed here.
    FauxControleImage& Controle(TZoneTypeHTMLImage& z) { return static_cast<FauxControleImage&>(*z.DonneControle()); }
    std::string Formule(const TZoneTypeHTMLImage& z)
    {
        return TFormulaireQRB::LitFormuleZone(fenetre.DonneStructure()->Formulaire, "tpl_formule_toujours", z.Id);
    }
    // Takes the base type, yet the virtual call writes the zone's full line, with its own keys
    // after the common ones.
    static std::string Ligne(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "  ");
        return t;
    }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    FausseFenetre fenetre;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    TDossierOuvert dossier{"/dossiers/demo", "/dossiers", "demo"};
};

TEST_F(ZoneImage, WholeLines)
{
    const std::string debut = "  [Type=OBJET_IMAGE_HTML,Id=IMAGE1,Left=10,Top=30,Width=100,Height=100";
    struct Cas {
        const char* nom;
        // The lambdas capture nothing, so they convert to plain function pointers, and each one
        // changes the single setting its case is about.
        void (*regle)(TZoneTypeHTMLImage&);
        std::string fin;
    };
    // Default values leave no key: "DEFORMATION" or an empty size, and zoom 1. A full path is cut
    // to its file name. A search key without its table is dropped. Zoom 1.1 is stored as a float,
    // which can't hold it exactly, and is written with 15 significant digits as 1.10000002384186,
    // whereas 1.25 is exact and stays short.
    const Cas cas[] = {
        {"defaults", [](TZoneTypeHTMLImage&) {}, "]"},
        {"fixed picture", [](TZoneTypeHTMLImage& z) { z.Image = "logo.png"; }, ",Image=logo.png]"},
        {"full path", [](TZoneTypeHTMLImage& z) { z.Image = "C:\\images\\logo.png"; }, ",Image=logo.png]"},
        {"base folder", [](TZoneTypeHTMLImage& z) { z.RepertoireBase = "<REP_DOSSIER_WORK_SYSTEM>"; },
         ",RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>]"},
        {"other table",
         [](TZoneTypeHTMLImage& z) {
             // The three keys go together: the table name comes first and makes the other two
             // appear. The brackets of the search key are escaped, since a bare "]" ends the line.
             z.ImageAutreTableBdd = "PHOTOS";
             z.CleRechercheAutreTableBdd = "[CLIENT.ID]";
             z.NomChampImageAutresTableBdd = "PHOTOS.IMG";
         },
         ",ImageAutreTableBdd=PHOTOS,CleRechercheAutreTableBdd=\\[CLIENT.ID\\],"
         "NomChampImageAutresTableBdd=PHOTOS.IMG]"},
        {"key without table", [](TZoneTypeHTMLImage& z) { z.CleRechercheAutreTableBdd.assign(1, 'K'); }, "]"},
        {"field", [](TZoneTypeHTMLImage& z) { z.ChampImage = "CLIENT.PHOTO"; }, ",ChampImage=CLIENT.PHOTO]"},
        {"alternative text", [](TZoneTypeHTMLImage& z) { z.AltImg = "Photo, [absente]"; },
         ",AltImg=Photo\\, \\[absente\\]]"},
        {"conservation", [](TZoneTypeHTMLImage& z) { z.TailleImage = "CONSERVATION"; }, ",TailleImage=CONSERVATION]"},
        {"empty size", [](TZoneTypeHTMLImage& z) { z.TailleImage.clear(); }, "]"},
        {"flags", [](TZoneTypeHTMLImage& z) { z.InhiberSiFormulaireNON = z.ImageCentreeOk = true; },
         ",InhiberSiFormulaireNON=1,ImageCentreeOk=1]"},
        {"zoom 1.25", [](TZoneTypeHTMLImage& z) { z.CoefZoomSmartphone = 1.25f; }, ",CoefZoomSmartphone=1.25]"},
        {"zoom 1.1", [](TZoneTypeHTMLImage& z) { z.CoefZoomSmartphone = 1.1f; },
         ",CoefZoomSmartphone=1.10000002384186]"},
        // 0 differs from what a line without the key reads (1): written, so it comes back.
        {"zoom 0", [](TZoneTypeHTMLImage& z) { z.CoefZoomSmartphone = 0; }, ",CoefZoomSmartphone=0]"},
        {"zoom 1", [](TZoneTypeHTMLImage& z) { z.CoefZoomSmartphone = 1; }, "]"},
        {"alignment on a screen", [](TZoneTypeHTMLImage& z) { z.AlignementSpecifique = 2; }, "]"},
        {"everything in order",
         [](TZoneTypeHTMLImage& z) {
             // Sets almost every key at once to fix their order in the line. The search key and
             // the field of the other table are left empty, so they are skipped even though the
             // table is named.
             z.Image = "a.png";
             z.RepertoireBase = "photos";
             z.ImageAutreTableBdd = "T";
             z.ChampImage = "C";
             z.AltImg = "alt";
             z.TailleImage = "CONSERVATION";
             z.InhiberSiFormulaireNON = z.ImageCentreeOk = true;
             z.CoefZoomSmartphone = 2;
         },
         ",Image=a.png,RepertoireBase=photos,ImageAutreTableBdd=T,ChampImage=C,AltImg=alt,TailleImage=CONSERVATION,"
         "InhiberSiFormulaireNON=1,ImageCentreeOk=1,CoefZoomSmartphone=2]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh zone per case, so no setting leaks from one into the next.
        auto z = ImageZone();
        c.regle(*z);
        EXPECT_EQ(Ligne(*z), debut + c.fin + "\r\n");
    }
}

TEST_F(ZoneImage, FormulaHidesTheFixedPicture)
{
    auto z = ImageZone();
    z->Image = "logo.png";
    // The entry is filed under the zone's identifier, which is how the zone finds it when writing
    // its line.
    TFormulaireQRB::EcritFormuleZone(fenetre.DonneStructure()->Formulaire, "tpl_formule_toujours", "IMAGE1", "[PHOTO]");
    EXPECT_EQ(Ligne(*z), "  [Type=OBJET_IMAGE_HTML,Id=IMAGE1,Left=10,Top=30,Width=100,Height=100]\r\n");
    // The fixed picture is left out of the line but not erased from the zone, so writing a line
    // has no side effect on the settings.
    EXPECT_EQ(z->Image, "logo.png");
}

TEST_F(ZoneImage, ListColumnWritesItsAlignment)
{
    // A bare tpl_bloc without a treatment makes the zone a list column: its line has no position
    // or size and gains an alignment key instead.
    doc = Document("[tpl_bloc]\n[/tpl_bloc]\n");
    struct Cas {
        std::uint16_t alignement;
        const char* fin;
    };
    // 1, 2 and 3 are written as L, R and C. The value 4 writes no key, while an unknown value such
    // as 7 still writes the key, with nothing after it.
    for (const Cas& c : {Cas{1, ",Alignement=L]"}, Cas{2, ",Alignement=R]"}, Cas{3, ",Alignement=C]"},
                         Cas{4, "]"}, Cas{7, ",Alignement=]"}}) {
        // No control is created here, so writing a list column's line must not depend on one.
        TZoneTypeHTMLImage z(fenetre.DonneStructure(), doc->TrouveBloc("tpl_bloc", 0));
        z.Id = "T.PHOTO";
        z.AlignementSpecifique = c.alignement;
        EXPECT_EQ(Ligne(z), std::string("  [Type=OBJET_IMAGE_HTML,Id=T.PHOTO") + c.fin + "\r\n");
    }
}

TEST_F(ZoneImage, WholeLineInEitherCharset)
{
    for (const char* charset : {"ISO-8859-15", "UTF-8"}) {
        SCOPED_TRACE(charset);
        // Takes over from the fixture's environment for one pass, with two languages and the
        // charset under test.
        EnvironnementZones dossierLangues({"FR", "RU"}, charset);
        // Loads the document again under the new environment, so the translations counted below
        // start from an empty list.
        Charge(2);
        auto z = ImageZone();
        *z->BulleAide->DonneChaine(0) = A("Photo d'identité");
        *z->BulleAideUTF8->DonneChaine(0) = "\xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE";
        z->AltImg = A("Pas d'été");
        const std::string ligne = Ligne(*z);
        // Needed before the first element is read: on an empty map that would be undefined
        // behaviour.
        ASSERT_EQ(doc->Traductions.size(), 1u);
        // The French tip stands in the line itself. The UTF-8 one goes into the document's
        // translations and the line holds its key, which is read from the map because the test
        // can't know it beforehand. The result is the same in both charsets.
        EXPECT_EQ(ligne, "  [Type=OBJET_IMAGE_HTML,Id=IMAGE1,BulleAide|FR=" + A("Photo d'identité") +
                             ",id-langue-utf8=" + doc->Traductions.begin()->first +
                             "#~%*&,Left=10,Top=30,Width=100,Height=100,AltImg=" + A("Pas d'été") + "]\r\n");
    }
}

TEST_F(ZoneImage, CopyLoadsThePictureFromTheDossier)
{
    auto source = ImageZone();
    source->Image = "Logo.PNG";
    source->AltImg = "alt";
    source->TailleImage = "CONSERVATION";
    source->RepertoireBase = "rep";
    source->ChampImage = "C";
    source->ImageAutreTableBdd = "T";
    source->CleRechercheAutreTableBdd = "K";
    source->NomChampImageAutresTableBdd = "N";
    source->ImageCentreeOk = true;
    source->CoefZoomSmartphone = 1.5f;
    // Margins belong to the control, not to the zone, so the copy has to carry them over to its
    // own control.
    source->DonneControle()->AffecteMarges(2, 2, 2, 2);
    TZoneTypeHTMLImage copie(*source, &fenetre, 40, 40, 100, 100, "IMAGE2");
    EXPECT_EQ(copie.Id, "IMAGE2");
    EXPECT_EQ(copie.Image, "Logo.PNG");
    EXPECT_EQ(copie.AltImg, "alt");
    EXPECT_EQ(copie.TailleImage, "CONSERVATION");
    EXPECT_EQ(copie.RepertoireBase, "rep");
    EXPECT_EQ(copie.ChampImage, "C");
    EXPECT_EQ(copie.ImageAutreTableBdd, "T");
    EXPECT_EQ(copie.CleRechercheAutreTableBdd, "K");
    EXPECT_EQ(copie.NomChampImageAutresTableBdd, "N");
    EXPECT_TRUE(copie.ImageCentreeOk);
    EXPECT_FLOAT_EQ(copie.CoefZoomSmartphone, 1.5f);
    // The list of table fields isn't filled on the copy.
    EXPECT_EQ(copie.ListeChampsTables->DonneNombre(), 0);
    EXPECT_EQ(Controle(copie).MargeGauche, 2);
    // One load, from the dossier's root followed by system\images and the name with its case
    // unchanged. The root keeps its forward slashes and the rest is added with backslashes.
    EXPECT_EQ(Controle(copie).charges, std::vector<std::string>{"/dossiers/demo\\system\\images\\Logo.PNG"});
    // No picture: the control is emptied; no owner: no control.
    source->Image.clear();
    // With no picture name the control is still told to load nothing. The empty identifier keeps
    // the source's.
    TZoneTypeHTMLImage vide(*source, &fenetre, 0, 0, 10, 10, "");
    EXPECT_EQ(Controle(vide).charges, std::vector<std::string>{"<none>"});
    TZoneTypeHTMLImage sans(*source, nullptr, 0, 0, 10, 10, "");
    EXPECT_EQ(sans.DonneControle(), nullptr);
    EXPECT_EQ(sans.Id, "IMAGE1");
}

// A picture name that climbs out of the dossier's pictures folder loads no picture.
TEST_F(ZoneImage, PictureNameOutsideTheDossierLoadsNothing)
{
    auto z = ImageZone();
    // Covers both separators and both ways out: climbing with "..", and absolute paths with or
    // without a drive. "sous/../../secret.png" goes down one folder and up two, so it ends one
    // level above the pictures folder.
    for (const char* nom : {"..\\..\\..\\secret.png", "sous/../../secret.png", "C:\\secret.png", "/etc/secret.png"}) {
        z->Image = nom;
        z->ChargeImage();
        // The control is still called, with a null path, so a picture loaded earlier doesn't stay
        // on display.
        EXPECT_EQ(Controle(*z).charges.back(), "<none>") << nom;
    }
    // A subfolder is allowed and is kept in the path; the rule is about leaving the folder, not
    // about separators in the name.
    z->Image = "sous\\logo.png";
    z->ChargeImage();
    EXPECT_EQ(Controle(*z).charges.back(), "/dossiers/demo\\system\\images\\sous\\logo.png");
}

TEST_F(ZoneImage, RefreshShowsTheLegendWithTheFormula)
{
    auto z = ImageZone();
    // Stored before the refresh, which reads the formula from the window's form to build the
    // legend.
    TFormulaireQRB::EcritFormuleZone(fenetre.DonneStructure()->Formulaire, "tpl_formule_toujours", "IMAGE1", "[PHOTO]");
    z->ActualiseControle(false);
    EXPECT_EQ(Controle(*z).legende, "IMAGE1|[PHOTO]");
    // On a screen the refresh also places the control again; the print layout must not.
    EXPECT_EQ(Controle(*z).placements > 0, true);
    z->Systeme = true;
    z->ActualiseControle(false);
    EXPECT_FALSE(Controle(*z).visible);
}

TEST_F(ZoneImage, PrintLayoutKeepsMillimetresAndOnlyTheLegend)
{
    Charge(2, true);
    // Has to be set before the control is created, because the millimetres are worked out at that
    // moment.
    fenetre.Canevas.pixelsParPouceY = 96;
    TZoneTypeHTMLImage z(fenetre.DonneStructure(), Traitement());
    z.Id = "IMAGE1";
    // At 96 pixels per inch, 96 pixels are 25.4 mm. The x loses its 5 pixel offset first, so 101
    // gives 25.4; the y of 48 gives 12.7, the width of 192 gives 50.8 and the height of 96 gives
    // 25.4.
    z.CreeControle(&fenetre, 5 + 96, 48, 192, 96);
    EXPECT_FLOAT_EQ(z.GaucheMm, 25.4f);
    EXPECT_FLOAT_EQ(z.HautMm, 12.7f);
    EXPECT_FLOAT_EQ(z.LargeurMm, 50.8f);
    EXPECT_FLOAT_EQ(z.HauteurMm, 25.4f);
    auto& c = Controle(z);
    // Creation may have placed the control already, so the count is compared before and after the
    // refresh.
    const int placements = c.placements;
    z.Systeme = true;
    z.ActualiseControle(false);
    EXPECT_EQ(c.legende, "IMAGE1|");
    EXPECT_EQ(c.placements, placements);
    // Unlike on a screen, a system zone isn't hidden in a print layout.
    EXPECT_TRUE(c.visible);
    // Positions come from the millimetre fields with two decimals, not from the control's pixels.
    EXPECT_EQ(Ligne(z),
              "  [Type=OBJET_IMAGE_HTML,Id=IMAGE1,Systeme=Oui,Left=25.40,Top=12.70,Width=50.80,Height=25.40]\r\n");
}

TEST_F(ZoneImage, InspectorRowsOnAScreenAndInAPrintLayout)
{
    const std::string oui = "combo:Oui;Non";
    auto z = ImageZone();
    z->Image = "logo.png";
    z->AltImg = "alt";
    // The row must show the same 15 digit text as the written line, so that an unchanged value
    // reads back to the same float.
    z->CoefZoomSmartphone = 1.1f;
    z->ShortCut = "F2";
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i(&inspecteur);
    // Cancelling is enough here: the rows are recorded before the answer matters, and the zone
    // stays unchanged.
    inspecteur.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteur.titreVu, "Image");
    // Keeps the first 20 rows, up to the start of the general block that follows the picture's own
    // rows.
    const std::vector<LigneVue> ecran(inspecteur.vues.begin(), inspecteur.vues.begin() + 20);
    EXPECT_EQ(ecran, (std::vector<LigneVue>{
                         {"...IdZone", "Identifiant", "IMAGE1"},
                         {"-", "", ""},
                         {"section", A("Paramètres spécifiques de l'objet"), ""},
                         {"...ParametresImages", A("Paramètres"), "Image fixe : logo.png"},
                         {"texte", A("Texte par défaut (si image non trouvée)"), "alt"},
                         {"combo:CONSERVATION;DEFORMATION", "Taille image", "DEFORMATION"},
                         {oui, A("Image centrée dans cadre origine"), "Non"},
                         {"texte", "Coefficient Zoom Smartphone (ex: 1.25 = +25%)", "1.10000002384186"},
                         {"...StyleAssocie", A("Classe CSS spécifique"), ""},
                         {oui, A("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Non"},
                         {"...ShortCut", "Touche raccourci clavier", "F2"},
                         {"-", "", ""},
                         {"section", A("Exécution d'une tâche si clic"), ""},
                         {"...Lien", A("Nom de la tâche"), ""},
                         {"-", "", ""},
                         {"section", "Affichage d'une table d'aide si clic", ""},
                         {"...Aide", "Nom aide", ""},
                         {"-", "", ""},
                         {"section", A("Paramètres généraux"), ""},
                         {"texte", "Bulle d'aide (FR)", ""},
                     }));

    Charge(2, true);
    auto impression = ImageZone();
    EXPECT_FALSE(impression->AfficheProprietes(&fenetre, nullptr, false));
    // In a print layout the rows for centring, zoom, style class, form inhibition and shortcut are
    // gone, and a separator follows the size row directly.
    const std::vector<LigneVue> debut(inspecteur.vues.begin(), inspecteur.vues.begin() + 7);
    EXPECT_EQ(debut, (std::vector<LigneVue>{
                         {"...IdZone", "Identifiant", "IMAGE1"},
                         {"-", "", ""},
                         {"section", A("Paramètres spécifiques de l'objet"), ""},
                         {"...ParametresImages", A("Paramètres"), ""},
                         {"texte", A("Texte par défaut (si image non trouvée)"), ""},
                         {"combo:CONSERVATION;DEFORMATION", "Taille image", "DEFORMATION"},
                         {"-", "", ""},
                     }));
}

TEST_F(ZoneImage, SummaryOfThePictureSource)
{
    struct Cas {
        void (*regle)(TZoneTypeHTMLImage&);
        const char* formule;
        std::string resume;
    };
    // The order is a priority: another table wins over a field of the current table, which wins
    // over a fixed picture. A formula is then described as "in a defined folder" if a base folder
    // is set and as a url if not. A base folder alone says nothing, so the summary is empty.
    const Cas cas[] = {
        {[](TZoneTypeHTMLImage& z) { z.ImageAutreTableBdd.assign(1, 'T'); z.ChampImage.assign(1, 'C'); }, "",
         A("Image encapsulée dans un champ d'une autre table")},
        {[](TZoneTypeHTMLImage& z) { z.ChampImage.assign(1, 'C'); z.Image = "a.png"; }, "",
         A("Image encapsulée dans un champ de la table courante")},
        {[](TZoneTypeHTMLImage& z) { z.RepertoireBase.assign(1, 'r'); }, "[P]",
         A("Image variable dans un répertoire défini")},
        {[](TZoneTypeHTMLImage&) {}, "[P]", "Image url"},
        {[](TZoneTypeHTMLImage& z) { z.RepertoireBase.assign(1, 'r'); }, "", ""},
    };
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i(&inspecteur);
    inspecteur.reponse = false;
    for (const Cas& c : cas) {
        // A new document for each case, since a formula written to the form would otherwise still
        // be there for the next one.
        Charge(2);
        auto z = ImageZone();
        c.regle(*z);
        // Tests the first character: an empty text means that no formula entry is created for the
        // case.
        if (*c.formule)
            TFormulaireQRB::EcritFormuleZone(fenetre.DonneStructure()->Formulaire, "tpl_formule_toujours", "IMAGE1",
                                             c.formule);
        z->AfficheProprietes(&fenetre, nullptr, false);
        // Row 3 is the picture source row, after the identifier, the separator and the section
        // title.
        EXPECT_EQ(inspecteur.vues.at(3).valeur, c.resume);
    }
}

// Sets the picture source as the source editor does on its OK.
struct EditeurSource : FauxInspecteur {
    // Edits the row before the base call, so the zone sees the new source if the answer is OK.
    // While source is false it acts as the plain double.
    bool Execute(TListeLignesInspecteur& lignes, const std::string& t, bool m) override
    {
        for (auto& l : lignes)
            if (l->TypeEditeur == "ParametresImages" && source) {
                l->Image.ImageFixe = image;
                l->Image.RepertoireBaseVariable = repertoire;
                l->Image.FormuleImage = formule;
                // The sources exclude one another: a fixed picture, folder or formula would be
                // hidden by a field or table left in place.
                l->Image.ChampImage.clear();
                l->Image.AutreTableBdd.clear();
                l->Image.CleRechercheAutreTableBdd.clear();
                l->Image.AutreChampBdd.clear();
            }
        return FauxInspecteur::Execute(lignes, t, m);
    }
    bool source = false;
    std::string image, repertoire, formule;
};

TEST_F(ZoneImage, InspectorEditsAndFormulaStoring)
{
    auto z = ImageZone();
    EditeurSource editeur;
    plat::ServiceInstalle<TServiceInspecteur> i(&editeur);
    // The zoom "1,25x" must read as 1.25: the comma counts as a decimal separator and the trailing
    // letter is ignored.
    editeur.saisies = {{A("Texte par défaut (si image non trouvée)"), "Aucune, [photo]"},
                       {"Taille image", "CONSERVATION"},
                       {A("Image centrée dans cadre origine"), "Oui"},
                       {"Coefficient Zoom Smartphone (ex: 1.25 = +25%)", "1,25x"},
                       {A("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Oui"},
                       {"Touche raccourci clavier", "F3"},
                       {A("Nom de la tâche"), "TACHE"},
                       {"Nom aide", "AIDE"}};
    editeur.source = true;
    editeur.repertoire = "<REP_DOSSIER_WORK_SYSTEM>";
    // Begins with the same folder as the base, so the zone strips "<REP_DOSSIER_WORK_SYSTEM> + "
    // and stores "[PHOTO]".
    editeur.formule = "<REP_DOSSIER_WORK_SYSTEM> + [PHOTO]";
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->AltImg, "Aucune, [photo]");
    EXPECT_EQ(z->TailleImage, "CONSERVATION");
    EXPECT_TRUE(z->ImageCentreeOk);
    EXPECT_FLOAT_EQ(z->CoefZoomSmartphone, 1.25f);
    EXPECT_TRUE(z->InhiberSiFormulaireNON);
    EXPECT_EQ(z->ShortCut, "F3");
    EXPECT_EQ(z->NomCleLien, "TACHE");
    EXPECT_EQ(z->NomCleAide, "AIDE");
    EXPECT_EQ(z->RepertoireBase, "<REP_DOSSIER_WORK_SYSTEM>");
    EXPECT_EQ(Formule(*z), "[PHOTO]");
    // Another base folder keeps the formula as given; a cleared source removes the entry.
    editeur.saisies.clear();
    // The formula no longer begins with the base folder, so nothing is stripped and it is stored
    // whole.
    editeur.repertoire = "photos";
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(Formule(*z), "<REP_DOSSIER_WORK_SYSTEM> + [PHOTO]");
    // Emptied together with the formula: the zone then has no source left and the form must lose
    // its entry.
    editeur.repertoire.clear();
    editeur.formule.clear();
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(Formule(*z), "");
    // The line holds the escaped alternative text.
    EXPECT_NE(Ligne(*z).find(",AltImg=Aucune\\, \\[photo\\],"), std::string::npos);
}

TEST_F(ZoneImage, UnchangedOkKeepsTheLine)
{
    auto z = ImageZone();
    z->Image = "logo.png";
    z->AltImg = "a,b";
    z->ImageAutreTableBdd = "T";
    z->CleRechercheAutreTableBdd = "K";
    z->NomChampImageAutresTableBdd = "N";
    // The hard case for a round trip: the float goes to the text 1.10000002384186 and back, and
    // must give the same line.
    z->CoefZoomSmartphone = 1.1f;
    z->TailleImage = "CONSERVATION";
    // Taken before the dialog as the reference, so a row that is built but read back differently
    // shows up as a changed line.
    const std::string avant = Ligne(*z);
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i(&inspecteur);
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(Ligne(*z), avant);
}

TEST_F(ZoneImage, NewZoneSizedToItsPictureCappedByTheOwner)
{
    struct Cas {
        int largeurImage, hauteurImage;
        bool cadre;
        int largeur, hauteur, gaucheCadre, hautCadre;
    };
    // The owner's size is the upper limit for the new zone, so it is set before the dialog runs.
    fenetre.largeur = 800;
    fenetre.hauteur = 400;
    // Width and height are capped separately, without keeping the ratio: 2000 by 300 becomes 800
    // by 300. A zone as wide as the owner can't stay at x 15, so it moves to 0, while its top of
    // 30 still fits. The 300 by 200 picture fits and stays at 15, 30. The last case has no frame,
    // so its frame values aren't read.
    for (const Cas& c : {Cas{2000, 300, true, 800, 300, 0, 30}, Cas{300, 200, true, 300, 200, 15, 30},
                         Cas{2000, 900, false, 800, 400, 0, 0}}) {
        FauxControleImage::largeurImage = c.largeurImage;
        FauxControleImage::hauteurImage = c.hauteurImage;
        auto z = ImageZone();
        EditeurSource editeur;
        editeur.source = true;
        // The name matters only because it isn't empty: the double then reports the size set
        // above.
        editeur.image = "grand.png";
        plat::ServiceInstalle<TServiceInspecteur> i(&editeur);
        FauxCadre cadre;
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, c.cadre ? &cadre : nullptr, true));
        EXPECT_EQ(z->DonneControle()->DonneLargeurContenu(), c.largeur) << c.largeurImage;
        EXPECT_EQ(z->DonneControle()->DonneHauteurContenu(), c.hauteur) << c.largeurImage;
        if (c.cadre) {
            EXPECT_EQ(cadre.gauche, c.gaucheCadre);
            EXPECT_EQ(cadre.haut, c.hautCadre);
            EXPECT_EQ(cadre.largeur, c.largeur);
            EXPECT_EQ(cadre.hauteur, c.hauteur);
        }
    }
    // An existing zone takes the frame's size.
    FauxControleImage::largeurImage = 0;
    auto z = ImageZone();
    FauxInspecteur inspecteur;
    // The unit after the number is ignored when the rows are read: "140 pixels" gives 140.
    inspecteur.saisies = {{"Largeur", "140 pixels"}, {"Hauteur", "70 pixels"}};
    plat::ServiceInstalle<TServiceInspecteur> i(&inspecteur);
    FauxCadre cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_EQ(z->DonneControle()->DonneLargeurContenu(), 140);
    EXPECT_EQ(z->DonneControle()->DonneHauteurContenu(), 70);
}

TEST_F(ZoneImage, ListColumnRowsAndTheirReading)
{
    // The block holds two forms, because a list column keeps its formula in the second one.
    doc = Document("[tpl_bloc]\n    [tpl_config]\n        TableBDD=CLIENT\n    [/tpl_config]\n"
                   "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
                   "        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n[/tpl_bloc]\n");
    TtplBlocQRB* bloc = doc->TrouveBloc("tpl_bloc", 0);
    TZoneTypeHTMLImage z(fenetre.DonneStructure(), bloc);
    z.Id = "CLIENT.PHOTO";
    // Names the zone's field as picture source; in a list the summary then speaks of the selection
    // instead of the current table.
    z.ChampImage = "CLIENT.PHOTO";
    z.AlignementSpecifique = 3;
    TListeLignesInspecteur lignes;
    // Called directly rather than through the dialog, so the rows can be edited by hand and
    // applied afterwards.
    z.AjouteLignesInspecteur(lignes, true);
    std::vector<LigneVue> vues;
    for (const auto& l : lignes)
        vues.push_back(FauxInspecteur::Vue(*l));
    const std::string oui = "combo:Oui;Non";
    const std::vector<LigneVue> debut(vues.begin(), vues.begin() + 18);
    EXPECT_EQ(debut, (std::vector<LigneVue>{
                         {"...IdZone", "Identifiant", "CLIENT.PHOTO"},
                         {"-", "", ""},
                         {"section", A("Paramètres spécifiques de l'objet"), ""},
                         {"...ParametresImages", A("Paramètres"),
                          A("Image encapsulée dans un champ de la sélection")},
                         {"-", "", ""},
                         {"texte", A("Texte par défaut (si image non trouvée)"), ""},
                         {oui, A("Colonne fusionnée"), "Non"},
                         {"...ShortCut", "Touche raccourci clavier", ""},
                         {"-", "", ""},
                         {"section", A("Exécution d'une tâche si clic"), ""},
                         {"...Lien", A("Nom de la tâche"), ""},
                         {"-", "", ""},
                         {"-", "", ""},
                         {"section", A("Visuel spécifique"), ""},
                         {"combo:Aucun;Gauche;Droite;Centre", A("Alignement spécifique"), "Centre"},
                         {"-", "", ""},
                         {"section", "Positionnement/Dimensions", ""},
                         {"combo:Auto+", "Largeur", "Auto"},
                     }));
    // Row 3 is the picture source; in a list its editor must not offer other tables.
    EXPECT_FALSE(lignes[3]->Image.AutresTablesAutorisees);

    std::vector<TFormulaireQRB*> formulaires;
    bloc->RecenseFormulaires(formulaires);
    // Stops the test before the second form is indexed further down.
    ASSERT_EQ(formulaires.size(), 2u);
    ChercheLigneInspecteur(lignes, A("Alignement spécifique"))->Valeur = "Droite";
    ChercheLigneInspecteur(lignes, A("Colonne fusionnée"))->Valeur = "Oui";
    ChercheLigneInspecteur(lignes, A("Texte par défaut (si image non trouvée)"))->Valeur = "?";
    TParamValeurInspecteur* p = ChercheLigneInspecteur(lignes, A("Paramètres"));
    // The field has to be cleared as well, or the zone would still have it as a source beside the
    // formula.
    p->Image.ChampImage.clear();
    p->Image.FormuleImage = "[CLIENT.URL]";
    z.AppliqueLignesInspecteur(lignes);
    // "Droite" maps back to 2, which the line then writes as R.
    EXPECT_EQ(z.AlignementSpecifique, 2);
    EXPECT_TRUE(z.ColonneFusionnee);
    EXPECT_EQ(z.AltImg, "?");
    EXPECT_EQ(z.ChampImage, "");
    // The entry must be in the second form; the first one isn't used for a column's formula.
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaires[1], "tpl_formule_toujours", "CLIENT.PHOTO"), "[CLIENT.URL]");
    EXPECT_EQ(Ligne(z), "  [Type=OBJET_IMAGE_HTML,Id=CLIENT.PHOTO,ColonneFusionnee=Oui,AltImg=?,Alignement=R]\r\n");

    // A block with a single form: the rows are built and read, the formula has nowhere to go.
    auto seul = Document("[tpl_bloc]\n    [tpl_formulaire]\n    [/tpl_formulaire]\n[/tpl_bloc]\n");
    TZoneTypeHTMLImage z1(fenetre.DonneStructure(), seul->TrouveBloc("tpl_bloc", 0));
    TListeLignesInspecteur l1;
    z1.AjouteLignesInspecteur(l1, false);
    ChercheLigneInspecteur(l1, A("Paramètres"))->Image.FormuleImage = "[X]";
    // No expectation follows: the test passes if applying the rows returns normally although there
    // is no second form to hold the formula.
    z1.AppliqueLignesInspecteur(l1);
}

} // namespace
