#pragma once

// The log-on server's protocol: log-on, room list, property configuration and the lobby's user services. Client and
// stand-in share these declarations (which need the wire floor alone); the client's tests pin each request with
// literal bytes, since a wrong offset would pass between two users of one declaration unseen.

#include "libQuenmarix/Logon/LogonCommands.h"
#include "libQuenmarix/Logon/LogonRequests.h"
#include "libQuenmarix/Logon/ServiceReplies.h"
#include "libQuenmarix/Logon/ServiceRequests.h"
