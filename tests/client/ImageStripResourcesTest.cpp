#include "ClientStageDir.h"
#include "shared/images/ImageStrips.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QResource>

namespace {

// The strips the build paints into the graphics resource file, a colour of its own for each cell, the spell strips a
// cell for each of the spell table's 162 icon numbers.
class ImageStripResourcesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
    }
    static void TearDownTestSuite()
    {
        QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    }

    QImage request(const QString& Provider, const QString& Id, const QSize& Requested = QSize())
    {
        auto* pProvider = static_cast<QQuickImageProvider*>(m_Engine.imageProvider(Provider));
        EXPECT_NE(pProvider, nullptr) << Provider.toStdString();
        QSize Size;
        return pProvider == nullptr ? QImage() : pProvider->requestImage(Id, &Size, Requested);
    }

    QQmlEngine m_Engine;
};

// The colour of the strip's pixel (X, Y) of cell Cell, read from the staged picture itself.
QColor stripPixel(const char* pPath, int CellWidth, int Cell, int X, int Y)
{
    return QColor(QImage(QLatin1String(pPath)).pixel(Cell * CellWidth + X, Y));
}

TEST_F(ImageStripResourcesTest, EveryStripLoadsAndCellsAreAddressable)
{
    zarno::shared::registerImageProviders(m_Engine);
    EXPECT_EQ(zarno::shared::spellIconCount(), 162);

    const QImage Sixth = request("spell-icons-32x32", "5");
    EXPECT_EQ(Sixth.size(), QSize(32, 32));
    EXPECT_EQ(QColor(Sixth.pixel(16, 16)), stripPixel(":/images/spells/spell-icons-32x32.png", 32, 5, 16, 16));
    EXPECT_NE(QColor(Sixth.pixel(16, 16)), stripPixel(":/images/spells/spell-icons-32x32.png", 32, 4, 16, 16));
    EXPECT_EQ(request("spell-icons-32x32", "162").pixel(0, 0), qRgb(255, 0, 0));

    // A path with no "/" after the colon.
    const QImage Skill = request("skills-icons", "2");
    EXPECT_EQ(Skill.size(), QSize(9, 9));
    EXPECT_EQ(QColor(Skill.pixel(4, 4)), stripPixel(":/images/icons-skills.png", 9, 2, 4, 4));

    const QImage Store = request("store-button-animation", "1");
    EXPECT_EQ(Store.size(), QSize(106, 20));
    EXPECT_EQ(QColor(Store.pixel(50, 10)), stripPixel(":/animations/button-store-animation.png", 106, 1, 50, 10));
    EXPECT_NE(QColor(Store.pixel(50, 10)), stripPixel(":/animations/button-store-animation.png", 106, 0, 50, 10));

    // The border provider reads a resource path given with a leading slash.
    const QImage Border = request("optimized1pixelborderimage", "/images/tiers-strip.png", QSize(200, 40));
    EXPECT_EQ(Border.size(), QSize(200, 40));
}

} // namespace
