#pragma once

#include <QQmlContext>
#include <QString>
#include <QVariant>

#include <utility>

namespace testsupport {

// Publishes an object under a name of a QML context while it lives, and puts back what the name held before, also
// when a failed assertion leaves the test early: an engine that outlives a test's local object must not keep a
// pointer to it.
class TScopedContextProperty
{
public:
    TScopedContextProperty(QQmlContext& Context, QString Name, QObject* pObject)
        : m_Context(Context)
        , m_Name(std::move(Name))
        , m_Previous(Context.contextProperty(m_Name))
    {
        m_Context.setContextProperty(m_Name, pObject);
    }
    ~TScopedContextProperty() { m_Context.setContextProperty(m_Name, m_Previous); }
    TScopedContextProperty(const TScopedContextProperty&) = delete;
    TScopedContextProperty& operator=(const TScopedContextProperty&) = delete;

private:
    QQmlContext& m_Context;
    QString m_Name;
    QVariant m_Previous;
};

} // namespace testsupport
