#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/Pompe.h"
#include "platform/qt/QtPlatform.h"

TEST(QtPlatform, WidgetBoundaryConversion)
{
    EXPECT_EQ(plat::VersQString("\x80 \xE9"), QString::fromUtf8("\xE2\x82\xAC \xC3\xA9"));
    EXPECT_EQ(plat::DepuisQString(QString::fromUtf8("\xC5\x93\xE4\xB8\xAD")), "\x9C?");
}

TEST(QtPlatform, PostedCallsRunLaterOnTheGuiThread)
{
    int n = 0;
    plat::PosteAppel([&] { ++n; });
    EXPECT_EQ(n, 0);
    plat::TraiteMessagesEnAttente();
    EXPECT_EQ(n, 1);
}

// Every kind of message shows its title and text as given, as plain text: a name or a page's
// text that looks like markup is read as typed, never rendered.
TEST(QtPlatform, MessageBoxesShowPlainText)
{
    plat::ServiceMessagesQt boites;
    const std::string texte = "<b>Nom</b> & <img src=\"x\"> \xE9t\xE9";
    const std::function<void()> messages[] = {
        [&] { boites.Information("Titre <i>1</i>", texte); },
        [&] { boites.Avertissement("Titre <i>1</i>", texte); },
        [&] { boites.Erreur("Titre <i>1</i>", texte); },
        [&] { EXPECT_FALSE(boites.Question("Titre <i>1</i>", texte)); },
        [&] { EXPECT_EQ(boites.QuestionAnnulable("Titre <i>1</i>", texte), plat::ReponseQuestion::Annuler); },
    };
    for (const auto& message : messages) {
        bool vue = false;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr) << "no message box on screen";
            vue = true;
            EXPECT_EQ(boite->windowTitle(), QStringLiteral("Titre <i>1</i>"));
            EXPECT_EQ(boite->text(), QString::fromUtf8("<b>Nom</b> & <img src=\"x\"> \u00e9t\u00e9"));
            EXPECT_EQ(boite->textFormat(), Qt::PlainText);
            boite->reject();
        });
        message();
        EXPECT_TRUE(vue);
    }
}

// A page's text as the program's messages show it: one kind of line end, no control
// characters, and bounded in characters and lines, the cut marked.
TEST(QtPlatform, OutsideTextIsBoundedAndTidied)
{
    struct Cas {
        QString texte;
        int caracteres, lignes;
        QString attendu;
    };
    const QString points(QChar(0x2026));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");   // two UTF-16 units
    const Cas cas[] = {
        {"Supprimer ?", 2000, 30, "Supprimer ?"},
        {"a\r\nb\rc\nd", 2000, 30, "a\nb\nc\nd"},
        {QStringLiteral("a\tb\x01" "c\x7F" "d") + QChar(0x2028) + "e", 2000, 30, "a b c d e"},
        {"abcdef", 6, 30, "abcdef"},
        {"abcdefg", 6, 30, "abcdef" + points},
        {"ab" + emoji + "cd", 3, 30, "ab" + points},
        {"ab" + emoji + "cd", 4, 30, "ab" + emoji + points},
        {"1\n2\n3", 2000, 3, "1\n2\n3"},
        {"1\n2\n3\n4\n5", 2000, 3, "1\n2\n3" + points},
        {"1\r\n2\r\n3\r\n", 2000, 3, "1\n2\n3" + points},
        {"", 2000, 30, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        EXPECT_EQ(plat::TexteExterieurBorne(c.texte, c.caracteres, c.lignes), c.attendu);
    }
}
