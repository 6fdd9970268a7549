// The function-wizard frame driven as a user would: argument buttons opening nested formula
// editors, the refusals of "Ok", optional arguments, a wizard's own controls, and the editor's
// dispatch to a registered wizard.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "../EnvironnementFormules.h"
#include "AideDialoguesFormules.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "formula/TextesDialogues.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/FFmlAssistant.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "support/EnfantNomme.h"

using namespace plat::litteraux;

namespace {

// Each row gives a button's object name, its caption and the message shown when the argument is
// missing. The optional fourth field is the text the argument starts with.
constexpr TArgumentAssistant ArgumentsAbs[] = {
    {"btnChaineAConvertir", "Chaîne à convertir"_ansi, "Chaîne à convertir obligatoire"_ansi},
};
// The description holds the window's object name, its title, the call prefix and the argument
// table. The frame builds itself from these, so this wizard needs no class of its own.
constexpr TDescriptionAssistant Abs{"TFenFmlAbs", "Assistant valeur absolue"_ansi, "#Abs[", ArgumentsAbs};

// The first argument is mandatory. The other two have no message and start at "1", so the user can
// leave them alone: with 'ABCDEF' typed for the first and the length hidden, the result is
// 'ABCDEF';1.
constexpr TArgumentAssistant ArgumentsExtrait[] = {
    {"btnChaineATraiter", "Chaîne à traiter"_ansi, "Chaîne à traiter obligatoire"_ansi},
    {"btnPosition", "Position de départ pour l'extraction"_ansi, {}, "1"},
    {"btnLongueur", "Longueur à extraire"_ansi, {}, "1"},
};
constexpr TDescriptionAssistant Extrait{"TFenFmlExtrait", "Assistant Extrait"_ansi, "#Extrait[", ArgumentsExtrait};

constexpr TArgumentAssistant ArgumentsArrondi[] = {
    {"btnChaineATraiter", "Valeur numérique à traiter"_ansi, "Valeur numérique obligatoire"_ansi},
};
constexpr TDescriptionAssistant Arrondi{"TFenFmlArrondi", "Assistant Arrondi"_ansi, "#Arrondi[", ArgumentsArrondi};

// A wizard with an optional argument: the length is written only while the box is checked.
class FenExtrait : public TFenFmlAssistant {
public:
    // Hiding an argument's button is what takes the argument out of the returned text. The box
    // therefore just switches the button's visibility, and this class needs no Compose of its own.
    FenExtrait(QWidget* proprietaire, std::string* retour) : TFenFmlAssistant(proprietaire, retour, Extrait)
    {
        cacLongueurExtraite = new QCheckBox(plat::VersQString("Saisir une longueur spécifique"_ansi));
        ZoneControles->addWidget(cacLongueurExtraite);
        // The box starts unchecked and toggled fires on a change, so the first hiding has to be
        // done by hand. Without it the length would be written although the box is unchecked.
        BoutonArgument("btnLongueur")->setVisible(false);
        connect(cacLongueurExtraite, &QCheckBox::toggled, this,
                [this](bool coche) { BoutonArgument("btnLongueur")->setVisible(coche); });
    }
    QCheckBox* cacLongueurExtraite;
};

// A wizard with a typed value after its argument, checked after it.
class FenArrondi : public TFenFmlAssistant {
public:
    // The three zone lists default to null, so the same class serves the tests that open it alone
    // and the one that checks the lists reach the nested editor.
    FenArrondi(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesEcran = nullptr,
               const TListeTabStrings* zonesBDD = nullptr, const TListeStrings* zonesAscii = nullptr)
        : TFenFmlAssistant(proprietaire, retour, Arrondi, zonesEcran, zonesBDD, zonesAscii)
    {
        edtPrecision = new QLineEdit;
        ZoneControles->addWidget(edtPrecision);
    }
    QLineEdit* edtPrecision;

protected:
    // Adds the typed precision after the arguments of the table. Calling the base first fixes two
    // orders at once: the text reads "28.126;2", and a missing number is reported before a missing
    // precision.
    void Compose(TCompositionAppel& appel) override
    {
        TFenFmlAssistant::Compose(appel);
        appel.Ajoute(plat::DepuisQString(edtPrecision->text()), "Précision obligatoire"_ansi);
    }
};

// Answers the next nested formula editor: checks the text it opens on, then types `texte` and
// presses OK (or Annuler when `ok` is false).
void RepondEditeur(std::string ouvertSur, QString texte, bool ok = true)
{
    // The answer is prepared before the click that opens the editor, because a modal window holds
    // the caller until it closes. The lambda copies its captures since it runs after this function
    // has returned.
    QuandModal<TDlgFormule>([=](TDlgFormule& e) {
        EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->text()), ouvertSur);
        vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText(texte);
        (ok ? vttest::Enfant<QPushButton>(e, "btnOK") : vttest::Enfant<QPushButton>(e, "btnAnnuler"))->click();
    });
}

} // namespace

