// The program's function wizards driven as a user would: arguments written in nested formula
// editors, choices clicked, values typed, "Ok"; the returned text or the refusal, per family.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../EnvironnementFormules.h"
#include "AideDialoguesFormules.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/FFmlAssistants.h"
#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "support/EnfantNomme.h"

using namespace plat::litteraux;

namespace {

using Reglages = std::function<void(TFenFmlAssistantTable&)>;

// One run of a wizard: the arguments written in order (an empty text leaves the button alone),
// the settings made in the window, and either the returned text or the one message shown.
struct Cas {
    // Matched whole against the registry's prefixes, opening bracket included, and shown in the
    // failure trace.
    std::string appel;
    // Position i goes to argument button i. Trailing arguments can simply be omitted: {"1", "2"}
    // leaves the third button of #DateComposee[ untouched.
    std::vector<QString> arguments;
    // Runs after the arguments and before "Ok". An empty function keeps the window's initial
    // choices.
    Reglages reglages;
    // Compared with the returned text when `refus` is empty; refusal cases leave it "".
    std::string attendu;
    // Empty means that the run must succeed. It is a view, so the text it refers to must outlive
    // the call to Joue.
    std::string_view refus = {};
};

// Clicks choice `element` of the group box `groupe`, where `element` is the button's id in the
// QButtonGroup found under that control. A failed assertion here leaves this helper, not the
// calling test.
void Clique(TFenFmlAssistantTable& w, std::string_view groupe, int element)
{
    auto* boutons = w.Controle(groupe)->findChild<QButtonGroup*>();
    ASSERT_NE(boutons, nullptr);
    // A real click, not setChecked, so whatever the window ties to a click also runs. The id must
    // exist in the group: QButtonGroup::button returns null for an unknown one.
    boutons->button(element)->click();
}

// Replaces the content of a line edit. The field is emptied first, so an empty `texte` is the way
// to test a cleared field.
void Saisit(TFenFmlAssistantTable& w, std::string_view edition, const QString& texte)
{
    auto* e = qobject_cast<QLineEdit*>(w.Controle(edition));
    ASSERT_NE(e, nullptr);
    e->clear();
    Tape(e, texte);
}

// Toggles the box rather than setting it: a second call on the same box would untick it again.
void Coche(TFenFmlAssistantTable& w, std::string_view nom)
{
    qobject_cast<QCheckBox*>(w.Controle(nom))->click();
}

// The combo box stays owned by the window, so the pointer is good only while `w` lives. It is null
// if the control is of another type.
QComboBox* Liste(TFenFmlAssistantTable& w, std::string_view nom)
{
    return qobject_cast<QComboBox*>(w.Controle(nom));
}

// Writes the argument of button `i` in the nested editor that it opens.
void EcritArgument(TFenFmlAssistant& w, int i, const QString& texte)
{
    // The handler has to be in place before the click below, because the click opens the nested
    // editor modally and returns only once that editor has closed.
    QuandModal<TDlgFormule>([texte](TDlgFormule& e) {
        vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText(texte);
        // "Ok" closes the nested editor, which hands its text to the wizard as argument `i`.
        vttest::Enfant<QPushButton>(e, "btnOK")->click();
    });
    w.BoutonArgument(i)->click();
}

// The wizard of a call prefix, made by the registry's factory for `editeur`.
std::unique_ptr<TFenFmlAssistantTable> Ouvre(TDlgFormule& editeur, std::string_view appel, std::string* retour)
{
    // The prefix must match exactly. The first match ends the search, so one wizard at most is
    // created.
    for (auto& [prefixe, fabrique] : AssistantsStandard())
        if (prefixe == appel) {
            // The factory returns a raw pointer whose ownership passes to the caller through the
            // unique_ptr. `retour` is where the wizard writes its text on "Ok", so it must outlive
            // the wizard.
            auto* w = dynamic_cast<TFenFmlAssistantTable*>(fabrique(editeur, retour));
            EXPECT_NE(w, nullptr) << appel;
            return std::unique_ptr<TFenFmlAssistantTable>(w);
        }
    // An unknown prefix is recorded as a failure and gives null, so a caller should test the
    // result before using it.
    ADD_FAILURE() << "no wizard for " << appel;
    return nullptr;
}

// Plays each case on a new wizard while one editor serves them all: arguments, settings, "Ok",
// then the checks for success or for refusal. A fatal assertion ends the whole list, so the cases
// after it are not played.
void Joue(const std::vector<Cas>& cas)
{
    // Declared first and therefore destroyed last, after the editor and the wizards that run
    // inside it.
    EnvironnementFormules env;
    std::string formule;
    TDlgFormule editeur(nullptr, &formule);
    for (const Cas& c : cas) {
        // All the cases fail on the same lines below; the trace tells which one it was.
        SCOPED_TRACE(c.appel + " -> " + c.attendu + std::string(c.refus));
        // One recorder per case, so that the message count starts from zero each time.
        MessagesFormules messages;
        // A marker that no case expects: it tells "nothing written" apart from "an empty text
        // written".
        std::string retour = "?";
        const auto w = Ouvre(editeur, c.appel, &retour);
        ASSERT_NE(w, nullptr);
        w->show();
        // Arguments come before settings because a setting can disable a button. Choice 1 of
        // grpType in #Contient[ disables btnChaineComplete, and a click on a disabled button does
        // nothing, so no nested editor would open for the waiting handler.
        for (int i = 0; i < static_cast<int>(c.arguments.size()); ++i)
            if (!c.arguments[static_cast<size_t>(i)].isEmpty())
                EcritArgument(*w, i, c.arguments[static_cast<size_t>(i)]);
        // Calling an empty std::function throws, hence the test for cases written with {}.
        if (c.reglages)
            c.reglages(*w);
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        if (c.refus.empty()) {
            // The streamed text is evaluated only when the expectation fails, that is when a
            // message exists, so index 0 is valid whenever it is read.
            EXPECT_TRUE(messages.messages.empty()) << messages.messages[0].texte;
            EXPECT_EQ(w->result(), QDialog::Accepted);
            EXPECT_EQ(retour, c.attendu);
        } else {
            // Exactly one message, even if several values are missing: #DateComposee[ without
            // arguments reports the day and says nothing of the month or year.
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Information);
            EXPECT_EQ(messages.messages[0].texte, c.refus);
            // After a refusal the window stays open for a correction, and the caller's string is
            // not touched.
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(retour, "?");
        }
    }
}

// Builds the commonest setting, a single choice clicked in one group.
Reglages Groupe(std::string_view nom, int element)
{
    // The name is captured as a view and read later, when the case is played; callers pass string
    // literals, which live long enough.
    return [nom, element](TFenFmlAssistantTable& w) { Clique(w, nom, element); };
}

} // namespace

