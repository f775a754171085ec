/*
 * Builds outgoing frames and cuts a received byte stream back into frames. Encoding lays out
 * header and payload first and substitutes afterwards. On the receiving side the bytes not yet
 * consumed lie between `m_start` and `m_end`: `append` adds at the end, `next` decodes in place
 * and takes from the front. A bad header is recorded and blocks `next` until `clear`.
 */
#include "libQuenmarix/Wire/Frame.h"

#include "libQuenmarix/Wire/CVConvt.h"

#include <cstring>

std::size_t encodeFrame(std::span<std::uint8_t> out, const std::array<std::uint8_t, 256>& sendTable,
                        TCP_Command command, std::span<const std::uint8_t> payload) {
    const std::size_t total = kFrameHeaderSize + payload.size();
    // This limit also keeps `total` within 16 bits, so the cast below loses nothing.
    if (payload.size() > kMaxFramePayload || out.size() < total) return 0;
    out[0] = kCipherSubstitution;
    out[1] = 0;
    CVConvt::SetValue_WORD(out.data(), 2, static_cast<std::uint16_t>(total));
    CVConvt::SetValue_WORD(out.data(), 4, command.mainCommand);
    CVConvt::SetValue_WORD(out.data(), 6, command.subCommand);
    if (!payload.empty()) std::memcpy(out.data() + kFrameHeaderSize, payload.data(), payload.size());
    // The first four bytes stay in clear because the receiver needs the size before it can decode.
    for (std::size_t i = 4; i < total; ++i)
        out[i] = sendTable[out[i]];
    return total;
}

std::vector<std::uint8_t> encodeFrame(const std::array<std::uint8_t, 256>& sendTable, TCP_Command command,
                                      std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> frame(kFrameHeaderSize + payload.size());
    // A refused payload returns 0, which shrinks the buffer to empty.
    frame.resize(encodeFrame(frame, sendTable, command, payload));
    return frame;
}

FrameAssembler::FrameAssembler(const std::array<std::uint8_t, 256>& receiveTable, std::size_t capacity)
    : m_table(&receiveTable), m_buffer(capacity) {}

bool FrameAssembler::append(std::span<const std::uint8_t> bytes) {
    if (held() + bytes.size() > m_buffer.size() - 1) return false;
    // Frames are consumed from the front without moving the rest; the rest moves once here, when room runs out.
    if (m_end + bytes.size() > m_buffer.size()) {
        // With capacity 100, start 60 and end 90, adding 20 bytes would reach 110, so the 30 held
        // bytes move to the front and the end becomes 30. The two ranges may overlap, hence
        // `memmove`.
        std::memmove(m_buffer.data(), m_buffer.data() + m_start, held());
        m_end -= m_start;
        m_start = 0;
    }
    if (!bytes.empty()) std::memcpy(m_buffer.data() + m_end, bytes.data(), bytes.size());
    m_end += bytes.size();
    return true;
}

std::optional<FrameAssembler::Frame> FrameAssembler::next() {
    if (m_error != FrameError::None || held() < kFrameHeaderSize) return std::nullopt;
    std::uint8_t* const frame = m_buffer.data() + m_start;
    const std::uint16_t total = CVConvt::GetValue_WORD(frame, 2);
    if (frame[0] != kCipherSubstitution) {
        m_error = FrameError::WrongCipher;
        m_errorValue = frame[0];
        return std::nullopt;
    }
    if (total > kMaxFrameSize) {
        m_error = FrameError::TooLarge;
        m_errorValue = total;
        return std::nullopt;
    }
    if (total < kFrameHeaderSize) {
        m_error = FrameError::TooShort;
        m_errorValue = total;
        return std::nullopt;
    }
    // Decoding waits for the whole frame; otherwise a repeated call would substitute the same
    // bytes twice.
    if (held() < total) return std::nullopt;
    for (std::size_t i = 4; i < total; ++i)
        frame[i] = (*m_table)[frame[i]];
    m_start += total;
    // Only the indexes are reset, so `frame` and the returned payload still point at intact bytes.
    if (m_start == m_end) m_start = m_end = 0;
    return Frame{{CVConvt::GetValue_WORD(frame, 4), CVConvt::GetValue_WORD(frame, 6)},
                 {frame + kFrameHeaderSize, total - kFrameHeaderSize}};
}

void FrameAssembler::clear() {
    m_start = m_end = 0;
    m_error = FrameError::None;
    m_errorValue = 0;
}
