/*
 * Reads the tooth-count records of a combination file and keeps only those whose option label
 * matches the gear option selected in the model. Each record starts with a gear number. When the
 * machine shares one main-shaft wheel for 3rd and 4th gear, a gear-3 record carries six more
 * fields; every other record carries three. A bad gear number or a short record returns what was
 * found so far, with complete left false.
 */
#include "formats/combination_file.h"

#include <algorithm>

#include "formats/file_bytes.h"
#include "formats/item_reader.h"
#include "formats/number_text.h"
#include "model/text_case.h"

namespace zv {
namespace {

constexpr std::size_t kMaxCombinationFileBytes = 1024 * 1024;

const std::string& PlanLabel(const Model& m, int g) { return m.GearCode[g][m.GearSel[g]]; }

}  // namespace

bool HasSeparateThirdFourth(const Model& m) {
  return !m.MachineKey.empty() &&
         LowerAscii(m.Separate34).find(LowerAscii(m.MachineKey)) != std::string::npos;
}

CombinationValues ReadCombinationFile(const Model& m, const std::filesystem::path& path,
                                      LegacyEncoding legacy) {
  CombinationValues v;
  v.sharedThirdFourth = !HasSeparateThirdFourth(m);
  const auto file = ReadFileBytes(path, kMaxCombinationFileBytes);
  if (!file.ok()) return v;
  ItemReader in(DecodeToUtf8(file.bytes, legacy));
  auto fields = [&](int n, std::string* out) {
    for (int i = 0; i < n; ++i) {
      auto item = in.ReadItem();
      if (!item) return false;
      out[i] = *item;
    }
    return true;
  };
  while (!in.AtEnd()) {
    std::string head;
    if (!fields(1, &head)) break;
    if (head.empty() && in.AtEnd()) break;  // the line end after the last record
    const auto gear = ParseInt16(head);
    if (!gear || *gear < 1 || *gear > kGearCount) return v;
    if (v.sharedThirdFourth && *gear == 3) {
      std::string p[6];
      if (!fields(6, p)) return v;
      if (p[0] == PlanLabel(m, 3) && p[2] == PlanLabel(m, 4)) {
        v.main[3] = p[3];
        v.count[3] = p[4];
        v.count[4] = p[5];
        const int length = std::max<int>(1, static_cast<int>(p[3].size()));
        // The point size shrinks with the text's length and is capped at 11: "24/25" (5
        // characters) gives 90/5+1 = 19, capped to 11, while a 10-character text gives 10.
        v.sharedMainFontSize = std::min(90 / length + 1, 11);
      }
      continue;
    }
    std::string q[3];
    if (!fields(3, q)) return v;
    if (q[0] == PlanLabel(m, *gear)) {
      v.main[*gear] = q[1];
      v.count[*gear] = q[2];
    }
  }
  v.complete = true;
  return v;
}

}  // namespace zv
