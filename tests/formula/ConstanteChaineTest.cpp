// String constants as the string-constant dialog returns them.
#include <gtest/gtest.h>

#include "formula/ConstanteChaine.h"

TEST(ConstanteChaine, LignesJointesEtApostrophesEchappees)
{
    const struct {
        std::vector<std::string> lignes;
        std::string constante;
    } cas[] = {
        {{}, "''"},
        {{""}, "''"},
        {{"l'heure"}, "'l\\'heure'"},
        {{"ab", "cd"}, "'abcd'"},
        {{"d'un", "'autre'"}, "'d\\'un\\'autre\\''"},
        {{"a\\b"}, "'a\\b'"},         // a backslash stays as it is
        {{"\\'"}, "'\\\\''"},         // only the quote is escaped, the backslash before it is kept
        {{"''"}, "'\\'\\''"},
        {{"\xA4 \x80"}, "'\xA4 \x80'"}, // 8-bit bytes kept
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.constante);
        EXPECT_EQ(ConstanteChaine(c.lignes), c.constante);
    }
}
