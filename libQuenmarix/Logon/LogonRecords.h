#pragma once

#include "libQuenmarix/Logon/LogonMessages.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/ServerListData.h"

#include <string>

// Copies from the log-on server's records into what the client keeps.

/// The user record's identity and balances from a log-on success; `passwordDigest` is the digest the client kept.
void storeLogonSuccess(const logon::CMD_GP_LogonSuccess& reply, const std::string& passwordDigest,
                       CGlobalUserInfo& user);
/// The kept form of a listed room: texts as UTF-8 of at most 63 bytes.
tagGameServer keptServer(const logon::tagGameServerWire& room);
/// The property configuration, its count capped at the 128 entries the record holds.
void storeConfigProperty(const logon::CMD_GP_ConfigProperty& config, CGlobalUserInfo& user);
/// The room list if it exists, without making it.
CServerListData* existingServerList();
