#include "gamewindow/news/TCalendarDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "news/TEventInformation.h"
#include "news/TEventQMLEntry.h"
#include "news/TEventsStorage.h"
#include "shared/platform/IClockService.h"
#include "shared/text/DateTimeFormatting.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

const QString CalendarDateFormat = QStringLiteral("yyyy-MM-dd");

// A day's key in the maps the view reads, in plain digits whatever the machine's locale, as the view writes the keys
// it looks up.
QString calendarDayKey(const QDate& Day)
{
    return zarno::shared::formatNumericDateTime(Day.startOfDay(), CalendarDateFormat);
}

void appendCalendarEntry(QVariantMap& Map, const QString& Key, QObject* pEntry)
{
    QList<QObject*> Entries = Map.value(Key).value<QList<QObject*>>();
    Entries.append(pEntry);
    Map.insert(Key, QVariant::fromValue(Entries));
}

void sortCalendarDays(QVariantMap& Map)
{
    for (auto It = Map.begin(); It != Map.end(); ++It) {
        QList<QObject*> Entries = It.value().value<QList<QObject*>>();
        std::stable_sort(Entries.begin(), Entries.end(), [](const QObject* pLeft, const QObject* pRight) {
            return zarno::news::eventEntryLess(*static_cast<const zarno::news::TEventQMLEntry*>(pLeft),
                *static_cast<const zarno::news::TEventQMLEntry*>(pRight));
        });
        It.value() = QVariant::fromValue(Entries);
    }
}

void deleteCalendarEntries(QVariantMap& Map)
{
    for (const QVariant& Day : qAsConst(Map)) {
        qDeleteAll(Day.value<QList<QObject*>>());
    }
    Map.clear();
}

QString calendarTooltip(const QVariantMap& Map, const QString& DateString)
{
    QString Tooltip;
    if (!Map.contains(DateString)) {
        return Tooltip;
    }
    for (const QObject* pObject : Map.value(DateString).value<QList<QObject*>>()) {
        const auto* pEntry = static_cast<const zarno::news::TEventQMLEntry*>(pObject);
        if (!Tooltip.isEmpty()) {
            Tooltip += QStringLiteral("<br><br>\n");
        }
        // The title is the event's plain name from the web service; the description is rich text already.
        Tooltip += QStringLiteral("<u>%1:</u><br>\n%2").arg(pEntry->title().toHtmlEscaped(), pEntry->description());
    }
    return Tooltip;
}

} // namespace

TCalendarDialogController::TCalendarDialogController(std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<zarno::news::TEventsStorage> pEventsStorage, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClockService(std::move(pClockService))
    , m_pEventsStorage(std::move(pEventsStorage))
{
}

TCalendarDialogController::~TCalendarDialogController()
{
    clearDayMaps();
}

QString TCalendarDialogController::currentTimeServer() const
{
    return m_pClockService ? zarno::shared::formatServerTime(m_pClockService->currentDateTime()) : QString();
}

QDate TCalendarDialogController::todayDateServer() const
{
    if (!m_pClockService) {
        return QDate::currentDate();
    }
    static const QTimeZone Berlin(QByteArrayLiteral("Europe/Berlin"));
    return m_pClockService->currentDateTime().toTimeZone(Berlin).date();
}

QDate TCalendarDialogController::minimumDate() const
{
    const QDate Today = todayDateServer();
    return QDate(Today.year(), Today.month(), 1);
}

QDate TCalendarDialogController::maximumDate() const
{
    const QDate LastMonth = minimumDate().addMonths(11);
    return QDate(LastMonth.year(), LastMonth.month(), LastMonth.daysInMonth());
}

void TCalendarDialogController::buildDayMaps()
{
    clearDayMaps();
    if (!m_pEventsStorage) {
        return;
    }
    for (const zarno::news::TEventInformation& Event : m_pEventsStorage->events()) {
        if (!Event.startDate.isValid() || !Event.endDate.isValid()) {
            continue;
        }
        for (QDate Day = Event.startDate; Day <= Event.endDate; Day = Day.addDays(1)) {
            // Seasonal events are named in the day's tooltip only, never marked.
            const bool StartsOrEnds = !Event.seasonal && (Day == Event.startDate || Day == Event.endDate);
            auto* pEntry = new zarno::news::TEventQMLEntry(Event, StartsOrEnds);
            appendCalendarEntry(Event.seasonal ? m_SeasonalEventsMap : m_EventsMap, calendarDayKey(Day), pEntry);
        }
    }
    sortCalendarDays(m_EventsMap);
    sortCalendarDays(m_SeasonalEventsMap);
}

void TCalendarDialogController::clearDayMaps()
{
    deleteCalendarEntries(m_EventsMap);
    deleteCalendarEntries(m_SeasonalEventsMap);
}

void TCalendarDialogController::showDialog()
{
    buildDayMaps();
    showView();
}

void TCalendarDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    clearDayMaps();
}

void TCalendarDialogController::closeButtonClicked()
{
    closeDialog();
}

QString TCalendarDialogController::getTooltipForDay(QString DateString)
{
    return calendarTooltip(m_EventsMap, DateString);
}

QString TCalendarDialogController::getSeasonalTooltipForDay(QString DateString)
{
    return calendarTooltip(m_SeasonalEventsMap, DateString);
}

void TCalendarDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Qt calls this slot: nothing may escape into the event loop.
    try {
        if (pGameAction && pGameAction->type() == input::GAMEACTION_OpenEventCalendar) {
            showDialog();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The calendar could not open:" << Error.what();
    }
}

void TCalendarDialogController::showView()
{
    if (m_pQmlEngine == nullptr) {
        return;
    }
    try {
        createDialogItem();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The calendar cannot show its view:" << Error.what();
        return;
    }
    TDialogControllerBase::showDialog();
}

void TCalendarDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/CalendarDialog.qml")));
}

} // namespace zarno::gamewindow
