// The native half of the round trip: a listener that answers each message through the channel.
#include "Classes/Services/ToolJni.h"
#include "host/jni/JniJavaSide.h"

#include <jni.h>

#include <string>

namespace {

class EchoListener final : public JniBack {
public:
    void revBack(const char* text, int type) override {
        ToolJni::init()->sendMessage(std::string("echo:") + text, type);
    }
};

EchoListener s_echo;

} // namespace

extern "C" JNIEXPORT void JNICALL Java_cn_zelkor_quenmarixzelkor_JniRoundTrip_installEcho(JNIEnv*, jclass) {
    ToolJni::init()->setCallBack(&s_echo);
}

/// Each further call's result as a bit: the address opener with a web address and with a file, a payment method
/// that the activity lacks, and the clipboard helper.
extern "C" JNIEXPORT jint JNICALL Java_cn_zelkor_quenmarixzelkor_JniRoundTrip_furtherCalls(JNIEnv*, jclass) {
    return (host::jni::openUrl("https://example.org/help") ? 1 : 0) |
           (host::jni::openUrl("file:///etc/passwd") ? 2 : 0) | (host::jni::payVFB(6) ? 4 : 0) |
           (QZCall::copyToClipBorard("邀请码 42", [](bool) {}) && QZCall::g_lastCallback ? 8 : 0);
}
