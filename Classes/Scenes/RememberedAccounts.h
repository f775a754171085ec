#pragma once

#include <optional>
#include <string>
#include <vector>

/// One remembered account as the private data store keeps it: the password is sealed.
struct RememberedAccount {
    std::string account;
    std::string sealedPassword;
};

/// The remembered accounts, most recent last; an absent or foreign value is an empty list.
std::vector<RememberedAccount> rememberedAccounts();
/// Removes the entry at `index` and writes the store at once; the removed entry, or nothing for a bad index.
std::optional<RememberedAccount> forgetAccount(std::size_t index);
/// A sealed password in clear, or empty when this installation cannot open it.
std::string openPassword(const std::string& sealed);
/// A password in the sealed form that the settings and the store keep.
std::string sealPassword(const std::string& password);
