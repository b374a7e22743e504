#include "ClientStageDir.h"
#include "player/premium/BlessingNames.h"
#include "player/premium/EPremiumFeature.h"
#include "player/premium/TPremiumMessage.h"
#include "player/tables/StaticSpellTables.h"
#include "protobuf/creature.pb.h"
#include "shared/net/ImageUrls.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QResource>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace {

// The pictures the build paints, read back from the staged graphics resource file.
class PaintedPicturesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")))
            << "the staged graphics resource is missing";
    }
    static void TearDownTestSuite()
    {
        QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    }
};

QImage paintedPicture(const char* pPath)
{
    return QImage(QStringLiteral(":/") + QLatin1String(pPath)).convertToFormat(QImage::Format_ARGB32);
}

// The cell an "image://<provider>/<cell>" address asks for.
int paintedCellOf(const QString& Url)
{
    return Url.section(QLatin1Char('/'), -1).toInt();
}

int paintedHighestSpellIcon()
{
    int Highest = 0;
    for (const auto& [Spell, Info] : zarno::game::staticSpellInfoTable()) {
        Highest = qMax(Highest, static_cast<int>(Info.iconIndex));
    }
    return Highest;
}

// The highest icon number any passive ability uses, whichever ability it belongs to.
int paintedHighestPassiveAbilityIcon()
{
    int Highest = 0;
    for (const auto& [Ability, Info] : zarno::game::staticPassiveAbilityInfoTable()) {
        Highest = qMax(Highest, static_cast<int>(Info.iconIndex));
    }
    return Highest;
}

// The colour most pixels of a picture have, among its opaque ones: the face of a button, the metal of a star, the
// stroke of a mark.
QColor paintedMainColour(const QImage& Picture)
{
    std::map<QRgb, int> Counts;
    for (int Y = 0; Y < Picture.height(); ++Y) {
        for (int X = 0; X < Picture.width(); ++X) {
            const QRgb Pixel = Picture.pixel(X, Y);
            if (qAlpha(Pixel) == 255) {
                ++Counts[Pixel];
            }
        }
    }
    QRgb Main = 0;
    int Most = 0;
    for (const auto& [Pixel, Count] : Counts) {
        if (Count > Most) {
            Main = Pixel;
            Most = Count;
        }
    }
    return QColor::fromRgba(Main);
}

// The highest cell of the blessing strip any blessing uses; the blessings are the bits of a 32-bit mask.
int paintedHighestBlessingIcon()
{
    int Highest = 0;
    for (int Bit = 0; Bit < 32; ++Bit) {
        Highest = qMax(Highest, zarno::game::getBlessingIconIndex(static_cast<int>(1U << Bit)));
    }
    return Highest;
}

int paintedHueDistance(const QColor& A, const QColor& B)
{
    const int Distance = std::abs(A.hsvHue() - B.hsvHue()) % 360;
    return qMin(Distance, 360 - Distance);
}

} // namespace

