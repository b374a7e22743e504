#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <mutex>

class QByteArray;
class QJsonDocument;

namespace shared {

// The named text fields of a crash report. Fields are set from the GUI thread and from every
// logging thread, so each operation locks.
class TCrashReportData
{
public:
    TCrashReportData() = default;
    // Every top-level member of a JSON object becomes a field (non-strings become empty texts);
    // bytes that are not JSON give no fields.
    explicit TCrashReportData(const QByteArray& Json);
    TCrashReportData(const TCrashReportData& Other);
    TCrashReportData& operator=(const TCrashReportData& Other);

    void set(const QString& Name, const QString& Value);
    QString value(const QString& Name) const;
    bool contains(const QString& Name) const;
    // Returns the number of fields removed.
    int remove(const QString& Name);
    QMap<QString, QString> toMap() const;
    // One string member per field.
    QJsonDocument toJsonDocument() const;

    // Called after every change, outside the lock, on the thread that made it (the crash handler keeps its
    // prepared report current with it). Not copied with the data.
    void setChangeObserver(std::function<void()> Observer);

private:
    void notifyChange();

    mutable std::mutex m_Mutex;
    std::function<void()> m_ChangeObserver; // set once before the fields are shared between threads
    QMap<QString, QString> m_Fields;
};

} // namespace shared
