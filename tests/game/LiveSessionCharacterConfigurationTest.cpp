/*
 * Runs a live game session on a temporary directory, with no server behind it, and follows one
 * player creature from its arrival to the stop of the session. A signal spy tells when the
 * configuration is loaded, and the directory tells when it is written. The session, its creature
 * storage and its configuration manager are the real classes, so the test covers how they are
 * connected.
 */
#include "config/hotkeys/TActionBarOptions.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>

// The live session loads the character's configuration when its player creature appears and saves it when it stops
// being the primary session.
TEST(LiveGameSession, LoadsTheCharactersConfigurationWithThePlayerAndSavesItOnStop)
{
    // Declared before the session pointer and therefore destroyed after it, so the directory is
    // still there while the test lets go of the session.
    testsupport::TTemporaryBaseDirectory Base;
    auto pSession = std::make_shared<zarno::game::TGameserverGameSession>(
        std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()),
        nullptr, nullptr, nullptr, nullptr, nullptr, std::make_shared<testsupport::TManualClock>(),
        // The client's item prices, shared by its sessions: with a store missing none would be connected.
        std::make_shared<zarno::cyclopedia::TItemPriceStorage>(nullptr, nullptr), nullptr, nullptr, nullptr, nullptr);
    pSession->initialize(std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>());
    const auto pManager = pSession->getCharacterConfigurationManager();
    // A spy counts from its construction on, so it has to exist before the player is added.
    QSignalSpy Loaded(pManager.get(), &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter);

    const auto pPlayer = std::make_shared<zarno::creatures::TCreature>(123456);
    const auto pCreatures = pSession->getCreatureStorage();
    // The storage learns the player's ID before the creature arrives; the same number names the
    // directory checked below.
    pCreatures->setPlayerID(pPlayer->getID());
    pCreatures->addCreature(pPlayer);
    pCreatures->emitPlayerAdded(pPlayer);
    ASSERT_EQ(Loaded.count(), 1);
    EXPECT_TRUE(pManager->isConfigurationLoaded());

    pManager->getActionBarOptions()->setFirstVisibleButtonId(3, 17);
    // QDir also lists nothing for a directory that does not exist, so this holds whether or not
    // loading created it. The change made above is still in memory at this point.
    EXPECT_TRUE(QDir(Base.filePath("characterdata/123456")).entryList(QDir::Files).isEmpty());
    pSession->stop();
    EXPECT_TRUE(Base.exists("characterdata/123456/actionbars.json"));
}
