#include "codepage/Windows1252Characters.h"

#include <gtest/gtest.h>

#include <map>

#include <QStringDecoder>

namespace {

// Qt's own "windows-1252" decoder on every byte.
std::map<char32_t, unsigned char> QtCharacters() {
  QByteArray everyByte(256, '\0');
  for (int byte = 0; byte < 256; ++byte) everyByte[byte] = static_cast<char>(byte);
  QStringDecoder decoder("windows-1252");
  const QString decoded = decoder.decode(everyByte);
  std::map<char32_t, unsigned char> characters;
  for (int byte = 0; byte < decoded.size(); ++byte) {
    characters.emplace(decoded[byte].unicode(), static_cast<unsigned char>(byte));
  }
  return characters;
}

TEST(Windows1252CharactersTest, EveryByteIsTheCharacterQtDecodes) {
  const std::map<char32_t, unsigned char> qt = QtCharacters();
  ASSERT_EQ(qt.size(), 256u);
  for (const auto& [character, byte] : qt) {
    EXPECT_EQ(Windows1252Character(byte), character) << int{byte};
  }
  for (const unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    EXPECT_EQ(Windows1252Character(undefined), char32_t{undefined});
  }
}

TEST(Windows1252CharactersTest, ExactlyThoseCharactersHaveAByte) {
  const std::map<char32_t, unsigned char> qt = QtCharacters();
  for (char32_t character = 0; character <= 0x10FFFF; ++character) {
    const auto found = qt.find(character);
    const auto byte = Windows1252Byte(character);
    if (found == qt.end()) {
      EXPECT_FALSE(byte) << static_cast<unsigned>(character);
    } else {
      EXPECT_EQ(byte, found->second) << static_cast<unsigned>(character);
    }
  }
}

}  // namespace
