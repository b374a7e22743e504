/*
 * Builds the surroundings the store dialog tests run in. The suite hooks register the QML types,
 * the resource file and the translator once per suite, and the constructor then gives each test
 * its own dialog stack, image providers and warning log. TearDown turns collected QML warnings
 * into a failure before the destructor ends the test's use of the global stack.
 */
#include "TStoreDialogsFixture.h"

#include "ClientStageDir.h"
#include "exaltation/TExaltationStorage.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "player/TPlayerData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/images/ImageStrips.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "support/TManualClock.h"

#include <QCoreApplication>
#include <QQmlError>
#include <QResource>

namespace storedialogstest {

TStoreTestSession::TStoreTestSession()
    : pPlayer(std::make_shared<zarno::game::TPlayerData>())
    , pPrey(std::make_shared<zarno::prey::TPreyStorage>(std::make_shared<testsupport::TManualClock>()))
    , pTasks(std::make_shared<zarno::prey::TPreyHuntingTaskStorage>(std::make_shared<testsupport::TManualClock>()))
    , pForge(std::make_shared<zarno::exaltation::TExaltationStorage>())
    , pStore(std::make_shared<zarno::store::TStoreStorage>())
{
}

TStoreTestSession::~TStoreTestSession() = default;

void TStoreDialogsFixture::SetUpTestSuite()
{
    zarno::qmlcomponents::registerQmlTypes();
    // A failed ASSERT returns from here at once, so the translator is installed only when both
    // resources and texts have loaded.
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
    ASSERT_TRUE(english().load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
    QCoreApplication::installTranslator(&english());
}

void TStoreDialogsFixture::TearDownTestSuite()
{
    QCoreApplication::removeTranslator(&english());
    QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
}

QTranslator& TStoreDialogsFixture::english()
{
    // Qt keeps only a pointer to an installed translator, so it has to live from one suite hook to
    // the other.
    static QTranslator English;
    return English;
}

TStoreDialogsFixture::TStoreDialogsFixture()
    : m_pStack(std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr))
{
    // Controllers that are members of a derived fixture are constructed after this body, so the
    // stack is already in place for them.
    zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
    zarno::shared::registerImageProviders(m_Engine);
    QObject::connect(&m_Engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& Warnings) {
        for (const QQmlError& Warning : Warnings) {
            m_Warnings << Warning.toString();
        }
    });
    m_Window.resize(1000, 760);
}

TStoreDialogsFixture::~TStoreDialogsFixture()
{
    // Derived members are gone by now, while the engine and window still exist for whatever was
    // left to deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    zarno::gamewindow::TDialogStackController::setInstance(nullptr);
}

void TStoreDialogsFixture::TearDown()
{
    EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
}

QQuickItem* TStoreDialogsFixture::findItem(QQuickItem* pRoot, const QString& Name)
{
    return zarno::qmlcomponents::findDescendantItem(pRoot, Name);
}

} // namespace storedialogstest
