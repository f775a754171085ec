#pragma once

#include "engine/core/Ref.h"

#include <string_view>

/// Hears the answers of the Java side. A screen that asks registers itself with `ToolJni::setCallBack` before it
/// sends, and ignores the types it does not expect.
class JniBack {
public:
    virtual ~JniBack();
    virtual void revBack(const char* text, int type);
};

/// The Java side as the channel reaches it. The device's host installs the JNI one; the desktop's answers itself.
class IJavaSide {
public:
    virtual ~IJavaSide() = default;
    /// Hands (text, type) to the Java side's static `revMessage`; false when its class or method is missing.
    virtual bool revMessage(std::string_view text, int type) = 0;
};

/// The one small channel to the Java side: a text and a type each way. Main thread only: the back ends deliver the
/// Java side's messages there.
class ToolJni : public engine::Counted {
public:
    enum MessageType : int {
        /// "Get NetWork": answered with the network state as decimal text (1 Wi-Fi, -1 and 0 none, 2-5 other).
        NetworkState = 1,
        /// "Get MachineId": answered with the machine identifier.
        MachineId = 3,
        /// Copies the text to the clipboard; no answer.
        CopyText = 4,
    };

    static constexpr std::string_view kNetworkRequest = "Get NetWork";
    static constexpr std::string_view kMachineIdRequest = "Get MachineId";

    /// The listener that registered last; not owned. A listener that goes away clears it.
    static inline JniBack* jniback = nullptr;

    /// The channel, made on the first call.
    static ToolJni* init();
    /// Drops the channel and its listener; the next `init` makes a fresh one.
    static void destroy();

    /// The Java side that `sendMessage` reaches; not owned. None installed means nothing is sent.
    static void setJavaSide(IJavaSide* side);
    static IJavaSide* javaSide();

    void setCallBack(JniBack* listener);
    void sendMessage(std::string_view text, int type);
    /// A message from the Java side, for the current listener.
    void revMessage(const char* text, int type);
};
