#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::news {

// The client's news: for now the account's returner flags that the login hands over, which decide which news the
// account is shown.
class TNewsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TNewsStorage(std::shared_ptr<::shared::IClockService> pClock);

    // Each login's flags; a change after earlier flags invalidates what a view shows.
    void setReturnerFlags(bool IsReturner, bool ShowRewardNews);
    bool isReturner() const { return m_IsReturner; }
    bool showRewardNews() const { return m_ShowRewardNews; }
    bool hasReturnerFlags() const { return m_HasReturnerFlags; }

Q_SIGNALS:
    void contentsChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    bool m_HasReturnerFlags = false;
    bool m_IsReturner = false;
    bool m_ShowRewardNews = false;
};

} // namespace zarno::news
