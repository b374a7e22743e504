#include "ClientStageDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace {

// What the application installs at start: the English texts of the staged translation. Without them the views would
// format text identifiers instead of their texts.
class TEnglishTextsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_English.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_English));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_English); }

private:
    QTranslator m_English;
};

::testing::Environment* const EnglishTexts = ::testing::AddGlobalTestEnvironment(new TEnglishTextsEnvironment);

} // namespace
