/*
 * Gives the overlay tests a QML engine whose document addresses can be redirected and whose
 * asynchronous incubation runs on request. The constructor registers the QML types, then hooks the
 * controller and the interceptor into the engine, so both act on the documents loaded afterwards.
 * Breaking a document writes a faulty file and adds a redirection, which the interceptor finds by
 * exact address whatever kind of file is asked for.
 */
#include "TOverlayQmlEngine.h"

#include "client/RegisterQmlTypes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>

namespace worldmaptest {

namespace {

void registerOverlayModuleOnce()
{
    static const bool Registered = [] {
        zarno::qmlcomponents::registerQmlTypes();
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace

void TTestIncubationController::incubateAll()
{
    // Loaders inside created items start incubations of their own: run until nothing is left.
    for (int Round = 0; Round < 100 && incubatingObjectCount() > 0; ++Round)
        incubateFor(1000);
}

QUrl TDocumentRedirection::intercept(const QUrl& Url, DataType)
{
    const auto Found = redirections.find(Url);
    return Found == redirections.end() ? Url : Found->second;
}

TOverlayQmlEngine::TOverlayQmlEngine()
{
    registerOverlayModuleOnce();
    engine.setIncubationController(&m_Incubation);
    engine.setUrlInterceptor(&m_Redirection);
}

TOverlayQmlEngine::~TOverlayQmlEngine()
{
    // The engine is declared before the redirection and so destroyed after it; without this line
    // it would hold a pointer to a dead interceptor in between.
    engine.setUrlInterceptor(nullptr);
}

QQuickItem* TOverlayQmlEngine::createItem(const QString& Document)
{
    QQmlComponent Component(&engine);
    Component.setData(Document.toUtf8(), QUrl(QStringLiteral("file:///overlaytest/Document.qml")));
    QObject* pObject = Component.create();
    // EXPECT_NE records the failure and carries on, so a document that does not load gives the
    // caller null.
    EXPECT_NE(pObject, nullptr) << Component.errorString().toStdString();
    return qobject_cast<QQuickItem*>(pObject);
}

void TOverlayQmlEngine::breakDocument(const QUrl& Original)
{
    // Numbered by the redirections so far: the first file is Broken0.qml, the next Broken1.qml.
    const QString Path = m_Directory.filePath(QStringLiteral("Broken%1.qml").arg(m_Redirection.redirections.size()));
    QFile File(Path);
    if (File.open(QIODevice::WriteOnly))
        File.write("import QtQuick 2.5\nItem { this is no property }\n");
    m_Redirection.redirections[Original] = QUrl::fromLocalFile(Path);
}

} // namespace worldmaptest
