// Saving the general settings tells whether config.conf was written.
#include <gtest/gtest.h>

#include <filesystem>

#include "dossier/ParamGeneraux.h"
#include "support/TestSupport.h"

namespace {

TEST(ParamGenerauxSauve, TrueWhenWrittenFalseWhenTheFileCannotBeReplaced)
{
    vttest::TempDir dir;
    TParamGeneraux param;
    param.TitreApplication = "Gestion";
    const auto config = dir / "config.conf";
    EXPECT_TRUE(param.SauveFichier(config.string()));
    EXPECT_NE(vttest::ReadBytes(config).find("TitreApplication=Gestion\r\n"), std::string::npos);

    // A folder in the file's place: nothing can be written and the failure is told.
    const auto bloque = dir / "bloque.conf";
    std::filesystem::create_directories(bloque);
    EXPECT_FALSE(param.SauveFichier(bloque.string()));
    EXPECT_TRUE(std::filesystem::is_directory(bloque));
}

} // namespace
