// The HTML editor window against a real HTTP server on 127.0.0.1 answering like the site's editor
// scripts: the embedded preview (one hand-over per load, the page in the web view, the raw view
// when the site cannot be reached, the hand-back when the control goes) and the modal editing
// of a zone's text through the "Paramétrage" button's flow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <memory>
#include <optional>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/Services.h"
#include "platform/Textes.h"
#include "platform/qt/DialogueSaisie.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/TypesZones.h"
#include "support/EnfantNomme.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/EchapMaintenu.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/ServeurHttpTest.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/ControleCadre.h"
#include "zones/RegistreZones.h"
#include "zones/TextesTexteHTML.h"
#include "zones/ZoneTypeTexteHTML.h"
#include "zones/qt/AdvTexteHTML.h"
#include "zones/qt/FenEditeurHTML.h"
#include "zones/qt/InscriptionControles.h"

namespace {

namespace tx = textes::zones::texte_html;

const std::string CheminSet = "/sources/interne/tinymce_obj/html_editor_set.php";
const std::string CheminMain = "/sources/interne/tinymce_obj/html_editor_main.php";
const std::string CheminDel = "/sources/interne/tinymce_obj/html_editor_del.php";

// Counts the presses of Return that reach the widget it watches.
class CompteEntrees : public QObject {
public:
    int appuis = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return)
            ++appuis;
        return false;
    }
};

// The result of a script run in the view's page, awaited `delaiMs`; none when the page gave none
// by then (a page being replaced drops it).
std::optional<QVariant> ResultatScript(QWebEngineView* vue, const QString& script, int delaiMs)
{
    auto resultat = std::make_shared<std::optional<QVariant>>();
    vue->page()->runJavaScript(script, [resultat](const QVariant& v) { *resultat = v; });
    vttest::Attends([&] { return resultat->has_value(); }, delaiMs);
    return *resultat;
}

// As above; the test fails when the page gives no result within the deadline.
std::optional<QVariant> ExecuteDansPage(QWebEngineView* vue, const QString& script)
{
    const auto resultat = ResultatScript(vue, script, 60000);
    if (!resultat)
        ADD_FAILURE() << "the page's answer to " << script.toStdString();
    return resultat;
}

// Every modal window that comes up over `dessous` without its title (the program titles the page's
// questions after the window): its class and title, recorded, then closed (a question of the
// engine's own, answered "cancel").
class AutresFenetres {
public:
    explicit AutresFenetres(QWidget* dessous)
    {
        QObject::connect(&minuterie_, &QTimer::timeout, [this, dessous] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == dessous || w->windowTitle() == dessous->windowTitle())
                return;
            vues.push_back(vttest::DecritModal(w));
            vttest::FermeModal(w);
        });
        minuterie_.start(10);
    }
    std::vector<std::string> vues;

private:
    QTimer minuterie_;
};

// A surface that opens the modal editor on its HTML-text zone, as the designer's window does.
class SurfaceEditeur : public SurfaceTestQt {
public:
    using SurfaceTestQt::SurfaceTestQt;
    void BtnClickObjetTexteHTML() override
    {
        if (zone)
            EditeTexteHTML(*zone, this);
    }
    TZoneTypeTexteHTML* zone = nullptr;
};