TEST(FenFmlAssistant, CadreDecritParSaTable)
{
    MessagesFormules messages;
    std::string retour;
    TFenFmlAssistant w(nullptr, &retour, Abs);
    w.show();
    EXPECT_EQ(w.objectName(), "TFenFmlAbs");
    EXPECT_EQ(w.windowTitle(), plat::VersQString("Assistant valeur absolue"_ansi));
    EXPECT_EQ(vttest::Enfant<QWidget>(w, "PanneauCentral")->objectName(), "PanneauCentral");
    ASSERT_EQ(w.NombreArguments(), 1);
    EXPECT_EQ(w.BoutonArgument(0), w.BoutonArgument("btnChaineAConvertir"));
    EXPECT_EQ(w.BoutonArgument(0)->text(), plat::VersQString("Chaîne à convertir"_ansi));
    // An index past the last argument gives null, so a loop may stop on it.
    EXPECT_EQ(w.BoutonArgument(1), nullptr);
    EXPECT_EQ(vttest::Enfant<QPushButton>(w, "btnOK")->text(), "Ok");
    EXPECT_EQ(vttest::Enfant<QPushButton>(w, "btnAnnuler")->text(), "Annuler");
    // The window was built without an owner, so there is no opening editor to report.
    EXPECT_EQ(w.EditeurOuvrant(), nullptr);

    // "Ok" before any argument: the message, and the window stays open.
    vttest::Enfant<QPushButton>(w, "btnOK")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Information);
    EXPECT_EQ(messages.messages[0].titre, textes::dialoguesfml::TitreApplication);
    EXPECT_EQ(messages.messages[0].texte, "Chaîne à convertir obligatoire"_ansi);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(retour, "");

    // The argument written; an editor closed with Annuler keeps it; the next visit opens on it.
    RepondEditeur("", "{MONTANT};x]");
    // The value holds a ";" and a "]" on purpose: argument text is kept exactly as typed, even
    // when it contains the characters that delimit a call.
    w.BoutonArgument(0)->click();
    RepondEditeur("{MONTANT};x]", "autre", false);
    w.BoutonArgument(0)->click();
    RepondEditeur("{MONTANT};x]", QString::fromUtf8("{MONTANT};'é']"));
    w.BoutonArgument(0)->click();
    vttest::Enfant<QPushButton>(w, "btnOK")->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Still the single message of the first, refused "Ok"; the accepted one showed nothing.
    EXPECT_EQ(messages.messages.size(), 1u);
    // The wizard returns the arguments alone, without "#Abs[" or a closing bracket. The final "]"
    // here was typed by the user, and é has become the single byte \xE9.
    EXPECT_EQ(retour, "{MONTANT};'\xE9']");
}

TEST(FenFmlAssistant, ArgumentOptionnelEtControlesPropres)
{
    MessagesFormules messages;
    std::string retour;
    {
        FenExtrait w(nullptr, &retour);
        w.show();
        // isHidden reads the button's own hidden state, whereas isVisible would also depend on the
        // windows around it.
        EXPECT_TRUE(w.BoutonArgument("btnLongueur")->isHidden());
        RepondEditeur("", "'ABCDEF'");
        w.BoutonArgument(0)->click();
        vttest::Enfant<QPushButton>(w, "btnOK")->click();
        // The position was never opened and contributes its starting "1". The length is skipped
        // with its separator, so no trailing ";" appears.
        EXPECT_EQ(retour, "'ABCDEF';1");
    }
    {
        FenExtrait w(nullptr, &retour);
        w.show();
        RepondEditeur("", "'ABCDEF'");
        w.BoutonArgument(0)->click();
        w.cacLongueurExtraite->click();
        EXPECT_FALSE(w.BoutonArgument("btnLongueur")->isHidden());
        // Once shown, the length opens on its starting "1" from the table; the typed -1 replaces
        // it.
        RepondEditeur("1", "-1");
        w.BoutonArgument("btnLongueur")->click();
        vttest::Enfant<QPushButton>(w, "btnOK")->click();
        EXPECT_EQ(retour, "'ABCDEF';1;-1");
    }
    FenArrondi w(nullptr, &retour);
    w.show();
    // Both values are missing here, yet one message is expected: checking stops at the first
    // missing value. The second "Ok" below, with the number filled in, gives the message about the
    // precision, hence two in all.
    vttest::Enfant<QPushButton>(w, "btnOK")->click();
    RepondEditeur("", "28.126");
    w.BoutonArgument(0)->click();
    vttest::Enfant<QPushButton>(w, "btnOK")->click();
    EXPECT_TRUE(w.isVisible());
    Tape(w.edtPrecision, "2");
    vttest::Enfant<QPushButton>(w, "btnOK")->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(retour, "28.126;2");
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].texte, "Valeur numérique obligatoire"_ansi);
    EXPECT_EQ(messages.messages[1].texte, "Précision obligatoire"_ansi);
}