// Wizards with a single argument share one scenario: title and button caption, refusal when empty,
// then success in the same window.
TEST(FenFmlAssistants, UnSeulArgument)
{
    // The message is listed per wizard because the wording differs: #Annee[ says "Date
    // obligatoire" where #DebutMois[ says "Date à formater obligatoire".
    struct Membre {
        std::string_view appel, titre, bouton, libelle, message;
    };
    const Membre membres[] = {
        {"#Abs[", "Assistant valeur absolue", "btnChaineAConvertir", "Chaîne à convertir"_ansi,
         "Chaîne à convertir obligatoire"_ansi},
        {"#Annee[", "Assistant année seule"_ansi, "btnDateAConvertir", "Date à convertir"_ansi, "Date obligatoire"},
        {"#CodeJourSemaine[", "Assistant Date code jour semaine", "btnDateAFormater", "Date à formater"_ansi,
         "Date à formater obligatoire"_ansi},
        {"#DebutMois[", "Assistant Date début mois"_ansi, "btnDateAFormater", "Date à formater"_ansi,
         "Date à formater obligatoire"_ansi},
        {"#DebutSemaine[", "Assistant Date début semaine"_ansi, "btnDateAFormater", "Date à formater"_ansi,
         "Date à formater obligatoire"_ansi},
        {"#FinMois[", "Assistant Date fin mois", "btnDateAFormater", "Date à formater"_ansi,
         "Date à formater obligatoire"_ansi},
        {"#FinSemaine[", "Assistant Date fin de semaine", "btnDateAFormater", "Date à formater"_ansi,
         "Date à formater obligatoire"_ansi},
        {"#Jour[", "Assistant Jour seul", "btnDateAConvertir", "Date à convertir"_ansi, "Date obligatoire"},
        {"#Longueur[", "Assistant Calcul de la longueur d'une chaîne"_ansi, "btnValeurAConvertir",
         "Chaîne à évaluer"_ansi, "Zone obligatoire"},
        {"#Majuscule[", "Assistant Majuscule", "btnValeurAConvertir", "Valeur à convertir"_ansi, "Zone obligatoire"},
        {"#Minuscule[", "Assistant Minuscule", "btnValeurAConvertir", "Valeur à convertir"_ansi, "Zone obligatoire"},
        {"#Mois[", "Assistant Mois seul", "btnDateAConvertir", "Date à convertir"_ansi, "Date obligatoire"},
        {"#NomPropre[", "Assistant NomPropre (Majuscule à chaque groupe de mots)"_ansi, "btnChaineAConvertir",
         "Chaîne à convertir"_ansi, "Chaîne obligatoire"_ansi},
        {"#NoSemaine[", "Assistant Date no semaine", "btnDateAFormater", "Date à formater"_ansi, "Date obligatoire"},
        {"#VersAlpha[", "Assistant Conversion vers Alpha-numérique"_ansi, "btnChaineAConvertir",
         "Chaîne à convertir"_ansi, "Chaîne à convertir obligatoire"_ansi},
        {"#VersHeure[", "Assistant VersHeure", "btnChaineAConvertir", "Nombre à convertir (en secondes)"_ansi,
         "Numérique obligatoire"_ansi},
        {"#VersNum[", "Assistant Conversion vers Numérique"_ansi, "btnChaineAConvertir", "Chaîne à convertir"_ansi,
         "Chaîne à convertir obligatoire"_ansi},
        {"#EmailValide[", "Assistant Email valide", "btnEmailAValider", "Email à contrôler"_ansi,
         "Email à contrôler obligatoire"_ansi},
    };
    EnvironnementFormules env;
    std::string formule;
    TDlgFormule editeur(nullptr, &formule);
    for (const Membre& m : membres) {
        SCOPED_TRACE(std::string(m.appel));
        MessagesFormules messages;
        // Starts empty; only the text returned by the second "Ok" is checked.
        std::string retour;
        const auto w = Ouvre(editeur, m.appel, &retour);
        ASSERT_NE(w, nullptr);
        w->show();
        // The expected texts are 8-bit strings, so they are converted before being compared with
        // what Qt holds.
        EXPECT_EQ(w->windowTitle(), plat::VersQString(m.titre));
        ASSERT_EQ(w->NombreArguments(), 1);
        ASSERT_NE(w->BoutonArgument(m.bouton), nullptr);
        EXPECT_EQ(w->BoutonArgument(m.bouton)->text(), plat::VersQString(m.libelle));
        // First "Ok" with no argument written: it must be refused without closing the window,
        // which is then completed and used again below.
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        // Fatal, since the next line reads element 0.
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte, m.message);
        EXPECT_TRUE(w->isVisible());
        // Returned as written: no quoting, no escaping.
        EcritArgument(*w, 0, "{A};x]");
        // The separator ";" and the closing "]" inside the argument come back unchanged, so the
        // wizard does not examine the text it is given.
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(retour, "{A};x]");
    }
}

