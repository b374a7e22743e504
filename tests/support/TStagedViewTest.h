#pragma once

#include "ClientStageDir.h"
#include "client/RegisterQmlTypes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QList>
#include <QQmlEngine>
#include <QQmlError>
#include <QResource>
#include <QStringList>
#include <QTranslator>

namespace testsupport {

// Views with the staged pictures and the English texts the client starts with; the programs that use it draw on the
// software scene graph, chosen in their main.
class TStagedViewTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
        ASSERT_TRUE(english().load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        QCoreApplication::installTranslator(&english());
    }

    // The other tests of the program see the bare text identifiers again.
    static void TearDownTestSuite()
    {
        QCoreApplication::removeTranslator(&english());
        QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    }

    static QTranslator& english()
    {
        static QTranslator English;
        return English;
    }

    // Every warning the engine reports lands in Warnings, so a fixture can fail the test on any.
    static void collectWarnings(QQmlEngine& Engine, QStringList& Warnings)
    {
        QObject::connect(&Engine, &QQmlEngine::warnings, [&Warnings](const QList<QQmlError>& Reported) {
            for (const QQmlError& Warning : Reported) {
                Warnings << Warning.toString();
            }
        });
    }
};

} // namespace testsupport
