#pragma once

#include "libQuenmarix/Storage/ClientUserItem.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

/// Told of every change to a user list, after the change.
class IUserManagerSink {
public:
    virtual ~IUserManagerSink() = default;

    virtual void OnUserItemAcitve(IClientUserItem* item) = 0;
    /// Called while the item still holds the user; it is cleared afterwards.
    virtual void OnUserItemDelete(IClientUserItem* item) = 0;
    virtual void OnUserFaceUpdate(IClientUserItem* item) = 0;
    virtual void OnUserItemUpdate(IClientUserItem* item, const tagUserScore& previous) = 0;
    virtual void OnUserItemUpdate(IClientUserItem* item, const tagUserStatus& previous) = 0;
    virtual void OnUserItemUpdate(IClientUserItem* item, const tagUserAttrib& previous) = 0;
};

/// What the room's and the table's user lists share: items kept for reuse, the sink and the updates.
class CUserManagerBase {
public:
    CUserManagerBase() = default;
    CUserManagerBase(const CUserManagerBase&) = delete;
    CUserManagerBase& operator=(const CUserManagerBase&) = delete;
    virtual ~CUserManagerBase() = default;

    void SetUserManagerSink(IUserManagerSink* sink) { m_sink = sink; }

    /// Takes the new score, counts and experience; the other scores of the record are not taken.
    bool UpdateUserItemScore(IClientUserItem* item, const tagUserScore& score);
    bool UpdateUserItemStatus(IClientUserItem* item, const tagUserStatus& status);
    bool UpdateUserItemAttrib(IClientUserItem* item, const tagUserAttrib& attrib);
    bool UpdateUserCustomFace(IClientUserItem* item, std::uint32_t customID, const tagCustomFaceInfo& face);

protected:
    using ItemPtr = std::unique_ptr<CClientUserItem>;

    /// The last item kept for reuse, or a new one.
    ItemPtr takeItem();
    /// Keeps the item for reuse, tells the sink, then clears it.
    void recycle(ItemPtr item);
    void keepForReuse(ItemPtr item);
    void notifyActive(IClientUserItem* item) {
        if (m_sink) m_sink->OnUserItemAcitve(item);
    }

private:
    IUserManagerSink* m_sink = nullptr;
    std::vector<ItemPtr> m_free;
};

/// Every user of the room, in arrival order.
class CPlazaUserManager final : public CUserManagerBase {
public:
    bool ResetUserItem();
    bool DeleteUserItem(IClientUserItem* item);
    /// An active user with the same ID is reported again and returned as it is.
    IClientUserItem* ActiveUserItem(const tagUserInfo& info, const tagCustomFaceInfo& face);

    IClientUserItem* EnumUserItem(std::size_t index) const;
    IClientUserItem* SearchUserByUserID(std::uint32_t userID) const;
    IClientUserItem* SearchUserByGameID(std::uint32_t gameID) const;
    IClientUserItem* SearchUserByNickName(std::string_view nickName) const;
    std::size_t GetActiveUserCount() const { return m_active.size(); }

private:
    std::vector<ItemPtr> m_active;
};

/// The users of one table: a chair table and the watchers. Status updates never move an item between the two.
class CGameUserManager final : public CUserManagerBase {
public:
    bool ResetUserItem();
    bool DeleteUserItem(IClientUserItem* item);
    /// Null, and nothing added, for a chair above 99.
    IClientUserItem* ActiveUserItem(const tagUserInfo& info, const tagCustomFaceInfo& face, std::uint8_t companion,
                                    std::string_view note);

    IClientUserItem* GetTableUserItem(std::uint16_t chair) const;
    IClientUserItem* EnumLookonUserItem(std::size_t index) const;
    IClientUserItem* SearchUserByUserID(std::uint32_t userID) const;
    IClientUserItem* SearchUserByGameID(std::uint32_t gameID) const;
    IClientUserItem* SearchUserByNickName(std::string_view nickName) const;

private:
    template <class Match> IClientUserItem* search(Match match) const;

    std::array<ItemPtr, kMaxChairs> m_chairs;
    std::vector<ItemPtr> m_watchers;
};
