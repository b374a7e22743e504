#pragma once

#include <QObject>

#include <memory>

class QQmlEngine;

namespace zarno::config {
class TClientOptions;
}

namespace zarno::gamewindow {

// The process's one mouse-cursor controller: chooses the cursor from its flags. The client core creates it with the
// QML engine and the options and installs it with setInstance.
class TMouseCursorController : public QObject
{
    Q_OBJECT

public:
    TMouseCursorController(QQmlEngine* pQmlEngine, std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TMouseCursorController() override;

    static std::shared_ptr<TMouseCursorController> instance();
    static void setInstance(std::shared_ptr<TMouseCursorController> pInstance);

    QQmlEngine* qmlEngine() const { return m_pQmlEngine; }

private:
    QQmlEngine* m_pQmlEngine = nullptr;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::gamewindow
