/*
 * Drives the string-scrambling dialog through its named child widgets and checks what reaches the
 * caller's string after OK, after OK on an empty field and after Cancel.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "base/Brouillage.h"
#include "plugins/qt/FenChaineACrypter.h"
#include "support/EnfantNomme.h"

namespace {

TEST(FenChaineACrypter, OkGivesTheScrambledFormAndAnEmptyTextNothing)
{
    std::string retour;
    {
        TFenChaineACrypter f(nullptr, &retour);
        vttest::Enfant<QLineEdit>(f, "edtChaine")->setText(QStringLiteral("secret"));
        vttest::Enfant<QPushButton>(f, "btnOK")->click();
        EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    }
    // Eight characters, then two for each of the six typed, then seven: 27 in all, so substr(8,
    // 12) is the scrambled text alone.
    ASSERT_EQ(retour.size(), 8u + 12u + 7u);
    EXPECT_EQ(DebrouilleAvecBourrage(retour.substr(8, 12)), "secret");

    std::string vide = "avant";
    TFenChaineACrypter f(nullptr, &vide);
    vttest::Enfant<QPushButton>(f, "btnOK")->click();
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(vide, "avant");
    TFenChaineACrypter g(nullptr, &vide);
    vttest::Enfant<QLineEdit>(g, "edtChaine")->setText(QStringLiteral("x"));
    vttest::Enfant<QPushButton>(g, "btnAnnuler")->click();
    EXPECT_EQ(g.result(), plat::TDialogueBase::ResultatAnnule);
    EXPECT_EQ(vide, "avant");
}

} // namespace
