#pragma once

#include <QQmlEngine>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace qmlcomponentstest {

// Registers the QML module for the whole test program, once.
void registerModuleOnce();

// An engine and a folder of small documents written by the test.
class TQmlDocumentFixture
{
public:
    TQmlDocumentFixture();
    ~TQmlDocumentFixture();

    QUrl writeDocument(const QString& FileName, const QString& Text);
    // Creates the document's root object and leaves it to the caller; null with the error in LastError.
    QObject* createObject(const QString& Text);

    QQmlEngine m_Engine;
    QString m_LastError;

private:
    QTemporaryDir m_Directory;
    int m_DocumentCounter = 0;
};

} // namespace qmlcomponentstest
