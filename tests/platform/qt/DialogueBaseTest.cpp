#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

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
