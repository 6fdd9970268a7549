// QRB files opened into design windows (offscreen), as the dossier manager opens them, and saved
// back: the same bytes, each zone type with every one of its settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

#include <QWidget>

#include "base/Nombres.h"
#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "designer/ServicesCreationZones.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/qt/AdvOpaque.h"
#include "zones/qt/InscriptionControles.h"

namespace {

// Runs the full path of a file: OuvreEtSauve puts its bytes in `lu`, and OuvreEtSauveTexte parses
// them, opens one design window for each form, loads the zones and returns the written text, which
// the tests compare with `lu`. The document stays open after the call, so a test can also look at
// the windows and zones it produced.
class AllerRetour : public ::testing::Test {
protected:
    // The languages and character set go straight to `env`, the first member, so they are in place
    // before the other members are built. A derived fixture changes them through this constructor.
    explicit AllerRetour(std::initializer_list<const char*> langues = {"FR", "EN"},
                         const std::string& charset = "ISO-8859-15")
        : env(langues, charset)
    {
    }
    void SetUp() override
    {
        // The globals set here point to members of the fixture, which is why TearDown puts them
        // back to null before those members are destroyed.
        DossierOuvert = &dossier;
        dossier.VersionTheme = "2020-01-01";
        // The two registrations are separate: the first makes the zone types known, the second
        // lets them create their controls. The last test uses a registry with only the first.
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        page.resize(800, 600);
        // The memo fields decide which keys a database-field zone writes.
        auto t = std::make_unique<TTableBDD>("CLIENT");
        // The three fields cover a memo in HTML, a memo without HTML and a field that is not a
        // memo.
        for (const auto& [nom, type, html] : {std::tuple{"CLIENT.NOTES", "M", true}, std::tuple{"CLIENT.RESUME", "M", false},
                                              std::tuple{"CLIENT.NOM", "A", false}}) {
            // The field keeps a plain pointer to its table. It stays good when `t` is moved into
            // `bdd` below, because only the ownership moves, not the table.
            auto c = std::make_unique<TChampBDD>(t.get());
            c->Nom = nom;
            c->Type = type;
            c->FormatMemoHTML = html;
            t->Champs.push_back(std::move(c));
        }
        bdd.Tables.push_back(std::move(t));
        GestionnaireBDD = &bdd;
    }
    void TearDown() override
    {
        // The document is emptied, and its windows deleted, while the open dossier and the
        // database manager are still set.
        if (doc)
            doc->Vide();
        DossierOuvert = nullptr;
        GestionnaireBDD = nullptr;
    }

    // Reads the file and gives each form a hidden design window, sized after its header, before
    // loading its zone lines; then writes the document.
    std::string OuvreEtSauve(const std::string& nom, int panneauGauche = 2, int panneauHaut = 3)
    {
        lu = vttest::ReadBytes(vttest::DataDir() / "zones" / "allerretour" / nom);
        // An empty text means that the file was not found or not read. An ASSERT cannot be used
        // here, as it returns no value and this function must return a string.
        EXPECT_FALSE(lu.empty()) << nom;
        return OuvreEtSauveTexte(panneauGauche, panneauHaut);
    }