// The fixed cases cover initial choices, refusals and free formats; the loops then add one case
// per choice, and Joue plays the whole list.
TEST(FenFmlAssistants, DatesEtHeures)
{
    // In the refusal cases the arguments are filled from the left until one is missing, which
    // shows the order of the checks: for #DateComposee[ day, then month, then year. The cases
    // without settings give the initial choice, such as 1 for #DateOperation[ and 7 for
    // #DateHeureOperation[.
    std::vector<Cas> cas = {
        {"#DateComposee[", {"1", "2", "2020"}, {}, "1;2;2020"},
        {"#DateComposee[", {}, {}, "", "Jour obligatoire"},
        {"#DateComposee[", {"1", "", "2020"}, {}, "", "Mois obligatoire"},
        {"#DateComposee[", {"1", "2"}, {}, "", "Année obligatoire"_ansi},
        {"#DateEcartJours[", {"{D1}", "{D2}"}, {}, "{D1};{D2}"},
        {"#DateEcartJours[", {}, {}, "", "Date 1 obligatoire"},
        {"#DateEcartJours[", {"{D1}"}, {}, "", "Date 2 obligatoire"},
        {"#DateHeureEcart[", {"a", "b"}, {}, "a;b"},
        {"#DateHeureEcart[", {"a", "b"}, Groupe("grpFormatValeurRetour", 1), "a;b;1"},
        {"#DateHeureEcart[", {"", "b"}, {}, "", "Date 1 obligatoire"},
        {"#DateOperation[", {"d", "-3"}, {}, "d;-3;1"},
        {"#DateOperation[", {}, {}, "", "Date à calculer obligatoire"_ansi},
        {"#DateOperation[", {"d"}, {}, "", "Nombre de jours à ajouter/soustraire obligatoire"_ansi},
        {"#DateHeureOperation[", {"d", "2"}, {}, "d;2;7"},
        {"#DateHeureOperation[", {"d"}, {}, "", "Nombre de jours à ajouter/soustraire obligatoire"_ansi},
        {"#HeureEcartMinutes[", {"h1", "h2"}, {}, "h1;h2"},
        {"#HeureEcartMinutes[", {}, {}, "", "Heure 1 obligatoire"},
        {"#HeureEcartMinutes[", {"h1"}, {}, "", "Heure 2 obligatoire"},
        {"#HeureOperation[", {"h", "15"}, {}, "h;15"},
        {"#HeureOperation[", {}, {}, "", "Heure à calculer obligatoire"_ansi},
        {"#HeureOperation[", {"h"}, {}, "", "Nombre de minutes à ajouter/soustraire obligatoire"_ansi},
        {"#DateFormate[", {"d"}, {}, "d;1"},
        {"#DateFormate[", {"d"},
         [](TFenFmlAssistantTable& w) {
             // Item 5 is the free format. It comes first because the format field is hidden until
             // it is chosen. The result carries code 6 and the typed format, in capitals and
             // between quotes.
             Clique(w, "grpTypeOperation", 5);
             Saisit(w, "edtFormatLibre", "jj/mm/aaaa");
         },
         "d;6;'JJ/MM/AAAA'"},
        {"#DateFormate[", {"d"}, Groupe("grpTypeOperation", 5), "", "Format obligatoire"},
        {"#DateFormate[", {}, Groupe("grpTypeOperation", 5), "", "Date à formater obligatoire"_ansi},
        {"#HeureFormate[", {"h"}, {}, "h;1"},
        {"#HeureFormate[", {"h"},
         [](TFenFmlAssistantTable& w) {
             // Same pattern for times, where the free format is item 3 and writes code 4.
             Clique(w, "grpTypeOperation", 3);
             Saisit(w, "edtFormatLibre", "hh:mm");
         },
         "h;4;'HH:MM'"},
        {"#HeureFormate[", {"h"}, Groupe("grpTypeOperation", 3), "", "Format obligatoire"},
        {"#HeureFormate[", {}, {}, "", "Heure à formater obligatoire"_ansi},
        {"#DatePeriode[", {}, {}, "", "Date à formater obligatoire"_ansi},
        {"#DebutPeriode[", {}, {}, "", "Date à formater obligatoire"_ansi},
        {"#FinPeriode[", {}, {}, "", "Date à formater obligatoire"_ansi},
    };
    // Every item of the choices, with the code it writes.
    const int codesDateFormate[] = {1, 4, 3, 2, 5, -1, 7};
    // The codes do not follow the order on screen: item 1 writes 4 and item 3 writes 2. The -1
    // skips item 5, which is refused without a typed format and has its own cases above.
    for (int i = 0; i < 7; ++i)
        if (codesDateFormate[i] > 0)
            cas.push_back({"#DateFormate[", {"d"}, Groupe("grpTypeOperation", i), "d;" + std::to_string(codesDateFormate[i])});
    // Stops at 3 because item 3, the free format, needs a typed text.
    for (int i = 0; i < 3; ++i)
        cas.push_back({"#HeureFormate[", {"h"}, Groupe("grpTypeOperation", i), "h;" + std::to_string(i + 1)});
    // Here the code is the item's position plus one: item 5 gives "d;1;6".
    for (int i = 0; i < 6; ++i)
        cas.push_back({"#DateOperation[", {"d", "1"}, Groupe("grpTypeOperation", i), "d;1;" + std::to_string(i + 1)});
    // Same rule for the units. Item 6 gives 7, the code that the window also writes when nothing
    // is clicked.
    for (int i = 0; i < 8; ++i)
        cas.push_back({"#DateHeureOperation[", {"d", "1"}, Groupe("grpTypeUnite", i), "d;1;" + std::to_string(i + 1)});
    for (int i = 0; i < 12; ++i)
        cas.push_back({"#DatePeriode[", {"d"}, Groupe("grpType", i), "d;" + std::to_string(i + 1)});
    // Start and end offer the same three choices but share one numbering, odd for the start and
    // even for the end: item 1 gives 3 for #DebutPeriode[ and 4 for #FinPeriode[.
    for (int i = 0; i < 3; ++i) {
        cas.push_back({"#DebutPeriode[", {"d"}, Groupe("grpTypeOperation", i), "d;" + std::to_string(2 * i + 1)});
        cas.push_back({"#FinPeriode[", {"d"}, Groupe("grpTypeOperation", i), "d;" + std::to_string(2 * i + 2)});
    }
    // Without any click the result equals that of item 0, so these windows open with their first
    // choice selected.
    cas.push_back({"#DatePeriode[", {"d"}, {}, "d;1"});
    cas.push_back({"#DebutPeriode[", {"d"}, {}, "d;1"});
    cas.push_back({"#FinPeriode[", {"d"}, {}, "d;2"});
    Joue(cas);
}

// Choosing the free format reveals its field, label and note and makes the window taller; leaving
// that choice undoes it.
TEST(FenFmlAssistants, FormatLibreEtHauteur)
{
    EnvironnementFormules env;
    std::string formule, retour;
    TDlgFormule editeur(nullptr, &formule);
    // Each prefix goes with the id of its free format item, 5 for dates and 3 for times.
    for (const auto& [appel, libre] : {std::pair{"#DateFormate[", 5}, std::pair{"#HeureFormate[", 3}}) {
        SCOPED_TRACE(appel);
        const auto w = Ouvre(editeur, appel, &retour);
        w->show();
        // isHidden reads the widget's own state, whereas isVisible would also depend on its
        // parents being shown.
        EXPECT_TRUE(w->Controle("edtFormatLibre")->isHidden());
        EXPECT_TRUE(w->LibelleDe("edtFormatLibre")->isHidden());
        EXPECT_TRUE(w->Controle("lblFormatLibre2")->isHidden());
        // Evaluated from left to right in integers: 465 * 374 = 173910, and 173910 / 465 = 374,
        // the reduced height expected again at the end of the loop.
        EXPECT_EQ(w->height(), 465 * 374 / 465);
        Clique(*w, "grpTypeOperation", libre);
        EXPECT_FALSE(w->Controle("edtFormatLibre")->isHidden());
        EXPECT_FALSE(w->LibelleDe("edtFormatLibre")->isHidden());
        EXPECT_FALSE(w->Controle("lblFormatLibre2")->isHidden());
        EXPECT_EQ(w->height(), 465);
        // Back to an ordinary format: the field must disappear and the height return to its first
        // value, not merely stay at 465.
        Clique(*w, "grpTypeOperation", 0);
        EXPECT_TRUE(w->Controle("edtFormatLibre")->isHidden());
        EXPECT_EQ(w->height(), 374);
    }
}

