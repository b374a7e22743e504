/*
 * Builds the window from its QML document and checks what a user sees before and after a game
 * client takes over. The suite first registers the QML types and the picture resource; after that,
 * each test gets its own engine, window and placeholder item. The tests then act through
 * properties: writes to the placeholder or the window must show up in the title, the picture, the
 * waiting box and the width. The last test lets a real TGameClient write to the placeholder.
 */
#include "ClientStageDir.h"
#include "client/TGameClient.h"
#include "client/RegisterQmlTypes.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTranslator>

namespace {

class ClientWindowDocumentTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
        // The pictures come from the graphics resource file the build stages next to the program.
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
    }

    void SetUp() override
    {
        QQmlComponent Component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
        ASSERT_TRUE(Component.isReady()) << Component.errorString().toStdString();
        // The cast gives null both when creation fails and when the root object is not a window,
        // so the next assertion covers both cases.
        m_pWindow.reset(qobject_cast<QQuickWindow*>(Component.create()));
        ASSERT_NE(m_pWindow, nullptr) << Component.errorString().toStdString();
        m_pPlaceholder = m_pWindow->findChild<QQuickItem*>(QStringLiteral("placeholder"));
        ASSERT_NE(m_pPlaceholder, nullptr);
    }

    QQmlEngine m_Engine;
    // Declared after the engine, so the window is destroyed first, while the engine that made its
    // objects still exists.
    std::unique_ptr<QQuickWindow> m_pWindow;
    QQuickItem* m_pPlaceholder = nullptr;
};

TEST_F(ClientWindowDocumentTest, ShowsTitlePictureAndWaitingBoxUntilTheClientFillsThePlaceholder)
{
    EXPECT_TRUE(m_pWindow->isVisible());
    EXPECT_EQ(m_pWindow->title(), "Zarno");
    EXPECT_EQ(m_pWindow->size(), m_pWindow->minimumSize()) << "first size is the minimum size";

    auto* pBackground = m_pWindow->findChild<QQuickItem*>(QStringLiteral("backgroundImage"));
    ASSERT_NE(pBackground, nullptr);
    // Status 1 is Image.Ready in Qt Quick. The picture may load asynchronously, so the event loop
    // has to run while waiting.
    EXPECT_TRUE(testsupport::waitUntil([&] { return pBackground->property("status").toInt() == 1; }))
        << "the title picture loads from the graphics resource";
    auto* pWaitingBox = m_pWindow->findChild<QQuickItem*>(QStringLiteral("waitingBox"));
    ASSERT_NE(pWaitingBox, nullptr);
    EXPECT_TRUE(pWaitingBox->isVisible());
    EXPECT_TRUE(testsupport::waitUntil([&] { return pWaitingBox->property("dots").toInt() == 2; }))
        << "the dots of the waiting text move";

    m_pPlaceholder->setProperty("windowTitleExtension", "Knight");
    EXPECT_EQ(m_pWindow->title(), "Zarno - Knight");
    m_pPlaceholder->setProperty("backgroundImageVisible", false);
    EXPECT_FALSE(pBackground->isVisible());
    EXPECT_TRUE(pBackground->property("source").toUrl().isEmpty());

    // Any visual child of the placeholder stands for the game's content here; its mere presence
    // hides the waiting box.
    auto* pGameWindow = new QQuickItem(m_pPlaceholder);
    EXPECT_FALSE(pWaitingBox->isVisible());
    delete pGameWindow;
}

TEST_F(ClientWindowDocumentTest, MoreSidebarsWidenTheWindow)
{
    const int Width = m_pWindow->width();
    m_pWindow->setProperty("numberOfSidebars", 4);
    EXPECT_GT(m_pWindow->minimumWidth(), Width);
    EXPECT_EQ(m_pWindow->width(), m_pWindow->minimumWidth());
    m_pWindow->setProperty("leftAndRightStatusActionBarWidth", 100);
    EXPECT_EQ(m_pWindow->width(), m_pWindow->minimumWidth());
}

TEST_F(ClientWindowDocumentTest, GameClientNamesTheWindowWithTheTranslatedTitle)
{
    QTranslator Translator;
    ASSERT_TRUE(Translator.load(QStringLiteral("client.en"), QStringLiteral(CLIENT_STAGE_DIR "/bin")));
    QCoreApplication::installTranslator(&Translator);
    {
        // The inner scope ends the client before the translator is removed, so it lives entirely
        // under the installed translation.
        zarno::client::TGameClient Client(&m_Engine, m_pPlaceholder, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(m_pPlaceholder->property("windowTitle").toString(), "Zarno");
        EXPECT_THROW(Client.zarnoFileSystemHelper(), std::logic_error);
    }
    QCoreApplication::removeTranslator(&Translator);
    // qtTrId returns the id itself when no translation is found, which proves that the translator
    // is gone and cannot affect later tests.
    EXPECT_EQ(qtTrId("startscreen_please_wait_caption"), "startscreen_please_wait_caption");
}

} // namespace
