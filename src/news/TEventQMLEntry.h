#pragma once

#include "news/TEventInformation.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace zarno::news {

// One listed event as the start screen and the calendar show it.
class TEventQMLEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor CONSTANT)
    Q_PROPERTY(bool startsOrEndsThatDay READ startsOrEndsThatDay CONSTANT)

public:
    TEventQMLEntry(const TEventInformation& Event, bool StartsOrEndsThatDay, QObject* pParent = nullptr);
    ~TEventQMLEntry() override;

    QString title() const { return m_Title; }
    // Rich text for the day's tooltip.
    QString description() const { return m_Description; }
    QColor primaryColor() const { return m_PrimaryColor; }
    QColor secondaryColor() const { return m_SecondaryColor; }
    bool startsOrEndsThatDay() const { return m_StartsOrEndsThatDay; }
    // Kept for ordering the lists.
    quint32 displayPriority() const { return m_DisplayPriority; }

private:
    QString m_Title;
    QString m_Description;
    QColor m_PrimaryColor;
    QColor m_SecondaryColor;
    bool m_StartsOrEndsThatDay;
    quint32 m_DisplayPriority;
};

// The order of one day's events: lower display priority first, then by title.
bool eventEntryLess(const TEventQMLEntry& Left, const TEventQMLEntry& Right);

} // namespace zarno::news
