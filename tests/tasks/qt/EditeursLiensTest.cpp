// The task editor frame and the editors of key-only, URL, telephone and message tasks, opened
// through the dispatch and driven as a user would; the QRB's text compared byte for byte.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>

#include "PiloteEditeurs.h"
#include "base/ListeTabStrings.h"
#include "formula/qt/FDlgFml.h"
#include "platform/TexteAnsi.h"
#include "support/FauxServiceMessages.h"
#include "tasks/StructTplLien.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenLienBase.h"
#include "tests/tasks/DocumentTaches.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// An input screen and a list screen, each with a value zone.
const std::string Ecrans =
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=CLIENTS.TEL,Left=5,Top=0,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=0\r\n    [/tpl_config]\r\n"
    "    [tpl_bloc_corps]\r\n        [tpl_formulaire:Hauteur=20]\r\n"
    "            [Type=OBJET_CHAMP_HTML,Id=CLIENTS.SITE,Left=5,Top=0,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_bloc_corps]\r\n[/tpl_traitement]\r\n";

// The empty body gives these tests their own suite name and adds nothing to EditeursTaches. The
// tests use `messages` without declaring it here.
class EditeursLiens : public EditeursTaches {};

// Each pass hands its action to QuandEditeur before calling CreeLien, because the editor opens, is
// driven and closes inside that call. The four tasks go into the same document, so the final text
// also shows that new blocks follow the order of creation.
TEST_F(EditeursLiens, KeyOnlyTasksStoreTheirSanitisedKeyAndWord)
{
    DocumentTaches doc(Ecrans);
    // The number is the task code given to CreeLien. A null title means that the window title is
    // not compared for that code.
    const std::pair<int, const char*> cas[] = {{26, "Navigation retour"}, {32, nullptr}, {30, nullptr}, {25, nullptr}};
    std::vector<std::string> recus;
    for (const auto& [code, titre] : cas) {
        QString vu;
        // `code` comes from a structured binding, which a C++17 lambda cannot capture by name,
        // hence the copy made in the capture list.
        QuandEditeur([&vu, code = code](TFenLienBase* d) {
            vu = d->windowTitle();
            Saisit(d, "edtNomCle", Q("clé "_ansi) + QString::number(code));
            Clique(d, "btnOK");
        });
        std::string recu;
        EXPECT_TRUE(CreeLien(nullptr, nullptr, false, &recu, code, false));
        recus.push_back(recu);
        if (titre) {
            EXPECT_EQ(vu, titre);
        }
    }
    // The typed key "clé 26" becomes "cl__26": the accented letter, a single byte in the ANSI
    // text, gives one underscore and the space gives the other.
    EXPECT_EQ(recus, (std::vector<std::string>{"cl__26", "cl__32", "cl__30", "cl__25"}));
    EXPECT_TRUE(messages.messages.empty());
    // The search starts at 10 to skip the opening tag at offset 0, so it finds the second screen.
    // The document had no container, and the expected one is inserted between the two screens.
    EXPECT_EQ(doc.Texte(), Ecrans.substr(0, Ecrans.find("[tpl_traitement]", 10)) +
                               Classeur(Lien({"NomCle=cl__26", "Type=NavigationRetour"}) +
                                        Lien({"NomCle=cl__32", "Type=HistoNavigation"}) +
                                        Lien({"NomCle=cl__30", "Type=AfficheAProposDe"}) +
                                        Lien({"NomCle=cl__25", "Type=Deconnexion"})) +
                               Ecrans.substr(Ecrans.find("[tpl_traitement]", 10)));
}

TEST_F(EditeursLiens, FrameRefusesAnEmptyKeyAndDeletesAfterTheQuestion)
{
    // Reste=1 is an extra line that the editor has no field for in this test; it must survive the
    // cancelled edit, which leaves the text byte for byte as it was.
    const std::string texte = Classeur(Lien({"NomCle=NAV", "Type=NavigationRetour", "Reste=1"}));
    DocumentTaches doc(texte);
    // An empty key keeps the editor open; Escape from the key field then cancels.
    bool ouvert = false;
    QuandEditeur([&](TFenLienBase* d) {
        Saisit(d, "edtNomCle", "");
        Clique(d, "btnOK");
        // Read straight after the click on OK: if the editor had accepted the empty key, it would
        // no longer be visible here.
        ouvert = d->isVisible();
        Echap(Enfant(d, "edtNomCle"));
    });
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    // A cancelled editor makes ModifieLien return false. The text is then unchanged, which lets
    // the next step use the same liens[0] without loading the list again.
    EXPECT_FALSE(ModifieLien(nullptr, liens[0].get(), nullptr, "NAV", nullptr));
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(Textes(), std::vector<std::string>{std::string("Nom clé obligatoire"_ansi)});
    EXPECT_EQ(doc.Texte(), texte);

    // Supprimer answered No stays open; Yes closes with OK and removes the block.
    messages.reponses = {false, true};
    // The two clicks on btnSupprimerLien take the queued answers in order: No for the first, with
    // the editor still visible afterwards, then Yes for the second.
    QuandEditeur([&](TFenLienBase* d) {
        Clique(d, "btnSupprimerLien");
        ouvert = d->isVisible();
        Clique(d, "btnSupprimerLien");
    });
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "NAV", nullptr));
    EXPECT_TRUE(ouvert);
    // Deleting the last task leaves an empty container in the text; the container itself is not
    // removed.
    EXPECT_EQ(doc.Texte(), Classeur(""));
    // Re-saving a task keeps what another kind left in its block; a case change is a rename.
    DocumentTaches autre(texte);
    // `liens` still describes the task just deleted from the first document, so it is loaded again
    // before liens[0] is used for the new one.
    ChargeListeLiens(liens);
    messages.reponses = {false};
    QuandEditeur([](TFenLienBase* d) {
        Saisit(d, "edtNomCle", "nav");
        Clique(d, "btnOK");
    });
    // The queued answer is No, yet the editor closes with OK and the key changes from NAV to nav.
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "NAV", nullptr));
    EXPECT_EQ(messages.messages.back().titre, std::string("Nom du lien modifié"_ansi));
    // The expected block holds the new key and the type; the Reste=1 line of the starting text is
    // not in it.
    EXPECT_EQ(autre.Texte(), Classeur(Lien({"NomCle=nav", "Type=NavigationRetour"})));
}

