/*
 * Keeps one text and one picture address, both fixed at construction, for property readers.
 */
#include "game/TPremiumMessage.h"

namespace zarno::game {

TPremiumMessage::TPremiumMessage(QString Message, QString ImageUrl)
    : m_Message(std::move(Message))
    , m_ImageUrl(std::move(ImageUrl))
{
}

TPremiumMessage::~TPremiumMessage() = default;

} // namespace zarno::game
