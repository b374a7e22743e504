#pragma once

#include <QObject>
#include <QUrl>

#include <vector>

namespace gamewindowtest {

// Takes the place of the desktop's file browser: QDesktopServices hands it every address of its scheme.
class TOptionsMenuUrlCatcher : public QObject
{
    Q_OBJECT

public:
    std::vector<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& Url) { urls.push_back(Url); }
};

} // namespace gamewindowtest
