// Apart from the receiver, so that it can be tested without the engine's settings and files.
#include "libQuenmarix/Logon/LogonMemory.h"

#include "libQuenmarix/Logon/LogonAddress.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"

#include "engine/core/Settings.h"

StoredLogonMemory& StoredLogonMemory::instance() {
    // Built on the first call and kept until the program ends, so references to it stay valid
    // meanwhile.
    static StoredLogonMemory memory;
    return memory;
}

bool StoredLogonMemory::savePassword() const {
    return engine::settings().get("SavePass").asBool();
}

void StoredLogonMemory::setSavePassword(bool save) {
    // Sets the value without a flush of its own, unlike clearPending.
    engine::settings().set("SavePass", save);
}

std::string StoredLogonMemory::pendingAccount() const {
    return engine::settings().get("tempAccount").asString();
}

std::string StoredLogonMemory::pendingPassword() const {
    return engine::settings().get("tempPassword").asString();
}

void StoredLogonMemory::clearPending() {
    engine::settings().set("tempAccount", "");
    engine::settings().set("tempPassword", "");
    // One flush after both values are emptied, so the account and the password are cleared
    // together.
    engine::settings().flush();
}

UDManager& StoredLogonMemory::privateData() {
    return *UDManager::getInstance();
}

int CMissionLogonSink::init(CMissionLogon* logon) {
    // Supplies the stored address and the shared memory; the longer overload does the work and can
    // be given others.
    return init(logon, logon::loadLogonAddress(), StoredLogonMemory::instance());
}