class FenEditeurHTMLTest : public ::testing::Test {
protected:
    FenEditeurHTMLTest()
    {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
        serveur.Repond(CheminSet, vttest::Reponse(200, "OK"));
        serveur.Repond(CheminDel, vttest::Reponse(200, "OK"));
        vttest::ReponseScriptee page = vttest::Reponse(200, "<html><body><p>editeur</p></body></html>");
        page.typeContenu = "text/html";
        serveur.Repond(CheminMain, page);
        Site(serveur.Url(""));
        DossierOuvert = &dossier;
        GestionnaireBDD = &bdd;
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        fenetre.resize(600, 400);
        surface = new SurfaceEditeur(&fenetre, 0, 0, 600, 400, false);
    }
    ~FenEditeurHTMLTest() override
    {
        if (doc)
            doc->Vide();
        delete surface;
        DossierOuvert = nullptr;
        GestionnaireBDD = nullptr;
    }
    void Site(const std::string& url)
    {
        bdd.Sites.clear();
        auto s = std::make_unique<TParamSiteWeb>();
        s->ConnexionLocaleParametrage = true;
        s->UrlSite = url;
        bdd.Sites.push_back(std::move(s));
    }
    std::vector<vttest::RequeteHttpRecue> Requetes(const std::string& chemin) const
    {
        std::vector<vttest::RequeteHttpRecue> r;
        for (const auto& q : serveur.Requetes())
            if (q.chemin == chemin)
                r.push_back(q);
        return r;
    }
    std::unique_ptr<TZoneTypeTexteHTML> Zone(bool impression = false)
    {
        doc = Document(std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
                       "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + (impression ? "4" : "2") +
                       "\n        TableBDD=CLIENT\n    [/tpl_config]\n[/tpl_traitement]\n");
        auto z = std::make_unique<TZoneTypeTexteHTML>(surface->DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
        z->Id = "HTML1";
        return z;
    }
    // Opens the modal editor on a zone with the "Paramétrage" button and runs `action` in it once
    // its page has loaded, then closes it. No window of the engine's own comes up meanwhile.
    void DansEditeurModal(const std::function<void(TFenEditeurHTML*)>& action)
    {
        auto z = Zone();
        z->CreeControle(surface, 10, 10, 200, 100);
        z->ChargeTexte("<p>avant</p>");
        surface->zone = z.get();
        fenetre.show();
        std::vector<std::string> autres;
        bool vu = false;
        vttest::QuandModal<TFenEditeurHTML>([&](TFenEditeurHTML* editeur) {
            vu = true;
            AutresFenetres fenetres(editeur);
            if (vttest::Attends([&] { return TextePage(editeur) == "editeur"; }, 60000))
                action(editeur);
            else
                ADD_FAILURE() << "the editor page loaded";
            autres = fenetres.vues;
            // The page saved nothing: the text comes back as it was.
            serveur.Repond("/dossiers/demo/work/tmp/" + editeur->DonneEchanges().DonneNomStockage(),
                           vttest::Reponse(200, "<p>avant</p>"));
            editeur->reject();
        });
        z->AfficheBoutonParametrage();
        auto* bouton = qobject_cast<QPushButton*>(surface->childAt(12, 12));
        ASSERT_NE(bouton, nullptr);
        bouton->click();
        surface->zone = nullptr;
        EXPECT_TRUE(vu);
        EXPECT_EQ(z->Texte, "<p>avant</p>");
        EXPECT_TRUE(autres.empty()) << autres.front();
    }
    // The text of the page the editor shows; empty while a page is being loaded.
    static std::string TextePage(TFenEditeurHTML* editeur)
    {
        const auto texte = ResultatScript(editeur->Navigateur,
                                          QStringLiteral("document.body ? document.body.textContent : ''"), 2000);
        return texte ? texte->toString().toStdString() : std::string();
    }
    static TFenEditeurHTML* Fenetre(TAdvControle* c)
    {
        auto* t = dynamic_cast<TAdvTexteHTML*>(c);
        return t && t->Editeur ? dynamic_cast<TFenEditeurHTML*>(t->Editeur->DonneWidget()) : nullptr;
    }

    vttest::ServeurHttpTest serveur;
    vttest::TempDir base;
    EnvironnementZones env;
    TDossierOuvert dossier {base.str() + "/dossiers/demo", base.str(), "demo"};
    TGestionnaireBDD bdd {"demo"};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle {&registre};
    TFabriqueEditeurHTMLSite editeurs;
    plat::ServiceInstalle<TFabriqueEditeurHTML> editeursInstalles {&editeurs};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles {&messages};
    std::unique_ptr<TStructureQRB> doc;
    QWidget fenetre;
    SurfaceEditeur* surface = nullptr;
};

// While a QRB loads, the control is made empty, then given the zone's text: one hand-over, of
// the last text, once the event loop runs; then the web view shows the editor page.
TEST_F(FenEditeurHTMLTest, EmbeddedPreviewHandsOverOnceAndShowsThePage)
{
    auto z = Zone();
    z->CreeControle(surface, 10, 10, 200, 100);
    z->ChargeTexte("<p>un</p>");
    z->ChargeTexte("<p>deux, [trois]</p>");
    TFenEditeurHTML* f = Fenetre(z->Controle);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(serveur.Requetes().empty());
    fenetre.show();
    ASSERT_TRUE(vttest::Attends([&] { return !Requetes(CheminMain).empty(); }, 60000));
    const auto set = Requetes(CheminSet);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].corps, "texte=" + TEchangesEditeurHTML::Hexa("<p>deux, [trois]</p>") +
                                "&repertoire-tmp=" + TEchangesEditeurHTML::Hexa("/dossiers/demo/work/tmp") +
                                "&fichier-stockage=" + f->DonneEchanges().DonneNomStockage());
    const auto main = Requetes(CheminMain);
    EXPECT_EQ(main[0].requete.substr(0, main[0].requete.find("&anti-cache=")),
              "fichier-stockage=" + f->DonneEchanges().DonneNomStockage() + "&repertoire-tmp=" +
                  TEchangesEditeurHTML::Hexa("/dossiers/demo/work/tmp") + "&avec-palette=0&avec-bouton-sauver=0");
    ASSERT_NE(f->Navigateur, nullptr);
    EXPECT_FALSE(f->Navigateur->isHidden());
    EXPECT_FALSE(f->EnTexteBrut());
    EXPECT_EQ(f->windowTitle(), plat::VersQString(tx::TitreEditeur));
    EXPECT_TRUE(messages.messages.empty());

    // The control goes: the site's copy is deleted; nothing is fetched.
    z.reset();
    const auto del = Requetes(CheminDel);
    ASSERT_EQ(del.size(), 1u);
    EXPECT_EQ(del[0].corps, "repertoire-tmp=" + TEchangesEditeurHTML::Hexa("/dossiers/demo/work/tmp") +
                                "&fichier-stockage=" + set[0].corps.substr(set[0].corps.rfind('=') + 1));
    EXPECT_EQ(serveur.Requetes().size(), 3u);
}

