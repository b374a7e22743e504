#pragma once

#include <QObject>
#include <QString>

namespace zarno::game {

// One advertised premium feature: its text and its picture.
class TPremiumMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)

public:
    TPremiumMessage(QString Message, QString ImageUrl);
    ~TPremiumMessage() override;

    QString message() const { return m_Message; }
    QString imageUrl() const { return m_ImageUrl; }

private:
    QString m_Message;
    QString m_ImageUrl;
};

} // namespace zarno::game
