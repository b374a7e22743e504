/*
 * Prepares process-wide state once per suite: the QML types, the graphics resource file and an
 * English translator, of which the last two are taken away again after the suite's last test.
 */
#include "TCyclopediaTabFixture.h"

#include "ClientStageDir.h"
#include "client/RegisterQmlTypes.h"

#include <QCoreApplication>
#include <QResource>

namespace cyclopediatabstest {

void TCyclopediaTabFixture::SetUpTestSuite()
{
    zarno::qmlcomponents::registerQmlTypes();
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
    ASSERT_TRUE(english().load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
    QCoreApplication::installTranslator(&english());
}

void TCyclopediaTabFixture::TearDownTestSuite()
{
    QCoreApplication::removeTranslator(&english());
    QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
}

QTranslator& TCyclopediaTabFixture::english()
{
    // Set-up and tear-down must name the same translator object; this one is built on the first
    // call.
    static QTranslator English;
    return English;
}

} // namespace cyclopediatabstest
