/*
 * Checks the byte substitution tables and the frames built on them. encodeFrame turns a command
 * and a payload into one frame, and FrameAssembler takes the stream in pieces of any size and
 * gives the frames back decoded. The tests follow the order a reader of a connection needs:
 * append, take frames until none is left, then look at the error to tell an unfinished frame from
 * a broken stream.
 */
#include "libQuenmarix/Wire/Frame.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Substitution, BuiltInTablesAreInversePermutations) {
    const auto& tables = SubstitutionTables::builtIn();
    // Only a permutation can be undone: if two bytes shared one code, no receive table could tell
    // them apart.
    EXPECT_TRUE(isPermutation(tables.send));
    EXPECT_EQ(tables.receive, invertTable(tables.send));
    // These bytes are shared with every peer; they must not change by accident.
    EXPECT_EQ((Bytes{tables.send[0], tables.send[1], tables.send[2], tables.send[255]}),
              (Bytes{0x0A, 0x10, 0x49, 0x73}));
    // Holds because receive is the exact inverse of send here; tables read from a file need not be
    // related, as the next test shows.
    EXPECT_EQ(tables.forPeer(), tables);
}

TEST(Substitution, ParsesOnlyTwoPermutations) {
    // The first 256 bytes are the send table and the next 256 the receive table. Two different
    // patterns are used so that swapped halves would show.
    Bytes file(512);
    for (std::size_t i = 0; i < 256; ++i) {
        file[i] = static_cast<std::uint8_t>(255 - i);
        file[256 + i] = static_cast<std::uint8_t>(i ^ 0x5A);
    }
    const auto tables = SubstitutionTables::parse(file);
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->send[0], 255);
    EXPECT_EQ(tables->receive[0], 0x5A);
    // The peer's send undoes the client's receive, and the other way round.
    const auto peer = tables->forPeer();
    for (std::size_t i = 0; i < 256; ++i) {
        EXPECT_EQ(tables->receive[peer.send[i]], i);
        EXPECT_EQ(peer.receive[tables->send[i]], i);
    }

    // Only 512 bytes will do: 511 and 513 are both refused.
    EXPECT_FALSE(SubstitutionTables::parse(std::span(file).first(511)));
    file.push_back(0);
    EXPECT_FALSE(SubstitutionTables::parse(file));
    file.pop_back();
    // The length is right again, so the repeated entry alone is the reason for the refusal: one
    // value now appears twice and another is missing.
    file[300] = file[301];
    EXPECT_FALSE(SubstitutionTables::parse(file));
}

TEST(Frame, HeaderInClearTheRestSubstituted) {
    const auto& send = SubstitutionTables::builtIn().send;
    // The keep-alive: kind 2, check 0, size 8, then main 0 and sub 1 through the table.
    EXPECT_EQ(encodeFrame(send, {kTransportMain, kKeepAliveSub}),
              (Bytes{0x02, 0x00, 0x08, 0x00, 0x0A, 0x0A, 0x10, 0x0A}));
    const Bytes payload{0x00, 0x01, 0x02};
    // The size 0x0B is 8 bytes of header and 3 of payload. Main 0x0201 goes low byte first, 01
    // then 02, which the table turns into 10 and 49.
    EXPECT_EQ(encodeFrame(send, {0x0201, 0x0100}, payload),
              (Bytes{0x02, 0x00, 0x0B, 0x00, 0x10, 0x49, 0x0A, 0x10, 0x0A, 0x10, 0x49}));

    EXPECT_EQ(encodeFrame(send, {1, 1}, Bytes(kMaxFramePayload)).size(), kMaxFrameSize);
    // A payload one byte too long gives an empty result, not a shortened frame.
    EXPECT_TRUE(encodeFrame(send, {1, 1}, Bytes(kMaxFramePayload + 1)).empty());
}

/// Frames from the peer's side, as the client's assembler sees them.
Bytes peerFrame(std::uint16_t main, std::uint16_t sub, const Bytes& payload) {
    // The client's receive table undoes this encoding, so a test finds its own plain payload
    // again.
    return encodeFrame(SubstitutionTables::builtIn().forPeer().send, {main, sub}, payload);
}

