#include "shared/crash/ClientIdentity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkInterface>
#include <QSysInfo>

#include <mutex>

namespace shared {

namespace {

// Salts the machine data so that the identifier says nothing about the machine to others.
const char* const CLIENT_GUID = "5f3c9a2e-7b41-4d8e-a6f0-19c2d7e8b354";

// The machine id of systemd/D-Bus is stable across reboots and network changes, unlike the
// hardware addresses of virtual interfaces that come and go.
QByteArray machineId()
{
    for (const char* Path : { "/etc/machine-id", "/var/lib/dbus/machine-id" }) {
        QFile File(QString::fromLatin1(Path));
        if (File.open(QIODevice::ReadOnly)) {
            const QByteArray Id = File.readAll().trimmed();
            if (!Id.isEmpty()) {
                return Id;
            }
        }
    }
    return {};
}

QString computeClientIdentifier()
{
    QCryptographicHash Hash(QCryptographicHash::Sha1);
    Hash.addData(QString::fromLatin1(CLIENT_GUID).toLocal8Bit());
    const QByteArray Id = machineId();
    if (!Id.isEmpty()) {
        Hash.addData(Id);
    } else {
        for (const QNetworkInterface& Interface : QNetworkInterface::allInterfaces()) {
            Hash.addData(Interface.hardwareAddress().toLocal8Bit());
        }
    }
    return QString::fromLatin1(Hash.result().toHex());
}

} // namespace

QString clientIdentifier()
{
    static std::mutex Mutex;
    static QString Identifier;
    std::lock_guard<std::mutex> Lock(Mutex);
    if (Identifier.isEmpty()) {
        Identifier = computeClientIdentifier();
    }
    return Identifier;
}

int currentOperatingSystem()
{
    const QString Product = QSysInfo::productType();
    if (Product == QLatin1String("windows")) {
        return 1;
    }
    if (Product == QLatin1String("osx") || Product == QLatin1String("darwin") || Product == QLatin1String("macos")) {
        return 2;
    }
    if (QSysInfo::kernelType() == QLatin1String("linux")) {
        return 3;
    }
    return 0;
}

} // namespace shared
