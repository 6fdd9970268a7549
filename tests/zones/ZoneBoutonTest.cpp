// The button zone: its line (captions, picture, zoom and the upload keys in their order), its
// inspector rows read back, its copy and the refresh of its control.
#include <filesystem>
#include <functional>

#include "platform/CodePage.h"
#include "EnvironnementCacCombo.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"
#include "zones/ControleBouton.h"
#include "zones/ObjetADeplacer.h"
#include "zones/ZoneTypeHTMLBouton.h"

namespace {
using namespace plat::litteraux;
namespace fs = std::filesystem;

// A button control that keeps its caption, colours, font, alignment and background picture.
class ControleBoutonVu : public ControleTexte, public TControleBouton {
public:
    // Records the name instead of loading a file. An empty name is recorded too, so an empty list
    // means the refresh never reached this call, while a last entry of "" means it asked for no
    // picture.
    void ChargeImageFond(const std::string& nom) override { images.push_back(nom); }
    // Returns true and hands back whatever AffectePoliceZone stored last, so a refresh can read
    // the font, change part of it and store it again, and the tests see the result in police.
    bool DonnePoliceZone(TPoliceZone& p) const override
    {
        p = police;
        return true;
    }
    void AffectePoliceZone(const TPoliceZone& p) override { police = p; }
    std::vector<std::string> images;
    TPoliceZone police;
};

// The inspector, with a hook that plays the row editors before the rows are read back.
class InspecteurBouton : public FauxInspecteur {
public:
    // The hook runs first, on the live rows, so what it changes is already there when the base
    // class handles them. An empty hook is skipped. The hook stays in place from one call to the
    // next until a test replaces it or sets it to nullptr.
    bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool m) override
    {
        if (editeurs)
            editeurs(lignes);
        return FauxInspecteur::Execute(lignes, titre, m);
    }
    std::function<void(TListeLignesInspecteur&)> editeurs;
};

// The designer's selection frame: it gives its zone the outer rectangle it holds.
class CadreZone : public TObjetADeplacer {
public:
    // Takes its rectangle from the control once, at construction. The zone must therefore already
    // have a control, with its margins and borders applied; a frame built before a style refresh
    // would hold the old outer size and push it back later.
    explicit CadreZone(TTableauZoneType& z)
        : z_(z), g_(z.Controle->DonneGauche()), h_(z.Controle->DonneHaut()), l_(z.Controle->DonneLargeurTotale()),
          ht_(z.Controle->DonneHauteurTotale())
    {
    }
    // The comma expression stores the value, then applies it. Each setter pushes the whole
    // rectangle, so setting left, top, width and height in turn moves the zone through
    // intermediate places, and the three values not being set must be up to date.
    void FixeGauche(int x) override { g_ = x, Applique(); }
    void FixeHaut(int y) override { h_ = y, Applique(); }
    void FixeLargeur(int l) override { l_ = l, Applique(); }
    void FixeHauteur(int h) override { ht_ = h, Applique(); }
    int DonneLargeur() const override { return l_; }
    int DonneHauteur() const override { return ht_; }

private:
    // The width and height passed on are outer sizes, margins and borders included, as read from
    // DonneLargeurTotale and DonneHauteurTotale in the constructor.
    void Applique() { z_.Positionne(g_, h_, l_, ht_); }
    TTableauZoneType& z_;
    int g_, h_, l_, ht_;
};

