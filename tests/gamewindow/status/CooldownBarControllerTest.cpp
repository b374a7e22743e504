/*
 * Checks the cooldown bar's controller through the lists it writes into a real QML item. A test
 * fills the cooldown storage with end times, calls updateWithTimestamp with a clock value of its
 * own choosing and reads the entries back as plain values. The number of spell icons is
 * process-wide state that SetUp sets and TearDown takes back. Within one session the lists are
 * rebuilt only after the storage has signalled a change, so the order of change, signal and update
 * matters.
 */
#include "TWidgetTestSession.h"

#include "gamewindow/status/TCooldownBarController.h"
#include "gamewindow/status/TCooldownProgressDataForQML.h"
#include "player/TCooldownStorage.h"
#include "player/TSpellInfoStorage.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "shared/images/ImageStrips.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>

using zarno::gamewindow::TCooldownBarController;
using zarno::gamewindow::TCooldownProgressDataForQML;

namespace {

// "exura": a healing spell (group 2) with icon 5 and a cooldown of 1,000 ms in the static table.
constexpr quint16 HealingSpell = 1;

// Gives the spell tooltip its placeholders, so the test can read the seconds from it.
class TCooldownTooltipTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file calls itself empty, and installing an empty one sends no
    // language change. This one answers from code, so it has to say that it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        // A null string makes Qt ask the next translator and at last fall back to the source text,
        // so other texts still come out as their keys.
        return qstrcmp(SourceText, "spellcooldown_individual_spell") == 0 ? QStringLiteral("%1 (%2 s)") : QString();
    }
};

// A copy of what one entry showed, so a test can go on comparing after the controller has replaced
// its objects. entries() fills it by position, so the order of the fields counts.
struct TCooldownBarEntryValues
{
    QString SourceUrl;
    int Remaining = 0;
    int Total = 0;
    QString Tooltip;
};

class CooldownBarControllerTest : public ::testing::Test
{
protected:
    // Runs before the first fixture is built, which is needed because the QML item is already
    // created in a member initializer.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // Icon 5 of the healing spell has to lie within the count, or the spell would be missing
        // from the list.
        zarno::shared::setSpellIconCount(100);
        // The storage goes into the session first, so that the controller finds it there when it
        // gets the session.
        m_pSession->pCooldownStorage = m_pCooldownStorage;
        m_Controller.setGameSession(m_pSession);
    }
    void TearDown() override { zarno::shared::setSpellIconCount(0); }

    // The item keeps the list as a JavaScript value; read it back as objects.
    QList<QObject*> list(const char* pName) const
    {
        QVariant Value = m_pBarItem->property(pName);
        // A JavaScript array arrives wrapped in a QJSValue. Unwrapped, it may be a list of objects
        // or a list of variants, and both forms are handled below.
        if (Value.userType() == qMetaTypeId<QJSValue>()) {
            Value = Value.value<QJSValue>().toVariant();
        }
        if (Value.userType() == qMetaTypeId<QList<QObject*>>()) {
            return Value.value<QList<QObject*>>();
        }
        QList<QObject*> Objects;
        for (const QVariant& Element : Value.toList()) {
            Objects.append(Element.value<QObject*>());
        }
        return Objects;
    }

    std::vector<TCooldownBarEntryValues> entries(const char* pName) const
    {
        std::vector<TCooldownBarEntryValues> Values;
        for (QObject* pObject : list(pName)) {
            // The cast gives null for an object of another class, so the two lists may hold
            // nothing but progress data.
            auto* pEntry = qobject_cast<TCooldownProgressDataForQML*>(pObject);
            Values.push_back({ pEntry->sourceURL(), pEntry->remainingDurationMilliseconds(),
                pEntry->totalDurationMilliseconds(), pEntry->tooltip() });
        }
        return Values;
    }

    // Declared first and so destroyed last: the storage and the sessions below are built with its
    // address.
    zarno::game::TSpellInfoStorage m_SpellInfoStorage;
    std::shared_ptr<zarno::game::TCooldownStorage> m_pCooldownStorage
        = std::make_shared<zarno::game::TCooldownStorage>(&m_SpellInfoStorage, nullptr);
    std::shared_ptr<gamewindowtest::TWidgetTestSession> m_pSession
        = std::make_shared<gamewindowtest::TWidgetTestSession>(nullptr, &m_SpellInfoStorage);
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem* m_pBarItem = zarno::qmlcomponents::createQuickItemFromUrl(
        QUrl(QStringLiteral("qrc:/qmlcomponents/CooldownBar.qml")), &m_Engine, m_Window.contentItem(), &m_Window);
    TCooldownBarController m_Controller { &m_SpellInfoStorage, m_pBarItem };
};

} // namespace

