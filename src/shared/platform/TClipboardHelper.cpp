#include "shared/platform/TClipboardHelper.h"

#include <QCborMap>
#include <QCborValue>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>

namespace shared {

TClipboardHelper::~TClipboardHelper() = default;

void TClipboardHelper::setText(const QString& Text)
{
    QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
}

QString TClipboardHelper::text()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QJsonObject TClipboardHelper::jsonObject()
{
    return jsonObjectFromText(QString::fromUtf8(text().toLocal8Bit()));
}

void TClipboardHelper::setJsonObject(const QJsonObject& Object)
{
    setText(textFromJsonObject(Object));
}

QJsonObject TClipboardHelper::jsonObjectFromText(const QString& Text)
{
    if (Text.isEmpty()) {
        return {};
    }
    const QByteArray Bytes = QByteArray::fromBase64(Text.toLocal8Bit(), QByteArray::Base64Encoding);
    if (Bytes.isEmpty()) {
        return {};
    }
    QCborParserError Error {};
    const QCborValue Value = QCborValue::fromCbor(Bytes, &Error);
    if (Error.error != QCborError::NoError) {
        return {};
    }
    return Value.toMap().toJsonObject();
}

QString TClipboardHelper::textFromJsonObject(const QJsonObject& Object)
{
    const QByteArray Cbor = QCborValue::fromJsonValue(QJsonValue(Object)).toCbor();
    return QString::fromLocal8Bit(Cbor.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}

} // namespace shared