    // Loads `lu` into hidden design windows and writes the document.
    std::string OuvreEtSauveTexte(int panneauGauche = 2, int panneauHaut = 3)
    {
        // A second call in the same test first closes the windows of the previous document, before
        // their owner is replaced.
        if (doc)
            doc->Vide();
        doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(lu);
        // Set before any zone is loaded, so the current document is already the new one while the
        // zone lines are read.
        StructureQRBCourante = doc.get();
        std::vector<TFormulaireQRB*> formulaires;
        doc->RecenseFormulaires(formulaires);
        for (TFormulaireQRB* f : formulaires) {
            std::string hauteur;
            // The header is searched by key name. Without a "Hauteur" key the text stays empty,
            // and if the key came twice the last value would be kept.
            for (int i = 0; i < f->ClesEntete.DonneNombre(); ++i)
                if (*f->ClesEntete.DonneChaine(i) == "Hauteur")
                    hauteur = *f->ValeursEntete.DonneChaine(i);
            const TServicesSurface servicesFenetre =
                registreFenetres ? TServicesSurface{*registreFenetres, plat::Service<TServicesCreationZones>()}
                                 : vttest::ServicesInstalles();
            // The window is a child of `page`, but its life follows the form: the function given
            // to AttacheFenetre deletes it.
            auto* w = new TFenetreIntegreeQt(servicesFenetre, &page, 0, 0, 700, 100, true, false);
            w->hide();
            w->LargeurPanneauGauche = panneauGauche;
            w->HauteurPanneauHaut = panneauHaut;
            w->HauteurPanneauBas = 1;
            // A print layout takes its height in millimetres, as a real number. Any other form is
            // resized in pixels with its top and bottom strips added: Hauteur=300 with a top panel
            // of 3 gives 300 + 3 + 1 = 304. With no height the window keeps its initial 100.
            if (doc->Impression)
                w->HauteurMm = static_cast<float>(ConvertitAnsiEnReel(hauteur));
            else if (!hauteur.empty())
                w->resize(700, ConvertitAnsiEnEntier(hauteur) + panneauHaut + 1);
            TStructFenetreIntegree* s = w->DonneStructure();
            s->Formulaire = f;
            s->Traitement = f->DonneTraitement();
            // The window's structure is its own reference surface, being the outermost one of its
            // form.
            s->SurfaceReference = s;
            f->AttacheFenetre(w, s, [](TFenetreIntegree* x) { delete x; });
            // Comes last, once the form, the block and the window are tied together: the zones are
            // created on this window and their places depend on the panel sizes set above.
            ChargeZonesFormulaire(w, f, f->DonneTraitement(), doc.get());
        }
        std::string sortie;
        EXPECT_TRUE(doc->DonneContenuFichier(sortie));
        return sortie;
    }

