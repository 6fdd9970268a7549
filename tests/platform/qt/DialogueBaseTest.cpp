#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/TexteAnsi.h"
#include "support/AttenteGui.h"
#include "support/EchapMaintenu.h"

#include "platform/Services.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"

using namespace plat::litteraux;

namespace {

class DialogueEssai : public plat::TDialogueBase {
public:
    DialogueEssai()
    {
        saisie = new QLineEdit(this);
        ok = new QPushButton("OK", this);
        connect(ok, &QPushButton::clicked, this, &DialogueEssai::accept);
        ConnecteModification(saisie, &QLineEdit::textChanged, [this] { ++traitements; });
    }
    void Charge(const QString& texte)
    {
        plat::TChargementDialogue chargement(*this);
        saisie->setText(texte);
    }
    QLineEdit* saisie;
    QPushButton* ok;
    int traitements = 0;
    bool accepte = false;
    int validations = 0;

protected:
    bool ValideOk() override
    {
        ++validations;
        return accepte;
    }
};

void Touche(QWidget* cible, QEvent::Type type, int touche)
{
    QKeyEvent e(type, touche, Qt::NoModifier);
    QApplication::sendEvent(cible, &e);
}

} // namespace

TEST(DialogueBase, EscapeCancelsOnReleaseFromAnyControl)
{
    DialogueEssai d;
    d.show();
    d.saisie->setFocus();
    Touche(d.saisie, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());   // the press alone does nothing
    Touche(d.saisie, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatAnnule);
    EXPECT_EQ(d.validations, 0);
}

namespace {

// The focused control of a window, or the window itself: where the keys typed there go.
QWidget* CibleClavier(QWidget* fenetre)
{
    QWidget* f = fenetre->focusWidget();
    return f ? f : fenetre;
}

// Escape as a user types it in `fenetre`: the press there, the release in the window then on top
// (`fenetre` when it is still up, else `dessous`).
void EchapDans(QWidget* fenetre, QWidget* dessous)
{
    Touche(CibleClavier(fenetre), QEvent::KeyPress, Qt::Key_Escape);
    QWidget* haut = fenetre->isVisible() ? fenetre : dessous;
    Touche(CibleClavier(haut), QEvent::KeyRelease, Qt::Key_Escape);
}

// A dialog whose OK asks a question (through the program's message service) and whose
// "Détails" opens another dialog from this one.
class DialogueQuestion : public DialogueEssai {
public:
    explicit DialogueQuestion(std::function<void(QWidget*)> ouvreEnfant = {})
    {
        details = new QPushButton("Détails"_utf8, this);
        connect(details, &QPushButton::clicked, this, [this, ouvreEnfant] {
            if (ouvreEnfant)
                ouvreEnfant(this);
        });
    }
    QPushButton* details;
    std::vector<bool> reponses;

protected:
    bool ValideOk() override
    {
        reponses.push_back(plat::Messages().Question("Question", "Conserver ce nom ?"));
        return reponses.back();
    }
};

struct CasFenetre {
    const char* quoi;
    std::function<void(QWidget*)> ouvreEnfant;   // from "Détails", or none
    std::function<void(DialogueQuestion&)> ouvre;  // the user's gesture that opens the window
    std::vector<bool> reponses;                    // the questions' answers
};

// The windows a dialog opens over itself, each closed by Escape.
std::vector<CasFenetre> FenetresAuDessus()
{
    return {
        {"question asked by OK", {}, [](DialogueQuestion& d) { d.ok->click(); }, {false}},
        {"dialog of the base opened from the dialog",
         [](QWidget* parent) {
             plat::TDialogueBase enfant(parent);
             auto* saisie = new QLineEdit(&enfant);
             saisie->setFocus();
             enfant.exec();
         },
         [](DialogueQuestion& d) { d.details->click(); },
         {}},
        {"plain dialog opened from the dialog",
         [](QWidget* parent) { QInputDialog::getText(parent, "Nom", "Nom :"); },
         [](DialogueQuestion& d) { d.details->click(); },
         {}},
        {"pop-up of a drop-down list",
         {},
         [](DialogueQuestion& d) {
             auto* liste = new QComboBox(&d);
             liste->addItems({"un", "deux"});
             liste->show();
             liste->setFocus();
             liste->showPopup();
         },
         {}},
        {"window closed by an Escape shortcut",
         [](QWidget* parent) {
             QWidget fenetre(parent, Qt::Window);
             fenetre.setWindowModality(Qt::ApplicationModal);
             QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), &fenetre), &QShortcut::activated,
                              &fenetre, &QWidget::close);
             (new QLineEdit(&fenetre))->setFocus();
             fenetre.show();
             fenetre.activateWindow();
             while (fenetre.isVisible())
                 QApplication::processEvents(QEventLoop::WaitForMoreEvents);
         },
         [](DialogueQuestion& d) { d.details->click(); },
         {}},
    };
}

} // namespace