// Fixture shared by all the tests: a loaded screen whose window is tied to its first form, an open
// dossier in a temporary folder, a recording inspector and a registry that makes recording button
// controls. Tests build a zone with Bouton, change its fields, then compare its written line, its
// inspector rows or what its control recorded.
class ZoneBouton : public EnvironnementCacCombo {
protected:
    // The registration under 1009 has to come before any zone creates its control: CreeControle
    // then yields a ControleBoutonVu, which the cast in B relies on. The global DossierOuvert
    // points at a member of this fixture, and the destructor clears it.
    ZoneBouton()
    {
        registre.InscritControle(1009, &FabriqueDouble<ControleBoutonVu>);
        DossierOuvert = &dossier;
        Lie();
    }
    // Both globals point at members that are destroyed right after this body, so they are cleared
    // here; otherwise the next test would start with dangling pointers. GestionnaireClasseCSS is
    // reset even when Feuille was not called, which does no harm.
    ~ZoneBouton() override
    {
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    // The window shows the screen's form.
    void Lie()
    {
        // Collects the forms of the current screen and keeps the first one. at(0) throws if the
        // screen has none, so a wrong setup stops the test here and not later on an invalid
        // pointer.
        std::vector<TFormulaireQRB*> formulaires;
        Traitement()->RecenseFormulaires(formulaires);
        fenetre.DonneStructure()->Formulaire = formulaires.at(0);
    }
    // Lie must follow Charge: the window has to point at a form of the screen just loaded, because
    // the tests go on to build zones from both the window's structure and Traitement().
    void Recharge(int typeTraitement, bool impression = false)
    {
        Charge(typeTraitement, impression);
        Lie();
    }
    // Makes a zone with its control already in place. Captions, picture and class set afterwards
    // are not yet shown by that control; a test has to call ActualiseControle, accept the
    // inspector or set the control's text itself. The control is created at left 15, which the
    // line is expected to write as Left=10; top, width and height come out as given.
    std::unique_ptr<TZoneTypeHTMLBouton> Bouton(std::uint16_t type = TZoneTypeHTMLBouton::BoutonNormal)
    {
        auto z = std::make_unique<TZoneTypeHTMLBouton>(fenetre.DonneStructure(), Traitement());
        z->Id = "BTN";
        z->TypeBouton = type;
        z->CreeControle(&fenetre, 15, 30, 80, 20);
        return z;
    }
    // An unchecked cast, valid because the fixture's registry makes this class for code 1009. The
    // zone must have a control: one created without a window has a null pointer here.
    static ControleBoutonVu& B(TTableauZoneType& z) { return static_cast<ControleBoutonVu&>(*z.DonneControle()); }
    // The dossier's style sheet (new format), read by the style manager.
    void Feuille(const std::string& css)
    {
        // The folders and both files must exist before ChargeFeuillesStyle reads them. Only then
        // is the manager published through the global, from which the zones pick up their classes.
        fs::create_directories(dir / "system" / "css");
        fs::create_directories(dir / "system" / "theme");
        vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", vttest::Crlf(css));
        styles.ChargeFeuillesStyle(false);
        GestionnaireClasseCSS = &styles;
    }

    // The start of the line for a zone made by Bouton(), left without its closing bracket. Each
    // expected tail begins with a comma and supplies the bracket, or consists of the zoom key at
    // the least.
    static constexpr const char* Debut = "  [Type=OBJET_BOUTON_HTML,Id=BTN,Left=10,Top=30,Width=80,Height=20";
    InspecteurBouton inspecteurBouton;
    // Declared after inspecteurBouton, so it is destroyed first and the installed service never
    // outlives the inspector it points to.
    plat::ServiceInstalle<TServiceInspecteur> installeBouton{&inspecteurBouton};
    vttest::TempDir dir;
    // Built from dir.str(), so dir has to stay declared above it; members are initialised in
    // declaration order.
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS styles;
};

// Every upload setting set to a value of its own.
void RemplitUpload(TZoneTypeHTMLBouton& z)
{
    // Fills the settings of both destinations at once, table columns as well as folder names, and
    // leaves FichierEncapsuleBddOk and RepertoireBaseUpload alone. The caller picks the
    // destination, and the written line then shows which settings belong to it and which are left
    // out.
    z.Upload().NomTableStockage = "DOCS";
    z.Upload().ChampBinaireStockage = "DOCS.CONTENU";
    z.Upload().ChampNomFichierStockage = "DOCS.NOM";
    z.Upload().ChampTailleFichierStockage = "DOCS.TAILLE";
    z.Upload().ChampTypeFichierStockage = "DOCS.TYPE";
    z.Upload().ChampDateFichierStockage = "DOCS.DATE";
    z.Upload().CreationTableStockageOk = true;
    // Array slots count from 0 but the written keys count from 1: slot 0 gives ChampInitialise1
    // and slot 11, the last of the twelve, gives ChampInitialise12.
    z.Upload().ChampInitialise[0] = "DOCS.CLIENT";
    z.Upload().ValeurInitialisee[0] = "CLIENT.CODE";
    z.Upload().ChampInitialise[1] = "DOCS.SEUL";   // a field without value: neither key
    z.Upload().ValeurInitialisee[2] = "SANS.CHAMP";   // a value without field: neither key
    z.Upload().ChampInitialise[11] = "DOCS.NOTE";
    z.Upload().ValeurInitialisee[11] = "NOTE";
    z.Upload().RepertoireAdditionnelDestinationFichierLocal = "sous";
    z.Upload().IdZoneAffichageRepFicDistant = "SAISIE1";
    z.Upload().IdZoneImageARafraichir = "IMG1";
    z.Upload().IdZoneListeFichiersARafraichir = "LST1";
    z.Upload().IdListeStandardAActualiser = "LISTE";
    z.Upload().ExtensionsFichiersAutorisees = "jpg;png";
    z.Upload().CreationVignetteOk = true;
    z.Upload().VignetteLargeurDefinie = "64";
    z.Upload().VignetteHauteurDefinie = "48";
    z.Upload().ChampContenuVignette = "DOCS.VCONT";
    z.Upload().ChampNomVignette = "DOCS.VNOM";
    z.Upload().ChampTypeVignette = "DOCS.VTYPE";
    z.Upload().RepertoireDestinationVignette = "vign";
    z.Upload().AccesRetoucheImageOk = true;
    z.Upload().RenommerFichierOk = true;
    z.Upload().TailleLimiteTelechargement = "2048";
    z.Upload().AjustementImageOk = true;
    z.Upload().AjustementLargeurMaximale = "800";
    z.Upload().AjustementHauteurMaximale = "600";
    z.Upload().ConteneurDragDrop = "CADRE1";
}

// Tail expected from RemplitUpload with the table destination. The folder names "sous" and "vign"
// are absent. ChampTailleVignette and ChampDateVignette, which RemplitUpload leaves unset, still
// appear with an empty value: thumbnail columns are written as a full set, whereas an empty
// storage column is simply omitted.
const char* LigneTable = ",TypeBouton=UploadFichierLocal,FichierEncapsuleBddOk=1,NomTableStockage=DOCS,"
                         "ChampBinaireStockage=DOCS.CONTENU,ChampNomFichierStockage=DOCS.NOM,"
                         "ChampTailleFichierStockage=DOCS.TAILLE,ChampTypeFichierStockage=DOCS.TYPE,"
                         "ChampDateFichierStockage=DOCS.DATE,CreationTableStockageOk=1,"
                         "ChampInitialise1=DOCS.CLIENT,ValeurInitialisee1=CLIENT.CODE,"
                         "ChampInitialise12=DOCS.NOTE,ValeurInitialisee12=NOTE,"
                         "IdZoneAffichageRepFicDistant=SAISIE1,IdZoneImageARafraichir=IMG1,"
                         "IdZoneListeFichiersARafraichir=LST1,IdListeStandardAActualiser=LISTE,"
                         "ExtensionsFichiersAutorisees=jpg;png,CreationVignetteOk=1,VignetteLargeurDefinie=64,"
                         "VignetteHauteurDefinie=48,ChampContenuVignette=DOCS.VCONT,ChampNomVignette=DOCS.VNOM,"
                         "ChampTailleVignette=,ChampTypeVignette=DOCS.VTYPE,ChampDateVignette=,"
                         "AccesRetoucheImageOk=1,RenommerFichierOk=1,TailleLimiteTelechargement=2048,"
                         "AjustementImageOk=1,AjustementLargeurMaximale=800,AjustementHauteurMaximale=600,"
                         "ConteneurDragDrop=CADRE1,CoefZoomSmartphone=1.25]";
// The same settings with the folder destination. The table name, storage columns, creation flag
// and initialised pairs disappear, and the thumbnail columns give way to a single folder key. The
// refresh targets, extensions, limits, resizing and drop container are common to both destinations
// and keep their order.
const char* LigneRepertoire = ",TypeBouton=UploadFichierLocal,RepertoireBaseUpload=<REP_DOSSIER_WORK_SYSTEM>,"
                              "RepertoireAdditionnelDestinationFichierLocal=sous,"
                              "IdZoneAffichageRepFicDistant=SAISIE1,IdZoneImageARafraichir=IMG1,"
                              "IdZoneListeFichiersARafraichir=LST1,IdListeStandardAActualiser=LISTE,"
                              "ExtensionsFichiersAutorisees=jpg;png,CreationVignetteOk=1,VignetteLargeurDefinie=64,"
                              "VignetteHauteurDefinie=48,RepertoireDestinationVignette=vign,"
                              "AccesRetoucheImageOk=1,RenommerFichierOk=1,TailleLimiteTelechargement=2048,"
                              "AjustementImageOk=1,AjustementLargeurMaximale=800,AjustementHauteurMaximale=600,"
                              "ConteneurDragDrop=CADRE1,CoefZoomSmartphone=1.25]";

using Regle = void (*)(TZoneTypeHTMLBouton&);
// One row of a line test. regle is a plain function pointer, so its lambda cannot capture anything
// and must do all its work through the zone it receives. fin is the text after Debut, without the
// final line break.
struct Cas {
    const char* nom;
    Regle regle;
    std::string fin;
};

TEST_F(ZoneBouton, NormalButtonLines)
{
    // Captions are keyed by language, and an empty one gives no key, so DE can appear without FR.
    // The zoom is a float written as a double with 15 significant digits: 1.5 is exact, but 1.1f
    // is really 1.100000023841858 and comes out as 1.10000002384186.
    const std::vector<Cas> cas = {
        {"defaults", [](TZoneTypeHTMLBouton&) {}, ",CoefZoomSmartphone=1.25]"},
        {"captions escaped, empty one without key",
         [](TZoneTypeHTMLBouton& z) {
             *z.TexteBouton->DonneChaine(0) = "Oui, [non]";
             *z.TexteBoutonUTF8->DonneChaine(0) = "\xD0\x94\xD0\xB0";
         },
         ",TexteBouton|FR=Oui\\, \\[non\\],TexteBouton|RU=\xD0\x94\xD0\xB0,CoefZoomSmartphone=1.25]"},
        {"second caption only", [](TZoneTypeHTMLBouton& z) { *z.TexteBouton->DonneChaine(1) = "Los"; },
         ",TexteBouton|DE=Los,CoefZoomSmartphone=1.25]"},
        {"picture path gives its file name",
         [](TZoneTypeHTMLBouton& z) { z.Image = "C:\\images\\fond, bleu.png"; },
         ",Image=fond\\, bleu.png,CoefZoomSmartphone=1.25]"},
        // 0 and 1 differ from what a line without the key reads (1.25): written, so they come back.
        {"zoom 1", [](TZoneTypeHTMLBouton& z) { z.CoefZoomSmartphone = 1.0f; }, ",CoefZoomSmartphone=1]"},
        {"zoom 0", [](TZoneTypeHTMLBouton& z) { z.CoefZoomSmartphone = 0.0f; }, ",CoefZoomSmartphone=0]"},
        {"zoom 1.5", [](TZoneTypeHTMLBouton& z) { z.CoefZoomSmartphone = 1.5f; }, ",CoefZoomSmartphone=1.5]"},
        {"zoom 1.1 widened", [](TZoneTypeHTMLBouton& z) { z.CoefZoomSmartphone = 1.1f; },
         ",CoefZoomSmartphone=1.10000002384186]"},
        {"inhibition", [](TZoneTypeHTMLBouton& z) { z.InhiberSiFormulaireNON = true; },
         ",InhiberSiFormulaireNON=1,CoefZoomSmartphone=1.25]"},
        {"upload settings of a normal button are not written",
         [](TZoneTypeHTMLBouton& z) {
             // Even with every setting filled and the table destination chosen, the button's type
             // decides: for BoutonNormal the line is the same as the one in the defaults case.
             RemplitUpload(z);
             z.Upload().FichierEncapsuleBddOk = true;
         },
         ",CoefZoomSmartphone=1.25]"},
    };
    // Each case starts from a fresh button, so no setting leaks from one to the next, and
    // SCOPED_TRACE puts the case's name in the failure message.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto z = Bouton();
        c.regle(*z);
        EXPECT_EQ(Ligne(*z), Debut + c.fin + "\r\n");
    }
}

