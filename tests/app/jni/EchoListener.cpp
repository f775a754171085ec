// The native half of the round trip: a listener that answers each message through the channel.
#include "Classes/Services/ToolJni.h"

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