// Escape answers the window it is pressed in, never the dialog beneath: a question asked by OK
// (answered No, the dialog kept), a dialog opened from this one (of the program's base, or a
// plain one that closes on the press), a drop-down list's pop-up. The release that follows lands
// in the dialog and does nothing there; a later Escape in the dialog still cancels it.
TEST(DialogueBase, EscapeClosesOnlyTheWindowItIsPressedIn)
{
    plat::ServiceMessagesQt boites;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&boites);
    for (const CasFenetre& c : FenetresAuDessus()) {
        SCOPED_TRACE(c.quoi);
        DialogueQuestion d(c.ouvreEnfant);
        d.show();
        d.saisie->setFocus();
        QWidget* ferme = nullptr;
        bool fermee = false;
        vttest::QuandAuDessus quand(&d, [&](QWidget* w) {
            ferme = w;
            EchapDans(w, &d);
            fermee = !w->isVisible();
        });
        c.ouvre(d);
        ASSERT_TRUE(vttest::Attends([&quand] { return quand.vu; })) << "the other window up";
        EXPECT_TRUE(fermee) << ferme->metaObject()->className() << " still up after Escape";
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.reponses, c.reponses);   // Escape on the question answers No
        // Escape typed in the dialog itself still cancels it.
        EchapDans(&d, &d);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatAnnule);
    }
}

// Escape held down (key repeat) is one press: it closes the window it was pressed in, and only
// that one; the dialog beneath and the one beneath it stay with their entries. Held in the dialog
// itself, it cancels that dialog once, on its release, and nothing beneath.
TEST(DialogueBase, HeldEscapeClosesOnlyTheWindowItIsPressedIn)
{
    plat::ServiceMessagesQt boites;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&boites);
    for (const bool marques : {true, false}) {
        for (const CasFenetre& c : FenetresAuDessus()) {
            SCOPED_TRACE(std::string(c.quoi) + (marques ? ", repeats marked" : ", repeats told by their times"));
            DialogueEssai dessous;
            dessous.show();
            dessous.saisie->setText("saisie dessous");
            DialogueQuestion d(c.ouvreEnfant);
            d.setParent(&dessous, d.windowFlags());
            d.show();
            d.saisie->setFocus();
            d.saisie->setText("saisie");
            bool fermee = false;
            vttest::QuandAuDessus quand(&d, [&](QWidget* w) {
                vttest::EchapMaintenu(w, 12, marques);
                fermee = !w->isVisible();
            });
            c.ouvre(d);
            ASSERT_TRUE(vttest::Attends([&quand] { return quand.vu; })) << "the other window up";
            EXPECT_TRUE(fermee) << "the window Escape was pressed in still up";
            EXPECT_TRUE(d.isVisible()) << "the dialog beneath closed by the held Escape";
            EXPECT_TRUE(dessous.isVisible()) << "the dialog two levels beneath closed by the held Escape";
            EXPECT_EQ(d.reponses, c.reponses);
            EXPECT_EQ(d.saisie->text(), "saisie");
            EXPECT_EQ(dessous.saisie->text(), "saisie dessous");
            // Held in the dialog itself: that dialog only, once.
            vttest::EchapMaintenu(&d, 12, marques);
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatAnnule);
            EXPECT_TRUE(dessous.isVisible());
            dessous.reject();
        }
    }
}

