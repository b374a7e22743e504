#pragma once

#include <QString>

#include <memory>

namespace shared {
class TClipboardHelper;
}

namespace zarno::shared {

class TZarnoUrlTools;

// Copies texts that may come from other players: web-address-like tokens are masked first.
class TZarnoClipboardHelper
{
public:
    TZarnoClipboardHelper(
        std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper, std::shared_ptr<TZarnoUrlTools> pUrlTools);
    virtual ~TZarnoClipboardHelper();

    virtual void copyText(const QString& Text);
    virtual void copyTextUnmasked(const QString& Text);

private:
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<TZarnoUrlTools> m_pUrlTools;
};

} // namespace zarno::shared
