#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <boost/circular_buffer.hpp>

#include <memory>

class QJsonObject;

namespace shared {
class IClockService;
class TJsonDocumentUploaderBase;
} // namespace shared

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {

// Reports single frames that take far longer than the frames around them to the frame-rate history service.
// Lives while frame-rate tracking is on; the client core feeds it every frame's duration.
class FPSDropsLogger : public QObject
{
    Q_OBJECT

public:
    // The clock gives the wall-clock time for the first minute's warm-up; the live clock when none is given.
    FPSDropsLogger(const QUrl& Url, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService = nullptr);
    ~FPSDropsLogger() override;

    void addFrameDuration(qint64 Duration);
    // After a frame that took a screenshot, whose duration says nothing about rendering.
    void clearFrameDurations();
    void setPlayerPosition(const zarno::worldmap::TWorldMapCoordinate& Position);
    void setCharacterName(const QString& Name);
    void setWorldName(const QString& Name);
    // Whether a dialog shows, so that frames are not judged.
    bool isPaused() const { return m_IsPaused; }

public Q_SLOTS:
    // Frames drawn under a dialog are not judged; the client connects the dialog stack's visibility here.
    void onDialogVisibleChanged(bool Visible);

private:
    static constexpr int WINDOW_SIZE = 200;

    qint64 currentMilliseconds() const;
    QJsonObject buildReport(qint64 Spike) const;

    boost::circular_buffer<qint64> m_FrameDurations;
    qint64 m_FrameDurationSum = 0;
    qint64 m_LongestReportedSpike = 300;
    QUrl m_Url;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    zarno::worldmap::TWorldMapCoordinate m_PlayerPosition;
    QString m_CharacterName;
    QString m_WorldName;
    qint64 m_CreationTime = 0;
    bool m_IsPaused = false;
};

} // namespace zarno::game