// Return held down in a dialog presses its OK once: the question that OK asks stays up through
// the repeats, for the user to read and answer, and the repeats that follow in the dialog ask
// nothing again. In a text that takes lines, each repeat is one more line.
TEST(DialogueBase, HeldReturnAnswersNoQuestionTheUserHasNotSeen)
{
    plat::ServiceMessagesQt boites;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&boites);
    for (const bool marques : {true, false}) {
        SCOPED_TRACE(marques ? "repeats marked" : "repeats told by their times");
        DialogueQuestion d;
        d.show();
        d.saisie->setFocus();
        bool questionRestee = false;
        vttest::QuandAuDessus quand(&d, [&](QWidget* question) {
            vttest::RepetitionsTouche(question, Qt::Key_Return, 12, marques);
            questionRestee = question->isVisible();
            // The user answers: Escape, "Non".
            vttest::EnvoieTouche(question, Qt::Key_Escape, QEvent::KeyPress, false, 200000);
            vttest::EnvoieTouche(question, Qt::Key_Escape, QEvent::KeyRelease, false, 200050);
        });
        vttest::EnvoieTouche(&d, Qt::Key_Return, QEvent::KeyPress, false, 100000);
        ASSERT_TRUE(quand.vu) << "the question OK asks";
        vttest::RepetitionsTouche(&d, Qt::Key_Return, 12, marques, 300000);
        vttest::EnvoieTouche(&d, Qt::Key_Return, QEvent::KeyRelease, false, 301000);
        EXPECT_TRUE(questionRestee) << "the question answered by the held Return";
        EXPECT_EQ(d.reponses, std::vector<bool>{false});
        EXPECT_TRUE(d.isVisible());

        auto* texte = new QPlainTextEdit(&d);
        texte->show();
        texte->setFocus();
        vttest::EnvoieTouche(&d, Qt::Key_Return, QEvent::KeyPress, false, 500000);
        vttest::RepetitionsTouche(&d, Qt::Key_Return, 5, marques, 500500);
        vttest::EnvoieTouche(&d, Qt::Key_Return, QEvent::KeyRelease, false, 501000);
        EXPECT_EQ(texte->toPlainText(), QString(6, QLatin1Char('\n')));
        EXPECT_EQ(d.reponses.size(), 1u);
        d.reject();
    }
}

