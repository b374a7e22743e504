/*
 * Drives the podium and memorial dialogs the way a session does, by emitting the handlers'
 * signals, and checks the state, text and actions that follow. The fixture joins both controllers
 * to one session and one dialog stack and collects the actions the podium publishes. Podium data
 * travels through the session's storage, which has to be filled before the signal; memorial data
 * travels in the signal itself. One test carries a published action on to the protocol message,
 * and the last one looks at how the preview is rendered.
 */
#include "game/dialogs/TConfigureCreaturePodiumData.h"
#include "game/player/TPlayerGameActionHandler.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "gamewindow/outfits/TBossSkinSortProxyModel.h"
#include "gamewindow/outfits/TConfigureCreaturePodiumDialogController.h"
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gameactions/actions/objects/TGameActionSetCreaturePodiumConfiguration.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/appearance/TOutfitColorQmlType.h"
#include "qmlcomponents/appearance/TOutfitPresetQmlType.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "support/AppearanceRendererFilters.h"
#include "support/EventLoop.h"
#include "support/TIdleGameSession.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

using zarno::game::TBossSkinData;
using zarno::game::TConfigureCreaturePodiumData;
using zarno::gamewindow::TConfigureCreaturePodiumDialogController;
using zarno::gamewindow::TOutfitMemorialDialogController;

// A session whose player handler asks for the podium dialog and whose game handler for the memorial.
class TPodiumSession : public testsupport::TIdleGameSession
{
public:
    TPodiumSession()
    {
        // The storage is the one request() writes to, so the handler and the test share the same
        // podium data. The collaborators passed as null are not needed for emitting the signals.
        m_pPlayerProtocolMessageHandler = std::make_shared<zarno::game::TPlayerProtocolMessageHandler>(
            nullptr, nullptr, nullptr, m_pOutfitDialogStorage, nullptr, false);
        m_pGameProtocolMessageHandler
            = std::make_shared<zarno::game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
    }

    void request(const TConfigureCreaturePodiumData& Data)
    {
        // The signal carries no data, so the storage has to hold it first. It receives a copy of
        // its own, which lets a test alter its Data and request again without touching what an
        // earlier opening was given.
        m_pOutfitDialogStorage->setConfigureCreaturePodiumData(std::make_shared<TConfigureCreaturePodiumData>(Data));
        Q_EMIT m_pPlayerProtocolMessageHandler->showConfigureCreaturePodiumDialog();
    }

    zarno::game::TGameProtocolMessageHandler& gameHandler() const { return *m_pGameProtocolMessageHandler; }
};

// Only the head colour can be chosen, the other outfit values stay 0. That one index is enough to
// tell two skins with the same look type apart.
TBossSkinData skin(const char* Name, quint16 Race, quint16 LookType, quint8 Head = 0)
{
    TBossSkinData Skin;
    Skin.Name = QString::fromUtf8(Name);
    Skin.Race = Race;
    Skin.Outfit = { LookType, Head, 0, 0, 0, 0 };
    return Skin;
}

// Three skins, two of race 7; the podium stands at (300, 400, 7), stack position 2, and is object 5120.
TConfigureCreaturePodiumData podium()
{
    TConfigureCreaturePodiumData Data;
    // Race 7 has look 131 with head colour 9 first and look 132 second, so a test can tell whether
    // a result came from the race (131) or from the exact outfit (132). The names are deliberately
    // not in the order the proxy shows them.
    Data.Entries = { skin("apple golem", 3, 130), skin("Zealot", 7, 131, 9), skin("Zealot twin", 7, 132) };
    Data.Socket.Position = zarno::worldmap::TWorldMapCoordinate(300, 400, 7);
    // Ends up as the stack position of the target in the message sent on OK.
    Data.Socket.Value = 2;
    Data.Socket.ObjectTypeId = 5120;
    Data.Socket.LookDirection = 1;
    return Data;
}

