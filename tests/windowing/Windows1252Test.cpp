/*
 * Compares the program's Windows-1252 conversion with Qt's own codec, in both directions. One test
 * sends all 256 byte values there and back, the other takes characters that the code page lacks.
 */
#include "windowing/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

TEST(Windows1252Test, EveryByteComesBackAsQtDecodesIt) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  const QString text = FromWindows1252(everyByte);
  QStringDecoder decoder("windows-1252");
  EXPECT_EQ(text, decoder.decode(QByteArray(everyByte.data(), 256)));
  EXPECT_EQ(ToWindows1252(text), everyByte);
  EXPECT_TRUE(HasWindows1252Form(text));
  // Each byte decodes to one UTF-16 unit, so the index into the text equals the byte value.
  EXPECT_EQ(text[0x80], QChar(u'\u20AC'));
  EXPECT_EQ(text[0x81], QChar(u'\u0081'));  // no character: the C1 control of that value
}

TEST(Windows1252Test, CharactersWithoutAFormBecomeWhatQtMakesOfThem) {
  // The unpaired surrogate is tried before a letter and at the end of the text. U+0080 has no form
  // because byte 0x80 is the euro sign.
  const QString lone(QChar(u'\xD800'));
  for (const QString& text : {QString::fromUtf8("a\u4E2Db"), QString::fromUtf8("a\U0001F600b"),
                              QString(QChar(u'\u0080')), lone + "b", "b" + lone}) {
    // A new encoder for each text, as one can carry a pending surrogate into its next call.
    QStringEncoder encoder("windows-1252");
    const QByteArray expected = encoder.encode(text);
    EXPECT_EQ(ToWindows1252(text), expected.toStdString()) << text.toStdString();
    EXPECT_FALSE(HasWindows1252Form(text)) << text.toStdString();
  }
}

}  // namespace
