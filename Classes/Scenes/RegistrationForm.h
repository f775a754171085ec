#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the registration panel holds when it is submitted.
struct RegistrationFields {
    std::string account;
    std::string password;
    std::string phone;
    std::string identityCard;
    std::string fullName;
    std::string qq;
    std::string invitationCode;
};

/// The dialog text of the first check that the fields fail, in the order the player meets them; nothing when all
/// pass. Lengths count bytes of the UTF-8 text, so a Chinese character counts three. An identity number must be all
/// digits, so one that ends in "X" is refused; a full name may hold no ASCII character at all, a space included.
std::optional<std::string_view> registrationProblem(const RegistrationFields& fields);

/// Whether a field's length hint ("长度不能小于6") shows: when it holds 1 to 5 bytes.
bool lengthHintShown(std::string_view text);
