#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One entry of the right-click menu: a text with a hint, optionally with a check box, or a separator. It is built
// completely before the menu shows and never changes while visible, so its properties have no change signals.
class TContextMenuEntryItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString shortcutString READ shortcutString CONSTANT)
    Q_PROPERTY(bool isSeparator READ isSeparator CONSTANT)
    Q_PROPERTY(bool checkable READ checkable CONSTANT)
    Q_PROPERTY(bool checked READ checked CONSTANT)

public:
    TContextMenuEntryItem(const QString& Text, const QString& ShortcutString, bool IsSeparator, QObject* pParent);

    QString text() const { return m_Text; }
    QString shortcutString() const { return m_ShortcutString; }
    bool isSeparator() const { return m_IsSeparator; }
    bool checkable() const { return m_Checkable; }
    void setCheckable(bool Checkable) { m_Checkable = Checkable; }
    bool checked() const { return m_Checked; }
    void setChecked(bool Checked) { m_Checked = Checked; }

    // The view's pick of the row.
    Q_INVOKABLE void trigger();
    // The view's pick with the check box state the user asked for: toggled, then triggered.
    Q_INVOKABLE void toggleAndTrigger(bool Checked);

Q_SIGNALS:
    void triggered();
    void toggled(bool Checked);

private:
    QString m_Text;
    QString m_ShortcutString;
    bool m_IsSeparator = false;
    bool m_Checkable = false;
    bool m_Checked = false;
};

} // namespace zarno::gamewindow