TEST_F(CooldownBarControllerTest, TheBarStartsWithTheNineGroupsUnblockedAndNoSpells)
{
    // The fixture's controller already has a session. This second one on the same item has none,
    // so the bar must be complete without any storage.
    TCooldownBarController Controller(&m_SpellInfoStorage, m_pBarItem);
    const auto Groups = entries("spellGroupCooldowns");
    ASSERT_EQ(Groups.size(), 9u);
    // The icon number is one below the group number: group 1 has icon 0, group 6 has icon 5.
    EXPECT_EQ(Groups[0].SourceUrl, "image://spellgroup-icons-20x20/0");
    EXPECT_EQ(Groups[0].Tooltip, "spell_attack");
    EXPECT_EQ(Groups[1].Tooltip, "spell_healing");
    // Group 5 has no entry: the fifth entry is group 6.
    EXPECT_EQ(Groups[4].SourceUrl, "image://spellgroup-icons-20x20/5");
    EXPECT_EQ(Groups[4].Tooltip, "spellcooldown_spell_crippling");
    EXPECT_EQ(Groups[8].Tooltip, "spellcooldown_spell_bursts_of_nature");
    for (const auto& Group : Groups) {
        EXPECT_EQ(Group.Remaining, 0);
        // An idle group reads 0 of 1, so remaining divided by total is defined here too.
        EXPECT_EQ(Group.Total, 1);
    }
    EXPECT_TRUE(list("spellCooldowns").isEmpty());
}

TEST_F(CooldownBarControllerTest, AHealingSpellShowsItsGroupAndItselfUntilBothEndedAndTheStorageSignalled)
{
    m_pCooldownStorage->setGroupCooldown(2, 10000, 11000);
    // Only the end is stored for a spell. Its total of 1000 comes from the spell table, while the
    // group's total is 11000 - 10000. At 10400 both have 11000 - 10400 = 600 ms left.
    m_pCooldownStorage->setSpellCooldownEnd(HealingSpell, 11000);
    m_Controller.updateWithTimestamp(10400);

    const auto Groups = entries("spellGroupCooldowns");
    ASSERT_EQ(Groups.size(), 9u);
    EXPECT_EQ(Groups[1].Remaining, 600);
    EXPECT_EQ(Groups[1].Total, 1000);
    EXPECT_EQ(Groups[0].Remaining, 0);
    const auto Spells = entries("spellCooldowns");
    ASSERT_EQ(Spells.size(), 1u);
    EXPECT_EQ(Spells[0].SourceUrl, "image://spell-icons-20x20/5");
    EXPECT_EQ(Spells[0].Remaining, 600);
    EXPECT_EQ(Spells[0].Total, 1000);

    // Both ended: nothing changes until the storage speaks again.
    m_Controller.updateWithTimestamp(12000);
    EXPECT_EQ(entries("spellCooldowns").size(), 1u);
    // The ended cooldowns must be out of the storage before the signal and the update, as the
    // rebuilt list shows what the storage then holds.
    m_pCooldownStorage->expireCooldowns(12000);
    Q_EMIT m_pCooldownStorage->spellOrSpellGroupCooldownChanged();
    m_Controller.updateWithTimestamp(12000);
    EXPECT_TRUE(list("spellCooldowns").isEmpty());
    EXPECT_EQ(entries("spellGroupCooldowns")[1].Remaining, 0);
}