TEST_F(ZoneBouton, UploadButtonLines)
{
    using Z = TZoneTypeHTMLBouton;
    // The destination splits the keys in two. FichierEncapsuleBddOk=1 opens the table form, which
    // always states CreationTableStockageOk, even when 0; without it the folder form writes
    // RepertoireBaseUpload unless that is empty. Thumbnail sizes default to 50 and resizing limits
    // to 200, and both appear only once their option is on.
    const std::vector<Cas> cas = {
        {"into a table, storage fields empty (standard form: no record created)",
         [](Z& z) { z.Upload().FichierEncapsuleBddOk = true; },
         ",TypeBouton=UploadFichierLocal,FichierEncapsuleBddOk=1,CreationTableStockageOk=0,"
         "CoefZoomSmartphone=1.25]"},
        {"pairs need both texts",
         [](Z& z) {
             // Slot 0 has a field only and slot 1 a value only, so neither is written. Slot 4 has
             // both and is written with suffix 5: a pair keeps the number of its slot and is not
             // renumbered to close the gaps.
             z.Upload().FichierEncapsuleBddOk = true;
             z.Upload().ChampInitialise[0] = "DOCS.A";
             z.Upload().ValeurInitialisee[1] = "B";
             z.Upload().ChampInitialise[4] = "DOCS.E";
             z.Upload().ValeurInitialisee[4] = "E";
         },
         ",TypeBouton=UploadFichierLocal,FichierEncapsuleBddOk=1,CreationTableStockageOk=0,"
         "ChampInitialise5=DOCS.E,ValeurInitialisee5=E,CoefZoomSmartphone=1.25]"},
        {"into the default folder", [](Z&) {},
         ",TypeBouton=UploadFichierLocal,RepertoireBaseUpload=<REP_DOSSIER_WORK_SYSTEM>,CoefZoomSmartphone=1.25]"},
        {"into a folder without base", [](Z& z) { z.Upload().RepertoireBaseUpload.clear(); },
         ",TypeBouton=UploadFichierLocal,CoefZoomSmartphone=1.25]"},
        {"default thumbnails into a table",
         [](Z& z) {
             // Nothing but the option is set, so the five thumbnail column keys are all expected
             // with empty values, next to the default size of 50 by 50.
             z.Upload().FichierEncapsuleBddOk = true;
             z.Upload().CreationVignetteOk = true;
         },
         ",TypeBouton=UploadFichierLocal,FichierEncapsuleBddOk=1,CreationTableStockageOk=0,CreationVignetteOk=1,"
         "VignetteLargeurDefinie=50,VignetteHauteurDefinie=50,ChampContenuVignette=,ChampNomVignette=,"
         "ChampTailleVignette=,ChampTypeVignette=,ChampDateVignette=,CoefZoomSmartphone=1.25]"},
        {"default thumbnails into a folder", [](Z& z) { z.Upload().CreationVignetteOk = true; },
         ",TypeBouton=UploadFichierLocal,RepertoireBaseUpload=<REP_DOSSIER_WORK_SYSTEM>,CreationVignetteOk=1,"
         "VignetteLargeurDefinie=50,VignetteHauteurDefinie=50,RepertoireDestinationVignette=,"
         "CoefZoomSmartphone=1.25]"},
        {"default resizing", [](Z& z) { z.Upload().AjustementImageOk = true; },
         ",TypeBouton=UploadFichierLocal,RepertoireBaseUpload=<REP_DOSSIER_WORK_SYSTEM>,AjustementImageOk=1,"
         "AjustementLargeurMaximale=200,AjustementHauteurMaximale=200,CoefZoomSmartphone=1.25]"},
        {"every setting into a table",
         [](Z& z) {
             RemplitUpload(z);
             z.Upload().FichierEncapsuleBddOk = true;
         },
         LigneTable},
        {"every setting into a folder", [](Z& z) { RemplitUpload(z); }, LigneRepertoire},
        {"inhibition after the upload keys",
         [](Z& z) {
             // Fixes the order at the end of the line: upload keys first, then the inhibition,
             // then the zoom, which closes the line in every case here.
             z.InhiberSiFormulaireNON = true;
             z.CoefZoomSmartphone = 1;
         },
         ",TypeBouton=UploadFichierLocal,RepertoireBaseUpload=<REP_DOSSIER_WORK_SYSTEM>,"
         "InhiberSiFormulaireNON=1,CoefZoomSmartphone=1]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto z = Bouton(TZoneTypeHTMLBouton::BoutonUpload);
        c.regle(*z);
        EXPECT_EQ(Ligne(*z), Debut + c.fin + "\r\n");
    }
}

// Free texts of the upload keys are escaped like the captions, so that a comma or a bracket
// cannot cut the line; identifiers and numbers pass through unchanged when they hold none.
TEST_F(ZoneBouton, UploadFreeTextsEscaped)
{
    auto z = Bouton(TZoneTypeHTMLBouton::BoutonUpload);
    // The first pass uses the table destination with thumbnails and resizing on, so that table
    // name, pair values, thumbnail texts and limits all go through the escaping. A limit such as
    // "2,5" is kept as text, hence its comma becomes "\," like any other.
    z->Upload().FichierEncapsuleBddOk = true;
    z->Upload().NomTableStockage = "T[1]";
    z->Upload().ChampInitialise[0] = "DOCS.A";
    z->Upload().ValeurInitialisee[0] = "a,b";
    z->Upload().ChampInitialise[6] = "DOCS.G";
    z->Upload().ValeurInitialisee[6] = "[g]";
    z->Upload().ExtensionsFichiersAutorisees = "jpg,png";
    z->Upload().TailleLimiteTelechargement = "2,5";
    z->Upload().CreationVignetteOk = true;
    z->Upload().VignetteLargeurDefinie = "5,0";
    z->Upload().ChampNomVignette = "N,V";
    z->Upload().ConteneurDragDrop = "C]";
    z->Upload().AjustementImageOk = true;
    z->Upload().AjustementHauteurMaximale = "1,2";
    EXPECT_EQ(Ligne(*z), std::string(Debut) +
                             ",TypeBouton=UploadFichierLocal,FichierEncapsuleBddOk=1,NomTableStockage=T\\[1\\],"
                             "CreationTableStockageOk=0,ChampInitialise1=DOCS.A,ValeurInitialisee1=a\\,b,"
                             "ChampInitialise7=DOCS.G,ValeurInitialisee7=\\[g\\],ExtensionsFichiersAutorisees=jpg\\,png,"
                             "CreationVignetteOk=1,VignetteLargeurDefinie=5\\,0,VignetteHauteurDefinie=50,"
                             "ChampContenuVignette=,ChampNomVignette=N\\,V,ChampTailleVignette=,ChampTypeVignette=,"
                             "ChampDateVignette=,TailleLimiteTelechargement=2\\,5,AjustementImageOk=1,"
                             "AjustementLargeurMaximale=200,AjustementHauteurMaximale=1\\,2,ConteneurDragDrop=C\\],"
                             "CoefZoomSmartphone=1.25]\r\n");
    // The same zone is switched to a folder upload. The table name, pairs, thumbnail and resizing
    // texts are still stored in it, yet none of them may appear in the second line, since their
    // destination or option is now off.
    z->Upload().FichierEncapsuleBddOk = false;
    z->Upload().CreationVignetteOk = false;
    z->Upload().AjustementImageOk = false;
    z->Upload().RepertoireBaseUpload = "D:\\up,loads";
    z->Upload().RepertoireAdditionnelDestinationFichierLocal = "a[1]";
    z->Upload().IdZoneAffichageRepFicDistant = "Z,1";
    EXPECT_EQ(Ligne(*z), std::string(Debut) +
                             ",TypeBouton=UploadFichierLocal,RepertoireBaseUpload=D:\\up\\,loads,"
                             "RepertoireAdditionnelDestinationFichierLocal=a\\[1\\],IdZoneAffichageRepFicDistant=Z\\,1,"
                             "ExtensionsFichiersAutorisees=jpg\\,png,TailleLimiteTelechargement=2\\,5,"
                             "ConteneurDragDrop=C\\],CoefZoomSmartphone=1.25]\r\n");
}

// The upload settings are made at their first use: a copy carries them, set or still the defaults
// of the form its original was made on (a record created or not), and the copy switched to upload
// writes what the original writes.
TEST_F(ZoneBouton, UploadSettingsMadeOnDemandGoWithACopy)
{
    // The two screens differ in the default of the creation flag: 2 starts with it off and 3 with
    // it on. A copy that fell back on some fixed default would fail on one of them.
    for (const int typeTraitement : {2, 3}) {
        SCOPED_TRACE(typeTraitement);
        Recharge(typeTraitement);
        // Two sources for the two situations: neuf is copied before the test has asked for its
        // upload settings, rempli after they were filled.
        auto neuf = Bouton();
        auto rempli = Bouton();
        RemplitUpload(*rempli);
        // The keys after the place (a copy without a window has no control, so no place).
        const auto cles = [this](TZoneTypeHTMLBouton& z) {
            // Cutting at ",TypeBouton=" drops the identifier and the place, which a copy without a
            // control cannot match. A line without that key is returned whole, so the comparison
            // fails visibly.
            const std::string l = Ligne(z);
            const size_t p = l.find(",TypeBouton=");
            return p == std::string::npos ? l : l.substr(p);
        };
        for (TZoneTypeHTMLBouton* source : {neuf.get(), rempli.get()}) {
            // The copy is taken while the source is still a normal button. Both are switched to
            // upload only afterwards, so what the copy writes has to come from what it received at
            // its construction.
            TZoneTypeHTMLBouton copie(*source, nullptr, 0, 0, 0, 0, "");
            source->TypeBouton = copie.TypeBouton = TZoneTypeHTMLBouton::BoutonUpload;
            EXPECT_EQ(cles(copie), cles(*source));
            // Into a table: the record's creation flag is written, the form's default or the one set.
            source->Upload().FichierEncapsuleBddOk = copie.Upload().FichierEncapsuleBddOk = true;
            EXPECT_EQ(cles(copie), cles(*source));
            // RemplitUpload turns the flag on whatever the screen, so only the untouched button on
            // screen 2 is expected to write 0.
            const bool creation = source == rempli.get() || typeTraitement != 2;
            EXPECT_NE(cles(copie).find(creation ? "CreationTableStockageOk=1" : "CreationTableStockageOk=0"),
                      std::string::npos)
                << cles(copie);
        }
    }
}

TEST_F(ZoneBouton, DefaultsFollowTheScreen)
{
    struct Attendu {
        int typeTraitement;
        bool creation;
    };
    // Of the four screens tried, only 2 starts with record creation off.
    for (const Attendu a : {Attendu{2, false}, Attendu{3, true}, Attendu{5, true}, Attendu{0, true}}) {
        SCOPED_TRACE(a.typeTraitement);
        Recharge(a.typeTraitement);
        // Built directly and without a control, so the values checked come from the constructor
        // alone.
        TZoneTypeHTMLBouton z(fenetre.DonneStructure(), Traitement());
        EXPECT_EQ(z.Upload().CreationTableStockageOk, a.creation);
        EXPECT_EQ(z.DonneType(), 1009);
        EXPECT_EQ(z.TypeBouton, 1);
        EXPECT_EQ(z.AlignementCSS, 3);
        // One text per language: FR and DE are held in TexteBouton, RU in the separate UTF-8 list.
        // The index passed to DonneChaine is therefore a position within its own list, not a
        // language number across both.
        EXPECT_EQ(z.TexteBouton->DonneNombre(), 2);
        EXPECT_EQ(z.TexteBoutonUTF8->DonneNombre(), 1);
        EXPECT_EQ(z.Upload().RepertoireBaseUpload, "<REP_DOSSIER_WORK_SYSTEM>");
        EXPECT_EQ(z.CoefZoomSmartphone, 1.25f);
    }
    // The loop ended on screen 0, so screen 3 is loaded again. The creation flag is written only
    // for the table destination, which is why that is switched on before reading the line.
    Recharge(3);
    auto z = Bouton(TZoneTypeHTMLBouton::BoutonUpload);
    z->Upload().FichierEncapsuleBddOk = true;
    EXPECT_EQ(Ligne(*z), std::string(Debut) + ",TypeBouton=UploadFichierLocal,FichierEncapsuleBddOk=1,"
                                              "CreationTableStockageOk=1,CoefZoomSmartphone=1.25]\r\n");

    // Checks the production registration with a registry of its own, apart from the fixture's one
    // with its test double. The unique_ptr takes ownership of the created zone, and the cast gives
    // null both for a wrong class and for no zone at all.
    TRegistreZones r;
    InscritModelesZones(r);
    std::unique_ptr<TTableauZoneType> parRegistre(r.CreeZone(1009, fenetre.DonneStructure(), Traitement()));
    EXPECT_NE(dynamic_cast<TZoneTypeHTMLBouton*>(parRegistre.get()), nullptr);
}

TEST_F(ZoneBouton, ControlShowsTheFirstCaption)
{
    // Built by hand and not with Bouton(), because the caption and MobileOk have to be set before
    // CreeControle: this test is about what the control receives at its creation.
    auto z = std::make_unique<TZoneTypeHTMLBouton>(fenetre.DonneStructure(), Traitement());
    *z->TexteBouton->DonneChaine(0) = "Valider";
    z->MobileOk = true;
    z->CreeControle(&fenetre, 15, 30, 80, 20);
    ASSERT_NE(z->DonneControle(), nullptr);
    EXPECT_EQ(B(*z).texte, "Valider");
    EXPECT_TRUE(B(*z).marqueur);
    EXPECT_EQ(z->ComposantProprietaire, &fenetre);

    // An empty first caption leaves the control's caption alone; without a window there is no
    // control, and refresh, line and inspector do without it.
    auto vide = Bouton();
    EXPECT_EQ(B(*vide).texte, "");
    // No identifier is given and no control exists, so the expected line has neither Id nor the
    // four place keys, only the type and the zoom.
    TZoneTypeHTMLBouton sans(fenetre.DonneStructure(), Traitement());
    sans.CreeControle(nullptr, 0, 0, 10, 10);
    EXPECT_EQ(sans.DonneControle(), nullptr);
    sans.ActualiseControle(true);
    EXPECT_EQ(Ligne(sans), "  [Type=OBJET_BOUTON_HTML,CoefZoomSmartphone=1.25]\r\n");
    EXPECT_TRUE(sans.AfficheProprietes(nullptr, nullptr, true));

    // A dossier without standard language has no caption to show, nor a default one.
    EnvironnementZones russe({"RU"});
    // The Russian environment is set up on top of the fixture's, so the current structure is
    // pointed at the fixture's document again before the next zone is built.
    StructureQRBCourante = doc.get();
    auto z2 = std::make_unique<TZoneTypeHTMLBouton>(fenetre.DonneStructure(), Traitement());
    z2->CreeControle(&fenetre, 0, 0, 80, 20);
    // With RU as the only language TexteBouton is empty, so code that shows the first caption must
    // check the count before reading entry 0.
    EXPECT_EQ(z2->TexteBouton->DonneNombre(), 0);
    // The typed text lands in the UTF-8 list only. The control stays without text, because what it
    // shows comes from the first entry of TexteBouton.
    inspecteurBouton.saisies = {{"Texte (RU)", "\xD0\x94"}};
    ASSERT_TRUE(z2->AfficheProprietes(&fenetre, nullptr, true));
    EXPECT_EQ(*z2->TexteBoutonUTF8->DonneChaine(0), "\xD0\x94");
    EXPECT_EQ(B(*z2).texte, "");
}

TEST_F(ZoneBouton, DuplicateKeepsEverySetting)
{
    auto source = Bouton(TZoneTypeHTMLBouton::BoutonUpload);
    RemplitUpload(*source);
    source->Upload().FichierEncapsuleBddOk = true;
    // Overwrites the half-filled slots 1 and 2 left by RemplitUpload. All twelve pairs are now
    // complete and so all are written, which lets the comparison of lines notice any pair lost in
    // the copy.
    for (int i = 0; i < 12; ++i) {
        source->Upload().ChampInitialise[static_cast<size_t>(i)] = "DOCS.C" + std::to_string(i + 1);
        source->Upload().ValeurInitialisee[static_cast<size_t>(i)] = "V" + std::to_string(i + 1);
    }
    *source->TexteBouton->DonneChaine(0) = "Envoyer";
    *source->TexteBoutonUTF8->DonneChaine(0) = "\xD0\x94";
    source->Image = "fond.png";
    source->CoefZoomSmartphone = 1.5f;
    // Margins and borders are set on the control itself, with no style class involved, so the copy
    // can only get them from the source's control.
    source->DonneControle()->AffecteMarges(3, 2, 3, 2);
    source->DonneControle()->AffecteBordures(1, 1, 1, 1);

    TZoneTypeHTMLBouton copie(*source, &fenetre, 20, 35, 80, 20, "BTN2");
    EXPECT_EQ(copie.Id, "BTN2");
    ASSERT_NE(copie.DonneControle(), nullptr);
    EXPECT_EQ(B(copie).texte, "Envoyer");
    EXPECT_EQ(copie.DonneControle()->MargeGauche, 3);
    EXPECT_EQ(copie.DonneControle()->LargeurBordureHaut, 1);
    // The same line but for the identifier and the place.
    copie.Id = "BTN";
    // These are control coordinates, the same ones Bouton() uses, and not the Left value found in
    // the line.
    copie.DonneControle()->FixeGauche(15);
    copie.DonneControle()->FixeHaut(30);
    const std::string attendu = Ligne(*source);
    EXPECT_EQ(Ligne(copie), attendu);
    // Two lines that both lacked the last pair would be equal as well; this makes sure the twelfth
    // one was really there to compare.
    EXPECT_NE(attendu.find("ValeurInitialisee12=V12"), std::string::npos);
    // Deep copies.
    *source->TexteBouton->DonneChaine(0) = "autre";
    *source->TexteBoutonUTF8->DonneChaine(0) = "x";
    EXPECT_EQ(*copie.TexteBouton->DonneChaine(0), "Envoyer");
    EXPECT_EQ(*copie.TexteBoutonUTF8->DonneChaine(0), "\xD0\x94");

    // An empty identifier means the copy keeps the source's.
    TZoneTypeHTMLBouton memeId(*source, &fenetre, 20, 35, 80, 20, "");
    EXPECT_EQ(memeId.Id, "BTN");
    // Without a window the copy has no control, but its settings must still follow, down to the
    // last slot.
    TZoneTypeHTMLBouton sansFenetre(*source, nullptr, 0, 0, 0, 0, "B3");
    EXPECT_EQ(sansFenetre.DonneControle(), nullptr);
    EXPECT_EQ(sansFenetre.Upload().ValeurInitialisee[11], "V12");
}

TEST_F(ZoneBouton, NormalButtonInspectorRows)
{
    auto z = Bouton();
    *z->TexteBouton->DonneChaine(0) = "OK";
    z->NomCleLien = "T1";
    z->ShortCut = "F2";
    bool identifiantObligatoire = false;
    std::string repertoire;
    // The hook copies what it needs out of the rows, since they are handed over only for the
    // length of the call. The recorded views hold kind, label and value, which is why Obligatoire
    // and Repertoire have to be fetched here.
    inspecteurBouton.editeurs = [&](TListeLignesInspecteur& lignes) {
        identifiantObligatoire = ChercheLigneInspecteur(lignes, "Identifiant")->Obligatoire;
        repertoire = ChercheLigneInspecteur(lignes, "Image de fond")->Repertoire;
    };
    // The inspector answers as cancelled. The rows are still built and recorded, so they can be
    // checked, and the caption must stay as it was.
    inspecteurBouton.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteurBouton.titreVu, "Bouton");
    EXPECT_TRUE(identifiantObligatoire);
    EXPECT_EQ(repertoire, dir.str() + "\\system\\images\\");
    // Kind, label and value of each row in order. A button without picture shows "Aucune" and not
    // an empty text, and languages without a caption still get their row.
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "BTN"},
        {"-", "", ""},
        {"section", "Texte du bouton", ""},
        {"texte", "Texte (FR)", "OK"},
        {"texte", "Texte (DE)", ""},
        {"utf8", "Texte (RU)", ""},
        {"...ParametresImageFondBouton", "Image de fond", "Aucune"},
        {"texte", "Coefficient Zoom Smartphone (ex: 1.25 = +25%)", "1.25"},
        {"...StyleAssocie", plat::Ansi("Classe CSS spécifique"), ""},
        {"combo:Oui;Non", plat::Ansi("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Non"},
        {"...ShortCut", "Touche raccourci clavier", "F2"},
        {"-", "", ""},
        {"section", plat::Ansi("Exécution d'une tâche si clic"), ""},
        {"...Lien", plat::Ansi("Nom de la tâche"), "T1"},
        {"-", "", ""},
        {"section", plat::Ansi("Affichage d'une table d'aide si clic"), ""},
        {"...Aide", "Nom aide", ""},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres généraux"), ""},
    };
    // The size is asserted first because begin() + attendu.size() would run past the end of a
    // shorter list. Only the leading rows are compared; whatever follows the last section title is
    // left open.
    ASSERT_GE(inspecteurBouton.vues.size(), attendu.size());
    EXPECT_EQ(std::vector<LigneVue>(inspecteurBouton.vues.begin(), inspecteurBouton.vues.begin() + attendu.size()),
              attendu);
    EXPECT_EQ(*z->TexteBouton->DonneChaine(0), "OK");   // cancelled: nothing changes
}

