#include "refbuild/VerseCounts.h"

#include <array>

#include "refbuild/ReferenceTableFormat.h"

namespace {

// The number of verses of each chapter, chapter 1 first.
// 1 Gen
constexpr std::uint8_t kGen[] = {
    31, 25, 24, 26, 32, 22, 24, 22, 29, 32, 32, 20, 18, 24, 21, 16, 27, 33, 38, 18, 34, 24, 20,
    67, 34, 35, 46, 22, 35, 43, 55, 32, 20, 31, 29, 43, 36, 30, 23, 23, 57, 38, 34, 34, 28, 34,
    31, 22, 33, 26};

// 2 Ex
constexpr std::uint8_t kEx[] = {
    22, 25, 22, 31, 23, 30, 25, 32, 35, 29, 10, 51, 22, 31, 27, 36, 16, 27, 25, 26, 36, 31, 33,
    18, 40, 37, 21, 43, 46, 38, 18, 35, 23, 35, 35, 38, 29, 31, 43, 38};

// 3 Lev
constexpr std::uint8_t kLev[] = {
    17, 16, 17, 35, 19, 30, 38, 36, 24, 20, 47, 8, 59, 57, 33, 34, 16, 30, 37, 27, 24, 33, 44,
    23, 55, 46, 34};

// 4 Num
constexpr std::uint8_t kNum[] = {
    54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16, 33, 45, 41, 50, 13, 32, 22, 29, 35, 41, 30,
    25, 18, 65, 23, 31, 40, 16, 54, 42, 56, 29, 34, 13};

// 5 Deut
constexpr std::uint8_t kDeut[] = {
    46, 37, 29, 49, 33, 25, 26, 20, 29, 22, 32, 32, 18, 29, 23, 22, 20, 22, 21, 20, 23, 30, 25,
    22, 19, 19, 26, 68, 29, 20, 30, 52, 29, 12};

// 6 Josh
constexpr std::uint8_t kJosh[] = {
    18, 24, 17, 24, 15, 27, 26, 35, 27, 43, 23, 24, 33, 15, 63, 10, 18, 28, 51, 9, 45, 34, 16,
    33};

// 7 Judg
constexpr std::uint8_t kJudg[] = {
    36, 23, 31, 24, 31, 40, 25, 35, 57, 18, 40, 15, 25, 20, 20, 31, 13, 31, 30, 48, 25};

// 8 Ruth
constexpr std::uint8_t kRuth[] = {
    22, 23, 18, 22};

// 9 1 Sa
constexpr std::uint8_t k1Sa[] = {
    28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15, 25, 23, 52, 35, 23, 58, 30, 24, 42, 15, 23, 29,
    22, 44, 25, 12, 25, 11, 31, 13};

// 10 2 Sa
constexpr std::uint8_t k2Sa[] = {
    27, 32, 39, 12, 25, 23, 29, 18, 13, 19, 27, 31, 39, 33, 37, 23, 29, 33, 43, 26, 22, 51, 39,
    25};

// 11 1 Ki
constexpr std::uint8_t k1Ki[] = {
    53, 46, 28, 34, 18, 38, 51, 66, 28, 29, 43, 33, 34, 31, 34, 34, 24, 46, 21, 43, 29, 53};

// 12 2 Ki
constexpr std::uint8_t k2Ki[] = {
    18, 25, 27, 44, 27, 33, 20, 29, 37, 36, 21, 21, 25, 29, 38, 20, 41, 37, 37, 21, 26, 20, 37,
    20, 30};

// 13 1 Ch
constexpr std::uint8_t k1Ch[] = {
    54, 55, 24, 43, 26, 81, 40, 40, 44, 14, 47, 40, 14, 17, 29, 43, 27, 17, 19, 8, 30, 19, 32,
    31, 31, 32, 34, 21, 30};

// 14 2 Ch
constexpr std::uint8_t k2Ch[] = {
    17, 18, 17, 22, 14, 42, 22, 18, 31, 19, 23, 16, 22, 15, 19, 14, 19, 34, 11, 37, 20, 12, 21,
    27, 28, 23, 9, 27, 36, 27, 21, 33, 25, 33, 27, 23};

// 15 Ezra
constexpr std::uint8_t kEzra[] = {
    11, 70, 13, 24, 17, 22, 28, 36, 15, 44};

// 16 Neh
constexpr std::uint8_t kNeh[] = {
    11, 20, 32, 23, 19, 19, 73, 18, 38, 39, 36, 47, 31};

// 17 Est
constexpr std::uint8_t kEst[] = {
    22, 23, 15, 17, 14, 14, 10, 17, 32, 3};

// 18 Job
constexpr std::uint8_t kJob[] = {
    22, 13, 26, 21, 27, 30, 21, 22, 35, 22, 20, 25, 28, 22, 35, 22, 16, 21, 29, 29, 34, 30, 17,
    25, 6, 14, 23, 28, 25, 31, 40, 22, 33, 37, 16, 33, 24, 41, 30, 24, 34, 17};

// 19 Ps
constexpr std::uint8_t kPs[] = {
    6, 12, 8, 8, 12, 10, 17, 9, 20, 18, 7, 8, 6, 7, 5, 11, 15, 50, 14, 9, 13, 31, 6, 10, 22, 12,
    14, 9, 11, 12, 24, 11, 22, 22, 28, 12, 40, 22, 13, 17, 13, 11, 5, 26, 17, 11, 9, 14, 20, 23,
    19, 9, 6, 7, 23, 13, 11, 11, 17, 12, 8, 12, 11, 10, 13, 20, 7, 35, 36, 5, 24, 20, 28, 23,
    10, 12, 20, 72, 13, 19, 16, 8, 18, 12, 13, 17, 7, 18, 52, 17, 16, 15, 5, 23, 11, 13, 12, 9,
    9, 5, 8, 28, 22, 35, 45, 48, 43, 13, 31, 7, 10, 10, 9, 8, 18, 19, 2, 29, 176, 7, 8, 9, 4, 8,
    5, 6, 5, 6, 8, 8, 3, 18, 3, 3, 21, 26, 9, 8, 24, 13, 10, 7, 12, 15, 21, 10, 20, 14, 9, 6};

// 20 Prov
constexpr std::uint8_t kProv[] = {
    33, 22, 35, 27, 23, 35, 27, 36, 18, 32, 31, 28, 25, 35, 33, 33, 28, 24, 29, 30, 31, 29, 35,
    34, 28, 28, 27, 28, 27, 33, 31};

// 21 Ecc
constexpr std::uint8_t kEcc[] = {
    18, 26, 22, 16, 20, 12, 29, 17, 18, 20, 10, 14};

// 22 Song
constexpr std::uint8_t kSong[] = {
    17, 17, 11, 16, 16, 13, 13, 14};

// 23 Is
constexpr std::uint8_t kIs[] = {
    31, 22, 26, 6, 30, 13, 25, 22, 21, 34, 16, 6, 22, 32, 9, 14, 14, 7, 25, 6, 17, 25, 18, 23,
    12, 21, 13, 29, 24, 33, 9, 20, 24, 17, 10, 22, 38, 22, 8, 31, 29, 25, 28, 28, 25, 13, 15,
    22, 26, 11, 23, 15, 12, 17, 13, 12, 21, 14, 21, 22, 11, 12, 19, 12, 25, 24};

// 24 Jer
constexpr std::uint8_t kJer[] = {
    19, 37, 25, 31, 31, 30, 34, 22, 26, 25, 23, 17, 27, 22, 21, 21, 27, 23, 15, 18, 14, 30, 40,
    10, 38, 24, 22, 17, 32, 24, 40, 44, 26, 22, 19, 32, 21, 28, 18, 16, 18, 22, 13, 30, 5, 28,
    7, 47, 39, 46, 64, 34};

// 25 Lam
constexpr std::uint8_t kLam[] = {
    22, 22, 66, 22, 22};

// 26 Ez
constexpr std::uint8_t kEz[] = {
    28, 10, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8, 63, 24, 32, 14, 49, 32, 31, 49,
    27, 17, 21, 36, 26, 21, 26, 18, 32, 33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24,
    23, 35};

// 27 Dan
constexpr std::uint8_t kDan[] = {
    21, 49, 30, 37, 31, 28, 28, 27, 27, 21, 45, 13};

// 28 Hos
constexpr std::uint8_t kHos[] = {
    11, 23, 5, 19, 15, 11, 16, 14, 17, 15, 12, 14, 16, 9};

// 29 Joel
constexpr std::uint8_t kJoel[] = {
    20, 32, 21};

// 30 Amos
constexpr std::uint8_t kAmos[] = {
    15, 16, 15, 13, 27, 14, 17, 14, 15};

// 31 Obad
constexpr std::uint8_t kObad[] = {
    21};

// 32 Jon
constexpr std::uint8_t kJon[] = {
    17, 10, 10, 11};

// 33 Mic
constexpr std::uint8_t kMic[] = {
    16, 13, 12, 13, 15, 16, 20};

// 34 Nah
constexpr std::uint8_t kNah[] = {
    15, 13, 19};

// 35 Hab
constexpr std::uint8_t kHab[] = {
    17, 20, 19};

// 36 Zeph
constexpr std::uint8_t kZeph[] = {
    18, 15, 20};

// 37 Hag
constexpr std::uint8_t kHag[] = {
    15, 23};

// 38 Zech
constexpr std::uint8_t kZech[] = {
    21, 13, 10, 14, 11, 15, 14, 23, 17, 12, 17, 14, 9, 21};

// 39 Mal
constexpr std::uint8_t kMal[] = {
    14, 17, 18, 6};

// 40 Matt
constexpr std::uint8_t kMatt[] = {
    25, 23, 17, 25, 48, 34, 29, 34, 38, 42, 30, 50, 58, 36, 39, 28, 27, 35, 30, 34, 46, 46, 39,
    51, 46, 75, 66, 20};

// 41 Mark
constexpr std::uint8_t kMark[] = {
    45, 28, 35, 41, 43, 56, 37, 38, 50, 52, 33, 44, 37, 72, 47, 20};

// 42 Luke
constexpr std::uint8_t kLuke[] = {
    80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59, 35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56,
    53};

// 43 John
constexpr std::uint8_t kJohn[] = {
    51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25};

// 44 Acts
constexpr std::uint8_t kActs[] = {
    26, 47, 26, 37, 42, 15, 60, 40, 43, 48, 30, 25, 52, 28, 41, 40, 34, 28, 41, 38, 40, 30, 35,
    27, 27, 32, 44, 31};

// 45 Rom
constexpr std::uint8_t kRom[] = {
    32, 29, 31, 25, 21, 23, 25, 39, 33, 21, 36, 21, 14, 23, 33, 27};

// 46 1 Co
constexpr std::uint8_t k1Co[] = {
    31, 16, 23, 21, 13, 20, 40, 13, 27, 33, 34, 31, 13, 40, 58, 24};

// 47 2 Co
constexpr std::uint8_t k2Co[] = {
    24, 17, 18, 18, 21, 18, 16, 24, 15, 18, 33, 21, 14};

// 48 Gal
constexpr std::uint8_t kGal[] = {
    24, 21, 29, 31, 26, 18};

// 49 Eph
constexpr std::uint8_t kEph[] = {
    23, 22, 21, 32, 33, 24};

// 50 Phil
constexpr std::uint8_t kPhil[] = {
    30, 30, 21, 23};

// 51 Col
constexpr std::uint8_t kCol[] = {
    29, 23, 25, 18};

// 52 1 Th
constexpr std::uint8_t k1Th[] = {
    10, 20, 13, 18, 28};

// 53 2 Th
constexpr std::uint8_t k2Th[] = {
    12, 17, 18};

// 54 1 Ti
constexpr std::uint8_t k1Ti[] = {
    20, 15, 16, 16, 25, 21};

// 55 2 Ti
constexpr std::uint8_t k2Ti[] = {
    18, 26, 17, 22};

// 56 Titu
constexpr std::uint8_t kTitu[] = {
    16, 15, 15};

// 57 Phle
constexpr std::uint8_t kPhle[] = {
    25};

// 58 Heb
constexpr std::uint8_t kHeb[] = {
    14, 18, 19, 16, 14, 20, 28, 13, 28, 39, 40, 29, 25};

// 59 Jame
constexpr std::uint8_t kJame[] = {
    27, 26, 18, 17, 20};

// 60 1 Pe
constexpr std::uint8_t k1Pe[] = {
    25, 25, 22, 19, 14};

// 61 2 Pe
constexpr std::uint8_t k2Pe[] = {
    21, 22, 18};

// 62 1 Jo
constexpr std::uint8_t k1Jo[] = {
    10, 29, 24, 21, 21};

// 63 2 Jo
constexpr std::uint8_t k2Jo[] = {
    13};

// 64 3 Jo
constexpr std::uint8_t k3Jo[] = {
    14};

// 65 Jude
constexpr std::uint8_t kJude[] = {
    25};

// 66 Rev
constexpr std::uint8_t kRev[] = {
    20, 29, 22, 11, 14, 17, 17, 13, 21, 11, 19, 17, 18, 20, 8, 21, 18, 24, 21, 15, 27, 21};

// A book's position in this list is its number less one, so the order is part of the data: Gen at
// index 0 is book 1 and Rev at index 65 is book 66. This list alone ties an array to its number.
// Two names swapped would still compile, and each of the two books would then get the other's
// counts. The entries are views because the lengths differ, from the single chapter of Obad to the
// 150 of Ps; a plain two-dimensional array would need padding and would lose the chapter counts.
constexpr std::array<std::span<const std::uint8_t>, kBibleBookCount> kBooks = {
    kGen, kEx, kLev, kNum, kDeut, kJosh, kJudg, kRuth, k1Sa, k2Sa, k1Ki, k2Ki, k1Ch, k2Ch,
    kEzra, kNeh, kEst, kJob, kPs, kProv, kEcc, kSong, kIs, kJer, kLam, kEz, kDan, kHos,
    kJoel, kAmos, kObad, kJon, kMic, kNah, kHab, kZeph, kHag, kZech, kMal, kMatt, kMark,
    kLuke, kJohn, kActs, kRom, k1Co, k2Co, kGal, kEph, kPhil, kCol, k1Th, k2Th, k1Ti, k2Ti,
    kTitu, kPhle, kHeb, kJame, k1Pe, k2Pe, k1Jo, k2Jo, k3Jo, kJude, kRev};

// Tests the chapter count of each book while compiling. Being consteval, it can't be called at run
// time, and kBooks and the arrays behind it must stay constants for it to read them.
// FillTableWords relies on the result: it writes to the row start plus the chapter without a
// bounds test of its own.
consteval bool EveryBookFitsTheTable() {
  for (const auto& book : kBooks) {
    // A list with fewer than kBibleBookCount names still compiles, its tail filled with empty
    // views, so the empty test catches a book left out of kBooks; one name too many is a compile
    // error anyway. The upper bound is 150 and not 151 because column 0 holds no chapter. Ps just
    // fits: its chapter 150 goes to word 151 * 19 + 150 = 3019, the last of its row, while a 151st
    // would land on word 3020, in the row of Prov.
    if (book.empty() || book.size() > kTableLastChapter) return false;
  }
  return true;
}
// Proves the number of chapters only, not the verse counts. A count above 255 fails to compile
// without this, because braces do not let a constant be narrowed to 8 bits; the largest, 176 for
// Ps 119, fits.
static_assert(EveryBookFitsTheTable());

}  // namespace

// The view points into an array with static storage, so a caller can keep it and has nothing to
// free. Chapter 1 is at index 0, so a caller takes one from the chapter number before indexing, as
// FillTableWords does.
std::span<const std::uint8_t> VerseCounts(int book) {
  // This has to come before the subtraction and the cast: book 0 would become -1 and then a huge
  // unsigned index. An empty view makes a loop over the chapters run zero times, and since no real
  // book is empty, it can't be mistaken for one.
  if (book < 1 || book > kBibleBookCount) return {};
  // Book 43 takes entry 42, kJohn, a view of 21 counts whose element 2 is 36, the verses of
  // chapter 3.
  return kBooks[static_cast<std::size_t>(book - 1)];
}
