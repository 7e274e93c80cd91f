#include "city/WalletView.h"

#include <string>

#include "city/core/GlobalEvent.h"
#include "city/core/Wallet.h"
#include "platform/ui/Text.h"

void WalletView::OnEnable() {
    GlobalEvent::updateWallet.Add([this] { Refresh(); }, this);
    // Whatever changed while it was off (hidden behind a shop's screen) shows at once.
    Refresh();
}

void WalletView::OnDisable() {
    GlobalEvent::updateWallet.RemoveOwner(this);
}

void WalletView::Start() {
    Refresh();
}

void WalletView::Refresh() {
    if (engine::ui::Text* t = cointText.Get()) {
        t->text = std::to_string(Wallet::GetCoint());
    }
}