TEST_F(EditeursLiens, UrlNeedsItsFormulaOfferingEveryValueZone)
{
    DocumentTaches doc(Classeur(Lien({"NomCle=AUTRE", "Type=Url", "Url='a'"})));
    // This text replaces the one given to the constructor and puts the container after both
    // screens. The save must leave it there and append WEB after AUTRE, whereas a document without
    // a container gets one between the screens.
    doc.document.ChargeTexte(Ecrans + Classeur(Lien({"NomCle=AUTRE", "Type=Url", "Url='a'"})));
    QStringList zones;
    QString memo;
    QuandEditeur([&](TFenLienBase* d) {
        Saisit(d, "edtNomCle", "WEB");
        // The key is filled but the URL is not, so this OK is refused with "URL obligatoire" and
        // the editor stays open for the formula.
        Clique(d, "btnOK");
        EXPECT_TRUE(d->isVisible());
        // The formula dialog opens inside the click on btnURL, so its text must be prepared first.
        // `zones` receives the names that the dialog offers.
        QuandFormule("'http://exemple'", &zones);
        Clique(d, "btnURL");
        memo = Enfant<QPlainTextEdit>(d, "memoAffUrl")->toPlainText();
        Clique(d, "btnOK");
    });
    std::string recu;
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, &recu, 27, false));
    EXPECT_EQ(Textes(), std::vector<std::string>{"URL obligatoire"});
    // Both screens contribute, and the names come sorted: CLIENTS.SITE is first although its list
    // screen stands second in the text.
    EXPECT_EQ(zones, (QStringList{"CLIENTS.SITE", "CLIENTS.TEL"}));
    EXPECT_EQ(memo, "'http://exemple'");
    EXPECT_EQ(doc.Texte(), Ecrans + Classeur(Lien({"NomCle=AUTRE", "Type=Url", "Url='a'"}) +
                                             Lien({"NomCle=WEB", "Type=Url", "Url='http://exemple'"})));
}

TEST_F(EditeursLiens, TelephoneDialModeAndInputZones)
{
    // Autre=x is a line unknown to this test's editor fields, placed here to check that saving a
    // telephone task carries it over.
    const std::string appel = Lien({"NomCle=TEL", "Type=Telephone", "NoTelephone=CLIENTS.TEL", "NumerotationCTI=1",
                                    "Autre=x"});
    DocumentTaches doc("");
    doc.document.ChargeTexte(Ecrans + Classeur(appel + Lien({"NomCle=TEL2", "Type=Telephone", "NoTelephone=1",
                                                             "NumerotationCTI=oui"})));
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QStringList zones;
    bool actifAuDebut = true, cti = false, directe2 = false;
    QuandEditeur([&](TFenLienBase* d) {
        auto* bouton = Enfant<QPushButton>(d, "btnTelephone");
        actifAuDebut = bouton->isEnabled();
        // The button is disabled when the editor opens and becomes enabled later, so the test
        // waits for it before clicking; a click on a disabled button does nothing.
        EXPECT_TRUE(Attends([bouton] { return bouton->isEnabled(); }));
        EXPECT_EQ(Enfant<QPlainTextEdit>(d, "memTelephone")->toPlainText(), "CLIENTS.TEL");
        cti = RadioCoche(d, Q("Numérotation via CTI"_ansi));
        QuandFormule("CLIENTS.TEL+'0'", &zones);
        bouton->click();
        CliqueRadio(d, Q("Numérotation directe"_ansi));
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "TEL", nullptr));
    EXPECT_FALSE(actifAuDebut);
    EXPECT_TRUE(cti);
    // The list screen's CLIENTS.SITE is not offered here, unlike in the URL editor; the zone of
    // the input screen is.
    EXPECT_EQ(zones, QStringList{"CLIENTS.TEL"});
    QuandEditeur([&](TFenLienBase* d) {
        // NumerotationCTI=oui selects direct dialling, while the value 1 of the first task
        // selected CTI.
        directe2 = RadioCoche(d, Q("Numérotation directe"_ansi));
        Clique(d, "btnAnnuler");
    });
    EXPECT_FALSE(ModifieLien(nullptr, liens[1].get(), nullptr, "TEL2", nullptr));
    EXPECT_TRUE(directe2);
    // Choosing direct dialling removes the NumerotationCTI line from TEL instead of writing 0.
    // TEL2 was cancelled, so its "oui" stays as it was.
    EXPECT_EQ(doc.Texte(), Ecrans + Classeur(Lien({"NomCle=TEL", "Type=Telephone", "NoTelephone=CLIENTS.TEL+'0'",
                                                   "Autre=x"}) +
                                             Lien({"NomCle=TEL2", "Type=Telephone", "NoTelephone=1",
                                                   "NumerotationCTI=oui"})));
}