TEST(Frame, AssemblesSplitAndCoalescedFrames) {
    Bytes stream;
    for (std::uint16_t i = 0; i < 50; ++i) {
        // Payload lengths run from 0 for the first frame up to 299, and each payload is filled
        // with its frame's number, so bytes that slip into a neighbouring frame show.
        const Bytes frame = peerFrame(200, i, Bytes(i * 37 % 300, static_cast<std::uint8_t>(i)));
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // A fixed seed cuts the stream at the same places in each run, so a failure can be repeated.
    std::mt19937 random(5);
    FrameAssembler assembler(SubstitutionTables::builtIn().receive);
    std::uint16_t expected = 0;
    for (std::size_t at = 0; at < stream.size();) {
        // Pieces of 0 to 699 bytes may be empty, end inside a header or carry several frames; the
        // minimum keeps the last one within the stream.
        const std::size_t piece = std::min<std::size_t>(random() % 700, stream.size() - at);
        ASSERT_TRUE(assembler.append(std::span(stream).subspan(at, piece)));
        at += piece;
        while (const auto frame = assembler.next()) {
            EXPECT_EQ(frame->command, (TCP_Command{200, expected}));
            EXPECT_EQ(frame->payload.size(), expected * 37u % 300);
            for (const std::uint8_t byte : frame->payload)
                ASSERT_EQ(byte, expected);
            ++expected;
        }
        EXPECT_EQ(assembler.error(), FrameError::None);
    }
    EXPECT_EQ(expected, 50);
    EXPECT_EQ(assembler.held(), 0u);
}

TEST(Frame, BrokenStreams) {
    struct Case {
        Bytes header;
        FrameError error;
        unsigned value;
    };
    // The sizes sit just outside the limits: 01 40 is 0x4001 = 16,385, one above the largest
    // frame, and 7 is one less than the header alone.
    const Case cases[] = {
        {{0x01, 0x00, 0x08, 0x00, 0, 0, 0, 0}, FrameError::WrongCipher, 1},
        {{0x02, 0x00, 0x01, 0x40, 0, 0, 0, 0}, FrameError::TooLarge, 16385},
        {{0x02, 0x00, 0x07, 0x00, 0, 0, 0, 0}, FrameError::TooShort, 7},
        {{0x02, 0x00, 0x00, 0x00, 0, 0, 0, 0}, FrameError::TooShort, 0},
    };
    for (const Case& c : cases) {
        FrameAssembler assembler(SubstitutionTables::builtIn().receive);
        ASSERT_TRUE(assembler.append(c.header));
        // Append takes the bytes without complaint; the bad header shows as no frame together with
        // an error. The error value is the field at fault: the kind in the first case, the size in
        // the others.
        EXPECT_FALSE(assembler.next());
        EXPECT_EQ(assembler.error(), c.error);
        EXPECT_EQ(assembler.errorValue(), c.value);
        assembler.clear();
        EXPECT_EQ(assembler.error(), FrameError::None);
    }

    // A frame of exactly 16,384 bytes is whole; the check byte is never looked at.
    Bytes largest = peerFrame(7, 7, Bytes(kMaxFramePayload, 0x33));
    largest[1] = 0x99;
    FrameAssembler assembler(SubstitutionTables::builtIn().receive);
    ASSERT_TRUE(assembler.append(largest));
    const auto frame = assembler.next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payload.size(), kMaxFramePayload);

    // Room for 163,839 bytes and no more.
    FrameAssembler small(SubstitutionTables::builtIn().receive, 20);
    EXPECT_TRUE(small.append(Bytes(19, 2)));
    // A refused append stores nothing, so the count held stays at 19.
    EXPECT_FALSE(small.append(Bytes(1, 2)));
    EXPECT_EQ(small.held(), 19u);
}

TEST(Frame, SeededRandomBytesNeverOverrun) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        FrameAssembler assembler(SubstitutionTables::builtIn().receive);
        // The round ends at the first error, because after a bad header the start of the next
        // frame is unknown.
        for (int piece = 0; piece < 20 && assembler.error() == FrameError::None; ++piece) {
            Bytes bytes(random() % 64);
            // At least a quarter of the bytes are 2, the kind a good header begins with, so more
            // rounds get past the first check and reach the size.
            for (auto& byte : bytes)
                byte = static_cast<std::uint8_t>(random() % 4 == 0 ? 2 : random());
            if (!assembler.append(bytes)) break;
            while (const auto frame = assembler.next())
                EXPECT_LE(frame->payload.size(), kMaxFramePayload);
        }
    }
}

} // namespace
