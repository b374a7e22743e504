#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::creatures {
class TCreature;
}

namespace zarno::chat {

// The texts shown over the world view of one game session. Holds the status line so far: a text that stays
// 5000 ms after it was set; the overlay reads it before each frame.
class TTextStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 StatusTextDuration = 5000;

    TTextStorage(
        std::shared_ptr<::shared::IClockService> pClockService, int MaximumSpeechBubbleCount, int MaximumWaitingCount);
    ~TTextStorage() override;

    // Recomputes what is visible at Now.
    virtual void update(const qint64& Now);
    virtual int maximumSpeechBubbleCount() const;
    virtual bool isStatusTextVisible() const;
    // Replaces the status text; visible from now until 5000 ms later.
    virtual void setStatusText(const QString& Text, const QColor& Color, bool IsHtml);
    virtual QString statusText() const;
    virtual QColor statusTextColor() const;
    virtual bool isStatusTextHtml() const;

public Q_SLOTS:
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<zarno::creatures::TCreature> pPlayer);

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    int m_MaximumSpeechBubbleCount;
    int m_MaximumWaitingCount;
    std::weak_ptr<zarno::creatures::TCreature> m_pPlayerCreature;
    QString m_StatusText;
    QColor m_StatusTextColor = Qt::white;
    qint64 m_StatusTextStart = 0;
    qint64 m_StatusTextExpiry = 0;
    bool m_StatusTextVisible = false;
    bool m_StatusTextHtml = false;
};

} // namespace zarno::chat
