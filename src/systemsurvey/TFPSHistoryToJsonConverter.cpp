#include "systemsurvey/TFPSHistoryToJsonConverter.h"

#include "shared/crash/ClientIdentity.h"
#include "shared/text/DateTimeFormatting.h"
#include "systemsurvey/TFPSHistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace systemsurvey {

namespace {

const int FPS_HISTORY_DATA_TYPE = 1;

qint64 rounded(double FramesPerSecond)
{
    return static_cast<qint64>(FramesPerSecond + 0.5);
}

} // namespace

TFPSHistoryToJsonConverter::~TFPSHistoryToJsonConverter() = default;

QJsonDocument TFPSHistoryToJsonConverter::convert(const TFPSHistory& History, int Renderer) const
{
    QJsonArray Entries;
    for (const TFPSHistoryEntry& Entry : History.getEntries()) {
        Entries.append(QJsonObject { { QStringLiteral("maxFPS"), rounded(Entry.MaxFPS) },
            { QStringLiteral("minFPS"), rounded(Entry.MinFPS) },
            { QStringLiteral("averageFPS"), rounded(Entry.AverageFPS) },
            { QStringLiteral("timeStamp"),
                zarno::shared::formatNumericDateTime(Entry.TimeStamp, QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz")) } });
    }
    QJsonObject Object;
    Object.insert(QStringLiteral("dataType"), FPS_HISTORY_DATA_TYPE);
    Object.insert(QStringLiteral("clientID"), shared::clientIdentifier());
    Object.insert(QStringLiteral("FPSHistory"), Entries);
    Object.insert(QStringLiteral("renderer"), Renderer);
    return QJsonDocument(Object);
}

} // namespace systemsurvey
