#include "shared/platform/TZarnoClipboardHelper.h"

#include "shared/platform/TClipboardHelper.h"
#include "shared/net/TZarnoUrlTools.h"

namespace zarno::shared {

TZarnoClipboardHelper::TZarnoClipboardHelper(
    std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper, std::shared_ptr<TZarnoUrlTools> pUrlTools)
    : m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pUrlTools(std::move(pUrlTools))
{
}

TZarnoClipboardHelper::~TZarnoClipboardHelper() = default;

void TZarnoClipboardHelper::copyText(const QString& Text)
{
    m_pClipboardHelper->setText(m_pUrlTools->sanitize(Text));
}

void TZarnoClipboardHelper::copyTextUnmasked(const QString& Text)
{
    m_pClipboardHelper->setText(Text);
}

} // namespace zarno::shared