// A zone destroyed before the event loop ran (a QRB opened and closed at once, or saved by the
// round trip) makes no request at all.
TEST_F(FenEditeurHTMLTest, TextNeverHandedOverMakesNoRequest)
{
    for (int i = 0; i < 3; ++i) {
        auto z = Zone();
        z->CreeControle(surface, 10, 10, 200, 100);
        z->ChargeTexte("<p>x</p>");
        auto* t = dynamic_cast<TAdvTexteHTML*>(z->Controle);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->RecupereTexte(), "<p>x</p>");
        EXPECT_EQ(t->RecupereTexte(), "<p>x</p>");
    }
    QApplication::processEvents();
    EXPECT_TRUE(serveur.Requetes().empty());
}

// The site cannot be reached: the message once, then the raw text read-only under its caption;
// later texts are shown there without any request.
TEST_F(FenEditeurHTMLTest, UnreachableSiteFallsBackToTheRawView)
{
    vttest::PortMuet muet;
    for (const std::string& site : {"http://127.0.0.1:" + std::to_string(vttest::PortFerme()),
                                    "http://127.0.0.1:" + std::to_string(muet.Port()), std::string()}) {
        SCOPED_TRACE(site);
        Site(site);
        messages.messages.clear();
        auto z = Zone();
        z->CreeControle(surface, 10, 10, 200, 100);
        z->ChargeTexte("<p>brut</p>");
        TFenEditeurHTML* f = Fenetre(z->Controle);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(vttest::Attends([&] { return f->EnTexteBrut(); }, 60000));
        EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(*f, "MemoHTMLBrut")->toPlainText(), "<p>brut</p>");
        EXPECT_TRUE(vttest::Enfant<QPlainTextEdit>(*f, "MemoHTMLBrut")->isReadOnly());
        EXPECT_EQ(f->windowTitle(), plat::VersQString(tx::TitreTexteBrut));
        EXPECT_EQ(f->Navigateur, nullptr);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte, tx::ConnexionImpossible);
        z->ChargeTexte("<p>encore</p>");
        QApplication::processEvents();
        EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(*f, "MemoHTMLBrut")->toPlainText(), "<p>encore</p>");
        EXPECT_EQ(messages.messages.size(), 1u);
        z.reset();
    }
    EXPECT_TRUE(serveur.Requetes().empty());
}

