#include "Classes/Pages/ExchangePages.h"

#include <memory>

namespace {
template <class T> std::unique_ptr<T>& instance() {
    static std::unique_ptr<T> page;
    return page;
}
} // namespace

CGExchangePage* CGExchangePage::getInstance() {
    if (!instance<CGExchangePage>()) instance<CGExchangePage>() = std::make_unique<CGExchangePage>();
    return instance<CGExchangePage>().get();
}

void CGExchangePage::destroyInstance() {
    instance<CGExchangePage>().reset();
}

GForgetpasswordPage* GForgetpasswordPage::getInstance() {
    if (!instance<GForgetpasswordPage>()) instance<GForgetpasswordPage>() = std::make_unique<GForgetpasswordPage>();
    return instance<GForgetpasswordPage>().get();
}

void GForgetpasswordPage::destroyInstance() {
    instance<GForgetpasswordPage>().reset();
}
