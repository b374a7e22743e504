#include "sessiondump/TSessiondumpCatalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace zarno::sessiondump {

namespace {

// A whole number within the signed 32-bit range, else 0.
qint32 catalogInteger(const QJsonValue& Value)
{
    if (!Value.isDouble()) {
        return 0;
    }
    const double Number = Value.toDouble();
    if (std::trunc(Number) != Number || Number < std::numeric_limits<qint32>::min()
        || Number > std::numeric_limits<qint32>::max()) {
        return 0;
    }
    return static_cast<qint32>(Number);
}

} // namespace

void parseSessiondumpCatalog(TSessiondumpCatalog& Catalog, const QJsonDocument& Document)
{
    const QJsonObject Root = Document.object();
    const QJsonArray Dumps = Root.value(QStringLiteral("sessiondumps")).toArray();
    for (const QJsonValue& Element : Dumps) {
        const QJsonObject Object = Element.toObject();
        TSessiondumpCatalog::TEntry Entry;
        Entry.url = QUrl(Object.value(QStringLiteral("url")).toString());
        Entry.fileSize = catalogInteger(Object.value(QStringLiteral("filesize")));
        Entry.durationMilliseconds = catalogInteger(Object.value(QStringLiteral("durationMilliseconds")));
        Entry.hintsUrl = QUrl(Object.value(QStringLiteral("hints")).toString());
        Entry.hasHints = !Entry.hintsUrl.isEmpty();
        Catalog.entries.push_back(Entry);
    }
    if (Root.contains(QStringLiteral("autoplayIndex"))) {
        const QJsonValue Index = Root.value(QStringLiteral("autoplayIndex"));
        Catalog.autoplayIndex = Index.isDouble() ? Index.toInt(-1) : -1;
    }
}

} // namespace zarno::sessiondump