// Every strip holds a cell for the highest number its views may ask for, taken from the code that builds the
// addresses; a shorter strip shows the missing-cell red instead of the icon.
TEST_F(PaintedPicturesTest, StripsHoldTheHighestNumberTheirViewsAskFor)
{
    using namespace zarno::shared;
    const struct
    {
        const char* strip;
        int highest;
        int cellWidth = 0; // 0: square cells
    } Rows[] = {
        // The spell list, the action bars and the cooldown bar: the spell table's icon numbers.
        { "images/spells/spell-icons-20x20.png", paintedHighestSpellIcon() },
        { "images/spells/spell-icons-32x32.png", paintedCellOf(spellIconUrl(paintedHighestSpellIcon())) },
        { "images/passiveabilities/passiveability-icons-32x32.png",
            paintedCellOf(passiveAbilityIconUrl(paintedHighestPassiveAbilityIcon())) },
        // The last of the states from 100 on.
        { "images/creatures/player-state-flags.png", paintedCellOf(playerStateFlagUrl(111)) },
        { "images/creatures/player-state-playerkiller-flags.png", 5 },
        { "images/creatures/hud/flags/party.png", paintedCellOf(partyFlagUrl(11)) },
        // A VIP's icon is 0 to 10.
        { "images/creatures/vip-icons.png", 10 },
        { "images/monster-classifications.png", paintedCellOf(monsterClassificationIconUrl("Extra Dimensional")) },
        { "images/creatures/hud/flags/quests.png",
            paintedCellOf(imageStripUrl(QStringLiteral("creaturestateflags-otherplayericons"), 255)) },
        { "images/creatures/hud/flags/modifications.png",
            paintedCellOf(imageStripUrl(QStringLiteral("creaturestateflags-othercreatureicons"), 255)) },
        { "images/monster-bonus-effects.png", paintedCellOf(monsterBonusEffectIconUrl(255)) },
        { "images/imbuing/imbuement-icons.png", paintedCellOf(imbuementIconUrl(255)) },
        { "images/social/friend-badge-icons.png", paintedCellOf(friendBadgeIconUrl(256)) },
        { "images/icons-charactertrade-highlights.png", paintedCellOf(characterTradeCategoryIconUrl(255)) },
        { "images/containerslot-coloredges.png", paintedCellOf(containerSlotColorEdgeUrl(5)) },
        { "images/containerslot-glowingborders.png", paintedCellOf(containerSlotGlowingBorderUrl(5)) },
        // One picture per percent of the cooldown left.
        { "images/spells/action-bar-cooldown.png", 100 },
        // The reward wall's bonus tiles by their place in the server's list.
        { "images/dailyreward/icon-restingareabonuseslevels.png", 255 },
        // The forge shows the cell of the tier itself, a one-byte number.
        { "images/tiers-strip.png", 255, 9 },
        { "images/tiers-strip-big.png", 254, 18 },
        // The flags over creatures, up to the last value of each flag the server may send.
        { "images/creatures/hud/flags/speech.png",
            paintedCellOf(imageStripUrl(QStringLiteral("creaturestateflags-speech"),
                static_cast<quint8>(zarno::protobuf::protocol::ENpcSpeechFlag_MAX))) },
        // Own and other players' summons.
        { "images/creatures/hud/flags/summon.png", paintedCellOf(summonFlagUrl(2)) },
        { "images/creatures/hud/flags/playerkiller.png",
            paintedCellOf(imageStripUrl(QStringLiteral("creaturestateflags-playerkiller"),
                static_cast<quint8>(zarno::protobuf::protocol::EPlayerKillerFlag_MAX))) },
        { "images/creatures/hud/flags/guild.png",
            paintedCellOf(guildFlagUrl(static_cast<quint8>(zarno::protobuf::protocol::EGuildFlag_MAX))) },
        { "images/creatures/player-state-guildwar-flag.png", 0 },
        // The twenty marker symbols.
        { "images/minimap/markers.png", 19 },
        // The cooldown bar's spell groups 1 to 10.
        { "images/spells/spellgroup-icons-20x20.png", paintedCellOf(spellGroupIconUrl(10)) },
        { "images/premium/premium-icons-20x20.png",
            paintedCellOf(zarno::game::TPremiumMessage(zarno::game::LAST_PREMIUM_FEATURE, false).imageUrl()) },
        { "images/premium/premium-icons-32x32.png",
            paintedCellOf(zarno::game::TPremiumMessage(zarno::game::LAST_PREMIUM_FEATURE, true).imageUrl()) },
        { "images/blessings/blessings-icons.png", paintedHighestBlessingIcon() },
        // The skills widget's fishing icon is the last.
        { "images/icons-skills.png", 8 },
        // The store button's glow and the purchase button's idle and pressed animations, by frame.
        { "animations/button-store-animation.png", 9, 106 },
        { "animations/animation-purchasecomplete-idle.png", 5, 108 },
        { "animations/animation-purchasecomplete-pressed.png", 12, 108 },
        // The skill wheel: perks, gems (quality, affinity and vocation), sockets and the gems' modifiers.
        { "images/skillwheel/icons-skillwheel-mediumperks.png", paintedCellOf(skillWheelMediumPerkIconUrl(40)) },
        { "images/skillwheel/icons-skillwheel-smallperks.png", 4 },
        { "images/skillwheel/icons-skillwheel-largeperks.png", 12 },
        { "images/skillwheel/icons-gematelier-gemvariants.png", paintedCellOf(gemVariantIconUrl(3, 2, 3)) },
        { "images/skillwheel/icons-skillwheel-sockets.png", paintedCellOf(skillWheelSocketIconUrl(3 * 3 + 3 + 12)) },
        { "images/skillwheel/icons-gematelier-domainaffinity.png", paintedCellOf(gemDomainAffinityIconUrl(3)) },
        { "images/skillwheel/icons-skillwheel-basicmods.png", paintedCellOf(gemBasicModIconUrl(48)) },
        { "images/skillwheel/icons-skillwheel-suprememods.png", paintedCellOf(gemSupremeModIconUrl(75)) },
    };
    EXPECT_GE(paintedHighestSpellIcon(), 100) << "the spell table's icon numbers were not read";
    EXPECT_GE(paintedHighestBlessingIcon(), 8) << "the blessings' icon numbers were not read";
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.strip);
        const QImage Strip = paintedPicture(Row.strip);
        ASSERT_FALSE(Strip.isNull());
        EXPECT_GT(Strip.width() / (Row.cellWidth > 0 ? Row.cellWidth : Strip.height()), Row.highest);
    }
}

