// The document task editors (image parameters, XML generation, Word document with its macro and
// zone dialogs, embedded files), opened through the dispatch and driven as a user would; the
// QRB's text compared byte for byte, and a reopened task confirmed unchanged changes no byte.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <Qsci/qsciscintilla.h>

#include "PiloteEditeurs.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "formula/qt/FDlgFml.h"
#include "platform/TexteAnsi.h"
#include "support/FauxDialoguesFichiers.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tasks/StructTplLien.h"
#include "tasks/TextesDocuments.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenGenereXml.h"
#include "tasks/qt/FenLienBase.h"
#include "tasks/qt/FenMacroWord.h"
#include "tasks/qt/FenParametresImage.h"
#include "tests/tasks/DocumentTaches.h"
#include "tests/tasks/DossierCibles.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// An input screen on table FICHE with a value zone, an image and a label; a list screen.
const std::string Ecrans =
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n        TableBDD=fiche\r\n    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=FICHE.ID,Left=5,Top=0,Width=50,Height=17]\r\n"
    "            [Type=OBJET_IMAGE_HTML,Id=FICHE.PHOTO,Left=5,Top=20,Width=50,Height=17]\r\n"
    "            [Type=OBJET_LIBELLE_HTML,Id=LIB,Left=5,Top=40,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=0\r\n    [/tpl_config]\r\n"
    "    [tpl_bloc_corps]\r\n        [tpl_formulaire:Hauteur=20]\r\n"
    "            [Type=OBJET_IMAGE_HTML,Id=LISTE.LOGO,Left=5,Top=0,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_bloc_corps]\r\n[/tpl_traitement]\r\n";

// Tables: fiche (with a file group) and doc (with another), plain (no file field).
struct Base {
    // Fills the schema, then publishes it through the two global pointers. A test declares its
    // Base before opening an editor that needs tables, and keeps it alive until the last editor
    // has closed.
    Base()
    {
        auto table = [this](const char* nom, std::vector<std::pair<std::string, const char*>> champs) {
            auto t = std::make_unique<TTableBDD>(nom);
            for (const auto& [champ, type] : champs) {
                // The field receives the raw address of its table. Moving the unique_ptr into
                // bdd.Tables afterwards does not move the table itself, so that address stays
                // good.
                auto c = std::make_unique<TChampBDD>(t.get());
                // Names are stored with the table prefix in its own case, for example "fiche.ID",
                // while the combos are expected to show "FICHE.F_FICHIER_NOM" with the prefix in
                // capitals.
                c->Nom = std::string(nom) + "." + champ;
                c->Type = type;
                t->Champs.push_back(std::move(c));
            }
            bdd.Tables.push_back(std::move(t));
        };
        // AUTRE_FICHIER_NOM is a decoy: it ends like the group's name field, yet the name combo is
        // expected to offer F_FICHIER_NOM without it. fiche is also added before doc, though the
        // table combos are expected to show doc first.
        table("fiche", {{"ID", "A"}, {"F_FICHIER_CONTENU", "L"}, {"F_FICHIER_NOM", "A"}, {"F_FICHIER_TAILLE", "N"},
                        {"F_FICHIER_TYPE", "A"}, {"F_FICHIER_DATE", "T"}, {"AUTRE_FICHIER_NOM", "N"}});
        table("doc", {{"D_FICHIER_CONTENU", "L"}, {"D_FICHIER_NOM", "A"}, {"TITRE", "A"}});
        // With no file field, this table must be missing from the table combos, which are expected
        // to hold doc and fiche.
        table("plain", {{"X", "A"}});
        GestionnaireBDD = &bdd;
        ParamGeneraux = &param;
        param.CheminDossierPrive2 = "/prive2";
    }
    ~Base()
    {
        // The destructor body runs before the members are destroyed, so the globals are cleared
        // while bdd and param still exist, and the next test does not inherit a dangling pointer.
        GestionnaireBDD = nullptr;
        ParamGeneraux = nullptr;
    }
    TGestionnaireBDD bdd{"d"};
    TParamGeneraux param;
};

class EditeursDocuments : public EditeursTaches {};

// Waits for the start timer, then clicks the button.
void CliqueActif(QWidget* parent, const char* nom)
{
    auto* b = Enfant<QPushButton>(parent, nom);
    // QPushButton::click() does nothing on a disabled button, so clicking too early would leave
    // the armed formula dialog unopened. If the wait fails, the ASSERT leaves this helper without
    // a click.
    ASSERT_TRUE(Attends([b] { return b->isEnabled(); }));
    b->click();
}

std::string Remplacer(const std::string& chemin)
{
    return "Le fichier <" + chemin + "> existe - voulez-vous le remplacer ?";
}

// Reopens the task of that key, confirms it unchanged, and checks that no byte changed.
void ReouvreSansChangement(DocumentTaches& doc, const char* cle)
{
    // The text is taken just before the reopening, so the helper can follow earlier edits in the
    // same test. The task list is read again from the current document, and the key must exist in
    // it.
    const std::string avant = doc.Texte();
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QuandEditeur([](TFenLienBase* d) { Clique(d, "btnOK"); });
    // OK is expected to return true even though nothing was changed; the byte comparison is what
    // shows that the rewrite was neutral. The key is printed on failure to tell which task moved.
    EXPECT_TRUE(ModifieLien(nullptr, TrouveStructLien(cle, liens), nullptr, cle, nullptr));
    EXPECT_EQ(doc.Texte(), avant) << cle;
}

