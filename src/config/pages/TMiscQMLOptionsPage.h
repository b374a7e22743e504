/*
 * Declares the page object through which QML edits a handful of bool options. Each property is
 * bound to a member that serves as the working copy, and the static row table links that member to
 * its option for loading and storing.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The misc page: confirmations, login and connection behaviour.
class TMiscQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool askBeforeBuyingStoreProducts MEMBER m_AskBeforeBuyingStoreProducts NOTIFY changed)
    Q_PROPERTY(bool askBeforeStowContainerContent MEMBER m_AskBeforeStowContainerContent NOTIFY changed)
    Q_PROPERTY(bool stayLoggedInByDefault MEMBER m_StayLoggedInByDefault NOTIFY changed)
    Q_PROPERTY(bool optimizeConnectionStability MEMBER m_OptimizeConnectionStability NOTIFY changed)
    Q_PROPERTY(bool quickLogin MEMBER m_QuickLogin NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Discards edits that were not written back, since each member is overwritten from the
    // options.
    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

Q_SIGNALS:
    void changed();

private:
    static const TBoolRows<TMiscQMLOptionsPage>& boolRows();

    // These defaults are placeholders until the first read.
    bool m_AskBeforeBuyingStoreProducts = false;
    bool m_AskBeforeStowContainerContent = false;
    bool m_StayLoggedInByDefault = false;
    bool m_OptimizeConnectionStability = false;
    bool m_QuickLogin = false;
};

} // namespace zarno::config