// Which rows a screen shows: the inhibition row on forms only, the task rows on normal buttons
// only, no upload or screen rows in a print layout.
TEST_F(ZoneBouton, RowsByScreenAndKind)
{
    const std::string inhiber = plat::Ansi("Ignorer inhiberSi appliqué au formulaire (y compris droits)");
    const std::string parametres = plat::Ansi("Paramètres");
    // Hides the Cas of the line tests inside this function. The three last flags say which groups
    // of rows must be present: inhibition, task and help, upload.
    struct Cas {
        int typeTraitement;
        bool impression;
        std::uint16_t type;
        bool inhiber, taches, upload;
    };
    // Screen 2 appears both as a screen and as a print layout: the same button kinds lose all
    // three groups in print. Screen 1 with an upload button separates two rules, since it shows
    // the upload rows but not the inhibition.
    for (const Cas& c : {Cas{2, false, 1, true, true, false}, Cas{3, false, 2, true, false, true},
                         Cas{5, false, 1, true, true, false}, Cas{1, false, 2, false, false, true},
                         Cas{2, true, 1, false, false, false}, Cas{2, true, 2, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.typeTraitement) + (c.impression ? " print " : " ") + std::to_string(c.type));
        Recharge(c.typeTraitement, c.impression);
        auto z = Bouton(c.type);
        inspecteurBouton.reponse = false;
        z->AfficheProprietes(&fenetre, nullptr, false);
        // Labels are compared whole. That matters for "Paramètres", which is also the beginning of
        // two section titles, "Paramètres généraux" and the one about file upload, and must not be
        // found through them.
        auto present = [&](const std::string& libelle) {
            for (const LigneVue& v : inspecteurBouton.vues)
                if (v.libelle == libelle)
                    return true;
            return false;
        };
        EXPECT_EQ(present(inhiber), c.inhiber);
        EXPECT_EQ(present("Touche raccourci clavier"), c.taches);
        EXPECT_EQ(present(plat::Ansi("Nom de la tâche")), c.taches);
        EXPECT_EQ(present("Nom aide"), c.taches);
        EXPECT_EQ(present(parametres), c.upload);
        EXPECT_EQ(present(plat::Ansi("Paramètres de téléchargement des fichiers")), c.upload);
        // The title follows the button's kind alone, so an upload button keeps its own title in a
        // print layout where its upload rows are gone.
        EXPECT_EQ(inspecteurBouton.titreVu,
                  c.type == 2 ? plat::Ansi("Bouton téléchargement de fichiers") : std::string("Bouton"));
    }
}

