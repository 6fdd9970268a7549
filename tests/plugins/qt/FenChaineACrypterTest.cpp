#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "base/Brouillage.h"
#include "plugins/qt/FenChaineACrypter.h"

namespace {

TEST(FenChaineACrypter, OkGivesTheScrambledFormAndAnEmptyTextNothing)
{
    std::string retour;
    {
        TFenChaineACrypter f(nullptr, &retour);
        f.edtChaine->setText(QStringLiteral("secret"));
        f.btnOK->click();
        EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    }
    ASSERT_EQ(retour.size(), 8u + 12u + 7u);
    EXPECT_EQ(DebrouilleAvecBourrage(retour.substr(8, 12)), "secret");

    std::string vide = "avant";
    TFenChaineACrypter f(nullptr, &vide);
    f.btnOK->click();
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(vide, "avant");
    TFenChaineACrypter g(nullptr, &vide);
    g.edtChaine->setText(QStringLiteral("x"));
    g.btnAnnuler->click();
    EXPECT_EQ(g.result(), plat::TDialogueBase::ResultatAnnule);
    EXPECT_EQ(vide, "avant");
}

} // namespace