TEST_F(EditeursDocuments, ImageParametersRowsAndImageZones)
{
    // The stored rows are numbered 1, 2, 4 and 201. Reading stops at the missing 3, so the list
    // shows two rows. "B=x=y" is cut at its first equals sign: target B, information "x=y". Reste
    // is a key the editor does not know and must hand back.
    DocumentTaches doc(Ecrans + Classeur(Lien({"NomCle=IMG", "Type=Parametres_Image", "ZoneImage=AUTRE",
                                               "InfoImage1=A=Make", "InfoImage2=B=x=y", "InfoImage4=D=Model",
                                               "Reste=1", "InfoImage201=Z=Model"})));
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QStringList images, cibles, lignes;
    // The single Yes goes to the question about deleting row A; the refusal for the empty image
    // zone asks nothing.
    messages.reponses = {true};
    QuandEditeur([&](TFenLienBase* d) {
        auto* zone = Enfant<QComboBox>(d, "cboZoneImage");
        images = Elements(zone);
        EXPECT_EQ(zone->currentText(), "AUTRE");
        auto* lst = Enfant<QTreeWidget>(d, "lstValeurs");
        lignes = Lignes(lst, 1);
        // A row edited: the target typed by hand, the information picked.
        SelectionneLigne(lst, "B");
        // Armed before btnModifier is clicked, because the row dialog is modal and the click
        // returns after it has closed. The same holds for the second dialog and btnAjouter.
        QuandModal<TFenParametresImagePtes>([&](TFenParametresImagePtes* p) {
            auto* cible = Enfant<QComboBox>(p, "cboCible");
            cibles = Elements(cible);
            EXPECT_EQ(cible->currentText(), "B");
            cible->setEditText("SAISIE.LIBRE");
            Enfant<QComboBox>(p, "cboInfos")->setEditText("GPSLatitude");
            Clique(p, "btnOK");
        });
        Clique(d, "btnModifier");
        // Row A deleted after the question; a row added.
        SelectionneLigne(lst, "A");
        Clique(d, "btnSupprimer");
        QuandModal<TFenParametresImagePtes>([](TFenParametresImagePtes* p) {
            Enfant<QComboBox>(p, "cboCible")->setEditText("FICHE.ID");
            Enfant<QComboBox>(p, "cboInfos")->setEditText("DateTime");
            Clique(p, "btnOK");
        });
        Clique(d, "btnAjouter");
        // An empty zone must be refused with the editor left open, which the visibility check
        // shows before a valid zone is typed and OK is clicked again.
        zone->setEditText("");
        Clique(d, "btnOK");
        EXPECT_TRUE(d->isVisible());
        zone->setEditText("FICHE.PHOTO");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "IMG", nullptr));
    // The zone combo has a blank entry and the image objects of both screens. The target combo
    // below takes the Ids of the value zone, the label and the images. AUTRE is in neither list,
    // yet it was shown as the current text, so a stored zone unknown to the screens is not lost.
    EXPECT_EQ(images, (QStringList{"", "FICHE.PHOTO", "LISTE.LOGO"}));
    EXPECT_EQ(cibles, (QStringList{"FICHE.ID", "FICHE.PHOTO", "LIB", "LISTE.LOGO"}));
    EXPECT_EQ(lignes, (QStringList{"Make", "x=y"}));
    // The deletion question is the first message of the test and the missing zone the last one
    // before OK succeeds.
    EXPECT_EQ(messages.messages.front().texte, "Confirmer la suppression de : <A>");
    EXPECT_EQ(Textes().back(), "Zone image obligatoire");
    // Every old row goes, the 201st and the stray 4th included.
    EXPECT_EQ(doc.Texte(), Ecrans + Classeur(Lien({"NomCle=IMG", "Type=Parametres_Image", "ZoneImage=FICHE.PHOTO",
                                                   "Reste=1", "InfoImage1=SAISIE.LIBRE=GPSLatitude",
                                                   "InfoImage2=FICHE.ID=DateTime"})));
    ReouvreSansChangement(doc, "IMG");

    // A new task: Type first.
    QuandEditeur([](TFenLienBase* d) {
        Saisit(d, "edtNomCle", "NEUF");
        Enfant<QComboBox>(d, "cboZoneImage")->setEditText("LISTE.LOGO");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 46, false));
    EXPECT_NE(doc.Texte().find(Lien({"Type=Parametres_Image", "NomCle=NEUF", "ZoneImage=LISTE.LOGO"})),
              std::string::npos);
}