// The upload row carries every setting, its context and the screen's zones to its editor, and
// what the editor leaves in it comes back into the zone.
TEST_F(ZoneBouton, UploadRowCarriesEverySettingBothWays)
{
    auto z = Bouton(TZoneTypeHTMLBouton::BoutonUpload);
    RemplitUpload(*z);
    z->Upload().FichierEncapsuleBddOk = true;
    // Reverses the value set by RemplitUpload, so that the row's TypeMiseAJour is seen to carry a
    // false through, and the second part of the test can turn it to true.
    z->Upload().CreationTableStockageOk = false;
    const std::string ligneAvant = Ligne(*z);
    TtplBlocQRB* contexte = nullptr;
    TListeTabStrings* zones = nullptr;
    void* surface = nullptr;
    // The twelve pairs are flattened into 24 texts: the field of slot i sits at 2i and its value
    // at 2i+1. Slot 1 has a field only, so it gives champs[2]; slot 11 gives champs[22] and
    // champs[23].
    std::array<std::string, 24> champs;
    std::string valeur;
    inspecteurBouton.editeurs = [&](TListeLignesInspecteur& lignes) {
        TParamValeurInspecteur* l = ChercheLigneInspecteur(lignes, plat::Ansi("Paramètres"));
        // A failed ASSERT leaves only this lambda, not the test. The pointers then stay null and
        // champs stays empty, so the checks after the call fail as well.
        ASSERT_NE(l, nullptr);
        contexte = l->BlocContexte;
        zones = l->ZonesEcran;
        surface = l->DonneesSurface;
        champs = l->Upload.ChampsInitialises;
        valeur = l->Valeur;
        EXPECT_EQ(l->BlocQRB, Traitement());
        EXPECT_TRUE(l->Upload.FichierDansTable);
        EXPECT_FALSE(l->Upload.TypeMiseAJour);
        EXPECT_EQ(l->Upload.TableUpload, "DOCS");
        EXPECT_EQ(l->Upload.ChampDateFichier, "DOCS.DATE");
        EXPECT_EQ(l->Upload.RepDestinationRelatif, "sous");
        EXPECT_EQ(l->Upload.AfficheObjetListeFichiers, "LST1");
        EXPECT_EQ(l->Upload.LargeurVignette, "64");
        EXPECT_EQ(l->Upload.HauteurAjustement, "600");
        EXPECT_EQ(l->Upload.IdConteneurDragDrop, "CADRE1");
        EXPECT_TRUE(l->Upload.RetoucheImage);
    };
    inspecteurBouton.reponse = true;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(valeur, plat::Ansi("Fichier encapsulé dans la table"));
    EXPECT_EQ(contexte, doc->TrouveBloc("tpl_traitement", 0)->ChercheBloc("tpl_contexte", true));
    EXPECT_EQ(zones, z->ListeChampsFormules.get());
    EXPECT_EQ(surface, fenetre.DonneStructure());
    EXPECT_EQ(champs[0], "DOCS.CLIENT");
    EXPECT_EQ(champs[1], "CLIENT.CODE");
    EXPECT_EQ(champs[2], "DOCS.SEUL");
    EXPECT_EQ(champs[22], "DOCS.NOTE");
    EXPECT_EQ(champs[23], "NOTE");
    // The line omits incomplete pairs, so this equality covers the settings that are written; the
    // lone field of slot 1 is checked above through champs[2].
    EXPECT_EQ(Ligne(*z), ligneAvant);   // an untouched row gives every setting back

    // The editor turns it into a folder upload with other values.
    inspecteurBouton.editeurs = [](TListeLignesInspecteur& lignes) {
        TParamValeurInspecteur* l = ChercheLigneInspecteur(lignes, plat::Ansi("Paramètres"));
        l->Upload.FichierDansTable = false;
        // Comes back as CreationTableStockageOk. The folder destination does not write that key,
        // so it has to be checked on the zone and not in the line.
        l->Upload.TypeMiseAJour = true;
        l->Upload.RepDestinationBase = "D:\\depot";
        l->Upload.RepDestinationRelatif = "photos";
        // All pairs are emptied, then one value is set at index 5 = 2 x 2 + 1, which must come
        // back as ValeurInitialisee[2] with no field beside it. Being half a pair, it is missing
        // from the expected line.
        l->Upload.ChampsInitialises.fill("");
        l->Upload.ChampsInitialises[5] = "V3";
        l->Upload.CreationVignette = false;
        l->Upload.AjustementTailleImage = false;
        l->Upload.ExtensionsAutorisees = "pdf";
        l->Upload.AutorisationRenommerOk = false;
        l->Upload.ActualiseListeStandard.clear();
    };
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_FALSE(z->Upload().FichierEncapsuleBddOk);
    EXPECT_TRUE(z->Upload().CreationTableStockageOk);
    EXPECT_EQ(z->Upload().ValeurInitialisee[2], "V3");
    EXPECT_EQ(z->Upload().ChampInitialise[0], "");
    // Settings the editor left alone, such as the refresh targets, the retouching and the size
    // limit, keep their earlier values. The emptied list name and the options switched off lose
    // their keys.
    EXPECT_EQ(Ligne(*z), std::string(Debut) +
                             ",TypeBouton=UploadFichierLocal,RepertoireBaseUpload=D:\\depot,"
                             "RepertoireAdditionnelDestinationFichierLocal=photos,IdZoneAffichageRepFicDistant=SAISIE1,"
                             "IdZoneImageARafraichir=IMG1,IdZoneListeFichiersARafraichir=LST1,"
                             "ExtensionsFichiersAutorisees=pdf,AccesRetoucheImageOk=1,TailleLimiteTelechargement=2048,"
                             "ConteneurDragDrop=CADRE1,CoefZoomSmartphone=1.25]\r\n");
}