TEST(FenFmlAssistant, AnnulerEtEchapNeRendentRien)
{
    for (const bool echap : {false, true}) {
        SCOPED_TRACE(echap);
        std::string retour = "avant";
        TFenFmlAssistant w(nullptr, &retour, Abs);
        w.show();
        RepondEditeur("", "{A}");
        w.BoutonArgument(0)->click();
        // Escape is sent to the argument button rather than the window, so it must travel up to
        // the dialog to close it.
        if (echap)
            Touche(w.BoutonArgument(0), Qt::Key_Escape);
        else
            vttest::Enfant<QPushButton>(w, "btnAnnuler")->click();
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(retour, "avant");
    }
}

TEST(FenFmlAssistant, EditeurOuvreLAssistantInscrit)
{
    EnvironnementFormules env;
    TListeTabStrings zonesEcran, zonesBDD;
    zonesEcran.AjouteLigne("MONTANT", "Saisie");
    zonesBDD.AjouteLigne("CLIENT.CA", "N");
    TListeStrings ascii;
    ascii.Ajoute("COL1");
    TStructureQRB document;
    document.ChargeTexte("[tpl_traitement]\r\n    [tpl_contexte]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    // The two blocks are later compared by address in the nested editor, so it must receive these
    // same objects and not equal ones.
    TtplBlocQRB* traitement = document.TrouveBloc("tpl_traitement", 0);
    TtplBlocQRB* contexte = traitement->ChercheBloc("tpl_contexte", true);

    std::string formule;
    TDlgFormule editeur(nullptr, &formule, &zonesEcran, &zonesBDD, &ascii);
    editeur.BlocTraitement = traitement;
    editeur.BlocContexte = contexte;
    editeur.ModeStyle = true;
    // The factory is found by the call prefix, bracket included. It receives the opening editor,
    // which becomes the wizard's owner and supplies the zone lists, and the string the wizard must
    // fill.
    InscritAssistant("#Arrondi[", [](TDlgFormule& e, std::string* retour) -> plat::TDialogueBase* {
        return new FenArrondi(&e, retour, e.DonneZonesEcran(), e.DonneZonesBDD(), e.DonneZonesAscii());
    });

    // Annuler: nothing inserted, the piece stays for another try.
    std::string piece = "#Arrondi[";
    QuandModal<FenArrondi>([](FenArrondi& w) { vttest::Enfant<QPushButton>(w, "btnAnnuler")->click(); });
    EXPECT_EQ(OuvreAssistant(editeur, piece), ResultatAssistant::Annule);
    EXPECT_EQ(piece, "#Arrondi[");
    // Escape in the wizard cancels the wizard only; the editor under it stays open.
    editeur.show();
    QuandModal<FenArrondi>([](FenArrondi& w) { Touche(w.edtPrecision, Qt::Key_Escape); });
    EXPECT_EQ(OuvreAssistant(editeur, piece), ResultatAssistant::Annule);
    EXPECT_TRUE(editeur.isVisible());
    EXPECT_EQ(piece, "#Arrondi[");

    // The nested editor gets the lists and the opening editor's step, context and style settings.
    QuandModal<FenArrondi>([&](FenArrondi& w) {
        EXPECT_EQ(w.EditeurOuvrant(), &editeur);
        // This second handler is set from inside the first, just before the click that opens the
        // nested editor. The two modal windows are thus answered from the outside in.
        QuandModal<TDlgFormule>([&](TDlgFormule& e) {
            EXPECT_NE(&e, &editeur);
            EXPECT_EQ(e.BlocTraitement, traitement);
            EXPECT_EQ(e.BlocContexte, contexte);
            EXPECT_TRUE(e.ModeStyle);
            EXPECT_EQ(e.DonneZonesEcran(), &zonesEcran);
            EXPECT_EQ(e.DonneZonesBDD(), &zonesBDD);
            EXPECT_EQ(e.DonneZonesAscii(), &ascii);
            vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText("{MONTANT}");
            vttest::Enfant<QPushButton>(e, "btnOK")->click();
        });
        w.BoutonArgument(0)->click();
        w.edtPrecision->setText("2");
        vttest::Enfant<QPushButton>(w, "btnOK")->click();
    });
    EXPECT_EQ(OuvreAssistant(editeur, piece), ResultatAssistant::Ok);
    // The piece is put together from its prefix, the returned text and a closing bracket:
    // "#Arrondi[" + "{MONTANT};2" + "]".
    EXPECT_EQ(piece, "#Arrondi[{MONTANT};2]");

    // Cube values: the returned measure is quoted.
    InscritAssistant("#Total[", [](TDlgFormule& e, std::string* retour) -> plat::TDialogueBase* {
        *retour = "MESURE";
        return new TFenFmlAssistant(&e, retour, Abs);
    });
    editeur.ModeAgregats = true;
    piece = "#Total[";
    // done() closes the window without going through "Ok", so the mandatory argument isn't checked
    // and the MESURE written by the factory stays as the result.
    QuandModal<TFenFmlAssistant>([](TFenFmlAssistant& w) { w.done(QDialog::Accepted); });
    EXPECT_EQ(OuvreAssistant(editeur, piece), ResultatAssistant::Ok);
    EXPECT_EQ(piece, "#Total['MESURE']");

    // No wizard: the piece is left to the editor.
    piece = "#Arrondi";
    // The prefix is matched with its bracket: "#Arrondi" alone finds no wizard although
    // "#Arrondi[" is still registered.
    EXPECT_EQ(OuvreAssistant(editeur, piece), ResultatAssistant::SansAssistant);
    // Registrations outlast the editor, so they are withdrawn here. It also lets the next lines
    // check that a withdrawn prefix behaves like an unknown one and leaves the piece as it was.
    RetireAssistant("#Arrondi[");
    RetireAssistant("#Total[");
    piece = "#Arrondi[";
    EXPECT_EQ(OuvreAssistant(editeur, piece), ResultatAssistant::SansAssistant);
    EXPECT_EQ(piece, "#Arrondi[");
}

TEST(FenFmlAssistant, FormuleEcranOrdinaire)
{
    EnvironnementFormules env;
    std::string formule;
    TDlgFormule editeur(nullptr, &formule);
    // The answer depends on the current structure as well as on the editor. It is false before one
    // is set, true on a step with TypeTraitement=2, and false again once the editor is in
    // fixed-filter mode.
    EXPECT_FALSE(FormuleEcranOrdinaire(editeur));
    TStructureQRB document;
    document.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                         "[/tpl_traitement]\r\n");
    StructureQRBCourante = &document;
    EXPECT_TRUE(FormuleEcranOrdinaire(editeur));
    editeur.ModeFiltreFixe = true;
    EXPECT_FALSE(FormuleEcranOrdinaire(editeur));
}

