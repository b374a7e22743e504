#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <vector>

namespace shared {

// Writes JSON text straight from typed values, in the indented layout of QJsonDocument::Indented (four spaces a
// level, keys as given, numbers and escapes as Qt writes them), so that large documents need no QJsonObject tree
// on the way to the file. Objects take their members in the order written: callers that want the same bytes as
// Qt write keys in Qt's sorted order.
class TJsonTextWriter
{
public:
    TJsonTextWriter();

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The next member's key; its value follows with one of the calls below.
    void key(QLatin1String Key);
    void key(const QString& Key);

    void value(bool Value);
    void value(int Value);
    void value(double Value);
    void value(const QString& Value);
    // A whole value as Qt holds it, objects and arrays included.
    void value(const QJsonValue& Value);

    // The document written, closed by the line break that ends Qt's indented text. The text is handed over, not
    // copied (a copy of a large document costs as much again as writing it): the writer is empty afterwards.
    QByteArray takeText();

private:
    // Grows the text ahead of Bytes more: QByteArray would otherwise reallocate on almost every small append.
    void ensureRoom(int Bytes);
    void beginValue();
    void beginContainer(char Opening);
    void endContainer(char Closing);
    void indent(int Levels);
    void appendEscaped(const QString& Text);

    QByteArray m_Text;
    // The number of members written so far, per open object or array.
    std::vector<int> m_Counts;
    bool m_AfterKey = false;
};

} // namespace shared
