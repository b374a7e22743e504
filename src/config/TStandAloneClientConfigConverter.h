#pragma once

#include "config/widgets/TChatOptions.h"
#include "config/hotkeys/THotkeyOptions.h"
#include "config/TPreprocessedLine.h"
#include "config/widgets/TWhiteBlacklistOptions.h"

#include <QByteArray>
#include <QHash>

#include <functional>
#include <memory>
#include <vector>

class QTextStream;

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

namespace zarno::config {

class TClientOptions;

// Reads the configuration file of the older stand-alone client and translates the settings it knows into this
// client's option values, hotkey presets, open chat channels and name lists. Malformed lines and values are never
// errors: they are skipped or take their defaults.
class TStandAloneClientConfigConverter
{
public:
    explicit TStandAloneClientConfigConverter(
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TStandAloneClientConfigConverter();

    void convert(QTextStream& Stream);
    // Reads the file (Windows text: UTF-8 when the bytes are valid UTF-8, else Windows-1252) and converts it;
    // false, with nothing converted, when the file cannot be read.
    bool convertFile(const QString& FilePath);
    static QString decodeFileContent(const QByteArray& Content);

    const TClientOptions& clientOptions() const { return *m_pClientOptions; }
    const TChatOptions& chatOptions() const { return m_ChatOptions; }
    const TWhiteBlacklistOptions& whiteBlacklistOptions() const { return m_WhiteBlacklistOptions; }
    const THotkeyOptions& hotkeyOptions() const { return m_HotkeyOptions; }
    // Old settings this client has no place for (trade, VIP, skill bars, open dialogs, combat and minimap), by key.
    const QHash<QString, QString>& uncarriedValues() const { return m_UncarriedValues; }

private:
    using THandler = std::function<bool(const TPreprocessedLine&)>;

    bool parseGeneralOptions(const TPreprocessedLine& Line);
    bool parseMessageOptions(const TPreprocessedLine& Line);
    bool parseCreatureInfoOptions(const TPreprocessedLine& Line);
    bool parseGraphicOptions(const TPreprocessedLine& Line);
    bool parseChannelOptions(const TPreprocessedLine& Line);
    bool parseWhiteAndIgnoreListOptions(const TPreprocessedLine& Line);
    bool parseHotkeyOptions(const TPreprocessedLine& Line);
    bool parseUncarriedOptions(const TPreprocessedLine& Line);
    bool parseHotkey(const QStringList& Fields);
    // Boolean keys that set boolean options, some of them inverted.
    bool parseBooleanTable(
        const TPreprocessedLine& Line, const std::vector<std::tuple<const char*, std::vector<int>, bool>>& Table);

    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::unique_ptr<TClientOptions> m_pClientOptions;
    TChatOptions m_ChatOptions;
    TWhiteBlacklistOptions m_WhiteBlacklistOptions;
    THotkeyOptions m_HotkeyOptions;
    QHash<QString, QString> m_UncarriedValues;
    std::vector<THandler> m_Handlers;
};

} // namespace zarno::config
