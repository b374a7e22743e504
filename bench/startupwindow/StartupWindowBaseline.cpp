// A bare Qt Quick window, the floor under the client's first frame: the same kind of application object, a window of
// the client window's first size and colour, one QML document of nothing else. It prints the line the client writes
// into its log, counted the same way (a clock started while the globals are built), and ends after that frame.
// With --with-web-view it first initialises the web view support, as the client must before its application object,
// so that the figure shows how much of the client's start that step alone takes.

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>
#include <QtWebView/QtWebView>

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

namespace {

const QElapsedTimer BaselineProcessClock = [] {
    QElapsedTimer Clock;
    Clock.start();
    return Clock;
}();

const QByteArray BareWindowDocument = "import QtQuick 2.5\n"
                                      "import QtQuick.Window 2.2\n"
                                      "Window { visible: true; width: 1024; height: 700; color: \"#041020\" }\n";

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--with-web-view") == 0) {
        QtWebView::initialize();
    }
    QApplication Application(argc, argv);
    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData(BareWindowDocument, QUrl(QStringLiteral("qrc:/bare.qml")));
    const std::unique_ptr<QObject> pRoot(Component.create());
    auto* pWindow = qobject_cast<QQuickWindow*>(pRoot.get());
    if (pWindow == nullptr) {
        std::fprintf(stderr, "The bare window did not load: %s\n", qPrintable(Component.errorString()));
        return 1;
    }
    // A second frame may swap before the loop ends: only the first one is reported.
    bool Reported = false;
    QObject::connect(pWindow, &QQuickWindow::frameSwapped, &Application, [&Reported] {
        if (std::exchange(Reported, true)) {
            return;
        }
        std::printf(
            "First frame shown %lld ms after process start\n", static_cast<long long>(BaselineProcessClock.elapsed()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