// The numbered strips as a player meets them: a view shows cells of nearby numbers side by side (a spell list, the
// states over a player, a row of bonus tiles, numbers ten apart among them), and each of those differs from the
// others at a glance in hue, saturation or brightness; no cell looks like the red that the provider shows for a
// missing cell.
TEST_F(PaintedPicturesTest, NearbyStripCellsDifferAtAGlanceAndNoneLooksMissing)
{
    const struct
    {
        const char* strip;
        int cellWidth = 0; // 0: square cells
    } Rows[] = {
        { "images/spells/spell-icons-20x20.png" },
        { "images/spells/spell-icons-32x32.png" },
        { "images/spells/spellgroup-icons-20x20.png" },
        { "images/passiveabilities/passiveability-icons-32x32.png" },
        { "images/creatures/player-state-flags.png" },
        { "images/creatures/hud/flags/party.png" },
        { "images/creatures/hud/flags/modifications.png" },
        { "images/creatures/vip-icons.png" },
        { "images/minimap/markers.png" },
        { "images/premium/premium-icons-32x32.png" },
        { "images/imbuing/imbuement-icons.png" },
        { "images/blessings/blessings-icons.png" },
        { "images/social/friend-badge-icons.png" },
        { "images/dailyreward/icon-restingareabonuseslevels.png" },
        { "images/monster-bonus-effects.png" },
        { "images/monster-classifications.png" },
        { "images/icons-skills.png" },
        { "images/icons-charactertrade-highlights.png" },
        { "images/tiers-strip-big.png", 18 },
        { "images/skillwheel/icons-skillwheel-mediumperks.png" },
        { "images/skillwheel/icons-skillwheel-largeperks.png" },
        { "images/skillwheel/icons-gematelier-gemvariants.png" },
        { "images/skillwheel/icons-skillwheel-basicmods.png" },
        { "images/skillwheel/icons-skillwheel-suprememods.png" },
    };
    const QColor MissingCell(255, 0, 0);
    const auto apart = [](const QColor& A, const QColor& B) {
        return paintedHueDistance(A, B) >= 30 || std::abs(A.hsvSaturation() - B.hsvSaturation()) >= 60
            || std::abs(A.value() - B.value()) >= 60;
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.strip);
        const QImage Strip = paintedPicture(Row.strip);
        ASSERT_FALSE(Strip.isNull());
        const int Width = Row.cellWidth > 0 ? Row.cellWidth : Strip.height();
        std::vector<QColor> Faces;
        for (int Cell = 0; Cell < Strip.width() / Width; ++Cell) {
            Faces.push_back(paintedMainColour(Strip.copy(Cell * Width, 0, Width, Strip.height())));
        }
        ASSERT_GE(Faces.size(), 10u);
        for (std::size_t Cell = 0; Cell < Faces.size(); ++Cell) {
            EXPECT_TRUE(paintedHueDistance(Faces[Cell], MissingCell) >= 30 || Faces[Cell].hsvSaturation() < 100)
                << "cell " << Cell << " looks like a missing cell: " << qPrintable(Faces[Cell].name());
            for (std::size_t Next = Cell + 1; Next <= Cell + 10 && Next < Faces.size(); ++Next) {
                EXPECT_TRUE(apart(Faces[Cell], Faces[Next]))
                    << "cells " << Cell << " and " << Next << " look alike: " << qPrintable(Faces[Cell].name()) << ", "
                    << qPrintable(Faces[Next].name());
            }
        }
    }
}

