#pragma once

#include <QJsonObject>
#include <QString>

namespace shared {

// The system clipboard, and the single-line text form (Base64 of CBOR) in which JSON objects travel through it.
class TClipboardHelper
{
public:
    virtual ~TClipboardHelper();

    virtual void setText(const QString& Text);
    virtual QString text();
    virtual QJsonObject jsonObject();
    virtual void setJsonObject(const QJsonObject& Object);
    // Text that is not Base64 CBOR of a map gives an empty object.
    virtual QJsonObject jsonObjectFromText(const QString& Text);
    virtual QString textFromJsonObject(const QJsonObject& Object);
};

} // namespace shared
