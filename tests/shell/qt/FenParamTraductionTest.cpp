// The translation window offscreen on a small dossier (three QRB files, one in a sub-folder, and
// labelled tables) against a real loopback server: the form of each request, every file's bytes,
// config.conf's labels, the journal's bytes, the end messages; a stop, a failed request among
// good ones, unsaved changes, and a TLS peer whose certificate cannot be verified.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TraductionTextes.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "shell/qt/FenParamLangues.h"
#include "shell/qt/FenParamTraduction.h"
#include "shell/qt/FenPrinc.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/FauxServicesStructure.h"
#include "support/ServeurHttpTest.h"
#ifdef VT_SERVEUR_TLS
#include "support/ServeurTlsTest.h"
#endif
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"

namespace {

namespace fs = std::filesystem;

// Objects written on one line each, with properties separated by commas and a comma inside a text
// escaped as "\\,". Three texts lack their EN: L1's Texte and BulleAide and B1's TexteBouton. B1's
// Texte already has one and must not be sent.
const std::string QrbA =
    "[tpl_general]\r\n"
    "[Type=OBJET_LIBELLE_HTML,Id=L1,IdContainer=F1,Texte|FR=Bonjour\\, madame,BulleAide|FR=Aide]\r\n"
    "[Type=BOUTON,Id=B1,Texte|FR=Valider,Texte|EN=Validate,TexteBouton|FR=Ok]\r\n"
    "[/tpl_general]\r\n";
// The comma in the translation is escaped again on writing. The place of each new property is part
// of the check: Texte|EN comes after its FR text, whereas BulleAide|EN and TexteBouton|EN come
// before theirs.
const std::string QrbAApres =
    "[tpl_general]\r\n"
    "[Type=OBJET_LIBELLE_HTML,Id=L1,IdContainer=F1,Texte|FR=Bonjour\\, madame,Texte|EN=en:Bonjour\\, madame,"
    "BulleAide|EN=en:Aide,BulleAide|FR=Aide]\r\n"
    "[Type=BOUTON,Id=B1,Texte|FR=Valider,Texte|EN=Validate,TexteBouton|EN=en:Ok,TexteBouton|FR=Ok]\r\n"
    "[/tpl_general]\r\n";
// The other layout, one property per line. Four texts are to be translated; the palette's
// "BulleAide|EN=" is present but empty, which counts as not translated.
const std::string QrbB =
    "[tpl_item_menu]\r\n"
    "    Texte|FR=Fichier\r\n"
    "    BulleAide|FR=Menu fichier\r\n"
    "[/tpl_config]\r\n"
    "[tpl_item_palette]\r\n"
    "    BulleAide|FR=Outils\r\n"
    "    BulleAide|EN=\r\n"
    "[/tpl_config]\r\n"
    "[tpl_onglet]\r\n"
    "    Texte|FR=G\xE9n\xE9ral\r\n"
    "[/tpl_config]\r\n";
// New EN lines go at the end of their block, in the order of the FR ones, while the palette's
// empty line is filled where it stands.
const std::string QrbBApres =
    "[tpl_item_menu]\r\n"
    "    Texte|FR=Fichier\r\n"
    "    BulleAide|FR=Menu fichier\r\n"
    "    Texte|EN=en:Fichier\r\n"
    "    BulleAide|EN=en:Menu fichier\r\n"
    "[/tpl_config]\r\n"
    "[tpl_item_palette]\r\n"
    "    BulleAide|FR=Outils\r\n"
    "    BulleAide|EN=en:Outils\r\n"
    "[/tpl_config]\r\n"
    "[tpl_onglet]\r\n"
    "    Texte|FR=G\xE9n\xE9ral\r\n"
    "    Texte|EN=en:G\xE9n\xE9ral\r\n"
    "[/tpl_config]\r\n";
// Nothing to translate, no final line end: left byte for byte.
const std::string QrbZ = "[tpl_general]\r\n    Titre|FR=\r\n    Largeur=10";

// The texts sent, in request order (8-bit).
const std::vector<std::string> Sources = {"Bonjour, madame", "Aide",    "Ok",     "Fichier", "Menu fichier",
                                          "Outils",          "G\xE9n\xE9ral", "Clients", "Nom"};

// The fields of a multipart body, in order: name=value.
std::vector<std::string> Champs(const std::string& corps)
{
    std::vector<std::string> r;
    // Takes the name, skips the remaining header lines of the part up to the blank line, then
    // takes the value. The value must fit on one line, which holds for the fields sent here since
    // the text travels in hexadecimal.
    static const std::regex motif("name=\"([^\"]*)\"\r\n(?:[^\r\n]+\r\n)*\r\n([^\r\n]*)\r\n");
    for (auto it = std::sregex_iterator(corps.begin(), corps.end(), motif); it != std::sregex_iterator(); ++it)
        r.push_back((*it)[1].str() + "=" + (*it)[2].str());
    return r;
}

// Every test starts from the same dossier, open in a real main window and with a local site that
// points at the loopback server. A test then scripts the server with Repond, queues the answers to
// the questions in `messages`, and calls btnTraductionClick, which returns once the run is over.
// What remains to check is on disk, in the requests received and in the recorded messages.
class Traduction : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the variables that exist are remembered; TearDown first removes both and then puts
        // back those found here.
        for (const char* nom : {"VANTORTOOL_HOME", "TEMP"})
            if (const char* v = std::getenv(nom))
                environnement.emplace_back(nom, v);
        ::setenv("VANTORTOOL_HOME", programme.str().c_str(), 1);
        ::setenv("TEMP", temporaire.str().c_str(), 1);
        // Creates system/config on the way, so the three QRB files and config.conf have their
        // folders.
        fs::create_directories(Config() / "sous");
        vttest::WriteBytes(Dossier() / "system" / "config.conf",
                           "[GENERAL]\r\nLangues=FR,;EN,\r\nLangueDefaut=FR\r\n[BDD]\r\n");
        vttest::WriteBytes(Config() / "a.qrb", QrbA);
        vttest::WriteBytes(Config() / "sous" / "b.qrb", QrbB);
        vttest::WriteBytes(Config() / "z.qrb", QrbZ);
        // The dossier's files are written before the manager opens it, and the globals
        // ParamGeneraux and GestionnaireBDD are used only from here on.
        fen.Controleur().FixeGestionnaire(
            std::make_unique<TGestionnaireFenetrePerso>(Dossier().string(), base.str(), "crm"));
        ParamGeneraux->ApiKeyGoogleTraduction = "cle-secrete";
        // The tables are put straight into memory. Their two FR labels, "Clients" for the table
        // and "Nom" for its field, are the last two texts of Sources, sent after those of the QRB
        // files.
        TListeTables tables;
        auto t = std::make_unique<TTableBDD>("clients");
        t->Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "Clients", ""));
        t->AjouteChamp("NOM(A:N:50:TEXTE|FR=Nom)");
        tables.push_back(std::move(t));
        GestionnaireBDD->RemplaceTables(std::move(tables));
        Site(serveur.Url("/crm"));
        // Forgets the calls caused by this preparation, so a test sees only those of its run.
        structure.appels.clear();
        langues = std::make_unique<TFenParamLangues>(&fen);
        // Built on the languages dialog, whose working list gives the source and target languages.
        traduction = std::make_unique<TFenParamTraduction>(langues.get());
    }
    // Takes things down in the reverse order: the translation window, the dialog it was built on,
    // then the dossier.
    void TearDown() override
    {
        traduction.reset();
        langues.reset();
        fen.Controleur().FermeDossier();
        ::unsetenv("VANTORTOOL_HOME");
        ::unsetenv("TEMP");
        for (const auto& [nom, valeur] : environnement)
            ::setenv(nom.c_str(), valeur.c_str(), 1);
    }
    // Leaves a single site, flagged as the local one, whose address the run uses. The TLS test
    // calls it again to change server.
    void Site(const std::string& url)
    {
        GestionnaireBDD->Sites.clear();
        auto s = std::make_unique<TParamSiteWeb>();
        s->NomCle = "local";
        s->ConnexionLocaleParametrage = true;
        s->UrlSite = url;
        GestionnaireBDD->Sites.push_back(std::move(s));
    }
    // "OK|en:<text>" for each source in order (UTF-8), `remplace` taking the place of some.
    void Repond(const std::vector<std::pair<size_t, vttest::ReponseScriptee>>& remplace = {})
    {
        for (size_t i = 0; i < Sources.size(); ++i) {
            // The server answers in UTF-8 even for an 8-bit dossier, so "Général" also checks the
            // conversion back to 8-bit before the file is written.
            vttest::ReponseScriptee r = vttest::Reponse(200, "OK|en:" + plat::AnsiVersUtf8(Sources[i]));
            // `n` is a position in Sources counted from 0: {1, ...} replaces the answer to "Aide"
            // and {4, ...} the one to "Menu fichier".
            for (const auto& [n, autre] : remplace)
                if (n == i)
                    r = autre;
            serveur.Repond("/crm/traduction.php", r);
        }
    }
    fs::path Dossier() const { return base.path() / "crm"; }
    fs::path Config() const { return Dossier() / "system" / "config"; }
    std::string ConfigConf() const { return vttest::ReadBytes(Dossier() / "system" / "config.conf"); }
    std::vector<fs::path> Journaux() const
    {
        std::vector<fs::path> r;
        // Without a run there is no log folder, and iterating over a missing folder would throw.
        if (fs::exists(programme.path() / "log"))
            for (const auto& e : fs::directory_iterator(programme.path() / "log"))
                r.push_back(e.path());
        std::sort(r.begin(), r.end());  // by name: in the order of the runs
        return r;
    }
    // Empty unless there is exactly one journal, so a check for a line fails both when the journal
    // is missing and when there are two.
    std::string Journal() const
    {
        const auto j = Journaux();
        return j.size() == 1 ? vttest::ReadBytes(j[0]) : std::string();
    }
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> r;
        for (const auto& m : messages.messages)
            r.push_back(m.texte);
        return r;
    }
    std::vector<std::string> TextesEnvoyes() const
    {
        std::vector<std::string> r;
        for (const auto& q : serveur.Requetes())
            for (const std::string& c : Champs(q.corps))
                if (c.rfind("texte-source=", 0) == 0)
                    r.push_back(c.substr(13));
        return r;
    }

    std::vector<std::pair<std::string, std::string>> environnement;   // values before the test
    vttest::TempDir base, programme, temporaire;
    vttest::FauxServicesStructure structure;
    plat::ServiceInstalle<TServicesStructure> structureInstalle{&structure};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    vttest::ServeurHttpTest serveur;
    // Built after the two fake services are installed, so that the window finds them from its
    // construction on.
    TFenPrinc fen;
    TFenPrincInstallee fenInstallee{fen};
    // It is never handed to the translation window, yet the runs show this very object, which lets
    // the tests watch its title and press its stop button. Declared after `fen`, whose address it
    // takes, it is destroyed first.
    TFenAttenteChargementQRB attente{&fen};
    std::unique_ptr<TFenParamLangues> langues;
    std::unique_ptr<TFenParamTraduction> traduction;
};