// The spell icons tell the spells apart: no two cells of a spell strip are alike.
TEST_F(PaintedPicturesTest, SpellIconCellsAllDiffer)
{
    for (const char* pStrip : { "images/spells/spell-icons-20x20.png", "images/spells/spell-icons-32x32.png" }) {
        SCOPED_TRACE(pStrip);
        const QImage Strip = paintedPicture(pStrip);
        ASSERT_FALSE(Strip.isNull());
        const int Side = Strip.height();
        std::set<QByteArray> Cells;
        for (int Cell = 0; Cell < Strip.width() / Side; ++Cell) {
            const QImage Copy = Strip.copy(Cell * Side, 0, Side, Side);
            const auto* pBits = reinterpret_cast<const char*>(Copy.constBits());
            EXPECT_TRUE(Cells.insert(QByteArray(pBits, static_cast<int>(Copy.sizeInBytes()))).second)
                << "cell " << Cell << " looks like an earlier one";
        }
    }
}

// Picture i of the cooldown shades the sector of i * 3.6 degrees counter-clockwise from 12 o'clock in black at alpha
// 179 and is clear everywhere else, so the button's icon shows through where the sector has not reached.
TEST_F(PaintedPicturesTest, CooldownPicturesShadeTheirSectorOnly)
{
    const QImage Strip = paintedPicture("images/spells/action-bar-cooldown.png");
    ASSERT_EQ(Strip.size(), QSize(101 * 32, 32));
    // Points between the centre and the edges, the corners included, away from the sector's borders.
    constexpr double Margin = 8.0;
    for (int Percent = 0; Percent <= 100; ++Percent) {
        const double Sector = Percent * 3.6;
        for (double Angle = 5.0; Angle < 360.0; Angle += 10.0) {
            if (std::abs(Angle - Sector) < Margin) {
                continue;
            }
            for (const double Radius : { 9.0, 14.0, 20.0 }) {
                const double Radians = Angle * M_PI / 180.0;
                // Counter-clockwise from 12 o'clock: towards 9 o'clock first, on a picture whose y runs down.
                const int X = static_cast<int>(std::floor(16.0 - Radius * std::sin(Radians)));
                const int Y = static_cast<int>(std::floor(16.0 - Radius * std::cos(Radians)));
                if (X < 0 || X > 31 || Y < 0 || Y > 31) {
                    continue;
                }
                const QRgb Pixel = Strip.pixel(Percent * 32 + X, Y);
                SCOPED_TRACE(
                    testing::Message() << "picture " << Percent << ", " << Angle << " degrees, radius " << Radius);
                if (Angle < Sector) {
                    EXPECT_EQ(qAlpha(Pixel), 179);
                    EXPECT_EQ(qRed(Pixel) + qGreen(Pixel) + qBlue(Pixel), 0);
                } else {
                    EXPECT_EQ(qAlpha(Pixel), 0);
                }
            }
        }
    }
}

// The loot value marks over and under an object are edges around a clear middle: the object, its count and its
// container mark stay visible.
TEST_F(PaintedPicturesTest, LootValueMarksAreEdgesAroundAClearMiddle)
{
    for (const char* pStrip : { "images/containerslot-coloredges.png", "images/containerslot-glowingborders.png" }) {
        SCOPED_TRACE(pStrip);
        const QImage Strip = paintedPicture(pStrip);
        ASSERT_EQ(Strip.height(), 34);
        for (int Level = 1; Level <= 5; ++Level) {
            const int Left = (Level - 1) * 34;
            EXPECT_EQ(qAlpha(Strip.pixel(Left, 17)), 255) << "level " << Level;
            EXPECT_EQ(qAlpha(Strip.pixel(Left + 33, 17)), 255) << "level " << Level;
            for (const QPoint Inside : { QPoint(17, 17), QPoint(4, 4), QPoint(29, 29), QPoint(28, 5) }) {
                EXPECT_EQ(qAlpha(Strip.pixel(Left + Inside.x(), Inside.y())), 0) << "level " << Level;
            }
        }
    }
}

