#include "ClientStageDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QResource>
#include <QTranslator>

namespace {

// What the application installs at start: the pictures of the staged resource file and the English texts of the
// staged translation. Without them the views would show no pictures and format text identifiers instead of texts.
class TApplicationResourcesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(QResource::registerResource(GraphicsResourceFile));
        ASSERT_TRUE(m_English.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_English));
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_English);
        QResource::unregisterResource(GraphicsResourceFile);
    }

private:
    const QString GraphicsResourceFile = QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc");
    QTranslator m_English;
};

::testing::Environment* const ApplicationResources
    = ::testing::AddGlobalTestEnvironment(new TApplicationResourcesEnvironment);

} // namespace
