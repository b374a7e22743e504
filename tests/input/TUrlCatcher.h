#pragma once

#include <QObject>
#include <QUrl>

#include <vector>

namespace inputtest {

// Takes the place of the system browser: QDesktopServices hands it every address of its schemes.
class TUrlCatcher : public QObject
{
    Q_OBJECT

public:
    std::vector<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& Url) { urls.push_back(Url); }
};

} // namespace inputtest