TEST_F(CooldownBarControllerTest, ASpellsTooltipNamesItAndItsCooldownInWholeSeconds)
{
    zarno::game::TSpellModifications Modifications;
    // The table's 1,000 ms would read as 1 s, so the 2 s expected below prove that the
    // modification reaches the tooltip. The time left, 5000 - 1000 = 4 s, is not what it shows.
    Modifications[HealingSpell].push_back({ zarno::game::TSpellModification::COOLDOWN_MILLISECONDS, 1500 });
    m_SpellInfoStorage.setSpellModifications(std::move(Modifications));
    m_pCooldownStorage->setSpellCooldownEnd(HealingSpell, 5000);
    TCooldownTooltipTranslator Translator;
    // The tooltip is put together during the update, so the translator is needed only around that
    // call and the text can be read after it is gone.
    QCoreApplication::installTranslator(&Translator);
    m_Controller.updateWithTimestamp(1000);
    QCoreApplication::removeTranslator(&Translator);
    const auto Spells = entries("spellCooldowns");
    ASSERT_EQ(Spells.size(), 1u);
    const QString Name = m_SpellInfoStorage.spellInfo(HealingSpell).name();
    EXPECT_EQ(Spells[0].Tooltip, Name + " (2 s)");
}

TEST_F(CooldownBarControllerTest, WithoutAChangeSignalNoListIsRebuilt)
{
    m_pCooldownStorage->setGroupCooldown(1, 0, 4000);
    m_Controller.updateWithTimestamp(1000);
    const QList<QObject*> Groups = list("spellGroupCooldowns");
    m_Controller.updateWithTimestamp(2000);
    m_Controller.updateWithTimestamp(3000);
    // The lists hold pointers, so equality means that the very same objects are still in place.
    EXPECT_EQ(list("spellGroupCooldowns"), Groups);
    // The entry still holds the value of the first update, 4000 - 1000 = 3000. The updates at 2000
    // and 3000 did not count it down.
    EXPECT_EQ(entries("spellGroupCooldowns")[0].Remaining, 3000);
}

TEST_F(CooldownBarControllerTest, ANewSessionEmptiesTheSpellsAtOnceAndIgnoresTheOldStorage)
{
    m_pCooldownStorage->setGroupCooldown(2, 0, 5000);
    m_pCooldownStorage->setSpellCooldownEnd(HealingSpell, 5000);
    m_Controller.updateWithTimestamp(1000);
    ASSERT_EQ(entries("spellCooldowns").size(), 1u);

    auto pNextSession = std::make_shared<gamewindowtest::TWidgetTestSession>(nullptr, &m_SpellInfoStorage);
    pNextSession->pCooldownStorage = std::make_shared<zarno::game::TCooldownStorage>(&m_SpellInfoStorage, nullptr);
    m_Controller.setGameSession(pNextSession);
    // Read without an update in between: changing the session has to clear the bar by itself.
    EXPECT_TRUE(list("spellCooldowns").isEmpty());
    EXPECT_EQ(entries("spellGroupCooldowns")[1].Remaining, 0);

    // The old storage is still alive in the fixture and changes again. A controller that still
    // listened to it would show the spell after the next update.
    m_pCooldownStorage->setSpellCooldownEnd(HealingSpell, 9000);
    m_Controller.updateWithTimestamp(2000);
    EXPECT_TRUE(list("spellCooldowns").isEmpty());

    // A null session is allowed. Updates go on, and the nine groups stay.
    m_Controller.setGameSession(nullptr);
    m_Controller.updateWithTimestamp(3000);
    EXPECT_EQ(entries("spellGroupCooldowns").size(), 9u);
}

TEST_F(CooldownBarControllerTest, SpellsWhoseIconLiesBeyondTheStripAreLeftOut)
{
    // A count of 5 covers icons 0 to 4, so icon 5 is just outside; with 6 it is the last one
    // inside.
    zarno::shared::setSpellIconCount(5);
    m_pCooldownStorage->setSpellCooldownEnd(HealingSpell, 5000);
    m_Controller.updateWithTimestamp(1000);
    EXPECT_TRUE(list("spellCooldowns").isEmpty());

    zarno::shared::setSpellIconCount(6);
    // A new icon count alone triggers no rebuild, so the signal is sent by hand. The cooldown
    // itself stayed in the storage all the time.
    Q_EMIT m_pCooldownStorage->spellOrSpellGroupCooldownChanged();
    m_Controller.updateWithTimestamp(1000);
    EXPECT_EQ(entries("spellCooldowns").size(), 1u);
}
