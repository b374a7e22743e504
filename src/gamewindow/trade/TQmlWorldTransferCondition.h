#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One condition of a world transfer as the dialog lists it.
class TQmlWorldTransferCondition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool meetsCondition READ meetsCondition CONSTANT)
    Q_PROPERTY(QString conditionText READ conditionText CONSTANT)

public:
    TQmlWorldTransferCondition(bool MeetsCondition, const QString& ConditionText, QObject* pParent = nullptr);

    bool meetsCondition() const { return m_MeetsCondition; }
    QString conditionText() const { return m_ConditionText; }

private:
    bool m_MeetsCondition;
    QString m_ConditionText;
};

} // namespace zarno::gamewindow
