#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <map>

class QQuickItem;

namespace worldmaptest {

// Finishes asynchronous incubations when the test asks: a plain engine would never run them.
class TTestIncubationController : public QQmlIncubationController
{
public:
    void incubateAll();
};

// Sends chosen document addresses elsewhere, so that a test can hand the overlays a broken document.
class TDocumentRedirection : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& Url, DataType Type) override;
    std::map<QUrl, QUrl> redirections;
};

// An engine that loads the module's embedded documents, with the incubation the test runs.
class TOverlayQmlEngine
{
public:
    TOverlayQmlEngine();
    ~TOverlayQmlEngine();

    // The root item of a document given as text; it belongs to the caller. Fails the test when it does not load.
    QQuickItem* createItem(const QString& Document);
    // Later loads of Original read a document with a syntax error.
    void breakDocument(const QUrl& Original);
    void incubateAll() { m_Incubation.incubateAll(); }

    QQmlEngine engine;

private:
    TTestIncubationController m_Incubation;
    TDocumentRedirection m_Redirection;
    QTemporaryDir m_Directory;
};

} // namespace worldmaptest