// Text and number wizards, driven through Joue. The two lambdas below build settings from plain
// values so that a case stays on a line or two.
TEST(FenFmlAssistants, ChainesEtNombres)
{
    // Writes into the edit part of the combo box, as a user typing a mask would, without selecting
    // a list item.
    const auto liste = [](std::string_view nom, const QString& texte) {
        return [nom, texte](TFenFmlAssistantTable& w) { Liste(w, nom)->setEditText(texte); };
    };
    // Types the given fields in order, then runs `suite` if there is one, for instance a choice to
    // click once the fields are filled.
    const auto saisies = [](std::vector<std::pair<std::string_view, QString>> valeurs, Reglages suite = {}) {
        // Captured by value: the setting runs inside Joue, long after the parameters of this
        // lambda are gone.
        return [valeurs, suite](TFenFmlAssistantTable& w) {
            for (const auto& [nom, texte] : valeurs)
                Saisit(w, nom, texte);
            if (suite)
                suite(w);
        };
    };
    const std::string_view traiter = "Chaîne à traiter obligatoire"_ansi;
    const std::string_view taille = "Taille maximale supérieure à 0 obligatoire"_ansi;
    // Points to note in the results: #ChaineLongueurFixe[ refuses "00" like an empty size, and
    // writes '' when no filling character is typed. With choice 1, #Contient[ writes <MULTI_USERS>
    // in place of its first argument, whether or not that was filled in. #EnleveEspaces[ adds its
    // third part, '' if nothing was typed, only for choice 1 of grpTypeCaractere.
    std::vector<Cas> cas = {
        {"#AlphaFormate[", {"{NOM}"}, liste("cboFormat", "Aa*"), "{NOM};Aa*"},
        {"#AlphaFormate[", {"{NOM}"}, {}, "", "Format obligatoire"},
        {"#AlphaFormate[", {}, liste("cboFormat", "9*"), "", "Chaine à formater obligatoire"_ansi},
        {"#Arrondi[", {"28.126"}, saisies({{"edtPrecision", "2"}}), "28.126;2"},
        {"#Arrondi[", {"28.126"}, {}, "", "Précision obligatoire"_ansi},
        {"#Arrondi[", {}, saisies({{"edtPrecision", "2"}}), "", "Valeur numérique obligatoire"_ansi},
        {"#ChaineLongueurFixe[", {"s"}, saisies({{"edtTailleMaxChaine", "10"}, {"edtCaractereRemplissage", "*"}}),
         "s;10;'*';G"},
        {"#ChaineLongueurFixe[", {"s"}, saisies({{"edtTailleMaxChaine", "10"}}, Groupe("grpCadrageChaine", 1)),
         "s;10;'';D"},
        {"#ChaineLongueurFixe[", {"s"}, {}, "", taille},
        {"#ChaineLongueurFixe[", {"s"}, saisies({{"edtTailleMaxChaine", ""}}), "", taille},
        {"#ChaineLongueurFixe[", {"s"}, saisies({{"edtTailleMaxChaine", "00"}}), "", taille},
        {"#ChaineLongueurFixe[", {}, saisies({{"edtTailleMaxChaine", "5"}}), "", traiter},
        {"#CommencePar[", {"a", "b"}, {}, "a;b"},
        {"#CommencePar[", {"", "b"}, {}, "", "Chaîne complète obligatoire"_ansi},
        {"#CommencePar[", {"a"}, {}, "", "Chaîne commence par obligatoire"_ansi},
        {"#Contient[", {"a", "b"}, {}, "a;b"},
        {"#Contient[", {"", "b"}, {}, "", "Chaîne complète obligatoire"_ansi},
        {"#Contient[", {"a"}, {}, "", "Chaîne contient par obligatoire"_ansi},
        {"#Contient[", {"a", "b"}, Groupe("grpType", 1), "<MULTI_USERS>;b"},
        {"#Contient[", {"", "b"}, Groupe("grpType", 1), "<MULTI_USERS>;b"},
        {"#EnleveEspaces[", {"s"}, {}, "s;1"},
        {"#EnleveEspaces[", {"s"}, Groupe("grpPorteeOperation", 1), "s;2"},
        {"#EnleveEspaces[", {"s"}, Groupe("grpPorteeOperation", 2), "s;3"},
        {"#EnleveEspaces[", {"s"}, Groupe("grpTypeCaractere", 1), "s;1;''"},
        {"#EnleveEspaces[", {"s"},
         [](TFenFmlAssistantTable& w) {
             // The choice must precede the typing, since it is what reveals the character field.
             Clique(w, "grpTypeCaractere", 1);
             Saisit(w, "edtTypeCaractere", "-");
         },
         "s;1;'-'"},
        {"#EnleveEspaces[", {}, {}, "", traiter},
        {"#Extrait[", {"s"}, {}, "s;1"},
        {"#Extrait[", {"s"}, [](TFenFmlAssistantTable& w) { Coche(w, "cacLongueurExtraite"); }, "s;1;1"},
        {"#Extrait[", {}, {}, "", traiter},
        {"#PurgerCaracteres[", {"s"}, saisies({{"edtCaracteresAPurger", "-."}}), "s;'-.'"},
        {"#PurgerCaracteres[", {"s"}, {}, "", "Caractères à purger obligatoire"_ansi},
        {"#PurgerCaracteres[", {}, {}, "", traiter},
        {"#Remplacer[", {"a", "b", "c"}, {}, "a;b;c"},
        {"#Remplacer[", {}, {}, "", traiter},
        {"#Remplacer[", {"a"}, {}, "", "Sous-chaîne à remplacer obligatoire"_ansi},
        {"#Remplacer[", {"a", "b"}, {}, "", "Sous-chaîne de remplacement obligatoire"_ansi},
        {"#NumeriqueFormate[", {"n"}, {}, "n;0;;;.;0;"},
        {"#NumeriqueFormate[", {"n"}, Groupe("grpFormatNumerique", 2), "n;0;%;1;.;0;"},
        {"#NumeriqueFormate[", {"n"},
         [](TFenFmlAssistantTable& w) {
             // Each control feeds one part of "n;2;\x80;0;,;1;<ESPACE>;1": decimals 2, the symbol,
             // its position 0, the decimal separator, 1 for the ticked thousands box, its
             // separator, and a last 1 for cacVideSiZero. That last part is absent when the box is
             // not ticked: the plain case ends after the empty thousands separator.
             Clique(w, "grpFormatNumerique", 1);
             // Given as a byte and converted, so the case also checks that the symbol returns as
             // the same byte.
             Saisit(w, "edtSymboleMonetaire", plat::VersQString("\x80"));
             Liste(w, "cboPositionSymbole")->setCurrentIndex(0);
             Saisit(w, "edtNombreDecimales", "2");
             Saisit(w, "edtSeparateurDecimal", ",");
             Coche(w, "cacSeparateurMilliers");
             // Item 0 of this list is written as the word <ESPACE>.
             Liste(w, "cboSeparateurMilliers")->setCurrentIndex(0);
             Coche(w, "cacVideSiZero");
         },
         "n;2;\x80;0;,;1;<ESPACE>;1"},
        {"#NumeriqueFormate[", {"n"}, Groupe("grpFormatNumerique", 1), "", "Symbole monétaire non renseigné"_ansi},
        {"#NumeriqueFormate[", {}, Groupe("grpFormatNumerique", 1), "", "Numérique à formater obligatoire"_ansi},
        {"#NumeriqueFormate[", {"n"},
         [](TFenFmlAssistantTable& w) {
             // A symbol typed under the monetary choice must not survive the change to choice 2,
             // which writes "%". The emptied boxes fall back to 0 decimals and to "." as
             // separator.
             Clique(w, "grpFormatNumerique", 1);
             Saisit(w, "edtSymboleMonetaire", "$");
             Clique(w, "grpFormatNumerique", 2);
             Saisit(w, "edtNombreDecimales", "");
             Saisit(w, "edtSeparateurDecimal", "");
         },
         "n;0;%;1;.;0;"},
    };
    Joue(cas);
}

