/*
 * Drives the house tab's controller as its view and the server would, and watches the requests it
 * sends. The fixture fills the static house and map stores, gives the session its own houses
 * storage and a hand-set clock, and connects the tab last. A town choice reaches the server after
 * a short timer, while a house action first opens a question and is sent on Yes. The session's
 * handler notes each request as a line of text, which the tests compare in order. Some tests also
 * load the real view to check its list, camera and floor slider.
 */
#include "TCyclopediaTabFixture.h"

#include "cyclopedia/StaticData.h"
#include "cyclopedia/THousesStorage.h"
#include "game/session/TGameWorldVolumeStorage.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gamewindow/houses/THousesInfoDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/appearance/TWorldMapCameraViewportQmlType.h"
#include "support/EventLoop.h"
#include "support/TManualClock.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

#include "protobuf/map.pb.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>
#include <stdexcept>

namespace {

using zarno::gamewindow::THousesInfoDialogController;
using THousesTabEnums = zarno::qmlcomponents::TZarnoEnumsQmlType;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;

// The cyclopedia tabs' session with a houses storage of its own, a manual session clock and the ambient light.
class THousesTabTestSession : public cyclopediatabstest::TCyclopediaTabTestSession
{
public:
    // Hands out the same storage object that the tests reach through the member, so a state set by
    // a test is what the tab reads.
    std::shared_ptr<zarno::cyclopedia::THousesStorage> getHousesStorage() const override { return pHouses; }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return pClock; }
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> getAmbientLightStorage() const override { return pLight; }
    std::shared_ptr<zarno::appearances::TAppearancesManager> getAppearancesManager() const override
    {
        return pAppearances;
    }

    // Has to stay above the houses storage: members are initialised in the order of their
    // declaration, and the storage's initialiser takes this clock.
    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::cyclopedia::THousesStorage> pHouses
        = std::make_shared<zarno::cyclopedia::THousesStorage>(pClock);
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> pLight
        = std::make_shared<zarno::worldmap::TAmbientLightStorage>(0);
};

zarno::cyclopedia::TStaticHouse housesTabStaticHouse(
    quint32 Id, const QString& Name, const QString& Town, qint32 Rent, const TWorldMapCoordinate& Entrance)
{
    // Guildhall and shop keep their defaults here; the fixture marks the exceptions afterwards.
    // Size and beds are the same for each house because no test in this group depends on them.
    zarno::cyclopedia::TStaticHouse House;
    House.houseId = Id;
    House.name = Name;
    House.town = Town;
    House.rent = Rent;
    House.size = 40;
    House.beds = 2;
    House.position = Entrance;
    return House;
}

// The serialized fields of an area: one empty record, then Skip fields without a record.
QByteArray housesTabMapBytes(quint32 Skip)
{
    zarno::protobuf::protocol::MapFields Fields;
    // The bytes describe 1 + Skip fields: 11 gives the twelve fields of house 101, and 3 gives the
    // four of house 103.
    Fields.add_fields()->set_skip_fields(Skip);
    return QByteArray::fromStdString(Fields.SerializeAsString());
}

