/*
 * Loads the client's English translation and checks the plain and promoted display names of
 * vocations 1 to 4.
 */
#include "ClientStageDir.h"
#include "shared/text/DisplayNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace {

// The shipped English translation names every vocation, and its promoted form with a title of its own.
TEST(VocationTitles, EachPromotedVocationHasItsOwnTitle)
{
    QTranslator Translator;
    ASSERT_TRUE(Translator.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
    // Qt asks the most recently installed translator first, so this one answers ahead of any
    // installed earlier.
    QCoreApplication::installTranslator(&Translator);
    const struct
    {
        quint8 Vocation;
        const char* pName;
        const char* pPromoted;
    } Rows[] = {
        { 1, "Knight", "Bastion Knight" },
        { 2, "Paladin", "Sunward Paladin" },
        { 3, "Sorcerer", "Starbound Sorcerer" },
        { 4, "Druid", "Grovekeeper Druid" },
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ(zarno::shared::vocationDisplayName(false, Row.Vocation), Row.pName) << int(Row.Vocation);
        EXPECT_EQ(zarno::shared::vocationDisplayName(true, Row.Vocation), Row.pPromoted) << int(Row.Vocation);
    }
    // The EXPECT checks above do not return, so a wrong name cannot keep the translator installed
    // for the tests that follow.
    QCoreApplication::removeTranslator(&Translator);
}

} // namespace
