/*
 * Carries one icon's image address, remaining and total time and tooltip to the view; the
 * constructor takes all four, and the constant properties need no change signals.
 */
#include "gamewindow/status/TCooldownProgressDataForQML.h"

namespace zarno::gamewindow {

TCooldownProgressDataForQML::TCooldownProgressDataForQML(
    QString SourceUrl, int RemainingDurationMilliseconds, int TotalDurationMilliseconds, QString Tooltip)
    : m_SourceUrl(std::move(SourceUrl))
    , m_RemainingDurationMilliseconds(RemainingDurationMilliseconds)
    , m_TotalDurationMilliseconds(TotalDurationMilliseconds)
    , m_Tooltip(std::move(Tooltip))
{
}

TCooldownProgressDataForQML::~TCooldownProgressDataForQML() = default;

} // namespace zarno::gamewindow