// Houses of our own in three towns: a house (101, 2 floors), a flat whose map does not fit its area (102), a
// guildhall (103), a shop (104), a house under renovation (105) and one without a map (106).
class HousesTab : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    HousesTab()
    {
        zarno::cyclopedia::TStaticContentInformation StaticData;
        StaticData.houses = {
            housesTabStaticHouse(101, "Lantern Row 2", "Brinmoor", 2500000, TWorldMapCoordinate(100, 200, 6)),
            housesTabStaticHouse(102, "Quay Flat", "Brinmoor", 50000, TWorldMapCoordinate(110, 200, 7)),
            housesTabStaticHouse(103, "Guild Keep", "Saltmere", 9999, TWorldMapCoordinate(300, 300, 7)),
            housesTabStaticHouse(104, "Market Stall", "Gallowfen", 800, TWorldMapCoordinate(400, 400, 7)),
            housesTabStaticHouse(105, "Old Mill", "Saltmere", 1200, TWorldMapCoordinate(500, 500, 7)),
            housesTabStaticHouse(106, "Lost Shed", "brinmoor", 100, TWorldMapCoordinate(600, 600, 7)),
        };
        // These two go by position in the list above: index 2 is house 103 and index 3 is house
        // 104. A house inserted before them would shift the marks.
        StaticData.houses[2].guildhall = true;
        StaticData.houses[3].shop = true;
        zarno::assets::storeStaticData(StaticData);
        zarno::cyclopedia::TStaticMapData MapData;
        // 3 × 2 fields on floors 6 and 7: twelve fields.
        MapData.entries.push_back({ 101, TWorldMapCuboid(99, 199, 6, 3, 2, 2), housesTabMapBytes(11) });
        // The area has 3 × 2 × 1 = 6 fields but the bytes cover 1 + 2 = 3, which is the mismatch
        // that the map test relies on.
        MapData.entries.push_back({ 102, TWorldMapCuboid(109, 199, 7, 3, 2, 1), housesTabMapBytes(2) });
        // Here the numbers agree: 2 × 2 × 1 = 4 fields and 1 + 3 described.
        MapData.entries.push_back({ 103, TWorldMapCuboid(299, 299, 7, 2, 2, 1), housesTabMapBytes(3) });
        zarno::assets::storeStaticMapData(MapData);

        m_pHousesSession = std::make_shared<THousesTabTestSession>();
        // Noon UTC is 13:00 in Berlin, after the 10:00 server save, so the last save falls on this
        // same day.
        m_pHousesSession->pClock->dateTime = QDateTime(QDate(2027, 2, 10), QTime(12, 0), QTimeZone::utc());
        m_pHousesSession->pHouses->setHouseRentable(105, false);
        // Connected last, when the static data, the clock and the house under renovation are in
        // place, because the tab builds its town list from what the session offers.
        m_Tab.connectToGameSession(m_pHousesSession);
    }
    ~HousesTab() override
    {
        // Undoes the constructor in reverse: the tab lets go of the session before the stores are
        // emptied. They lie outside the fixture, so without this the next test would start with
        // these houses.
        m_Tab.connectToGameSession(nullptr);
        zarno::assets::storeStaticMapData({});
        zarno::assets::storeStaticData({});
    }

    // Belongs to the fixture's own session, which lives on after the tab is disconnected; a test
    // can thus still prove that nothing was sent.
    QStringList& requests() { return m_pHousesSession->pHandler->requests; }
    QString confirmationText() const
    {
        // Without an open question the text is empty, so a comparison fails with a message and no
        // null item is read.
        const QQuickItem* pItem = m_Tab.confirmationDialog().dialogItem();
        return pItem != nullptr ? pItem->property("message").toString() : QString();
    }
    QString resultText() const
    {
        const QQuickItem* pItem = m_Tab.resultDialog().dialogItem();
        return pItem != nullptr ? pItem->property("message").toString() : QString();
    }
    void waitForTheRequestTimer()
    {
        // Runs the event loop for up to five seconds until the timer has fired. An ASSERT in a
        // helper leaves just the helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_Tab.requestTimer().isActive(); }, 5000));
        // Delivers what the timeout may have left in the event queue before the caller looks at
        // the requests.
        QCoreApplication::processEvents();
    }
    // The tab's view over the tab; null when the document does not load.
    std::unique_ptr<QQuickItem> houseView()
    {
        // The window's content item is the visual parent, but the returned pointer owns the view,
        // so resetting it takes the view down.
        std::unique_ptr<QQuickItem> pView(zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/HousesInfoDialog.qml")), &m_Engine, m_Window.contentItem(), nullptr));
        if (pView != nullptr) {
            // The controller is set after loading, so the document has to cope with being without
            // one for a moment.
            pView->setProperty("controller", QVariant::fromValue<QObject*>(&m_Tab));
        }
        return pView;
    }
    // The view's house list in a shown window, once it has a height; null when the view has none.
    QQuickItem* shownHouseList(QQuickItem* pView)
    {
        auto* pList = zarno::qmlcomponents::findDescendantItem(pView, QStringLiteral("houseList"));
        // A list without height lays out no rows, and a test would find no current item. Size and
        // visibility give it the height waited for below.
        m_Window.resize(1000, 700);
        m_Window.show();
        return pList != nullptr && testsupport::waitUntil([pList] { return pList->height() > 0; }) ? pList : nullptr;
    }
    bool houseViewShowsFields() const
    {
        // Both checks are needed: an area can be set while no field was stored in it, and the
        // fields are looked up only when the area is valid.
        const auto pWorld = m_Tab.houseViewStorage()->worldMapStorage();
        return pWorld->storedVolume().isValid() && !pWorld->fieldsInCuboid(pWorld->storedVolume()).empty();
    }

    std::shared_ptr<THousesTabTestSession> m_pHousesSession;
    // Declared after the session and therefore destroyed before it. The engine and the window come
    // from the base class and already exist when this is built.
    THousesInfoDialogController m_Tab { &m_Engine, m_Window.contentItem() };
};

