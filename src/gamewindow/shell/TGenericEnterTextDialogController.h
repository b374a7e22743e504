#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

namespace zarno::gamewindow {

// A small dialog that asks for one line of text: a caption, a description, a maximum length and the text.
class TGenericEnterTextDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY fieldsChanged)
    Q_PROPERTY(QString description READ description NOTIFY fieldsChanged)
    Q_PROPERTY(int maximumInputLength READ maximumInputLength NOTIFY fieldsChanged)
    Q_PROPERTY(QString enteredText READ enteredText NOTIFY fieldsChanged)
    // Only digits may be typed.
    Q_PROPERTY(bool intOnly READ intOnly NOTIFY fieldsChanged)

public:
    TGenericEnterTextDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    TGenericEnterTextDialogController(const QString& Caption, const QString& Description, int MaximumInputLength,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    void setCaption(const QString& Caption);
    void setDescription(const QString& Description);
    void setMaximumInputLength(int Length);
    void setIntOnly(bool IntOnly);
    // Shows the dialog with the given text in its input field.
    void showWithText(const QString& InitialText);

    QString caption() const { return m_Caption; }
    QString description() const { return m_Description; }
    int maximumInputLength() const { return m_MaximumInputLength; }
    bool intOnly() const { return m_IntOnly; }
    QString enteredText() const { return m_EnteredText; }

    // The view's OK closes the dialog; an empty text counts as cancelling (abort), any other is passed on.
    Q_INVOKABLE void onOkClicked(const QString& EnteredText);
    // Closes the dialog and emits abort.
    Q_INVOKABLE void onCancelClicked();

Q_SIGNALS:
    void fieldsChanged();
    void textEntered(QString EnteredText);

protected:
    void createDialogItem() override;

private:
    QString m_Caption;
    QString m_Description;
    int m_MaximumInputLength = 0;
    bool m_IntOnly = false;
    QString m_EnteredText;
};

} // namespace zarno::gamewindow
