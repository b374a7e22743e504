#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One icon of the cooldown bar, fixed when the bar's lists are built; the view runs the bar down by itself.
class TCooldownProgressDataForQML : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sourceURL READ sourceURL CONSTANT)
    Q_PROPERTY(int remainingDurationMilliseconds READ remainingDurationMilliseconds CONSTANT)
    Q_PROPERTY(int totalDurationMilliseconds READ totalDurationMilliseconds CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)

public:
    TCooldownProgressDataForQML(
        QString SourceUrl, int RemainingDurationMilliseconds, int TotalDurationMilliseconds, QString Tooltip);
    ~TCooldownProgressDataForQML() override;

    QString sourceURL() const { return m_SourceUrl; }
    int remainingDurationMilliseconds() const { return m_RemainingDurationMilliseconds; }
    int totalDurationMilliseconds() const { return m_TotalDurationMilliseconds; }
    QString tooltip() const { return m_Tooltip; }

private:
    QString m_SourceUrl;
    int m_RemainingDurationMilliseconds = 0;
    int m_TotalDurationMilliseconds = 0;
    QString m_Tooltip;
};

} // namespace zarno::gamewindow
