/*
 * Checks the version caption built from a date held as the decimal number yyyymmdd.
 */
#include <gtest/gtest.h>

#include "shell/AProposDe.h"
#include "shell/MotPasseAcces.h"

TEST(AProposDe, NameAndVersionFromTheBuildDate)
{
    // For 20051001 the caption ends "05-10 (1)": the year keeps its zero, the day loses it.
    const struct {
        long date;
        const char* attendu;
    } cas[] = {
        {20200608, "Vantortool-Builder - version 20-6 (8)"},
        {20211225, "Vantortool-Builder - version 21-12 (25)"},
        {20051001, "Vantortool-Builder - version 05-10 (1)"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(shell::TexteNomVersionAPropos(c.date), c.attendu) << c.date;
    EXPECT_EQ(shell::TexteNomVersionAPropos(shell::VersionProgramme), "Vantortool-Builder - version 20-6 (8)");
}
