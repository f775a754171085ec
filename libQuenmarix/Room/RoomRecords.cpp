#include "libQuenmarix/Room/RoomRecords.h"

#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Wire/PacketAide.h"
#include "libQuenmarix/Wire/TextCodec.h"

namespace room_records {

void readUserDescriptors(PacketAide& reader, tagUserInfo& info) {
    while (reader.remaining() >= 4) {
        std::uint16_t size = reader.read2Byte();
        std::uint16_t type = reader.read2Byte();
        if (type == DTP_NULL || size > reader.remaining()) return;
        PacketAide field(reader.readBytes(size));
        std::string text = readTextToEnd(field);
        switch (type) {
        case DTP_NICK_NAME: info.szNickName = text; break;
        case DTP_GROUP_NAME: info.szGroupName = text; break;
        case DTP_UNDER_WRITE: info.szUnderWrite = text; break;
        default: break;
        }
    }
}

void writeDescriptor(PacketAide& writer, DescriptorType type, std::string_view utf8) {
    std::u16string units = CMUtf8::utf8_ucs2(utf8);
    writer.write2Byte(static_cast<std::uint32_t>(units.size() * 2)).write2Byte(type).writeUTF16(units, units.size());
}

bool readSystemMessage(std::span<const std::uint8_t> payload, SystemMessage& message) {
    PacketAide reader(payload);
    std::uint16_t type = reader.read2Byte();
    reader.read2Byte();
    if (reader.failed()) return false;
    message.type = type;
    message.text = readTextToEnd(reader);
    return true;
}

std::string readTextToEnd(PacketAide& reader) {
    return reader.readText(reader.remaining() / 2);
}

std::vector<std::uint8_t> buildKernelUserEnter(const tagUserInfo& info, std::uint8_t companion, std::string_view note) {
    // The descriptors take at most 4 + 64 bytes each for the three names; the note is longer.
    std::vector<std::uint8_t> bytes(ipc_cmd::kUserEnterFixedSize + 3 * 68 + 4 + 1024 + 4);
    PacketAide writer{std::span<std::uint8_t>(bytes)};
    writer.writeByte(companion)
        .write4Byte(info.dwGameID)
        .write4Byte(info.dwUserID)
        .write4Byte(info.dwGroupID)
        .write2Byte(info.wFaceID)
        .write4Byte(info.dwCustomID)
        .writeByte(0)
        .writeByte(info.cbGender)
        .writeByte(info.cbMemberOrder)
        .writeByte(info.cbMasterOrder)
        .write2Byte(info.wTableID)
        .write2Byte(info.wChairID)
        .writeByte(info.cbUserStatus)
        .write8Byte(info.lScore)
        .write8Byte(info.lGrade)
        .write8Byte(info.lInsure)
        .write8Byte(0)
        .write4Byte(info.dwWinCount)
        .write4Byte(info.dwLostCount)
        .write4Byte(info.dwDrawCount)
        .write4Byte(info.dwFleeCount)
        .write4Byte(info.dwExperience)
        .write8Byte(info.lLoveLiness);
    if (!info.szNickName.empty()) writeDescriptor(writer, DTP_NICK_NAME, info.szNickName.view());
    if (!info.szGroupName.empty()) writeDescriptor(writer, DTP_GROUP_NAME, info.szGroupName.view());
    if (!info.szUnderWrite.empty()) writeDescriptor(writer, DTP_UNDER_WRITE, info.szUnderWrite.view());
    if (!note.empty()) writeDescriptor(writer, DTP_USER_NOTE, CMUtf8::utf8_cut(note, 1024));
    bytes.resize(writer.position());
    return bytes;
}

bool readKernelUserEnter(std::span<const std::uint8_t> payload, tagUserInfo& info, std::uint8_t& companion) {
    if (payload.size() < ipc_cmd::kUserEnterFixedSize) return false;
    PacketAide reader(payload);
    tagUserInfo read;
    companion = reader.readByte();
    read.dwGameID = reader.read4Byte();
    read.dwUserID = reader.read4Byte();
    read.dwGroupID = reader.read4Byte();
    read.wFaceID = reader.read2Byte();
    read.dwCustomID = reader.read4Byte();
    reader.skip(1);
    read.cbGender = reader.readByte();
    read.cbMemberOrder = reader.readByte();
    read.cbMasterOrder = reader.readByte();
    read.wTableID = reader.read2Byte();
    read.wChairID = reader.read2Byte();
    read.cbUserStatus = reader.readByte();
    read.lScore = reader.read8Byte();
    read.lGrade = reader.read8Byte();
    read.lInsure = reader.read8Byte();
    reader.skip(8);
    read.dwWinCount = reader.read4Byte();
    read.dwLostCount = reader.read4Byte();
    read.dwDrawCount = reader.read4Byte();
    read.dwFleeCount = reader.read4Byte();
    read.dwExperience = reader.read4Byte();
    read.lLoveLiness = static_cast<std::uint32_t>(reader.read8Byte());
    if (reader.failed()) return false;
    readUserDescriptors(reader, read);
    info = read;
    return true;
}

void readUserScore(PacketAide& reader, tagUserScore& score, ScoreForm form) {
    score.lScore = reader.read8Byte();
    score.lGrade = reader.read8Byte();
    score.lInsure = reader.read8Byte();
    score.lReserved = reader.read8Byte();
    score.dwWinCount = reader.read4Byte();
    score.dwLostCount = reader.read4Byte();
    score.dwDrawCount = reader.read4Byte();
    score.dwFleeCount = reader.read4Byte();
    score.dwExperience = reader.read4Byte();
    if (form == ScoreForm::Kernel) score.dwReserved = reader.read4Byte();
}

} // namespace room_records
