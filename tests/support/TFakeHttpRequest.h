#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace testsupport {

// One HTTP request as the fake HTTP server received it.
class TFakeHttpRequest
{
public:
    // One part of a multipart/form-data body.
    struct TPart
    {
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray name; // from Content-Disposition
        QByteArray fileName; // from Content-Disposition; empty when absent
        QByteArray body;
    };

    QByteArray method;
    QByteArray target; // as on the request line: path and query
    QString path; // decoded path without query
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray& Name) const { return headers.value(Name.toLower()); }
    // The parts of a multipart body (boundary taken from Content-Type); empty for other bodies.
    QList<TPart> multipartParts() const;
};

} // namespace testsupport