// Checks what the returned text cannot show: which controls appear, which are enabled, and how
// tall the window is. Each block has its own wizard, destroyed at the end of the block.
TEST(FenFmlAssistants, ChainesDisposition)
{
    EnvironnementFormules env;
    // One recorder for the whole test, read at the end: none of the steps may bring up a message.
    MessagesFormules messages;
    std::string formule, retour;
    TDlgFormule editeur(nullptr, &formule);
    {
        // The length is written once its box is ticked, as edited.
        const auto w = Ouvre(editeur, "#Extrait[", &retour);
        w->show();
        EXPECT_TRUE(w->BoutonArgument("btnLongueur")->isHidden());
        EcritArgument(*w, 0, "'ABCDEF'");
        Coche(*w, "cacLongueurExtraite");
        EXPECT_FALSE(w->BoutonArgument("btnLongueur")->isHidden());
        // Length before start, on purpose: the result follows the buttons' positions, 1 then 2,
        // and not the order in which they were filled.
        EcritArgument(*w, 2, "-1");
        EcritArgument(*w, 1, "-3");
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        EXPECT_EQ(retour, "'ABCDEF';-3;-1");
    }
    {
        const auto w = Ouvre(editeur, "#Contient[", &retour);
        w->show();
        EXPECT_TRUE(w->BoutonArgument("btnChaineComplete")->isEnabled());
        // Choice 1 makes the first argument pointless, so its button is disabled; choice 0 must
        // enable it again.
        Clique(*w, "grpType", 1);
        EXPECT_FALSE(w->BoutonArgument("btnChaineComplete")->isEnabled());
        Clique(*w, "grpType", 0);
        EXPECT_TRUE(w->BoutonArgument("btnChaineComplete")->isEnabled());
    }
    {
        const auto w = Ouvre(editeur, "#EnleveEspaces[", &retour);
        w->show();
        EXPECT_TRUE(w->Controle("edtTypeCaractere")->isHidden());
        // 365 * 314 / 365 is 314 in integers, the height without the character field.
        EXPECT_EQ(w->height(), 365 * 314 / 365);
        Clique(*w, "grpTypeCaractere", 1);
        EXPECT_FALSE(w->Controle("edtTypeCaractere")->isHidden());
        EXPECT_FALSE(w->LibelleDe("edtTypeCaractere")->isHidden());
        EXPECT_EQ(w->height(), 365);
    }
    {
        // The argument shows in the memo; the mask list offers its masks.
        const auto w = Ouvre(editeur, "#AlphaFormate[", &retour);
        w->show();
        EcritArgument(*w, 0, "{NOM}");
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(w->Controle("memoAffChaine"))->toPlainText(), "{NOM}");
        EXPECT_EQ(Liste(*w, "cboFormat")->count(), 5);
        // Nothing is preselected, which is why "Ok" without a mask is refused in the
        // #AlphaFormate[ cases of ChainesEtNombres.
        EXPECT_EQ(Liste(*w, "cboFormat")->currentText(), "");
    }
    {
        // Monetary controls only for "Monétaire"; an empty decimal separator becomes "." in the box.
        const auto w = Ouvre(editeur, "#NumeriqueFormate[", &retour);
        w->show();
        EXPECT_EQ(vttest::Enfant<QPushButton>(*w, "btnOK")->text(), "OK");
        EXPECT_TRUE(w->Controle("edtSymboleMonetaire")->isHidden());
        EXPECT_TRUE(w->Controle("cboPositionSymbole")->isHidden());
        // The position already has a value, item 1, while its list is still hidden.
        EXPECT_EQ(Liste(*w, "cboPositionSymbole")->currentIndex(), 1);
        Clique(*w, "grpFormatNumerique", 1);
        EXPECT_FALSE(w->Controle("edtSymboleMonetaire")->isHidden());
        EXPECT_FALSE(w->LibelleDe("cboPositionSymbole")->isHidden());
        Clique(*w, "grpFormatNumerique", 0);
        EXPECT_TRUE(w->Controle("edtSymboleMonetaire")->isHidden());
        // The argument is required; without it "Ok" would be refused before giving a result.
        EcritArgument(*w, 0, "n");
        Saisit(*w, "edtSeparateurDecimal", "");
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        EXPECT_EQ(qobject_cast<QLineEdit*>(w->Controle("edtSeparateurDecimal"))->text(), ".");
        EXPECT_EQ(retour, "n;0;;;.;0;");
    }
    EXPECT_TRUE(messages.messages.empty());
}

namespace {

// A database description with CLIENT (NUMERO indexed, CODE unique, NOM plain, NOTE numeric) and
// ARTICLE (no indexed field).
struct BaseTest {
    // Builds the description and publishes it through the global GestionnaireBDD, where the
    // wizards find it. Keep the object alive for as long as a wizard may read it.
    BaseTest() : bdd("T")
    {
        auto client = std::make_unique<TTableBDD>("CLIENT");
        // The two last letters are type and key. "N" occurs in both columns: as a type it means
        // numeric, as a key it means not indexed.
        for (const auto& [nom, type, cle] : {std::tuple{"client.NUMERO", "N", "I"}, std::tuple{"client.CODE", "A", "U"},
                                             std::tuple{"client.NOM", "A", "N"}, std::tuple{"client.NOTE", "N", "N"}}) {
            // The field receives a plain pointer to its table. It stays valid after the table is
            // moved into `bdd.Tables`, because only the unique_ptr moves.
            auto c = std::make_unique<TChampBDD>(client.get());
            c->Nom = nom;
            c->Type = type;
            c->Cle = cle;
            client->Champs.push_back(std::move(c));
        }
        auto article = std::make_unique<TTableBDD>("ARTICLE");
        auto c = std::make_unique<TChampBDD>(article.get());
        c->Nom = "article.LIBELLE";
        article->Champs.push_back(std::move(c));
        // CLIENT goes in before ARTICLE, the reverse of alphabetical order, so that the sorting of
        // the wizard's list can be seen.
        bdd.Tables.push_back(std::move(client));
        bdd.Tables.push_back(std::move(article));
        // The global points into this object, so a copy of it would not be the published one.
        GestionnaireBDD = &bdd;
    }
    // Withdraws the pointer before `bdd` is destroyed, so that later tests do not find a dead
    // description.
    ~BaseTest() { GestionnaireBDD = nullptr; }
    TGestionnaireBDD bdd;
};

} // namespace

