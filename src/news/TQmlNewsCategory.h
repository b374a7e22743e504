#pragma once

#include "news/ENewsCategory.h"

#include <QObject>
#include <QString>

namespace zarno::news {

// One category of the news dialog with its texts and icon.
class TQmlNewsCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool highlight READ highlight CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)

public:
    // Throws std::invalid_argument for a value outside the category table.
    explicit TQmlNewsCategory(ENewsCategory Category);
    ~TQmlNewsCategory() override;

    ENewsCategory category() const { return m_Category; }
    QString name() const { return m_Name; }
    QString description() const { return m_Description; }
    bool highlight() const { return m_Highlight; }
    QString imageUrl() const { return m_ImageUrl; }

private:
    ENewsCategory m_Category;
    QString m_Name;
    QString m_Description;
    bool m_Highlight = false;
    QString m_ImageUrl;
};

} // namespace zarno::news
