/*
 * Checks how a small fixed set of spells turns into texts in the list model and which of them the
 * filter proxy lets through, in what order. Model and proxy are both built on the same storage;
 * the proxy is not placed on the fixture's model. Tests that depend on a character connect the
 * proxy to the session first, then describe the character and notify the proxy. The filters add
 * up, so a test can switch them on one after the other and watch the list shrink.
 */
#include "TSpellListTestStorage.h"
#include "TWidgetTestSession.h"

#include "gamewindow/status/TSpellListDataModel.h"
#include "gamewindow/status/TSpellListDataModelSortFilterProxy.h"
#include "player/TPlayerData.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using gamewindowtest::TSpellListTestStorage;
using zarno::gamewindow::TSpellListDataModel;
using zarno::gamewindow::TSpellListDataModelSortFilterProxy;

namespace {

// The fields in order are id, name, two groups, allowed vocations, minimum level, premium, and two
// cooldowns in milliseconds. Each spell differs in what some filter looks at: spell 4 has no
// group, spell 5 needs level 110, and two names start in lower case for the sorting test.
std::vector<TSpellListTestStorage::TSpell> spellListTestSpells()
{
    std::vector<TSpellListTestStorage::TSpell> Spells(5);
    Spells[0] = { 1, QStringLiteral("Quiet Mending"), 2, 0, { 1, 2, 3, 4 }, 8, false, 2000, 1000 };
    Spells[1] = { 2, QStringLiteral("attuner's Strike"), 1, 0, { 3, 4 }, 8, false, 90000, 2000 };
    Spells[2] = { 3, QStringLiteral("Berserk"), 1, 3, { 1, 4 }, 35, true, 4000, 2000 };
    Spells[3] = { 4, QStringLiteral("Reed Ladder"), 0, 0, { 1, 2, 3, 4 }, 9, false, 2000, 2000 };
    Spells[4] = { 5, QStringLiteral("ashen wave"), 1, 0, { 1 }, 110, true, 30000, 4000 };
    return Spells;
}

class SpellListModelTest : public ::testing::Test
{
protected:
    QStringList namesInProxyOrder() const
    {
        QStringList Names;
        for (int Row = 0; Row < m_Proxy.rowCount(); ++Row) {
            Names.append(m_Proxy.index(Row, 0).data(TSpellListDataModel::NameRole).toString());
        }
        return Names;
    }

    // Finds the row by spell id, so the tests do not depend on the order of the rows. For an
    // unknown id it returns a text that matches no expectation and can be read in the failure
    // message.
    QString sourceValue(quint16 Spell, int Role) const
    {
        for (int Row = 0; Row < m_Model.rowCount(); ++Row) {
            const QModelIndex Index = m_Model.index(Row, 0);
            if (Index.data(TSpellListDataModel::EnumIdRole).toUInt() == Spell) {
                return Index.data(Role).toString();
            }
        }
        return QStringLiteral("<no such spell>");
    }

    void givePlayer(quint8 Vocation, quint16 Level, std::initializer_list<quint16> KnownSpells)
    {
        m_pSession->pPlayerData->setVocation(Vocation);
        m_pSession->pPlayerData->setLevel(Level);
        // Without this, spells of an earlier call would stay known; the list given replaces them.
        m_pSession->pPlayerData->clearKnownSpells();
        for (quint16 Spell : KnownSpells) {
            m_pSession->pPlayerData->addKnownSpell(Spell);
        }
        // Comes last, so that the proxy filters against the complete character and not one half
        // set.
        m_Proxy.onPlayerDataChanged();
    }

