/*
 * Declares the table and room-frame interfaces and the classes that implement them as plain state,
 * without drawing. The frame owns its tables and addresses them by zero-based index, while the
 * tables only point to the users on their chairs. Code may work through the frame with table and
 * chair numbers, or fetch a table and ask it directly; both reach the same state.
 */
#pragma once

#include "libQuenmarix/Storage/ClientUserItem.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Declared ahead because a table is given a pointer to its frame, while the frame's interface in
// turn names ITableView.
class ITableViewFrame;

/// One table of a room: who sits on which chair, and whether it plays or is locked.
class ITableView {
public:
    virtual ~ITableView() = default;

    /// The number of empty chairs; `firstFree` gets the first of them, or 0xFFFF.
    virtual std::uint16_t GetNullChairCount(std::uint16_t& firstFree) const = 0;
    // Sets the table's number and chair count and empties its chairs; the frame calls it once for
    // each table it makes.
    virtual void InitTableView(std::uint16_t tableID, std::uint16_t chairCount, ITableViewFrame* frame) = 0;
    // Null means either an empty chair or a chair number beyond the table's count.
    virtual IClientUserItem* GetClientUserItem(std::uint16_t chair) const = 0;
    // False only when the chair number is out of range; passing null is how a user leaves a chair.
    virtual bool SetClientUserItem(std::uint16_t chair, IClientUserItem* item) = 0;
    virtual void SetFocusFrame(bool focus) = 0;
    virtual void SetTableStatus(bool playing, bool locked) = 0;
    virtual bool GetPlayFlag() const = 0;
    virtual bool GetLockerFlag() const = 0;
};

// Holds one table's state in plain members. The frame creates these objects and hands them out as
// ITableView pointers.
class CTableView final : public ITableView {
public:
    std::uint16_t GetNullChairCount(std::uint16_t& firstFree) const override;
    void InitTableView(std::uint16_t tableID, std::uint16_t chairCount, ITableViewFrame* frame) override;
    IClientUserItem* GetClientUserItem(std::uint16_t chair) const override;
    bool SetClientUserItem(std::uint16_t chair, IClientUserItem* item) override;
    void SetFocusFrame(bool focus) override { m_focus = focus; }
    // Both flags are replaced together, so a caller that changes one must pass the present value
    // of the other.
    void SetTableStatus(bool playing, bool locked) override {
        m_playing = playing;
        m_locked = locked;
    }
    bool GetPlayFlag() const override { return m_playing; }
    bool GetLockerFlag() const override { return m_locked; }
    bool GetFocusFlag() const { return m_focus; }
    std::uint16_t GetTableID() const { return m_tableID; }

private:
    bool m_locked = false;
    bool m_playing = false;
    bool m_focus = false;
    std::uint16_t m_tableID = 0;
    // Never above kMaxChairs, and the bound for each chair access; entries of m_chairs past it
    // stay null.
    std::uint16_t m_chairCount = 0;
    // Not owned: whoever deletes a user must first take it off its chair, or a dangling pointer
    // remains here.
    std::array<IClientUserItem*, kMaxChairs> m_chairs{};
    // Points back to the owning frame, not owned.
    ITableViewFrame* m_frame = nullptr;
};

/// The tables of a room.
class ITableViewFrame {
public:
    virtual ~ITableViewFrame() = default;

    // Discards the present tables and builds new ones with empty chairs, so users have to be
    // seated again after it.
    virtual bool ConfigTableFrame(std::uint16_t tableCount, std::uint16_t chairCount, std::uint32_t disabledChair,
                                  std::uint32_t serverRule, std::uint16_t serverType, std::uint16_t serverID) = 0;
    virtual std::uint16_t GetTableCount() const = 0;
    virtual std::uint16_t GetChairCount() const = 0;
    virtual IClientUserItem* GetClientUserItem(std::uint16_t table, std::uint16_t chair) const = 0;
    virtual bool SetClientUserItem(std::uint16_t table, std::uint16_t chair, IClientUserItem* item) = 0;
    virtual bool GetPlayFlag(std::uint16_t table) const = 0;
    virtual bool GetLockerFlag(std::uint16_t table) const = 0;
    virtual void SetFocusFrame(std::uint16_t table, bool focus) = 0;
    // Shares its name with the one-argument overload below; the arguments decide whether one table
    // or the whole frame is addressed.
    virtual void SetTableStatus(std::uint16_t table, bool playing, bool locked) = 0;
    virtual bool FlashGameTable(std::uint16_t table) const = 0;
    virtual bool FlashGameChair(std::uint16_t table, std::uint16_t chair) const = 0;
    virtual bool UpdateTableView(std::uint16_t table) const = 0;
    virtual ITableView* GetTableViewItem(std::uint16_t table) const = 0;
    virtual std::uint16_t GetNullChairCount(std::uint16_t table, std::uint16_t& firstFree) const = 0;
    virtual std::uint32_t GetDiableChair() const = 0;
    virtual void SetTableStatus(bool waiting) = 0;
    virtual bool VisibleTable(std::uint16_t table) const = 0;
};