TEST_F(EditeursDocuments, XmlLocalCopyWrittenOnlyWhenEditedAndAgreed)
{
    DossierCibles dossier;
    // The template lives in the test's own folder, so the replacement can really be written to
    // disk and read back.
    const std::filesystem::path modele = dossier.Dir().path() / "modele.xml";
    WriteBytes(modele, "<a>\r\n\xE9t\xE9\r\n</a>\r\n");   // Windows-1252, read and written back so
    DocumentTaches doc(Ecrans);
    QStringList zones;
    // Starts at the opposite of the expected value, so the check fails if the callback never runs.
    bool actif = true;
    std::vector<QString> menu;
    messages.reponses = {false, true};   // replacing: No first (stays open), then Yes
    vttest::FauxDialoguesFichiers fichiers;
    fichiers.reponses = {modele.string()};
    QuandEditeur([&](TFenLienBase* d) {
        actif = Enfant(d, "btnApercuXmlTemplate")->isEnabled();
        Saisit(d, "edtNomCle", "XML1");
        // First of two refusals: nothing but the key is filled, so the generated name is asked
        // for. Once it is given, the next OK complains about the template name. That order is
        // checked in the message list below.
        Clique(d, "btnOK");
        // Arms the answer to the next formula dialog and records the zones it offers. The button
        // is clicked afterwards, once enabled.
        QuandFormule("'gen.xml'", &zones);
        CliqueActif(d, "btnNomXmlGenere");
        Clique(d, "btnOK");
        QuandFormule("'modele.xml'");
        CliqueActif(d, "btnNomXmlTemplate");
        // Opens the file dialog, which the fake answers with modele.xml; its contents are then in
        // the memo for the insertions below.
        CliqueActif(d, "btnApercuXmlTemplate");
        auto* popup = Enfant<QMenu>(d, "PopupMenu");
        for (QAction* a : popup->actions())
            menu.push_back(a->text());
        // Two insertions in the middle of a line: the caret stays before the first inserted text.
        Enfant<QsciScintilla>(d, "memoTemplateXml")->setCursorPosition(0, 2);
        popup->actions()[7]->trigger();
        popup->actions()[2]->trigger();
        // Answered No: the editor must stay open and the task unwritten. The second OK asks the
        // same question again and is answered Yes, hence the two identical texts at the end of the
        // message list.
        Clique(d, "btnOK");
        EXPECT_TRUE(d->isVisible());
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 22, false));
    EXPECT_FALSE(actif);
    ASSERT_EQ(fichiers.demandes.size(), 1u);
    EXPECT_EQ(fichiers.demandes[0].genre, plat::GenreDialogueFichier::Ouvrir);
    EXPECT_EQ(fichiers.demandes[0].nom, "DlgOuvrirXmlTemplate");
    EXPECT_FALSE(fichiers.demandes[0].detailsFiltres);
    EXPECT_EQ(zones, QStringList{"FICHE.ID"});
    EXPECT_EQ(menu, (std::vector<QString>{"Balises", Q(textes::documents::BaliseOuvrante), "[/VRQ]", "", "Macros",
                                          "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>",
                                          "<REP_DOSSIER_WORK_SYSTEM>"}));
    EXPECT_EQ(Textes(), (std::vector<std::string>{std::string("Nom du fichier XML généré obligatoire"_ansi),
                                                  std::string("Nom du fichier XML modèle obligatoire"_ansi),
                                                  Remplacer(modele.string()), Remplacer(modele.string())}));
    // Besides the two insertions, the accented letters are still single bytes and the line ends
    // still CR LF, so neither the encoding nor the line ends were converted on the way through the
    // memo.
    EXPECT_EQ(ReadBytes(modele), "<a[/VRQ]<REP_DOSSIER_WORK_SYSTEM>>\r\n\xE9t\xE9\r\n</a>\r\n");
    const std::string tache = Lien({"NomCle=XML1", "Type=XML", "FichierXmlTemplate='modele.xml'",
                                    "FichierXmlGenere='gen.xml'", ("FichierXmlTemplateApercu=" + modele.string()).c_str()});
    // The search starts at 10 to skip the opening tag at offset 0, so it finds the second screen.
    // The new task block is expected between the two screens, not at the end of the text.
    EXPECT_EQ(doc.Texte(), Ecrans.substr(0, Ecrans.find("[tpl_traitement]", 10)) + Classeur(tache) +
                               Ecrans.substr(Ecrans.find("[tpl_traitement]", 10)));

    // Reopened and confirmed unchanged: no question, the file keeps its bytes.
    messages.messages.clear();
    // The file now differs from what the editor last wrote and ends with a bare LF. Confirming the
    // task untouched must neither restore the earlier text nor alter this one.
    WriteBytes(modele, "garde\n");
    ReouvreSansChangement(doc, "XML1");
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(ReadBytes(modele), "garde\n");
}

