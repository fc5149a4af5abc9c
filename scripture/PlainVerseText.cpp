#include "scripture/PlainVerseText.h"

#include <cctype>
#include <utility>

namespace {

constexpr std::string_view kNoteEnd = "</note>";
// The milestone that closes the part of an entry shown above the verse.
constexpr std::string_view kPreverseEnd = "subType=\"x-preverse\" eID=";
// The end of a book, in the entry of its last verse.
constexpr std::string_view kBookEnd = "type=\"book\"/>";
constexpr std::string_view kWordStart = "<w ";
constexpr std::string_view kWordEnd = "</w>";
constexpr std::string_view kLemma = "lemma=\"";
constexpr std::string_view kStrongsNumber = "strong:";
constexpr std::string_view kDivineName = "divineName";
constexpr std::string_view kParagraphSign = "\xC2\xB6";  // ¶ in UTF-8

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Whether the text shown next after `position`, past any markup, starts a word.
bool WordFollows(std::string_view raw, std::size_t position) {
  while (position < raw.size() && raw[position] == '<') {
    const std::size_t close = raw.find('>', position);
    if (close == std::string_view::npos) return false;
    position = close + 1;
  }
  return position < raw.size() && std::isalnum(static_cast<unsigned char>(raw[position])) != 0;
}

// Whether the attributes of a <w> tag are one lemma of Strong's numbers only:
// `lemma="strong:H853 strong:H1254"`.
bool OnlyStrongsNumbers(std::string_view attributes) {
  if (!attributes.starts_with(kLemma)) return false;
  attributes.remove_prefix(kLemma.size());
  const std::size_t quote = attributes.find('"');
  if (quote == 0 || quote == std::string_view::npos ||
      attributes.find_first_not_of(' ', quote + 1) != std::string_view::npos) {
    return false;
  }
  for (std::string_view parts = attributes.substr(0, quote);;) {
    if (!parts.starts_with(kStrongsNumber)) return false;
    const std::size_t space = parts.find(' ');
    if (space == std::string_view::npos) return true;
    parts.remove_prefix(space + 1);
  }
}

}  // namespace

std::string WithoutStrongsWords(std::string_view body) {
  // The plain filter capitals a divine name by the text between tags: the words stay apart.
  if (body.find(kDivineName) != std::string_view::npos) return std::string(body);
  std::string kept;
  kept.reserve(body.size());
  // Words do not nest: the next end closes the word last opened.
  bool endDropped = false;
  std::size_t from = 0;
  for (std::size_t open = body.find('<'); open != std::string_view::npos; open = body.find('<', from)) {
    const std::size_t close = body.find('>', open);
    if (close == std::string_view::npos) break;
    const std::string_view tag = body.substr(open, close + 1 - open);
    bool drop = false;
    if (tag.starts_with(kWordStart)) {
      drop = endDropped =
          OnlyStrongsNumbers(tag.substr(kWordStart.size(), tag.size() - kWordStart.size() - 1));
    } else if (tag == kWordEnd) {
      drop = std::exchange(endDropped, false);
    }
    kept.append(body.substr(from, (drop ? open : close + 1) - from));
    from = close + 1;
  }
  kept.append(body.substr(from));
  return kept;
}

std::string VerseBody(std::string_view raw) {
  if (const std::size_t bookEnd = raw.find(kBookEnd); bookEnd != std::string_view::npos) {
    raw = raw.substr(0, raw.rfind('<', bookEnd));
  }
  if (const std::size_t preverse = raw.rfind(kPreverseEnd); preverse != std::string_view::npos) {
    const std::size_t close = raw.find('>', preverse);
    raw.remove_prefix(close == std::string_view::npos ? raw.size() : close + 1);
  }
  std::string spaced;
  std::size_t from = 0;
  for (std::size_t end = raw.find(kNoteEnd); end != std::string_view::npos;
       end = raw.find(kNoteEnd, from)) {
    const std::size_t after = end + kNoteEnd.size();
    spaced.append(raw.substr(from, after - from));
    if (WordFollows(raw, after)) spaced += ' ';
    from = after;
  }
  spaced.append(raw.substr(from));
  return spaced;
}

std::string PlainVerseText(std::string_view rendered) {
  std::string plain;
  bool blankPending = false;
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    if (rendered.substr(i, kParagraphSign.size()) == kParagraphSign) {
      i += kParagraphSign.size() - 1;
      blankPending = true;
    } else if (IsBlank(rendered[i])) {
      blankPending = true;
    } else {
      if (blankPending && !plain.empty()) plain += ' ';
      blankPending = false;
      plain += rendered[i];
    }
  }
  return plain;
}
