// The creation wizards of model scripts driven offscreen as a user would: the field-zone wizard
// (and its generator on the real design controls, the lines loaded back into a design window),
// the field association, the key initialisation, the link-key chooser and the calling button,
// each opened from the script step or option that runs it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FProprietesAide.h"
#include "support/EnfantNomme.h"
#include "tasks/qt/FenListeLiens.h"
#include "database/qt/FProprietesCombo.h"
#include "database/qt/FPtesChamp.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ServicesGestionnaire.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ServicesCreationZonesQt.h"
#include "dossier/GestionnaireBDD.h"
#include "models/AssistantsContenus.h"
#include "models/GenerateurZones.h"
#include "models/MoteurScript.h"
#include "models/OptionsModele.h"
#include "models/ServiceScriptsObjets.h"
#include "models/StrDlgMenu.h"
#include "models/StrPalette.h"
#include "models/qt/AssistantsContenusQt.h"
#include "models/qt/DialoguesScriptQt.h"
#include "models/qt/FAssistantMenu.h"
#include "models/qt/FAssistantPalette.h"
#include "models/qt/FPtesItemMenu.h"
#include "models/qt/FenAssistantCreationChamps.h"
#include "models/qt/FenAssistantInitCles.h"
#include "models/qt/FenAssistantMessage.h"
#include "models/qt/FenAssocierChampBDD.h"
#include "models/qt/FenCreationBoutonAppelant.h"
#include "models/qt/FenLienAutoTable.h"
#include "platform/CodePage.h"
#include "inspector/qt/FAssistantID.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "tasks/StructTplLien.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/FauxDialoguesFichiers.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "zones/AdvControle.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/qt/InscriptionControles.h"

namespace fs = std::filesystem;

namespace {

// Design windows on a page of their own.
class Page : public TServicesGestionnaire {
public:
    // A constant width replaces the one a real host would report, so placement computed from it
    // gives the same result on every run.
    int DonneLargeurClient() const override { return 900; }
    TFenetreIntegree* CreeFenetre(int g, int h, int l, int ht) override
    {
        // The window is built on `page`, a plain QWidget that is not shown here. It takes the
        // services installed by the fixture, so the surface and zone registry must be in place
        // before the manager asks for its first window.
        return new TFenetreIntegreeQt(vttest::ServicesInstalles(), &page, g, h, l, ht, true, false);
    }
    // This widget is handed to each design window created above. It lives as long as the fixture's
    // `page` member, which outlives the manager because the fixture's destructor resets the
    // manager first.
    QWidget page;
};

// Labels 8 pixels a character and 15 high, every other zone 100 x 20, a quarter mm a pixel.
class MesureFixe : public TMesureurZones {
public:
    // The label width counts bytes, not letters on screen. The captions are held in a one-byte
    // code page, so "Nom, pr\xE9nom" has 11 bytes and gives 11 x 8 = 88, the width found in the
    // expected lines below. "Solde" gives 5 x 8 = 40. Captions in UTF-8 would count the accented
    // letter twice and shift those expectations.
    TTailleMesuree Mesure(TFormulaireQRB&, std::uint16_t code, const std::string& texte) override
    {
        if (code == ZONE_LIBELLE)
            return {8.0 * static_cast<double>(texte.size()), 15};
        // Input boxes, check boxes and other codes share one size, so a row with an input is 20
        // high and the next starts at 25 with the gap of 5.
        return {100, 20};
    }
    // The division makes the print-layout figures easy to check: 100 pixels give 25.00, a label
    // height of 15 gives 3.75 and a zone height of 20 gives 5.00.
    double EnMillimetres(TFormulaireQRB&, double pixels) override { return pixels / 4; }
};

// Builds the text of one complete screen around `formulaire`, which is inserted as it stands. A
// caller can therefore close the form inside its own text and open another, as the script test
// does to get two forms from one call, or join several results to get a file of several screens.
std::string Ecran(int type, const std::string& nomCle, const std::string& formulaire)
{
    return "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=" + std::to_string(type) + "\r\nNomCle=" + nomCle +
           "\r\n[/tpl_config]\r\n[tpl_contexte]\r\n[tpl_template]\r\n[tpl_formulaire]\r\n" + formulaire +
           "\r\n[/tpl_formulaire]\r\n[/tpl_template]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n";
}

// Looks in the first column for the exact text, case included, so names must be given as the lists
// show them ("CLIENTS.NOM"). Gives nullptr when there is no such row. Hidden rows are found too,
// which lets a test ask for a field that is present but no longer offered.
QTreeWidgetItem* Ligne(QTreeWidget* liste, const char* nom)
{
    const auto trouves = liste->findItems(QString::fromLatin1(nom), Qt::MatchExactly);
    return trouves.isEmpty() ? nullptr : trouves.front();
}

// Reads one column from top to bottom, hidden rows included. For the available fields, where
// hidden rows matter, `Offerts` further down is the one to use.
QStringList Colonne(QTreeWidget* liste, int colonne)
{
    QStringList r;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        r << liste->topLevelItem(i)->text(colonne);
    return r;
}

// Gives each test a database of one table, a temporary site folder, the zone registry and fake
// message boxes, with the Qt dialogs under test on top. Tests arm a handler for the dialog they
// expect, then make the call that opens it; since that call blocks until the dialog closes,
// whatever the handler needs, answers to questions included, must be ready beforehand.
class AssistantsCreation : public ::testing::Test {
protected:
    AssistantsCreation()
    {
        // The body runs after the members below are built, so the registry is already installed as
        // a service when it is filled. The zone models and their controls both have to be
        // registered before a test loads a QRB into a design window.
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        fs::create_directories(config());
        // The literal is cut after \xE7 because a hexadecimal escape takes in every hexadecimal
        // digit that follows: uncut, the "a" of "ais" would be read as part of the escape. The
        // same cut appears below in "Bool\xE9" "en" and "cr\xE9" "ation".
        vttest::WriteBytes(base.path() / "crm" / "system" / "config.conf", "[GENERAL]\r\nLangues=FR,fran\xE7" "ais\r\n");
        // Created after the folders and the configuration file, and before the first use of
        // `GestionnaireBDD`, which the next line dereferences to add the table.
        gestionnaire = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        auto& clients = GestionnaireBDD->Tables.emplace_back(std::make_unique<TTableBDD>("clients"));
        // The parts in brackets are type, key mark and size: the system-field test reads "A", "I"
        // and "32" back from separate members. The types are chosen for the zone kinds they lead
        // to: A and N give an input, B a check box, and V, the virtual field, none. The order here
        // differs from the wizard's list, which comes out alphabetical.
        for (const char* c : {"ID_CLIENTS(A:P:32)", "NOM(A:I:30)", "ACTIF(B:N:1)", "SOLDE(N:N:10)", "CALCUL(V:N:10)"})
            clients->AjouteChamp(c);
        // Texts go to positions 1 to 3, so ID_CLIENTS and CALCUL stay without a caption. That is
        // why the key's line in a saved choice has two tabs in a row. The comma in this caption is
        // deliberate too: it must come out escaped in a zone line.
        clients->Champs[1]->Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "Nom, pr\xE9nom", ""));
        clients->Champs[2]->Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "Actif", ""));
        clients->Champs[3]->Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "Solde", ""));
        // Replaces the measurement of real controls by the fixed figures above, so the expected
        // coordinates do not depend on the fonts of the machine.
        dialogues.FixeMesureur(&mesure);
    }
    ~AssistantsCreation() override
    {
        // The manager is released while the installed services and the page still exist, as its
        // windows were built on them. The global pointer is cleared afterwards so that the next
        // test cannot start with a structure from this one.
        gestionnaire.reset();
        StructureQRBCourante = nullptr;
    }
    // The folder where the QRB files of the site are written and where the option calls, given a
    // bare file name such as "nouvelle.qrb", find them.
    fs::path config() const { return base.path() / "crm" / "system" / "config"; }
    // The calling-button option of "nouvelle.qrb", the kind of call `genre` chosen (`verifie` sees
    // the dialog before OK).
    void OptionAppel(int genre, std::function<void(TFenCreationBoutonAppelant*)> verifie = {})
    {
        // The handler is armed before the option runs because `ExecuteOptionsModele` returns once
        // the dialog is closed. `genre` and `verifie` are copied into it, so it does not refer to
        // the parameters of this call.
        vttest::QuandModal<TFenCreationBoutonAppelant>([genre, verifie](TFenCreationBoutonAppelant* d) {
            // The index picks the kind of call: 0 is a button, 1 an image, 2 a menu entry and 3 a
            // palette button, as the tests below show by what gets written. The click handler is
            // then called directly, so the lists match the new kind before `verifie` looks at
            // them.
            vttest::Enfant<TGroupeRadio>(d, "grpTypeLien")->FixeItemIndex(genre);
            d->grpTypeLienClick();
            if (verifie)
                verifie(d);
            // OK comes last and closes the dialog when the call can be placed. File, form, menu or
            // palette are left as the dialog proposes them, so a test using this helper needs
            // files where the proposed choice is the wanted one.
            vttest::Enfant<QPushButton>(d, "btnOK")->click();
        });
        TListeStrings variables(true);
        ExecuteOptionsModele(dialogues, "nouvelle.qrb", {"dlg-type=CREATION_BOUTON_APPELANT"}, variables, 1, nullptr);
    }

    // Order matters from here on: members are built from top to bottom and destroyed the other
    // way. Each installed service is declared just after the object it points to, so it is
    // withdrawn before that object disappears. `base` is first because the paths used in the
    // constructor hang on it.
    vttest::TempDir base;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur concepteur;
    plat::ServiceInstalle<TServicesSurfaceQRB> concepteurInstalle{&concepteur};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    Page page;
    plat::ServiceInstalle<TServicesGestionnaire> pageInstallee{&page};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    // Left empty until the constructor body, since it needs the configuration file on disk and the
    // services above installed.
    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire;
    // Declared before `dialogues`, which keeps a pointer to it, so that it is destroyed after it.
    MesureFixe mesure;
    // The assistant service is looked up once, when this member is built, so installing another
    // one later in a test does not reach these dialogs. The lambda is how a script step obtains
    // the task for a key.
    TDialoguesScriptQt dialogues{plat::Service<TDialoguesAssistantID>(), {},
                                 [](std::string_view cle) { return TrouveOuCreeLien(cle, true); }};
};

