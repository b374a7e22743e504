#pragma once

#include "ClientStageDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The skill-wheel texts read through the English translation the program ships.
class SkillWheelTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Translator.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        QCoreApplication::installTranslator(&m_Translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Rows write the length-variant separator U+009C as "|".
    static QString variants(const QString& Text) { return QString(Text).replace(QLatin1Char('|'), QChar(0x9C)); }

private:
    QTranslator m_Translator;
};
