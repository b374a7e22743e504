#include "gamewindow/shell/TAboutDialogController.h"
#include "gamewindow/shell/TEditTextUIData.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TStagedViewTest.h"
#include "support/TextBaseline.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

using zarno::gamewindow::TAboutDialogController;

namespace {

// Licence texts of two components, as the installation would carry them.
class TLicenceTextsHelper : public zarno::shared::TZarnoFileSystemHelper
{
public:
    using TZarnoFileSystemHelper::TZarnoFileSystemHelper;
    QString getAllLicenseTexts() const override { return QStringLiteral("Rowan licence\n\nBirch licence"); }
};

class AboutDialogTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        collectWarnings(m_Engine, m_Warnings);
        QObject::connect(&m_Controller, &TAboutDialogController::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }
    void TearDown() override { EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString(); }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TAboutDialogController m_Controller { &m_Engine, m_Window.contentItem(),
        std::make_shared<TLicenceTextsHelper>(QDir::temp(), std::make_shared<::shared::TFileSystemHelper>()) };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
    QStringList m_Warnings;
};

} // namespace

// Every opening builds the view anew, so nothing of an earlier opening stays; closing takes the view away.
TEST_F(AboutDialogTest, EveryOpeningBuildsAFreshViewAndCloseTakesItAway)
{
    m_Controller.showDialog();
    QQuickItem* pFirst = m_Controller.dialogItem();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->property("controller").value<QObject*>(), &m_Controller);
    pFirst->setProperty("openedBefore", true);

    m_Controller.showDialog();
    QQuickItem* pSecond = m_Controller.dialogItem();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_FALSE(pSecond->property("openedBefore").isValid());
    EXPECT_NE(pSecond->findChild<QQuickItem*>(QStringLiteral("websiteButton")), nullptr);
    EXPECT_NE(pSecond->findChild<QQuickItem*>(QStringLiteral("licensesButton")), nullptr);

    m_Controller.requestClose();
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
}

// The web page button asks for the game's main page; the licence button shows the texts the client carries,
// read-only, under the licence caption.
TEST_F(AboutDialogTest, TheButtonsAskForTheWebPageAndShowTheLicenceTexts)
{
    m_Controller.requestOpenWebsite();
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front()->type(), zarno::input::GAMEACTION_OpenProductUrl);

    m_Controller.requestShowLicensesDialog();
    const auto& Shown = m_Controller.licensesDialog().uiData();
    EXPECT_EQ(Shown.dialogCaption(), qtTrId("aboutdialog_licenses"));
    EXPECT_EQ(Shown.editText(), QStringLiteral("Rowan licence\n\nBirch licence"));
    EXPECT_NE(m_Controller.licensesDialog().dialogItem(), nullptr);
}

// The kind and the version never come out empty, and a version never ends in the separator of a missing build.
TEST_F(AboutDialogTest, TheKindAndVersionAreFilledIn)
{
    EXPECT_EQ(m_Controller.clientType(), qtTrId("aboutdialog_clientype_regular"));
    EXPECT_FALSE(m_Controller.zarnoVersion().isEmpty());
    EXPECT_FALSE(m_Controller.zarnoVersion().endsWith(QLatin1Char('.')));
    EXPECT_EQ(m_Controller.operatingSystemName(), qtTrId("aboutdialog_linux"));
}

// Each label stands on the line of the words of the button beside it.
TEST_F(AboutDialogTest, TheLabelsStandOnTheLineOfTheirButtonsWords)
{
    m_Window.resize(800, 700);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    m_Controller.showDialog();
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    testsupport::processEventsFor(0);
    for (const auto& [Label, Button] :
        { std::pair { "websiteLabel", "websiteButton" }, std::pair { "licensesLabel", "licensesButton" } }) {
        auto* pLabel = m_Controller.dialogItem()->findChild<QQuickItem*>(QLatin1String(Label));
        auto* pButton = m_Controller.dialogItem()->findChild<QQuickItem*>(QLatin1String(Button));
        ASSERT_TRUE(pLabel != nullptr && pButton != nullptr) << Label;
        const QQuickItem* pWords = testsupport::firstTextOf(pButton);
        ASSERT_NE(pWords, nullptr) << Button;
        EXPECT_NEAR(testsupport::sceneBaseline(pLabel), testsupport::sceneBaseline(pWords), 0.5) << Label;
    }
}

// The notes, the separator and the Ok button follow each other at the dialog's small margin: no empty band opens
// between the notes and the separator, and the button ends inside the dialog.
TEST_F(AboutDialogTest, TheSeparatorFollowsTheNotesAtTheGapThatLeadsToTheButton)
{
    m_Window.resize(800, 700);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    m_Controller.showDialog();
    QQuickItem* pDialog = m_Controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    testsupport::processEventsFor(0);
    const auto sceneRect = [pDialog](const char* pName) {
        const auto* pItem = pDialog->findChild<QQuickItem*>(QLatin1String(pName));
        EXPECT_NE(pItem, nullptr) << pName;
        return pItem != nullptr ? pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())) : QRectF();
    };
    const QRectF Notes = sceneRect("aboutFrame");
    const QRectF Separator = sceneRect("bottomSeparator");
    const QRectF Ok = sceneRect("okButton");
    const QRectF Whole = pDialog->mapRectToScene(QRectF(0, 0, pDialog->width(), pDialog->height()));
    const qreal AboveSeparator = Separator.top() - Notes.bottom();
    const qreal BelowSeparator = Ok.top() - Separator.bottom();
    EXPECT_GE(AboveSeparator, 3) << "the separator touches the notes";
    EXPECT_LE(AboveSeparator, 8) << "an empty band of " << AboveSeparator << " px lies above the separator";
    EXPECT_EQ(AboveSeparator, BelowSeparator);
    EXPECT_LE(Ok.bottom(), Whole.bottom() - 2) << "the Ok button reaches the dialog's border";
    EXPECT_GE(Ok.bottom(), Whole.bottom() - 8) << "an empty band lies below the Ok button";
}