// A press elsewhere followed by presses and releases here: only the Escape pressed here counts.
TEST(DialogueBase, EscapeReleasedWithoutItsPressDoesNothing)
{
    DialogueEssai d;
    QLineEdit ailleurs;
    d.show();
    ailleurs.show();
    Touche(&ailleurs, QEvent::KeyPress, Qt::Key_Escape);
    Touche(d.saisie, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    Touche(d.saisie, QEvent::KeyPress, Qt::Key_Escape);
    Touche(&ailleurs, QEvent::KeyPress, Qt::Key_Escape);   // the press moved to another window
    Touche(d.saisie, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    Touche(d.saisie, QEvent::KeyPress, Qt::Key_Escape);
    Touche(d.saisie, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST(DialogueBase, RefusedOkKeepsTheDialogOpen)
{
    DialogueEssai d;
    d.show();
    d.ok->click();
    EXPECT_TRUE(d.isVisible());
    d.accepte = true;
    d.ok->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(d.validations, 2);

    DialogueEssai p;
    p.show();
    p.Precedent();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.result(), plat::TDialogueBase::ResultatAbandon);
}

TEST(DialogueBase, LoadingFiresNoModificationHandler)
{
    DialogueEssai d;
    d.Charge("valeur lue");
    EXPECT_EQ(d.traitements, 0);
    EXPECT_FALSE(d.Modifie());
    EXPECT_FALSE(d.EnChargement());
    d.saisie->setText("saisie");   // as the user types
    EXPECT_EQ(d.traitements, 1);
    EXPECT_TRUE(d.Modifie());
}

namespace {

// A form whose first button after the inputs opens another window, as a "Détails…" would.
class Formulaire : public plat::TDialogueBase {
public:
    explicit Formulaire(bool okSansRetour = false, bool autreParDefaut = false)
    {
        auto* page = new QVBoxLayout(this);
        nom = new QLineEdit;
        details = new QPushButton("Détails"_utf8);
        coche = new QCheckBox("Coche");
        choix = new QRadioButton("Choix");
        liste = new QComboBox;
        liste->addItems({"un", "deux"});
        elements = new QListWidget;
        elements->addItems({"a", "b"});
        memo = new QPlainTextEdit;
        ok = new QPushButton("Ok");
        ok->setObjectName("btnOk");
        annuler = new QPushButton("Annuler");
        for (QWidget* w : std::initializer_list<QWidget*>{nom, details, coche, choix, liste, elements, memo, ok, annuler})
            page->addWidget(w);
        connect(details, &QPushButton::clicked, this, [this] { ++ouvertures; });
        connect(ok, &QPushButton::clicked, this, &Formulaire::accept);
        connect(annuler, &QPushButton::clicked, this, &Formulaire::reject);
        if (okSansRetour)
            ok->setAutoDefault(false);
        if (autreParDefaut)
            details->setDefault(true);
        nom->setFocus();
    }
    // Shows the dialog active, the focus on `w`, and presses Return there.
    void Retour(QWidget* w)
    {
        show();
        activateWindow();
        EXPECT_TRUE(vttest::Attends([this] { return isActiveWindow(); })) << "the dialog active";
        w->setFocus();
        Touche(w, QEvent::KeyPress, Qt::Key_Return);
        Touche(w, QEvent::KeyRelease, Qt::Key_Return);
    }
    QLineEdit* nom;
    QPushButton* details;
    QCheckBox* coche;
    QRadioButton* choix;
    QComboBox* liste;
    QListWidget* elements;
    QPlainTextEdit* memo;
    QPushButton* ok;
    QPushButton* annuler;
    int ouvertures = 0;
};

} // namespace

// Return presses OK from every input that does not take Return itself, never the first button
// after the focus; a multi-line text takes its line break; a focused button presses itself.
TEST(DialogueBase, ReturnPressesOkFromEveryInput)
{
    const std::vector<std::pair<const char*, QWidget* (*)(Formulaire&)>> entrees{
        {"line edit", [](Formulaire& f) -> QWidget* { return f.nom; }},
        {"check box", [](Formulaire& f) -> QWidget* { return f.coche; }},
        {"radio", [](Formulaire& f) -> QWidget* { return f.choix; }},
        {"drop-down list", [](Formulaire& f) -> QWidget* { return f.liste; }},
        {"list", [](Formulaire& f) -> QWidget* { return f.elements; }},
    };
    for (const auto& [quoi, controle] : entrees) {
        SCOPED_TRACE(quoi);
        Formulaire d;
        d.Retour(controle(d));
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
        EXPECT_EQ(d.ouvertures, 0);
    }
    {
        Formulaire d;
        d.Retour(d.memo);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.memo->toPlainText(), "\n");
    }
    {
        Formulaire d;
        d.Retour(d.details);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.ouvertures, 1);
        d.Retour(d.annuler);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatAnnule);
    }
}

// A dialog that chose its default button, or that keeps Return off its OK, keeps its choice.
TEST(DialogueBase, ReturnKeepsTheDialogsOwnChoice)
{
    {
        Formulaire d(false, true);
        d.Retour(d.coche);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.ouvertures, 1);
    }
    {
        Formulaire d(true);
        d.Retour(d.nom);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.ok->isDefault());
    }
}

// A wizard step: OK hidden, "Précédent" before "Suivant"; Return goes forward.
TEST(DialogueBase, ReturnPressesSuivantInAWizardStep)
{
    plat::TDialogueBase d;
    auto* page = new QVBoxLayout(&d);
    auto* saisie = new QLineEdit;
    auto* precedent = new QPushButton("Précédent"_utf8);
    auto* suivant = new QPushButton("Suivant");
    suivant->setObjectName("btnSuivant");
    auto* ok = new QPushButton("OK");
    ok->setObjectName("btnOK");
    ok->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{saisie, precedent, suivant, ok})
        page->addWidget(w);
    QObject::connect(precedent, &QPushButton::clicked, &d, &plat::TDialogueBase::Precedent);
    QObject::connect(suivant, &QPushButton::clicked, &d, &plat::TDialogueBase::accept);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(vttest::Attends([&d] { return d.isActiveWindow(); })) << "the dialog active";
    saisie->setFocus();
    Touche(saisie, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
}