std::vector<std::string> Liste(const QComboBox* c)
{
    std::vector<std::string> r;
    for (int i = 0; i < c->count(); ++i)
        r.push_back(plat::DepuisQString(c->itemText(i)));
    return r;
}

TEST_F(Traduction, LanguagesOfferedAndRunsRefusedBeforeAnythingIsTouched)
{
    EXPECT_EQ(plat::DepuisQString(traduction->windowTitle()), "Traduction de votre param\xE9trage");
    EXPECT_EQ(Liste(vttest::Enfant<QComboBox>(*traduction, "cboLangueSource")), (std::vector<std::string>{"FR", "EN"}));
    EXPECT_EQ(Liste(vttest::Enfant<QComboBox>(*traduction, "cboLangueCible")), (std::vector<std::string>{"FR", "EN"}));
    EXPECT_EQ(vttest::Enfant<QComboBox>(*traduction, "cboLangueSource")->currentText(), "FR");
    // The target starts on a language other than the source when there is one.
    EXPECT_EQ(vttest::Enfant<QComboBox>(*traduction, "cboLangueCible")->currentText(), "EN");
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(*traduction, "cacForcerTraduction")->isChecked());

    // Only FR: both select FR and a run is refused.
    langues->Langues.resize(1);
    // The lists are filled at construction: this window sees FR alone, while `traduction`, built
    // earlier, still offers FR and EN, as its questions below show.
    TFenParamTraduction seule(langues.get());
    EXPECT_EQ(Liste(vttest::Enfant<QComboBox>(seule, "cboLangueSource")), (std::vector<std::string>{"FR"}));
    EXPECT_EQ(vttest::Enfant<QComboBox>(seule, "cboLangueCible")->currentText(), "FR");
    // Refused for identical languages before the key is looked at and before any question.
    seule.btnTraductionClick();

    // No key; the question declined; unsaved changes kept by Cancel; no local site.
    ParamGeneraux->ApiKeyGoogleTraduction.clear();
    // The missing key also stops the run before the question, so no answer is queued.
    traduction->btnTraductionClick();
    ParamGeneraux->ApiKeyGoogleTraduction = "k";
    messages.reponses = {false};
    traduction->btnTraductionClick();
    // With the dossier marked as modified, a Yes to the first question leads to a second one about
    // saving.
    fen.Controleur().Gestionnaire()->MarqueModifie(true);
    messages.reponses = {true};
    // Questions that can be cancelled take their answers from a list of their own.
    messages.reponsesAnnulables = {plat::ReponseQuestion::Annuler};
    traduction->btnTraductionClick();
    // Cleared again, or the next click would stop at the same question instead of reaching the
    // check of the site.
    fen.Controleur().Gestionnaire()->MarqueModifie(false);
    GestionnaireBDD->Sites.clear();
    messages.reponses = {true};
    traduction->btnTraductionClick();

    // Seven texts for five clicks: one each for the same languages, the missing key and the
    // declined question, then two for the cancelled save and two for the missing site. Their order
    // shows the order of the checks.
    EXPECT_EQ(Textes(), (std::vector<std::string>{
                            "La langue source et la langue cible sont identiques",
                            "Aucune cl\xE9 Google Traduction param\xE9tr\xE9" "e dans \"Param\xE8tres g\xE9n\xE9raux\", "
                            "onglet \"S\xE9" "curit\xE9\"",
                            "Traduction du param\xE9trage \"FR\" en \"EN\" - assurez-vous d'avoir effectu\xE9 une "
                            "sauvegarde au pr\xE9" "alable",
                            "Traduction du param\xE9trage \"FR\" en \"EN\" - assurez-vous d'avoir effectu\xE9 une "
                            "sauvegarde au pr\xE9" "alable",
                            "Enregistrer les modifications",
                            "Traduction du param\xE9trage \"FR\" en \"EN\" - assurez-vous d'avoir effectu\xE9 une "
                            "sauvegarde au pr\xE9" "alable",
                            "Aucun param\xE8tre de site d\xE9" "fini"}));
    // None of the refusals may leave a trace: no request, no journal, no file changed and no call
    // to the structure services.
    EXPECT_TRUE(serveur.Requetes().empty());
    EXPECT_TRUE(Journaux().empty());
    EXPECT_EQ(vttest::ReadBytes(Config() / "a.qrb"), QrbA);
    EXPECT_EQ(structure.appels, (std::vector<std::string>{}));
    EXPECT_FALSE(attente.isVisible());
}