TEST_F(ZoneBouton, InspectorEdits)
{
    auto z = Bouton();
    *z->TexteBouton->DonneChaine(0) = "OK";
    // The caption was set after the control was created, so the control is given the same text by
    // hand to start from a matching state.
    B(*z).AffecteTexte("OK");
    z->Image = "ancien.png";
    inspecteurBouton.editeurs = [](TListeLignesInspecteur& lignes) {
        // The picture editor changes the picture the row carries, not its displayed value.
        ChercheLigneInspecteur(lignes, "Image de fond")->Image.ImageFixe = "nouveau.png";
    };
    // Values as a user would type them: the zoom uses a decimal comma and is expected to be read
    // as 1.5, and the caption holds a comma and brackets that must reach the zone and the control
    // without any escaping.
    inspecteurBouton.saisies = {
        {"Texte (FR)", "Oui, [vrai]"},
        {"Texte (DE)", "Ja"},
        {"Texte (RU)", "\xD0\x94\xD0\xB0"},
        {"Image de fond", "ignored.png"},
        {"Coefficient Zoom Smartphone (ex: 1.25 = +25%)", "1,5"},
        {plat::Ansi("Nom de la tâche"), "T2"},
        {"Touche raccourci clavier", "Ctrl+S"},
        {"Nom aide", "AIDE2"},
        {plat::Ansi("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Oui"},
    };
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(*z->TexteBouton->DonneChaine(0), "Oui, [vrai]");
    EXPECT_EQ(*z->TexteBouton->DonneChaine(1), "Ja");
    EXPECT_EQ(*z->TexteBoutonUTF8->DonneChaine(0), "\xD0\x94\xD0\xB0");
    EXPECT_EQ(B(*z).texte, "Oui, [vrai]");
    EXPECT_EQ(z->Image, "nouveau.png");
    EXPECT_EQ(B(*z).images.back(), "nouveau.png");
    EXPECT_EQ(z->CoefZoomSmartphone, 1.5f);
    EXPECT_EQ(z->NomCleLien, "T2");
    EXPECT_EQ(z->ShortCut, "Ctrl+S");
    EXPECT_EQ(z->NomCleAide, "AIDE2");
    EXPECT_TRUE(z->InhiberSiFormulaireNON);

    // The tolerant conversion of the zoom: an empty text or a word gives 0, written as such so
    // that the next opening reads 0 again (not the new button's 1.25).
    for (const char* texte : {"", "abc"}) {
        // Clears the picture hook, so these openings change the zoom alone; Execute skips an empty
        // hook.
        inspecteurBouton.editeurs = nullptr;
        inspecteurBouton.saisies = {{"Coefficient Zoom Smartphone (ex: 1.25 = +25%)", texte}};
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(z->CoefZoomSmartphone, 0.0f);
        // The closing bracket is part of the searched text, so a value such as 0.5 would not pass
        // for 0.
        EXPECT_NE(Ligne(*z).find(",CoefZoomSmartphone=0]"), std::string::npos);
    }
}

// A new button accepted in a dossier whose only language is FR: its caption is "Bouton" and its
// own keys are that caption and the zoom. Without a selection frame nothing breaks.
TEST_F(ZoneBouton, NewButtonAccepted)
{
    EnvironnementZones francais({"FR"});
    // Set again after the French environment is built, so that the zones made in the loop use the
    // fixture's document with FR as their only language.
    StructureQRBCourante = doc.get();
    for (bool avecCadre : {false, true}) {
        SCOPED_TRACE(avecCadre);
        auto z = Bouton();
        // Declared after the zone it refers to, so it is destroyed first. In the pass without a
        // frame, cadre.get() is null and the inspector receives no frame.
        std::unique_ptr<CadreZone> cadre = avecCadre ? std::make_unique<CadreZone>(*z) : nullptr;
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, cadre.get(), true));
        EXPECT_EQ(*z->TexteBouton->DonneChaine(0), "Bouton");
        EXPECT_EQ(B(*z).texte, "Bouton");
        // The expected place is still that of Debut in both passes, so accepting a new button
        // through the frame must not move or resize it.
        EXPECT_EQ(Ligne(*z), std::string(Debut) + ",TexteBouton|FR=Bouton,CoefZoomSmartphone=1.25]\r\n");
    }
}