TEST_F(HousesTab, ListsTheTownsAfterMyHousesAndTheStoredHousesOfTheChosenTown)
{
    QAbstractItemModelTester Tester(&m_Tab.proxy());
    // The player's own entry leads, then the towns in an order that ignores case; plain character
    // order would put "brinmoor" last. Spellings that differ in case stay separate entries.
    // Gallowfen is listed although its one house is a shop.
    EXPECT_EQ(m_Tab.townFilterModel(), QStringList({ "My Houses", "Brinmoor", "brinmoor", "Gallowfen", "Saltmere" }));
    // The sizes are asserted before elements are taken by index, here and for the sort orders.
    ASSERT_EQ(m_Tab.statesFitlerModel().size(), 3);
    EXPECT_EQ(m_Tab.statesFitlerModel()[1]->property("text").toString(), QStringLiteral("Auctioned"));
    ASSERT_EQ(m_Tab.sortOrderModel().size(), 5);
    EXPECT_EQ(m_Tab.sortOrderModel()[4]->property("sortOrder").toInt(),
        static_cast<int>(THousesTabEnums::EHousSortOrder::HouseSortByAuctionEnd));

    // Finds 101 and 102 and, through the other spelling, 106.
    m_Tab.setTownFilter(QStringLiteral("Brinmoor"));
    // Both spellings of the town, houses and flats only.
    EXPECT_EQ(m_Tab.proxy().rowCount(), 3);
    EXPECT_EQ(m_Tab.townFilterCurrentIndex(), 1);
    // Brinmoor has no guildhall, so the list runs empty and the selection must fall back to 0, the
    // id for no house.
    m_Tab.setHouseTypeFilter(static_cast<int>(THousesTabEnums::EHouseType::HouseTypeGuildHall));
    EXPECT_EQ(m_Tab.houseType(), THousesTabEnums::EHouseType::HouseTypeGuildHall);
    EXPECT_EQ(m_Tab.proxy().rowCount(), 0);
    EXPECT_EQ(m_Tab.currentHouseId(), 0U) << "nothing to show, nothing selected";
}

TEST_F(HousesTab, ABurstOfTownChoicesAsksOnceForTheLastTownAndTheSameTownAsksAgain)
{
    // Three choices in a row fall within one run of the timer. Nothing goes out at once, and when
    // it fires only the last town is asked for, which spares the server the towns passed on the
    // way.
    m_Tab.setTownFilter(QStringLiteral("Saltmere"));
    m_Tab.setTownFilter(QStringLiteral("Gallowfen"));
    m_Tab.setTownFilter(QStringLiteral("Brinmoor"));
    EXPECT_TRUE(requests().isEmpty());
    ASSERT_NO_FATAL_FAILURE(waitForTheRequestTimer());
    EXPECT_EQ(requests(), QStringList({ "houses of Brinmoor" }));

    QSignalSpy TownChanged(&m_Tab, &THousesInfoDialogController::townFilterChanged);
    // Choosing the current town again works as a reload: the question goes to the server once
    // more, but the filter did not change, so no signal is sent.
    m_Tab.setTownFilter(QStringLiteral("Brinmoor"));
    ASSERT_NO_FATAL_FAILURE(waitForTheRequestTimer());
    EXPECT_EQ(requests(), QStringList({ "houses of Brinmoor", "houses of Brinmoor" }));
    EXPECT_EQ(TownChanged.count(), 0);

    // The stored houses are marked as updating right away, before the timer has sent the request,
    // so the player does not take old states for fresh ones.
    m_Tab.refresh();
    EXPECT_EQ(m_pHousesSession->pHouses->houseInformation(101).shortStatusString(), QStringLiteral("Updating..."));
    ASSERT_NO_FATAL_FAILURE(waitForTheRequestTimer());
    EXPECT_EQ(requests().size(), 3);
}

TEST_F(HousesTab, TheBidQuestionShowsTheRentAbbreviatedAndYesSendsTheLimit)
{
    struct TCase
    {
        uint houseId;
        const char* rent;
    };
    // 2,500,000 becomes "2 kk", cut down to whole units, and 50,000 becomes "50 k", while 9,999
    // keeps its digits. The three cases cover both units and a number below the shortening.
    for (const TCase& Case : { TCase { 101, "2 kk" }, TCase { 102, "50 k" }, TCase { 103, "9,999" } }) {
        m_Tab.selectHouse(Case.houseId);
        m_Tab.onActionBidClicked(1234567);
        EXPECT_TRUE(confirmationText().endsWith(QStringLiteral("The rent is %1 gold per month.").arg(Case.rent)))
            << confirmationText().toStdString();
        // Answers each question with No, which must clear the pending bid without sending it.
        m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::NO, false);
    }
    EXPECT_TRUE(requests().isEmpty()) << "no is no";
    EXPECT_EQ(m_Tab.pendingAction(), THousesInfoDialogController::EHouseAction::HouseActionNone);

    m_Tab.selectHouse(101);
    m_Tab.onActionBidClicked(1234567);
    // The bid limit is written out in full with separators, in contrast to the rent: it is the
    // amount the player commits to.
    EXPECT_EQ(confirmationText(),
        QStringLiteral("Do you want to bid on Lantern Row 2? Your bid limit will be 1,234,567 gold. The rent is 2 kk "
                       "gold per month."));
    QSignalSpy Confirmed(&m_Tab, &THousesInfoDialogController::houseActionConfirmed);
    // Yes sends one request with the exact amount, reports the confirmation once and sets the
    // pending amount back to 0, so the same bid cannot go out twice.
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    EXPECT_EQ(requests(), QStringList({ "bid 1234567 on 101" }));
    EXPECT_EQ(Confirmed.count(), 1);
    EXPECT_EQ(m_Tab.pendingAmount(), 0U);
}