// Conditions, variables and counters. BaseTest is needed by the #Compteur[ cases, whose lists come
// from the database.
TEST(FenFmlAssistants, ConditionsEtCompteur)
{
    BaseTest base;
    const auto client = [](Reglages suite = {}) {
        return [suite](TFenFmlAssistantTable& w) {
            // The table must be selected first: that selection is what fills the list of fields.
            Liste(w, "cboTableCible")->setCurrentText("CLIENT");
            Liste(w, "cboChampCible")->setCurrentText("CLIENT.NUMERO");
            if (suite)
                suite(w);
        };
    };
    // A numeric return adds a fourth part, N. If the third argument is missing, '' holds its place
    // so that N keeps its position: "c;t;'';N".
    const auto numerique = [](TFenFmlAssistantTable& w) { Liste(w, "cboTypeValeurRetour")->setCurrentIndex(1); };
    const auto nom = [](QString texte) {
        return [texte](TFenFmlAssistantTable& w) { Saisit(w, "edtNomVariable", texte); };
    };
    // A counter has 6 digits unless told otherwise, and 0 or an empty box counts as 1. Prefix and
    // suffix are optional: a suffix alone leaves an empty place before it, "6;;'FR'", while a
    // prefix alone adds nothing after it.
    Joue({
        {"#Si[", {"c", "t"}, {}, "c;t"},
        {"#Si[", {"c", "t", "e"}, {}, "c;t;e"},
        {"#Si[", {"c", "t"}, numerique, "c;t;'';N"},
        {"#Si[", {"c", "t", "e"}, numerique, "c;t;e;N"},
        {"#Si[", {"", "t"}, {}, "", "Condition <Si> obligatoire"},
        {"#Si[", {"c", "", "e"}, {}, "", "Condition <Alors> obligatoire"},
        {"#DefVar[", {"12"}, nom("TOTAL"), "'TOTAL';12"},
        {"#DefVar[", {"12"}, {}, "", "Nom de la variable obligatoire"},
        {"#DefVar[", {}, nom("TOTAL"), "", "Valeur stockée obligatoire"_ansi},
        {"#Compteur[", {}, client(), "CLIENT;CLIENT.NUMERO;6"},
        {"#Compteur[", {"'VDO'", "'FR'"}, client(), "CLIENT;CLIENT.NUMERO;6;'VDO';'FR'"},
        {"#Compteur[", {"", "'FR'"}, client(), "CLIENT;CLIENT.NUMERO;6;;'FR'"},
        {"#Compteur[", {"'VDO'"}, client(), "CLIENT;CLIENT.NUMERO;6;'VDO'"},
        {"#Compteur[", {}, client([](TFenFmlAssistantTable& w) { Saisit(w, "edtNombreChiffres", "0"); }),
         "CLIENT;CLIENT.NUMERO;1"},
        {"#Compteur[", {}, client([](TFenFmlAssistantTable& w) { Saisit(w, "edtNombreChiffres", ""); }),
         "CLIENT;CLIENT.NUMERO;1"},
        {"#Compteur[", {}, client([](TFenFmlAssistantTable& w) { Saisit(w, "edtNombreChiffres", "8"); }),
         "CLIENT;CLIENT.NUMERO;8"},
        // ARTICLE, first in order, has no indexed field.
        {"#Compteur[", {}, {}, "", "Nom champ cible obligatoire"},
    });
}

