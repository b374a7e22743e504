#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

namespace zarno::gamewindow {

// The client's one small dialog that asks for one line of text: a caption, a description, a field with an optional
// length limit, digit-only or read-only, and OK and Cancel. The owner sets the members, connects textEntered (and,
// if it cares, abort) and shows it; every show builds the view anew from the members.
class TGenericEnterTextDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(unsigned int maxInputLength READ maxInputLength NOTIFY changed)
    Q_PROPERTY(QString enteredText READ enteredText NOTIFY changed)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY changed)
    // A fixed width in pixels when above 0; otherwise the caption decides.
    Q_PROPERTY(int dialogWidth READ dialogWidth NOTIFY changed)
    Q_PROPERTY(QString confirmLable READ confirmLable NOTIFY changed)
    // Only digits may be typed; an open view follows a change.
    Q_PROPERTY(bool intOnly READ intOnly NOTIFY changed)

public:
    // No maximum length yet: 0 leaves the field its own limit until the owner sets one.
    TGenericEnterTextDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    TGenericEnterTextDialogController(const QString& Caption, const QString& Description, unsigned int MaxInputLength,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    void setCaption(const QString& Caption);
    void setDescription(const QString& Description);
    void setMaxInputLength(unsigned int Length);
    void setReadOnly(bool ReadOnly);
    void setDialogWidth(int Width);
    void setConfirmLable(const QString& Label);
    void setIntOnly(bool IntOnly);
    // OK with an empty field then counts as an entry instead of a cancel.
    void setEmptyTextAllowed(bool Allowed) { m_EmptyTextAllowed = Allowed; }

    QString caption() const { return m_Caption; }
    QString description() const { return m_Description; }
    unsigned int maxInputLength() const { return m_MaxInputLength; }
    QString enteredText() const { return m_EnteredText; }
    bool readOnly() const { return m_ReadOnly; }
    int dialogWidth() const { return m_DialogWidth; }
    QString confirmLable() const { return m_ConfirmLable; }
    bool intOnly() const { return m_IntOnly; }
    bool emptyTextAllowed() const { return m_EmptyTextAllowed; }

    // Opens the dialog with Text in its field.
    virtual void showWithText(const QString& Text);

public Q_SLOTS:
    void onCancelClicked();
    void onOkClicked(const QString& EnteredText);
    // The view is going away on its own: the item is removed and nobody is told.
    void onControllerFinished();

Q_SIGNALS:
    void changed();
    void textEntered(QString EnteredText);

protected:
    void createDialogItem() override;
    // Removes the dialog item without any signal.
    virtual void finishDialog();

private:
    QString m_Caption;
    QString m_Description;
    unsigned int m_MaxInputLength = 0;
    QString m_EnteredText;
    bool m_ReadOnly = false;
    int m_DialogWidth = -1;
    QString m_ConfirmLable;
    bool m_IntOnly = false;
    bool m_EmptyTextAllowed = false;
};

} // namespace zarno::gamewindow