// The cyclopedia closes while a bid waits for its answer (the player died): the question goes and sends nothing.
TEST_F(HousesTab, AQuestionStillOpenGoesWithTheTabAndSendsNothing)
{
    m_Tab.selectHouse(101);
    m_Tab.onActionBidClicked(1234567);
    // Makes sure a question is open at all; otherwise the checks after hiding would pass without
    // testing anything.
    ASSERT_NE(m_Tab.confirmationDialog().dialogItem(), nullptr);

    m_Tab.hideDialogTab();

    // The box must disappear and also leave the dialog stack, or it would still count as open.
    EXPECT_EQ(m_Tab.confirmationDialog().dialogItem(), nullptr);
    EXPECT_FALSE(m_Tab.confirmationDialog().isDialogOnStack());
    // Clearing the pending action is what takes the meaning from a late Yes: the signal below
    // comes in directly, past the closed box, and finds no action to send.
    EXPECT_EQ(m_Tab.pendingAction(), THousesInfoDialogController::EHouseAction::HouseActionNone);
    // A Yes that still found its way here has nothing to send.
    Q_EMIT m_Tab.confirmationDialog().acceptClicked(false);
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(HousesTab, AChosenDayMeansTenOClockServerTimeInWinterAndSummer)
{
    // Makes 101 the player's own rented house, the state in which moving out and transferring
    // apply.
    m_pHousesSession->pHouses->setHouseRented(101, QStringLiteral("Oswin Tallow"), 1, true, 0, 0);
    m_Tab.selectHouse(101);
    struct TCase
    {
        QDate day;
        QDateTime utc;
        const char* shown;
    };
    // Ten o'clock in Berlin is 09:00 UTC in winter and 08:00 UTC in summer. On 28 March the clocks
    // have changed hours before ten, so that day already counts as summer.
    const TCase Cases[] = {
        { QDate(2027, 1, 15), QDateTime(QDate(2027, 1, 15), QTime(9, 0), QTimeZone::utc()), "2027-01-15, 10:00 CET" },
        { QDate(2027, 3, 28), QDateTime(QDate(2027, 3, 28), QTime(8, 0), QTimeZone::utc()), "2027-03-28, 10:00 CEST" },
        { QDate(2027, 7, 1), QDateTime(QDate(2027, 7, 1), QTime(8, 0), QTimeZone::utc()), "2027-07-01, 10:00 CEST" },
    };
    for (const TCase& Case : Cases) {
        // The questions are not answered in the loop. Each new one takes the place of the last,
        // text and pending time included.
        m_Tab.onActionMoveOutClicked(Case.day);
        EXPECT_EQ(m_Tab.pendingTimestamp(), static_cast<quint32>(Case.utc.toSecsSinceEpoch())) << Case.shown;
        EXPECT_TRUE(confirmationText().contains(QString::fromLatin1(Case.shown))) << confirmationText().toStdString();
    }
    // One Yes after three questions sends one request, for the day asked about last, 1 July.
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    EXPECT_EQ(
        requests(), QStringList({ QStringLiteral("move out of 101 at %1").arg(Cases[2].utc.toSecsSinceEpoch()) }));

    // The name contains markup on purpose. The question shows it escaped, so a character's name
    // cannot format the text, while the request carries it exactly as typed.
    m_Tab.onActionTransferClicked(QDate(2027, 1, 15), QStringLiteral("<i>Mira</i>"), 90000);
    EXPECT_EQ(confirmationText(),
        QStringLiteral("Do you want to transfer Lantern Row 2 to &lt;i&gt;Mira&lt;/i&gt; on 2027-01-15, 10:00 CET for "
                       "90,000 gold?"));
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    EXPECT_EQ(requests().last(),
        QStringLiteral("transfer 101 at %1 to <i>Mira</i> for 90000").arg(Cases[0].utc.toSecsSinceEpoch()));

    // The save of the session's day and thirty days on bound the choosable days.
    EXPECT_EQ(m_Tab.lastServerSave(), QDateTime(QDate(2027, 2, 10), QTime(9, 0), QTimeZone::utc()));
    // From 10 February, 18 days lead to the 28th and 12 more to 12 March. That is still before the
    // clock change, so the hour stays 09:00 UTC.
    EXPECT_EQ(m_Tab.in30DaysServerSave(), QDateTime(QDate(2027, 3, 12), QTime(9, 0), QTimeZone::utc()));
}

TEST_F(HousesTab, TheTransferAnswersNameTheOwnersAndTheServerTimes)
{
    // 08:00 UTC in August is 10:00 CEST, the time the questions below must show.
    const auto TransferTime
        = static_cast<quint32>(QDateTime(QDate(2027, 8, 2), QTime(8, 0), QTimeZone::utc()).toSecsSinceEpoch());
    auto& Houses = *m_pHousesSession->pHouses;
    // Sets the present owner, whom the second call does not name. The pending transfer adds the
    // new owner, and the questions need both names.
    Houses.setHouseRented(103, QStringLiteral("Oswin <Tallow>"), 1, false, 0, 0);
    Houses.setHouseTransferPending(103, TransferTime, QStringLiteral("Mira Fenn"), false, 250000, true, 0, 0, 0);
    m_Tab.selectHouse(103);

    // This question and the next are left open without an answer. They must send nothing, so
    // accept and reject appear just once each in the final list.
    m_Tab.onActionAcceptTransferClicked();
    EXPECT_EQ(confirmationText(),
        QStringLiteral("Do you want to take over Guild Keep from Oswin &lt;Tallow&gt; on 2027-08-02, 10:00 CEST for "
                       "250,000 gold?"));
    m_Tab.onActionRejectTransferClicked();
    EXPECT_EQ(confirmationText(),
        QStringLiteral("Do you want to refuse Guild Keep, offered to you by Oswin &lt;Tallow&gt;?"));
    m_Tab.onActionCancelTransferClicked();
    EXPECT_EQ(confirmationText(),
        QStringLiteral("Do you want to cancel the transfer of Guild Keep on 2027-08-02, 10:00 CEST to Mira Fenn?"));
    // Answers the cancel question, the last one asked, which becomes "keep 103".
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    m_Tab.onActionCancelMoveOutClicked();
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    m_Tab.onActionAcceptTransferClicked();
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    m_Tab.onActionRejectTransferClicked();
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    // The four actions leave in the order of their Yes answers, each with its own kind of request,
    // so two swapped handlers would be noticed.
    EXPECT_EQ(requests(), QStringList({ "keep 103", "stay in 103", "accept 103", "reject 103" }));
}

TEST_F(HousesTab, TheResultBoxSaysSuccessOrTheFailureWithTheReasonOfTheActionsFamily)
{
    using zarno::cyclopedia::EHouseAction;
    // The row for the guildhall limit gets its "own 1" and "at most 1" from these two calls.
    m_pHousesSession->pHouses->setHousesLimits(3, 2, 1);
    m_pHousesSession->pHouses->setCharacterHousesInfo(0, 1, 0, 1);
    struct TCase
    {
        const char* name;
        zarno::cyclopedia::THouseID houseId;
        EHouseAction action;
        quint8 error;
        bool outbidden;
        QString expected;
    };
    // Code 0 is success, and for a bid the outbidden flag then chooses between two sentences. The
    // same code 2 means "already accepted" for accepting and "already pending" for cancelling,
    // because each action reads its own family of reasons. An unknown action has no headline, so
    // its text begins with the line break.
    const TCase Cases[] = {
        { "bid outbidden", 101, EHouseAction::HouseActionBid, 0, true,
            "Your bid has been placed, but another bidder's limit is still higher." },
        { "bid placed", 101, EHouseAction::HouseActionBid, 0, false, "Your bid has been placed." },
        { "guildhall limit", 103, EHouseAction::HouseActionBid, 12, false,
            "Your bid could not be placed.<br>You own 1 house of this kind and may own at most 1 house." },
        { "bid beyond the reasons", 101, EHouseAction::HouseActionBid, 24, false,
            "Your bid could not be placed.<br>" + qtTrId("error_code_internal") },
        { "accept refused", 103, EHouseAction::HouseActionAcceptTransfer, 2, false,
            "The transfer cannot be accepted.<br>You have already accepted." },
        { "cancel refused", 103, EHouseAction::HouseActionCancelTransfer, 2, false,
            "The transfer cannot be cancelled.<br>A transfer is already pending." },
        { "unknown action", 103, static_cast<EHouseAction>(9), 1, false, "<br>" + qtTrId("error_code_internal") },
    };
    for (const TCase& Case : Cases) {
        // Sends the handler's signal as an answer from the server would. The box may still be open
        // from the row before and must then show the new text.
        Q_EMIT m_pHousesSession->pHandler->requestHouseActionResultDialog(
            Case.houseId, Case.action, Case.error, Case.outbidden);
        EXPECT_EQ(resultText(), Case.expected) << Case.name;
        // Headline and reason are joined by a <br>, which would be shown as plain characters in a
        // format without markup.
        EXPECT_EQ(
            m_Tab.resultDialog().messageDialogTextFormat(), zarno::gamewindow::TMessageDialogController::STYLED_TEXT);
    }
}

TEST_F(HousesTab, AHouseWhoseMapDoesNotFitLeavesTheViewEmptyAndTheTabWorking)
{
    m_Tab.setTownFilter(QStringLiteral("Brinmoor"));
    // The spies start after the town is chosen, so they count the selections below and nothing
    // from the filter.
    QSignalSpy Layers(&m_Tab, &THousesInfoDialogController::restrictingLayersChanged);
    QSignalSpy Current(&m_Tab, &THousesInfoDialogController::currentHouseIdChanged);

    m_Tab.selectHouse(101);
    EXPECT_EQ(m_Tab.minimumHouseLayer(), 6);
    EXPECT_EQ(m_Tab.maximumHouseLayer(), 7);
    EXPECT_TRUE(houseViewShowsFields());

    // The choice itself goes through although the map cannot be read. The fields of 101 must be
    // gone too, or the player would see the wrong house under this name.
    m_Tab.selectHouse(102);
    EXPECT_EQ(m_Tab.currentHouseId(), 102U);
    EXPECT_FALSE(houseViewShowsFields()) << "nothing half-read stays";

    m_Tab.selectHouse(106);
    EXPECT_EQ(m_Tab.minimumHouseLayer(), 0) << "no map entry, no floors";
    EXPECT_EQ(m_Tab.maximumHouseLayer(), 0);

    // Going back shows that the failed map did no lasting harm: the fields of 101 load again.
    m_Tab.selectHouse(101);
    EXPECT_TRUE(houseViewShowsFields());
    // Four selections, 101, 102, 106 and 101 again, give four signals of each kind.
    EXPECT_EQ(Layers.count(), 4);
    EXPECT_EQ(Current.count(), 4);

    m_Tab.selectHouse(101);
    EXPECT_EQ(Current.count(), 4) << "the selected house again changes nothing";
    // Centring sends the change signal although the id stays the same, which distinguishes it from
    // selecting the current house a second time.
    m_Tab.centerHouse();
    EXPECT_EQ(Current.count(), 5) << "centring reloads";
    EXPECT_EQ(m_Tab.currentHouseId(), 101U);
}

TEST_F(HousesTab, AViewportFollowsTheChosenHouseAndTheContextComesBackWhole)
{
    zarno::qmlcomponents::TWorldMapCameraViewportQmlType Viewport;
    m_Tab.setHouseCameraViewport(&Viewport);
    m_Tab.setTownFilter(QStringLiteral("Saltmere"));
    m_Tab.setHouseTypeFilter(static_cast<int>(THousesTabEnums::EHouseType::HouseTypeGuildHall));
    m_Tab.setSortOrder(static_cast<int>(THousesTabEnums::EHousSortOrder::HouseSortByRent));
    m_Tab.selectHouse(103);
    // The camera counts in 32 steps per field, so the entrance at field 300 lies at 9600 in both
    // directions, on floor 7.
    EXPECT_EQ(Viewport.viewport().center(), zarno::worldmap::TWorldMapSubfieldCoordinate(300 * 32, 300 * 32, 7));
    // Moves the zoom to a value set by the test, so the captured context holds more than a freshly
    // placed camera.
    Viewport.viewport().setScaleFactor(2.0F);

    const auto Captured = m_Tab.captureContext();
    // Hiding puts the tab back to its start: no town, order by name, no house, and the stored
    // state of the house unknown until the server is asked again.
    m_Tab.hideDialogTab();
    EXPECT_EQ(m_Tab.proxy().townFilter(), QString());
    EXPECT_EQ(m_Tab.proxy().sortOrder(), static_cast<int>(THousesTabEnums::EHousSortOrder::HouseSortByName));
    EXPECT_EQ(m_Tab.currentHouseId(), 0U);
    EXPECT_EQ(m_pHousesSession->pHouses->houseInformation(103).state, zarno::cyclopedia::HouseStateUnknown);

    // The view's boxes must not feed their own values back while the context comes back.
    QList<bool> BlockedAtEachChange;
    // Notes at the moment of each signal whether the view's selections are blocked. A check after
    // the restore would come too late, since the block is lifted by then.
    const auto recordBlock = [&] { BlockedAtEachChange << m_Tab.disableQmlSelect(); };
    QObject::connect(&m_Tab, &THousesInfoDialogController::townFilterChanged, recordBlock);
    QObject::connect(&m_Tab, &THousesInfoDialogController::houseTypeFilterChanged, recordBlock);
    QObject::connect(&m_Tab, &THousesInfoDialogController::sortOrderChanged, recordBlock);
    m_Tab.restoreContext(Captured);
    // Exactly three entries: town, type and order each change once, and each while the block is
    // on.
    EXPECT_EQ(BlockedAtEachChange, QList<bool>({ true, true, true }));
    EXPECT_FALSE(m_Tab.disableQmlSelect());
    EXPECT_EQ(m_Tab.captureContext(), Captured);
    // The context of another tab is refused with an exception, not half applied.
    EXPECT_THROW(m_Tab.restoreContext(zarno::gamewindow::TBossSlotsCyclopediaContext()), std::invalid_argument);
}

// A house view made again while a house is chosen starts at that house, not at the map's origin.
TEST_F(HousesTab, AViewMadeAgainStartsAtTheChosenHouse)
{
    auto pFirst = houseView();
    ASSERT_NE(pFirst, nullptr);
    m_Tab.selectHouse(103);
    // The first view is gone before the second is made, so the new camera cannot take its place
    // from the old one.
    pFirst.reset();

    const auto pAgain = houseView();
    ASSERT_NE(pAgain, nullptr);
    const auto* pCamera = qobject_cast<zarno::qmlcomponents::TWorldMapCameraViewportQmlType*>(
        pAgain->findChild<QObject*>(QStringLiteral("houseCamera")));
    ASSERT_NE(pCamera, nullptr);
    // The same centre that selecting 103 gives a camera already attached, though here the choice
    // was made before this view existed.
    EXPECT_EQ(pCamera->viewport().center(), zarno::worldmap::TWorldMapSubfieldCoordinate(300 * 32, 300 * 32, 7));
}

// A house chosen from outside the list (the map, a context) whose row lies far below the rows in sight: its row
// becomes current and comes into sight, and the details show that house.
TEST_F(HousesTab, AHouseChosenFromOutsideIsFoundBeyondTheRowsInSight)
{
    zarno::cyclopedia::TStaticContentInformation StaticData;
    // The ids run from 201 to 260, so house 260 is "Thornwick Row 60".
    for (quint32 Number = 1; Number <= 60; ++Number) {
        StaticData.houses.push_back(housesTabStaticHouse(200 + Number, QStringLiteral("Thornwick Row %1").arg(Number),
            QStringLiteral("Thornwick"), 1000, TWorldMapCoordinate(700 + Number, 700, 7)));
    }
    zarno::assets::storeStaticData(StaticData);
    // The static data above replaces the fixture's houses, and a new session with a new storage is
    // connected so that the tab works on these sixty.
    const auto pSession = std::make_shared<THousesTabTestSession>();
    m_Tab.connectToGameSession(pSession);

    const auto pView = houseView();
    ASSERT_NE(pView, nullptr);
    auto* pTitle = zarno::qmlcomponents::findDescendantItem(pView.get(), QStringLiteral("houseTitle"));
    ASSERT_NE(pTitle, nullptr);
    auto* pList = shownHouseList(pView.get());
    ASSERT_NE(pList, nullptr);
    m_Tab.setTownFilter(QStringLiteral("Thornwick"));
    // Makes the list take in the new rows now, not with the next frame, so the count below is
    // current.
    QMetaObject::invokeMethod(pList, "forceLayout");
    // A precondition: if sixty rows fitted into the list, the last would be in sight without any
    // scrolling and the test would prove nothing.
    ASSERT_LT(pList->height(), 60 * 30) << "the rows do not all fit in sight";
    ASSERT_EQ(pList->property("count").toInt(), 60);

    m_Tab.makeHouseVisible(260);
    EXPECT_EQ(m_Tab.currentHouseId(), 260U);
    // Ordered as plain text, "Row 60" would stand before 7, 8 and 9 and have index 56; numeric
    // order puts it at 59.
    EXPECT_EQ(pList->property("currentIndex").toInt(), 59) << "the last row, by numeric name order";
    EXPECT_EQ(pTitle->property("text").toString(), QStringLiteral("Thornwick Row 60"));
    // Lets the list finish its jump, so that the item of the current row exists and has its final
    // place.
    QMetaObject::invokeMethod(pList, "forceLayout");
    auto* pCurrent = qvariant_cast<QQuickItem*>(pList->property("currentItem"));
    ASSERT_NE(pCurrent, nullptr);
    // The row's place is measured within the whole content, so it is compared with the part in
    // sight, from contentY down by the list's height. Half a pixel allows for rounding.
    const qreal Top = pList->property("contentY").toReal();
    EXPECT_GE(pCurrent->y(), Top);
    EXPECT_LE(pCurrent->y() + pCurrent->height(), Top + pList->height() + 0.5) << "the row is in sight";
}

// A row of the list names the rent inside its line in the long form: the elided line picks no shorter form of a number
// it holds among other words.
TEST_F(HousesTab, ARowNamesTheRentInItsLongForm)
{
    const auto pView = houseView();
    ASSERT_NE(pView, nullptr);
    auto* pList = shownHouseList(pView.get());
    ASSERT_NE(pList, nullptr);
    m_Tab.setTownFilter(QStringLiteral("Brinmoor"));
    QMetaObject::invokeMethod(pList, "forceLayout");
    // Makes 101 the current row, through which its item can be reached without knowing its index.
    m_Tab.makeHouseVisible(101);
    auto* pRow = qvariant_cast<QQuickItem*>(pList->property("currentItem"));
    ASSERT_NE(pRow, nullptr);
    auto* pSummary = zarno::qmlcomponents::findDescendantItem(pRow, QStringLiteral("houseRowSummary"));
    ASSERT_NE(pSummary, nullptr);
    const QString Summary = pSummary->property("text").toString();
    EXPECT_TRUE(Summary.endsWith(QStringLiteral(" 2,500,000"))) << Summary.toStdString();
    // 0x9C would mean that the line holds several length variants of a text; its absence shows
    // that one form was put in.
    EXPECT_FALSE(Summary.contains(QChar(0x9C))) << Summary.toStdString();
}

// The floor slider goes no higher and no lower than the house's own floors (101: floors 6 and 7).
TEST_F(HousesTab, TheFloorSliderKeepsToTheHousesFloors)
{
    const auto pView = houseView();
    ASSERT_NE(pView, nullptr);
    auto* pSlider = zarno::qmlcomponents::findDescendantItem(pView.get(), QStringLiteral("houseFloorSlider"));
    ASSERT_NE(pSlider, nullptr);
    m_Tab.selectHouse(101);
    // Pairs of the floor asked for and the floor shown. Values below 6 end at 6, values above 7
    // end at 7, and 6 stays as it is, so the slider clamps a request and does not ignore it.
    const std::pair<int, int> Rows[] = { { 0, 6 }, { 15, 7 }, { 6, 6 }, { 3, 6 }, { 9, 7 } };
    for (const auto& [Picked, Shown] : Rows) {
        // Adds the picked floor to a failure message, as the loop gives no other hint which pair
        // went wrong.
        SCOPED_TRACE(Picked);
        QMetaObject::invokeMethod(pSlider, "setLayer", Q_ARG(QVariant, Picked));
        EXPECT_EQ(pSlider->property("currentLayer").toInt(), Shown);
    }
}

TEST_F(HousesTab, MakingAHouseVisibleOpensItsTownAndKindAndTheMapButtonShowsItsEntrance)
{
    // A filter that house 103, whose state is unknown, would not pass. Making it visible therefore
    // has to open the state filter as well, or the chosen house would be missing from its own
    // list.
    m_Tab.setStateFilter(static_cast<int>(THousesTabEnums::EHouseState::HouseStateRented));
    // Id 0 stands for no house, so the call must leave the selection empty.
    m_Tab.makeHouseVisible(0);
    EXPECT_EQ(m_Tab.currentHouseId(), 0U);

    m_Tab.makeHouseVisible(103);
    EXPECT_EQ(m_Tab.proxy().townFilter(), QStringLiteral("Saltmere"));
    EXPECT_EQ(m_Tab.houseType(), THousesTabEnums::EHouseType::HouseTypeGuildHall);
    EXPECT_EQ(m_Tab.stateFilterCurrentIndex(), 0) << "all states";
    EXPECT_EQ(m_Tab.currentHouseId(), 103U);

    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&m_Tab, &THousesInfoDialogController::publishGameAction, &m_Tab,
        [&Published](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(std::move(pAction)); });
    // The tab does not open the map itself; it publishes an action and leaves it to the receiver.
    // The action carries the entrance from the static data of 103.
    m_Tab.showOnCyclopediaMap();
    ASSERT_EQ(Published.size(), 1U);
    const auto pAction = std::dynamic_pointer_cast<zarno::input::TGameActionOpenCyclopedia>(Published.front());
    ASSERT_TRUE(pAction);
    EXPECT_EQ(pAction->tab(), 4);
    EXPECT_EQ(pAction->coordinate(), TWorldMapCoordinate(300, 300, 7));
    EXPECT_FLOAT_EQ(pAction->value(), 0.5F);
}

