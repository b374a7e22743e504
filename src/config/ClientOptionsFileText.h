#pragma once

#include "config/hotkeys/THotkeyOptions.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>

namespace zarno::config {

// clientoptions.json with its hotkey options read straight from the text and the rest by Qt's parser: the hotkey
// presets are most of a large file, and building Qt's JSON tree for them costs more than parsing the whole text.
struct TClientOptionsFileText
{
    // The file's object without its "hotkeyOptions" member.
    QJsonObject rest;
    THotkeyOptions hotkeyOptions;
};

// Nothing unless the text is an object with one "hotkeyOptions" member, an object the text reader reads exactly
// as Qt would, and the rest parses: the caller then reads the whole text with Qt, whose verdict (and error text)
// stands for everything else.
std::optional<TClientOptionsFileText> readClientOptionsFileText(const QByteArray& Text);

} // namespace zarno::config
