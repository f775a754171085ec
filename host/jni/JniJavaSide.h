#pragma once

#include "Classes/Services/ToolJni.h"

#include <jni.h>

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace host::jni {

/// The class on the Java side that owns the channel.
inline constexpr const char* kToolJniClass = "cn/zelkor/quenmarixzelkor/ToolJni";
inline constexpr const char* kRevMessage = "revMessage";
inline constexpr const char* kRevMessageSignature = "(Ljava/lang/String;I)V";

/// The Java side through JNI: messages go to the static `revMessage` of the channel's class.
class JniJavaSide final : public IJavaSide {
public:
    /// Made on the thread that loads the library; the class is looked up there, with the library's class loader.
    JniJavaSide(JavaVM* vm, JNIEnv* env);
    ~JniJavaSide() override;
    JniJavaSide(const JniJavaSide&) = delete;
    JniJavaSide& operator=(const JniJavaSide&) = delete;

    bool revMessage(std::string_view text, int type) override;

    /// Calls a static method that takes one text, or one integer; false, with the log line "函数不存在", when the
    /// class or the method is missing.
    bool callStatic(const char* className, const char* method, std::string_view text);
    bool callStatic(const char* className, const char* method, int value);

    /// The one made when the library was loaded, or null.
    static JniJavaSide* loaded();

private:
    JNIEnv* environment();
    jclass findClass(JNIEnv* env, const char* className);
    jstring newString(JNIEnv* env, std::string_view text);
    bool finishCall(JNIEnv* env);

    JavaVM* m_vm;
    jclass m_class = nullptr;
};

/// The device's further Java calls. Addresses are handed over only when they are http or https.
bool openUrl(std::string_view url);
bool openWebUrl(std::string_view url);
bool payVFB(int value);
bool payJuBao(int value);
bool payFanWei(int value);
bool payAlipay(int value);
/// The update check of the device's own store: there is none to make.
void androidCheckUpdate();

} // namespace host::jni

namespace QZCall {

/// Kept for the Java side's answer, which never comes: nothing calls it.
inline std::function<void(bool)> g_lastCallback;
/// Hands the text to the Java side's clipboard helper.
bool copyToClipBorard(std::string_view text, std::function<void(bool)> callback);

} // namespace QZCall

namespace host::jni {

/// How a message that Java delivers on a thread other than the main one reaches the main thread. Without one it is
/// delivered where it arrives.
using MainThreadPoster = std::function<void(std::function<void()>)>;
void setMainThreadPoster(MainThreadPoster poster, std::thread::id mainThread);

/// UTF-16 from Java to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
/// UTF-8 to UTF-16 for Java; a malformed sequence becomes U+FFFD.
std::u16string toUtf16(std::string_view text);

} // namespace host::jni
