#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/appearance/TOutfitAppearanceInstanceQmlType.h"
#include "shared/text/ColorCodes.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using zarno::qmlcomponents::TOutfitAppearanceInstanceQmlType;

namespace {

TEST(AppearanceInstanceQmlTypesTest, NewOutfitFacesSouthStandingWithWhiteColours)
{
    const TOutfitAppearanceInstanceQmlType Outfit;

    EXPECT_EQ(Outfit.lookDirection(), TOutfitAppearanceInstanceQmlType::SOUTH);
    EXPECT_EQ(Outfit.movementSpeedInMillisecondsPerField(), 1000);
    EXPECT_FALSE(Outfit.firstAddOn() || Outfit.secondAddOn() || Outfit.moving() || Outfit.mounted());
    for (const QColor& Color : { Outfit.headColor(), Outfit.torsoColor(), Outfit.legsColor(), Outfit.detailColor() }) {
        EXPECT_EQ(Color.hsvHueF(), -1.0); // achromatic
        EXPECT_EQ(Color.hsvSaturationF(), 0.0);
        EXPECT_EQ(Color.valueF(), 1.0);
    }
    EXPECT_EQ(Outfit.appearanceCategory(), 1);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType().appearanceCategory(), 0);
}

TEST(AppearanceInstanceQmlTypesTest, OutfitColourWritesStorePaletteIndicesAndSignalOnlyOnChange)
{
    TOutfitAppearanceInstanceQmlType Outfit;
    QSignalSpy Changes(&Outfit, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);

    Outfit.setLegsColor(zarno::shared::createColorFromEightBitHSV(57));
    EXPECT_EQ(Outfit.legsColorIndex(), 57);
    Outfit.setHeadColor(zarno::shared::createColorFromEightBitHSV(5));
    Outfit.setHeadColor(QColor(1, 2, 3)); // not in the palette: index 0
    EXPECT_EQ(Outfit.headColorIndex(), 0);
    EXPECT_EQ(Changes.count(), 3);
    Outfit.setHeadColor(QColor(3, 2, 1)); // another colour outside the palette: still 0, nothing to tell
    EXPECT_EQ(Changes.count(), 3);
}

TEST(AppearanceInstanceQmlTypesTest, RepeatedWritesSignalOnce)
{
    TObjectAppearanceInstanceInfoQmlType Object;
    QSignalSpy Positions(&Object, &TObjectAppearanceInstanceInfoQmlType::positionChanged);
    QSignalSpy Properties(&Object, &TObjectAppearanceInstanceInfoQmlType::propertyChanged);
    QSignalSpy Instances(&Object, &TObjectAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    QList<int> Order;
    QObject::connect(&Object, &TObjectAppearanceInstanceInfoQmlType::propertyChanged, [&Order]() { Order << 1; });
    QObject::connect(
        &Object, &TObjectAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged, [&Order]() { Order << 2; });

    Object.setPosition(QPoint(64, 32));
    Object.setPosition(QPoint(64, 32));
    Object.setCumulativeCount(0);
    Object.setCumulativeCount(7);
    Object.setDecoItemObjectID(0x10000); // low 16 bits: 0, as before

    EXPECT_EQ(Positions.count(), 1);
    EXPECT_EQ(Properties.count(), 1);
    EXPECT_EQ(Instances.count(), 1);
    EXPECT_EQ(Order, QList<int>({ 1, 2 }));
}

TEST(AppearanceInstanceQmlTypesTest, ScaleFactorForZoomComparesSpriteWithVisibleBounds)
{
    TObjectAppearanceInstanceInfoQmlType Object;
    EXPECT_EQ(Object.calculatedScaleFactorForZoom(), 0.0F);

    Object.m_SpriteSize = QSize(64, 64);
    Object.m_BoundingRect = QRect(0, 0, 32, 16);
    EXPECT_EQ(Object.calculatedScaleFactorForZoom(), 2.0F);
}

} // namespace
