#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "support/AttenteGui.h"

#include "platform/qt/DialogueBase.h"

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
        details = new QPushButton("Détails");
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
    auto* precedent = new QPushButton("Précédent");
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
