#pragma once

#include "libQuenmarix/Storage/UserRecords.h"

#include <array>
#include <cstdint>

/// One user of a room as games and the lobby read it.
class IClientUserItem {
public:
    virtual ~IClientUserItem() = default;

    /// Sorting weight: friends first, then members, and room masters above all.
    virtual std::int32_t GetImportOrder() const = 0;
    virtual tagUserInfo* GetUserInfo() = 0;
    virtual const tagUserInfo* GetUserInfo() const = 0;
    virtual tagCustomFaceInfo* GetCustomFaceInfo() = 0;
    virtual std::uint8_t* GetPropertyPackage() = 0;

    virtual std::uint16_t GetFaceID() const = 0;
    virtual std::uint32_t GetCustomID() const = 0;
    virtual std::uint8_t GetGender() const = 0;
    virtual std::uint32_t GetUserID() const = 0;
    virtual std::uint32_t GetGameID() const = 0;
    virtual std::uint32_t GetGroupID() const = 0;
    virtual const char* GetNickName() const = 0;
    virtual const char* GetGroupName() const = 0;
    virtual const char* GetUnderWrite() const = 0;
    virtual std::uint32_t GetUserMedal() const = 0;
    virtual std::uint32_t GetUserExperience() const = 0;
    virtual std::uint32_t GetUserLoveLiness() const = 0;
    virtual std::uint8_t GetMemberOrder() const = 0;
    virtual std::uint8_t GetMasterOrder() const = 0;
    virtual std::uint16_t GetTableID() const = 0;
    virtual std::uint16_t GetChairID() const = 0;
    virtual std::uint8_t GetUserStatus() const = 0;
    virtual Score GetUserScore() const = 0;
    virtual Score GetUserGrade() const = 0;
    virtual Score GetUserInsure() const = 0;
    virtual std::uint32_t GetUserWinCount() const = 0;
    virtual std::uint32_t GetUserLostCount() const = 0;
    virtual std::uint32_t GetUserDrawCount() const = 0;
    virtual std::uint32_t GetUserFleeCount() const = 0;
    virtual std::uint32_t GetUserPlayCount() const = 0;
    virtual float GetUserWinRate() const = 0;
    virtual float GetUserLostRate() const = 0;
    virtual float GetUserDrawRate() const = 0;
    virtual float GetUserFleeRate() const = 0;
    virtual std::uint8_t GetUserCompanion() const = 0;
    virtual void SetUserCompanion(std::uint8_t companion) = 0;
    virtual const char* GetUserNoteInfo() const = 0;
    virtual void SetUserNoteInfo(const char* note) = 0;
};

class CClientUserItem final : public IClientUserItem {
public:
    std::int32_t GetImportOrder() const override;
    tagUserInfo* GetUserInfo() override { return &m_info; }
    const tagUserInfo* GetUserInfo() const override { return &m_info; }
    tagCustomFaceInfo* GetCustomFaceInfo() override { return &m_face; }
    std::uint8_t* GetPropertyPackage() override { return m_propertyPackage.data(); }

    std::uint16_t GetFaceID() const override { return m_info.wFaceID; }
    std::uint32_t GetCustomID() const override { return m_info.dwCustomID; }
    std::uint8_t GetGender() const override { return m_info.cbGender; }
    std::uint32_t GetUserID() const override { return m_info.dwUserID; }
    std::uint32_t GetGameID() const override { return m_info.dwGameID; }
    std::uint32_t GetGroupID() const override { return m_info.dwGroupID; }
    const char* GetNickName() const override { return m_info.szNickName.c_str(); }
    const char* GetGroupName() const override { return m_info.szGroupName.c_str(); }
    const char* GetUnderWrite() const override { return m_info.szUnderWrite.c_str(); }
    std::uint32_t GetUserMedal() const override { return m_info.dwUserMedal; }
    std::uint32_t GetUserExperience() const override { return m_info.dwExperience; }
    std::uint32_t GetUserLoveLiness() const override { return m_info.lLoveLiness; }
    std::uint8_t GetMemberOrder() const override { return m_info.cbMemberOrder; }
    std::uint8_t GetMasterOrder() const override { return m_info.cbMasterOrder; }
    std::uint16_t GetTableID() const override { return m_info.wTableID; }
    std::uint16_t GetChairID() const override { return m_info.wChairID; }
    std::uint8_t GetUserStatus() const override { return m_info.cbUserStatus; }
    Score GetUserScore() const override { return m_info.lScore; }
    Score GetUserGrade() const override { return m_info.lGrade; }
    Score GetUserInsure() const override { return m_info.lInsure; }
    std::uint32_t GetUserWinCount() const override { return m_info.dwWinCount; }
    std::uint32_t GetUserLostCount() const override { return m_info.dwLostCount; }
    std::uint32_t GetUserDrawCount() const override { return m_info.dwDrawCount; }
    std::uint32_t GetUserFleeCount() const override { return m_info.dwFleeCount; }
    std::uint32_t GetUserPlayCount() const override;
    float GetUserWinRate() const override { return rateOf(m_info.dwWinCount); }
    float GetUserLostRate() const override { return rateOf(m_info.dwLostCount); }
    float GetUserDrawRate() const override { return rateOf(m_info.dwDrawCount); }
    float GetUserFleeRate() const override { return rateOf(m_info.dwFleeCount); }
    std::uint8_t GetUserCompanion() const override { return m_companion; }
    void SetUserCompanion(std::uint8_t companion) override { m_companion = companion; }
    const char* GetUserNoteInfo() const override { return m_note.c_str(); }
    void SetUserNoteInfo(const char* note) override;

    /// Makes the item as new: everything zero but table and chair.
    void clear();

private:
    float rateOf(std::uint32_t count) const;

    tagUserInfo m_info;
    tagCustomFaceInfo m_face;
    std::array<std::uint8_t, 4> m_propertyPackage{};
    std::uint8_t m_companion = CP_NORMAL;
    FixedText<32> m_note;
};
