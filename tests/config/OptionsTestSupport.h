#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace configtest {

// A temporary base directory with the file-system helpers over it, as the application builds them.
class TOptionsDirectory
{
public:
    TOptionsDirectory();
    ~TOptionsDirectory();

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> helper() const { return m_pHelper; }
    QString confPath() const;
    QString optionsPath() const;
    void writeOptionsFile(const QByteArray& Content) const;
    QByteArray readOptionsFile() const;
    QJsonObject readOptionsObject() const;
    // File names in conf, sorted.
    QStringList confEntries() const;

private:
    QTemporaryDir m_Base;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pHelper;
};

QByteArray readFixture(const QString& Name);

// Collects the warnings logged while it lives.
class TWarningCollector
{
public:
    TWarningCollector();
    ~TWarningCollector();
    const QStringList& warnings() const;
};

} // namespace configtest
