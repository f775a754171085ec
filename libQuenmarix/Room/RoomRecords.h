#pragma once

#include "libQuenmarix/Storage/UserRecords.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class PacketAide;

/// Readers and writers of the records that both the room client and the client kernel handle, so that each layout is
/// written down once.
namespace room_records {

/// Text descriptors that follow a user record: {WORD data size in bytes; WORD type; data}.
enum DescriptorType : std::uint16_t {
    DTP_NULL = 0,
    DTP_NICK_NAME = 10,
    DTP_GROUP_NAME = 11,
    DTP_UNDER_WRITE = 12,
    DTP_USER_NOTE = 20,
};

/// Reads descriptors until one of type 0 or the end. A descriptor whose data would pass the end ends the list there.
/// Texts are kept as UTF-8 in their fields, cut at a character boundary.
void readUserDescriptors(PacketAide& reader, tagUserInfo& info);
void writeDescriptor(PacketAide& writer, DescriptorType type, std::string_view utf8);

/// A system message {WORD type; WORD length (not trusted); UTF-16 text to the end}: its type and text, or nothing when
/// the payload is shorter than its numbers.
struct SystemMessage {
    std::uint16_t type = 0;
    std::string text;
};
bool readSystemMessage(std::span<const std::uint8_t> payload, SystemMessage& message);

/// A user's score as the room and the kernel send it: four SCOREs, then the win, lost, draw and flee counts and the
/// experience; the kernel's form also carries the last reserved number.
enum class ScoreForm { Room, Kernel };
void readUserScore(PacketAide& reader, tagUserScore& score, ScoreForm form);

/// UTF-16LE units to the end of the reader, as UTF-8. An odd last byte is ignored.
std::string readTextToEnd(PacketAide& reader);

/// The client kernel's user-enter record (4, 100): 88 bytes, then the text descriptors.
std::vector<std::uint8_t> buildKernelUserEnter(const tagUserInfo& info, std::uint8_t companion, std::string_view note);
/// Reads it back; false when the payload is shorter than the fixed part.
bool readKernelUserEnter(std::span<const std::uint8_t> payload, tagUserInfo& info, std::uint8_t& companion);

} // namespace room_records