// The site stops after the hand-over: the control's hand-back fails at once, silently, and the
// zone goes.
TEST_F(FenEditeurHTMLTest, HandBackWhenTheSiteIsDownIsSafe)
{
    auto site = std::make_unique<vttest::ServeurHttpTest>();
    site->Repond(CheminSet, vttest::Reponse(200, "OK"));
    Site(site->Url(""));
    auto z = Zone();
    z->CreeControle(surface, 10, 10, 200, 100);
    z->ChargeTexte("<p>x</p>");
    TFenEditeurHTML* f = Fenetre(z->Controle);
    ASSERT_TRUE(vttest::Attends([&] { return !site->Requetes().empty(); }, 60000));
    ASSERT_FALSE(f->EnTexteBrut());
    site.reset();
    z.reset();
    EXPECT_TRUE(messages.messages.empty());
}

// The "Paramétrage" button opens the modal editor: the hand-over with the palette and the save
// button, the fetch of the saved text, the clean-up; the zone takes the text when it changed.
TEST_F(FenEditeurHTMLTest, SettingsButtonEditsTheZoneText)
{
    struct Cas {
        std::string sauve;      // what the page saved
        std::string texte;      // the zone's text afterwards
        bool modifie;
    };
    const Cas cas[] = {
        {"<p>avant</p>", "<p>avant</p>", false},   // closed without saving
        {"<p>apr\xE8s</p>\r\n<p>suite</p>", "<p>apr\xE8s</p>", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sauve);
        auto z = Zone();
        z->CreeControle(surface, 10, 10, 200, 100);
        z->ChargeTexte("<p>avant</p>");
        surface->zone = z.get();
        surface->modifie = false;
        fenetre.show();
        std::string nom;
        QTimer minuterie;
        minuterie.setInterval(10);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<TFenEditeurHTML*>(QApplication::activeModalWidget());
            if (!modal)
                return;
            minuterie.stop();
            nom = modal->DonneEchanges().DonneNomStockage();
            EXPECT_EQ(modal->width(), 560);
            EXPECT_EQ(modal->height(), 500);
            serveur.Repond("/dossiers/demo/work/tmp/" + nom, vttest::Reponse(200, c.sauve));
            modal->reject();
        });
        minuterie.start();
        z->AfficheBoutonParametrage();
        auto* bouton = qobject_cast<QPushButton*>(surface->childAt(12, 12));
        ASSERT_NE(bouton, nullptr);
        EXPECT_EQ(bouton->text(), plat::VersQString(tx::Parametrage));
        const size_t avant = serveur.Requetes().size();
        bouton->click();
        ASSERT_FALSE(nom.empty());
        EXPECT_EQ(z->Texte, c.texte);
        EXPECT_EQ(surface->modifie, c.modifie);

        // The modal editor's own requests (the page itself may or may not have been asked for).
        std::vector<std::string> vues;
        const auto r = serveur.Requetes();
        for (size_t i = avant; i < r.size(); ++i)
            if (r[i].chemin != CheminMain &&
                (r[i].corps.find(nom) != std::string::npos || r[i].chemin.find(nom) != std::string::npos))
                vues.push_back(r[i].methode + " " + r[i].chemin);
        const std::vector<std::string> attendues {"POST " + CheminSet, "GET /dossiers/demo/work/tmp/" + nom,
                                                  "POST " + CheminDel};
        EXPECT_EQ(vues, attendues);
        for (size_t i = avant; i < r.size(); ++i)
            if (r[i].chemin == CheminSet && r[i].corps.find(nom) != std::string::npos) {
                EXPECT_EQ(r[i].corps.substr(0, r[i].corps.find('&')),
                          "texte=" + TEchangesEditeurHTML::Hexa("<p>avant</p>"));
            }
        surface->zone = nullptr;
    }
}

