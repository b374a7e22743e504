/*
 * Builds news entries whose read mark starts as false and can be changed later, and gives them all
 * one style block.
 */
#include "news/TNewsEntry.h"

#include <QFile>

namespace zarno::news {

TNewsEntry::TNewsEntry(TNewsEntryID Id, quint32 Index, ENewsCategory Category, ENewsType Type, QString Headline,
    QString Text, QDateTime DisplayFrom, qint32 CampaignId)
    : m_Id(Id)
    , m_Index(Index)
    , m_Category(Category)
    , m_Type(Type)
    , m_Headline(std::move(Headline))
    , m_Text(std::move(Text))
    , m_DisplayFrom(std::move(DisplayFrom))
    , m_CampaignId(CampaignId)
{
}

QString TNewsEntry::stylesheet() const
{
    // The lambda runs on the first call only and later calls share its result. If the resource
    // cannot be opened, the style element holds no rules.
    static const QString Stylesheet = [] {
        QFile File(QStringLiteral(":/css/news.css"));
        const QString Css = File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
        return QStringLiteral("<style type=\"text/css\">\n") + Css + QStringLiteral("\n</style>\n");
    }();
    return Stylesheet;
}

void TNewsEntry::setIsRead(bool IsRead)
{
    // Setting the same value again emits nothing, so bindings are not evaluated anew without a
    // change.
    if (m_IsRead == IsRead) {
        return;
    }
    m_IsRead = IsRead;
    Q_EMIT changed();
}

} // namespace zarno::news
