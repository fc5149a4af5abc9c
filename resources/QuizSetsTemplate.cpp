#include "resources/ProgramResources.h"

#include "quizsets/QuizSetsIds.h"
#include "windowing/StandardIds.h"

namespace {

constexpr unsigned kTab = WS_TABSTOP;
constexpr unsigned kBox = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | kTab;
constexpr unsigned kBookList = CBS_DROPDOWNLIST | WS_VSCROLL | kTab;

constexpr ControlTemplate kControls[] = {
    {kMaterialFrame, ControlKind::GroupFrame, "Material", 7, 4, 175, 60, WS_GROUP},
    {kWholeBankCheck, ControlKind::CheckBox, "&Whole bank", 13, 16, 80, 10, kTab},
    {kFromBookText, ControlKind::StaticText, "&From", 13, 32, 24, 8, 0},
    {kFromBookCombo, ControlKind::ComboBox, "", 40, 30, 40, 100, kBookList},
    {kFromChapterText, ControlKind::StaticText, "C&hapter", 90, 32, 34, 8, 0},
    {kFromChapterBox, ControlKind::Edit, "", 128, 30, 28, 12, kBox},
    {kToBookText, ControlKind::StaticText, "T&o", 13, 47, 24, 8, 0},
    {kToBookCombo, ControlKind::ComboBox, "", 40, 45, 40, 100, kBookList},
    {kToChapterText, ControlKind::StaticText, "Chapte&r", 90, 47, 34, 8, 0},
    {kToChapterBox, ControlKind::Edit, "", 128, 45, 28, 12, kBox},
    {kSetsText, ControlKind::StaticText, "&Sets", 7, 72, 76, 8, WS_GROUP},
    {kSetsBox, ControlKind::Edit, "", 86, 70, 30, 12, kBox},
    {kSetSizeText, ControlKind::StaticText, "&Questions per set", 7, 87, 76, 8, 0},
    {kSetSizeBox, ControlKind::Edit, "", 86, 85, 30, 12, kBox},
    {kAlternatesText, ControlKind::StaticText, "&Alternates", 7, 102, 76, 8, 0},
    {kAlternatesBox, ControlKind::Edit, "", 86, 100, 30, 12, kBox},
    {kLevelsFrame, ControlKind::GroupFrame, "Levels", 7, 116, 175, 46, WS_GROUP},
    {kSingleText, ControlKind::StaticText, "S&ingle", 13, 130, 36, 8, 0},
    {kSingleBox, ControlKind::Edit, "", 52, 128, 28, 12, kBox},
    {kDoubleText, ControlKind::StaticText, "&Double", 92, 130, 44, 8, 0},
    {kDoubleBox, ControlKind::Edit, "", 140, 128, 28, 12, kBox},
    {kTripleText, ControlKind::StaticText, "&Triple", 13, 145, 36, 8, 0},
    {kTripleBox, ControlKind::Edit, "", 52, 143, 28, 12, kBox},
    {kHomeRunText, ControlKind::StaticText, "Home R&un", 92, 145, 44, 8, 0},
    {kHomeRunBox, ControlKind::Edit, "", 140, 143, 28, 12, kBox},
    {kReuseCheck, ControlKind::CheckBox, "A&llow a question in more than one set", 7, 168, 175, 10,
     kTab | WS_GROUP},
    {kSeedText, ControlKind::StaticText, "S&eed", 7, 186, 30, 8, 0},
    {kSeedBox, ControlKind::Edit, "", 86, 184, 70, 12, kBox},
    {kQuizPrintButton, ControlKind::DefaultPushButton, "&Print", 192, 8, 52, 14, kTab | WS_GROUP},
    {kSaveSetsButton, ControlKind::PushButton, "Sa&ve Sets...", 192, 28, 52, 14, kTab},
    {IDCANCEL, ControlKind::PushButton, "&Close", 192, 48, 52, 14, kTab},
};

}  // namespace

const DialogTemplate kQuizSetsTemplate{
    "QUIZSETS", "Quiz Sets", 20, 20, 252, 204,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, kControls};
