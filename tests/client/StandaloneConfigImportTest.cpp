/*
 * Feeds configuration files of an older client to the game client's import and checks the options
 * that result. The fixture and the client share one options object, so what the import stores can
 * be read back, or watched through change signals, without asking the client. A test passes a path
 * to importConfig, then compares option values, signal counts or the whole options JSON.
 */
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The client with just the appearance-instance factory the import asks for.
class TImportTestClient : public zarno::client::TGameClient
{
public:
    TImportTestClient(QQmlEngine* pEngine, std::shared_ptr<zarno::config::TClientOptions> pOptions)
        : TGameClient(pEngine, nullptr, nullptr, std::move(pOptions), nullptr, nullptr)
    {
        m_pAppearanceInstanceFactory = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
            std::make_shared<zarno::appearances::TAppearancesManager>());
    }

    void importConfig(const QString& Path)
    {
        // Called by name through the meta-object system; client and test live in one thread, so
        // this is a direct call and the import has finished when it returns.
        QMetaObject::invokeMethod(this, "convertStandaloneClientConfig", Q_ARG(QString, Path));
    }
};

class StandaloneConfigImport : public ::testing::Test
{
protected:
    QString writeOldFile(const QByteArray& Content)
    {
        // The name is fixed and Truncate replaces earlier content. File is closed, and so flushed,
        // when it goes out of scope, before the caller uses the path.
        const QString Path = m_Directory.filePath(QStringLiteral("Outcast.cfg"));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Content);
        return Path;
    }

    QTemporaryDir m_Directory;
    QQmlEngine m_Engine;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    // Declared last because its initialiser uses m_Engine and m_pOptions; it is also destroyed
    // first, while both still exist.
    TImportTestClient m_Client { &m_Engine, m_pOptions };
};

} // namespace

TEST_F(StandaloneConfigImport, ImportReplacesTheGroupsAndAGivenFileTwiceChangesNothingMore)
{
    zarno::config::THotkeyOptions Hotkeys = m_pOptions->getHotkeyOptions();
    // Starts at the opposite of the file's "yes", so the true expected below has to come from the
    // import.
    Hotkeys.autoSwitchHotkeyPreset = false;
    m_pOptions->setHotkeyOptions(Hotkeys);
    const QString Path = writeOldFile("AutoSwitchPreset = yes\r\n"
                                      "OpenChannel = 4\r\n"
                                      "Ignore = {\"Brannoc\"}\r\n"
                                      "Hotkey = (0,\"hello\\n\",0,0,0)\r\n"
                                      "LightEffects = no\r\n");
    m_Client.importConfig(Path);
    EXPECT_TRUE(m_pOptions->getHotkeyOptions().autoSwitchHotkeyPreset);
    EXPECT_EQ(m_pOptions->getHotkeyOptions().hotkeySets.count(QStringLiteral("Default")), 1u);
    EXPECT_EQ(m_pOptions->getChatOptions().openChannels, std::vector<uint16_t> { 4 });
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().blacklistedNames, std::vector<QString> { "Brannoc" });
    EXPECT_FALSE(m_pOptions->getBoolOption(zarno::config::lightEffectsEnabled));
    EXPECT_FALSE(m_pOptions->getBoolOption(zarno::config::dragAndDropDefaultActionIsMoveAll));

    // Attached after the first import, so the spies count what the second one emits. processEvents
    // delivers queued signals before the sum is taken, and a sum of 0 means none of the three
    // fired.
    QSignalSpy Chat(m_pOptions.get(), &zarno::config::TClientOptions::chatOptionsChanged);
    QSignalSpy Lists(m_pOptions.get(), &zarno::config::TClientOptions::whiteBlacklistOptionsChanged);
    QSignalSpy HotkeysChanged(m_pOptions.get(), &zarno::config::TClientOptions::hotkeyOptionsChanged);
    m_Client.importConfig(Path);
    QCoreApplication::processEvents();
    EXPECT_EQ(Chat.count() + Lists.count() + HotkeysChanged.count(), 0);
}

TEST_F(StandaloneConfigImport, EmptyOrUnreadablePathsChangeNothing)
{
    m_pOptions->setBoolOption(zarno::config::lightEffectsEnabled, false);
    m_pOptions->setBoolOption(zarno::config::dragAndDropDefaultActionIsMoveAll, true);
    const QJsonDocument Before = m_pOptions->toJson();
    testsupport::TLogCapture Log;
    // An empty path is passed over without a log message, a missing file with one; the snapshot is
    // compared after both.
    m_Client.importConfig(QString());
    EXPECT_TRUE(Log.messages().isEmpty());
    m_Client.importConfig(m_Directory.filePath(QStringLiteral("missing.cfg")));
    EXPECT_TRUE(Log.contains(QStringLiteral("Cannot open the older client's configuration file")));
    EXPECT_EQ(m_pOptions->toJson(), Before);
}
