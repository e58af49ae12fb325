#pragma once
// The program's message texts, Msg(0..27), in Japanese, in English or from a caption file.
// Every message box, dialog title and message-panel text comes from this table; the
// windows compare texts with its entries, so it is the one source of them.

#include <array>
#include <string>

#include "model/model.h"

namespace zv {

inline constexpr int kMessageCount = 28;

// Indices of the messages the program refers to by meaning.
enum MsgId : int {
  kMsgLoadListTitle = 0,
  kMsgLoadDataTitle = 1,
  kMsgSaveTitle = 2,
  kMsgDeleteTitle = 3,
  kMsgQuickRatioTitle = 4,
  kMsgUnknownFileType = 5,
  kMsgMachineChange = 6,
  kMsgOverwrite = 7,
  kMsgReservedFile = 8,
  kMsgSelectQuickRatio = 9,
  kMsgCalculating = 10,
  kMsgDone = 11,
  kMsgDataNotCorrect = 12,
  kMsgNoCombination = 13,
  kMsgChangedQuit = 14,
  kMsgChangedLoad = 15,
  kMsgChangedLoad2 = 16,
  kMsgRecalcBySpeed = 17,
  kMsgRecalcFullAuto = 18,
  kMsgSaveAndQuit = 19,
  kMsgSaveAndLoad = 20,
  kMsgReadMissionPlan = 21,
  kMsgReinputRequest = 22,
  kMsgNotSaveQuit = 23,
  kMsgNotSaveLoad = 24,
  kMsgFileNotExist = 25,
  kMsgReferenceTitle = 26,
  kMsgSelectReference = 27,
};

const std::array<const char*, kMessageCount>& EnglishMessages();
const std::array<const char*, kMessageCount>& JapaneseMessages();

// Fills m.Msg from m.Language: "JP" Japanese, "ENGLISH" English, any other name the caption
// file <Language>.CAP in m.AppPath (line 1 ProductName, line 2 ChangedSuffix, lines 3..30
// the messages; a shorter file keeps the built-in texts for the lines it lacks). Without
// that file the language becomes "JP" on a Japanese system, else "ENGLISH", and the return
// value says why the caption file could not be read (empty when it was, or was not needed).
std::string LoadMessages(Model& m);

}  // namespace zv