TEST_F(EditeursDocuments, XmlCopyHeldElsewhereIsNeverCreatedUnasked)
{
    DossierCibles dossier;
    // Two kinds of missing file: this one lies in a folder that does not exist either, while the
    // next could be created because its folder is there.
    const std::string ailleurs = (dossier.Dir().path() / "absent" / "t.xml").string();
    const std::string absent = (dossier.Dir().path() / "t.xml").string();
    DocumentTaches doc(Classeur(Lien({"NomCle=X", "Type=XML", "FichierXmlTemplate=a", "FichierXmlGenere=b",
                                      ("FichierXmlTemplateApercu=" + ailleurs).c_str()}) +
                                Lien({"NomCle=Y", "Type=XML", "FichierXmlTemplate=a", "FichierXmlGenere=b",
                                      ("FichierXmlTemplateApercu=" + absent).c_str()})));
    // With the memo left empty and untouched, OK must go through without a question and without
    // creating the file.
    ReouvreSansChangement(doc, "X");
    EXPECT_FALSE(std::filesystem::exists(ailleurs));
    EXPECT_TRUE(messages.messages.empty());
    // Typed into the empty memo: asked to create; Escape elsewhere leaves nothing behind.
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QuandEditeur([](TFenLienBase* d) {
        Enfant<QsciScintilla>(d, "memoTemplateXml")->setText("<x/>");
        // Escape is sent to the key field rather than to the memo just edited. ModifieLien must
        // then return false and ask nothing, which the single question compared at the end
        // confirms.
        Echap(Enfant(d, "edtNomCle"));
    });
    EXPECT_FALSE(ModifieLien(nullptr, liens[1].get(), nullptr, "Y", nullptr));
    // Queued after the cancelled pass, so this Yes can go to the creation question of the second
    // pass alone.
    messages.reponses = {true};
    QuandEditeur([](TFenLienBase* d) {
        Enfant<QsciScintilla>(d, "memoTemplateXml")->setText("<x/>");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, liens[1].get(), nullptr, "Y", nullptr));
    EXPECT_EQ(Textes(), std::vector<std::string>{"Le fichier <" + absent + std::string("> n'existe pas - voulez-vous le créer ?"_ansi)});
    // The file holds exactly the four characters typed, with no line end added.
    EXPECT_EQ(ReadBytes(absent), "<x/>");
}

// The first tpl_traitement block of the current document.
TtplBlocQRB* Ecran(DocumentTaches& doc)
{
    return doc.document.TrouveBloc("tpl_traitement", 0);
}

