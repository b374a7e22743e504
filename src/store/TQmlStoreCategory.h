#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zarno::store {

// A store category for QML. It owns its subcategory objects.
class TQmlStoreCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QStringList imageIdentifiers READ imageIdentifiers CONSTANT)
    Q_PROPERTY(QList<QObject*> subcategoryList READ subcategoryList CONSTANT)

public:
    // Takes the subcategories, which must be TQmlStoreCategory objects.
    TQmlStoreCategory(const QString& Name, const QStringList& ImageIdentifiers, const QList<QObject*>& Subcategories,
        QObject* pParent = nullptr);
    ~TQmlStoreCategory() override;

    QString name() const;
    QStringList imageIdentifiers() const;
    QList<QObject*> subcategoryList() const;
    // Compares names, pictures and the subcategories position by position, all the way down.
    Q_INVOKABLE bool isDifferentFrom(const zarno::store::TQmlStoreCategory* pOther) const;

private:
    QString m_Name;
    QStringList m_ImageIdentifiers;
    QList<QObject*> m_Subcategories;
};

} // namespace zarno::store
