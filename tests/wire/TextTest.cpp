/*
 * Checks the conversions between UTF-8, 16-bit units and GBK, then the scrambling of text and
 * bytes, then MD5. Conversions between UTF-8 and units put a replacement character where the input
 * is malformed, while those that involve GBK hand the text back or report a failure. The scrambler
 * is tested by undoing its own output and by spoiling it, and MD5 by known digests and by feeding
 * one text in pieces.
 */
#include "libQuenmarix/Wire/Md5.h"
#include "libQuenmarix/Wire/Scrambler.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, UnitsToUtf8) {
    struct Case {
        std::u16string units;
        std::string utf8;
    };
    // The plain rows need one, two, three and four bytes of UTF-8 for a character; the last of
    // them comes from a surrogate pair.
    const Case cases[] = {
        {u"", ""},
        {u"A", "A"},
        {u"\u00A9", "\xC2\xA9"},
        {u"\u4E2D", "\xE4\xB8\xAD"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u16string{char16_t(0xD83D)}, "\xEF\xBF\xBD"}, // lone high surrogate
        {std::u16string{char16_t(0xDE00), u'a'}, "\xEF\xBF\xBD"
                                                 "a"}, // lone low surrogate
        {std::u16string{u'a', u'\0', u'b'}, "a"},      // ends at the first zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMUtf8::ucs2_utf8(c.units), c.utf8) << c.utf8;
    // The second argument bounds the units read, here two of three.
    EXPECT_EQ(CMUtf8::ucs2_utf8(u"abc", 2), "ab");
}

TEST(TextCodec, Utf8ToUnitsDirectly) {
    EXPECT_EQ(CMUtf8::utf8_ucs2("abc"), u"abc");
    EXPECT_EQ(CMUtf8::utf8_ucs2("中文"), u"\u4E2D\u6587");
    // Characters that GBK lacks survive, and astral ones become a surrogate pair.
    EXPECT_EQ(CMUtf8::utf8_ucs2("한😀"), u"\uD55C\U0001F600");
    // Malformed, overlong and truncated sequences each become one replacement.
    EXPECT_EQ(CMUtf8::utf8_ucs2("\x80"
                                "a\xC0\xAF"
                                "b\xE4\xB8"),
              u"\uFFFD"
              "a\uFFFD\uFFFD"
              "b\uFFFD\uFFFD");
    for (const char* text : {"", "plain", "中文混合 text", "🀄 mahjong"}) {
        EXPECT_EQ(CMUtf8::ucs2_utf8(CMUtf8::utf8_ucs2(text)), text);
    }
}

TEST(TextCodec, GbkAtTheBoundary) {
    const std::string gbk = "\xD6\xD0\xCE\xC4"; // 中文
    EXPECT_EQ(CMUtf8::gbk_utf8(gbk), "中文");
    EXPECT_EQ(CMUtf8::utf8_gbk("中文"), gbk);
    EXPECT_EQ(CMUtf8::a2l(gbk), u"中文");
    // Not valid GBK, or not expressible in it: the text comes back as it was.
    EXPECT_EQ(CMUtf8::gbk_utf8("\xFF\xFF"), "\xFF\xFF");
    EXPECT_EQ(CMUtf8::utf8_gbk("😀"), "😀");
    // GBKToUTF8 rewrites its argument and returns 0. On failure it returns -1 and leaves the
    // argument as it was; D6 alone is a lead byte without its second half.
    std::string inPlace = gbk;
    EXPECT_EQ(CMUtf8::GBKToUTF8(inPlace), 0);
    EXPECT_EQ(inPlace, "中文");
    std::string broken = "\xD6";
    EXPECT_EQ(CMUtf8::GBKToUTF8(broken), -1);
    EXPECT_EQ(broken, "\xD6");
    EXPECT_FALSE(CMUtf8::code_convert("no-such-set", "utf-8", "x"));
}

