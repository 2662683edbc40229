/*
 * Tests how a four-part version text is shown to the user and what its build part is.
 */
#include "support/VersionInfo.h"

#include <gtest/gtest.h>

TEST(VersionInfo, DisplayAndBuild)
{
    const struct
    {
        const char *version;
        const char *display;
        const char *build;
    } cases[] = {
        {"2.85.0.0", "2.85", "0"},     {"2.85.1.0", "2.85a", "0"},
        {"2.85.2.17", "2.85b", "17"},  {"2.5.0.0", "2.05", "0"},
        {"3.10.26.4", "3.10z", "4"},   {"3.10.27.4", "3.10", "4"}, // past the alphabet: no letter
        {"2.85", "2.85", ""},          {"2", "2.00", ""},
        {"1.2.3.4.5", "1.02c", "4.5"}, {"", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(VersionDisplay(QString::fromLatin1(c.version)), QString::fromLatin1(c.display)) << c.version;
        EXPECT_EQ(VersionBuild(QString::fromLatin1(c.version)), QString::fromLatin1(c.build)) << c.version;
    }
}

TEST(VersionInfo, TheBuildsOwnVersion)
{
    // Compares with the version compiled into this build.
    EXPECT_EQ(FileVersionText(), "2.85.0.0");
    EXPECT_EQ(VersionDisplay(), "2.85");
    EXPECT_EQ(VersionBuild(), "0");
}
