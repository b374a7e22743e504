#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::game {

// The account's premium time as the server last told it, measured on the client's clock. Lives as long as the
// client and is lent to each primary session.
class TPremiumTimeStorage : public QObject
{
    Q_OBJECT

public:
    explicit TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService);
    ~TPremiumTimeStorage() override;

    const std::shared_ptr<::shared::IClockService>& clockService() const { return m_pClockService; }

Q_SIGNALS:
    void premiumTimeChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::game