TEST_F(HousesTab, WithoutASessionNothingIsAskedNorSentAndSelectingNeverFails)
{
    // The stores still hold the houses at this point, yet the list is empty: its rows come from
    // the session's storage. Just the player's own entry is left among the towns.
    m_Tab.connectToGameSession(nullptr);
    EXPECT_EQ(m_Tab.townFilterModel(), QStringList({ "My Houses" }));
    EXPECT_EQ(m_Tab.proxy().rowCount(), 0);

    // These calls run one after another without a session; reaching the end is part of the test,
    // since each would otherwise look up houses, maps or the handler.
    m_Tab.selectHouse(101);
    m_Tab.centerHouse();
    m_Tab.restoreContext(zarno::gamewindow::THousesInfoCyclopediaContext { "Brinmoor", 5, 0, 0, 102, {}, 1.0F });
    m_Tab.onActionBidClicked(100);
    m_Tab.makeHouseVisible(101);
    m_Tab.refresh();
    m_Tab.showOnCyclopediaMap();
    EXPECT_EQ(m_Tab.pendingAction(), THousesInfoDialogController::EHouseAction::HouseActionNone);
    EXPECT_EQ(m_Tab.confirmationDialog().dialogItem(), nullptr);
    // Waits for a timer that one of the calls may have started, so a request sent late would still
    // be caught by the last check.
    ASSERT_NO_FATAL_FAILURE(waitForTheRequestTimer());
    EXPECT_TRUE(requests().isEmpty());
}

} // namespace
