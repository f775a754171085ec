/*
 * Passes a text and a type to the Java side through `sendMessage`, and the answers to the one
 * current listener through `revMessage`. The channel, the listener and the Java side are shared by
 * the whole program.
 */
#include "Classes/Services/ToolJni.h"

#include "engine/core/Log.h"

namespace {

engine::Ref<ToolJni> s_channel;
IJavaSide* s_javaSide = nullptr;

} // namespace

JniBack::~JniBack() {
    // Only the current listener clears the pointer; one that was already replaced must not
    // unregister its successor.
    if (ToolJni::jniback == this) ToolJni::jniback = nullptr;
}

void JniBack::revBack(const char*, int) {}

ToolJni* ToolJni::init() {
    if (!s_channel) {
        s_channel = engine::make<ToolJni>();
        jniback = nullptr;
    }
    return s_channel.get();
}

void ToolJni::destroy() {
    // The installed Java side is left in place, so the next channel can send at once.
    s_channel = nullptr;
    jniback = nullptr;
}

void ToolJni::setJavaSide(IJavaSide* side) {
    s_javaSide = side;
}

IJavaSide* ToolJni::javaSide() {
    return s_javaSide;
}

void ToolJni::setCallBack(JniBack* listener) {
    // Replaces the listener before it; null leaves none, and later messages are logged and
    // dropped.
    jniback = listener;
}

void ToolJni::sendMessage(std::string_view text, int type) {
    // A missing Java class or method sends nothing, silently.
    if (s_javaSide) s_javaSide->revMessage(text, type);
}

void ToolJni::revMessage(const char* text, int type) {
    if (text == nullptr) {
        engine::log::warning("ToolJni::revMessage() error! message == nullptr");
        return;
    }
    if (jniback == nullptr) {
        engine::log::warning("ToolJni::revMessage() error! jniback == nullptr");
        return;
    }
    jniback->revBack(text, type);
}
