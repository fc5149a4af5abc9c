#pragma once

#include <string>
#include <string_view>

#include <QString>

// Conversions between the program's 8-bit text (Windows-1252 bytes) and Qt's strings. A byte
// without a Windows-1252 character becomes the C1 control of the same value and comes back
// unchanged, so every byte survives a round trip.
QString FromWindows1252(std::string_view bytes);
std::string ToWindows1252(const QString& text);
// Whether every character of the text has a Windows-1252 form.
bool HasWindows1252Form(const QString& text);
