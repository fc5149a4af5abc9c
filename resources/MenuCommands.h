#pragma once

// Command numbers of the main window's menu "COMMANDS" (Exit is the standard CM_EXIT).
inline constexpr unsigned kCommandOpen = 201;
inline constexpr unsigned kCommandSave = 202;
inline constexpr unsigned kCommandSaveAs = 203;
inline constexpr unsigned kCommandPrint = 204;
inline constexpr unsigned kCommandNew = 205;
inline constexpr unsigned kCommandReopenList = 301;
inline constexpr unsigned kCommandRestoreBackup = 302;
inline constexpr unsigned kCommandValidateReferences = 303;
inline constexpr unsigned kCommandRefreshReferenceTable = 304;
inline constexpr unsigned kCommandQuizSets = 305;
inline constexpr unsigned kCommandShowVerseText = 306;
inline constexpr unsigned kCommandHelp = 401;
inline constexpr unsigned kCommandAbout = 402;
