/*
 * Checks the way from terminal bytes to keys, and from code page bytes to what the terminal shows.
 * Most decoder cases run twice, in one piece and byte by byte, because a read may end in the
 * middle of a sequence. The key tests guard against two keys sharing a code. The last test lets a
 * signal end a child process, to see that the terminal rescue is not interrupted by another
 * handler.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <set>

#include "platform/terminal/glyphs.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_rescue.h"
#include "support/keys.h"

namespace podesk {
namespace {

// Takes all finished keys after each piece, since Next() returns nothing while a sequence could
// still go on. Finish() settles what is left at the end, such as a lone Esc. With bytesAtATime at
// 0 the loop would never end.
std::vector<Key> Decode(std::string_view bytes, std::size_t bytesAtATime) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  for (std::size_t start = 0; start < bytes.size(); start += bytesAtATime) {
    decoder.Feed(bytes.substr(start, bytesAtATime));
    while (const auto key = decoder.Next()) keys.push_back(*key);
  }
  if (const auto key = decoder.Finish()) keys.push_back(*key);
  return keys;
}

TEST(KeyDecoderTest, DecodesSequencesWholeOrInPieces) {
  // Some literals are split because a hex escape swallows every hex digit that follows: \x1BA
  // would be one escape. Byte 06 before a digit stands for a function key (1 is F1, 0 is F10), and
  // byte 18 hex before a key stands for Alt.
  const std::pair<const char*, const char*> cases[] = {
      {"a \r\n\x7F\b\t", "a <Enter><Backspace><Backspace><Tab>"},
      {"\x1B", "<Esc>"},
      {"\x1B\x1B\x1B[A", "<Esc><Esc><Up>"},
      {"\x1BOP\x1B[11~\x1B[[A\x1B[21~", "<F1><F1><F1><F10>"},
      {"\x1BOt\x1BOl\x1BOx", "<F5><F8><F10>"},
      {"\x1B[H\x1BOH\x1B[1~\x1B[4~\x1B[3~", "<Home><Home><Home><End><Del>"},
      {"\x1B[1;5D\x1B[1;5H\x1B[5;5~\x1B[Z", "<Ctrl-Left><Ctrl-Home><Ctrl-PgUp><Shift-Tab>"},
      {"\x1Bz\x1B"
       "A\x1B"
       "2\x1B\r\x1BO",
       "<Alt-Z><Alt-A><Alt-2><Alt-Enter><Alt-O>"},
      {"\x06"
       "1\x06"
       "0\x18"
       "4\x18n\x18\x1B[23~",
       "<F1><F10><Alt-4><Alt-N><Alt-F11>"},
  };
  for (const auto& [bytes, keys] : cases) {
    EXPECT_EQ(Decode(bytes, 100), test::ParseKeys(keys)) << keys;
    // The row that starts with a is decoded in one piece only. It holds the CR LF pair that counts
    // there as a single Enter.
    if (bytes[0] != 'a') {
      EXPECT_EQ(Decode(bytes, 1), test::ParseKeys(keys)) << keys;
    }
  }
}

TEST(KeyDecoderTest, AKeyWithoutACodeIsNeverTakenForAnother) {
  // Exactly one Unknown may come out of each: the tail of a sequence, such as the 2P in the third,
  // must not turn up as typed text. The last one is cut short and is settled by Finish().
  for (const char* bytes :
       {"\x80", "\x03", "\x1B[1;2P", "\x1B[24~", "\x1B[23~", "\x06x", "\x1B[1;"}) {
    EXPECT_EQ(Decode(bytes, 100), std::vector{Key::Unknown}) << testing::PrintToString(bytes);
  }
}

TEST(KeyDecoderTest, TypesWhatTheCodePageHasBeyondAscii) {
  const Key unknown = Key::Unknown;
  const auto typed = [](char byte) { return CharacterKey(byte); };
  // One character gives one key, however many bytes it has. A byte that breaks a sequence is read
  // afresh, so C3 41 gives Unknown and then A, while a run of stray bytes such as A9 A9 gives a
  // single Unknown.
  const std::pair<const char*, std::vector<Key>> cases[] = {
      {"\xC3\xA9\xC3\xBC\xC3\xB1", {typed('\x82'), typed('\x81'), typed('\xA4')}},  // é ü ñ
      {"\xC3\x87\xC2\xA0\xE2\x96\xA0", {typed('\x80'), typed('\xFF'), typed('\xFE')}},
      {"M\xC3\xBCller",
       {typed('M'), typed('\x81'), typed('l'), typed('l'), typed('e'), typed('r')}},
      {"\xE2\x82\xAC", {unknown}},                       // The euro sign
      {"\xE4\xB8\xAD", {unknown}},                       // A CJK character
      {"\xF0\x9F\x98\x80", {unknown}},                   // Four bytes
      {"\xE2\x98\xBA\xE2\x8C\x82", {unknown, unknown}},  // Pictures of control codes
      {"\xC3\x41", {unknown, typed('A')}},               // A lead byte, then A
      {"\xA9\xA9\xC3\xA9", {unknown, typed('\x82')}},
      {"\xF8\x88\x80\x80\x80", {unknown}},
      {"\xE2\x82", {unknown}},  // Cut short
      {"\x18\xC3\xA9\x06\xC3\xA9\x1B\xC3\xA9", {unknown, unknown, unknown}},
      {"\x1B\xE2\x82", {unknown}},
  };
  for (const auto& [bytes, keys] : cases) {
    EXPECT_EQ(Decode(bytes, 100), keys) << testing::PrintToString(bytes);
    EXPECT_EQ(Decode(bytes, 1), keys) << testing::PrintToString(bytes);
  }
}

TEST(KeyTest, ACharacterFrom128UpIsNoOtherKey) {
  // The comparison covers only the keys listed here, so a key added to Key has to be added to this
  // set as well.
  const std::set<Key> named = {
      Key::Backspace, Key::Tab,       Key::Enter,    Key::Esc,      Key::F1,       Key::F2,
      Key::F3,        Key::F4,        Key::F5,       Key::F6,       Key::F7,       Key::F8,
      Key::F9,        Key::F10,       Key::Home,     Key::Up,       Key::PgUp,     Key::Left,
      Key::Right,     Key::End,       Key::Down,     Key::PgDn,     Key::Ins,      Key::Del,
      Key::CtrlLeft,  Key::CtrlRight, Key::CtrlHome, Key::CtrlPgUp, Key::CtrlDown, Key::Alt1,
      Key::Alt2,      Key::Alt3,      Key::Alt4,     Key::AltF11,   Key::AltEnter, Key::HotKey,
      Key::ShiftTab,  Key::Unknown,   Key::HangUp,   AltKey('A'),   AltKey('M'),   AltKey('Z')};
  for (int code = 128; code < 256; ++code) {
    const Key key = CharacterKey(static_cast<char>(code));
    EXPECT_EQ(TypedCharacter(key), static_cast<char>(code)) << code;
    EXPECT_FALSE(IsAltLetter(key) || TranslateAltKey(key) || named.contains(key)) << code;
    // The bare code must not pass for a typed character, which means CharacterKey has to move
    // these bytes to values of their own.
    EXPECT_FALSE(TypedCharacter(static_cast<Key>(code))) << code;
  }
}

TEST(KeyTest, HasTheCodesOfTheSuite) {
  // The codes follow no alphabetical order, so each is checked by its number. Small letters count
  // as capitals.
  const std::pair<char, int> codes[] = {{'a', 219}, {'C', 235}, {'I', 212},
                                        {'N', 238}, {'Z', 233}, {'1', 189}};
  for (const auto& [character, code] : codes) EXPECT_EQ(KeyCode(AltKey(character)), code);
  EXPECT_NE(AltKey('P'), Key::CtrlDown);
}

TEST(GlyphsTest, NoByteReachesTheTerminalAsAControlCharacter) {
  for (int code = 0; code < 256; ++code) {
    const char32_t picture = GlyphToUnicode(static_cast<char>(code));
    // The gaps are the control codes below 20 hex, and DEL with the second control range up to 9F,
    // which terminals may obey instead of show.
    EXPECT_TRUE(picture >= 0x20 && (picture < 0x7F || picture > 0x9F)) << code;
  }
}

// Both signals are raised while blocked, so they are pending together and arrive when the old mask
// returns. If the stop handler could cut into the handling of SIGTERM, the process would exit with
// status 1 instead of dying by the signal.
void ReceiveTerminateAndStopAtOnce() {
  const TerminalRescue rescue;
  // _exit may be called from a signal handler; exit may not.
  std::signal(SIGTSTP, [](int) { _exit(1); });
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  raise(SIGTERM);
  raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

TEST(TerminalRescueDeathTest, LetsNoOtherHandlerTouchTheTerminal) {
  // The statement runs in a child process, so the signal does not end the test program itself.
  EXPECT_EXIT(ReceiveTerminateAndStopAtOnce(), testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace podesk