// Return held in the modal editor's page (its keys go to the web view's own child widget) reaches
// the page once per repeat, as in the program's own text editors; a question that comes up
// meanwhile takes none of the repeats and stays up for the user to answer.
TEST_F(FenEditeurHTMLTest, HeldReturnInThePageGivesOneLinePerRepeat)
{
    auto z = Zone();
    z->CreeControle(surface, 10, 10, 200, 100);
    z->ChargeTexte("<p>avant</p>");
    surface->zone = z.get();
    fenetre.show();
    for (const bool marques : {true, false}) {
        SCOPED_TRACE(marques ? "repeats marked" : "repeats told by their times");
        CompteEntrees compte;
        bool questionRestee = false;
        vttest::QuandModal<TFenEditeurHTML>([&](TFenEditeurHTML* editeur) {
            ASSERT_TRUE(vttest::Attends([&] { return editeur->Navigateur && editeur->Navigateur->focusProxy(); }, 60000))
                << "the page shown in the editor's web view";
            editeur->activateWindow();
            editeur->Navigateur->setFocus();
            QWidget* page = editeur->Navigateur->focusProxy();
            ASSERT_EQ(vttest::CibleClavierActive(editeur), page);
            page->installEventFilter(&compte);
            vttest::EnvoieTouche(editeur, Qt::Key_Return, QEvent::KeyPress, false, 100000);
            vttest::RepetitionsTouche(editeur, Qt::Key_Return, 5, marques, 100500);
            vttest::EnvoieTouche(editeur, Qt::Key_Return, QEvent::KeyRelease, false, 101000);

            // Held while a question comes up over the editor: the question stays.
            vttest::QuandAuDessus quand(editeur, [&](QWidget* question) {
                vttest::RepetitionsTouche(question, Qt::Key_Return, 12, marques, 300500);
                questionRestee = question->isVisible();
                vttest::EnvoieTouche(question, Qt::Key_Escape, QEvent::KeyPress, false, 400000);
                vttest::EnvoieTouche(question, Qt::Key_Escape, QEvent::KeyRelease, false, 400050);
            });
            vttest::EnvoieTouche(editeur, Qt::Key_Return, QEvent::KeyPress, false, 300000);
            QMessageBox::question(editeur, QStringLiteral("Question"), QStringLiteral("Continuer ?"));
            vttest::EnvoieTouche(editeur, Qt::Key_Return, QEvent::KeyRelease, false, 301000);
            page->removeEventFilter(&compte);
            editeur->reject();
        });
        z->AfficheBoutonParametrage();
        auto* bouton = qobject_cast<QPushButton*>(surface->childAt(12, 12));
        ASSERT_NE(bouton, nullptr);
        bouton->click();
        EXPECT_EQ(compte.appuis, 7) << "the press, each of its 5 repeats, and the press held as the question came";
        EXPECT_TRUE(questionRestee) << "the question answered by the held Return";
    }
    surface->zone = nullptr;
}

