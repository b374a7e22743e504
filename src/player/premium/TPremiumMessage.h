#pragma once

#include <QObject>
#include <QString>

namespace zarno::game {

// One advertised premium feature: its translated text and its icon in one of the two premium icon strips.
class TPremiumMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)

public:
    TPremiumMessage(quint8 Feature, bool LargeIcons);
    ~TPremiumMessage() override;

    virtual quint8 feature() const;
    virtual QString message() const;
    virtual QString imageUrl() const;

private:
    quint8 m_Feature;
    QString m_Message;
    QString m_ImageUrl;
};

} // namespace zarno::game
