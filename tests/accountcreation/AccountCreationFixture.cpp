/*
 * Sets up an account creation controller whose service and challenge pages are all served by a
 * local fake. SetUp starts the fake, writes its addresses to a temporary configuration and reads
 * them back through the client's own configuration class before it creates the controller. A test
 * then usually prepares a reply with giveStatus, calls openDialog, and looks at the result through
 * shownError and shownWorlds.
 */
#include "AccountCreationFixture.h"

#include "config/TZarnoConfig.h"
#include "gamewindow/login/TWorldSelectionSortProxyModel.h"
#include "client/RegisterQmlTypes.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

void AccountCreationFixture::SetUpTestSuite()
{
    // Once for the whole suite, before any test loads a QML document that uses these types.
    zarno::qmlcomponents::registerQmlTypes();
}

void AccountCreationFixture::SetUp()
{
    // The fake listens before its addresses are asked for below. A failed ASSERT leaves SetUp at
    // once, and GoogleTest then skips the test body, so no test runs with a null controller.
    ASSERT_TRUE(m_Service.listen());
    QFile Script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    ASSERT_TRUE(Script.open(QIODevice::ReadOnly));
    m_Service.setWebChannelScript(Script.readAll());
    m_Window.resize(1024, 768);
    m_Window.show();

    // The three addresses come from the installation's config.ini, as in the client: only the local pages.
    QTemporaryDir Base;
    ASSERT_TRUE(QDir(Base.path()).mkpath(QStringLiteral("conf")));
    QFile Ini(QDir(Base.path()).filePath(QStringLiteral("conf/config.ini")));
    ASSERT_TRUE(Ini.open(QIODevice::WriteOnly));
    Ini.write("[URLS]\naccountCreationClientServices=" + m_Service.serviceUrl().toEncoded()
        + "\naccountCreationClientServicesRecaptchaV2Content=" + m_Service.challengePageUrl().toEncoded()
        + "\naccountCreationClientServicesRecaptchaV3Content=" + m_Service.scorePageUrl().toEncoded() + "\n");
    // Closing writes out the buffered text; the configuration below reads the file by its path.
    Ini.close();
    // The directory is deleted when SetUp ends, so every address is read here and kept in a member
    // or given to the controller.
    const zarno::config::TZarnoConfig Config(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        QDir(Base.path()), std::make_shared<shared::TFileSystemHelper>()));
    m_RecaptchaV2Url = Config.getAccountCreationRecaptchaV2ContentUrl();
    m_RecaptchaV3Url = Config.getAccountCreationRecaptchaV3ContentUrl();
    // Shows that the file was really found and parsed before the controller is given any address
    // from it.
    ASSERT_EQ(m_RecaptchaV3Url, m_Service.scorePageUrl());
    createController(Config.getAccountCreationClientServicesUrl());
}

void AccountCreationFixture::createController(const QUrl& ServiceUrl)
{
    // Uses the two challenge addresses stored by SetUp, so a test can call this again with just
    // another service address. The new controller is built before the old one is destroyed.
    m_pController = std::make_unique<zarno::gamewindow::TCreateAccountDialogController>(
        &m_Engine, m_Window.contentItem(), ServiceUrl, m_RecaptchaV2Url, m_RecaptchaV3Url, m_pCapsLock);
    m_pController->setClock(m_pClock);
}

QJsonObject AccountCreationFixture::world(
    const QString& Name, const QString& Region, const QString& PvPType, int PremiumOnly)
{
    // Values that the caller does not choose are fixed, so worlds differ only in the arguments.
    // PremiumOnly goes out as a number, not as a JSON boolean.
    return { { QStringLiteral("Name"), Name }, { QStringLiteral("Region"), Region },
        { QStringLiteral("PvPType"), PvPType }, { QStringLiteral("PlayersOnline"), 321 },
        { QStringLiteral("CreationDate"), 1500000000 }, { QStringLiteral("PremiumOnly"), PremiumOnly },
        { QStringLiteral("TransferType"), QStringLiteral("regular") } };
}

void AccountCreationFixture::giveStatus(const QJsonArray& Worlds, const QString& Recommended, bool CaptchaDeactivated)
{
    // Only stores the reply, so it has to be called before the request that should receive it,
    // usually before openDialog.
    m_Service.setReply(testsupport::TFakeAccountCreationService::Status,
        testsupport::TFakeAccountCreationService::json(
            { { QStringLiteral("Worlds"), Worlds }, { QStringLiteral("RecommendedWorld"), Recommended },
                { QStringLiteral("IsCaptchaDeactivated"), CaptchaDeactivated } }));
}

bool AccountCreationFixture::waitForIdle()
{
    // The condition reads m_pController anew on each check, so it follows a controller that was
    // replaced.
    return testsupport::waitUntil([this] { return !m_pController->asyncOperationInProgress(); });
}

bool AccountCreationFixture::openDialog()
{
    m_pController->showDialog();
    // The item is looked at only after the wait has succeeded; a dialog that never appeared gives
    // false, not a crash in the test.
    return waitForIdle() && m_pController->dialogItem() != nullptr;
}

QString AccountCreationFixture::shownError() const
{
    QQuickItem* pItem = m_pController->errorDialog().dialogItem();
    // An invisible dialog counts as no error, even if its item still holds an earlier message.
    return pItem != nullptr && pItem->isVisible() ? pItem->property("message").toString() : QString();
}

QStringList AccountCreationFixture::shownWorlds() const
{
    QStringList Names;
    const auto& Proxy = m_pController->worldProxy();
    // Goes through the proxy's rows, so the names come in the order and selection the proxy
    // offers, not in that of the status reply.
    for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
        Names.append(Proxy.worldName(Proxy.index(Row, 0)));
    }
    return Names;
}
