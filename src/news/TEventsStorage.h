#pragma once

#include "news/TEventInformation.h"

#include <QObject>

#include <vector>

namespace zarno::news {

// The last event schedule the client received, kept for the calendar, which reads it whenever it opens.
class TEventsStorage : public QObject
{
    Q_OBJECT

public:
    TEventsStorage();
    ~TEventsStorage() override;

    const std::vector<TEventInformation>& events() const { return m_Events; }

public Q_SLOTS:
    void onEventsUpdated(std::vector<zarno::news::TEventInformation> EventList);

private:
    std::vector<TEventInformation> m_Events;
};

} // namespace zarno::news