TEST_F(EditeursDocuments, StoredXmlAndWordTasksKeepTheirBytesOnAnUntouchedOk)
{
    Base base;
    // Each text has a detail that a rewrite could normalise away: a preview key present but empty,
    // the generated name stored before the template, the full set of opening options, or the
    // direct PDF option without any of them.
    const struct {
        const char* cas;
        std::string lien;
    } cas[] = {
        {"XML, empty preview kept", Lien({"NomCle=T", "Type=XML", "FichierXmlTemplate='m.xml'",
                                          "FichierXmlGenere='g.xml'", "FichierXmlTemplateApercu="})},
        {"XML, no preview", Lien({"NomCle=T", "Type=XML", "FichierXmlGenere='g.xml'", "FichierXmlTemplate='m.xml'"})},
        {"Word, every opening option",
         Lien({"NomCle=T", "Type=DocumentWord", "TypeDocument=0", "OuvrirDocumentFusionne=1",
               "AutoriserCreationCopieVantorDriveOk=1", "AutoriserCreationPdfVantorDriveOk=1",
               "NePasConserverWordFusionne=1", "DesactiverBoutonEnregistrer=1",
               "RepertoireBaseModele=<REP_DOSSIER_WORK_TMP>", "ModeleWord='m.docx'",
               "RepertoireBaseFinal=<REP_DOSSIER_PRIVE2>", "FinalWord='f.docx'"})},
        {"Word, PDF made directly", Lien({"NomCle=T", "Type=DocumentWord", "TypeDocument=0", "CreationAutoPdfOk=1",
                                          "RepertoireBaseModele=<REP_DOSSIER_WORK_TMP>", "ModeleWord='m.docx'",
                                          "RepertoireBaseFinal=<REP_DOSSIER_PRIVE2>", "FinalWord='f.docx'"})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // A fresh document per case, all under the same key T, so a case cannot depend on the
        // result of the one before.
        DocumentTaches doc(Ecrans + Classeur(c.lien));
        ReouvreSansChangement(doc, "T");
        EXPECT_TRUE(messages.messages.empty());
        // If the check above fails for one case, clearing keeps its messages from failing the
        // following ones too.
        messages.messages.clear();
    }
}

TEST_F(EditeursDocuments, WordMacrosRewrittenWholeInTheCurrentForm)
{
    Base base;
    const std::string autres = Lien({"NomCle=AUTRE", "Type=Url"});
    // TypeDocument=x is not a number and comes back as 0; ChampCleFusionne is dropped. Macro1 is
    // in a three-part form whose value contains a semicolon. Macro3 follows a gap at 2, so it is
    // not listed and disappears when the macros are rewritten.
    DocumentTaches doc(Ecrans + Classeur(autres + Lien({"NomCle=W", "Type=DocumentWord", "TypeDocument=x",
                                                        "RepertoireBaseModele=<REP_DOSSIER_WORK_TMP>",
                                                        "ModeleWord='m.docx'", "RepertoireBaseFinal=<REP_DOSSIER_PRIVE2>",
                                                        "FinalWord='f.docx'", "OuvrirDocumentFusionne=1",
                                                        "AutoriserCreationPdfVantorDriveOk=1", "ChampCleFusionne=z",
                                                        "Macro1=OLD;1;'a;b'", "Macro3=STRAY;TEXTE;10,0;v",
                                                        "PluginExecute=p.php"})));
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QStringList bases, macros, types;
    QString memo, plugin;
    // Each flag starts at the opposite of what is expected, so a callback that never ran could not
    // pass.
    bool pdf = false, nomVisible = true, desactiverVisible = false;
    QuandEditeur([&](TFenLienBase* d) {
        bases = Elements(Enfant<QComboBox>(d, "cboCheminBaseModele"));
        EXPECT_EQ(Enfant<QComboBox>(d, "cboCheminBaseModele")->currentText(), "<REP_DOSSIER_WORK_TMP>");
        memo = Enfant<QPlainTextEdit>(d, "memModeleWord")->toPlainText();
        pdf = Enfant<QCheckBox>(d, "cacPdfWordOk")->isChecked();
        desactiverVisible = Enfant(d, "cacDesactiverBoutonEnregistrer")->isVisibleTo(d);
        plugin = Enfant<QLineEdit>(d, "edtPluginExecute")->text();
        auto* lst = Enfant<QTreeWidget>(d, "lstListeMacros");
        // The old macro edited into a picture file: its other texts are kept.
        SelectionneLigne(lst, "OLD");
        QuandModal<TFenMacroWord>([&](TFenMacroWord* m) {
            // The stored type 1 of the three-part form opens as the HTML memo choice.
            EXPECT_TRUE(RadioCoche(m, Q("Mémo HTML dans une zone Word"_ansi)));
            CliqueRadio(m, "Image dans une zone Word");
            CliqueRadio(m, "Fichier Image");
            // The caption of the value button follows the kind of macro picked. The value itself
            // is not touched here and must survive the change of kind as 'a;b'.
            EXPECT_EQ(Enfant<QPushButton>(m, "btnValeur")->text(), "Fichier image");
            // This width becomes the first number of "4,0" in the stored macro. Macros whose width
            // is left alone are stored with 10.
            Saisit(m, "edtLargeurMaximale", "4");
            Clique(m, "btnOK");
        });
        Clique(d, "btnModifier");
        // A table macro: no name asked, its value required.
        QuandModal<TFenMacroWord>([&](TFenMacroWord* m) {
            CliqueRadio(m, "Fichier texte dans un tableau Word");
            nomVisible = Enfant(m, "edtMacro")->isVisibleTo(m);
            // OK without a value is refused and the dialog stays open. The formula given next
            // contains a semicolon on purpose, to show that the value is kept whole as the last
            // part of the macro.
            Clique(m, "btnOK");
            EXPECT_TRUE(m->isVisible());
            QuandFormule("'t;1.txt'");
            CliqueActif(m, "btnValeur");
            // Stored as the second number of the pair: "10,1" with the box ticked, where the other
            // macros have 0. A table macro has no name of its own and is stored as "#####".
            Enfant<QCheckBox>(m, "cacCacherTableauSiAucuneDonnee")->setChecked(true);
            Clique(m, "btnOK");
        });
        Clique(d, "btnAjouter");
        // A text macro, its name sanitised.
        QuandModal<TFenMacroWord>([&](TFenMacroWord* m) {
            // The empty name is refused first, which gives the second expected message. "Nom
            // client" is then stored as "Nom_client", its space replaced.
            Clique(m, "btnOK");
            Saisit(m, "edtMacro", Q("Nom client"_ansi));
            QuandFormule("CLIENT.NOM");
            CliqueActif(m, "btnValeur");
            Clique(m, "btnOK");
        });
        Clique(d, "btnAjouter");
        // Read before the final OK, while the editor and its tree still exist. Column 0 holds the
        // names, column 2 the kinds.
        macros = Lignes(lst, 0);
        types = Lignes(lst, 2);
        Clique(d, "btnOK");
    });
    // Index 1 because AUTRE comes first in the document; that neighbour must come out of the
    // rewrite unchanged.
    EXPECT_TRUE(ModifieLien(nullptr, liens[1].get(), Ecran(doc), "W", nullptr));
    EXPECT_EQ(bases, (QStringList{"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>",
                                  "<REP_DOSSIER_PRIVE2>"}));
    EXPECT_EQ(memo, "'m.docx'");
    EXPECT_TRUE(pdf);
    EXPECT_TRUE(desactiverVisible);
    EXPECT_FALSE(nomVisible);
    // The editor shows a full path for what is stored as plain "p.php". The end is compared and
    // the rest of the path left free, and the saved task must go back to the short form.
    EXPECT_TRUE(plugin.endsWith("/system/plugins/p.php")) << plugin.toStdString();
    EXPECT_EQ(macros, (QStringList{"OLD", "#####", "Nom_client"}));
    EXPECT_EQ(types, (QStringList{"IMAGE1", "TABLEAU", "TEXTE"}));
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Nom fichier Texte obligatoire", "Nom de macro"}));
    // The options and the plug-in come before the folders and names, and the macros last, numbered
    // 1 to 3 without a gap. Macro1 went from "OLD;1;'a;b'" to "OLD;IMAGE1;4,0;'a;b'": name, kind,
    // width with flag, value.
    EXPECT_EQ(doc.Texte(), Ecrans + Classeur(autres + Lien({"NomCle=W", "Type=DocumentWord", "TypeDocument=0",
                                                            "OuvrirDocumentFusionne=1",
                                                            "AutoriserCreationPdfVantorDriveOk=1",
                                                            "PluginExecute=p.php",
                                                            "RepertoireBaseModele=<REP_DOSSIER_WORK_TMP>",
                                                            "ModeleWord='m.docx'",
                                                            "RepertoireBaseFinal=<REP_DOSSIER_PRIVE2>",
                                                            "FinalWord='f.docx'", "Macro1=OLD;IMAGE1;4,0;'a;b'",
                                                            "Macro2=#####;TABLEAU;10,1;'t;1.txt'",
                                                            "Macro3=Nom_client;TEXTE;10,0;CLIENT.NOM"})));
    ReouvreSansChangement(doc, "W");
}

TEST_F(EditeursDocuments, WordMergedIntoARecordOfAnotherTable)
{
    Base base;
    DossierCibles dossier;
    DocumentTaches doc(Ecrans);
    QStringList tables, contenus, noms, champsZone;
    bool nePasConserver = false;
    QuandEditeur([&](TFenLienBase* d) {
        Saisit(d, "edtNomCle", "WORD");
        CliqueRadio(d, Q(textes::documents::Arrangement1));
        // The first of five clicks on OK. Four are refused, each asking for the next missing item:
        // the template table, the destination field, the destination table once a new record is
        // chosen, then the destination field in that table.
        Clique(d, "btnOK");
        tables = Elements(Enfant<QComboBox>(d, "cboTableEncapsuleModele"));
        Choisit(Enfant<QComboBox>(d, "cboTableEncapsuleModele"), "fiche");
        Choisit(Enfant<QComboBox>(d, "cboFichierEncapsuleModele"), "FICHE.F_FICHIER_CONTENU");
        Choisit(Enfant<QComboBox>(d, "cboCleRechercheModele"), "FICHE.PHOTO");
        // Read after fiche has been chosen, as the two field combos depend on the table. The name
        // combo has a blank entry, the content combo none.
        contenus = Elements(Enfant<QComboBox>(d, "cboChampContenu"));
        noms = Elements(Enfant<QComboBox>(d, "cboChampNom"));
        Clique(d, "btnOK");
        // Changes what is missing: with this choice the destination is a record of a table to be
        // named, and the task is stored with TypeMiseAJourEncapsule=2.
        CliqueRadio(d, Q(textes::documents::CreerEnregistrement));
        Clique(d, "btnOK");
        Choisit(Enfant<QComboBox>(d, "cboTableDestination"), "doc");
        // The zone dialog must offer the fields of doc, so the destination table is chosen before
        // btnAjouterZoneMAJ is clicked. The value 'a;b' contains the separator used in the stored
        // zone and must come back whole when the task is reopened.
        QuandModal<TFenEncapsuleMajZne>([&](TFenEncapsuleMajZne* z) {
            champsZone = Elements(Enfant<QComboBox>(z, "cboChamps"));
            Choisit(Enfant<QComboBox>(z, "cboChamps"), "DOC.TITRE");
            QuandFormule("'a;b'");
            CliqueActif(z, "btnValeur");
            Clique(z, "btnOK");
        });
        Clique(d, "btnAjouterZoneMAJ");
        Clique(d, "btnOK");
        Choisit(Enfant<QComboBox>(d, "cboChampContenu2"), "DOC.D_FICHIER_CONTENU");
        Choisit(Enfant<QComboBox>(d, "cboChampNom2"), "DOC.D_FICHIER_NOM");
        Enfant<QCheckBox>(d, "cacCopieWordOk")->click();
        // Read after the copy box has been ticked and before its own box is clicked, so it shows
        // the state a user would find at that moment.
        nePasConserver = Enfant(d, "cacNePasConserverWordFusionne")->isVisibleTo(d);
        Enfant<QCheckBox>(d, "cacNePasConserverWordFusionne")->click();
        Enfant<QCheckBox>(d, "cacPluginExecute")->click();
        // The part of the path after "plugins/" is what gets stored, subfolder included:
        // "retour/fin.php".
        Saisit(d, "edtPluginExecute", "/srv/d/system/plugins/retour/fin.php");
        QuandFormule("'doc.docx'");
        Clique(d, "btnNomFichier2");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, Ecran(doc), false, nullptr, 34, false));
    // plain has no file field and is left out.
    EXPECT_EQ(tables, (QStringList{"doc", "fiche"}));
    EXPECT_EQ(contenus, QStringList{"FICHE.F_FICHIER_CONTENU"});
    EXPECT_EQ(noms, (QStringList{"", "FICHE.F_FICHIER_NOM"}));
    // Unlike the file combos, this one offers every field of doc, the file group included.
    EXPECT_EQ(champsZone, (QStringList{"DOC.D_FICHIER_CONTENU", "DOC.D_FICHIER_NOM", "DOC.TITRE"}));
    EXPECT_TRUE(nePasConserver);
    EXPECT_EQ(Textes(), (std::vector<std::string>{
                            std::string("Table contenant le document Word modèle obligatoire"_ansi),
                            std::string("Champ de destination du document Word fusionné obligatoire"_ansi),
                            std::string("Table de destination du document Word fusionné obligatoire"_ansi),
                            std::string("Champ de destination du document Word fusionné obligatoire"_ansi)}));
    // The size, type and date fields were not chosen, yet their keys are written with an empty
    // value. The reopening at the end checks that these empty keys are stable.
    const std::string tache = Lien({"NomCle=WORD", "Type=DocumentWord", "TypeDocument=1", "OuvrirDocumentFusionne=1",
                                    "AutoriserCreationCopieVantorDriveOk=1", "NePasConserverWordFusionne=1",
                                    "PluginExecute=retour/fin.php", "TableEncapsuleModele=fiche",
                                    "FichierEncapsuleModele=FICHE.F_FICHIER_CONTENU", "CleRechercheModele=FICHE.PHOTO",
                                    "NomFichierEncapsuleFusionne='doc.docx'", "TypeMiseAJourEncapsule=2",
                                    "TableEncapsuleFusionne=doc", "FichierEncapsuleFusionne=DOC.D_FICHIER_CONTENU",
                                    "NomEncapsuleFusionne=DOC.D_FICHIER_NOM", "TailleEncapsuleFusionne=",
                                    "TypeEncapsuleFusionne=", "DateEncapsuleFusionne=",
                                    "EncapsuleMajZne1=DOC.TITRE;'a;b'"});
    EXPECT_EQ(doc.Texte(), Ecrans.substr(0, Ecrans.find("[tpl_traitement]", 10)) + Classeur(tache) +
                               Ecrans.substr(Ecrans.find("[tpl_traitement]", 10)));
    ReouvreSansChangement(doc, "WORD");
}

TEST_F(EditeursDocuments, WordDirectPdfDropsTheOpeningOptionsAndATableChangeTheZones)
{
    Base base;
    // A task whose options contradict each other: direct PDF together with the opening options.
    // Its update zones are numbered 1, 2 and 5, so the last one lies beyond a gap.
    const std::string tache = Lien({"NomCle=PDF", "Type=DocumentWord", "TypeDocument=2",
                                    "RepertoireBaseModele=<REP_DOSSIER_WORK_SYSTEM>", "ModeleWord='m.docx'",
                                    "CreationAutoPdfOk=1", "OuvrirDocumentFusionne=1",
                                    "AutoriserCreationCopieVantorDriveOk=1", "AutoriserCreationPdfVantorDriveOk=1",
                                    "NePasConserverWordFusionne=1", "DesactiverBoutonEnregistrer=1",
                                    "TypeMiseAJourEncapsule=2", "TableEncapsuleFusionne=doc",
                                    "FichierEncapsuleFusionne=DOC.D_FICHIER_CONTENU", "EncapsuleMajZne1=DOC.TITRE;x",
                                    "EncapsuleMajZne2=DOC.TITRE;y", "EncapsuleMajZne5=DOC.TITRE;z"});
    DocumentTaches doc(Classeur(tache));
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QStringList zones;
    bool directe = false, copieVisible = true, copieCochee = true;
    QuandEditeur([&](TFenLienBase* d) {
        // Direct PDF wins on loading: its radio is checked, and the copy box is hidden and
        // unticked although its key is stored as 1.
        directe = RadioCoche(d, Q(textes::documents::Ouverture1));
        copieVisible = Enfant(d, "cacCopieWordOk")->isVisibleTo(d);
        copieCochee = Enfant<QCheckBox>(d, "cacCopieWordOk")->isChecked();
        // Column 1 holds the values. Zone 5 is not listed because reading stops at the missing 3.
        zones = Lignes(Enfant<QTreeWidget>(d, "lstAutresZonesMAJ"), 1);
        Enfant<QTabWidget>(d, "PageControl")->setCurrentIndex(1);
        // The listed zones name fields of doc, which mean nothing in fiche, so changing the table
        // must empty the list at once.
        Choisit(Enfant<QComboBox>(d, "cboTableDestination"), "fiche");
        EXPECT_EQ(Enfant<QTreeWidget>(d, "lstAutresZonesMAJ")->topLevelItemCount(), 0);
        Choisit(Enfant<QComboBox>(d, "cboChampContenu2"), "FICHE.F_FICHIER_CONTENU");
        // Leaving the direct PDF mode must also bring the first tab back to the front; the second
        // was selected a few lines above so that the move can be seen.
        CliqueRadio(d, Q(textes::documents::Ouverture2));
        EXPECT_EQ(Enfant<QTabWidget>(d, "PageControl")->currentIndex(), 0);
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "PDF", nullptr));
    EXPECT_TRUE(directe);
    EXPECT_FALSE(copieVisible);
    EXPECT_FALSE(copieCochee);
    EXPECT_EQ(zones, (QStringList{"x", "y"}));
    // The direct PDF key, the opening options and the three update zones are gone. The file name
    // and the unchosen name, size, type and date fields are now written as empty keys.
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=PDF", "Type=DocumentWord", "TypeDocument=2",
                                          "RepertoireBaseModele=<REP_DOSSIER_WORK_SYSTEM>", "ModeleWord='m.docx'",
                                          "NomFichierEncapsuleFusionne=", "TypeMiseAJourEncapsule=2",
                                          "TableEncapsuleFusionne=fiche",
                                          "FichierEncapsuleFusionne=FICHE.F_FICHIER_CONTENU",
                                          "NomEncapsuleFusionne=", "TailleEncapsuleFusionne=",
                                          "TypeEncapsuleFusionne=", "DateEncapsuleFusionne="})));
}

