#pragma once

class QString;

namespace zarno::chat {

// Rich text of chat and server messages.
class THtmlFormattingHelper
{
public:
    // Every {#RRGGBB|text} becomes a font run of that colour.
    static void replaceColorCodingsWithHtmlTags(QString& Text);
};

} // namespace zarno::chat
