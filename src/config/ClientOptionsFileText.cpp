#include "config/ClientOptionsFileText.h"

#include "config/hotkeys/HotkeyOptionsText.h"
#include "shared/json/TJsonTextReader.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <string>

namespace zarno::config {

namespace {

const char HotkeyOptionsKey[] = "hotkeyOptions";

// The "hotkeyOptions" value read, and where it lies in the text.
struct THotkeyOptionsMember
{
    THotkeyOptions options;
    const char* begin = nullptr;
    const char* end = nullptr;
};

// One pass over the text: every other member is skipped, the hotkey options are read where they stand.
std::optional<THotkeyOptionsMember> readHotkeyOptionsMember(const QByteArray& Text)
{
    ::shared::TJsonTextReader Reader(Text.constData(), Text.constData() + Text.size());
    THotkeyOptionsMember Member;
    int Found = 0;
    std::string Key;
    Reader.beginObject();
    while (Reader.nextKey(Key)) {
        if (Key != HotkeyOptionsKey) {
            Reader.skipValue();
            continue;
        }
        ++Found;
        if (Found > 1 || Reader.peek() != ::shared::TJsonTextReader::EType::Object) {
            return std::nullopt;
        }
        // peek() stopped at the opening brace.
        Member.begin = Reader.position();
        Member.options = readHotkeyOptionsText(Reader);
        Member.end = Reader.position();
    }
    Reader.expectEnd();
    if (Found != 1) {
        return std::nullopt;
    }
    return Member;
}

} // namespace

std::optional<TClientOptionsFileText> readClientOptionsFileText(const QByteArray& Text)
{
    try {
        std::optional<THotkeyOptionsMember> Hotkeys = readHotkeyOptionsMember(Text);
        if (!Hotkeys) {
            return std::nullopt;
        }
        // The rest with a null where the hotkey options stood: a small text for Qt to parse.
        QByteArray Rest;
        const int Before = static_cast<int>(Hotkeys->begin - Text.constData());
        const int After = static_cast<int>(Text.constData() + Text.size() - Hotkeys->end);
        Rest.reserve(Before + 4 + After);
        Rest.append(Text.constData(), Before).append("null", 4).append(Hotkeys->end, After);
        QJsonParseError Error {};
        const QJsonDocument Document = QJsonDocument::fromJson(Rest, &Error);
        if (Error.error != QJsonParseError::NoError || !Document.isObject()) {
            return std::nullopt;
        }
        TClientOptionsFileText Result;
        Result.rest = Document.object();
        Result.rest.remove(QString::fromLatin1(HotkeyOptionsKey));
        Result.hotkeyOptions = std::move(Hotkeys->options);
        return Result;
    } catch (const ::shared::TJsonTextReaderError&) {
        return std::nullopt;
    }
}

} // namespace zarno::config