// The generator on the real design controls: each label's zone 5 to the right of it, rows 5
// apart; the lines, loaded into a design window, give back the same zones, the label whole.
TEST_F(AssistantsCreation, GeneratorMeasuresRealControlsAndItsLinesLoadIntoADesignWindow)
{
    const fs::path modele = base.path() / "modele.qrb";
    // The %%ZONES%% mark must match `NomZones` below: it tells the generator which form of the
    // model the lines are meant for.
    vttest::WriteBytes(modele, Ecran(2, "FICHE", "%%ZONES%%"));
    TGenerationZones g;
    g.TypeTraitement = "2";
    g.FichierQRB = modele.string();
    g.NomZones = "ZONES";
    // Each entry is the field, its caption, its type name and its zone kind. The key is put in the
    // middle on purpose: the checks below find its zone last and without a label, so its place in
    // this list does not set its place in the result. Two labelled fields and one bare key give 2
    // + 2 + 1 = 5 zones.
    g.Champs = {{"CLIENTS.NOM", "Nom, pr\xE9nom", "Alpha-num\xE9rique", "Saisie"},
                {"CLIENTS.ID_CLIENTS", "Id", "Alpha-num\xE9rique", "Saisie"},
                {"CLIENTS.SOLDE", "Solde", "Num\xE9rique", "Combo"}};
    // This measurer takes sizes from real controls, unlike the fixture's fixed one, so the checks
    // below compare positions with each other and not with constants.
    TMesureurSurface surface;
    const TZonesGenerees s = GenereLignesZones(g, surface);
    // Measuring works on a form of its own; once it is done the global must be empty, or the load
    // that follows would start with a structure already current.
    EXPECT_EQ(StructureQRBCourante, nullptr);

    const std::string ecran = config().string() + "/genere.qrb";
    vttest::WriteBytes(ecran, Ecran(2, "FICHE", s.LignesZones));
    // Loading the lines through the manager gives design controls that can be measured again,
    // which is what proves that the written coordinates agree with what a designer will see.
    ASSERT_TRUE(gestionnaire->ChargeQRB(ecran));
    std::vector<TFormulaireQRB*> formulaires;
    StructureQRBCourante->RecenseFormulaires(formulaires);
    // The fatal form of the check is used wherever the next lines index or dereference the result:
    // a failure then ends the test there and not in a crash.
    ASSERT_EQ(formulaires.size(), 1u);
    ASSERT_NE(formulaires[0]->Surface, nullptr);
    const std::vector<TTableauZoneType*>& zones = formulaires[0]->Surface->DonneListeZones();
    ASSERT_EQ(zones.size(), 5u);
    auto* libelle = dynamic_cast<TZoneTypeHTMLLibelle*>(zones[0]);
    ASSERT_NE(libelle, nullptr);
    // The caption holds a comma, the separator of the zone line. Getting it back whole shows that
    // the generator escapes it and the reader undoes that.
    EXPECT_EQ(libelle->PremierTexte(), "Nom, pr\xE9nom");
    ASSERT_NE(libelle->Controle, nullptr);
    // The width depends on the font, so it is read from the loaded control and reused below: the
    // input must start at `gauche` + `lw` + 5.
    const int lw = libelle->Controle->DonneLargeurContenu();
    EXPECT_GT(lw, 0);
    EXPECT_EQ(zones[1]->CodeType, ZONE_SAISIE);
    EXPECT_EQ(zones[1]->Id, "CLIENTS.NOM");
    const int gauche = libelle->Controle->DonneGauche();   // the window's left band included
    EXPECT_EQ(zones[1]->Controle->DonneGauche(), gauche + lw + 5);
    // The first row is as high as its input, here taken from the control, and the second row
    // starts 5 below it. The label and the combo of that row must share this top.
    const int bas = zones[1]->Controle->DonneHauteurContenu() + 5;
    EXPECT_EQ(zones[2]->CodeType, ZONE_LIBELLE);
    EXPECT_EQ(zones[2]->Controle->DonneHaut(), bas);
    EXPECT_EQ(zones[3]->CodeType, ZONE_BOITE_COMBO);
    EXPECT_EQ(zones[3]->Controle->DonneHaut(), bas);
    // The key comes last and returns to the left edge, with no label to push it to the right.
    EXPECT_EQ(zones[4]->Id, "CLIENTS.ID_CLIENTS");
    EXPECT_EQ(zones[4]->Controle->DonneGauche(), gauche);
}

// The field-zone step of a standard form: the key field chosen at opening, kinds proposed by
// type, the Saisie/Combo switch, moves, and the lines written on "Suivant".
TEST_F(AssistantsCreation, FieldZoneWizardOfAStandardForm)
{
    const fs::path modele = base.path() / "modele.qrb";
    vttest::WriteBytes(modele, Ecran(2, "FICHE", "%%ZONES%%"));
    TEtapeCreationChamps e;
    e.Tables = "clients";
    e.TypeTraitement = "2";
    e.FichierQRB = modele.string();
    e.NomZones = "ZONES";
    // The column for zones that carry their own caption. It shows in the result as Left=150 for
    // the check box, while the input of NOM is placed after its label at 88 + 5 = 93.
    e.PosChampsX = 150;
    bool baseModifiee = false;
    TListeStrings crees;
    // Both pointers lead to variables of this test: the wizard reports through them what the run
    // did to the database, so they have to outlive the call.
    e.BaseModifiee = &baseModifiee;
    e.ChampsCrees = &crees;
    TPresentationEtape p;
    p.Titre = "Fiche";
    // Marks the last step of the script, which changes the caption of the OK button to "Fin". The
    // result returned is still `Suivant`.
    p.Fin = true;
    vttest::QuandModal<TFenAssistantCreationChamps>([](TFenAssistantCreationChamps* d) {
        auto* btnOK = vttest::Enfant<QPushButton>(d, "btnOK");
        auto* lstChampsBDD = vttest::Enfant<QTreeWidget>(d, "lstChampsBDD");
        auto* lstChampsDisponibles = vttest::Enfant<QTreeWidget>(d, "lstChampsDisponibles");
        auto* btnTransformeTypeObjet = vttest::Enfant<QPushButton>(d, "btnTransformeTypeObjet");
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Fiche"));
        EXPECT_EQ(btnOK->text(), QStringLiteral("Fin"));
        // The fourth column holds the zone kind. It exists for form steps; the test of lists and
        // print layouts below finds three.
        EXPECT_EQ(lstChampsBDD->columnCount(), 4);
        EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnNouveauChamp")->isVisibleTo(d));
        // The key was added by the wizard itself, as the step came with no earlier choice.
        EXPECT_EQ(Colonne(lstChampsBDD, 0), QStringList{"CLIENTS.ID_CLIENTS"});
        EXPECT_EQ(Colonne(lstChampsBDD, 3), QStringList{"Saisie"});
        // Five rows although the key is already chosen: the available list keeps a row for each
        // field and hides those in use.
        EXPECT_EQ(lstChampsDisponibles->topLevelItemCount(), 5);
        // Three fields are selected together so that one press adds them. The order of selection,
        // NOM first, differs from the order in the list, and the check that follows shows that the
        // list order wins.
        for (const char* nom : {"CLIENTS.NOM", "CLIENTS.ACTIF", "CLIENTS.CALCUL"})
            Ligne(lstChampsDisponibles, nom)->setSelected(true);
        vttest::Enfant<QPushButton>(d, "btnAjouterVisuelEvt")->click();
        // In list order: ACTIF, CALCUL, NOM.
        EXPECT_EQ(Colonne(lstChampsBDD, 3),
                  (QStringList{"Saisie", QString::fromUtf8("Case à cocher"), "", "Saisie"}));
        // The chosen list now reads ID_CLIENTS, ACTIF, CALCUL, NOM, so NOM is at position 3. The
        // pointer to the row is kept because the moves below must carry the same item along, not a
        // copy.
        QTreeWidgetItem* nom = lstChampsBDD->topLevelItem(3);
        lstChampsBDD->setCurrentItem(nom);
        EXPECT_TRUE(btnTransformeTypeObjet->isVisible());
        btnTransformeTypeObjet->click();
        EXPECT_EQ(nom->text(3), QStringLiteral("Combo"));
        // The caption tells what the next press will do, so it has to follow the current kind
        // after each change; the second press brings both the kind and the caption back.
        EXPECT_EQ(btnTransformeTypeObjet->text(), QStringLiteral("Change : Combo => Saisie"));
        btnTransformeTypeObjet->click();
        EXPECT_EQ(nom->text(3), QStringLiteral("Saisie"));
        EXPECT_EQ(btnTransformeTypeObjet->text(), QStringLiteral("Change : Saisie => Combo"));
        // Moves traced on the list: to the start gives NOM, ID_CLIENTS, ACTIF, CALCUL; one back
        // changes nothing at the top; one forward gives ID_CLIENTS, NOM, ACTIF, CALCUL.
        vttest::Enfant<QPushButton>(d, "btn_critere_position_debut")->click();
        EXPECT_EQ(lstChampsBDD->topLevelItem(0), nom);
        vttest::Enfant<QPushButton>(d, "btn_critere_recule_un")->click();   // at the top already
        vttest::Enfant<QPushButton>(d, "btn_critere_avance_un")->click();
        EXPECT_EQ(lstChampsBDD->topLevelItem(1), nom);
        // The virtual field has no zone kind: removed (after the question).
        lstChampsBDD->clearSelection();
        // Position 3 is now CALCUL. The selection is cleared first so that the removal concerns
        // this row alone.
        lstChampsBDD->setCurrentItem(lstChampsBDD->topLevelItem(3));
        vttest::Enfant<QPushButton>(d, "btnSupprimerVisuelEvt")->click();
        btnOK->click();
    });
    // The answer to the removal question has to be queued before the dialog opens, since the
    // question is asked while the next call is still running.
    messages.reponses = {true};
    EXPECT_EQ(dialogues.CreationChamps(p, e), ResultatEtape::Suivant);
    // One line for each field, in the chosen order: name, caption, type and kind, parted by tabs,
    // with no line end after the last. The key has no caption, hence its two tabs together. This
    // text is also what the wizard reads when it is opened again.
    EXPECT_EQ(e.ChampsChoisis, "CLIENTS.ID_CLIENTS\t\tAlpha-num\xE9rique\tSaisie\r\n"
                               "CLIENTS.NOM\tNom, pr\xE9nom\tAlpha-num\xE9rique\tSaisie\r\n"
                               "CLIENTS.ACTIF\tActif\tBool\xE9" "en\tCase \xE0 cocher");
    // Worked positions: the label is 88 wide, so the input starts at 93; the row is 20 high, so
    // the next starts at 25. The check box carries its caption itself and gets no label. The key
    // is first in the choice but written last, at 0,0 and marked Systeme=Oui. The comma of the
    // caption is escaped with a backslash.
    EXPECT_EQ(e.LignesZones,
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom\\, pr\xE9nom,Left=0,Top=0,Width=88,Height=15]\r\n"
              "[Type=OBJET_SAISIE_HTML,Id=CLIENTS.NOM,Left=93,Top=0,Width=100,Height=20]\r\n"
              "[Type=OBJET_CASE_A_COCHER_HTML,Id=CLIENTS.ACTIF,Left=150,Top=25,Width=100,Height=20,Texte|FR=Actif]\r\n"
              "[Type=OBJET_SAISIE_HTML,Id=CLIENTS.ID_CLIENTS,Left=0,Top=0,Width=100,Height=20,Systeme=Oui]");
    // Choosing existing fields changes nothing in the database, so the flag must stay as it was.
    EXPECT_FALSE(baseModifiee);

    // Reopened with that choice: the rows come back in order, the key not added twice; Escape
    // leaves the choice as it was.
    const std::string choix = e.ChampsChoisis;
    // The same `e` is used again, so the wizard starts from `ChampsChoisis` as written by the
    // first run. Its key line must stop the automatic adding of the key.
    vttest::QuandModal<TFenAssistantCreationChamps>([](TFenAssistantCreationChamps* d) {
        EXPECT_EQ(Colonne(vttest::Enfant<QTreeWidget>(d, "lstChampsBDD"), 0),
                  (QStringList{"CLIENTS.ID_CLIENTS", "CLIENTS.NOM", "CLIENTS.ACTIF"}));
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    });
    EXPECT_EQ(dialogues.CreationChamps(p, e), ResultatEtape::Annule);
    EXPECT_EQ(e.ChampsChoisis, choix);
}

