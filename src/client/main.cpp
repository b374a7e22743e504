#include "client/ClientLogging.h"
#include "client/TGameApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QtWebView/QtWebView>

#include <cstdlib>
#include <exception>
#include <memory>

namespace {

bool isWindowSystemPlatform(const QString& PlatformName)
{
    return PlatformName != QLatin1String("offscreen") && PlatformName != QLatin1String("minimal");
}

bool displayAvailable()
{
    const QByteArray Platform = qgetenv("QT_QPA_PLATFORM");
    if (!Platform.isEmpty()) {
        return isWindowSystemPlatform(QString::fromLocal8Bit(Platform));
    }
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Start-up failures end the process with a critical log line, a message box when there is a screen to show
// it on, and a non-zero exit code. A failed constructor has already taken its application object down,
// so the message box gets one of its own.
int reportStartupFailure(int& argc, char** argv, const QString& Reason)
{
    qCCritical(lcClient).noquote() << "The client could not start:" << Reason;
    std::unique_ptr<QApplication> pFallbackApplication;
    if (QCoreApplication::instance() == nullptr && displayAvailable()) {
        pFallbackApplication = std::make_unique<QApplication>(argc, argv);
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr
        && isWindowSystemPlatform(QGuiApplication::platformName())) {
        QMessageBox::critical(
            nullptr, QStringLiteral("Zarno"), QStringLiteral("The client could not start:\n%1").arg(Reason));
    }
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(resources);
    QtWebView::initialize();

    std::unique_ptr<zarno::client::TGameApplication> pApplication;
    try {
        pApplication = std::make_unique<zarno::client::TGameApplication>(argc, argv);
        pApplication->loadClientWindow();
    } catch (const std::exception& Error) {
        const int ExitCode = reportStartupFailure(argc, argv, QString::fromLocal8Bit(Error.what()));
        pApplication.reset();
        return ExitCode;
    } catch (...) {
        const int ExitCode = reportStartupFailure(argc, argv, QStringLiteral("unknown error"));
        pApplication.reset();
        return ExitCode;
    }
    QApplication::exec();
    pApplication.reset();
    return 0;
}