TEST_F(EditeursDocuments, EmbeddedFilesChecksAndGroups)
{
    Base base;
    DocumentTaches doc(Ecrans);
    QStringList tables, nomsDoc;
    bool infosVisible = false, pluginVisible = true;
    QuandEditeur([&](TFenLienBase* d) {
        EXPECT_FALSE(Enfant(d, "btnSupprimerLien")->isVisibleTo(d));
        auto* table = Enfant<QComboBox>(d, "cboTableBDD");
        tables = Elements(table);
        // Read before a table is picked: the names come from doc, which shows that the first table
        // of the list is already selected when the editor opens.
        nomsDoc = Elements(Enfant<QComboBox>(d, "cboChampNomFichier"));
        Saisit(d, "edtNomCle", "FIC");
        // Refused for the missing file name field. The second OK, once name and date are chosen,
        // is refused for the missing search key, so the two messages come in that order.
        Clique(d, "btnOK");
        Choisit(table, "fiche");
        // The content field is never picked by hand, yet the stored task must hold
        // FICHE.F_FICHIER_CONTENU, the one such field of the table just chosen.
        Choisit(Enfant<QComboBox>(d, "cboChampNomFichier"), "FICHE.F_FICHIER_NOM");
        Choisit(Enfant<QComboBox>(d, "cboChampDateFichier"), "FICHE.F_FICHIER_DATE");
        Clique(d, "btnOK");
        // Typed freely: no screen has this Id. It must be accepted, stored, and shown again when
        // the task is reopened below.
        Enfant<QComboBox>(d, "cboCleRecherche")->setEditText("HORS.QRB");
        CliqueRadio(d, Q("Fenêtre de visualisation"_ansi));
        Saisit(d, "edtHauteurFenetre", "80");
        // The plug-in box is looked at after Word files are ticked, and the information label
        // after PDF is ticked, so each is read in the state its option produces.
        Enfant<QCheckBox>(d, "cacFichiersWord")->click();
        pluginVisible = Enfant(d, "cacPluginExecute")->isVisibleTo(d);
        Enfant<QCheckBox>(d, "cacPdfWordOk")->click();
        infosVisible = Enfant(d, "lblInfos")->isVisibleTo(d);
        Enfant<QCheckBox>(d, "cacMajVignette")->click();   // panel hidden: stored all the same
        Choisit(Enfant<QComboBox>(d, "cboChampBinaireVignette"), "FICHE.F_FICHIER_CONTENU");
        Saisit(d, "edtLargeurVignette", "120");
        QuandFormule("FICHE.ID<>''");
        Clique(d, "btnAutoriseSi");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, Ecran(doc), false, nullptr, 44, false));
    EXPECT_EQ(tables, (QStringList{"doc", "fiche"}));
    EXPECT_EQ(nomsDoc, (QStringList{"", "DOC.D_FICHIER_NOM"}));
    EXPECT_TRUE(pluginVisible);
    EXPECT_TRUE(infosVisible);
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Champ nom fichier obligatoire",
                                                  std::string("Champ clé recherche obligatoire"_ansi)}));
    // Values the test did not touch are written too: a thumbnail height of 1 beside the typed
    // width of 120, and a window width of 100 beside the typed height of 80.
    const std::string tache = Lien({"Type=Ouvrir_Fichiers_Encapsules", "NomCle=FIC", "TableFichierBinaire=fiche",
                                    "ChampContenuFichierBinaire=FICHE.F_FICHIER_CONTENU",
                                    "ChampNomFichierBinaire=FICHE.F_FICHIER_NOM",
                                    "ChampDateFichierBinaire=FICHE.F_FICHIER_DATE", "MajVignette=1",
                                    "ChampContenuFichierBinaireVignette=FICHE.F_FICHIER_CONTENU", "LargeurVignette=120",
                                    "HauteurVignette=1", "CleRechercheFichierBinaire=HORS.QRB",
                                    "FmlAutoriseSiFichierBinaire=FICHE.ID<>''", "TypeAffichage=1",
                                    "LargeurMaxiFenetre=100", "HauteurMaxiFenetre=80",
                                    "OuvrirFichiersWordVantorDriveOk=1", "AutoriserCreationPdfVantorDriveOk=1"});
    EXPECT_EQ(doc.Texte(), Ecrans.substr(0, Ecrans.find("[tpl_traitement]", 10)) + Classeur(tache) +
                               Ecrans.substr(Ecrans.find("[tpl_traitement]", 10)));
    ReouvreSansChangement(doc, "FIC");

    // Word unticked: its keys go, a ticked plug-in box included.
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QuandEditeur([](TFenLienBase* d) {
        EXPECT_EQ(Enfant<QComboBox>(d, "cboCleRecherche")->currentText(), "HORS.QRB");
        // The plug-in is ticked and given a path while the Word box is still on, then Word is
        // unticked. Doing it in this order shows that the plug-in is dropped because of Word,
        // although its own box was ticked.
        Enfant<QCheckBox>(d, "cacPluginExecute")->click();
        Saisit(d, "edtPluginExecute", "/ailleurs/p.php");
        Enfant<QCheckBox>(d, "cacFichiersWord")->click();
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "FIC", nullptr));
    // This fragment occurs in the names of both the Word and the PDF option, so one search covers
    // the two keys.
    EXPECT_EQ(doc.Texte().find("VantorDrive"), std::string::npos);
    EXPECT_EQ(doc.Texte().find("PluginExecute"), std::string::npos);
}

} // namespace