// The page's questions in the modal editor (alert, confirm) go to the program's message service,
// under the editor's French title, with the page's text as it is, bounded; the answers reach the
// page's script.
TEST_F(FenEditeurHTMLTest, PageAlertAndConfirmGoThroughTheMessageService)
{
    struct Cas {
        const char* script;
        std::optional<bool> reponse;   // the user's answer to a question
        plat::GenreMessage genre;
        std::string texte;             // as the message shows it
        QVariant resultat;             // the page's result
    };
    std::string trenteLignes = "l";
    for (int i = 1; i < 30; ++i)
        trenteLignes += "\nl";
    const Cas cas[] = {
        {"alert('Texte enregistr\\u00e9')", std::nullopt, plat::GenreMessage::Information, "Texte enregistr\xE9",
         QVariant()},
        {"confirm('Supprimer <b>la</b> ligne ?')", true, plat::GenreMessage::Question, "Supprimer <b>la</b> ligne ?",
         QVariant(true)},
        {"confirm('Supprimer\\r\\nla ligne ?')", false, plat::GenreMessage::Question, "Supprimer\nla ligne ?",
         QVariant(false)},
        {"confirm('x'.repeat(100000))", true, plat::GenreMessage::Question, std::string(2000, 'x') + "\x85",
         QVariant(true)},
        {"confirm('l\\n'.repeat(1000))", false, plat::GenreMessage::Question, trenteLignes + "\x85", QVariant(false)},
    };
    DansEditeurModal([&](TFenEditeurHTML* editeur) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.script);
            messages.messages.clear();
            if (c.reponse)
                messages.reponses = {*c.reponse};
            const auto resultat = ExecuteDansPage(editeur->Navigateur, QString::fromLatin1(c.script));
            ASSERT_TRUE(resultat);
            EXPECT_EQ(*resultat, c.resultat);
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].genre, c.genre);
            EXPECT_EQ(messages.messages[0].titre, tx::TitreEditeur);
            EXPECT_EQ(messages.messages[0].texte, c.texte);
            EXPECT_TRUE(messages.reponses.empty());
        }
    });
}

// Through the program's own message boxes: the page's question is a box titled in French that
// shows the page's text as plain text, and Return held in the page as it comes up does not
// answer it before the user has seen it.
TEST_F(FenEditeurHTMLTest, PageQuestionIsTheProgramsMessageBoxAndOutlastsAHeldReturn)
{
    DansEditeurModal([&](TFenEditeurHTML* editeur) {
        plat::ServiceMessagesQt boites;
        plat::ServiceInstalle<plat::ServiceMessages> boitesInstallees(&boites);
        editeur->activateWindow();
        editeur->Navigateur->setFocus();
        ASSERT_EQ(vttest::CibleClavierActive(editeur), editeur->Navigateur->focusProxy());
        bool vue = false;
        vttest::QuandAuDessus quand(editeur, [&](QWidget* w) {
            vttest::RepetitionsTouche(w, Qt::Key_Return, 12, true, 300500);
            auto* boite = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(boite, nullptr) << vttest::DecritModal(w);
            vue = boite->isVisible();
            EXPECT_EQ(boite->windowTitle(), plat::VersQString(tx::TitreEditeur));
            EXPECT_EQ(boite->text(), QStringLiteral("<b>Continuer</b> ?"));
            EXPECT_EQ(boite->textFormat(), Qt::PlainText);
            // The user answers: Escape, "Non".
            vttest::EnvoieTouche(w, Qt::Key_Escape, QEvent::KeyPress, false, 400000);
            vttest::EnvoieTouche(w, Qt::Key_Escape, QEvent::KeyRelease, false, 400050);
        });
        vttest::EnvoieTouche(editeur, Qt::Key_Return, QEvent::KeyPress, false, 300000);
        const auto resultat = ExecuteDansPage(editeur->Navigateur, QStringLiteral("confirm('<b>Continuer</b> ?')"));
        vttest::EnvoieTouche(editeur, Qt::Key_Return, QEvent::KeyRelease, false, 301000);
        EXPECT_TRUE(vue) << "the question stayed up through the repeats";
        ASSERT_TRUE(resultat);
        EXPECT_EQ(*resultat, QVariant(false));
    });
}