// Follows one counter window through its linked lists and its message on the highest number, then
// looks at the zones handed to the argument editors.
TEST(FenFmlAssistants, CompteurListesEtMaximum)
{
    EnvironnementFormules env;
    BaseTest base;
    TStructureQRB document;
    document.ChargeTexte(QrbFormules);
    // Made current before the wizard opens, because the zones expected in the prefix editor come
    // from this document.
    StructureQRBCourante = &document;
    std::string formule, retour;
    TDlgFormule editeur(nullptr, &formule);
    auto w = Ouvre(editeur, "#Compteur[", &retour);
    w->show();
    QComboBox* tables = Liste(*w, "cboTableCible");
    QComboBox* champs = Liste(*w, "cboChampCible");
    ASSERT_EQ(tables->count(), 2);
    // First in the list although BaseTest adds it second: the tables are sorted by name.
    EXPECT_EQ(tables->itemText(0), "ARTICLE");
    EXPECT_EQ(tables->currentIndex(), 0);
    EXPECT_EQ(champs->count(), 0);
    tables->setCurrentIndex(1);
    // Of the four fields of CLIENT only the two with a key, U or I, are offered, sorted and in
    // capitals.
    ASSERT_EQ(champs->count(), 2);
    EXPECT_EQ(champs->itemText(0), "CLIENT.CODE");
    EXPECT_EQ(champs->itemText(1), "CLIENT.NUMERO");
    // No field is preselected; the user has to choose one.
    EXPECT_EQ(champs->currentIndex(), -1);
    // Choose a field, leave the table and return: the earlier choice must be forgotten, not
    // restored.
    champs->setCurrentIndex(0);
    tables->setCurrentIndex(0);
    tables->setCurrentIndex(1);
    EXPECT_EQ(champs->currentIndex(), -1);

    auto* maximum = qobject_cast<QLabel*>(w->Controle("lblMaximumPossible"));
    // Six digits, the initial value, give six nines.
    EXPECT_EQ(maximum->text(), "Compteur maximum possible : 999999 (BON)");
    EXPECT_EQ(maximum->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    auto* chiffres = qobject_cast<QLineEdit*>(w->Controle("edtNombreChiffres"));
    // Each row changes the rating: 4 digits are weak, 5 medium, and the 6 above already good. An
    // empty box counts as one digit, hence 9. Twelve digits give a number beyond 32 bits, which
    // must still be displayed whole.
    const struct {
        QString chiffres;
        std::string_view texte;
        QColor couleur;
    } niveaux[] = {
        {"4", "Compteur maximum possible : 9999 (FAIBLE) - attention le nombre de chiffres n'est pas facile à "
              "modifier sur des données existantes"_ansi, QColor(255, 0, 0)},
        {"5", "Compteur maximum possible : 99999 (MOYEN) - attention le nombre de chiffres n'est pas facile à "
              "modifier sur des données existantes"_ansi, QColor(128, 128, 0)},
        {"", "Compteur maximum possible : 9 (FAIBLE) - attention le nombre de chiffres n'est pas facile à "
             "modifier sur des données existantes"_ansi, QColor(255, 0, 0)},
        {"12", "Compteur maximum possible : 999999999999 (BON)", QColor(0, 128, 0)},
    };
    for (const auto& n : niveaux) {
        chiffres->setText(n.chiffres);
        // setText does not emit editingFinished, which a user causes by leaving the field, so the
        // signal is sent by hand.
        emit chiffres->editingFinished();
        // Compared as 8-bit text, the form in which the accented expectations are written.
        EXPECT_EQ(plat::DepuisQString(maximum->text()), n.texte);
        EXPECT_EQ(maximum->palette().color(QPalette::WindowText), n.couleur);
    }

    // Screens: the prefix editor offers the document's zones; a scanner step: the table's fields.
    QuandModal<TDlgFormule>([](TDlgFormule& e) {
        ASSERT_NE(e.DonneZonesEcran(), nullptr);
        EXPECT_EQ(e.DonneZonesBDD(), nullptr);
        EXPECT_GT(e.DonneZonesEcran()->DonneNombre(), 0);
        EXPECT_EQ(*e.DonneZonesEcran()->DonneCellule(0, 0), "A");
        // Cancelled, since only what the editor received matters here.
        vttest::Enfant<QPushButton>(e, "btnAnnuler")->click();
    });
    w->BoutonArgument("btnPrefixe")->click();
    // Built directly, because the last argument, false, selects the form used outside screens. The
    // assignment destroys the first window, so `tables`, `champs`, `maximum` and `chiffres` must
    // not be used from here on.
    w = std::make_unique<TFenFmlCompteur>(&editeur, &retour, false);
    w->show();
    Liste(*w, "cboTableCible")->setCurrentIndex(1);
    QuandModal<TDlgFormule>([](TDlgFormule& e) {
        EXPECT_EQ(e.DonneZonesEcran(), nullptr);
        ASSERT_NE(e.DonneZonesBDD(), nullptr);
        // All four fields of CLIENT, where the list of target fields keeps only the two with a
        // key.
        EXPECT_EQ(e.DonneZonesBDD()->DonneNombre(), 4);
        vttest::Enfant<QPushButton>(e, "btnAnnuler")->click();
    });
    w->BoutonArgument("btnSuffixe")->click();
}

// The names offered come from two sources: calls to #DefVar[ in the files of the open folder, and
// the variables declared in the current document.
TEST(FenFmlAssistants, VariableGlobale)
{
    EnvironnementFormules env;
    // The process number keeps simultaneous runs of the tests out of each other's folder.
    const std::filesystem::path racine =
        std::filesystem::temp_directory_path() / ("vt_var_globale_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(racine / "system" / "config" / "ecrans");
    // TOTAL is defined in both files to check that it is listed once. The second file lies in a
    // subfolder, and is the only one to define MARGE, so its presence proves that subfolders are
    // searched.
    ASSERT_TRUE(plat::EcritFichierAtomique((racine / "system/config/a.qrb").string(), "{A}=#DefVar['TOTAL';1]\r\n"));
    ASSERT_TRUE(plat::EcritFichierAtomique((racine / "system/config/ecrans/b.qrb").string(),
                                           "{B}=#DefVar['TOTAL';1]+#DefVar['MARGE';2]\r\n"));
    TDossierOuvert dossier(racine.string(), racine.parent_path().string(), "D");
    // The wizard looks for the files through this global, which must be set before the wizard
    // opens.
    DossierOuvert = &dossier;
    MessagesFormules messages;
    std::string formule, retour;
    TDlgFormule editeur(nullptr, &formule);
    {
        // No declared variable: the names of the files, each once, sorted; no column field.
        const auto w = Ouvre(editeur, "#Var[", &retour);
        w->show();
        QComboBox* noms = Liste(*w, "cboNomVariableGlobale");
        ASSERT_EQ(noms->count(), 2);
        EXPECT_EQ(noms->itemText(0), "MARGE");
        EXPECT_EQ(noms->itemText(1), "TOTAL");
        EXPECT_EQ(noms->currentText(), "");
        EXPECT_TRUE(w->Controle("edtIndexValeur")->isHidden());
        EXPECT_TRUE(w->Controle("lblInfo1")->isHidden());
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte, "Nom de la variable obligatoire");
        // A name absent from the list is accepted: the list suggests and does not restrict.
        noms->setEditText("INCONNUE");
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        EXPECT_EQ(retour, "'INCONNUE'");
    }
    TStructureQRB document;
    document.ChargeTexte("[tpl_variables_globales]\r\n    [tpl_variable_globale]\r\n        NomVariable=CLIENT\r\n"
                         "    [/tpl_variable_globale]\r\n[/tpl_variables_globales]\r\n");
    // From here on a declared variable exists, and the next windows also show the column field.
    StructureQRBCourante = &document;
    {
        const auto w = Ouvre(editeur, "#Var[", &retour);
        w->show();
        // CLIENT from the document, plus MARGE and TOTAL from the files.
        EXPECT_EQ(Liste(*w, "cboNomVariableGlobale")->count(), 3);
        EXPECT_FALSE(w->Controle("edtIndexValeur")->isHidden());
        EXPECT_FALSE(w->LibelleDe("edtIndexValeur")->isHidden());
        EXPECT_FALSE(w->Controle("lblInfo3")->isHidden());
        Liste(*w, "cboNomVariableGlobale")->setCurrentIndex(0);
        Saisit(*w, "edtIndexValeur", "CP");
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        EXPECT_EQ(retour, "'CLIENT';'CP'");
    }
    {
        const auto w = Ouvre(editeur, "#Var[", &retour);
        w->show();
        Liste(*w, "cboNomVariableGlobale")->setCurrentIndex(2);
        // The ticked box adds an unquoted 1 after the name; no column was typed, and none is
        // written.
        Coche(*w, "cacValeurRetourneeTypeNumerique");
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        EXPECT_EQ(retour, "'TOTAL';1");
    }
    // Cleared before `dossier` goes out of scope, so that the global does not outlive its target.
    DossierOuvert = nullptr;
    std::filesystem::remove_all(racine);
}

// The fields offered depend on the table named in the editor's processing step, so the test goes
// from no step, to a step without a table, to a complete one.
TEST(FenFmlAssistants, CodeBarre)
{
    EnvironnementFormules env;
    BaseTest base;
    MessagesFormules messages;
    std::string formule, retour;
    TDlgFormule editeur(nullptr, &formule);
    TStructureQRB document;
    // Step 0 names a table and its alias, step 1 is empty.
    document.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TableBDD=client AS c\r\n    [/tpl_config]\r\n"
                         "[/tpl_traitement]\r\n[tpl_traitement]\r\n[/tpl_traitement]\r\n");
    StructureQRBCourante = &document;
    // Without the step, or without the key: no field, so "Ok" is refused.
    for (TtplBlocQRB* traitement : {static_cast<TtplBlocQRB*>(nullptr), document.TrouveBloc("tpl_traitement", 1)}) {
        // Set before the wizard opens, because the list of fields is already expected to reflect
        // it then.
        editeur.BlocTraitement = traitement;
        const auto w = Ouvre(editeur, "#CodeBarre[", &retour);
        w->show();
        EXPECT_EQ(Liste(*w, "cboChampNoCodeBarre")->count(), 0);
        vttest::Enfant<QPushButton>(*w, "btnOK")->click();
        EXPECT_TRUE(w->isVisible());
    }
    // One refusal for each of the two passes.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].texte, "Nom champ numéro code barre obligatoire"_ansi);
    editeur.BlocTraitement = document.TrouveBloc("tpl_traitement", 0);
    const auto w = Ouvre(editeur, "#CodeBarre[", &retour);
    w->show();
    EXPECT_EQ(w->NombreArguments(), 0);
    QComboBox* types = Liste(*w, "cboTypeCodeBarre");
    ASSERT_EQ(types->count(), 10);
    EXPECT_EQ(types->currentText(), "ean13");
    QComboBox* champs = Liste(*w, "cboChampNoCodeBarre");
    // Only CODE and NOM, the fields of type "A": the numeric NUMERO and NOTE are left out. They
    // carry the alias c of "client AS c", in capitals, not the table's name.
    ASSERT_EQ(champs->count(), 2);
    EXPECT_EQ(champs->itemText(0), "C.CODE");
    EXPECT_EQ(champs->itemText(1), "C.NOM");
    EXPECT_EQ(champs->currentIndex(), -1);
    champs->setCurrentIndex(1);
    types->setCurrentIndex(3);
    vttest::Enfant<QPushButton>(*w, "btnOK")->click();
    // The type comes first and is quoted; the field is written bare.
    EXPECT_EQ(retour, "'code39';C.NOM");
}

