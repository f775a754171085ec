#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Reversible scrambles of short texts, kept for old stored data. They hide a text from a casual look and nothing
/// more: no secret may rely on them.
struct CQZEncrypt {
    /// 32 uppercase hexadecimal digits of the MD5 digest of `text`.
    static std::string MD5Encrypt(std::string_view text);

    /// Scrambles a UTF-8 text into uppercase hexadecimal: a length word, the text's UTF-16 units and random filler up
    /// to a multiple of 8 words, each as 8 digits (a random key word, then the word XOR the key). Nothing when the
    /// result and its terminating zero would need more than `room` bytes.
    static std::optional<std::string> XorEncrypt(std::string_view text, std::size_t room);
    /// Undoes `XorEncrypt`. Nothing when the input is shorter than 64 digits, is not hexadecimal, does not agree with
    /// the length it carries, or the text and its terminator would need more than `room` bytes.
    static std::optional<std::string> XorCrevasse(std::string_view scrambled, std::size_t room);

    /// Replaces every byte through a fixed permutation; `MapCrevasse` applies its inverse.
    static std::string MapEncrypt(std::string_view text);
    static std::string MapCrevasse(std::string_view text);
};
