// Qt's own texts in French once the program's catalogue is installed: the buttons of the
// message service's questions; and the default button of those questions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/TraductionsQt.h"

namespace {

// The button texts of the question on screen, without their shortcut marks; then answers it
// with the button that reads `reponse`.
void LitEtRepond(QStringList& textes, const QString& reponse)
{
    QTimer::singleShot(0, [&textes, reponse] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        QAbstractButton* choisi = nullptr;
        for (QAbstractButton* b : boite->buttons()) {
            const QString texte = b->text().remove(QLatin1Char('&'));
            textes << texte;
            if (texte == reponse)
                choisi = b;
        }
        if (choisi)
            choisi->click();
        else
            boite->reject();
    });
}

TEST(TraductionsQt, QuestionButtonsReadInFrench)
{
    ASSERT_TRUE(plat::InstalleTraductionsQt());
    EXPECT_TRUE(plat::InstalleTraductionsQt());
    plat::ServiceMessagesQt messages;

    QStringList textes;
    LitEtRepond(textes, QStringLiteral("Non"));
    EXPECT_EQ(messages.QuestionAnnulable("Titre", "Enregistrer ?"), plat::ReponseQuestion::Non);
    textes.sort();
    EXPECT_EQ(textes, (QStringList{"Annuler", "Non", "Oui"}));

    textes.clear();
    LitEtRepond(textes, QStringLiteral("Oui"));
    EXPECT_TRUE(messages.Question("Titre", "Continuer ?"));
    textes.sort();
    EXPECT_EQ(textes, (QStringList{"Non", "Oui"}));
}

// Return on a question answers its first button, "Oui", in both kinds of question.
TEST(TraductionsQt, ReturnAnswersYes)
{
    plat::ServiceMessagesQt messages;
    const auto entree = [] {
        QTimer::singleShot(0, [] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr) << "no question on screen";
            EXPECT_EQ(boite->defaultButton(), boite->button(QMessageBox::Yes));
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(boite, &appui);
        });
    };
    entree();
    EXPECT_TRUE(messages.Question("Suppression", "Confirmer la suppression"));
    entree();
    EXPECT_EQ(messages.QuestionAnnulable("Confirmation", "Enregistrer ?"), plat::ReponseQuestion::Oui);
}

} // namespace