// Servers expect each character that GBK holds as the unit that GBK's own table gives it: the direct conversion
// agrees with the way through GBK for every one of them.
TEST(TextCodec, DirectUnitsMatchTheWayThroughGbkForEveryGbkCharacter) {
    std::string everyCharacter;
    // Two-byte GBK codes have a lead of 81 to FE and a trail of 40 to FE without 7F, 126 * 190 =
    // 23,940 in all. Codes with no character fail to convert and are skipped.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            if (const auto utf8 = CMUtf8::code_convert("gbk", "utf-8", code)) everyCharacter += *utf8;
        }
    }
    for (int ascii = 1; ascii < 0x80; ++ascii)
        everyCharacter += static_cast<char>(ascii);
    // Guards against an empty success: if the GBK conversion failed throughout, only 127 ASCII
    // characters would be left and the comparison would prove next to nothing.
    ASSERT_GT(CMUtf8::utf8_len(everyCharacter), 20000u);

    const std::u16string throughGbk = CMUtf8::a2l(CMUtf8::utf8_gbk(everyCharacter));
    const std::u16string direct = CMUtf8::utf8_ucs2(everyCharacter);
    // Equal lengths come first, since the loop uses one index for both texts.
    ASSERT_EQ(direct.size(), throughGbk.size());
    for (std::size_t i = 0; i < direct.size(); ++i)
        ASSERT_EQ(static_cast<unsigned>(direct[i]), static_cast<unsigned>(throughGbk[i])) << "unit " << i;
}

TEST(TextCodec, Measures) {
    EXPECT_EQ(CMUtf8::utf8_len("游戏币"), 3u);
    // Characters are counted, not bytes or units: this text has 8 bytes and 4 units but 3
    // characters.
    EXPECT_EQ(CMUtf8::utf8_len("a中😀"), 3u);
    EXPECT_EQ(CMUtf8::ucs2_len(std::u16string{u'a', u'b', u'\0', u'c'}), 2u);
    EXPECT_LT(CMUtf8::utf8_cmp("ab", "abc"), 0);
    // Bytes compare as unsigned values: 0xE4 is above 'a', but as a signed char it would be
    // negative and come first.
    EXPECT_GT(CMUtf8::utf8_cmp("\xE4", "a"), 0);
    EXPECT_EQ(CMUtf8::utf8_cmp("same", "same"), 0);
    // A cut never ends inside a character.
    EXPECT_EQ(CMUtf8::utf8_cut("a中b", 3), "a");
    EXPECT_EQ(CMUtf8::utf8_cut("a中b", 4), "a中");
    EXPECT_EQ(CMUtf8::utf8_cut("ab", 9), "ab");

    char16_t unit = 0;
    // Returns the bytes used for one character, so a caller can step on to the 'x'.
    EXPECT_EQ(CMUtf8::utf8_ucs2_one("中x", unit), 3u);
    EXPECT_EQ(unit, u'中');
    std::string out;
    EXPECT_EQ(CMUtf8::ucs2_utf8_one(u'\u00A9', out), 2u);
}

