#include "Classes/Scenes/RememberedAccounts.h"

#include "libQuenmarix/Storage/UDManager.h"

std::vector<RememberedAccount> rememberedAccounts() {
    std::vector<RememberedAccount> accounts;
    const UDValue list = UDManager::getInstance()->getValueByKey(kCfgRememberedAccounts);
    for (const UDValue& entry : list.asVector()) {
        const UDValue::Map& map = entry.asMap();
        RememberedAccount account;
        if (auto it = map.find(kRememberedAccountKey); it != map.end()) account.account = it->second.asString();
        if (auto it = map.find(kRememberedPasswordKey); it != map.end()) account.sealedPassword = it->second.asString();
        accounts.push_back(std::move(account));
    }
    return accounts;
}

std::optional<RememberedAccount> forgetAccount(std::size_t index) {
    UDManager& store = *UDManager::getInstance();
    UDValue::Vector list = store.getValueByKey(kCfgRememberedAccounts).asVector();
    if (index >= list.size()) return std::nullopt;
    const UDValue::Map& map = list[index].asMap();
    RememberedAccount removed;
    if (auto it = map.find(kRememberedAccountKey); it != map.end()) removed.account = it->second.asString();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    store.setValueForKey(kCfgRememberedAccounts, UDValue(std::move(list)), true);
    return removed;
}

std::string openPassword(const std::string& sealed) {
    if (sealed.empty()) return {};
    return UDManager::getInstance()->openSecret(sealed).value_or(std::string{});
}

std::string sealPassword(const std::string& password) {
    return UDManager::getInstance()->sealSecret(password);
}
