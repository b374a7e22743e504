#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TMessageDialogButton.h"

#include <QKeySequence>
#include <QVariant>

#include <vector>

namespace zarno::gamewindow {

// The generic message and confirmation box: a caption, a text, an optional check box and a row of buttons.
class TMessageDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EMessageDialogTextFormat messageDialogTextFormat READ messageDialogTextFormat WRITE
            setMessageDialogTextFormatFromQml NOTIFY messageDialogTextFormatChanged)

public:
    enum EMessageDialogTextFormat { PLAIN_TEXT = 0, STYLED_TEXT = 1, RICH_TEXT = 2, MARKDOWN_TEXT = 3 };
    Q_ENUM(EMessageDialogTextFormat)

    using EMessageDialogButtonIdentifier = TMessageDialogButton::EMessageDialogButtonIdentifier;

    TMessageDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TMessageDialogController() override;

    void showMessage(const QString& Caption, const QString& Message, const std::vector<TMessageDialogButton>& Buttons);
    void setButtons(const std::vector<TMessageDialogButton>& Buttons);
    bool isCheckBoxChecked() const;

    EMessageDialogTextFormat messageDialogTextFormat() const { return m_TextFormat; }
    void setMessageDialogTextFormat(int Format);

    // Called from QML; a receiver's exception ends in a warning here.
    Q_INVOKABLE void onDialogButtonClicked(const QVariant& Identifier, bool CheckBoxIsChecked);
    Q_INVOKABLE void onDialogReturnKeyPressed();
    Q_INVOKABLE void onDialogEscapeKeyPressed();
    Q_INVOKABLE void onDialogKeyPressed(int Key, int Modifiers);

    // Free for the owner: remembers which question is asked; the controller never reads it.
    int m_RequestTag = -1;
    // When set, every answer closes the dialog after the answer signals.
    bool m_CloseOnButtonClick = false;
    bool m_TextCentered = false;

Q_SIGNALS:
    void buttonClicked(zarno::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier,
        bool CheckBoxIsChecked);
    void acceptClicked(bool CheckBoxIsChecked);
    void discardClicked(bool CheckBoxIsChecked);
    void messageDialogTextFormatChanged();

protected:
    void createDialogItem() override;

private:
    void setMessageDialogTextFormatFromQml(EMessageDialogTextFormat Format);
    void answerButton(int Value, bool CheckBoxIsChecked);
    void answerKeySequence(const QKeySequence& Sequence);
    void deleteButtons();

    std::vector<TMessageDialogButton*> m_Buttons;
    EMessageDialogTextFormat m_TextFormat = PLAIN_TEXT;
};

// Ready-made button lists.
std::vector<TMessageDialogButton> okMessageDialogButtons();
std::vector<TMessageDialogButton> cancelMessageDialogButtons();
std::vector<TMessageDialogButton> okAsCancelMessageDialogButtons();
std::vector<TMessageDialogButton> okCancelMessageDialogButtons();
std::vector<TMessageDialogButton> yesNoMessageDialogButtons();

} // namespace zarno::gamewindow
