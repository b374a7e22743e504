#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One row of the white/black list dialog: a copy of a list entry that the player edits until OK or Cancel.
class TWhiteBlacklistQmlEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    // Kept in the options and loaded again at the next start.
    Q_PROPERTY(bool permanently READ permanently WRITE setPermanently NOTIFY changed)
    // The row is being typed into.
    Q_PROPERTY(bool editmodeEnabled READ editmodeEnabled WRITE setEditmodeEnabled NOTIFY edditmodeEnabledChanged)

public:
    TWhiteBlacklistQmlEntry(const QString& Name, bool Permanently, bool EditmodeEnabled, QObject* pParent);
    ~TWhiteBlacklistQmlEntry() override;

    QString name() const { return m_Name; }
    void setName(const QString& Name);
    bool permanently() const { return m_Permanently; }
    void setPermanently(bool Permanently);
    bool editmodeEnabled() const { return m_EditmodeEnabled; }
    void setEditmodeEnabled(bool EditmodeEnabled);

Q_SIGNALS:
    void changed();
    void edditmodeEnabledChanged();

private:
    QString m_Name;
    bool m_Permanently = false;
    bool m_EditmodeEnabled = false;
};

} // namespace zarno::gamewindow