// "Nouveau champ" creates a field in the first table, chosen at once and recorded as created in
// this run; only such fields can be corrected with "Modifier champ"; the database is then marked
// modified by "Suivant".
TEST_F(AssistantsCreation, FieldZoneWizardCreatesAndCorrectsFields)
{
    // No model file and no zone mark are given here: the test looks at the fields and the
    // database, not at generated lines.
    TEtapeCreationChamps e;
    e.Tables = "clients";
    e.TypeTraitement = "2";
    bool baseModifiee = false;
    TListeStrings crees;
    e.BaseModifiee = &baseModifiee;
    e.ChampsCrees = &crees;
    vttest::QuandModal<TFenAssistantCreationChamps>([](TFenAssistantCreationChamps* d) {
        auto* lstChampsBDD = vttest::Enfant<QTreeWidget>(d, "lstChampsBDD");
        auto* lstChampsDisponibles = vttest::Enfant<QTreeWidget>(d, "lstChampsDisponibles");
        auto* btnModifierChamp = vttest::Enfant<QPushButton>(d, "btnModifierChamp");
        // The properties dialog opens from inside the handler of the wizard, so its own handler is
        // armed before the button is pressed: the click does not return until the inner dialog has
        // closed.
        vttest::QuandModal<TFenPtesChamp>([](TFenPtesChamp* f) {
            vttest::Enfant<TEditIdentifiant>(*f, "edtNomChamp")->setText(QStringLiteral("CODE"));
            vttest::Enfant<QPushButton>(*f, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(d, "btnNouveauChamp")->click();
        // The new field goes to the end of the chosen list, after the key put there at opening.
        EXPECT_EQ(Colonne(lstChampsBDD, 0), (QStringList{"CLIENTS.ID_CLIENTS", "CLIENTS.CODE"}));
        // NOM belongs to the database from the start, so the correction button must stay out of
        // sight for it, whichever list it is picked from.
        lstChampsDisponibles->setCurrentItem(Ligne(lstChampsDisponibles, "CLIENTS.NOM"));
        EXPECT_FALSE(btnModifierChamp->isVisible());
        // Chosen at once, the new field is no longer offered: it is corrected from the chosen list,
        // where the key, which existed before, cannot be.
        EXPECT_TRUE(Ligne(lstChampsDisponibles, "CLIENTS.CODE")->isHidden());
        lstChampsBDD->setCurrentItem(lstChampsBDD->topLevelItem(0));
        EXPECT_FALSE(btnModifierChamp->isVisible());
        lstChampsBDD->setCurrentItem(Ligne(lstChampsBDD, "CLIENTS.CODE"));
        EXPECT_TRUE(btnModifierChamp->isVisible());
        // A second handler is needed because the first served the creation; this one answers the
        // dialog opened by the correction.
        vttest::QuandModal<TFenPtesChamp>([](TFenPtesChamp* f) {
            vttest::Enfant<TEditIdentifiant>(*f, "edtNomChamp")->setText(QStringLiteral("CODE2"));
            vttest::Enfant<QPushButton>(*f, "btnOk")->click();
        });
        btnModifierChamp->click();
        // The rename must reach both lists: the chosen row keeps its place and the available row,
        // hidden or not, is found under the new name.
        EXPECT_EQ(Colonne(lstChampsBDD, 0), (QStringList{"CLIENTS.ID_CLIENTS", "CLIENTS.CODE2"}));
        EXPECT_NE(Ligne(lstChampsDisponibles, "CLIENTS.CODE2"), nullptr);
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    TPresentationEtape p;
    EXPECT_EQ(dialogues.CreationChamps(p, e), ResultatEtape::Suivant);
    EXPECT_TRUE(baseModifiee);
    // A single entry after a creation and a rename: the record follows the field to its new name
    // and does not keep CODE beside CODE2. The comparison ignores case because the lists show
    // names in upper case while the table was declared as "clients".
    ASSERT_EQ(crees.DonneNombre(), 1);
    EXPECT_TRUE(plat::EgalSansCasse(*crees.DonneChaine(0), "clients.CODE2")) << *crees.DonneChaine(0);
    EXPECT_NE(GestionnaireBDD->ChercheChamp("clients.CODE2"), nullptr);
}

// The other step types: a print layout starts with no field chosen; a multi-line form adds the
// table's system fields to the description once; a list has no zone-kind column.
TEST_F(AssistantsCreation, FieldZoneWizardOfListsMultiLineFormsAndPrintLayouts)
{
    TEtapeCreationChamps e;
    e.Tables = "clients";
    TPresentationEtape p;
    // "4" is the print layout and "0" the list. Both show three columns and do not offer to create
    // a field; they differ in the key, which the list gets at opening and the print layout does
    // not.
    for (const char* type : {"4", "0"}) {
        e.TypeTraitement = type;
        vttest::QuandModal<TFenAssistantCreationChamps>([](TFenAssistantCreationChamps* d) {
            EXPECT_EQ(vttest::Enfant<QTreeWidget>(d, "lstChampsBDD")->columnCount(), 3);
            EXPECT_FALSE(vttest::Enfant<QPushButton>(d, "btnNouveauChamp")->isVisibleTo(d));
            // Going back is not a cancel: the check after the call finds the current choice
            // recorded, so the user meets it again on returning to the step.
            vttest::Enfant<QPushButton>(d, "btnPrecedent")->click();
        });
        EXPECT_EQ(dialogues.CreationChamps(p, e), ResultatEtape::Precedent) << type;
        // Without the kind column a line has three parts and ends with the type name.
        EXPECT_EQ(e.ChampsChoisis, std::string(type) == "4" ? "" : "CLIENTS.ID_CLIENTS\t\tAlpha-num\xE9rique") << type;
        // The choice is emptied so that the next type opens as if for the first time; otherwise
        // the key written for "0" would reach the multi-line case as an earlier choice.
        e.ChampsChoisis.clear();
    }
    e.TypeTraitement = "3";
    // Two openings on the same table: the first adds the system fields, the second must find them.
    // Five fields and two system ones make 7 both times; a second adding would give 9.
    for (int fois = 0; fois < 2; ++fois) {
        vttest::QuandModal<TFenAssistantCreationChamps>([](TFenAssistantCreationChamps* d) {
            auto* lstChampsDisponibles = vttest::Enfant<QTreeWidget>(d, "lstChampsDisponibles");
            EXPECT_EQ(lstChampsDisponibles->topLevelItemCount(), 7);
            QTreeWidgetItem* contexte = Ligne(lstChampsDisponibles, "CLIENTS.SYS_CONTEXTE");
            ASSERT_NE(contexte, nullptr);
            // Cancelling does not take the system fields back, as the checks after the loop still
            // find them in the table.
            vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
        });
        dialogues.CreationChamps(p, e);
    }
    const TChampBDD* contexte = GestionnaireBDD->ChercheChamp("clients.SYS_CONTEXTE");
    ASSERT_NE(contexte, nullptr);
    EXPECT_EQ(contexte->Type, "A");
    EXPECT_EQ(contexte->Taille, "32");
    EXPECT_EQ(contexte->Cle, "I");
    ASSERT_NE(GestionnaireBDD->ChercheChamp("clients.SYS_NO_LIGNE"), nullptr);
    EXPECT_EQ(GestionnaireBDD->ChercheChamp("clients.SYS_NO_LIGNE")->Type, "N");
}

// The available rows not chosen, in order.
QStringList Offerts(QTreeWidget* disponibles)
{
    // Relies on the wizard hiding a chosen row instead of deleting it, so a row that is not hidden
    // is a field still offered.
    QStringList r;
    for (int i = 0; i < disponibles->topLevelItemCount(); ++i)
        if (!disponibles->topLevelItem(i)->isHidden())
            r << disponibles->topLevelItem(i)->text(0);
    return r;
}

// Each step type offers a field once: a chosen field (the key added at opening, a field of a
// previous choice) is not offered among the available ones; selecting them all and pressing ">"
// (twice) adds each once; a removed row is offered again. A previous choice that names a field
// twice comes back once.
TEST_F(AssistantsCreation, FieldZoneWizardOffersEachFieldOnce)
{
    // Alphabetical, like the available list, so it can serve both for the offered rows and for the
    // sorted result.
    const QStringList tous{"CLIENTS.ACTIF", "CLIENTS.CALCUL", "CLIENTS.ID_CLIENTS", "CLIENTS.NOM", "CLIENTS.SOLDE"};
    struct Cas {
        const char* type;
        const char* precedent;   // the previous choice
        QStringList ouverture;   // chosen at opening
    };
    // In the last case the same field is named twice with different case, "CLIENTS.NOM" and
    // "clients.nom". It must come back once, under the database's spelling, and the key must keep
    // its second place because an earlier choice sets the order.
    const Cas cas[] = {
        {"0", "", {"CLIENTS.ID_CLIENTS"}},
        {"2", "", {"CLIENTS.ID_CLIENTS"}},
        {"4", "", {}},
        {"0", "CLIENTS.NOM\tNom\tAlpha-num\xE9rique\r\nclients.nom\tNom\tAlpha-num\xE9rique\r\n"
              "CLIENTS.ID_CLIENTS\t\tAlpha-num\xE9rique",
         {"CLIENTS.NOM", "CLIENTS.ID_CLIENTS"}},
    };
    for (const Cas& c : cas) {
        // Adds the step type and the earlier choice to any failure message, as the checks are
        // shared by the four cases.
        SCOPED_TRACE(std::string(c.type) + " / " + c.precedent);
        TEtapeCreationChamps e;
        e.Tables = "clients";
        e.TypeTraitement = c.type;
        e.ChampsChoisis = c.precedent;
        // Filled inside the handler and compared after the dialog has closed, when the widgets
        // they were read from no longer matter.
        QStringList offerts, apres;
        vttest::QuandModal<TFenAssistantCreationChamps>([&](TFenAssistantCreationChamps* d) {
            auto* choisis = vttest::Enfant<QTreeWidget>(d, "lstChampsBDD");
            auto* disponibles = vttest::Enfant<QTreeWidget>(d, "lstChampsDisponibles");
            auto* ajouter = vttest::Enfant<QPushButton>(d, "btnAjouterVisuelEvt");
            EXPECT_EQ(Colonne(choisis, 0), c.ouverture);
            offerts = Offerts(disponibles);
            disponibles->selectAll();   // what Ctrl+A does
            ajouter->click();
            // After the first press the chosen rows are hidden, though the selection may remain;
            // the second press must add nothing.
            ajouter->click();
            // Read before NOM is removed, so it holds the full set of five.
            apres = Colonne(choisis, 0);
            EXPECT_EQ(Offerts(disponibles), QStringList{});
            // NOM removed: offered again, alone.
            choisis->clearSelection();
            choisis->setCurrentItem(choisis->findItems(QStringLiteral("CLIENTS.NOM"), Qt::MatchExactly).value(0));
            vttest::Enfant<QPushButton>(d, "btnSupprimerVisuelEvt")->click();
            EXPECT_EQ(Offerts(disponibles), QStringList{"CLIENTS.NOM"});
            vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
        });
        // Answers the question asked on removing NOM. It is set again on each turn because each
        // case asks it once.
        messages.reponses = {true};
        TPresentationEtape p;
        EXPECT_EQ(dialogues.CreationChamps(p, e), ResultatEtape::Annule);
        QStringList attendus = tous;
        // What should be offered is the full set less the rows chosen at opening. In the last case
        // that leaves ACTIF, CALCUL and SOLDE.
        for (const QString& choisi : c.ouverture)
            attendus.removeAll(choisi);
        EXPECT_EQ(offerts, attendus);
        QStringList tries = apres;
        // Sorted to compare contents whatever the order of adding; the last check then looks at
        // the order, where the rows present at opening must still come first.
        tries.sort();
        EXPECT_EQ(tries, tous);
        EXPECT_EQ(apres.mid(0, c.ouverture.size()), c.ouverture);
    }
}

// A whole script through the Qt steps for a list, a form and a print layout: the QRB written
// byte for byte.
TEST_F(AssistantsCreation, ScriptsWriteTheGeneratedZonesIntoTheirQrb)
{
    // How the expected texts differ: the list writes no positions and links the field to FICHE;
    // the form leaves %%LIBELLES%% empty and puts label and input together, the input at 40 + 5 =
    // 45; the print layout works in millimetres, where the label takes the 25.00 of its column and
    // not its own 40 / 4 = 10, is centred, and the number is aligned right.
    struct Cas {
        const char* type;
        const char* attendu;
    } cas[] = {
        {"0", "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=0\r\n        NomCle=L\r\n    [/tpl_config]\r\n"
              "    [tpl_contexte]\r\n        [tpl_template]\r\n            [tpl_formulaire]\r\n"
              "                [Type=OBJET_LIBELLE_HTML,Texte|FR=Solde]\r\n"
              "            [/tpl_formulaire]\r\n            [tpl_formulaire]\r\n"
              "                [Type=OBJET_CHAMP_HTML,Id=CLIENTS.SOLDE,NomCleLien=FICHE]\r\n"
              "            [/tpl_formulaire]\r\n        [/tpl_template]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n\r\n"},
        {"2", "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n        NomCle=L\r\n    [/tpl_config]\r\n"
              "    [tpl_contexte]\r\n        [tpl_template]\r\n            [tpl_formulaire]\r\n"
              "\r\n"
              "            [/tpl_formulaire]\r\n            [tpl_formulaire]\r\n"
              "                [Type=OBJET_LIBELLE_HTML,Texte|FR=Solde,Left=0,Top=0,Width=40,Height=15]\r\n"
              "                [Type=OBJET_SAISIE_HTML,Id=CLIENTS.SOLDE,Left=45,Top=0,Width=100,Height=20]\r\n"
              "            [/tpl_formulaire]\r\n        [/tpl_template]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n\r\n"},
        {"4", "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=4\r\n        NomCle=L\r\n    [/tpl_config]\r\n"
              "    [tpl_contexte]\r\n        [tpl_template]\r\n            [tpl_formulaire]\r\n"
              "                [Type=OBJET_LIBELLE_HTML,Texte|FR=Solde,Left=0.00,Top=0.00,Width=25.00,Height=3.75,Alignement=C]\r\n"
              "            [/tpl_formulaire]\r\n            [tpl_formulaire]\r\n"
              "                [Type=OBJET_CHAMP_HTML,Id=CLIENTS.SOLDE,Left=0.00,Top=0.00,Width=25.00,Height=5.00,Alignement=R]\r\n"
              "            [/tpl_formulaire]\r\n        [/tpl_template]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n\r\n"},
    };
    for (const Cas& c : cas) {
        const std::string modele = (base.path() / "m.qrb_central").string();
        // The heading between <DEBUT_MACROS> and <FIN_MACROS> describes the wizard step, and the
        // rest is the screen to fill. Closing and reopening the form inside the text passed to
        // `Ecran` gives two forms, one for the labels and one for the zones. The heading itself
        // does not appear in the written file.
        vttest::WriteBytes(modele, std::string("<DEBUT_MACROS>\r\n<MACRO>dlg-type=CHAMPS_BDD;dlg-var1=ZONES;dlg-var2=LIBELLES;"
                                               "dlg-tables=clients;dlg-nom-cle-lien=FICHE;dlg-type-trt=") +
                                       c.type + "</MACRO>\r\n<FIN_MACROS>\r\n" +
                                       Ecran(std::atoi(c.type), "L", "%%LIBELLES%%\r\n[/tpl_formulaire]\r\n[tpl_formulaire]\r\n%%ZONES%%"));
        TMoteurScriptModele moteur(dialogues);
        TAppelScriptModele appel;
        appel.Modele = modele;
        // Armed again on each turn, since each script opens the wizard once.
        vttest::QuandModal<TFenAssistantCreationChamps>([](TFenAssistantCreationChamps* d) {
            // Emptying the widget directly takes out the key that some step types add at opening,
            // without the question the removal button would ask, so the three cases generate SOLDE
            // alone.
            vttest::Enfant<QTreeWidget>(d, "lstChampsBDD")->clear();
            Ligne(vttest::Enfant<QTreeWidget>(d, "lstChampsDisponibles"), "CLIENTS.SOLDE")->setSelected(true);
            vttest::Enfant<QPushButton>(d, "btnAjouterVisuelEvt")->click();
            vttest::Enfant<QPushButton>(d, "btnOK")->click();
        });
        std::string ecrit = (config() / "genere.qrb").string();
        ASSERT_TRUE(moteur.ExecuteScriptModele(&ecrit, appel)) << c.type;
        // The bytes are compared whole, so indentation, line ends and the empty line at the end
        // are part of what is fixed here.
        EXPECT_EQ(vttest::ReadBytes(config() / "genere.qrb"), c.attendu) << c.type;
    }
}

// The specific-fields step: only the captioned parameters, each required, values written only
// when all are chosen.
TEST_F(AssistantsCreation, FieldAssociationStepRequiresEachCaptionedField)
{
    fs::create_directories(config());
    const std::string modele = (base.path() / "m.qrb_central").string();
    // Three variables but two captions: the second has none, so its combo stays hidden and it is
    // not asked for. The marks %%TRI%% and %%CLE%% take the names of the two captioned variables.
    vttest::WriteBytes(modele, "<DEBUT_MACROS>\r\n<MACRO>dlg-type=CHAMPS_BDD_SPECIFIQUES;dlg-var1=TRI;dlg-var2=AUTRE;"
                               "dlg-var3=CLE;dlg-tables=clients;dlg-intitule1=Champ de tri;dlg-intitule3=Cl\xE9</MACRO>\r\n"
                               "<FIN_MACROS>\r\n[tpl_general]\r\nTri=%%TRI%%\r\nCle=%%CLE%%\r\n[/tpl_general]\r\n");
    TMoteurScriptModele moteur(dialogues);
    TAppelScriptModele appel;
    appel.Modele = modele;
    vttest::QuandModal<TFenAssocierChampBDD>([this](TFenAssocierChampBDD* d) {
        auto* cboValeur1 = vttest::Enfant<QComboBox>(d, "cboValeur1");
        auto* cboValeur3 = vttest::Enfant<QComboBox>(d, "cboValeur3");
        auto* btnOK = vttest::Enfant<QPushButton>(d, "btnOK");
        EXPECT_TRUE(cboValeur1->isVisibleTo(d));
        EXPECT_FALSE(vttest::Enfant<QComboBox>(d, "cboValeur2")->isVisibleTo(d));
        EXPECT_TRUE(cboValeur3->isVisibleTo(d));
        EXPECT_EQ(vttest::Enfant<QLabel>(d, "lblIntitule3")->text(), QString::fromUtf8("Clé"));
        // The five fields of the table are offered with none picked, so a user who presses OK at
        // once cannot send a field by accident.
        EXPECT_EQ(cboValeur1->count(), 5);
        EXPECT_EQ(cboValeur1->currentIndex(), -1);
        cboValeur1->setCurrentText(QStringLiteral("CLIENTS.NOM"));
        btnOK->click();   // parameter 3 missing: the dialog stays
        // The message names the parameter by its caption, as the script wrote it. It is compared
        // in the one-byte code page, while the label above is compared as Unicode text.
        EXPECT_EQ(messages.messages.back().texte, "Param\xE8tre obligatoire : Cl\xE9");
        cboValeur3->setCurrentText(QStringLiteral("CLIENTS.ID_CLIENTS"));
        btnOK->click();
    });
    std::string ecrit = (config() / "assoc.qrb").string();
    ASSERT_TRUE(moteur.ExecuteScriptModele(&ecrit, appel));
    // Each mark is replaced by the full name of the chosen field, table included.
    EXPECT_EQ(vttest::ReadBytes(config() / "assoc.qrb"),
              "[tpl_general]\r\n    Tri=CLIENTS.NOM\r\n    Cle=CLIENTS.ID_CLIENTS\r\n[/tpl_general]\r\n\r\n");
}

// The key-initialisation option: ten rows at most, the key's own zone proposed in the same
// QRB, only checked rows with a zone returned, written into the creation task.
TEST_F(AssistantsCreation, KeyInitialisationOptionWritesTheCheckedRows)
{
    // Three zones for the combos to draw on: two are named after key fields added below, while
    // AUTRE matches no field. The combos list two of them, so AUTRE is left out.
    std::string zones;
    for (const char* id : {"CLIENTS.PID_A", "CLIENTS.PID_B", "AUTRE"})
        zones += std::string("[Type=OBJET_SAISIE_HTML,Id=") + id + ",Left=0,Top=0,Width=10,Height=10]\r\n";
    // The file holds both the creation task CREE and the screen it opens, as its target is the
    // file itself. The zones offered for initialising and the keys to initialise are therefore
    // found in the same place.
    vttest::WriteBytes(config() / "fiche.qrb",
                       "[tpl_classeur_liens]\r\n[tpl_lien]\r\nNomCle=CREE\r\nType=Enregistrement\r\n"
                       "TraitementCible=fiche.qrb\r\n[/tpl_lien]\r\n[/tpl_classeur_liens]\r\n"
                       "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\nTableBDD=clients\r\n[/tpl_config]\r\n"
                       "[tpl_contexte]\r\n[tpl_formulaire]\r\n" + zones + "[/tpl_formulaire]\r\n[/tpl_contexte]\r\n"
                       "[/tpl_traitement]\r\n");
    TTableBDD* clients = GestionnaireBDD->ChercheTable("clients");
    // Adds PID_A to PID_L, twelve key fields, two more than the dialog has rows, so the limit of
    // ten is really reached.
    for (int k = 0; k < 12; ++k)
        clients->AjouteChamp("PID_" + std::string(1, static_cast<char>('A' + k)) + "(A:I:32)");
    TListeStrings variables(true);
    vttest::QuandModal<TFenAssistantInitCles>([](TFenAssistantInitCles* d) {
        auto* cboChampInitialiseAvec1 = vttest::Enfant<QComboBox>(d, "cboChampInitialiseAvec1");
        auto* cacChampInialiseOk2 = vttest::Enfant<QCheckBox>(d, "cacChampInialiseOk2");
        auto* cboChampInitialiseAvec2 = vttest::Enfant<QComboBox>(d, "cboChampInitialiseAvec2");
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Initialisation"));
        EXPECT_EQ(vttest::Enfant<QLabel>(d, "blocInfos")->text(), QStringLiteral("Les parents"));
        EXPECT_TRUE(vttest::Enfant<QLineEdit>(d, "edtChampInitialise10")->isVisibleTo(d));
        EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtChampInitialise1")->text(), QStringLiteral("CLIENTS.PID_A"));
        EXPECT_EQ(cboChampInitialiseAvec1->count(), 2);
        EXPECT_EQ(cboChampInitialiseAvec1->currentText(), QStringLiteral("CLIENTS.PID_A"));
        // Row 3 is for PID_C, which has no zone of that name on the screen, so nothing is proposed
        // for it.
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboChampInitialiseAvec3")->currentIndex(), -1);
        // Ticking the box brings out the zone combo of the row; its value was already proposed
        // while it was out of sight.
        vttest::Enfant<QCheckBox>(d, "cacChampInialiseOk1")->click();
        EXPECT_TRUE(cboChampInitialiseAvec1->isVisible());
        cacChampInialiseOk2->click();
        cboChampInitialiseAvec2->setCurrentIndex(0);
        cacChampInialiseOk2->click();   // unchecked again: not returned
        EXPECT_FALSE(cboChampInitialiseAvec2->isVisible());
        vttest::Enfant<QCheckBox>(d, "cacChampInialiseOk3")->click();   // checked without a zone: left out
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    // The fields of the option are parted by semicolons. `dlg-nom-cle-lien` names the task to be
    // completed, and the title and text are the ones checked in the handler.
    ExecuteOptionsModele(dialogues, "fiche.qrb",
                         {"dlg-type=INIT_CLE_CREATION;dlg-nom-cle-lien=CREE;dlg-titre=Initialisation;dlg-infos=Les parents"},
                         variables, 1, nullptr);
    const std::string ecrit = vttest::ReadBytes(config() / "fiche.qrb");
    // Row 1 is written as field and zone joined by a semicolon; the two names are equal here
    // because the zone proposed for a key is the one that bears its name.
    EXPECT_NE(ecrit.find("InitialisationCle1=CLIENTS.PID_A;CLIENTS.PID_A\r\n"), std::string::npos);
    EXPECT_EQ(ecrit.find("InitialisationCle2"), std::string::npos);
}

// The message option: a notice with the script's title and text, whose one button reads "Ok".
TEST_F(AssistantsCreation, MessageOptionShowsANoticeWithOneOkButton)
{
    vttest::WriteBytes(config() / "fiche.qrb", "[tpl_traitement]\r\n[/tpl_traitement]\r\n");
    // Proves that the dialog really opened. The checks inside the handler are not run if it does
    // not, and the test would then pass without having looked at anything.
    bool vu = false;
    vttest::QuandModal<TFenAssistantMessage>([&vu](TFenAssistantMessage* d) {
        vu = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Avis"));
        EXPECT_EQ(vttest::Enfant<QLabel>(d, "blocInfos")->text(), QStringLiteral("Bonjour"));
        EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnOK")->isHidden());
        EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnPrecedent")->isHidden());
        // The one button left on view is the cancel button under another caption, so a notice
        // closes through the cancel path.
        auto* btnAnnuler = vttest::Enfant<QPushButton>(d, "btnAnnuler");
        EXPECT_EQ(btnAnnuler->text(), QStringLiteral("Ok"));
        btnAnnuler->click();
    });
    TListeStrings variables(true);
    ExecuteOptionsModele(dialogues, "fiche.qrb", {"dlg-type=AFFICHE_MESSAGE;dlg-titre=Avis;dlg-message=Bonjour"},
                         variables, 1, nullptr);
    EXPECT_TRUE(vu);
}

// The link-key chooser of a step insertion: the announcement of a key to create, the first
// candidate by default; a double-click records a candidate and leaves the dialog open.
TEST_F(AssistantsCreation, LinkKeyChooserOfAStepInsertion)
{
    TMoteurScriptModele moteur(dialogues);
    TServiceScriptsObjetsModeles scripts(dialogues, moteur);
    // The third argument of `ChoisitCleLien` says whether the key is still to be created, and it
    // changes the sentence shown. OK is pressed without touching the list, so the answer is the
    // candidate selected at opening.
    vttest::QuandModal<TFenLienAutoTable>([](TFenLienAutoTable* d) {
        EXPECT_EQ(vttest::Enfant<QLabel>(d, "lblInfos")->text(), QString::fromUtf8("Sélectionnez la clé qui sera créée et qui servira de lien "
                                                         "avec la table <CLIENTS> du formulaire <FICHE>"));
        EXPECT_EQ(vttest::Enfant<QListWidget>(d, "lstTables")->count(), 2);
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_EQ(scripts.ChoisitCleLien("CLIENTS", "FICHE", true, {"a.PID_CLIENTS", "b.PID_CLIENTS"}), "a.PID_CLIENTS");
    vttest::QuandModal<TFenLienAutoTable>([](TFenLienAutoTable* d) {
        auto* lstTables = vttest::Enfant<QListWidget>(d, "lstTables");
        EXPECT_EQ(vttest::Enfant<QLabel>(d, "lblInfos")->text(), QString::fromUtf8("Sélectionnez la clé qui servira de lien avec la table "
                                                         "<CLIENTS> du formulaire <FICHE>"));
        // The row is made current and the signal sent by hand, in place of a mouse double-click on
        // the offscreen window.
        lstTables->setCurrentRow(1);
        emit lstTables->itemDoubleClicked(lstTables->item(1));
        EXPECT_TRUE(d->isVisible());
        // The dialog is closed by a refusal and the result is still "b.PID_CLIENTS": the
        // double-click had already recorded it.
        d->reject();
    });
    EXPECT_EQ(scripts.ChoisitCleLien("CLIENTS", "FICHE", false, {"a.PID_CLIENTS", "b.PID_CLIENTS"}), "b.PID_CLIENTS");
}

// The calling-button option: a button on the chosen form of the calling QRB with its task, the
// caller recorded in the new step; the menu kind lists only the QRB files with menus.
TEST_F(AssistantsCreation, CallingButtonOptionCreatesTheTaskAndTheButton)
{
    vttest::WriteBytes(config() / "nouvelle.qrb", Ecran(2, "NOUVELLE", ""));
    // Four screens in one file: a standard form, a fixed form, a list and a second fixed form.
    // Three must be offered for the button, since the list is not a form that can hold it.
    vttest::WriteBytes(config() / "appelant.qrb",
                       Ecran(2, "APPELANT", "[Type=OBJET_LIBELLE_HTML,Id=T,Left=0,Top=0,Width=10,Height=10]") +
                           Ecran(5, "FIXE1", "") + Ecran(0, "LISTE", "") + Ecran(5, "FIXE2", ""));
    // The one file with a menu: it is what remains in the file list when the menu kind is chosen.
    vttest::WriteBytes(config() / "menus.qrb",
                       "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n[tpl_menu]\r\n"
                       "[tpl_config]\r\nNomCle=M1\r\n[/tpl_config]\r\n[/tpl_menu]\r\n[/tpl_traitement]\r\n");
    TListeStrings variables(true);
    vttest::QuandModal<TFenCreationBoutonAppelant>([](TFenCreationBoutonAppelant* d) {
        auto* cboFichierQrbSaisie = vttest::Enfant<QComboBox>(d, "cboFichierQrbSaisie");
        auto* grpTypeLien = vttest::Enfant<TGroupeRadio>(d, "grpTypeLien");
        auto* cboListeFormulaires = vttest::Enfant<QComboBox>(d, "cboListeFormulaires");
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Appel"));
        EXPECT_EQ(vttest::Enfant<QLabel>(d, "blocInfos")->text(), QStringLiteral("Bouton d'appel"));
        // For a button, the three files written above are offered, the new step's own file among
        // them.
        EXPECT_EQ(cboFichierQrbSaisie->count(), 3);
        grpTypeLien->FixeItemIndex(2);
        // Changing the kind rebuilds the file list, here from 3 entries to 1, and fills the menu
        // list from the file then selected. Back on kind 0, the full list has to return before
        // "appelant.qrb" can be picked.
        d->grpTypeLienClick();
        EXPECT_EQ(cboFichierQrbSaisie->count(), 1);
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboListeIdMenusPalettes")->currentText(), QStringLiteral("M1"));
        EXPECT_TRUE(vttest::Enfant<QLabel>(d, "lblListeIdMenus")->isVisibleTo(d));
        grpTypeLien->FixeItemIndex(0);
        d->grpTypeLienClick();
        cboFichierQrbSaisie->setCurrentText(QStringLiteral("appelant.qrb"));
        // Called by hand so that the forms of the file just picked are listed before they are
        // checked.
        d->cboFichierQrbSaisieChange();
        EXPECT_EQ(cboListeFormulaires->count(), 3);
        EXPECT_EQ(cboListeFormulaires->itemText(0),
                  QStringLiteral("APPELANT - Formulaire standard [AVEC BDD] - Formulaire principal"));
        // The third entry is the fourth screen of the file, the list between them being skipped.
        // It is named by position, where the first entry starts with its key, APPELANT.
        EXPECT_EQ(cboListeFormulaires->itemText(2), QString::fromUtf8("Position n°2 - Formulaire fixe [SANS BDD]"));
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    ExecuteOptionsModele(dialogues, "nouvelle.qrb",
                         {"dlg-type=CREATION_BOUTON_APPELANT;dlg-titre=Appel;dlg-infos=Bouton d'appel"}, variables, 1,
                         nullptr);
    const std::string nouvelle = vttest::ReadBytes(config() / "nouvelle.qrb");
    // The new step remembers who calls it: the calling file, then the key of the task created
    // there. The same key _NOUVELLE_ has to appear in the task and in the button, or the two files
    // would not refer to each other.
    EXPECT_NE(nouvelle.find("TraitementAppelant1=appelant.qrb;_NOUVELLE_\r\n"), std::string::npos) << nouvelle;
    const std::string appelant = vttest::ReadBytes(config() / "appelant.qrb");
    EXPECT_NE(appelant.find("[tpl_lien]\r\n        NomCle=_NOUVELLE_\r\n        Type=AppelFiche\r\n"
                            "        TraitementCible=nouvelle.qrb\r\n    [/tpl_lien]"),
              std::string::npos)
        << appelant;
    // The zone's Id is "ID_" followed by the task key, hence the two underscores in a row.
    EXPECT_NE(appelant.find("[Type=OBJET_BOUTON_HTML,Id=ID__NOUVELLE_,"), std::string::npos) << appelant;
    EXPECT_NE(appelant.find("NomCleLien=_NOUVELLE_"), std::string::npos) << appelant;
    // Both files were opened to be written, and neither may remain the current structure after the
    // option.
    EXPECT_EQ(StructureQRBCourante, nullptr);
}

// "Ok - création d'un appel" that cannot place a button (the calling file has no standard or fixed
// form) says so and what to do, and leaves the dialog open with both files untouched; "Continuer
// SANS création d'un appel" then ends the option.
TEST_F(AssistantsCreation, CallingButtonWithoutAFormSaysWhyAndWritesNothing)
{
    vttest::WriteBytes(config() / "nouvelle.qrb", Ecran(2, "NOUVELLE", ""));
    vttest::WriteBytes(config() / "liste.qrb", Ecran(0, "LISTE", ""));
    // Both texts are kept before the option runs, to show at the end that a refused call leaves no
    // trace, not even in the new step's file.
    const std::string nouvelle = vttest::ReadBytes(config() / "nouvelle.qrb");
    const std::string liste = vttest::ReadBytes(config() / "liste.qrb");
    bool ouvert = false;
    vttest::QuandModal<TFenCreationBoutonAppelant>([&](TFenCreationBoutonAppelant* d) {
        auto* fichiers = vttest::Enfant<QComboBox>(d, "cboFichierQrbSaisie");
        fichiers->setCurrentText(QStringLiteral("liste.qrb"));
        d->cboFichierQrbSaisieChange();
        // A file whose one screen is a list has no form to offer, which is the condition that
        // makes OK refuse.
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboListeFormulaires")->count(), 0);
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
        // Read straight after the click and before the cancel, the one moment that shows whether
        // OK kept the dialog open.
        ouvert = d->isVisible();
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    });
    TListeStrings variables(true);
    ExecuteOptionsModele(dialogues, "nouvelle.qrb", {"dlg-type=CREATION_BOUTON_APPELANT"}, variables, 1, nullptr);
    EXPECT_TRUE(ouvert);
    // One message and no more: the cancel that follows must not ask or announce anything.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte,
              "Le fichier <liste.qrb> n'a aucun formulaire standard ou fixe o\xF9 placer le bouton ou l'image : "
              "choisissez un autre fichier ou un autre type d'appel, ou continuez sans cr\xE9" "ation d'un appel.");
    EXPECT_EQ(vttest::ReadBytes(config() / "nouvelle.qrb"), nouvelle);
    EXPECT_EQ(vttest::ReadBytes(config() / "liste.qrb"), liste);
}

// The zone line that starts with `debut` in a QRB text, empty when none.
std::string LigneZone(const std::string& qrb, const std::string& debut)
{
    // The line ends at the carriage return. If there is none, the length passed to `substr` is
    // larger than what is left and the text is taken to its end. The search covers a whole zone
    // line, so the position and size are checked on the right zone.
    const size_t p = qrb.find(debut);
    return p == std::string::npos ? std::string() : qrb.substr(p, qrb.find('\r', p) - p);
}

// On a form whose screen sets no window width (its design window at its narrowest, 100 high),
// the calling button keeps its 120 x 30 and the image, its picture refused, its default
// 100 x 90: the zone is moved inside the window, not shrunk to it.
TEST_F(AssistantsCreation, CallingZonesKeepTheirSizeOnANarrowDesignWindow)
{
    // Installed for this test alone and withdrawn at its end; the other calling-button tests run
    // without it.
    TServicesCreationZonesQt creation;
    plat::ServiceInstalle<TServicesCreationZones> creationInstallee{&creation};
    vttest::FauxDialoguesFichiers fichiers;   // the picture dialog: cancelled
    vttest::WriteBytes(config() / "nouvelle.qrb", Ecran(2, "NOUVELLE", ""));
    vttest::WriteBytes(config() / "appelant.qrb", Ecran(2, "APPELANT", ""));
    // The same step is called first by a button, then by an image, on the same form. The image
    // must not be moved because a button is already there: both are expected at 0,0.
    OptionAppel(0);
    OptionAppel(1);
    // One request for a file in two runs: the image asks for its picture, the button does not.
    EXPECT_EQ(fichiers.demandes.size(), 1u);
    const std::string appelant = vttest::ReadBytes(config() / "appelant.qrb");
    EXPECT_NE(LigneZone(appelant, "[Type=OBJET_BOUTON_HTML,Id=ID__NOUVELLE_,").find(",Left=0,Top=0,Width=120,Height=30,"),
              std::string::npos)
        << appelant;
    // The closing bracket right after the height shows that nothing is written behind the size
    // when the picture is refused.
    EXPECT_NE(LigneZone(appelant, "[Type=OBJET_IMAGE_HTML,Id=ID__NOUVELLE_,").find(",Left=0,Top=0,Width=100,Height=90]"),
              std::string::npos)
        << appelant;
}

// Run twice for the same step, the option finds its task again and adds a second button; the
// menu kind adds an entry calling the step to the chosen menu once its wizard accepts.
TEST_F(AssistantsCreation, CallingOptionTwiceAndIntoAMenu)
{
    // Stands in for the menu wizard: it adds the entry itself, as a user would, and notes which
    // menu it was given. It accepts if both link and text are the new task's key, so a wrong value
    // would count as a refusal.
    struct Assistants : TAssistantsContenus {
        bool InsereMenu(TEditionContenu& e, TStrDlgMenu& menu, const TInsertionContenu& insertion) override
        {
            ids.push_back(e.Id);
            // The entry is built without a parent and handed over to the menu, which owns it from
            // then on.
            auto article = std::make_unique<TStrDlgItemMenu>(nullptr);
            article->NomCleLien = insertion.Lien;
            article->Textes.Standard.push_back(insertion.Texte);
            menu.Articles.push_back(std::move(article));
            return insertion.Lien == "_NOUVELLE_" && insertion.Texte == "_NOUVELLE_";
        }
        std::vector<std::string> ids;
    } assistants;
    plat::ServiceInstalle<TAssistantsContenus> installe(&assistants);
    vttest::WriteBytes(config() / "nouvelle.qrb", Ecran(2, "NOUVELLE", ""));
    vttest::WriteBytes(config() / "appelant.qrb",
                       "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\nNomCle=A\r\n[/tpl_config]\r\n"
                       "[tpl_menu]\r\n[tpl_config]\r\nNomCle=M1\r\n[/tpl_config]\r\n[/tpl_menu]\r\n[tpl_contexte]\r\n"
                       "[tpl_template]\r\n[tpl_formulaire]\r\n[Type=OBJET_MENU_HTML,Id=M1,Left=0,Top=0,Width=200,Height=30]\r\n"
                       "[/tpl_formulaire]\r\n[/tpl_template]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    // Two buttons, then a menu entry, for the same step. The counts below depend on this sequence.
    OptionAppel(0);
    OptionAppel(0);
    OptionAppel(2);
    // The wizard was called once, for the third run, with the menu proposed by the dialog.
    EXPECT_EQ(assistants.ids, std::vector<std::string>{"M1"});
    const std::string appelant = vttest::ReadBytes(config() / "appelant.qrb");
    // Counts occurrences by restarting one character after each find, so it would also count
    // overlapping ones.
    const auto compte = [&](const std::string& texte) {
        int n = 0;
        for (size_t p = appelant.find(texte); p != std::string::npos; p = appelant.find(texte, p + 1))
            ++n;
        return n;
    };
    // One task serves the three calls: the second and third runs reuse it. The buttons are
    // separate zones even though they carry the same Id.
    EXPECT_EQ(compte("[tpl_lien]"), 1) << appelant;
    EXPECT_EQ(compte("[Type=OBJET_BOUTON_HTML,Id=ID__NOUVELLE_,"), 2) << appelant;
    EXPECT_EQ(compte("NomCleLien=_NOUVELLE_"), 3) << appelant;   // two buttons and the menu entry
}

// The palette kind finds the palette in a container and, once its wizard accepts, adds a button
// calling the step and widens the zone to the buttons.
TEST_F(AssistantsCreation, CallingOptionIntoANestedPalette)
{
    // Stands in for the palette wizard: adds one button for the new step and sets the button size,
    // from which the option then works out the zone's width.
    struct Assistants : TAssistantsContenus {
        bool InserePalette(TEditionContenu&, TStrPalette& palette, const TInsertionContenu& insertion) override
        {
            auto bouton = std::make_unique<TStrItemPalette>();
            bouton->Id = insertion.Id;
            bouton->NomCleLien = insertion.Lien;
            palette.Boutons.push_back(std::move(bouton));
            // With the button B1 already in the palette there are two, so the zone must become 2 x
            // 40 + 2 = 82 wide, the figure checked at the end. Before the option it is 32.
            palette.LargeurBouton = 40;
            palette.IntervalleBoutons = 2;
            return true;
        }
    } assistants;
    plat::ServiceInstalle<TAssistantsContenus> installe(&assistants);
    vttest::WriteBytes(config() / "nouvelle.qrb", Ecran(2, "NOUVELLE", ""));
    // The palette zone sits inside the frame C1 through IdContainer, so a search limited to the
    // top level of the form would miss it.
    vttest::WriteBytes(config() / "appelant.qrb",
                       "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\nNomCle=A\r\n[/tpl_config]\r\n"
                       "[tpl_palette]\r\n[tpl_config]\r\nNomCle=P1\r\n[/tpl_config]\r\n[tpl_item_palette]\r\n"
                       "[tpl_config]\r\nId=B1\r\n[/tpl_config]\r\n[/tpl_item_palette]\r\n[/tpl_palette]\r\n"
                       "[tpl_contexte]\r\n[tpl_template]\r\n[tpl_formulaire]\r\n"
                       "[Type=OBJET_CADRE_HTML,Id=C1,Left=10,Top=10,Width=300,Height=100]\r\n"
                       "[Type=OBJET_PALETTE_HTML,Id=P1,IdContainer=C1,Left=5,Top=5,Width=32,Height=32]\r\n"
                       "[/tpl_formulaire]\r\n[/tpl_template]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    // The check runs before OK: the caption for palettes must be on view and P1 proposed from the
    // calling file.
    OptionAppel(3, [](TFenCreationBoutonAppelant* d) {
        EXPECT_TRUE(vttest::Enfant<QLabel>(d, "lblListeIdPalettes")->isVisibleTo(d));
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboListeIdMenusPalettes")->currentText(), QStringLiteral("P1"));
    });
    const std::string appelant = vttest::ReadBytes(config() / "appelant.qrb");
    EXPECT_NE(appelant.find("Id=ID__NOUVELLE_"), std::string::npos) << appelant;
    EXPECT_NE(appelant.find("NomCleLien=_NOUVELLE_"), std::string::npos) << appelant;
    // The width alone has changed: container, position and height are as they were written.
    EXPECT_NE(appelant.find("[Type=OBJET_PALETTE_HTML,Id=P1,IdContainer=C1,Left=5,Top=5,Width=82,Height=32"),
              std::string::npos)
        << appelant;
}

// Through the real wizards: the menu wizard opens in insertion mode with the new task and its
// text, the user places the article, and the saved menu holds it; the palette wizard opens in
// insertion mode on the button of the new task, and its Cancel leaves the palette as it was.
TEST_F(AssistantsCreation, CallingOptionRunsTheMenuAndPaletteWizardsInInsertionMode)
{
    // The wizards used here are the program's own dialogs, so the handlers below drive them where
    // the two tests above replaced them.
    TAssistantsContenusQt assistants;
    plat::ServiceInstalle<TAssistantsContenus> installe(&assistants);
    vttest::WriteBytes(config() / "nouvelle.qrb", Ecran(2, "NOUVELLE", ""));
    const std::string palette = "[tpl_palette]\r\n[tpl_config]\r\nNomCle=P1\r\n[/tpl_config]\r\n[/tpl_palette]\r\n";
    // Menu and palette are both empty at the start: whatever is found in them later was put there
    // by the wizards.
    vttest::WriteBytes(config() / "appelant.qrb",
                       "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\nNomCle=A\r\n[/tpl_config]\r\n"
                       "[tpl_menu]\r\n[tpl_config]\r\nNomCle=M1\r\n[/tpl_config]\r\n[/tpl_menu]\r\n" + palette +
                       "[tpl_contexte]\r\n[tpl_template]\r\n[tpl_formulaire]\r\n"
                       "[Type=OBJET_MENU_HTML,Id=M1,Left=0,Top=0,Width=200,Height=30]\r\n"
                       "[Type=OBJET_PALETTE_HTML,Id=P1,Left=0,Top=40,Width=32,Height=32]\r\n"
                       "[/tpl_formulaire]\r\n[/tpl_template]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n");

    bool menuVu = false;
    vttest::QuandModal<TFenAssistantMenu>([&](TFenAssistantMenu* f) {
        menuVu = true;
        // These values come from the option, not from the user: the mode, the task key to link to
        // and the text proposed for the entry. The menu type is locked, since inserting an entry
        // must not change the menu itself.
        EXPECT_EQ(f->ModeInsertion, 1);
        EXPECT_EQ(f->LienInsertion, "_NOUVELLE_");
        EXPECT_EQ(f->TexteInsertion, "_NOUVELLE_");
        EXPECT_FALSE(vttest::Enfant<QComboBox>(f, "cboTypeMenu")->isEnabled());
        // The wizard finishes its opening on a timer. Adding an article before that timer has
        // stopped would act on a window not yet ready.
        ASSERT_TRUE(vttest::Attends([&] { return !vttest::Enfant<QTimer>(f, "Timer")->isActive(); }));
        // Adding an article opens its properties dialog from inside this handler, so that dialog's
        // handler comes first. Its timer step is called directly instead of being waited for.
        vttest::QuandModal<TFenPtesItemMenu>([](TFenPtesItemMenu* d) {
            d->TimerTimer();
            vttest::Enfant<QPushButton>(d, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(f, "btnAjouterArticle")->click();
        f->accept();
    });
    OptionAppel(2);
    EXPECT_TRUE(menuVu);
    std::string appelant = vttest::ReadBytes(config() / "appelant.qrb");
    const size_t menu = appelant.find("[tpl_menu]");
    // The position must be valid before it is used to cut out the menu block.
    ASSERT_NE(menu, std::string::npos) << appelant;
    // The search is kept to the menu block: the task key is also written in the task of the same
    // file, so finding it anywhere in the text would prove nothing about the menu.
    const std::string blocMenu = appelant.substr(menu, appelant.find("[/tpl_menu]") - menu);
    EXPECT_NE(blocMenu.find("NomCleLien=_NOUVELLE_"), std::string::npos) << appelant;
    EXPECT_NE(blocMenu.find("_NOUVELLE_"), std::string::npos) << appelant;

    bool paletteVue = false;
    vttest::QuandModal<TFenAssistantPalette>([&](TFenAssistantPalette* f) {
        paletteVue = true;
        EXPECT_EQ(f->ModeInsertion, 1);
        EXPECT_EQ(f->LienInsertion, "_NOUVELLE_");
        EXPECT_EQ(f->IdInsertion, "ID__NOUVELLE_");
        EXPECT_FALSE(vttest::Enfant<QLineEdit>(f, "edtLargeurBouton")->isEnabled());
        // Stopped before closing, so the opening step does not run on a window being refused.
        vttest::Enfant<QTimer>(f, "Timer")->stop();
        f->reject();
    });
    OptionAppel(3);
    EXPECT_TRUE(paletteVue);
    appelant = vttest::ReadBytes(config() / "appelant.qrb");
    // A refused wizard adds no button, and the zone keeps its width of 32, as the next check
    // shows.
    EXPECT_EQ(appelant.find("[tpl_item_palette]"), std::string::npos) << appelant;
    EXPECT_NE(appelant.find("[Type=OBJET_PALETTE_HTML,Id=P1,Left=0,Top=40,Width=32,Height=32"), std::string::npos)
        << appelant;
}

} // namespace

namespace {

// The help and combo steps of a script: their properties dialogs on a new block of the screen,
// captioned by the step, OK read "Suivant" or "Fin", the table preset; Cancel aborts.
TEST_F(AssistantsCreation, HelpAndComboStepsOpenTheirPropertiesDialogs)
{
    // A structure built from text for this test, apart from the manager's, so the blocks present
    // after each cancel can be checked directly.
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n"
                                "[/tpl_traitement]\r\n"));
    TtplBlocQRB* ecran = doc.TrouveBloc("tpl_traitement", 0);
    TPresentationEtape p;
    p.Titre = "Aide client";
    // The caller's name for the help must survive a cancel, so it starts with a value that can be
    // recognised.
    std::string nom = "avant";
    const std::string tables = "clients";
    // The table arrives filled in from `tables`, while the key is empty because the dialog works
    // on a new block and not on an existing help.
    vttest::QuandModal<TFenProprietesAide>([](TFenProprietesAide* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Aide client"));
        EXPECT_EQ(vttest::Enfant<QPushButton>(*d, "btnOK")->text(), QStringLiteral("Suivant"));
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtTablesBDD")->text(), QStringLiteral("clients"));
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtNomCle")->text(), QString());
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    EXPECT_EQ(dialogues.CreeAide(p, ecran, &tables, nullptr, nom), ResultatEtape::Annule);
    EXPECT_EQ(nom, "avant");

    // The same presentation now stands for the last step, so the combo dialog must read "Fin"
    // where the help dialog read "Suivant".
    p.Fin = true;
    vttest::QuandModal<TFenProprietesCombo>([](TFenProprietesCombo* d) {
        EXPECT_EQ(vttest::Enfant<QPushButton>(*d, "btnOK")->text(), QStringLiteral("Fin"));
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboTableBDD")->currentText(), QStringLiteral("CLIENTS"));   // listed upper-case
        // The storage columns can be listed because the table was preset: a combo without a table
        // would have nothing to offer here.
        EXPECT_GT(vttest::Enfant<QComboBox>(*d, "cboColonneStockage")->count(), 0);
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    EXPECT_EQ(dialogues.CreeCombo(p, ecran, &tables, nom), ResultatEtape::Annule);
    // The dialogs work on new blocks of the screen; after a cancel neither may remain, or the file
    // would later be written with an empty help or combo.
    EXPECT_EQ(doc.TrouveSousBloc(ecran, "tpl_aide", 0), nullptr);
    EXPECT_EQ(doc.TrouveSousBloc(ecran, "tpl_combo", 0), nullptr);

    // The task step: the task list on an empty task text, through the factory the program gives.
    TDialoguesScriptQt avecListe(plat::Service<TDialoguesAssistantID>(), {}, {},
                                 [](QWidget* w, TtplBlocQRB* b, std::string* t) {
        // The list is built as the concrete window and returned as a plain dialog. The wizard code
        // therefore does not depend on this window class, which whoever builds
        // `TDialoguesScriptQt` supplies.
        return std::unique_ptr<QDialog>(std::make_unique<TFenListeLiens>(w, b, t, 0));
    });
    p.Fin = false;
    // Title and button caption are checked on the window made by the factory, so they are set by
    // the step from `p` and not by the factory, which receives neither.
    vttest::QuandModal<TFenListeLiens>([](TFenListeLiens* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Aide client"));
        EXPECT_EQ(d->BoutonOK()->text(), QStringLiteral("Suivant"));
        d->reject();
    });
    std::string tache = "ancienne";
    EXPECT_EQ(avecListe.CreeLien(p, ecran, tache), ResultatEtape::Annule);
}

} // namespace