// The pictures whose colour or state a player reads: the metals of the grades, the streak and the gold coin, the
// reward wall's marks, the premium mark, disabled and pressed looks, and states that must be told apart.
TEST_F(PaintedPicturesTest, NamedColoursAndStatesShowAsNamed)
{
    enum ELook {
        Bronze,
        Silver,
        Gold,
        Green,
        Red,
        Blue,
        Grey,
        LivelierThanTwin, // brighter and more colourful than its twin: active, flashing, selected
        HueApartFromTwin,
        SunkAgainstTwin, // shaded from the top left, its twin lit from there
    };
    const struct
    {
        const char* path;
        ELook look;
        const char* twin;
    } Rows[] = {
        { "images/cyclopedia/icon-star-bronze.png", Bronze, nullptr },
        { "images/cyclopedia/icon-star-silver.png", Silver, nullptr },
        { "images/cyclopedia/icon-star-gold.png", Gold, nullptr },
        { "images/cyclopedia/icon-star-unlit.png", Grey, nullptr },
        { "images/dailyreward/icon-streak-bronze.png", Bronze, nullptr },
        { "images/dailyreward/icon-streak-silver.png", Silver, nullptr },
        { "images/dailyreward/icon-streak-gold.png", Gold, nullptr },
        { "images/icon-goldcoin.png", Gold, nullptr },
        { "images/dailyreward/icon-checkmark.png", Green, nullptr },
        { "images/dailyreward/icon-lock.png", Red, nullptr },
        { "images/imbuing/imbuing-icon-premium.png", Grey, nullptr },
        { "images/imbuing/imbuing-icon-nopremium.png", Blue, nullptr },
        { "images/icon-exiva-disabled.png", Grey, nullptr },
        { "images/dailyreward/loop-arrow-active.png", LivelierThanTwin, "images/dailyreward/loop-arrow-inactive.png" },
        { "images/dailyreward/arrow-active.png", LivelierThanTwin, "images/dailyreward/arrow-inactive.png" },
        { "images/skillwheel/icon-augmentation1-active.png", LivelierThanTwin,
            "images/skillwheel/icon-augmentation1-inactive.png" },
        { "images/skillwheel/icon-augmentation2-active.png", LivelierThanTwin,
            "images/skillwheel/icon-augmentation2-inactive.png" },
        { "images/icon-map-passage-selected.png", LivelierThanTwin, "images/icon-map-passage-idle.png" },
        { "images/console-buttonignore-up-flash.png", LivelierThanTwin, "images/console-buttonignore-up.png" },
        { "images/console-buttonright-flash-up.png", LivelierThanTwin, "images/console-buttonright-up.png" },
        { "images/console-buttonleft-flash-up.png", LivelierThanTwin, "images/console-buttonleft-up.png" },
        { "images/icon-exiva-flash.png", LivelierThanTwin, "images/icon-exiva.png" },
        // The prey bonus grade and the hunting task's reward rating: a lit star against a dark one.
        { "images/icon-star-active.png", Gold, nullptr },
        { "images/icon-star-inactive.png", Grey, nullptr },
        { "images/icon-star-active.png", LivelierThanTwin, "images/icon-star-inactive.png" },
        // A race's difficulty stars and rarity marks in the bestiary.
        { "images/cyclopedia/icon-monster-star-lit.png", LivelierThanTwin,
            "images/cyclopedia/icon-monster-star-unlit.png" },
        { "images/cyclopedia/icon-monster-rarity-lit.png", LivelierThanTwin,
            "images/cyclopedia/icon-monster-rarity-unlit.png" },
        { "images/cyclopedia/icon-monster-star-unlit.png", Grey, nullptr },
        { "images/cyclopedia/icon-monster-rarity-unlit.png", Grey, nullptr },
        { "images/console-buttonright-flash-up.png", HueApartFromTwin, "images/console-buttonright-update-up.png" },
        { "images/console-buttonleft-flash-up.png", HueApartFromTwin, "images/console-buttonleft-update-up.png" },
        { "images/1pixel-down-frame.png", SunkAgainstTwin, "images/1pixel-up-frame.png" },
        { "images/button-store-small-down.png", SunkAgainstTwin, "images/button-store-small-up.png" },
        { "images/skin/classic/button-expand-12x12-down.png", SunkAgainstTwin,
            "images/skin/classic/button-expand-12x12-up.png" },
        { "images/skin/classic/button-contextmenu-12x12-pressed.png", SunkAgainstTwin,
            "images/skin/classic/button-contextmenu-12x12-idle.png" },
        { "images/console-buttonright-flash-down.png", SunkAgainstTwin, "images/console-buttonright-flash-up.png" },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.path);
        const QImage Picture = paintedPicture(Row.path);
        ASSERT_FALSE(Picture.isNull());
        const QColor Main = paintedMainColour(Picture);
        SCOPED_TRACE(qPrintable(Main.name()));
        const QImage Twin = Row.twin != nullptr ? paintedPicture(Row.twin) : QImage();
        const QColor TwinMain = Twin.isNull() ? QColor() : paintedMainColour(Twin);
        switch (Row.look) {
        case Bronze:
            EXPECT_TRUE(Main.hsvHue() >= 15 && Main.hsvHue() <= 38 && Main.hsvSaturation() > 120);
            break;
        case Silver:
            EXPECT_TRUE(Main.hsvSaturation() < 40 && Main.value() > 170);
            break;
        case Gold:
            EXPECT_TRUE(Main.hsvHue() >= 42 && Main.hsvHue() <= 58 && Main.hsvSaturation() > 150);
            break;
        case Green:
            EXPECT_TRUE(Main.hsvHue() >= 90 && Main.hsvHue() <= 150 && Main.hsvSaturation() > 120);
            break;
        case Red:
            EXPECT_TRUE((Main.hsvHue() <= 12 || Main.hsvHue() >= 348) && Main.hsvSaturation() > 150);
            break;
        case Blue:
            EXPECT_TRUE(Main.hsvHue() >= 200 && Main.hsvHue() <= 240 && Main.hsvSaturation() > 120);
            break;
        case Grey:
            EXPECT_LT(Main.hsvSaturation(), 40);
            break;
        case LivelierThanTwin:
            ASSERT_FALSE(Twin.isNull());
            EXPECT_GE(Main.value(), TwinMain.value() + 60) << "twin " << qPrintable(TwinMain.name());
            EXPECT_GE(Main.hsvSaturation(), TwinMain.hsvSaturation() + 80) << "twin " << qPrintable(TwinMain.name());
            break;
        case HueApartFromTwin:
            ASSERT_FALSE(Twin.isNull());
            EXPECT_GE(Main.hsvSaturation(), 120);
            EXPECT_GE(TwinMain.hsvSaturation(), 120);
            EXPECT_GE(paintedHueDistance(Main, TwinMain), 60) << "twin " << qPrintable(TwinMain.name());
            break;
        case SunkAgainstTwin: {
            ASSERT_FALSE(Twin.isNull());
            ASSERT_EQ(Picture.size(), Twin.size());
            const int Middle = Picture.height() / 2;
            const int Right = Picture.width() - 1;
            const auto brightness = [](const QImage& Image, int X, int Y) { return QColor(Image.pixel(X, Y)).value(); };
            EXPECT_LT(brightness(Picture, 0, Middle), brightness(Picture, Right, Middle));
            EXPECT_GT(brightness(Twin, 0, Middle), brightness(Twin, Right, Middle));
            EXPECT_LE(paintedHueDistance(Main, TwinMain), 4) << "a pressed picture keeps its twin's hue";
            break;
        }
        }
    }
}