// Takes the full path from the editor: the piece to insert names a wizard, the wizard runs
// modally, and its text lands in the formula.
TEST(FenFmlAssistants, EditeurOuvreLAssistantParLeNom)
{
    EnvironnementFormules env;
    // The other tests call the factories themselves; here InsereElement has to find the wizard, so
    // they must be registered first.
    InscritAssistantsStandard();
    std::string formule = "x";
    TDlgFormule editeur(nullptr, &formule);
    editeur.show();
    editeur.ElementAInserer = "#DateOperation[";
    QuandModal<TFenFmlAssistantTable>([](TFenFmlAssistantTable& w) {
        // Proves that the prefix led to the right window before it is filled in.
        EXPECT_EQ(w.objectName(), "TFenFmlDateOperation");
        EcritArgument(w, 0, "{D}");
        EcritArgument(w, 1, "-2");
        Clique(w, "grpTypeOperation", 2);
        vttest::Enfant<QPushButton>(w, "btnOK")->click();
    });
    editeur.InsereElement();
    // The editor puts the prefix before the wizard's text and "]" after it; item 2 of the choices
    // gives the 3. The initial "x" shows that the formula is extended, not replaced.
    EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QsciScintilla>(editeur, "AdvMemo1")->text()), "x#DateOperation[{D};-2;3]");
    // Cancelled: nothing inserted, the piece kept.
    editeur.ElementAInserer = "#EmailValide[";
    QuandModal<TFenFmlAssistantTable>([](TFenFmlAssistantTable& w) {
        EcritArgument(w, 0, "{MAIL}");
        // Escape is pressed after an argument has been written, to show that a filled window can
        // still be abandoned without effect.
        Touche(vttest::Enfant<QPushButton>(w, "btnOK"), Qt::Key_Escape);
    });
    editeur.InsereElement();
    EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QsciScintilla>(editeur, "AdvMemo1")->text()), "x#DateOperation[{D};-2;3]");
    EXPECT_EQ(editeur.ElementAInserer, "#EmailValide[");
}

// An argument editor opened from a wizard must work in the same context as the main editor: same
// zones, same processing step, same style mode.
TEST(FenFmlAssistants, CeQueRecoiventLesEditeursDArguments)
{
    EnvironnementFormules env;
    TListeTabStrings zonesEcran, zonesBDD;
    zonesEcran.AjouteLigne("MONTANT", "Saisie");
    zonesBDD.AjouteLigne("CLIENT.CA", "N");
    TListeStrings ascii;
    ascii.Ajoute("COL1");
    TStructureQRB document;
    document.ChargeTexte("[tpl_traitement]\r\n[/tpl_traitement]\r\n");
    std::string formule, retour;
    TDlgFormule editeur(nullptr, &formule, &zonesEcran, &zonesBDD, &ascii);
    editeur.BlocTraitement = document.TrouveBloc("tpl_traitement", 0);
    editeur.ModeStyle = true;
    // The expected list of ASCII zones varies: #DefVar[ passes none on, while the two others hand
    // over the editor's own.
    const struct {
        std::string_view appel;
        const TListeStrings* ascii;
    } cas[] = {{"#Si[", &ascii}, {"#DefVar[", nullptr}, {"#DateOperation[", &ascii}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.appel));
        const auto w = Ouvre(editeur, c.appel, &retour);
        w->show();
        QuandModal<TDlgFormule>([&](TDlgFormule& e) {
            // Pointers are compared: the nested editor must receive the very same lists, not equal
            // copies.
            EXPECT_EQ(e.DonneZonesEcran(), &zonesEcran);
            EXPECT_EQ(e.DonneZonesBDD(), &zonesBDD);
            EXPECT_EQ(e.DonneZonesAscii(), c.ascii);
            EXPECT_EQ(e.BlocTraitement, editeur.BlocTraitement);
            EXPECT_TRUE(e.ModeStyle);
            vttest::Enfant<QPushButton>(e, "btnAnnuler")->click();
        });
        w->BoutonArgument(0)->click();
    }
    // The number of units may be negative: the hint says so.
    const auto w = Ouvre(editeur, "#HeureOperation[", &retour);
    EXPECT_EQ(w->BoutonArgument("AdvGlowButton1")->toolTip(), plat::VersQString("Nombre négatif = soustraction"_ansi));
    // The hint belongs to the units button alone; the hour button has none.
    EXPECT_EQ(w->BoutonArgument("btnHeure")->toolTip(), "");
}
