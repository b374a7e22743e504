#pragma once

#include "config/hotkeys/THotkeyOptions.h"

namespace shared {
class TJsonTextReader;
}

namespace zarno::config {

// The "hotkeyOptions" object of clientoptions.json read straight from its text, with the meaning
// hotkeyOptionsFromJson gives the same object: large sets of presets are most of the file, and building Qt's
// JSON tree for them costs more than parsing the text. Throws shared::TJsonTextReaderError where the text is
// not JSON the text reader accepts or holds a known key twice; the caller then reads it with Qt.
THotkeyOptions readHotkeyOptionsText(const char* Begin, const char* End);
// The same for the object value at the reader's position, leaving the reader after it.
THotkeyOptions readHotkeyOptionsText(::shared::TJsonTextReader& Reader);

} // namespace zarno::config
