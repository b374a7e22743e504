/*
 * Checks how a skills row gets its caption and its progress bar from a type number and a separator
 * kind, and how its setters report through one shared signal. The type and separator are fixed at
 * construction; the owner fills in texts, colours and visibility later. Expected captions are
 * composed with qtTrId at run time, so no translated text is fixed here. The last test builds the
 * row through the QML engine instead, without constructor arguments.
 */
#include "client/RegisterQmlTypes.h"
#include "player/TSkillsWidgetEntryData.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <memory>

namespace {

using zarno::game::TSkillsWidgetEntryData;

TEST(SkillsWidgetEntryData, CaptionsByTypeAndSeparator)
{
    const QString Subentry = qtTrId("subentry_prefix");
    struct TCase
    {
        int type;
        TSkillsWidgetEntryData::ESeparatorType separator;
        QString caption;
    };
    // Types 33 and 36 put 2 and 5 into the text, which fits type minus 31. Types 5 and 38 have no
    // caption of their own and fall back to dummy_unknown, as does 22 when a separator heading is
    // asked for.
    const TCase Cases[] = {
        { 1, TSkillsWidgetEntryData::NONE, qtTrId("experience") + QChar(0x9C) + qtTrId("experience_short") },
        { 2, TSkillsWidgetEntryData::NONE, qtTrId("level") },
        { 21, TSkillsWidgetEntryData::NONE, Subentry.arg(qtTrId("skill_chance")) },
        { 33, TSkillsWidgetEntryData::NONE, Subentry.arg(qtTrId("perfect_shot_range_extra_damage").arg(2)) },
        { 36, TSkillsWidgetEntryData::NONE, Subentry.arg(qtTrId("perfect_shot_range_extra_damage").arg(5)) },
        { 37, TSkillsWidgetEntryData::NONE, qtTrId("damage_reflection_amount") },
        { 5, TSkillsWidgetEntryData::NONE, qtTrId("dummy_unknown") },
        { 38, TSkillsWidgetEntryData::NONE, qtTrId("dummy_unknown") },
        { 33, TSkillsWidgetEntryData::CAPTION, qtTrId("perfect_shot_extra_damage_caption") },
        { 21, TSkillsWidgetEntryData::SEPARATOR, qtTrId("critical_hit_caption") + ":" },
        { 30, TSkillsWidgetEntryData::BIGGER_SPACE, qtTrId("magic_shield_capacity_bonus_caption") },
        { 22, TSkillsWidgetEntryData::SEPARATOR, qtTrId("dummy_unknown") },
    };
    for (const TCase& Case : Cases) {
        const TSkillsWidgetEntryData Row(Case.type, Case.separator);
        EXPECT_EQ(Row.caption(), Case.caption) << Case.type << " separator " << Case.separator;
        EXPECT_EQ(Row.skillType(), Case.type);
        EXPECT_EQ(Row.separatorType(), Case.separator);
    }
    EXPECT_EQ(TSkillsWidgetEntryData::getSkillCaption(33),
        TSkillsWidgetEntryData(33, TSkillsWidgetEntryData::NONE).caption());
}

TEST(SkillsWidgetEntryData, ProgressBarOnlyForSkillsThatHaveOne)
{
    const std::set<int> WithBar { 2, 4, 10, 11, 12, 13, 14, 15, 16, 19, 20 };
    // The range takes in 0, 38 and the gaps between the types with a bar. Enabling is a request,
    // not a guarantee: type 4 shows its bar afterwards, type 5 still hides it.
    for (int Type = 0; Type <= 38; ++Type) {
        TSkillsWidgetEntryData Row(Type, TSkillsWidgetEntryData::NONE);
        EXPECT_FALSE(Row.progressBarVisible()) << Type << " before the owner enables it";
        Row.setProgressBarEnabled(true);
        EXPECT_EQ(Row.progressBarVisible(), WithBar.count(Type) != 0) << Type;
    }
}

TEST(SkillsWidgetEntryData, SettersAnnounceOnlyChanges)
{
    TSkillsWidgetEntryData Row(2, TSkillsWidgetEntryData::NONE);
    QSignalSpy Changed(&Row, &TSkillsWidgetEntryData::changed);
    Row.setTooltip("Level 8");
    Row.setTooltip("Level 8");
    // The second, identical tooltip emits nothing, so the count is 1 and not 2.
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Row.tooltip(), "Level 8");

    Row.setEntryVisible(true); // already visible
    Row.setValueStringColor(TSkillsWidgetEntryData::DEFAULT);
    Row.setProgressBarColor(QColor());
    Row.setProgressBarValue(0.0);
    EXPECT_EQ(Changed.count(), 1) << "every value equals the initial one";

    Row.setValueString("8");
    Row.setAdditionalValueString("+1");
    Row.setValueStringColor(TSkillsWidgetEntryData::MODIFIER_POSITIVE);
    Row.setProgressBarColor(Qt::red);
    Row.setProgressBarValue(0.5);
    Row.setChangeHighlight(true);
    Row.setShowButton(true);
    Row.setIconSource("image://icons/1");
    Row.setIconTooltip("icon");
    Row.setEntryVisible(false);
    // Ten setters with new values add to the one signal from the tooltip: 1 + 10 = 11. Another
    // effective setter call above raises this number.
    EXPECT_EQ(Changed.count(), 11);
    EXPECT_EQ(Row.valueString(), "8");
    EXPECT_EQ(Row.additionalValueString(), "+1");
    EXPECT_EQ(Row.progressBarColor(), QColor(Qt::red));
    EXPECT_FALSE(Row.entryVisible());
}

TEST(SkillsWidgetEntryData, CreatableInQml)
{
    // The import in the QML text below resolves only once the types are registered, so this has to
    // come first.
    zarno::qmlcomponents::registerQmlTypes();
    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData("import com.halvorn.qmlcomponents 1.0\nSkillsWidgetEntryData {}", QUrl());
    // The caller owns what create() returns. Declared after Engine, the pointer releases the
    // object before the engine goes.
    std::unique_ptr<QObject> pObject(Component.create());
    ASSERT_TRUE(pObject) << Component.errorString().toStdString();
    const auto* pRow = qobject_cast<TSkillsWidgetEntryData*>(pObject.get());
    ASSERT_NE(pRow, nullptr);
    // The type reads 1, yet the caption is empty, unlike a row constructed with 1 and NONE.
    EXPECT_TRUE(pRow->caption().isEmpty());
    EXPECT_EQ(pRow->skillType(), 1);
    EXPECT_FALSE(pRow->progressBarVisible());
    EXPECT_TRUE(pRow->entryVisible());
    EXPECT_EQ(pObject->property("separatorType").toInt(), TSkillsWidgetEntryData::NONE);
}

} // namespace
