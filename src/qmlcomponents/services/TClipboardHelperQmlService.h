#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace zarno::qmlcomponents {

// The system clipboard for QML (singleton "ClipboardHelper"), also as the single-line form (Base64 of CBOR) in
// which JSON objects such as outfit presets travel through it.
class TClipboardHelperQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TClipboardHelperQmlService(QObject* pParent = nullptr);
    ~TClipboardHelperQmlService() override;

    Q_INVOKABLE void setTextInClipboard(QString Text);
    Q_INVOKABLE QString getTextFromClipboard();
    Q_INVOKABLE QJsonObject getBase64StringAsJsonObject();
    Q_INVOKABLE void setJsonObjectAsBase64String(QJsonObject JsonObject);
    // Text that is not Base64 of a CBOR map gives an empty object.
    Q_INVOKABLE QJsonObject convertBase64StringAsJsonObject(QString Base64String);
    Q_INVOKABLE QString convertJsonObjectToBase64String(QJsonObject JsonObject);

Q_SIGNALS:
    void newClipboardTextAvailable();

private Q_SLOTS:
    void onDataChanged();
};

} // namespace zarno::qmlcomponents
