#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

namespace zarno::game {

// A question of the server with its buttons and choices. The two defaults are positions in the button list: the
// buttons that Enter and Escape activate.
struct TServerModalDialogData
{
    struct TOption
    {
        qint32 Identifier = 0;
        QString Text;
    };

    quint32 DialogIdentifier = 0;
    QString Title;
    QString Text;
    std::vector<TOption> Choices;
    std::vector<TOption> Buttons;
    qint32 DefaultEnterButton = 0;
    qint32 DefaultEscapeButton = 0;
    bool Flag = false;
};

} // namespace zarno::game

Q_DECLARE_METATYPE(zarno::game::TServerModalDialogData)