TEST(FenFmlAssistant, AppelInsereAuCurseurParLEditeur)
{
    EnvironnementFormules env;
    InscritAssistant("#Arrondi[", [](TDlgFormule& e, std::string* retour) -> plat::TDialogueBase* {
        return new FenArrondi(&e, retour);
    });
    std::string formule = "{A} * 2";
    TDlgFormule editeur(nullptr, &formule);
    editeur.show();
    // Position 4 lies just after "{A} ", so the call must land before the "*".
    editeur.PositionneCurseur(4);
    editeur.ElementAInserer = "#Arrondi[";
    // Annuler: nothing inserted, the piece kept so that "Ajouter" reopens the same wizard, empty.
    QuandModal<FenArrondi>([](FenArrondi& w) { vttest::Enfant<QPushButton>(w, "btnAnnuler")->click(); });
    editeur.InsereElement();
    EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QsciScintilla>(editeur, "AdvMemo1")->text()), "{A} * 2");
    EXPECT_EQ(editeur.ElementAInserer, "#Arrondi[");
    QuandModal<FenArrondi>([](FenArrondi& w) {
        EXPECT_EQ(w.edtPrecision->text(), "");
        QuandModal<TDlgFormule>([](TDlgFormule& e) {
            EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->text()), "");
            vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText("{B}");
            vttest::Enfant<QPushButton>(e, "btnOK")->click();
        });
        w.BoutonArgument(0)->click();
        w.edtPrecision->setText("2");
        vttest::Enfant<QPushButton>(w, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(editeur, "btnAjouter")->click();
    EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QsciScintilla>(editeur, "AdvMemo1")->text()), "{A} #Arrondi[{B};2]* 2");
    // A successful insertion uses up the pending piece, whereas the cancelled one above kept it.
    EXPECT_EQ(editeur.ElementAInserer, "");
    // Starting at -1 shows that the call really wrote both values. The expected column is 4 for
    // the insertion point plus 15 for the length of "#Arrondi[{B};2]", which makes 19.
    int ligne = -1, indice = -1;
    vttest::Enfant<QsciScintilla>(editeur, "AdvMemo1")->getCursorPosition(&ligne, &indice);
    EXPECT_EQ(ligne, 0);
    EXPECT_EQ(indice, 19); // right after the "]"
    vttest::Enfant<QPushButton>(editeur, "btnOK")->click();
    // The caller's string receives the edited text when the editor itself is accepted.
    EXPECT_EQ(formule, "{A} #Arrondi[{B};2]* 2");
    RetireAssistant("#Arrondi[");
}
