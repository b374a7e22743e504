#pragma once

class QJsonDocument;

namespace systemsurvey {

class TFPSHistory;

// The frame-rate history as the document its web service takes.
class TFPSHistoryToJsonConverter
{
public:
    virtual ~TFPSHistoryToJsonConverter();
    virtual QJsonDocument convert(const TFPSHistory& History, int Renderer) const;
};

} // namespace systemsurvey
