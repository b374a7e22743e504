#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

namespace zarno::gamewindow {

// Asks for the login code the service sent by e-mail; its optional button asks for a new code, and a line under
// the field tells what became of that request.
class TTwoFactorEMailCodeEnterTextDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString enteredText READ enteredText NOTIFY enteredTextChanged)

public:
    TTwoFactorEMailCodeEnterTextDialogController(const QString& Caption, const QString& Description,
        const QString& ButtonDescription, bool ButtonVisible, int MaximumInputLength, QQmlEngine* pQmlEngine,
        QQuickItem* pParentItem, QObject* pParent = nullptr);

    // Stores the text as the entered text, creates the view when needed and shows it.
    virtual void showWithEnteredText(const QString& Text);

    QString enteredText() const { return m_EnteredText; }
    bool buttonVisible() const { return m_ButtonVisible; }
    QString additionalInfo() const { return m_AdditionalInfo; }
    bool additionalInfoTextVisible() const { return m_AdditionalInfoVisible; }
    int maximumInputLength() const { return m_MaximumInputLength; }

    // The three view values below are kept here and written to the view whenever it exists.
    void setButtonVisible(bool Visible);
    void setAdditionalInfo(const QString& Text);
    void setAdditionalInfoTextVisible(bool Visible);

Q_SIGNALS:
    void textEntered(QString EnteredText);
    void buttonClicked();
    void enteredTextChanged();

public Q_SLOTS:
    void onCancelClicked();
    // Closes the dialog; an empty code counts as cancelling.
    void onOkClicked(QString EnteredText);
    // Asks for a new code; the dialog stays open.
    void onButtonClicked();
    void onControllerFinished();

protected:
    void createDialogItem() override;

private:
    void writeItemProperty(const char* pName, const QVariant& Value);

    QString m_Caption;
    QString m_Description;
    QString m_ButtonDescription;
    QString m_AdditionalInfo;
    bool m_ButtonVisible = false;
    int m_MaximumInputLength = 0;
    QString m_EnteredText;
    bool m_DigitsOnly = false;
    bool m_AdditionalInfoVisible = false;
};

} // namespace zarno::gamewindow