// The frame holds the outer size: an OK without change keeps a padded, bordered button's size.
TEST_F(ZoneBouton, UnchangedOkKeepsTheSize)
{
    Feuille("/*#{BUILDER-BOUTON}#*/\nbutton.large\n{\npadding: 6px;\nborder: 2px solid #000000;\n}\n");
    auto z = Bouton();
    z->ClasseCSS = "large";
    // The class must be applied before a frame is built, because the frame copies the outer size
    // at its construction: 80 of content, 2 x 6 of padding and 2 x 2 of border make 96.
    z->ActualiseControle(true);
    ASSERT_EQ(z->DonneControle()->DonneLargeurTotale(), 80 + 12 + 4);
    const std::string avant = Ligne(*z);
    // Two rounds, each with a new frame, because an error here would add up: taking the outer 96
    // for the content width would give 112 after the first OK and 128 after the second.
    for (int i = 0; i < 2; ++i) {
        CadreZone cadre(*z);
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, false));
        EXPECT_EQ(Ligne(*z), avant);
    }
    // A width typed in the rows reaches the control through the frame.
    inspecteurBouton.saisies = {{"Largeur", "120 pixels"}};
    // The typed 120 is an outer width, so the content is left with 120 - 12 - 4 = 104. The unit in
    // "120 pixels" must not prevent the number from being read.
    CadreZone cadre(*z);
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_EQ(z->DonneControle()->DonneLargeurTotale(), 120);
    EXPECT_EQ(z->DonneControle()->DonneLargeurContenu(), 120 - 12 - 4);
}