// Owns the tables of one room along with the settings given to ConfigTableFrame. Chair numbers are
// checked by the table, table numbers by GetTableViewItem.
class CTableViewFrame final : public ITableViewFrame {
public:
    bool ConfigTableFrame(std::uint16_t tableCount, std::uint16_t chairCount, std::uint32_t disabledChair,
                          std::uint32_t serverRule, std::uint16_t serverType, std::uint16_t serverID) override;
    std::uint16_t GetTableCount() const override { return m_tableCount; }
    std::uint16_t GetChairCount() const override { return m_chairCount; }
    IClientUserItem* GetClientUserItem(std::uint16_t table, std::uint16_t chair) const override;
    bool SetClientUserItem(std::uint16_t table, std::uint16_t chair, IClientUserItem* item) override;
    bool GetPlayFlag(std::uint16_t table) const override;
    bool GetLockerFlag(std::uint16_t table) const override;
    void SetFocusFrame(std::uint16_t table, bool focus) override;
    void SetTableStatus(std::uint16_t table, bool playing, bool locked) override;
    bool FlashGameTable(std::uint16_t table) const override { return GetTableViewItem(table) != nullptr; }
    // The chair is not looked at: the result is true for any chair number as long as the table
    // exists.
    bool FlashGameChair(std::uint16_t table, std::uint16_t) const override {
        return GetTableViewItem(table) != nullptr;
    }
    bool UpdateTableView(std::uint16_t table) const override { return GetTableViewItem(table) != nullptr; }
    ITableView* GetTableViewItem(std::uint16_t table) const override;
    std::uint16_t GetNullChairCount(std::uint16_t table, std::uint16_t& firstFree) const override;
    // Handed back as it was configured; the empty-chair counts do not take it into account.
    std::uint32_t GetDiableChair() const override { return m_disabledChair; }
    void SetTableStatus(bool) override {}
    // Agrees with GetTableViewItem, as ConfigTableFrame makes exactly m_tableCount tables.
    bool VisibleTable(std::uint16_t table) const override { return table < m_tableCount; }

    /// Empties every chair, as when the room's user list is reset.
    void ClearUserItems();
    std::uint32_t GetServerRule() const { return m_serverRule; }
    std::uint16_t GetServerType() const { return m_serverType; }
    // The match status and numbers are kept apart from the tables: ConfigTableFrame leaves them as
    // they are.
    void SetMatchStatus(std::uint8_t status) { m_matchStatus = status; }
    std::uint8_t GetMatchStatus() const { return m_matchStatus; }
    void SetMatchNumbers(std::uint32_t first, std::uint32_t second) { m_matchNumbers = {first, second}; }
    std::array<std::uint32_t, 2> GetMatchNumbers() const { return m_matchNumbers; }

private:
    std::uint16_t m_tableCount = 0;
    // Already limited to kMaxChairs, so it equals the chair count of each table.
    std::uint16_t m_chairCount = 0;
    std::uint32_t m_disabledChair = 0;
    std::uint32_t m_serverRule = 0;
    std::uint16_t m_serverType = 0;
    std::uint16_t m_serverID = 0;
    // The index in this vector is the table's number. Held by pointer, so a table's address does
    // not depend on the vector's storage.
    std::vector<std::unique_ptr<CTableView>> m_tables;
    std::uint8_t m_matchStatus = 0;
    std::array<std::uint32_t, 2> m_matchNumbers{};
};
