#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace testsupport {

// Takes the place of the system browser for the given schemes while it lives: QDesktopServices hands it every
// address of them instead of starting a program.
class TFakeBrowser : public QObject
{
    Q_OBJECT

public:
    explicit TFakeBrowser(const QStringList& Schemes);
    ~TFakeBrowser() override;

    std::vector<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& Url) { urls.push_back(Url); }

private:
    QStringList m_Schemes;
};

} // namespace testsupport
