#pragma once

#include "libQuenmarix/Wire/Substitution.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The wire frame, as both ends of a connection write and read it.
///
/// | offset | size | field                                                  |
/// |--------|------|--------------------------------------------------------|
/// | 0      | 1    | cipher kind: 2, byte substitution, the only kind       |
/// | 1      | 1    | check byte: sent as 0, never examined                  |
/// | 2      | 2    | total size, header included: 8 to 16,384               |
/// | 4      | 2    | main command (0: the transport's own)                  |
/// | 6      | 2    | sub command                                            |
/// | 8      | ...  | payload, at most 16,376 bytes                          |
///
/// Integers are little-endian. Bytes 0 to 3 travel in clear; bytes 4 to the end pass through the sender's send table
/// and the receiver's receive table.

inline constexpr std::size_t kFrameHeaderSize = 8;
inline constexpr std::size_t kMaxFrameSize = 16384;
inline constexpr std::size_t kMaxFramePayload = kMaxFrameSize - kFrameHeaderSize;
inline constexpr std::uint8_t kCipherSubstitution = 2;
/// Main command 0 belongs to the transport; its sub 1 is the keep-alive, which the client sends once after
/// connecting and answers whenever one arrives. Nobody sends it on a timer.
inline constexpr std::uint16_t kTransportMain = 0;
inline constexpr std::uint16_t kKeepAliveSub = 1;

/// The command pair of a frame.
struct TCP_Command {
    std::uint16_t mainCommand = 0;
    std::uint16_t subCommand = 0;
    friend bool operator==(TCP_Command, TCP_Command) = default;
};

/// Writes one frame into `out`, which must hold 8 + payload bytes; returns the frame's size, or 0 (nothing written)
/// when the payload exceeds 16,376 bytes or `out` is too small.
std::size_t encodeFrame(std::span<std::uint8_t> out, const std::array<std::uint8_t, 256>& sendTable,
                        TCP_Command command, std::span<const std::uint8_t> payload = {});
/// The same into a new buffer; empty when the payload is too large.
std::vector<std::uint8_t> encodeFrame(const std::array<std::uint8_t, 256>& sendTable, TCP_Command command,
                                      std::span<const std::uint8_t> payload = {});

enum class FrameError {
    None,
    /// The cipher kind is not 2.
    WrongCipher,
    /// The announced size exceeds 16,384 bytes.
    TooLarge,
    /// The announced size is smaller than the header.
    TooShort,
};

/// Collects the bytes of a stream and cuts them into frames, undoing the substitution in place. Frames split over
/// several reads, and several frames in one read, come out whole and in order.
class FrameAssembler {
public:
    /// One complete frame. `payload` points into the assembler and stays valid until the next `append` or `clear`.
    struct Frame {
        TCP_Command command;
        std::span<const std::uint8_t> payload;
    };

    /// The client holds at most 163,839 bytes that are not yet frames.
    static constexpr std::size_t kDefaultCapacity = 163840;

    explicit FrameAssembler(const std::array<std::uint8_t, 256>& receiveTable, std::size_t capacity = kDefaultCapacity);

    /// Adds received bytes. False, with nothing added, when the bytes held would exceed capacity - 1.
    bool append(std::span<const std::uint8_t> bytes);
    /// The next complete frame; nothing when more bytes are needed or the stream is broken (`error()` says which).
    /// Once broken the stream stays broken until `clear`.
    std::optional<Frame> next();
    FrameError error() const { return m_error; }
    /// The cipher kind or size that broke the stream, for the log.
    unsigned errorValue() const { return m_errorValue; }

    /// Forgets everything held and any error.
    void clear();
    std::size_t held() const { return m_end - m_start; }

private:
    const std::array<std::uint8_t, 256>* m_table;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_start = 0;
    std::size_t m_end = 0;
    FrameError m_error = FrameError::None;
    unsigned m_errorValue = 0;
};