class PodiumAndMemorialDialogTest : public ::testing::Test
{
protected:
    PodiumAndMemorialDialogTest()
    {
        // The fixture is built anew for each test, but a function-local static is initialised once
        // per process, so the types are registered a single time.
        static const bool Ready = [] {
            zarno::qmlcomponents::registerQmlTypes();
            return true;
        }();
        Q_UNUSED(Ready);
        // The stack is a global instance, set before the controllers exist and before a dialog can
        // open on it.
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        m_Window.resize(1000, 700);
        m_pPodium = std::make_unique<TConfigureCreaturePodiumDialogController>(
            nullptr, nullptr, &m_Engine, m_Window.contentItem(), nullptr);
        // Keeps every action alive beyond the signal, in the order of publishing, so that tests
        // can inspect it afterwards.
        QObject::connect(m_pPodium.get(), &TConfigureCreaturePodiumDialogController::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pPodium->setGameSession(m_pSession);
        m_pMemorial = std::make_unique<TOutfitMemorialDialogController>(&m_Engine, m_Window.contentItem());
        m_pMemorial->connectToGameSession(m_pSession);
    }
    // The controllers go while the stack instance, engine and window still exist. Only then is the
    // global pointer cleared, so that it does not carry over to the next test, and pending events
    // get a turn before the members are destroyed.
    ~PodiumAndMemorialDialogTest() override
    {
        m_pPodium.reset();
        m_pMemorial.reset();
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        testsupport::processEventsFor(0);
    }

    // Needs an open memorial, since dialogItem() is used unchecked. If the text area is not found,
    // the returned words make the comparison fail readably instead of crashing.
    QString memorialText() const
    {
        const auto* pText = m_pMemorial->dialogItem()->findChild<QObject*>("memorialText");
        return pText ? pText->property("text").toString() : QString("no text area");
    }

    // Engine and window are declared first and therefore destroyed last, after everything that was
    // built on them.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<TPodiumSession> m_pSession = std::make_shared<TPodiumSession>();
    std::unique_ptr<TConfigureCreaturePodiumDialogController> m_pPodium;
    std::unique_ptr<TOutfitMemorialDialogController> m_pMemorial;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

TEST_F(PodiumAndMemorialDialogTest, APodiumShowingNothingOffersToShowALook)
{
    struct TCase
    {
        quint16 CurrentLook;
        quint8 ShowOutfitFlag;
        bool ShowOutfit;
    };
    // Without a current look the flag is overruled: 0 with flag 0 still gives true. With look 131
    // the flag decides, 0 giving false and 1 giving true.
    const TCase Cases[] = { { 0, 0, true }, { 131, 0, false }, { 131, 1, true } };
    for (const TCase& Case : Cases) {
        // Names the case by number: look 131 with flag 1 is traced as 1311.
        SCOPED_TRACE(Case.CurrentLook * 10 + Case.ShowOutfitFlag);
        TConfigureCreaturePodiumData Data = podium();
        Data.CurrentOutfit.LookType = Case.CurrentLook;
        Data.Socket.ShowOutfit = Case.ShowOutfitFlag;
        // No case closes the dialog, so the later requests also show that an open podium takes
        // over new data.
        m_pSession->request(Data);
        EXPECT_TRUE(m_pPodium->isDialogOnStack());
        EXPECT_EQ(m_pPodium->showOutfit(), Case.ShowOutfit);
        // The podium's LookDirection of 1.
        EXPECT_EQ(m_pPodium->direction(), TConfigureCreaturePodiumDialogController::ELookDirection::EAST);
        EXPECT_EQ(m_pPodium->socketTypeID(), 5120);
    }
}

TEST_F(PodiumAndMemorialDialogTest, TheCurrentLookSelectsOnlyAnExactlyMatchingSkin)
{
    TConfigureCreaturePodiumData Data = podium();
    Data.Value = 7;
    // Equals the third entry in look type and all colours. The expected index 2 is its place in
    // Entries; in the sorted proxy the same skin stands in row 1.
    Data.CurrentOutfit = { 132, 0, 0, 0, 0, 0 };
    m_pSession->request(Data);
    EXPECT_EQ(m_pPodium->selectedIndex(), 2);
    EXPECT_EQ(m_pPodium->chosenRace(), 7);
    EXPECT_EQ(m_pPodium->chosenOutfit(), 131) << "the first skin of the race";
    // The preview keeps the current look, while chosenOutfit() above is found through the race;
    // hence 132 here and 131 there.
    EXPECT_EQ(m_pPodium->outfitPreset()->outfitID(), 132);

    // Look type 132 still exists, but only with head colour 0, so the selection is lost. The race
    // is unchanged and keeps leading to 131.
    Data.CurrentOutfit.Head = 4;
    m_pSession->request(Data);
    EXPECT_EQ(m_pPodium->selectedIndex(), -1) << "another colour matches no skin";
    EXPECT_EQ(m_pPodium->chosenOutfit(), 131);
}

TEST_F(PodiumAndMemorialDialogTest, PickingARowPreviewsTheFirstSkinOfItsRace)
{
    m_pSession->request(podium());
    // Attached after the opening, so that only the change caused by picking a row is counted.
    QSignalSpy Race(m_pPodium.get(), &TConfigureCreaturePodiumDialogController::chosenRaceChanged);
    m_pPodium->onIndexChanged(1, 7);
    EXPECT_EQ(m_pPodium->outfitPreset()->outfitID(), 131);
    // Head colour 9 belongs to the first skin of race 7 alone, which shows that the colours come
    // along with the look type.
    EXPECT_EQ(m_pPodium->outfitPreset()->outfitColor()->headColorIndex(), 9);
    EXPECT_EQ(Race.count(), 1);

    // Row 0 exists, yet the race decides: with no skin of race 99 both the chosen race and the
    // preview fall back to 0, and 99 itself is not kept.
    m_pPodium->onIndexChanged(0, 99);
    EXPECT_EQ(m_pPodium->chosenRace(), 0) << "a race without a skin";
    EXPECT_EQ(m_pPodium->outfitPreset()->outfitID(), 0);

    QSignalSpy Selected(m_pPodium.get(), &TConfigureCreaturePodiumDialogController::selectedIndexChanged);
    m_pPodium->setSelectedIndex(m_pPodium->selectedIndex());
    EXPECT_EQ(Selected.count(), 1) << "the same index is announced again";
}

TEST_F(PodiumAndMemorialDialogTest, OkSendsThePodiumAsTheServerNamedItOnlyWhenSomethingShows)
{
    TConfigureCreaturePodiumData Data = podium();
    // A current look alone does not count as a chosen race, so with the podium hidden there is
    // nothing to send.
    Data.CurrentOutfit.LookType = 131;
    m_pSession->request(Data);
    m_pPodium->setShowSocket(false);
    m_pPodium->setShowOutfit(true);
    m_pPodium->onOkClicked();
    EXPECT_TRUE(m_Published.empty()) << "no race chosen and no podium shown";
    EXPECT_TRUE(m_pPodium->isDialogOnStack());

    // The socket stays hidden from here on, so the chosen race alone is what lets OK through.
    m_pPodium->onIndexChanged(1, 7);
    // Changes the object shown in the preview only; the message below must still name 5120.
    m_pPodium->setSocketTypeID(9999);
    m_pPodium->setDirection(TConfigureCreaturePodiumDialogController::ELookDirection::WEST);
    m_pPodium->onOkClicked();
    EXPECT_FALSE(m_pPodium->isDialogOnStack());
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pAction
        = std::dynamic_pointer_cast<zarno::input::TGameActionSetCreaturePodiumConfiguration>(m_Published[0]);
    ASSERT_NE(pAction, nullptr);

    // The player's handler puts it on the wire with every field.
    zarno::game::TPlayerGameActionHandler Handler(nullptr, nullptr);
    // Stores copies, because the message is passed by reference and need not outlive the signal.
    std::vector<zarno::protobuf::protocol::GameclientMessageSetCreaturePodiumConfiguration> Sent;
    QObject::connect(&Handler, &zarno::game::TPlayerGameActionHandler::sendSetCreaturePodiumConfiguration,
        [&Sent](const auto& Message) { Sent.push_back(Message); });
    Handler.handleGameAction(pAction);
    ASSERT_EQ(Sent.size(), 1u);
    const auto& Configuration = Sent[0].configuration();
    EXPECT_EQ(Sent[0].race_id(), 7u);
    EXPECT_EQ(Configuration.target().coordinate().x(), 300u);
    EXPECT_EQ(Configuration.target().stack_position(), 2u);
    EXPECT_EQ(Configuration.target().type_id(), 5120u) << "the podium's own object, not the preview's";
    // WEST, set above, replaces the podium's original direction of 1.
    EXPECT_EQ(static_cast<int>(Configuration.direction()), 3);
    EXPECT_FALSE(Configuration.show_socket());
    EXPECT_TRUE(Configuration.show_outfit());
}

TEST_F(PodiumAndMemorialDialogTest, SkinsSortByCharacterCodesAndFilterIgnoringCase)
{
    m_pSession->request(podium());
    // This reference is used again after the second request, so the test relies on the controller
    // keeping one proxy across openings.
    auto& Skins = m_pPodium->bossSkinsProxy();
    const auto names = [&Skins] {
        QStringList Names;
        for (int Row = 0; Row < Skins.rowCount(); ++Row) {
            Names << Skins.index(Row, 0).data(zarno::gamewindow::TBossSkinModel::OutfitNameRole).toString();
        }
        return Names;
    };
    // By character code 'Z' (90) comes before 'a' (97); an order that ignores case would start
    // with "apple golem". "Zealot" precedes "Zealot twin" because it is its prefix.
    EXPECT_EQ(names(), (QStringList { "Zealot", "Zealot twin", "apple golem" }));
    Skins.setOutfitNameFilter(QStringLiteral("zEAL"));
    EXPECT_EQ(names(), (QStringList { "Zealot", "Zealot twin" }));
    m_pSession->request(podium());
    EXPECT_EQ(Skins.rowCount(), 3) << "an opening clears the filter";
}

TEST_F(PodiumAndMemorialDialogTest, ASecondMemorialReplacesTheOpenOne)
{
    zarno::game::TOutfitMemorialData First;
    First.FullGoldenOutfitCost = 500;
    First.BaseGoldenOutfitCost = 100;
    Q_EMIT m_pSession->gameHandler().requestOpenOutfitMemorialDialog(First);
    // Kept only to compare addresses: the view may be gone once the second memorial opens, so it
    // must not be dereferenced after that.
    const QQuickItem* pFirstView = m_pMemorial->dialogItem();
    ASSERT_NE(pFirstView, nullptr);
    EXPECT_EQ(memorialText(), qtTrId("outfitmemorial_goldenoutfit_noowner")) << "costs alone show no grade";

    zarno::game::TOutfitMemorialData Second;
    Second.OneAddonGoldenOutfitCost = 250;
    Second.OneAddonGoldenOutfitOwners = QStringList { "Mira Quell", "<b>Odo</b>" };
    // Belongs to the token tab and therefore must not turn up in the expected text.
    Second.BaseTokenOutfitOwners = QStringList { "Tamsin" };
    Q_EMIT m_pSession->gameHandler().requestOpenOutfitMemorialDialog(Second);
    EXPECT_NE(m_pMemorial->dialogItem(), pFirstView);
    EXPECT_EQ(m_pStack->dialogs().size(), 1u);
    EXPECT_EQ(m_pMemorial->oneAddonGoldenOutfitCost(), 250);
    // Built from the same qtTrId() calls as the dialog, so it fits whatever translation is loaded.
    // The grades without owners leave no line, and the name with angle brackets has to appear
    // literally.
    const QString Expected = qtTrId("outfitmemorial_goldenoutfit_header") + "\n\n"
        + qtTrId("outfitmemorial_goldenoutfit_oneaddonoutfit").arg(250) + "\n"
        + qtTrId("outfitmemorial_list_entry").arg("Mira Quell") + "\n"
        + qtTrId("outfitmemorial_list_entry").arg("<b>Odo</b>") + "\n\n";
    EXPECT_EQ(memorialText(), Expected);

    m_pMemorial->requestClose();
    EXPECT_FALSE(m_pMemorial->isDialogOnStack());
}

// Gives the memorial's grade lines their places for the figures ("identifier(%1)" or "identifier(%1|%2)"), so that a
// test sees what was filled in; every other identifier stays itself.
class TMemorialTextTranslator : public QTranslator
{
public:
    // qtTrId() hands over its identifier as the source text.
    // "outfitmemorial_goldenoutfit_baseoutfit" gains "(%1)", while
    // "outfitmemorial_goldenoutfit_header" does not end in "outfit" and gets a null string, on
    // which Qt falls back to the identifier.
    QString translate(const char*, const char* pSourceText, const char*, int) const override
    {
        const QString Id = QString::fromLatin1(pSourceText);
        if (Id.startsWith(QLatin1String("outfitmemorial_goldenoutfit_")) && Id.endsWith(QLatin1String("outfit"))) {
            return Id + QStringLiteral("(%1)");
        }
        if (Id.startsWith(QLatin1String("outfitmemorial_tokenoutfit_")) && Id.endsWith(QLatin1String("outfit"))) {
            return Id + QStringLiteral("(%1|%2)");
        }
        return QString();
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() reports failure
    // for such a one. The texts here come from code, so the answer has to be overridden.
    bool isEmpty() const override { return false; }
};

// Every figure of both tabs reads with thousands separators, as prices do elsewhere; small ones stay as they are.
TEST_F(PodiumAndMemorialDialogTest, MemorialFiguresReadWithThousandsSeparators)
{
    // It leaves the application with the test.
    TMemorialTextTranslator Texts;
    // Installed before the dialog opens, so that its texts are already looked up here.
    QCoreApplication::installTranslator(&Texts);
    zarno::game::TOutfitMemorialData Data;
    // Each grade gets an owner, because a cost without one shows no line. The figures sit at the
    // edges: 999 is the last without a separator, 1000 the first with one, and 2147483647 the
    // largest 32-bit signed integer.
    Data.FullGoldenOutfitCost = 500000000;
    Data.FullGoldenOutfitOwners = QStringList { "Mira Quell" };
    Data.OneAddonGoldenOutfitCost = 2147483647;
    Data.OneAddonGoldenOutfitOwners = QStringList { "Odo" };
    Data.BaseGoldenOutfitCost = 999;
    Data.BaseGoldenOutfitOwners = QStringList { "Tamsin" };
    Data.FullTokenOutfitSilverToken = 12500;
    Data.FullTokenOutfitGoldToken = 1000;
    Data.FullTokenOutfitOwners = QStringList { "Mira Quell" };
    Data.OneAddonTokenOutfitSilverToken = 30;
    Data.OneAddonTokenOutfitGoldToken = 1000000;
    Data.OneAddonTokenOutfitOwners = QStringList { "Odo" };
    // Zero is a figure like the others and must be printed as "0".
    Data.BaseTokenOutfitSilverToken = 0;
    Data.BaseTokenOutfitGoldToken = 45;
    Data.BaseTokenOutfitOwners = QStringList { "Tamsin" };
    Q_EMIT m_pSession->gameHandler().requestOpenOutfitMemorialDialog(Data);
    ASSERT_NE(m_pMemorial->dialogItem(), nullptr);

    const struct
    {
        bool tokenTab;
        const char* pTextId;
        const char* pFirst;
        // Null for the golden grades, which have one price; token grades give silver first, then
        // gold.
        const char* pSecond;
    } Cases[] = {
        { false, "outfitmemorial_goldenoutfit_fulloutfit", "500,000,000", nullptr },
        { false, "outfitmemorial_goldenoutfit_oneaddonoutfit", "2,147,483,647", nullptr },
        { false, "outfitmemorial_goldenoutfit_baseoutfit", "999", nullptr },
        { true, "outfitmemorial_tokenoutfit_fulloutfit", "12,500", "1,000" },
        { true, "outfitmemorial_tokenoutfit_oneaddonoutfit", "30", "1,000,000" },
        { true, "outfitmemorial_tokenoutfit_baseoutfit", "0", "45" },
    };
    for (const auto& Case : Cases) {
        // Switches the tab and with it the text. setProperty() returns true only for a declared
        // property, so a renamed tokenTab stops the test here instead of quietly creating a
        // dynamic property.
        ASSERT_TRUE(m_pMemorial->dialogItem()->setProperty("tokenTab", Case.tokenTab));
        const QString Line = QString::fromLatin1(Case.pTextId)
            + (Case.pSecond != nullptr
                    ? QStringLiteral("(%1|%2)").arg(QLatin1String(Case.pFirst), QLatin1String(Case.pSecond))
                    : QStringLiteral("(%1)").arg(QLatin1String(Case.pFirst)));
        // The line break ties the match to the end of the line, so text added after the figures
        // would fail.
        EXPECT_TRUE(memorialText().contains(Line + "\n")) << Case.pTextId << ": " << qPrintable(memorialText());
    }
}

} // namespace

// The podium, an object look and a creature look are drawn scaled; with antialiasing on all are filtered smoothly.
TEST_F(PodiumAndMemorialDialogTest, WithAntialiasingThePodiumPreviewIsFilteredSmoothly)
{
    auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    pOptions->setIntOption(zarno::config::EClientOption::antialiasingMode, 1);
    // The options are handed over at construction, so the fixture's controller, made without any,
    // is replaced. The new one has to be given the session again; the old one is destroyed by the
    // assignment and does not react to the request.
    m_pPodium = std::make_unique<TConfigureCreaturePodiumDialogController>(
        nullptr, pOptions, &m_Engine, m_Window.contentItem(), nullptr);
    m_pPodium->setGameSession(m_pSession);
    m_pSession->request(podium());
    ASSERT_NE(m_pPodium->dialogItem(), nullptr);
    const testsupport::TRendererFilters Filters = testsupport::rendererFiltersOf(m_pPodium->dialogItem());
    // Without this count an empty list of blocky renderers could also mean that none were found.
    EXPECT_EQ(Filters.renderers, 3);
    EXPECT_TRUE(Filters.blocky.isEmpty()) << Filters.blocky.join(", ").toStdString();
}
