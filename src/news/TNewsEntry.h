#pragma once

#include "news/ENewsCategory.h"
#include "news/ENewsType.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace zarno::news {

// Unique across all categories.
using TNewsEntryID = quint32;

// One entry of the news feed as one delivery brought it; only its read mark changes afterwards.
class TNewsEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint id READ id CONSTANT)
    Q_PROPERTY(uint index READ index CONSTANT)
    Q_PROPERTY(zarno::news::ENewsCategory category READ category CONSTANT)
    Q_PROPERTY(zarno::news::ENewsType type READ type CONSTANT)
    Q_PROPERTY(QString headline READ headline CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString stylesheet READ stylesheet CONSTANT)
    Q_PROPERTY(QDateTime displayFrom READ displayFrom NOTIFY changed)
    Q_PROPERTY(bool isRead READ isRead NOTIFY changed)

public:
    TNewsEntry(TNewsEntryID Id, quint32 Index, ENewsCategory Category, ENewsType Type, QString Headline, QString Text,
        QDateTime DisplayFrom, qint32 CampaignId);

    TNewsEntryID id() const { return m_Id; }
    quint32 index() const { return m_Index; }
    ENewsCategory category() const { return m_Category; }
    ENewsType type() const { return m_Type; }
    QString headline() const { return m_Headline; }
    QString text() const { return m_Text; }
    // The style of every entry's text: read once from the assets' resources, empty when they lack it.
    QString stylesheet() const;
    QDateTime displayFrom() const { return m_DisplayFrom; }
    // Not zero for reward news.
    qint32 campaignId() const { return m_CampaignId; }
    bool isRead() const { return m_IsRead; }
    void setIsRead(bool IsRead);

Q_SIGNALS:
    void changed();

private:
    TNewsEntryID m_Id;
    quint32 m_Index;
    ENewsCategory m_Category;
    ENewsType m_Type;
    QString m_Headline;
    QString m_Text;
    QDateTime m_DisplayFrom;
    qint32 m_CampaignId;
    bool m_IsRead = false;
};

} // namespace zarno::news
