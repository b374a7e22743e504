#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One icon of the player state row: its picture, its rich-text tooltip and where it sorts.
class TStateQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)

public:
    TStateQMLInfo(QString ImageSource, QString Tooltip, int OrderKey);
    ~TStateQMLInfo() override;

    QString imageSource() const { return m_ImageSource; }
    QString tooltip() const { return m_Tooltip; }
    int orderKey() const { return m_OrderKey; }

private:
    QString m_ImageSource;
    QString m_Tooltip;
    int m_OrderKey = 0;
};

} // namespace zarno::gamewindow
