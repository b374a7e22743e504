/*
 * Checks the display name of each listed damage type and the resistance icon path derived from
 * that name, with the shipped English translation installed around the test.
 */
#include "player/tables/DamageTypeNames.h"
#include "ClientStageDir.h"
#include "shared/net/ImageUrls.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace {

// The names come from the English translation the program ships.
class DamageTypeNamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so a missing translation file
        // shows up as such and not as a row of wrong names.
        ASSERT_TRUE(m_Translator.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        QCoreApplication::installTranslator(&m_Translator);
    }
    // The application keeps only a pointer to the translator, so it is taken out before the member
    // is destroyed.
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    QTranslator m_Translator;
};

TEST_F(DamageTypeNamesTest, NamesAndResistanceIcons)
{
    const std::vector<std::tuple<int, QString, QString>> Rows = {
        { 1, "Fire", "/images/monster-icon-fire-resist.png" },
        { 4, "Ice", "/images/monster-icon-ice-resist.png" },
        { 9, "Life Leech", "/images/monster-icon-lifeleech-resist.png" },
        { 10, "Mana Drain", "/images/monster-icon-manadrain-resist.png" },
        { 11, "Agony", "/images/monster-icon-agony-resist.png" },
        // Numbers without a name of their own are physical damage.
        { 0, "Physical", "/images/monster-icon-physical-resist.png" },
        { 12, "Physical", "/images/monster-icon-physical-resist.png" },
        { -1, "Physical", "/images/monster-icon-physical-resist.png" },
    };
    for (const auto& [DamageType, Name, IconPath] : Rows) {
        EXPECT_EQ(zarno::game::damageTypeName(DamageType), Name) << DamageType;
        // The path is made from the name, not from the number: 9 gives "Life Leech", which turns
        // into "lifeleech" in the file name.
        EXPECT_EQ(zarno::shared::damageTypeResistIconPath(zarno::game::damageTypeName(DamageType)), IconPath)
            << DamageType;
    }
}

} // namespace