    // Model, proxy and session take this storage's address, so it has to be declared before them
    // and destroyed after them.
    TSpellListTestStorage m_Storage { spellListTestSpells() };
    TSpellListDataModel m_Model { &m_Storage };
    TSpellListDataModelSortFilterProxy m_Proxy { &m_Storage };
    // The testers check the rules of Qt's item models at each signal; in this mode a breach ends
    // the run instead of leaving a warning in the log.
    QAbstractItemModelTester m_ModelTester { &m_Model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester m_ProxyTester { &m_Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal };
    std::shared_ptr<gamewindowtest::TWidgetTestSession> m_pSession
        = std::make_shared<gamewindowtest::TWidgetTestSession>(nullptr, &m_Storage);
};

} // namespace

TEST_F(SpellListModelTest, RowsDescribeTheSpellInTheViewsTexts)
{
    ASSERT_EQ(m_Model.rowCount(), 5);
    struct TCase
    {
        quint16 Spell;
        int Role;
        QString Expected;
    };
    // Vocations are listed by name, not by number: { 3, 4 } reads druid, sorcerer. All four
    // together read all. 90000 ms are 1 minute and 30 seconds. Spell 2 shows both of its
    // cooldowns, spell 4 with its two equal times of 2000 ms shows one.
    const std::vector<TCase> Cases = {
        { 2, TSpellListDataModel::GroupsRole, "spell_attack" },
        { 3, TSpellListDataModel::GroupsRole, "spell_attack, spell_support" },
        { 4, TSpellListDataModel::GroupsRole, "none" },
        { 3, TSpellListDataModel::AllowedVocationsRole, "druid, knight" },
        { 1, TSpellListDataModel::AllowedVocationsRole, "all" },
        { 2, TSpellListDataModel::AllowedVocationsRole, "druid, sorcerer" },
        { 1, TSpellListDataModel::CooldownRole, qtTrId("time_second_short").arg(2) },
        { 2, TSpellListDataModel::CooldownRole, qtTrId("time_minutes_and_seconds_short").arg(1).arg(30) },
        { 2, TSpellListDataModel::CooldownsRole,
            qtTrId("time_minutes_and_seconds_short").arg(1).arg(30) + " / " + qtTrId("time_second_short").arg(2) },
        { 4, TSpellListDataModel::CooldownsRole, qtTrId("time_second_short").arg(2) },
        { 3, TSpellListDataModel::PremiumOnlyRole, "yes" },
        { 1, TSpellListDataModel::TypeRole, "spelllist_spell_type_instant" },
        { 1, TSpellListDataModel::DamageTypeRole, "spelllist_label_damage_type_none" },
        { 1, TSpellListDataModel::IconUrlRole, "image://spell-icons-32x32/11" },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(sourceValue(Case.Spell, Case.Role), Case.Expected) << Case.Spell << " role " << Case.Role;
    }
    // The texts are there under the model's own roles alone; a view that asks for the display role
    // gets nothing.
    EXPECT_FALSE(m_Model.index(0, 0).data(Qt::DisplayRole).isValid());
    // Five spells fill rows 0 to 4, so row 5 is the first one outside.
    EXPECT_FALSE(m_Model.index(5, 0).data(TSpellListDataModel::NameRole).isValid());
}

TEST_F(SpellListModelTest, NamesSortIgnoringCase)
{
    // No session is connected, so no spell counts as known, and the list would be empty without
    // this.
    m_Proxy.setShowUnknownSpells(true);
    // Reed Ladder is in no group of the filters, so it is never listed.
    EXPECT_EQ(namesInProxyOrder(), (QStringList { "ashen wave", "attuner's Strike", "Berserk", "Quiet Mending" }));
}

TEST_F(SpellListModelTest, WithoutASessionOnlyKnownSpellsShowAndThereAreNone)
{
    m_Proxy.connectToGameSession(nullptr);
    EXPECT_EQ(m_Proxy.rowCount(), 0);
}

TEST_F(SpellListModelTest, UnknownSpellsCanBeListedButNeverCast)
{
    // The session has to be connected before the character is described, since the proxy then
    // judges the spells by that session's player.
    m_Proxy.connectToGameSession(m_pSession);
    givePlayer(4, 50, { 1, 3 });
    EXPECT_EQ(namesInProxyOrder(), (QStringList { "Berserk", "Quiet Mending" }));

    m_Proxy.setShowUnknownSpells(true);
    // Four of the five: spell 4 has no group and stays out here too.
    ASSERT_EQ(m_Proxy.rowCount(), 4);
    std::map<QString, bool> CastPossible;
    for (int Row = 0; Row < m_Proxy.rowCount(); ++Row) {
        const QModelIndex Index = m_Proxy.index(Row, 0);
        CastPossible[Index.data(TSpellListDataModel::NameRole).toString()]
            = Index.data(TSpellListDataModel::CastPossibleRole).toBool();
    }
    // attuner's Strike allows vocation 4 and asks for level 8, which this character meets; it
    // cannot be cast because it is not known. The map compares by name, whatever the order of the
    // rows.
    EXPECT_EQ(CastPossible,
        (std::map<QString, bool> { { "Berserk", true }, { "Quiet Mending", true }, { "ashen wave", false },
            { "attuner's Strike", false } }));
}

TEST_F(SpellListModelTest, FiltersCombineVocationLevelGroupAndPremium)
{
    m_Proxy.connectToGameSession(m_pSession);
    // All spells are known, so what drops out below is the work of the filters alone.
    givePlayer(1, 40, { 1, 2, 3, 4, 5 });
    QSignalSpy ConfigChanged(&m_Proxy, &TSpellListDataModelSortFilterProxy::configChanged);

    // attuner's Strike goes first, as it is for vocations 3 and 4. At level 40 ashen wave with its
    // 110 goes next, while Berserk with 35 stays until the premium filter. Quiet Mending is the
    // healing spell that goes last.
    m_Proxy.setShowOnlyCurrentVocation(true);
    EXPECT_EQ(namesInProxyOrder(), (QStringList { "ashen wave", "Berserk", "Quiet Mending" }));
    m_Proxy.setShowOnlyCurrentLevel(true);
    EXPECT_EQ(namesInProxyOrder(), (QStringList { "Berserk", "Quiet Mending" }));
    m_Proxy.setShowPremiumOnlySpells(false);
    EXPECT_EQ(namesInProxyOrder(), (QStringList { "Quiet Mending" }));
    m_Proxy.setShowHealingSpellGroup(false);
    EXPECT_EQ(m_Proxy.rowCount(), 0);
    // Setting a flag to its value changes nothing.
    m_Proxy.setShowHealingSpellGroup(false);
    // Five setter calls, of which four changed a value.
    EXPECT_EQ(ConfigChanged.count(), 4);
}

TEST_F(SpellListModelTest, TurningOffEveryVocationEmptiesTheList)
{
    m_Proxy.setShowUnknownSpells(true);
    m_Proxy.setShowDruidSpells(false);
    m_Proxy.setShowKnightSpells(false);
    m_Proxy.setShowPaladinSpells(false);
    // One allowed vocation that is still shown keeps a spell in the list: both of these allow the
    // sorcerer. Berserk and ashen wave lost their last one.
    EXPECT_EQ(namesInProxyOrder(), (QStringList { "attuner's Strike", "Quiet Mending" }));
    m_Proxy.setShowSorcererSpells(false);
    EXPECT_EQ(m_Proxy.rowCount(), 0);
}

TEST_F(SpellListModelTest, DataByRoleNameIsTextAndEmptyForAnUnknownRowOrRole)
{
    m_Proxy.setShowUnknownSpells(true);
    EXPECT_EQ(m_Proxy.getDataWithRoleName(0, "name"), QVariant(QStringLiteral("ashen wave")));
    // The level arrives as text, not as a number.
    EXPECT_EQ(m_Proxy.getDataWithRoleName(0, "minimumCasterLevel"), QVariant(QStringLiteral("110")));
    EXPECT_EQ(m_Proxy.getDataWithRoleName(-1, "name"), QVariant(QString()));
    // The proxy has four rows although the storage has five spells, so 4 is already past the end.
    // The answer is an empty string and not an invalid value.
    EXPECT_EQ(m_Proxy.getDataWithRoleName(4, "name"), QVariant(QString()));
    EXPECT_EQ(m_Proxy.getDataWithRoleName(0, "noSuchRole"), QVariant(QString()));
}

TEST_F(SpellListModelTest, ServerModificationsReannounceCooldownAndManaOfEveryRow)
{
    QSignalSpy DataChanged(&m_Model, &QAbstractItemModel::dataChanged);
    Q_EMIT m_Storage.spellModificationsApplied();
    // One signal spans rows 0 to 4 instead of one per row, and it names the two roles concerned,
    // so a view need not read the others again.
    ASSERT_EQ(DataChanged.count(), 1);
    EXPECT_EQ(DataChanged[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(DataChanged[0][1].toModelIndex().row(), 4);
    EXPECT_EQ(DataChanged[0][2].value<QVector<int>>(),
        (QVector<int> { TSpellListDataModel::CooldownRole, TSpellListDataModel::ManaCostRole }));
}
