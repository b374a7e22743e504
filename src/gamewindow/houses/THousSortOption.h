#pragma once

#include "shared/TZarnoEnumsQmlType.h"

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One entry of the houses tab's sort box: its translated text and the order it stands for.
class THousSortOption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::EHousSortOrder sortOrder READ sortOrder CONSTANT)

public:
    THousSortOption(
        QString Text, zarno::qmlcomponents::TZarnoEnumsQmlType::EHousSortOrder SortOrder, QObject* pParent = nullptr);
    ~THousSortOption() override;

    QString text() const { return m_Text; }
    zarno::qmlcomponents::TZarnoEnumsQmlType::EHousSortOrder sortOrder() const { return m_SortOrder; }

private:
    QString m_Text;
    zarno::qmlcomponents::TZarnoEnumsQmlType::EHousSortOrder m_SortOrder;
};

} // namespace zarno::gamewindow