TEST(TextCodec, OldForms) {
    // Each byte becomes one unit with its sign extended: B0 is -80 as a signed char, which gives
    // 0xFFB0 and not 0x00B0.
    EXPECT_EQ(CMUtf8::CreateTCHARWithString("a\xB0"), (std::u16string{u'a', char16_t(0xFFB0)}));
    EXPECT_EQ(u2g("中文"), "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(g2u("\xD6\xD0\xCE\xC4"), "中文");
    // Unlike utf8_gbk, which returns the text unchanged, u2g gives no value for a character that
    // GBK lacks.
    EXPECT_FALSE(u2g("😀"));
    const std::vector<std::uint8_t> wide = utf8_to_unicode("中a");
    // Units are stored low byte first and a zero unit closes the text.
    EXPECT_EQ(wide, (std::vector<std::uint8_t>{0x2D, 0x4E, 'a', 0, 0, 0}));
    EXPECT_EQ(unicode_to_utf8(wide), "中a");
    // Three bytes hold one whole unit; the odd byte is ignored and no terminator is needed.
    EXPECT_EQ(unicode_to_utf8(std::span(wide).first(3)), "中");
}

TEST(Scrambler, RoundTripsAndRefusesWhatDoesNotAgree) {
    for (const std::string text : {"", "a", "1234567", "12345678", "账号 account 😀"}) {
        const auto scrambled = CQZEncrypt::XorEncrypt(text, 1000);
        ASSERT_TRUE(scrambled) << text;
        // The output grows in whole blocks of 64 digits, and even an empty text takes one block.
        EXPECT_EQ(scrambled->size() % 64, 0u);
        EXPECT_GE(scrambled->size(), 64u);
        EXPECT_EQ(CQZEncrypt::XorCrevasse(*scrambled, 1000), text);
    }
    // Seven units and the length word fill one block of 64 digits; an eighth unit needs two.
    EXPECT_EQ(CQZEncrypt::XorEncrypt("1234567", 1000)->size(), 64u);
    EXPECT_EQ(CQZEncrypt::XorEncrypt("12345678", 1000)->size(), 128u);
    // The limit must be greater than the number of digits: 64 digits are refused at 64 and pass at
    // 65.
    EXPECT_FALSE(CQZEncrypt::XorEncrypt("1234567", 64));
    EXPECT_TRUE(CQZEncrypt::XorEncrypt("1234567", 65));

    const std::string scrambled = *CQZEncrypt::XorEncrypt("abc", 1000);
    // 56 digits are not a whole block.
    EXPECT_FALSE(CQZEncrypt::XorCrevasse(scrambled.substr(0, 56), 1000));
    EXPECT_FALSE(CQZEncrypt::XorCrevasse(scrambled + scrambled, 1000)); // the length word says one block
    std::string notHex = scrambled;
    notHex[10] = 'x';
    EXPECT_FALSE(CQZEncrypt::XorCrevasse(notHex, 1000));
    // Unscrambling has a bound too: 3 is refused for this text of three letters.
    EXPECT_FALSE(CQZEncrypt::XorCrevasse(scrambled, 3));

    const char raw[] = "any\x00\xFF bytes";
    // The length is given because the bytes contain a zero, where a plain C string would end; the
    // 1 taken off is the literal's own terminator.
    const std::string bytes(raw, sizeof raw - 1);
    EXPECT_NE(CQZEncrypt::MapEncrypt(bytes), bytes);
    EXPECT_EQ(CQZEncrypt::MapCrevasse(CQZEncrypt::MapEncrypt(bytes)), bytes);
}

TEST(Md5, ReferenceDigests) {
    struct Case {
        std::string text;
        const char* digest;
    };
    // The padding adds one marker byte and eight bytes of length. 55 + 9 = 64 just fills a block,
    // 56 spills into a second one, and 64 leaves a second block with nothing but padding.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // 55, 56 and 64 bytes sit on the edges of the padding.
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(md5(c.text), c.digest) << c.text.size();
}

TEST(Md5, DigestsBytesAsTheyAre) {
    // The same word in UTF-8 and in GBK has different digests, so both sides must agree on the
    // encoding before hashing.
    EXPECT_NE(md5("中文"), md5("\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(CQZEncrypt::MD5Encrypt("abc"), "900150983CD24FB0D6963F7D28E17F72");

    MD5 pieces;
    // There is no digest to show before finalize, and the text form is empty until then.
    EXPECT_EQ(pieces.hexdigest(), "");
    const std::string text(200, 'q');
    // Steps of 7 never line up with the 64-byte blocks for long, so unfinished blocks must carry
    // over between updates. The last piece has only 4 bytes, 200 being 28 * 7 + 4.
    for (std::size_t i = 0; i < text.size(); i += 7)
        pieces.update(std::string_view(text).substr(i, 7));
    EXPECT_EQ(pieces.finalize().hexdigest(), md5(text));

    CMD5Aide aide;
    // The calls go in the order init, update, final, and the last one fills the caller's 16 bytes.
    aide.MD5Init();
    aide.MD5Update(std::span(reinterpret_cast<const std::uint8_t*>("abc"), 3));
    std::array<std::uint8_t, 16> digest{};
    aide.MD5Final(digest);
    EXPECT_EQ(digest, MD5("abc").digest());
}

} // namespace
