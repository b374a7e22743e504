#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::news {
class TEventsStorage;
}

namespace zarno::gamewindow {

// The event calendar: twelve months from the current month of the server's time zone, each day with the events that
// cover it. The day lists are built from the events storage at every opening and dropped at closing.
class TCalendarDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString currentTimeServer READ currentTimeServer CONSTANT)
    Q_PROPERTY(QDate todayDateServer READ todayDateServer CONSTANT)
    Q_PROPERTY(QDate minimumDate READ minimumDate CONSTANT)
    Q_PROPERTY(QDate maximumDate READ maximumDate CONSTANT)
    Q_PROPERTY(QVariantMap eventsMap READ eventsMap CONSTANT)

public:
    TCalendarDialogController(std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<zarno::news::TEventsStorage> pEventsStorage, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TCalendarDialogController() override;

    QString currentTimeServer() const;
    QDate todayDateServer() const;
    QDate minimumDate() const;
    QDate maximumDate() const;
    QVariantMap eventsMap() const { return m_EventsMap; }
    QVariantMap seasonalEventsMap() const { return m_SeasonalEventsMap; }

public Q_SLOTS:
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked();
    QString getTooltipForDay(QString DateString);
    QString getSeasonalTooltipForDay(QString DateString);
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    // Builds the view when needed and puts the dialog on top; a view that does not load is logged.
    void showView();
    void buildDayMaps();
    void clearDayMaps();

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::news::TEventsStorage> m_pEventsStorage;
    // Date "yyyy-MM-dd" → QList<QObject*> of the day's entries, which the controller owns.
    QVariantMap m_EventsMap;
    QVariantMap m_SeasonalEventsMap;
};

} // namespace zarno::gamewindow
