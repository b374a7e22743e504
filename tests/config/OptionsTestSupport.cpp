/*
 * Gives config tests a throwaway base directory with conf/clientoptions.json in it, reads fixtures
 * and records Qt warnings. Option files are written and read with plain QFile, not through the
 * helper, so a test can check the bytes on disk independently of it. Warnings go into one list at
 * namespace scope, shared by the collectors, so two of them must not overlap in time.
 */
#include "OptionsTestSupport.h"

#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

namespace configtest {

namespace {

QStringList CollectedWarnings;
QtMessageHandler PreviousHandler = nullptr;

void collectWarnings(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (Type == QtWarningMsg) {
        CollectedWarnings.append(Message);
    }
    // Messages of every type are passed on, so recording warnings does not silence the log.
    if (PreviousHandler) {
        PreviousHandler(Type, Context, Message);
    }
}

} // namespace

// m_Base is declared before m_pHelper, so the directory exists before its path goes to the helper.
TOptionsDirectory::TOptionsDirectory()
    : m_pHelper(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>()))
{
}

TOptionsDirectory::~TOptionsDirectory() = default;

QString TOptionsDirectory::confPath() const
{
    return m_Base.path() + QStringLiteral("/conf");
}

QString TOptionsDirectory::optionsPath() const
{
    return confPath() + QStringLiteral("/clientoptions.json");
}

void TOptionsDirectory::writeOptionsFile(const QByteArray& Content) const
{
    QDir().mkpath(confPath());
    QFile File(optionsPath());
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Content) != Content.size()) {
        throw std::runtime_error("test fixture could not be written");
    }
}

QByteArray TOptionsDirectory::readOptionsFile() const
{
    // An unopenable file reads as empty bytes, and readOptionsObject turns those into an empty
    // object.
    QFile File(optionsPath());
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

QJsonObject TOptionsDirectory::readOptionsObject() const
{
    return QJsonDocument::fromJson(readOptionsFile()).object();
}

QStringList TOptionsDirectory::confEntries() const
{
    return QDir(confPath()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray readFixture(const QString& Name)
{
    QFile File(QStringLiteral(CONFIG_TEST_FIXTURES "/") + Name);
    if (!File.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("missing fixture " + Name.toStdString());
    }
    return File.readAll();
}

TWarningCollector::TWarningCollector()
{
    CollectedWarnings.clear();
    PreviousHandler = qInstallMessageHandler(collectWarnings);
}

TWarningCollector::~TWarningCollector()
{
    qInstallMessageHandler(PreviousHandler);
}

const QStringList& TWarningCollector::warnings() const
{
    return CollectedWarnings;
}

} // namespace configtest
