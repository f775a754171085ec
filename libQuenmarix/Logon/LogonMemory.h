#pragma once

#include "libQuenmarix/Storage/UDManager.h"

#include <string>

/// Where the log-on receiver keeps what outlives a log-on: the player's stored settings that the log-on scene fills
/// ("SavePass", and the account and sealed password of the log-on under way) and the private data store with the
/// remembered accounts. `StoredLogonMemory` is the client's; tests install their own.
class ILogonMemory {
public:
    virtual bool savePassword() const = 0;
    virtual void setSavePassword(bool save) = 0;
    virtual std::string pendingAccount() const = 0;
    /// As the log-on scene stored it: sealed with `UDManager::sealSecret`.
    virtual std::string pendingPassword() const = 0;
    /// Empties the pending account and password and writes the settings.
    virtual void clearPending() = 0;
    virtual UDManager& privateData() = 0;

protected:
    virtual ~ILogonMemory() = default;
};

/// The stored settings and the private data store of the writable directory.
class StoredLogonMemory final : public ILogonMemory {
public:
    static StoredLogonMemory& instance();

    bool savePassword() const override;
    void setSavePassword(bool save) override;
    std::string pendingAccount() const override;
    std::string pendingPassword() const override;
    void clearPending() override;
    UDManager& privateData() override;
};