TEST_F(EditeursLiens, MessageTypesAndTheirParameters)
{
    DocumentTaches doc(Classeur(Lien({"NomCle=AUTRE", "Type=Message", "TypeMessage=MessagePersonnalise"})));
    // A new task opens as a simple message with the default texts; the custom box is stored at once.
    bool groupeActif = true, titreVisible = true;
    QString titre, bouton1, infos;
    QuandEditeur([&](TFenLienBase* d) {
        auto* groupe = Enfant(d, "grpTypeMessage");
        // The two states are joined with "or", so the single false expected below proves that both
        // the type group and the delete button are disabled at opening.
        groupeActif = groupe->isEnabled() || Enfant(d, "btnSupprimerLien")->isEnabled();
        // isVisibleTo answers for the field relative to the editor. The title is hidden for a
        // simple message although it already holds its default text.
        titreVisible = Enfant(d, "edtTitre")->isVisibleTo(d);
        titre = Enfant<QLineEdit>(d, "edtTitre")->text();
        bouton1 = Enfant<QLineEdit>(d, "edtBouton1")->text();
        EXPECT_TRUE(Attends([groupe] { return groupe->isEnabled(); }));
        CliqueRadio(d, Q("Boîte de dialogue personnalisée (boutons personnalisés)"_ansi));
        infos = Enfant<QLabel>(d, "lblInfos")->text();
        Saisit(d, "edtNomCle", "MSG");
        // Emptying the second button makes the next OK fail with "Bouton 2 obligatoire", which
        // shows that the button texts are checked for the custom box.
        Saisit(d, "edtBouton2", "");
        Clique(d, "btnOK");
        EXPECT_TRUE(d->isVisible());
        Saisit(d, "edtBouton2", "Bouton 2");
        QuandFormule("'Sûr ?'"_utf8);
        Clique(d, "btnContenuMessage");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 31, false));
    EXPECT_FALSE(groupeActif);
    EXPECT_FALSE(titreVisible);
    EXPECT_EQ(titre, "Titre");
    EXPECT_EQ(bouton1, "Bouton 1");
    EXPECT_TRUE(infos.startsWith(Q("Boîte de dialogue de choix avec boutons personnalisables"_ansi)));
    EXPECT_EQ(Textes(), std::vector<std::string>{"Bouton 2 obligatoire"});
    const std::string autre = Lien({"NomCle=AUTRE", "Type=Message", "TypeMessage=MessagePersonnalise"});
    // The formula was given as UTF-8, but the file holds the ANSI byte FB for the accented letter.
    // The message text comes last, after the buttons and the title.
    EXPECT_EQ(doc.Texte(), Classeur(autre + Lien({"NomCle=MSG", "Type=Message", "TypeMessage=MessagePersonnalise",
                                                  "Bouton1=Bouton 1", "Bouton2=Bouton 2", "TitreMessage=Titre",
                                                  "ContenuMessage='S\xFBr ?'"})));

    // Back to a simple message: the buttons go, the title stays, an emptied message goes.
    TListeStructLiens liens;
    // Loaded after the creation so that the list contains MSG, at index 1 behind AUTRE.
    ChargeListeLiens(liens);
    QuandEditeur([&](TFenLienBase* d) {
        auto* groupe = Enfant(d, "grpTypeMessage");
        EXPECT_TRUE(RadioCoche(d, Q("Boîte de dialogue personnalisée (boutons personnalisés)"_ansi)));
        EXPECT_TRUE(Attends([groupe] { return groupe->isEnabled(); }));
        CliqueRadio(d, "Message simple");
        QuandFormule("");
        Clique(d, "btnContenuMessage");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, liens[1].get(), nullptr, "MSG", nullptr));
    // "Message simple" is stored as MessageAttente. The empty formula removes the ContenuMessage
    // line altogether, and the two button lines go with the change of type.
    EXPECT_EQ(doc.Texte(), Classeur(autre + Lien({"NomCle=MSG", "Type=Message", "TypeMessage=MessageAttente",
                                                  "TitreMessage=Titre"})));
}

} // namespace
