/*
 * Checks a QML slider that maps handle positions from 0 to 1 to whole amounts and back, on a scale
 * that is linear up to a set amount and exponential above it. Each test gets a new slider built
 * from one QML document and reaches it through Qt's meta-object system: named functions,
 * properties and a signal. Amounts read from a position are rounded to steps, while positions
 * computed from an amount are not.
 */
#include "QmlDocumentFixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {

// The scale a trade amount uses: linear to 50 over half the width, the exponential part's midpoint at a tenth of its
// range, coarser steps for larger amounts.
const char* const NonLinearSliderDocument = R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
ZarnoNonLinearSlider {
    width: 200
    minimumAmount: 1
    maximumAmount: 10000
    linearMaximum: 50
    linearShare: 0.5
    exponentialMidpoint: 0.1
    stepSizes: [[2000, 1000], [500, 100], [200, 25], [100, 10], [50, 5]]
})";

class ZarnoNonLinearSliderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The document imports the module, so registration has to come before createObject. If
        // creation fails, the fatal assertion keeps the test body from running on a null slider.
        qmlcomponentstest::registerModuleOnce();
        m_pSlider.reset(m_Documents.createObject(QString::fromLatin1(NonLinearSliderDocument)));
        ASSERT_NE(m_pSlider, nullptr) << m_Documents.m_LastError.toStdString();
    }

    int amountAt(double Position) const
    {
        // QML functions without type annotations take and return QVariant, so both macros name
        // that type. A failed call leaves Amount invalid, which toInt turns into 0, a value one
        // row expects; hence the check of the call itself.
        QVariant Amount;
        EXPECT_TRUE(QMetaObject::invokeMethod(
            m_pSlider.get(), "amountAt", Q_RETURN_ARG(QVariant, Amount), Q_ARG(QVariant, Position)));
        return Amount.toInt();
    }
    double positionOf(int Amount) const
    {
        QVariant Position;
        EXPECT_TRUE(QMetaObject::invokeMethod(
            m_pSlider.get(), "positionOf", Q_RETURN_ARG(QVariant, Position), Q_ARG(QVariant, Amount)));
        return Position.toDouble();
    }

    // Declared before the slider, so that the slider is destroyed first.
    qmlcomponentstest::TQmlDocumentFixture m_Documents;
    std::unique_ptr<QObject> m_pSlider;
};

TEST_F(ZarnoNonLinearSliderTest, TheExponentialPartReachesItsMidpointHalfwayThrough)
{
    const struct
    {
        const char* what;
        int maximum;
        double position;
        int amount;
    } Rows[] = {
        { "the left end", 10000, 0.0, 1 },
        { "a quarter: halfway through the linear part", 10000, 0.25, 26 },
        { "the end of the linear part", 10000, 0.5, 50 },
        // 50 + 0.1 * 9950 = 1045, in steps of 100.
        { "the exponential midpoint", 10000, 0.75, 1000 },
        { "the right end", 10000, 1.0, 10000 },
        { "past the right end", 10000, 1.5, 10000 },
        // 50 + 0.1 * 2000 = 250, in steps of 25.
        { "the midpoint of a smaller range", 2050, 0.75, 250 },
        { "a range within the linear part is linear throughout", 30, 0.5, 16 },
        { "a maximum of 0", 0, 0.5, 0 },
    };
    for (const auto& Row : Rows) {
        // Keeps the minimum from exceeding the maximum, which matters for the row with a maximum
        // of 0. With a maximum of 30 the linear part fills the whole width: 1 + 0.5 * 29 = 15.5,
        // reported as 16.
        m_pSlider->setProperty("minimumAmount", std::min(1, Row.maximum));
        m_pSlider->setProperty("maximumAmount", Row.maximum);
        EXPECT_EQ(amountAt(Row.position), Row.amount) << Row.what;
    }
}

TEST_F(ZarnoNonLinearSliderTest, AnAmountIsShownWhereTheScalePutsIt)
{
    const struct
    {
        int amount;
        double position;
    } Rows[] = { { 1, 0.0 }, { 50, 0.5 }, { 1045, 0.75 }, { 10000, 1.0 }, { 20000, 1.0 } };
    // positionOf ignores the steps: 1045 lies at 0.75, although amountAt reports 1000 there. An
    // amount above the maximum is held at 1.0.
    for (const auto& Row : Rows) {
        EXPECT_NEAR(positionOf(Row.amount), Row.position, 1e-9) << Row.amount;
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pSlider.get(), "showAmount", Q_ARG(QVariant, 1045)));
    EXPECT_NEAR(m_pSlider->property("value").toDouble(), 0.75, 1e-6);
    // An amount shown before its range has arrived moves with the range: the handle stays on the amount.
    m_pSlider->setProperty("maximumAmount", 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pSlider.get(), "showAmount", Q_ARG(QVariant, 50)));
    m_pSlider->setProperty("maximumAmount", 10000);
    EXPECT_NEAR(m_pSlider->property("value").toDouble(), 0.5, 1e-6);

    // A move of the handle reports the amount of its position.
    QSignalSpy Moved(m_pSlider.get(), SIGNAL(amountMoved(int)));
    m_pSlider->setProperty("value", 0.5);
    // Setting the value and invoking moved give one report between them, not two.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pSlider.get(), "moved"));
    ASSERT_EQ(Moved.count(), 1);
    EXPECT_EQ(Moved.front().front().toInt(), 50);
}

} // namespace