TEST_F(Traduction, LanguagesDialogOpensTheWindowOnItsWorkingList)
{
    // A language added but not saved is offered.
    langues->Langues.push_back(std::make_unique<TParamUneLangue>("DE", "Allemand"));
    bool vue = false;
    // Armed before the click below, which blocks until the window it opens is closed.
    vttest::QuandModal<TFenParamTraduction>([&](TFenParamTraduction* f) {
        // DE is only in the dialog's working list, so finding it proves that the list is not read
        // from the saved dossier.
        vue = f->parentWidget() == langues.get()
            && Liste(vttest::Enfant<QComboBox>(*f, "cboLangueCible")) == std::vector<std::string>{"FR", "EN", "DE"};
        vttest::Enfant<QPushButton>(*f, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(*langues, "btnTraduction")->click();
    // Also fails if the window never opened, as the action would not have run.
    EXPECT_TRUE(vue);
}

TEST_F(Traduction, WholeRunRewritesFilesLabelsAndJournal)
{
    Repond();
    // One answer is enough: a run without errors asks nothing after its first question.
    messages.reponses = {true};
    // Events run during the run: the wait window (modal, with its stop button) counts the texts,
    // and the window, its buttons disabled, refuses Escape and closing.
    bool vuEnCours = false, resteOuverte = true, attenteModale = false;
    std::vector<std::string> titres;
    // Shown explicitly, since the click method is called directly and the checks below are about
    // visibility.
    traduction->show();
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        // The timer may also fire outside a run; nothing is recorded then.
        if (!traduction->EnCours())
            return;
        const std::string titre = plat::DepuisQString(vttest::Enfant<QLabel>(attente, "lblTitre")->text());
        // Keeps a title only when it differs from the last one, so `titres` is the sequence of
        // texts displayed.
        if (titres.empty() || titres.back() != titre)
            titres.push_back(titre);
        // The attempts to close are made once; later ticks only collect titles.
        if (vuEnCours)
            return;
        vuEnCours = true;
        attenteModale = attente.isVisible() && attente.isModal()
            && vttest::Enfant<QPushButton>(attente, "btnArreter")->isVisibleTo(&attente);
        // Press and release are sent to the combo box, as if it had the focus, so the key has to
        // reach the window through one of its controls.
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(vttest::Enfant<QComboBox>(*traduction, "cboLangueSource"), &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(vttest::Enfant<QComboBox>(*traduction, "cboLangueSource"), &relache);
        traduction->close();
        // Read after both Escape and close(), so it is true only if neither had any effect and the
        // button is disabled meanwhile.
        resteOuverte
            = traduction->isVisible() && !vttest::Enfant<QPushButton>(*traduction, "btnTraduction")->isEnabled();
    });
    sonde.start(0);
    traduction->btnTraductionClick();
    // The click returns only when the run is over, so every title has been collected by now.
    sonde.stop();
    EXPECT_TRUE(vuEnCours);
    EXPECT_TRUE(resteOuverte);
    EXPECT_TRUE(attenteModale);
    EXPECT_TRUE(vttest::Enfant<QPushButton>(*traduction, "btnTraduction")->isEnabled());
    ASSERT_FALSE(titres.empty());
    // The opening title has no count and two spaces before "ne"; the titles with a count have one
    // space.
    EXPECT_EQ(titres.front(), "Traduction en cours -  ne pas interrompre");
    EXPECT_NE(std::find(titres.begin(), titres.end(), "Traduction en cours - ne pas interrompre\nnombre de textes : 5"),
              titres.end());

    // Each request: the fields in order, no UTF-8 field in an 8-bit dossier.
    const auto requetes = serveur.Requetes();
    // An assertion, because the loop below uses the same index in Sources.
    ASSERT_EQ(requetes.size(), Sources.size());
    for (size_t i = 0; i < requetes.size(); ++i) {
        EXPECT_EQ(requetes[i].methode, "POST");
        EXPECT_EQ(requetes[i].chemin, "/crm/traduction.php");
        // The language codes go in lower case and the text as the hexadecimal form of its 8-bit
        // bytes.
        EXPECT_EQ(Champs(requetes[i].corps),
                  (std::vector<std::string>{"langue-source=fr", "langue-cible=en", "cle-google-traduction=cle-secrete",
                                            "texte-source=" + shell::EncodeHexa(Sources[i])}))
            << i;
    }
    EXPECT_EQ(vttest::ReadBytes(Config() / "a.qrb"), QrbAApres);
    EXPECT_EQ(vttest::ReadBytes(Config() / "sous" / "b.qrb"), QrbBApres);
    EXPECT_EQ(vttest::ReadBytes(Config() / "z.qrb"), QrbZ);
    // The working copies of the QRB files are removed once the run ends.
    EXPECT_TRUE(fs::is_empty(temporaire.path()));
    const std::string conf = ConfigConf();
    // In config.conf the colon of a label is escaped: "en:Clients" is stored as "en\\:Clients".
    EXPECT_NE(conf.find("TEXTE|EN=en\\:Clients"), std::string::npos) << conf;
    EXPECT_NE(conf.find("TEXTE|EN=en\\:Nom"), std::string::npos) << conf;

    // The journal: UTF-8, TAB, CR LF; translations with their commas as %virgule%.
    const auto journaux = Journaux();
    ASSERT_EQ(journaux.size(), 1u);
    const std::string nom = journaux[0].filename().string();
    EXPECT_TRUE(std::regex_match(nom, std::regex("Traduction_20[0-9]{6}_[0-9]{6}\\.log"))) << nom;
    // The path below system\config, as the dossier's paths are written.
    const std::string b = "sous\\b.qrb";
    // Nine lines below the header, one per text and in the order of the requests. Only the
    // translation has its comma replaced, the source keeps "Bonjour, madame", and the accents are
    // in UTF-8 although the dossier is 8-bit.
    EXPECT_EQ(Journal(), "Nom fichier QRB\tFR\tEN\r\n"
                         "a.qrb\tBonjour, madame\ten:Bonjour%virgule% madame\r\n"
                         "a.qrb\tAide\ten:Aide\r\n"
                         "a.qrb\tOk\ten:Ok\r\n" +
                             b + "\tFichier\ten:Fichier\r\n" + b + "\tMenu fichier\ten:Menu fichier\r\n" + b +
                             "\tOutils\ten:Outils\r\n" + b + "\tG\xC3\xA9n\xC3\xA9ral\ten:G\xC3\xA9n\xC3\xA9ral\r\n"
                             "Nom table : clients\tClients\ten:Clients\r\n"
                             "Nom table : clients - Nom champ : clients.NOM\tNom\ten:Nom\r\n");

    // No end question; the structure saved; the final message.
    EXPECT_EQ(Textes().size(), 2u);
    // Three texts in a.qrb, four in b.qrb and two labels make nine.
    EXPECT_EQ(Textes().back(), "Fin du processus : 9 textes traduits\nConsulter le journal dans :\nlog/" + nom);
    EXPECT_NE(std::find(structure.appels.begin(), structure.appels.end(), "SynchroBddDirecteLocale()"),
              structure.appels.end());
    EXPECT_FALSE(attente.isVisible());
    // The modality set for the run is undone, so the wait window can serve elsewhere without
    // blocking.
    EXPECT_EQ(attente.windowModality(), Qt::NonModal);

    // A second run: everything counts as translated already.
    messages.messages.clear();
    messages.reponses = {true};
    traduction->btnTraductionClick();
    // The total is still nine, so the second run sent nothing.
    EXPECT_EQ(serveur.Requetes().size(), Sources.size());
    EXPECT_EQ(Textes().back(), "Aucun texte traduit\nAucune sauvegarde effectu\xE9" "e");
    EXPECT_EQ(vttest::ReadBytes(Config() / "a.qrb"), QrbAApres);
    // The first journal is kept, even when both runs fell within the same second.
    std::string tous;
    for (const fs::path& j : Journaux())
        tous += vttest::ReadBytes(j);
    // The first journal has the line of a.qrb right after its header. The second search starts at
    // 10, past the header found at 0, and so needs another journal's header.
    EXPECT_EQ(tous.find("Nom fichier QRB\tFR\tEN\r\na.qrb"), 0u) << tous;
    EXPECT_NE(tous.find("Nom fichier QRB\tFR\tEN\r\n", 10), std::string::npos) << tous;

    // Out of a run, Escape closes the window with Cancel.
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The same key as during the run, which now has to close the window.
    QApplication::sendEvent(vttest::Enfant<QComboBox>(*traduction, "cboLangueSource"), &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(vttest::Enfant<QComboBox>(*traduction, "cboLangueSource"), &relache);
    EXPECT_FALSE(traduction->isVisible());
    EXPECT_EQ(traduction->result(), plat::TDialogueBase::ResultatAnnule);
}

TEST_F(Traduction, Utf8DossierSendsAndWritesUtf8Text)
{
    // Set in memory only, which is enough for the run to treat the dossier as UTF-8.
    ParamGeneraux->CharSet = "UTF-8";
    // b.qrb holds the accented text and must be converted to match; a.qrb is plain ASCII, with the
    // same bytes in both encodings.
    vttest::WriteBytes(Config() / "sous" / "b.qrb", plat::AnsiVersUtf8(QrbB));
    Repond();
    messages.reponses = {true};
    traduction->btnTraductionClick();

    const auto requetes = serveur.Requetes();
    ASSERT_EQ(requetes.size(), Sources.size());
    // The field UTF-8=1 comes just before the text, whose hexadecimal form is now taken from the
    // UTF-8 bytes: é counts as C3 A9 and no longer as E9.
    for (size_t i = 0; i < requetes.size(); ++i)
        EXPECT_EQ(Champs(requetes[i].corps),
                  (std::vector<std::string>{"langue-source=fr", "langue-cible=en", "cle-google-traduction=cle-secrete",
                                            "UTF-8=1", "texte-source=" + shell::EncodeHexa(plat::AnsiVersUtf8(Sources[i]))}))
            << i;
    EXPECT_EQ(vttest::ReadBytes(Config() / "a.qrb"), QrbAApres);
    // Converted once and no more: a second conversion would double the accented bytes.
    EXPECT_EQ(vttest::ReadBytes(Config() / "sous" / "b.qrb"), plat::AnsiVersUtf8(QrbBApres));
    EXPECT_NE(Journal().find("sous\\b.qrb\tG\xC3\xA9n\xC3\xA9ral\ten:G\xC3\xA9n\xC3\xA9ral\r\n"), std::string::npos);
    EXPECT_NE(ConfigConf().find("TEXTE|EN=en\\:Clients"), std::string::npos) << ConfigConf();
    // Only the start is compared, as the message ends with the journal's name, which changes with
    // each run.
    EXPECT_EQ(Textes().back().rfind("Fin du processus : 9 textes traduits", 0), 0u);
}

TEST_F(Traduction, FailedRequestAmongGoodOnesOnlySkipsItsText)
{
    // The third answer ends with a line end, which stays out of the QRB line.
    Repond({{1, vttest::Reponse(200, "ERR quota")}, {2, vttest::Reponse(200, "OK|en:Ok\r\n")},
            {4, vttest::Reponse(500, "")}});
    // The first Yes starts the run, the second keeps the partial work.
    messages.reponses = {true, true};
    traduction->btnTraductionClick();

    // Two failures do not stop the run: the texts after them are still sent.
    EXPECT_EQ(serveur.Requetes().size(), Sources.size());
    std::string a = QrbAApres;
    // The expected file is the full result less the 21 characters of the property whose request
    // failed. An EN text that could not be obtained is left out, not written empty.
    a.replace(a.find("BulleAide|EN=en:Aide,"), 21, "");
    EXPECT_EQ(vttest::ReadBytes(Config() / "a.qrb"), a);
    std::string b = QrbBApres;
    // Here the whole line goes, its indent and CR LF included: 34 characters.
    b.replace(b.find("    BulleAide|EN=en:Menu fichier\r\n"), 34, "");
    EXPECT_EQ(vttest::ReadBytes(Config() / "sous" / "b.qrb"), b);
    EXPECT_NE(ConfigConf().find("TEXTE|EN=en\\:Nom"), std::string::npos);
    const std::string journal = Journal();
    // An answer that does not start with OK goes to the journal as received, next to the source
    // text.
    EXPECT_NE(journal.find("!!! ERREUR !!!\tAide\tERR quota\r\n"), std::string::npos) << journal;
    // With an empty body and status 500, the journal gets a message made from the status instead.
    EXPECT_NE(journal.find("!!! ERREUR !!!\tMenu fichier\tErreur interne du serveur (HTTP 500)\r\n"), std::string::npos) << journal;
    EXPECT_NE(journal.find("Nom table : clients\tClients\ten:Clients\r\n"), std::string::npos);

    // The end question tells which files were already rewritten; kept, the structure is saved.
    ASSERT_EQ(messages.messages.size(), 3u);
    // Message 0 is the question that starts the run and message 2 the final one.
    const std::string question = messages.messages[1].texte;
    EXPECT_EQ(question.rfind("Des erreurs se sont produites - \xE9" "chec dans la traduction\nSouhaitez-vous "
                             "sauvegarder le travail partiellement effectu\xE9\n\n",
                             0),
              0u)
        << question;
    // Three files: z.qrb is counted among those done although it had nothing to translate.
    EXPECT_NE(question.find(": 3\na.qrb\n"), std::string::npos) << question;
    EXPECT_NE(question.find("b.qrb\nz.qrb"), std::string::npos) << question;
    // Nine texts less the two that failed.
    EXPECT_EQ(messages.messages[2].texte.rfind("Fin du processus : 7 textes traduits", 0), 0u);
}

TEST_F(Traduction, FileThatCannotBeReplacedStaysWholeAndIsReported)
{
    Repond();
    // Read-only, so the translated text cannot take the place of the original.
    fs::permissions(Config() / "a.qrb", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Yes to start, No to keeping the partial work.
    messages.reponses = {true, false};
    traduction->btnTraductionClick();
    fs::permissions(Config() / "a.qrb", fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(vttest::ReadBytes(Config() / "a.qrb"), QrbA);
    // The No does not undo b.qrb, which was replaced during the run; it only prevents the save
    // that would follow.
    EXPECT_EQ(vttest::ReadBytes(Config() / "sous" / "b.qrb"), QrbBApres);
    EXPECT_TRUE(fs::is_empty(temporaire.path()));
    // The journal is in UTF-8, so the capital É is C3 89. The literal is cut there because the "c"
    // of "criture" would be taken as a hexadecimal digit.
    EXPECT_NE(Journal().find("!!! ERREUR !!!\ta.qrb\t\xC3\x89" "criture impossible\r\n"), std::string::npos) << Journal();
    ASSERT_EQ(Textes().size(), 3u);
    const std::string question = Textes()[1];
    EXPECT_EQ(question.rfind("Des erreurs se sont produites", 0), 0u);
    // b.qrb and z.qrb are the two files done; a.qrb appears in the separate list of those that
    // could not be saved.
    EXPECT_NE(question.find(": 2\n"), std::string::npos) << question;
    EXPECT_NE(question.find("pas pu \xEAtre enregistr\xE9s : \na.qrb"), std::string::npos) << question;
    EXPECT_EQ(Textes()[2], "Aucune sauvegarde effectu\xE9" "e");
}

// The copies go to a folder of the run's own: files and folders of the QRB files' names in the
// shared temporary folder (another user's, read-only) are not in the way and stay as they were.
// Without that folder, no file is touched and each is reported.
TEST_F(Traduction, NamesTakenInTheSharedTemporaryFolderAreNotInTheWay)
{
    Repond();
    // A read-only file bears the name of the first QRB file, and below a folder bears that of the
    // second, which would block a copy made directly under these names.
    vttest::WriteBytes(temporaire.path() / "a.qrb", "d'un autre");
    fs::permissions(temporaire.path() / "a.qrb", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(temporaire.path() / "b.qrb");
    messages.reponses = {true};
    traduction->btnTraductionClick();
    EXPECT_EQ(vttest::ReadBytes(Config() / "a.qrb"), QrbAApres);
    EXPECT_EQ(vttest::ReadBytes(Config() / "sous" / "b.qrb"), QrbBApres);
    EXPECT_EQ(vttest::ReadBytes(temporaire.path() / "a.qrb"), "d'un autre");
    EXPECT_TRUE(fs::is_directory(temporaire.path() / "b.qrb"));
    // Exactly the two entries made above: the run's own folder has been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(temporaire.path()), fs::directory_iterator()), 2);
    // Checked first, since Journal() gives an empty text when there is not one single journal, and
    // finding no "ERREUR" in it would prove nothing.
    ASSERT_EQ(Journaux().size(), 1u);
    EXPECT_EQ(Journal().find("ERREUR"), std::string::npos) << Journal();

    // The first run used up its nine answers, so a new series is needed.
    Repond();
    // Put back untranslated, so that the next check can tell whether the second run touched it.
    vttest::WriteBytes(Config() / "a.qrb", QrbA);
    ::setenv("TEMP", (temporaire.path() / "absent").c_str(), 1);
    messages.reponses = {true, false};
    // b.qrb and the labels still hold the EN texts of the first run, which a run with this box
    // unticked would pass over.
    vttest::Enfant<QCheckBox>(*traduction, "cacForcerTraduction")->setChecked(true);
    traduction->btnTraductionClick();
    EXPECT_EQ(vttest::ReadBytes(Config() / "a.qrb"), QrbA);
    // The last by name is the second run's journal; Journal() would return nothing now that there
    // are two.
    const std::string journal = vttest::ReadBytes(Journaux().back());
    EXPECT_NE(journal.find("!!! ERREUR !!!\ta.qrb\t\xC3\x89" "criture impossible\r\n"), std::string::npos) << journal;
    ASSERT_FALSE(Textes().empty());
    // The messages of both runs add up here, so the end question is counted from the end, just
    // before the final message.
    const std::string question = Textes()[Textes().size() - 2];
    EXPECT_NE(question.find("pas pu \xEAtre enregistr\xE9s : \na.qrb"), std::string::npos) << question;
}

TEST_F(Traduction, StopLeavesTheCurrentFileAndTheLabels)
{
    Repond();
    // Stop once the fourth text (the first of b.qrb) has been sent: a.qrb is done, b.qrb is not.
    QTimer bouton;
    QObject::connect(&bouton, &QTimer::timeout, [&] {
        // a.qrb accounts for requests one to three and the fourth is "Fichier". The click also
        // waits until DrapeauArret is set.
        if (serveur.Requetes().size() >= 4 && attente.DrapeauArret) {
            vttest::Enfant<QPushButton>(attente, "btnArreter")->click();
            bouton.stop();
        }
    });
    bouton.start(0);
    // Yes to start, Yes to confirm the stop, No to keeping the partial work.
    messages.reponses = {true, true, false};
    // Read before the run, to compare the labels byte for byte afterwards.
    const std::string conf = ConfigConf();
    traduction->btnTraductionClick();

    EXPECT_EQ(vttest::ReadBytes(Config() / "a.qrb"), QrbAApres);
    // At least one of its texts had been sent, but a file is replaced only when all its texts are
    // done; stopped midway, it keeps its old bytes.
    EXPECT_EQ(vttest::ReadBytes(Config() / "sous" / "b.qrb"), QrbB);
    EXPECT_EQ(vttest::ReadBytes(Config() / "z.qrb"), QrbZ);
    // The labels come after the files, so a stop among the files leaves them as they were.
    EXPECT_EQ(ConfigConf(), conf);
    EXPECT_TRUE(fs::is_empty(temporaire.path()));
    const std::vector<std::string> textes = Textes();
    ASSERT_EQ(textes.size(), 4u);
    EXPECT_EQ(textes[1], "Arr\xEAter le traitement");
    EXPECT_EQ(textes[2].rfind("Arr\xEAt de la traduction par l'utilisateur\nSouhaitez-vous sauvegarder le travail "
                              "partiellement effectu\xE9\n\n",
                              0),
              0u);
    // One file done, a.qrb; neither the interrupted b.qrb nor z.qrb, not yet reached, is counted.
    EXPECT_NE(textes[2].find(": 1\na.qrb"), std::string::npos) << textes[2];
    EXPECT_EQ(textes[3], "Aucune sauvegarde effectu\xE9" "e");
    // Having declined, the user gets no save of the structure.
    EXPECT_TRUE(std::find(structure.appels.begin(), structure.appels.end(), "SynchroBddDirecteLocale()") ==
                structure.appels.end());
}

TEST_F(Traduction, UnverifiedTlsPeerGetsNoRequest)
{
#ifndef VT_SERVEUR_TLS
    GTEST_SKIP() << "built without OpenSSL";
#else
    // This server would give a good answer to any request, so a client that skipped the
    // certificate check would make the test fail.
    vttest::ServeurTlsTest tls("OK|x");
    ASSERT_TRUE(tls.Pret());
    // Replaces the HTTP site set up by the fixture.
    Site(tls.Url("/crm"));
    messages.reponses = {true, true};
    traduction->btnTraductionClick();

    // At least one connection shows that the client did try, and that the silence checked next
    // comes from its refusal.
    EXPECT_GE(tls.Connexions(), 1);
    EXPECT_EQ(tls.PoigneesDeMain(), 0);
    // No handshake completed and no byte of a request received: the key and the texts are not sent
    // before the certificate is verified.
    EXPECT_EQ(tls.Recu(), "");
    EXPECT_EQ(vttest::ReadBytes(Config() / "a.qrb"), QrbA);
    const std::string journal = Journal();
    // The error lines must not copy the key into the journal.
    EXPECT_EQ(journal.find("cle-secrete"), std::string::npos);
    // A connection refused by the client is reported like any other failed text, with the source
    // beside the marker.
    EXPECT_NE(journal.find("!!! ERREUR !!!\tBonjour, madame\t"), std::string::npos) << journal;
    ASSERT_EQ(Textes().size(), 3u);
    EXPECT_EQ(Textes()[1].rfind("Des erreurs se sont produites", 0), 0u);
    // The answer was Yes to keeping the work, but with no text translated there is nothing to
    // save.
    EXPECT_EQ(Textes()[2], "Aucun texte traduit\nAucune sauvegarde effectu\xE9" "e");
#endif
}

} // namespace
