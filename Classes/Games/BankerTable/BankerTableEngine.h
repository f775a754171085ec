#pragma once

#include "Classes/Games/BankerTable/BankerQueue.h"
#include "Classes/Games/BankerTable/BetBook.h"
#include "Classes/Games/BankerTable/PhaseClock.h"
#include "Classes/Games/BankerTable/Protocol.h"
#include "Classes/Games/BankerTable/TableButtons.h"
#include "Classes/Services/Toast.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Room/RoomCommands.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace BANKER {

/// Who holds the banker seat. Chair 0xFFFF: the system when `system` is set, else nobody.
struct BankerSeat {
    ChairId chair = kNoChair;
    Score score = 0;
    Score winnings = 0;
    /// Rounds sat: 8 bits wide at some tables, 16 or 32 at others.
    std::int32_t rounds = 0;
    bool system = false;
};

/// The player's part in the banker queue.
struct OwnFlags {
    /// In the queue, or the banker.
    bool applied = false;
    bool banker = false;
    /// Grabbing the seat is offered.
    bool grab = false;
};

/// A record of the wrong size is named to the player, as the table's server would be told of it (`check` is the
/// text of the broken condition); a record of the right size whose fields are out of range is refused without a
/// word. Tables whose sizes are compared silently use `decodeRecord`.
template <class R> std::optional<R> decodeAsserted(std::span<const std::uint8_t> data, std::string_view check) {
    if (!CGAssertHelper::Assert(data.size() == R::kSize, check)) return std::nullopt;
    return decodeRecord<R>(data);
}
template <class R> bool sizeAsserted(std::span<const std::uint8_t> data, std::string_view check) {
    return CGAssertHelper::Assert(data.size() == R::kSize, check);
}
/// Sub 106: the table's `Record`s, as many as one message holds; a size that is no whole number of them is named
/// to the player as the server would be told of it.
template <class Record> std::optional<std::vector<Record>> decodeRecordsAsserted(std::span<const std::uint8_t> data) {
    if (!CGAssertHelper::Assert(data.size() % Record::kSize == 0, "wDataSize%sizeof(tagServerGameRecord) == 0"))
        return std::nullopt;
    return decodeList<Record>(data, room_cmd::kMaxPayload / Record::kSize);
}

/// The engine every betting table stands on: the phase and its clock, the bet book, the banker seat and its queue,
/// and the player's gold and flags, changed by the messages the tables share. A table adds its records, its
/// history and its screen.
class CBankerTableEngine : public CGameFrameEngine {
public:
    const BetBook& bets() const { return m_bets; }
    const BankerQueue& queue() const { return m_queue; }
    const BankerSeat& banker() const { return m_banker; }
    const OwnFlags& flags() const { return m_flags; }
    std::uint8_t status() const { return m_phase.status(); }
    Score ownGold() const { return m_ownGold; }
    Score applyCondition() const { return m_applyCondition; }
    Score areaLimit() const { return m_areaLimit; }
    /// Betting is open: the betting phase, and its clock has not run out.
    bool bettingOpen() const { return m_phase.bettingOpen(); }
    /// The player acts at the table (rather than only watching).
    bool playing() const { return !IsLookonMode(); }
    bool isOwnChair(ChairId chair) const { return chair != kNoChair && chair == GetMeChairID(); }

    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) override;

protected:
    explicit CBankerTableEngine(std::size_t areas) : m_bets(areas) {}

    /// Status and clock of a phase, the clock at the own chair.
    void enterPhase(std::uint8_t status, std::uint16_t clockId, std::uint32_t seconds);
    /// The betting clock ran out: the table closes the player's betting.
    virtual void onBettingClosed() {}

    /// The chip and banker buttons by the rule of the tables whose chips follow the gold (`chips`, smallest first),
    /// against the player's `ceiling`; every one is off once the betting clock ran out, until the phase changes.
    TableButtonsState buttonsNow(std::span<const Score> chips, bool systemBanker, Score ceiling) const;

    /// Sub 103, and sub 108 once the table has decoded whom its record names: the queue is kept by server chair, so
    /// no other chair can be taken for the player's.
    bool onApplyBanker(std::span<const std::uint8_t> data);
    void onCancelBanker(ChairId chair);
    /// Sub 104: the new banker leaves the queue; the player counts as applied while banker or still queued.
    std::optional<CMD_S_ChangeBanker> onChangeBanker(std::span<const std::uint8_t> data);

    BetBook m_bets;
    BankerQueue m_queue;
    BankerSeat m_banker;
    OwnFlags m_flags;
    PhaseClock m_phase;
    Score m_ownGold = 0;
    Score m_applyCondition = 0;
    Score m_areaLimit = 0;
};