// Every pressed picture ("-down", "-pressed") sinks against its raised twin ("-up", "-idle"): shaded on the side where
// its twin is lit, in its twin's hue, so that holding a button sinks it rather than leaving it raised.
TEST_F(PaintedPicturesTest, EveryPressedPictureSinksAgainstItsRaisedTwin)
{
    // "icon-downarrow" is an arrow of its own, not a pressed picture.
    const QRegularExpression PressedWord(QStringLiteral("-(down|pressed)(?=[.-])"));
    int Twins = 0;
    QDirIterator Files(
        QStringLiteral(":/images"), { QStringLiteral("*.png") }, QDir::Files, QDirIterator::Subdirectories);
    while (Files.hasNext()) {
        const QFileInfo Pressed(Files.next());
        const QRegularExpressionMatch Match = PressedWord.match(Pressed.fileName());
        if (!Match.hasMatch()) {
            continue;
        }
        QString TwinName = Pressed.fileName();
        TwinName.replace(Match.capturedStart(), Match.capturedLength(),
            Match.captured(1) == QLatin1String("down") ? QStringLiteral("-up") : QStringLiteral("-idle"));
        const QString TwinPath = Pressed.dir().filePath(TwinName);
        SCOPED_TRACE(qPrintable(Pressed.filePath()));
        const QImage Picture = QImage(Pressed.filePath()).convertToFormat(QImage::Format_ARGB32);
        const QImage Twin = QImage(TwinPath).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(Twin.isNull()) << "no raised twin " << qPrintable(TwinPath);
        ASSERT_EQ(Picture.size(), Twin.size());
        const int Middle = Picture.height() / 2;
        const int Right = Picture.width() - 1;
        const auto brightness = [](const QImage& Image, int X, int Y) { return QColor(Image.pixel(X, Y)).value(); };
        EXPECT_LT(brightness(Picture, 0, Middle), brightness(Picture, Right, Middle)) << "not shaded from the left";
        EXPECT_GT(brightness(Twin, 0, Middle), brightness(Twin, Right, Middle)) << "the twin is not lit from the left";
        EXPECT_LE(paintedHueDistance(paintedMainColour(Picture), paintedMainColour(Twin)), 4)
            << "a pressed picture keeps its twin's hue";
        ++Twins;
    }
    // The bars' buttons alone come in eighteen pairs.
    EXPECT_GE(Twins, 18) << "the pressed pictures were not found";
}