    EnvironnementZones env;
    TDossierOuvert dossier{"dossier", "base", "demo"};
    TGestionnaireBDD bdd{"demo"};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    // Declared before `doc`, so the parent of the windows is still there when the document goes.
    QWidget page;
    std::unique_ptr<TStructureQRB> doc;
    std::string lu;
    const TRegistreZones* registreFenetres = nullptr;   // the windows' registry; null: the installed one
};

TEST_F(AllerRetour, EveryZoneTypeComesBackByteForByte)
{
    // Every file of the folder but the UTF-8 one, which needs a UTF-8 dossier (its own test).
    std::vector<std::string> noms;
    for (const auto& f : std::filesystem::directory_iterator(vttest::DataDir() / "zones" / "allerretour"))
        if (f.path().extension() == ".qrb" && f.path().filename() != "utf8.qrb")
            noms.push_back(f.path().filename().string());
    // The order of a directory listing is not specified; sorting makes the runs and their failure
    // messages repeatable.
    std::sort(noms.begin(), noms.end());
    // A missing or half-filled folder would otherwise let the loop pass with little or nothing
    // checked. A file added to the folder is picked up without any change here.
    ASSERT_GE(noms.size(), 36u);
    for (const std::string& nom : noms) {
        const std::string sortie = OuvreEtSauve(nom);
        EXPECT_EQ(sortie, lu) << nom;
        doc->Vide();
    }
    // Checked once for the whole set: no file may cause a message to the user, neither on opening
    // nor on saving.
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AllerRetour, PrintLayoutsComeBackWithoutAnyRecomputedValue)
{
    const std::string sortie = OuvreEtSauve("impression.qrb");
    EXPECT_EQ(sortie, lu);
}

TEST_F(AllerRetour, MarginPanelsDoNotMoveZones)
{
    // Other strips and panels place the controls elsewhere, not the numbers of the lines.
    for (const auto& [gauche, haut] : {std::pair{0, 0}, std::pair{17, 9}}) {
        const std::string sortie = OuvreEtSauve("libelle.qrb", gauche, haut);
        EXPECT_EQ(sortie, lu) << gauche << "," << haut;
        doc->Vide();
    }
}

TEST_F(AllerRetour, KeptLinesStandAsGreyPlaceholdersWhereTheirLinesPutThem)
{
    OuvreEtSauve("opaques.qrb");
    std::vector<TFormulaireQRB*> f;
    doc->RecenseFormulaires(f);
    const auto& zones = f.at(0)->Surface->DonneListeZones();
    ASSERT_EQ(zones.size(), 7u);
    auto* carte = dynamic_cast<TAdvOpaque*>(zones[1]->Controle);
    ASSERT_NE(carte, nullptr);
    EXPECT_EQ(carte->DonneTexte(), "OBJET_CARTE_HTML");
    // The 2 and the 3 are the default panel sizes of OuvreEtSauve, so changing those defaults
    // changes this place: here x = 17 and y = 33.
    EXPECT_EQ(carte->geometry(), QRect(5 + 2 + 10, 3 + 30, 300, 150));
    // isHidden is used because the design window itself is hidden: isVisible would be false for
    // every child, whereas this tells whether the placeholder was hidden on its own account.
    EXPECT_FALSE(carte->isHidden());
    EXPECT_FALSE(carte->isEnabled());
    // A line without a type or a size still shows, at its place.
    auto* sansType = dynamic_cast<TAdvOpaque*>(zones[4]->Controle);
    ASSERT_NE(sansType, nullptr);
    // The same offsets apply, giving (9, 5). Its size is only required to be positive, since the
    // line gives none.
    EXPECT_EQ(sansType->pos(), QPoint(5 + 2 + 2, 3 + 2));
    EXPECT_GT(sansType->width(), 0);
    EXPECT_GT(sansType->height(), 0);
}

TEST_F(AllerRetour, ContainersHoldTheirZonesOnTheirInnerSurfaces)
{
    OuvreEtSauve("cadre.qrb");
    std::vector<TFormulaireQRB*> f;
    doc->RecenseFormulaires(f);
    const auto& zones = f.at(0)->Surface->DonneListeZones();
    // Only the zones placed directly on the form are counted; those inside a container are found
    // in its inner structure, at each level.
    ASSERT_EQ(zones.size(), 4u);   // AVANT, C1, the anonymous container, F
    auto* c1 = dynamic_cast<TZoneTypeHTMLCadre*>(zones[1]);
    ASSERT_NE(c1, nullptr);
    const auto& dansC1 = c1->DonneStructInterne()->DonneListeZones();
    ASSERT_EQ(dansC1.size(), 3u);   // B, C2, E
    auto* b = dynamic_cast<QWidget*>(dansC1[0]->Controle);
    ASSERT_NE(b, nullptr);
    // The control has to be a child of the inner surface, not of the design window. Its position
    // is then the plain (3, 4), with no panel offset added as there is for zones placed on the
    // form.
    EXPECT_EQ(b->parentWidget(), dynamic_cast<QWidget*>(c1->Controle->DonneSurfaceInterne()));
    EXPECT_EQ(b->pos(), QPoint(3, 4));
    auto* c2 = dynamic_cast<TZoneTypeHTMLCadre*>(dansC1[1]);
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(c2->DonneStructInterne()->DonneListeZones().size(), 2u);
    // AVANT stands on the form and not inside C1, yet the container name from its line is kept.
    EXPECT_EQ(zones[0]->IdContainer, "C1");
}

// A zone outside the containers that names a container only defined further down, nested in an
// earlier one: the writer puts that container ahead of the zone, so the reference is dropped and
// a second save writes what the first wrote.
TEST_F(AllerRetour, AZoneNamingANestedContainerDefinedLaterKeepsItsPlaceFromSaveToSave)
{
    // Line ends are written out as CR LF because the comparison is on exact bytes.
    const std::string debut = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                              "    [tpl_formulaire:Hauteur=300]\r\n";
    const std::string fin = "    [/tpl_formulaire]\r\n[/tpl_traitement]\r\n\r\n";
    // B and X name C2, whose line comes after theirs and which is itself inside C1. AVANT also
    // names a container found further down, but C1 is not nested. V has the key with an empty
    // value.
    lu = debut +
         "        [Type=OBJET_LIBELLE_HTML,Id=AVANT,IdContainer=C1,Left=0,Top=250,Width=60,Height=17]\r\n"
         "        [Type=OBJET_CADRE_HTML,Id=C1,Left=0,Top=0,Width=200,Height=200]\r\n"
         "        [FondOk=Oui,PositionnementObjets=2]\r\n"
         "        [Type=OBJET_LIBELLE_HTML,Id=B,IdContainer=C2,Left=3,Top=4,Width=60,Height=17]\r\n"
         "        [Type=OBJET_INCONNU_HTML,Id=X,IdContainer=C2,Left=3,Top=30,Divers=1]\r\n"
         "        [Type=OBJET_INCONNU_HTML,Id=V,IdContainer=,Left=3,Top=60]\r\n"
         "        [Type=OBJET_CADRE_HTML,Id=C2,IdContainer=C1,Left=5,Top=0,Width=100,Height=100]\r\n" +
         fin;
    const std::string premiere = OuvreEtSauveTexte();
    // C2 now stands right after C1 and ahead of B and X, which both lose `IdContainer=C2`. AVANT
    // keeps its C1, and the empty key of V is written back as it was.
    EXPECT_EQ(premiere, debut +
                            "        [Type=OBJET_LIBELLE_HTML,Id=AVANT,IdContainer=C1,Left=0,Top=250,Width=60,Height=17]\r\n"
                            "        [Type=OBJET_CADRE_HTML,Id=C1,Left=0,Top=0,Width=200,Height=200]\r\n"
                            "        [Type=OBJET_CADRE_HTML,Id=C2,IdContainer=C1,Left=5,Top=0,Width=100,Height=100]\r\n"
                            "        [FondOk=Oui,PositionnementObjets=2]\r\n"
                            "        [Type=OBJET_LIBELLE_HTML,Id=B,Left=3,Top=4,Width=60,Height=17]\r\n"
                            "        [Type=OBJET_INCONNU_HTML,Id=X,Left=3,Top=30,Divers=1]\r\n"
                            "        [Type=OBJET_INCONNU_HTML,Id=V,IdContainer=,Left=3,Top=60]\r\n" +
                            fin);
    // The first output becomes the input. Equality here means the layout has settled: further
    // saves no longer move lines or drop references.
    lu = premiere;
    EXPECT_EQ(OuvreEtSauveTexte(), premiere);
}

class AllerRetourUTF8 : public AllerRetour {
protected:
    // Only the languages and the character set differ; loading, saving and cleaning up are
    // inherited.
    AllerRetourUTF8() : AllerRetour({"FR", "EN", "RU"}, "UTF-8") {}
};

TEST_F(AllerRetourUTF8, TextsInOtherLanguagesComeBackInPlace)
{
    const std::string sortie = OuvreEtSauve("utf8.qrb");
    EXPECT_EQ(sortie, lu);
}

// Zones make their controls with the registry of the window they are placed on, inside
// containers too: with an installed registry that makes none, they all have their controls and
// the files come back whole.
TEST_F(AllerRetour, ZonesTakeTheirControlsFromTheRegistryOfTheirWindow)
{
    TRegistreZones sansControles;
    InscritModelesZones(sansControles);
    // From here the installed registry knows the zone types but makes no control, so a zone that
    // asked it instead of its window would be left without one.
    plat::ServiceInstalle<TRegistreZones> installe{&sansControles};
    registreFenetres = &registre;
    // Counts the zones without a control on a surface and, through the inner structures of
    // containers, at any depth. It is a std::function because a lambda needs a name to call
    // itself.
    std::function<int(const TStructFenetreIntegree&)> sansControle = [&](const TStructFenetreIntegree& s) {
        int n = 0;
        for (const TTableauZoneType* z : s.DonneListeZones()) {
            n += z->DonneControle() ? 0 : 1;
            if (const auto* c = dynamic_cast<const TZoneTypeHTMLCadre*>(z); c && c->DonneStructInterne())
                n += sansControle(*c->DonneStructInterne());
        }
        return n;
    };
    for (const char* nom : {"cadre.qrb", "mixte.qrb", "opaques.qrb", "champ.qrb", "libelle.qrb", "ligne.qrb"}) {
        // `lu` is passed by reference and compared only after the call has filled it again, so the
        // order in which the two arguments are evaluated does not matter.
        EXPECT_EQ(OuvreEtSauve(nom), lu) << nom;
        std::vector<TFormulaireQRB*> formulaires;
        doc->RecenseFormulaires(formulaires);
        for (const TFormulaireQRB* f : formulaires)
            EXPECT_EQ(sansControle(*f->Surface), 0) << nom;
    }
}

} // namespace
