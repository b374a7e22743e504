/*
 * Declares a menu entry as a set of QML properties plus trigger(), which the view calls. Text,
 * shortcut hint and separator flag are fixed at construction, while the two check properties can
 * change and notify the view.
 */
#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One entry of the right-click menu: a text with a shortcut hint, or a separator.
class TContextMenuEntryItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString shortcutString READ shortcutString CONSTANT)
    Q_PROPERTY(bool isSeparator READ isSeparator CONSTANT)
    Q_PROPERTY(bool checkable MEMBER m_Checkable NOTIFY checkableChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY toggled)

public:
    // These three values have no setters, which is what allows their properties to be CONSTANT.
    TContextMenuEntryItem(const QString& Text, const QString& ShortcutString, bool IsSeparator, QObject* pParent);

    QString text() const { return m_Text; }
    QString shortcutString() const { return m_ShortcutString; }
    bool isSeparator() const { return m_IsSeparator; }
    bool checked() const { return m_Checked; }
    void setChecked(bool Checked);

    // The view's pick.
    Q_INVOKABLE void trigger();

Q_SIGNALS:
    void triggered();
    // Also the notify signal of the checked property, so it must follow every change of m_Checked.
    void toggled(bool Checked);
    // Emitted by the code generated for the MEMBER property when a write changes the value.
    void checkableChanged();

private:
    QString m_Text;
    QString m_ShortcutString;
    bool m_IsSeparator = false;
    // Written through the checkable property, as there is no setter for it.
    bool m_Checkable = false;
    bool m_Checked = false;
};

} // namespace zarno::gamewindow