// The icons the server puts on players are named by colour and shape; each cell of their strip shows its icon in its
// named colour (the cell of icon v is v - 1), on a clear ground so that the figure under it shows.
TEST_F(PaintedPicturesTest, PlayerIconsShowTheirNamedColours)
{
    enum EColour {
        White,
        Red,
        Green,
        Yellow,
        Blue,
        Violet,
        Orange,
    };
    const struct
    {
        int icon; // the icon's number in the protocol
        EColour colour;
    } Rows[] = {
        { 1, White }, // bones, white
        { 2, Red }, // bones, red
        { 3, Red }, // ball, red
        { 4, Green }, // ball, green
        { 6, Green }, // shield, green
        { 7, Yellow }, // shield, yellow
        { 8, Blue }, // shield, blue
        { 9, Violet }, // shield, violet
        { 10, Red }, // shield, red
        { 12, Violet }, // lightning, violet
        { 13, Green }, // drop, green
        { 14, Blue }, // drop, blue
        { 15, Orange }, // flame, orange
    };
    const QImage Strip = paintedPicture("images/creatures/hud/flags/quests.png");
    ASSERT_FALSE(Strip.isNull());
    const int Side = Strip.height();
    for (const auto& Row : Rows) {
        const int Cell = paintedCellOf(zarno::shared::imageStripUrl(
            QStringLiteral("creaturestateflags-otherplayericons"), static_cast<quint8>(Row.icon)));
        SCOPED_TRACE(testing::Message() << "icon " << Row.icon << ", cell " << Cell);
        const QImage Picture = Strip.copy(Cell * Side, 0, Side, Side);
        EXPECT_EQ(qAlpha(Picture.pixel(0, 0)), 0) << "the corner is clear";
        const QColor Main = paintedMainColour(Picture);
        SCOPED_TRACE(qPrintable(Main.name()));
        const int Hue = Main.hsvHue();
        const int Saturation = Main.hsvSaturation();
        switch (Row.colour) {
        case White:
            EXPECT_TRUE(Saturation < 40 && Main.value() > 200);
            break;
        case Red:
            EXPECT_TRUE((Hue <= 12 || Hue >= 348) && Saturation > 150);
            break;
        case Green:
            EXPECT_TRUE(Hue >= 90 && Hue <= 150 && Saturation > 120);
            break;
        case Yellow:
            EXPECT_TRUE(Hue >= 48 && Hue <= 66 && Saturation > 150);
            break;
        case Blue:
            EXPECT_TRUE(Hue >= 200 && Hue <= 240 && Saturation > 120);
            break;
        case Violet:
            EXPECT_TRUE(Hue >= 260 && Hue <= 300 && Saturation > 100);
            break;
        case Orange:
            EXPECT_TRUE(Hue >= 18 && Hue <= 40 && Saturation > 150);
            break;
        }
    }
}

