#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

#include <functional>
#include <vector>

namespace zarno::config {

// The button-bar page: which buttons of the game window's button bar show, and in which order. QML names the
// buttons by their display texts.
class TButtonBarQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(QStringList enabledButtons READ enabledButtons NOTIFY changed)
    Q_PROPERTY(QStringList disabledButtons READ disabledButtons NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

    QStringList enabledButtons() const;
    QStringList disabledButtons() const;

    // A name that is no button's display text is logged and ignored; nothing is thrown back into QML.
    Q_INVOKABLE void enableButton(const QString& ButtonName);
    Q_INVOKABLE void disableButton(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonUp(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonDown(const QString& ButtonName);

    // Throw std::invalid_argument "Invalid button type" for a type outside 0 to 23 or an unknown text.
    static QString buttonDisplayText(int ButtonType);
    static int buttonTypeOfDisplayText(const QString& DisplayText);

Q_SIGNALS:
    void changed();

private:
    void normalise();
    // Runs Change on the type of ButtonName; an empty name does nothing.
    void withButtonType(const char* Operation, const QString& ButtonName, const std::function<void(int)>& Change);
    void moveEnabledButton(int ButtonType, int Step);

    std::vector<int> m_EnabledButtons;
    std::vector<int> m_DisabledButtons;
};

} // namespace zarno::config
