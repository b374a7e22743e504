/*
 * Splits a multipart body into its parts by walking from one boundary delimiter to the next. Each
 * part's headers are read first, because its name and file name come out of its
 * Content-Disposition. A malformed part ends the walk, and the parts read before it are still
 * returned.
 */
#include "support/TFakeHttpRequest.h"

#include <QRegularExpression>

namespace testsupport {

namespace {

QByteArray dispositionParameter(const QByteArray& Disposition, const QByteArray& Name)
{
    // The parameter must follow the start or a semicolon, so looking for name does not match
    // inside filename="b.txt".
    const QRegularExpression Pattern(QStringLiteral("(?:^|;)\\s*%1=\"([^\"]*)\"").arg(QString::fromLatin1(Name)));
    const auto Match = Pattern.match(QString::fromLatin1(Disposition));
    return Match.hasMatch() ? Match.captured(1).toLatin1() : QByteArray();
}

} // namespace

QList<TFakeHttpRequest::TPart> TFakeHttpRequest::multipartParts() const
{
    QList<TPart> Parts;
    const QByteArray ContentType = header("content-type");
    const int BoundaryAt = ContentType.indexOf("boundary=");
    if (!ContentType.startsWith("multipart/") || BoundaryAt < 0) {
        return Parts;
    }
    QByteArray Boundary = ContentType.mid(BoundaryAt + 9).trimmed();
    if (Boundary.startsWith('"') && Boundary.endsWith('"')) {
        Boundary = Boundary.mid(1, Boundary.size() - 2);
    }
    const QByteArray Delimiter = "--" + Boundary;

    int Position = body.indexOf(Delimiter);
    while (Position >= 0) {
        Position += Delimiter.size();
        if (body.mid(Position, 2) == "--") {
            break; // closing delimiter
        }
        Position += 2; // CRLF after the delimiter
        const int HeadersEnd = body.indexOf("\r\n\r\n", Position);
        // The line break before a delimiter belongs to the delimiter, so it is searched for
        // together with it and stays out of the part's body.
        const int Next = body.indexOf("\r\n" + Delimiter, Position);
        if (HeadersEnd < 0 || Next < 0 || HeadersEnd > Next) {
            break;
        }
        TPart Part;
        for (const QByteArray& Line : body.mid(Position, HeadersEnd - Position).split('\n')) {
            const int Colon = Line.indexOf(':');
            if (Colon > 0) {
                Part.headers.insert(Line.left(Colon).trimmed().toLower(), Line.mid(Colon + 1).trimmed());
            }
        }
        const QByteArray Disposition = Part.headers.value("content-disposition");
        Part.name = dispositionParameter(Disposition, "name");
        Part.fileName = dispositionParameter(Disposition, "filename");
        // With HeadersEnd at 50 and Next at 64, the body is the 10 bytes from 54 on.
        Part.body = body.mid(HeadersEnd + 4, Next - HeadersEnd - 4);
        Parts.append(Part);
        // Steps over the line break onto the delimiter, where the loop expects to stand.
        Position = Next + 2;
    }
    return Parts;
}

} // namespace testsupport