// The premium mark of a premium player is the grey button with a tick a player reads at its 20 pixels: a stroke far
// from the grey in lightness, across most of the picture, not a few pale pixels of a glyph.
TEST_F(PaintedPicturesTest, ThePremiumMarkShowsItsTickAcrossTheGreyFace)
{
    const QImage Picture = paintedPicture("images/imbuing/imbuing-icon-premium.png");
    ASSERT_FALSE(Picture.isNull());
    const int Face = paintedMainColour(Picture).lightness();
    int Stroke = 0;
    QRect Extent;
    for (int Y = 0; Y < Picture.height(); ++Y) {
        for (int X = 0; X < Picture.width(); ++X) {
            if (std::abs(QColor(Picture.pixel(X, Y)).lightness() - Face) >= 100) {
                ++Stroke;
                Extent |= QRect(X, Y, 1, 1);
            }
        }
    }
    EXPECT_GE(Stroke, 30) << "pixels of the tick";
    EXPECT_GE(Extent.width(), Picture.width() / 2);
    EXPECT_GE(Extent.height(), Picture.height() / 3);
}

// The pointing hand over links is a hand, told from the white arrows at a glance: one finger raised alone from a
// broad fist, its tip on the hot spot at the top left, in a colour of its own.
TEST_F(PaintedPicturesTest, ThePointingHandRaisesOneFingerFromAFistOnItsHotSpot)
{
    const QImage Hand = paintedPicture("cursors/cursor-pointinghand.png");
    const QImage Arrow = paintedPicture("cursors/cursor-default.png");
    ASSERT_EQ(Hand.size(), QSize(32, 32));
    ASSERT_FALSE(Arrow.isNull());
    const auto opaque = [&Hand](int X, int Y) { return qAlpha(Hand.pixel(X, Y)) >= 128; };
    // The cursor's hot spot (0, 0) is where the fingertip points.
    bool TipAtHotSpot = false;
    for (int Y = 0; Y <= 2; ++Y) {
        for (int X = 0; X <= 2; ++X) {
            TipAtHotSpot = TipAtHotSpot || opaque(X, Y);
        }
    }
    EXPECT_TRUE(TipAtHotSpot) << "nothing drawn at the hot spot";
    // Above the fist the finger stands alone: a narrow line of pixels at the left.
    for (int Y = 2; Y <= 7; ++Y) {
        int Left = 32;
        int Right = -1;
        for (int X = 0; X < 32; ++X) {
            if (opaque(X, Y)) {
                Left = qMin(Left, X);
                Right = qMax(Right, X);
            }
        }
        EXPECT_LE(Left, 1) << "row " << Y;
        EXPECT_LE(Right, 6) << "row " << Y << ": more than the finger is drawn";
    }
    // Below it the fist: one unbroken width of hand from the left.
    for (int Y = 14; Y <= 19; ++Y) {
        int Run = 0;
        while (Run < 32 && opaque(Run, Y)) {
            ++Run;
        }
        EXPECT_GE(Run, 14) << "row " << Y << " of the fist";
    }
    const QColor Skin = paintedMainColour(Hand);
    const QColor White = paintedMainColour(Arrow);
    EXPECT_GE(std::abs(Skin.red() - White.red()) + std::abs(Skin.green() - White.green())
            + std::abs(Skin.blue() - White.blue()),
        60)
        << "the hand is " << qPrintable(Skin.name()) << ", the arrow " << qPrintable(White.name());
}
