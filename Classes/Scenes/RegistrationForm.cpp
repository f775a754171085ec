/*
 * Checks a registration form field by field and gives the text for the first problem found, or
 * nothing when the form passes.
 */
#include "Classes/Scenes/RegistrationForm.h"

#include <algorithm>

namespace {

constexpr std::size_t kMinimumLength = 6;
constexpr std::size_t kPhoneLength = 11;
constexpr std::size_t kIdentityLength = 18;

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty text does not count as short: the form has its own message for it, and the length hint
// stays hidden.
bool tooShort(std::string_view text) {
    return !text.empty() && text.size() < kMinimumLength;
}

// In UTF-8 the bytes of other characters are 128 or above, so one Latin letter, digit or space is
// enough to refuse a name.
bool hasAscii(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

} // namespace

std::optional<std::string_view> registrationProblem(const RegistrationFields& f) {
    if (f.account.empty()) return "请输入账号!";
    if (tooShort(f.account)) return "账号长度不能小于6";
    if (f.password.empty()) return "请输入密码!";
    if (tooShort(f.password)) return "密码长度不能小于6";
    if (f.phone.size() != kPhoneLength) return "请输入正确的手机号!";
    if (!allDigits(f.phone)) return "您输入的手机号码有误!";
    if (f.identityCard.size() != kIdentityLength) return "请输入正确的身份证号!";
    if (!allDigits(f.identityCard)) return "您输入的身份证号有误!";
    if (f.fullName.empty()) return "请输入真实姓名!";
    if (hasAscii(f.fullName)) return "请输入正确的姓名!";
    if (f.qq.empty()) return "请输入QQ号!";
    if (!allDigits(f.qq)) return "您输入的QQ号有误!";
    return std::nullopt;
}

bool lengthHintShown(std::string_view text) {
    return tooShort(text);
}
