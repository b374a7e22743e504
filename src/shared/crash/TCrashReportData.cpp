#include "shared/crash/TCrashReportData.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace shared {

TCrashReportData::TCrashReportData(const QByteArray& Json)
{
    QJsonParseError Error {};
    const QJsonDocument Document = QJsonDocument::fromJson(Json, &Error);
    if (Error.error != QJsonParseError::NoError) {
        return;
    }
    const QJsonObject Object = Document.object();
    for (auto It = Object.begin(); It != Object.end(); ++It) {
        m_Fields.insert(It.key(), It.value().toString());
    }
}

TCrashReportData::TCrashReportData(const TCrashReportData& Other)
    : m_Fields(Other.toMap())
{
}

TCrashReportData& TCrashReportData::operator=(const TCrashReportData& Other)
{
    if (this != &Other) {
        const QMap<QString, QString> Fields = Other.toMap();
        {
            std::lock_guard<std::mutex> Lock(m_Mutex);
            m_Fields = Fields;
        }
        notifyChange();
    }
    return *this;
}

void TCrashReportData::set(const QString& Name, const QString& Value)
{
    {
        std::lock_guard<std::mutex> Lock(m_Mutex);
        m_Fields[Name] = Value;
    }
    notifyChange();
}

QString TCrashReportData::value(const QString& Name) const
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    return m_Fields.value(Name);
}

bool TCrashReportData::contains(const QString& Name) const
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    return m_Fields.contains(Name);
}

int TCrashReportData::remove(const QString& Name)
{
    int Removed = 0;
    {
        std::lock_guard<std::mutex> Lock(m_Mutex);
        Removed = m_Fields.remove(Name);
    }
    if (Removed > 0) {
        notifyChange();
    }
    return Removed;
}

QMap<QString, QString> TCrashReportData::toMap() const
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    return m_Fields;
}

QJsonDocument TCrashReportData::toJsonDocument() const
{
    QJsonObject Object;
    const QMap<QString, QString> Fields = toMap();
    for (auto It = Fields.begin(); It != Fields.end(); ++It) {
        Object.insert(It.key(), It.value());
    }
    return QJsonDocument(Object);
}

void TCrashReportData::setChangeObserver(std::function<void()> Observer)
{
    m_ChangeObserver = std::move(Observer);
}

void TCrashReportData::notifyChange()
{
    if (m_ChangeObserver) {
        m_ChangeObserver();
    }
}

} // namespace shared
