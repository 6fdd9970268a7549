// The component chooser: the delivered and private components listed by name, the first one
// selected, and a name present in both folders giving the private component either way.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "models/qt/FenChoixComposant.h"
#include "platform/Fichiers.h"
#include "tests/support/TestSupport.h"

namespace {

class ChoixComposant : public ::testing::Test {
protected:
    ChoixComposant()
    {
        for (const char* d : {"Systeme/Composants/contacts", "Systeme/Composants/agenda", "Prive/Composants/contacts"})
            std::filesystem::create_directories(dir / "Modeles" / d);
        ancien_ = qgetenv("VANTORTOOL_HOME");
        qputenv("VANTORTOOL_HOME", QByteArray::fromStdString(dir.str()));
    }
    ~ChoixComposant() override
    {
        if (ancien_.isEmpty())
            qunsetenv("VANTORTOOL_HOME");
        else
            qputenv("VANTORTOOL_HOME", ancien_);
    }
    vttest::TempDir dir;
    QByteArray ancien_;
};

TEST_F(ChoixComposant, ANameInBothFoldersGivesThePrivateComponent)
{
    for (int ligne : {0, 1, 2}) {
        std::string choisi;
        TFenChoixComposant f(nullptr, choisi);
        ASSERT_EQ(f.lstComposants->count(), 3);
        EXPECT_EQ(f.lstComposants->item(1)->text(), "contacts");
        EXPECT_EQ(f.lstComposants->item(2)->text(), "contacts");
        EXPECT_EQ(f.lstComposants->currentRow(), 0);
        f.lstComposants->setCurrentRow(ligne);
        f.btnOK->click();
        EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
        const std::string attendu = ligne == 0 ? "Systeme/Composants/agenda" : "Prive/Composants/contacts";
        EXPECT_EQ(plat::CheminNatif(choisi), plat::CheminNatif(dir.str() + "/Modeles/" + attendu)) << ligne;
    }
}

} // namespace
