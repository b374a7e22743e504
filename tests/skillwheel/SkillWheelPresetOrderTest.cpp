/*
 * Checks the order in which the page's preset table lists names, and which preset becomes current
 * after a delete. For each set of names it fills the session's storage, builds a page over it,
 * reads the names back through the table's model and then answers the delete question. The sets
 * share one session, so each fill has to replace the presets left by the set before.
 */
#include "SkillWheelViewFixture.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/skillwheel/TSkillWheelPageController.h"

#include <QAbstractItemModel>

#include <memory>

namespace {

using skillwheelviews::SkillWheelViewTest;
using skillwheelviews::wheelWith;
using zarno::gamewindow::TMessageDialogButton;
using zarno::gamewindow::TSkillWheelPageController;

// The preset table of the page over presets stored under the given names, in the program's English locale.
class SkillWheelPresetOrderTest : public SkillWheelViewTest
{
protected:
    void TearDown() override
    {
        // The page goes first because it was built on the engine and the window's content item,
        // and the base TearDown then runs pending deferred deletes, clears the dialog stack
        // instance and checks the collected QML warnings.
        m_pPage.reset();
        SkillWheelViewTest::TearDown();
    }

    // The presets, each a different wheel; the one named Current is the wheel the character has.
    void showPresets(const QStringList& Names, const QString& Current)
    {
        zarno::skillwheel::TSkillWheelStorage::TPresets Stored;
        int Points = 1;
        for (const QString& Name : Names) {
            // The counter advances only for names other than Current. With Zebra as Current, Zebra
            // gets 50 points, Éclair 1, Eagle 2 and boss 3, so just one preset equals the wheel
            // given below.
            Stored.insert_or_assign(Name, wheelWith({ { 14, Name == Current ? 50 : Points++ } }));
        }
        m_pSession->pWheel->setPresets(Stored);
        m_pSession->giveWheel(wheelWith({ { 14, 50 } }), 200);
        m_pPage = std::make_unique<TSkillWheelPageController>(QString(), &m_Engine, m_Window.contentItem());
        m_pPage->connectToGameSession(m_pSession);
        m_pPage->useServerSkillWheelAsCurrent();
    }

    // Reads the names by role, as a view would. A missing model is recorded as a failure and gives
    // an empty list, since a fatal assertion cannot be used in a function that returns a value.
    QStringList tableNames() const
    {
        const auto* pModel = qobject_cast<const QAbstractItemModel*>(m_pPage->presetsInfoModel());
        QStringList Names;
        if (pModel == nullptr) {
            ADD_FAILURE() << "the page has no preset table";
            return Names;
        }
        const int NameRole = pModel->roleNames().key("name");
        for (int Row = 0; Row < pModel->rowCount(); ++Row) {
            Names.append(pModel->index(Row, 0).data(NameRole).toString());
        }
        return Names;
    }

    std::unique_ptr<TSkillWheelPageController> m_pPage;
};

// The table orders names as the player's language does, and deleting the current preset selects the first row.
TEST_F(SkillWheelPresetOrderTest, TheTableOrdersNamesAsTheLanguageDoesAndADeleteTakesItsFirstRow)
{
    // Plain code-point order would fail each row: the first would come out as Eagle, Zebra, boss,
    // Éclair.
    const struct
    {
        const char* name;
        QStringList stored;
        QStringList shown;
    } Rows[] = {
        { "an accented letter beside its plain one", { "Zebra", QStringLiteral("Éclair"), "Eagle", "boss" },
            { "boss", "Eagle", QStringLiteral("Éclair"), "Zebra" } },
        { "a symbol before digits and letters", { "boss", "2 Boss", "~Raid" }, { "~Raid", "2 Boss", "boss" } },
        { "numbers by their value, case aside", { "hunt 10", "Hunt 9", "Hunt 10a" },
            { "Hunt 9", "hunt 10", "Hunt 10a" } },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        // The last name shown is made current, so the row selected after the delete is a different
        // preset.
        showPresets(Row.stored, Row.shown.last());
        ASSERT_EQ(m_pPage->currentPresetName().toStdString(), Row.shown.last().toStdString());
        EXPECT_EQ(tableNames().join(QStringLiteral(" | ")).toStdString(),
            Row.shown.join(QStringLiteral(" | ")).toStdString());

        // The request only opens a question; the preset goes once YES is answered.
        m_pPage->requestDeletePresetClicked();
        ASSERT_NE(m_pPage->confirmationDialog().dialogItem(), nullptr) << "no question is open";
        m_pPage->confirmationDialog().onDialogButtonClicked(TMessageDialogButton::YES, false);
        EXPECT_EQ(m_pPage->currentPresetName().toStdString(), Row.shown.first().toStdString());
    }
}

} // namespace
