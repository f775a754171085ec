/*
 * Carries messages between the C++ game and Java in both directions. Loading the library creates
 * the one JniJavaSide and registers it with ToolJni; outgoing calls then fetch the current
 * thread's JNIEnv, convert the text to UTF-16 and call a static Java method. Incoming messages are
 * converted to UTF-8 and handed to ToolJni, through the poster when one is set and the thread is
 * not the main one. JNI exceptions are cleared close to the call that can raise them, since most
 * JNI functions must not be called while one is pending.
 */
#include "host/jni/JniJavaSide.h"

#include "Classes/Services/WebAddress.h"
#include "engine/core/Log.h"

#include <memory>
#include <utility>

namespace host::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

MainThreadPoster s_poster;
std::thread::id s_mainThread;

// Writes one code point in one to four bytes, the lead byte marking the length and the others
// carrying six bits apiece. U+00E9 takes the second branch and becomes C3 A9. The caller must
// already have replaced surrogates.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate counts only with a low one right after it. D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, and the extra ++i skips the second half.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length; 0 marks a byte that cannot start a
        // sequence, such as a continuation byte.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // A sequence cut off by the end of the text is rejected before its missing bytes are read.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // The smallest code point that needs the given length, which rules out overlong forms: C0
        // 80 decodes to 0 in two bytes, below 0x80, and is refused. Lone surrogates and values
        // above 0x10FFFF are refused as well.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
        if (!valid) {
            out += static_cast<char16_t>(kReplacement);
            // Only one byte is skipped, so a good character right after a broken lead byte
            // survives. A text ending in E2 82 therefore yields two replacement characters.
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            // The reverse of the pairing in toUtf8: 0x1F600 less 0x10000 is 0xF600, which splits
            // into D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

void setMainThreadPoster(MainThreadPoster poster, std::thread::id mainThread) {
    s_poster = std::move(poster);
    s_mainThread = mainThread;
}

JniJavaSide::JniJavaSide(JavaVM* vm, JNIEnv* env) : m_vm(vm) {
    if (jclass found = env->FindClass(kToolJniClass)) {
        // A local reference ends when the native call returns to Java, so the class is kept
        // through a global one.
        m_class = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    } else {
        // Construction still succeeds without the class; m_class stays null and revMessage then
        // returns false.
        env->ExceptionClear();
    }
}

JniJavaSide::~JniJavaSide() {
    if (m_class == nullptr) return;
    if (JNIEnv* env = environment()) env->DeleteGlobalRef(m_class);
}

// A JNIEnv belongs to one thread, so it is asked for at each use and not stored. A thread unknown
// to the VM is attached first.
JNIEnv* JniJavaSide::environment() {
    JNIEnv* env = nullptr;
    if (m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (m_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) return env;
    return nullptr;
}

jstring JniJavaSide::newString(JNIEnv* env, std::string_view text) {
    const std::u16string utf16 = toUtf16(text);
    // NewString takes UTF-16 and a length. NewStringUTF would expect Java's modified UTF-8, which
    // differs for NUL and for characters beyond the first plane.
    jstring string = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (string == nullptr) env->ExceptionClear();
    return string;
}

// Turns a Java exception into false after printing it, and clears it so that later JNI calls are
// allowed.
bool JniJavaSide::finishCall(JNIEnv* env) {
    if (!env->ExceptionCheck()) return true;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return false;
}

bool JniJavaSide::revMessage(std::string_view text, int type) {
    // A missing class or method sends nothing and says nothing.
    JNIEnv* env = environment();
    if (env == nullptr || m_class == nullptr) return false;
    jmethodID method = env->GetStaticMethodID(m_class, kRevMessage, kRevMessageSignature);
    if (method == nullptr) {
        env->ExceptionClear();
        return false;
    }
    jstring message = newString(env, text);
    if (message == nullptr) return false;
    env->CallStaticVoidMethod(m_class, method, message, static_cast<jint>(type));
    // Deleting a local reference is allowed while an exception is pending, so it can come before
    // finishCall.
    env->DeleteLocalRef(message);
    return finishCall(env);
}

jclass JniJavaSide::findClass(JNIEnv* env, const char* className) {
    jclass found = env->FindClass(className);
    if (found == nullptr) env->ExceptionClear();
    return found;
}

bool JniJavaSide::callStatic(const char* className, const char* methodName, std::string_view text) {
    JNIEnv* env = environment();
    // Each lookup depends on the one before, so a missing environment, class or method all end in
    // the null method tested below.
    jclass owner = env ? findClass(env, className) : nullptr;
    jmethodID method = owner ? env->GetStaticMethodID(owner, methodName, "(Ljava/lang/String;)V") : nullptr;
    if (method == nullptr) {
        if (env) env->ExceptionClear();
        engine::log::warning("函数不存在");
        if (owner) env->DeleteLocalRef(owner);
        return false;
    }
    jstring argument = newString(env, text);
    if (argument) env->CallStaticVoidMethod(owner, method, argument);
    // When the string could not be made there was no call, and newString has already cleared the
    // exception.
    const bool done = argument && finishCall(env);
    if (argument) env->DeleteLocalRef(argument);
    env->DeleteLocalRef(owner);
    return done;
}

bool JniJavaSide::callStatic(const char* className, const char* methodName, int value) {
    JNIEnv* env = environment();
    jclass owner = env ? findClass(env, className) : nullptr;
    jmethodID method = owner ? env->GetStaticMethodID(owner, methodName, "(I)V") : nullptr;
    if (method == nullptr) {
        if (env) env->ExceptionClear();
        engine::log::warning("函数不存在");
        if (owner) env->DeleteLocalRef(owner);
        return false;
    }
    env->CallStaticVoidMethod(owner, method, static_cast<jint>(value));
    const bool done = finishCall(env);
    env->DeleteLocalRef(owner);
    return done;
}

namespace {

constexpr const char* kActivityClass = "cn/zelkor/vq/AppActivity";

// The type of the argument picks the callStatic overload, and with it the Java signature: a text
// or an int.
bool callActivity(const char* method, auto argument) {
    JniJavaSide* side = JniJavaSide::loaded();
    if (side == nullptr) {
        engine::log::warning("函数不存在");
        return false;
    }
    return side->callStatic(kActivityClass, method, argument);
}

// Both openers pass through here, so the address check comes before the Java call for either.
bool openAddress(const char* method, std::string_view url) {
    if (!isWebAddress(url)) {
        engine::log::warning("not opened, as it is no http or https address: {}", engine::log::address(url));
        return false;
    }
    return callActivity(method, url);
}

} // namespace

bool openUrl(std::string_view url) {
    return openAddress("openUrl", url);
}
bool openWebUrl(std::string_view url) {
    return openAddress("openWebUrl", url);
}
bool payVFB(int value) {
    return callActivity("payVFB", value);
}
bool payJuBao(int value) {
    return callActivity("payJuBao", value);
}
bool payFanWei(int value) {
    return callActivity("payFanWei", value);
}
bool payAlipay(int value) {
    return callActivity("payAlipay", value);
}
void androidCheckUpdate() {}

} // namespace host::jni

bool QZCall::copyToClipBorard(std::string_view text, std::function<void(bool)> callback) {
    // Replaces the previous callback even when the call below fails. The return value tells only
    // whether the Java method was called without an exception.
    g_lastCallback = std::move(callback);
    host::jni::JniJavaSide* side = host::jni::JniJavaSide::loaded();
    if (side == nullptr) {
        engine::log::warning("函数不存在");
        return false;
    }
    return side->callStatic("cn/zelkor/quenmarixwq/QZCallBack", "mCallBack", text);
}

namespace {

std::unique_ptr<host::jni::JniJavaSide> s_javaSide;

} // namespace

host::jni::JniJavaSide* host::jni::JniJavaSide::loaded() {
    return s_javaSide.get();
}

extern "C" {

// Runs when Java loads the library. JNI_ERR makes that load fail; a missing channel class does
// not.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    s_javaSide = std::make_unique<host::jni::JniJavaSide>(vm, env);
    ToolJni::setJavaSide(s_javaSide.get());
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    // The pointer is withdrawn from ToolJni before the object is destroyed, so ToolJni is not left
    // with a dangling one.
    if (ToolJni::javaSide() == s_javaSide.get()) ToolJni::setJavaSide(nullptr);
    s_javaSide.reset();
}

JNIEXPORT void JNICALL Java_cn_zelkor_quenmarixzelkor_ToolJni_sendJniMessage(JNIEnv* env, jclass, jstring message,
                                                                             jint type) {
    if (message == nullptr) {
        ToolJni::init()->revMessage(nullptr, type);
        return;
    }
    // Java's own UTF-8 form spells characters beyond the first plane as two surrogates, so the UTF-16 is converted.
    const jsize length = env->GetStringLength(message);
    std::u16string utf16(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(message, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    std::string text = host::jni::toUtf8(utf16);
    const int kind = type;
    // Without a poster, or already on the main thread, the message is delivered before this
    // function returns. Otherwise the closure owns the text, since this call may end first.
    if (host::jni::s_poster && std::this_thread::get_id() != host::jni::s_mainThread) {
        host::jni::s_poster([text = std::move(text), kind] { ToolJni::init()->revMessage(text.c_str(), kind); });
        return;
    }
    ToolJni::init()->revMessage(text.c_str(), kind);
}

} // extern "C"