/// A table's engine with its screen: registered for its kind and process name, closing its screen with the game.
/// `View` is the table's screen interface; the table binds it to itself once constructed.
///
/// The messages every betting table shares are dispatched here, each sub to its handler: a table overrides the
/// handlers of the subs it reads; a sub it does not read, and any sub none of the tables share (`OnSubOther`), is
/// taken and ignored. The entry snapshot goes to `OnSceneFree` or `OnScenePlay` by the frame's status; any other
/// status is refused.
template <class View> class CBankerTableEngineWith : public CBankerTableEngine {
public:
    bool OnInitGameEngine() override {
        SetGameAttribute(m_kind, kChairCount, 0, m_process);
        return true;
    }
    void OnCloseGame() override { m_view->CloseGameViewWnd(); }
    View& view() { return *m_view; }

    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override {
        if (ignoresMessagesWhileClosing() && m_view->isClosing()) return true;
        const Bytes bytes = data ? Bytes(data, size) : Bytes();
        switch (sub) {
        case SUB_S_GAME_FREE: return OnSubGameFree(bytes);
        case SUB_S_GAME_START: return OnSubGameStart(bytes);
        case SUB_S_PLACE_JETTON: return OnSubPlaceJetton(bytes);
        case SUB_S_GAME_END: return OnSubGameEnd(bytes);
        case SUB_S_APPLY_BANKER: return OnSubApplyBanker(bytes);
        case SUB_S_CHANGE_BANKER: return OnSubChangeBanker(bytes);
        case SUB_S_SEND_RECORD: return OnSubGameRecord(bytes);
        case SUB_S_PLACE_JETTON_FAIL: return OnSubPlaceJettonFail(bytes);
        case SUB_S_CANCEL_BANKER: return OnSubCancelBanker(bytes);
        default: return OnSubOther(sub, bytes);
        }
    }
    bool OnEventSceneMessage(std::uint8_t status, bool, const std::uint8_t* data, std::size_t size) override {
        const Bytes bytes = data ? Bytes(data, size) : Bytes();
        switch (status) {
        case GS_FREE: return OnSceneFree(bytes);
        case GS_PLACE_JETTON:
        case GS_GAME_END: return OnScenePlay(status, bytes);
        default: return false;
        }
    }

protected:
    using Bytes = std::span<const std::uint8_t>;

    CBankerTableEngineWith(std::size_t areas, std::uint16_t kind, const char* process, std::unique_ptr<View> view)
        : CBankerTableEngine(areas), m_view(std::move(view)), m_kind(kind), m_process(process) {}

    /// Whether a message that arrives while the screen closes is taken without being read.
    virtual bool ignoresMessagesWhileClosing() const { return true; }

    /// Sub 103 and sub 108 of the tables whose records name the chair (sub 103's size asserted when `asserted`,
    /// sub 108's always): the queue changes, the screen redraws the banker and `onBankerQueueChanged` follows.
    bool applyByChair(Bytes data, bool asserted) {
        if (asserted && !sizeAsserted<CMD_S_ApplyBanker>(data, "wDataSize == sizeof(CMD_S_ApplyBanker)")) return false;
        if (!onApplyBanker(data)) return false;
        m_view->refreshBanker();
        onBankerQueueChanged();
        return true;
    }
    bool cancelByChair(Bytes data) {
        const auto message = decodeAsserted<CancelBankerByChair>(data, "wDataSize == sizeof(CMD_S_CancelBanker)");
        if (!message) return false;
        onCancelBanker(message->wCancelUser);
        m_view->refreshBanker();
        onBankerQueueChanged();
        return true;
    }
    virtual void onBankerQueueChanged() {}

    virtual bool OnSubGameFree(Bytes data) = 0;
    virtual bool OnSubGameStart(Bytes data) = 0;
    virtual bool OnSubPlaceJetton(Bytes data) = 0;
    virtual bool OnSubGameEnd(Bytes data) = 0;
    virtual bool OnSubApplyBanker(Bytes) { return true; }
    virtual bool OnSubChangeBanker(Bytes) { return true; }
    virtual bool OnSubGameRecord(Bytes) { return true; }
    virtual bool OnSubPlaceJettonFail(Bytes) { return true; }
    virtual bool OnSubCancelBanker(Bytes) { return true; }
    /// A sub of the table's own.
    virtual bool OnSubOther(std::uint16_t, Bytes) { return true; }
    virtual bool OnSceneFree(Bytes data) = 0;
    /// `status` is the frame's, 100 or 101.
    virtual bool OnScenePlay(std::uint8_t status, Bytes data) = 0;

    std::unique_ptr<View> m_view;

private:
    std::uint16_t m_kind;
    const char* m_process;
};

} // namespace BANKER
