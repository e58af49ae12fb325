#include "shell/file_types.h"

#include <charconv>

#include "shell/registry.h"

namespace zv {
namespace {

constexpr RegRoot kClasses = RegRoot::ClassesRoot;
constexpr RegRoot kUser = RegRoot::CurrentUser;

std::string ExtKey(int n) { return std::string(kProgramKey) + "\\Ext\\" + std::to_string(n); }
std::string ClassKey(const std::string& ext) { return "." + ext; }

// A whole number written as text; nothing for anything else.
int NumberOr0(const std::string& text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() && n > 0 ? n : 0;
}

void SetCount(int n) { RegWriteText(kUser, kProgramKey, "NumExtReg", std::to_string(n)); }

// Makes key "Ext\<to>" hold exactly what "Ext\<from>" holds.
void MoveExtKey(int from, int to) {
  const std::vector<RegValue> values = RegReadValues(kUser, ExtKey(from));
  RegDeleteKey(kUser, ExtKey(to));
  RegWriteTexts(kUser, ExtKey(to), values);
  RegDeleteKey(kUser, ExtKey(from));
}

}  // namespace

void RegisterDocumentType(const std::string& program, const DesktopFolders& f) {
  const std::string type = kDocumentType;
  RegWriteText(kClasses, type, "", "「ぞるばんた君」ﾌｧｲﾙ");
  RegWriteText(kClasses, type + "\\DefaultIcon", "", program + ",1");
  RegWriteText(kClasses, type + "\\Shell\\open", "", "「ぞるばんた君」で開く");
  RegWriteText(kClasses, type + "\\Shell\\open\\command", "", "\"" + program + "\" \"%1\"");
  WriteDesktopEntry(f, program);
}

int RegisteredCount() { return NumberOr0(RegReadText(kUser, kProgramKey, "NumExtReg")); }

std::string RegisteredExtension(int n) { return RegReadText(kUser, ExtKey(n), ""); }

std::string OtherOwner(const std::string& ext, const DesktopFolders& f) {
  const std::string owner = RegReadText(kClasses, ClassKey(ext), "");
  if (!owner.empty() && owner != kDocumentType) return owner;
  const std::string app = DefaultApplicationFor(f, MimeTypeOfExtension(ext));
  return app == kDesktopEntryName ? std::string() : app;
}

ExtensionCheck CheckExtension(const std::string& ext, const DesktopFolders& f) {
  ExtensionCheck check;
  const int number = NumberOr0(RegReadText(kClasses, ClassKey(ext), "zvExtNum"));
  if (number > 0 && number <= RegisteredCount() && RegisteredExtension(number) == ext) {
    check.number = number;
    return check;
  }
  if (!IsAssociableExtension(ext)) return check;
  if (DefaultApplicationFor(f, MimeTypeOfExtension(ext)) == kDesktopEntryName) {
    check.number = RegisterExtension(ext, f).number;
    check.takenOver = true;
    return check;
  }
  check.offerAssociate = OtherOwner(ext, f).empty();
  return check;
}

Registration RegisterExtension(const std::string& ext, const DesktopFolders& f) {
  Registration r;
  r.number = RegisteredCount() + 1;
  RegWriteTexts(kClasses, ClassKey(ext),
                {{"", kDocumentType}, {"zvExtNum", std::to_string(r.number)}});
  RegWriteText(kUser, ExtKey(r.number), "", ext);
  SetCount(r.number);
  r.why = AssociateExtension(f, ext);
  return r;
}

std::string UnregisterExtension(int n, const DesktopFolders& f) {
  const int count = RegisteredCount();
  if (n < 1 || n > count) return {};
  const std::string ext = RegisteredExtension(n);
  if (!ext.empty()) {
    RegDeleteKey(kClasses, ClassKey(ext));
    DissociateExtension(f, ext);
  }
  RegDeleteKey(kUser, ExtKey(n));
  for (int j = n; j < count; ++j) {
    MoveExtKey(j + 1, j);
    const std::string moved = RegisteredExtension(j);
    if (!moved.empty()) RegWriteText(kClasses, ClassKey(moved), "zvExtNum", std::to_string(j));
  }
  SetCount(count - 1);
  return ext;
}

std::string AssociateCaption(const std::string& ext, bool english) {
  return english ? "." + ext + " - open with Zorvanta"
                 : "." + ext + " を「ぞるばんた君」に関連づける";
}

std::string RemoveCaption(const std::string& ext, bool english) {
  return english ? "." + ext + " - no longer open with Zorvanta"
                 : "." + ext + " を関連づけから除外する";
}

}  // namespace zv
