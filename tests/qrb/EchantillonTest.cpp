/*
 * Reads each .qrb file directly inside the sample dossier's config folder, writes it back and
 * expects the very same bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/qrb/EnvironnementQRB.h"
#include "tests/support/TestSupport.h"

// The sample dossier that scripts/run.sh opens holds files in the builder's own layout.
TEST(Echantillon, QrbDuDossierDeDemonstrationReecritALOctetPres)
{
    EnvironnementQRB env;
    auto dossier = vttest::DataDir().parent_path().parent_path() / "samples/base/dossiers/demo/system/config";
    int n = 0;
    for (const auto& f : std::filesystem::directory_iterator(dossier)) {
        if (f.path().extension() != ".qrb")
            continue;
        ++n;
        const std::string original = vttest::ReadBytes(f.path());
        EXPECT_EQ(RelitEcrit(original), original) << f.path();
    }
    // Without this check, a folder holding no .qrb file would pass unnoticed.
    EXPECT_GT(n, 0);
}
