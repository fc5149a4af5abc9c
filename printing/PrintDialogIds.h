/*
 * Numbers that tie the print dialog's code to its controls, running from 601 to 612 without a
 * repeat.
 */
#pragma once

// Controls of the print request dialog.
inline constexpr int kPrintAllRadio = 601;
inline constexpr int kPrintRangeRadio = 602;
inline constexpr int kFirstPositionBox = 603;
inline constexpr int kThruText = 604;
inline constexpr int kLastPositionBox = 605;
inline constexpr int kStyleKeyRadio = 606;
inline constexpr int kStyleQuestionOnlyRadio = 607;
// OK does not query this radio: the test format is what remains when neither other style is
// checked.
inline constexpr int kStyleTestRadio = 608;
inline constexpr int kQuestionsPrintedFrame = 609;
inline constexpr int kPrintStyleFrame = 610;
inline constexpr int kPrintOkButton = 611;
inline constexpr int kPrintSetupButton = 612;