// A prompt of the page is the program's input dialog, over the editor and under its French
// title: the page's question as plain text, its proposed answer in the input, which has the
// focus; Return gives the page the text typed, Escape cancels the prompt alone.
TEST_F(FenEditeurHTMLTest, PagePromptIsTheProgramsInputDialog)
{
    struct Cas {
        bool valide;            // Return on the typed text, else Escape
        const char* resultat;   // what the page got
    };
    const Cas cas[] = {{true, "r\u00e9ponse <b>1</b>"}, {false, "null"}};
    DansEditeurModal([&](TFenEditeurHTML* editeur) {
        ulong temps = 500000;
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.resultat);
            bool saisieVue = false;
            vttest::QuandModal<plat::TDialogueSaisie>([&](plat::TDialogueSaisie* saisie) {
                saisieVue = true;
                EXPECT_EQ(saisie->windowTitle(), plat::VersQString(tx::TitreEditeur));
                EXPECT_EQ(saisie->parentWidget(), editeur);
                auto* question = vttest::Enfant<QLabel>(saisie, "lblQuestion");
                auto* valeur = vttest::Enfant<QLineEdit>(saisie, "edtValeur");
                ASSERT_TRUE(question && valeur);
                EXPECT_EQ(question->text(), QStringLiteral("Nom <i>du</i> champ ?"));
                EXPECT_EQ(question->textFormat(), Qt::PlainText);
                EXPECT_EQ(valeur->text(), QString::fromUtf8("d\u00e9faut"));
                EXPECT_EQ(vttest::CibleClavierActive(editeur), valeur);
                valeur->setText(QString::fromUtf8("r\u00e9ponse <b>1</b>"));
                const int touche = c.valide ? Qt::Key_Return : Qt::Key_Escape;
                vttest::EnvoieTouche(editeur, touche, QEvent::KeyPress, false, temps);
                vttest::EnvoieTouche(editeur, touche, QEvent::KeyRelease, false, temps + 50);
                temps += 1000;
                EXPECT_FALSE(saisie->isVisible());
            });
            const auto resultat = ExecuteDansPage(
                editeur->Navigateur, QStringLiteral("String(prompt('Nom <i>du</i> champ ?', 'd\\u00e9faut'))"));
            EXPECT_TRUE(saisieVue);
            ASSERT_TRUE(resultat);
            EXPECT_EQ(resultat->toString(), QString::fromUtf8(c.resultat));
            EXPECT_TRUE(editeur->isVisible());
        }
        EXPECT_TRUE(messages.messages.empty());
    });
}

// A page that asks before it is left (unsaved changes): the engine's question is the program's
// own, in French, through the message service; "Non" keeps the page as it is (the editor does not
// take the stopped navigation for an unreachable site), "Oui" leaves it.
TEST_F(FenEditeurHTMLTest, LeavingAPageThatAsksIsAFrenchQuestion)
{
    vttest::ReponseScriptee autre = vttest::Reponse(200, "<html><body>autre</body></html>");
    autre.typeContenu = "text/html";
    serveur.Repond("/autre.html", autre);
    DansEditeurModal([&](TFenEditeurHTML* editeur) {
        ExecuteDansPage(editeur->Navigateur, "window.addEventListener('beforeunload', e => { e.preventDefault(); "
                                             "e.returnValue = ''; }); true");
        // The user has clicked in the page: only then may it ask. The click reaches the page
        // later than it is sent, and not before the page is ready for it.
        QWidget* page = editeur->Navigateur->focusProxy();
        ASSERT_NE(page, nullptr);
        const auto clique = [page] {
            for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent clic(t, QPointF(20, 20), page->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                                 t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(page, &clic);
            }
        };
        ASSERT_TRUE(vttest::Attends(
            [&] {
                clique();
                return ResultatScript(editeur->Navigateur, "navigator.userActivation.hasBeenActive", 1000) ==
                       QVariant(true);
            },
            60000))
            << "the page took the user's click";
        for (const bool quitte : {false, true}) {
            SCOPED_TRACE(quitte ? "left" : "kept");
            messages.messages.clear();
            messages.reponses = {quitte};
            ExecuteDansPage(editeur->Navigateur, "location.href = '/autre.html'; true");
            ASSERT_TRUE(vttest::Attends([&] { return !messages.messages.empty(); }, 60000)) << "the question asked";
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Question);
            EXPECT_EQ(messages.messages[0].titre, tx::TitreEditeur);
            EXPECT_EQ(messages.messages[0].texte, plat::textes::QuitterPage);
            EXPECT_TRUE(vttest::Attends([&] { return TextePage(editeur) == (quitte ? "autre" : "editeur"); }, 60000))
                << TextePage(editeur);
            EXPECT_FALSE(editeur->EnTexteBrut());
            EXPECT_EQ(messages.messages.size(), 1u);
        }
    });
}

} // namespace
