/*
 * Rewrites colour codings in place: the shared parser passes each coded run to the lambda, which
 * returns it wrapped in a font colour.
 */
#include "chat/THtmlFormattingHelper.h"

#include "shared/text/RichTextMarkup.h"

#include <QColor>
#include <QString>

namespace zarno::chat {

void THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(QString& Text)
{
    zarno::shared::replaceColorCodings(Text, [](const QColor& Color, const QString& Coded) {
        QString Run = Coded;
        zarno::shared::wrapInFontColor(Run, Color);
        return Run;
    });
}

} // namespace zarno::chat
