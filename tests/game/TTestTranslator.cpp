/*
 * Turns text identifiers into predictable strings and keeps that translator installed on the
 * application for the whole test run. A fixed table serves identifiers whose texts take arguments,
 * and the rest come back wrapped in angle brackets. Google Test's global environment installs the
 * translator before the first test and removes it after the last, so a test needs no setup of its
 * own.
 */
#include "TTestTranslator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>

namespace gametest {

QString TTestTranslator::translate(const char*, const char* SourceText, const char*, int) const
{
    // QString::arg leaves a string without markers unchanged, so a text that takes a value needs
    // its %1 or %2 here or the value would be missing from the result.
    static const QHash<QByteArray, QString> WithPlaceholders {
        { "subentry_prefix", QStringLiteral("- %1") },
        { "perfect_shot_range_extra_damage", QStringLiteral("at range %1") },
        { "blessings_dialog_premium_promoted", QStringLiteral("premium promoted %1") },
        { "blessings_dialog_premium_unpromoted", QStringLiteral("premium unpromoted %1") },
        { "blessings_dialog_nopremium_promoted", QStringLiteral("free promoted %1") },
        { "blessings_dialog_nopremium_unpromoted", QStringLiteral("free unpromoted %1") },
        { "blessings_dialog_pvp_death_single_chance", QStringLiteral("pvp %1") },
        { "blessings_dialog_pvp_death_range_chance", QStringLiteral("pvp %1 to %2") },
        { "blessings_dialog_pve_death", QStringLiteral("pve %1") },
        { "blessings_dialog_backpack_loss", QStringLiteral("backpack %1") },
        { "blessings_dialog_backpack_loss_pvp_pve", QStringLiteral("backpack %1/%2") },
        { "blessings_dialog_items_loss", QStringLiteral("items %1") },
        { "blessings_dialog_items_loss_pvp_pve", QStringLiteral("items %1/%2") },
        { "gameserver_reconnection_attempt", QStringLiteral("attempt %1") },
        { "connection_failed_with_reason", QStringLiteral("failed: %1") },
        { "connection_lost_with_reason", QStringLiteral("lost: %1") },
        { "login_wait_delay", QStringLiteral("wait %1") },
        { "game_server_not_responding_delay", QStringLiteral("wait %1") },
        { "time_second", QStringLiteral("%1 second") },
        { "time_seconds_plural", QStringLiteral("%1 seconds") },
        { "time_minutes", QStringLiteral("%1 minutes") },
    };
    const QByteArray Id(SourceText);
    // Context, disambiguation and number play no part, so an identifier gives the same text
    // wherever it is used.
    return WithPlaceholders.value(Id, QLatin1Char('<') + QString::fromUtf8(Id) + QLatin1Char('>'));
}

namespace {

class TTranslatorEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { QCoreApplication::installTranslator(&m_Translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

private:
    TTestTranslator m_Translator;
};

// Initializing this pointer registers the environment before main runs the tests. Google Test owns
// the object and deletes it, so nothing here may.
const auto* const g_pEnvironment = ::testing::AddGlobalTestEnvironment(new TTranslatorEnvironment);

} // namespace

} // namespace gametest