TEST_F(ZoneBouton, RefreshFromTheStyleSheet)
{
    // Two sections: a named class for buttons, and the class an upload button falls back on. Their
    // backgrounds and paddings differ, so each check below shows which of the two was applied.
    Feuille("/*#{BUILDER-BOUTON}#*/\nbutton.vert\n{\nbackground-color: #00FF00;\ncolor: #0000FF;\n"
            "font-family: Verdana;\nfont-size: 14px;\ntext-align: center;\npadding: 3px;\n"
            "border: 1px solid #FF0000;\n}\n"
            "/*#{BUILDER-UPLOAD}#*/\nspan.fileinput-button\n{\nbackground-color: #FFFF00;\npadding: 5px;\n}\n");
    auto z = Bouton();
    z->ClasseCSS = "vert";
    z->Image = "fond.png";
    z->ActualiseControle(true);
    ControleBoutonVu& c = B(*z);
    EXPECT_EQ(c.fond, CouleurRGB(0, 255, 0));
    EXPECT_FALSE(c.fondProprietaire);
    EXPECT_EQ(c.police.Nom, "Verdana");
    EXPECT_EQ(c.police.Taille, 14);
    EXPECT_EQ(c.police.Couleur, CouleurRGB(0, 0, 255));
    EXPECT_EQ(c.alignement, 3);
    // Exactly one entry: creating the control loaded nothing, since Image was still empty and set
    // later, and the refresh asked for the picture once.
    EXPECT_EQ(c.images, std::vector<std::string>{"fond.png"});
    EXPECT_EQ(c.MargeGauche, 3);
    EXPECT_EQ(c.LargeurBordureBas, 1);
    // 80 of content, 3 of padding and 1 of border on each side: 88.
    EXPECT_EQ(c.DonneLargeurTotale(), 80 + 6 + 2);

    // Without a class of its own, an upload button takes the default upload class; a normal
    // button without class has no background of its own and left-aligned text.
    auto upload = Bouton(TZoneTypeHTMLBouton::BoutonUpload);
    upload->ActualiseControle(true);
    EXPECT_EQ(B(*upload).fond, CouleurRGB(255, 255, 0));
    EXPECT_EQ(B(*upload).MargeHaut, 5);
    auto simple = Bouton();
    simple->ActualiseControle(true);
    EXPECT_TRUE(B(*simple).fondProprietaire);
    EXPECT_EQ(B(*simple).alignement, 1);
    // A refresh without a picture still passes an empty name to the control, which is how an
    // earlier picture would be removed. It also differs from the empty list expected below, where
    // the refresh does not touch the control at all.
    EXPECT_EQ(B(*simple).images, std::vector<std::string>{""});

    // A print layout and a standard list leave the control alone, the base part included.
    for (auto [type, impression] : {std::pair{2, true}, std::pair{0, false}}) {
        Recharge(type, impression);
        auto autre = Bouton();
        autre->ClasseCSS = "vert";
        // Set together with a class that exists in the sheet, so that a refresh would have
        // something to act on. The control must still have its initial colour of -1, no recorded
        // picture and its visibility.
        autre->Systeme = true;
        autre->ActualiseControle(true);
        EXPECT_EQ(B(*autre).fond, -1);
        EXPECT_TRUE(B(*autre).images.empty());
        EXPECT_TRUE(autre->DonneControle()->EstVisible());
    }
}

// A background picture name read from the file that climbs out of the pictures folder reaches
// the control as no picture (the widget joins names through CheminImageDossier, which refuses
// them too).
TEST_F(ZoneBouton, BackgroundPictureOutsideTheDossierIsNotLoaded)
{
    auto z = Bouton();
    // Covers parent steps with backslashes, parent steps with slashes hidden behind a valid first
    // folder, a drive path and a path from the root. The zone is reused, so the last recorded
    // entry is the one that belongs to the current name.
    for (const char* nom : {"..\\..\\..\\secret.png", "images/../../secret.png", "C:\\secret.png", "\\secret.png"}) {
        z->Image = nom;
        z->ActualiseControle(true);
        EXPECT_EQ(B(*z).images.back(), "") << nom;
    }
    // The counterpart: a subfolder of the pictures folder is accepted and the name reaches the
    // control unchanged, so a backslash alone is no reason to refuse.
    z->Image = "sous\\fond.png";
    z->ActualiseControle(true);
    EXPECT_EQ(B(*z).images.back(), "sous\\fond.png");
}

} // namespace
