/*
 * Writes QML text into files in a temporary folder and instantiates them on the fixture's own
 * engine, keeping the latest error text for the caller.
 */
#include "QmlDocumentFixture.h"

#include "client/RegisterQmlTypes.h"

#include <QFile>
#include <QQmlComponent>

namespace qmlcomponentstest {

void registerModuleOnce()
{
    static const bool Registered = [] {
        zarno::qmlcomponents::registerQmlTypes();
        return true;
    }();
    Q_UNUSED(Registered);
}

TQmlDocumentFixture::TQmlDocumentFixture() = default;

TQmlDocumentFixture::~TQmlDocumentFixture() = default;

QUrl TQmlDocumentFixture::writeDocument(const QString& FileName, const QString& Text)
{
    const QString Path = m_Directory.filePath(FileName);
    QFile File(Path);
    if (File.open(QIODevice::WriteOnly)) {
        File.write(Text.toUtf8());
    }
    return QUrl::fromLocalFile(Path);
}

QObject* TQmlDocumentFixture::createObject(const QString& Text)
{
    // A new name per call (Document1.qml, Document2.qml) matters because the engine caches
    // documents by URL, so a reused name could yield the earlier text.
    const QUrl Url = writeDocument(QStringLiteral("Document%1.qml").arg(++m_DocumentCounter), Text);
    QQmlComponent Component(&m_Engine, Url);
    QObject* pObject = Component.create();
    // Read after create(), so it covers load errors as well as creation errors.
    m_LastError = Component.errorString();
    return pObject;
}

} // namespace qmlcomponentstest
