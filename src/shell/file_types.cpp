/*
 * Keeps the numbered list of registered machine extensions in the settings store and mirrors each
 * change on the desktop through desktop_files. RegisterExtension appends at count+1, while
 * UnregisterExtension removes one number and shifts the later ones down. Both keep the class key's
 * zvExtNum, the Ext\<n> key and NumExtReg agreeing. CheckExtension trusts a registration only when
 * all three agree; otherwise it takes over a desktop default that already names this program, or
 * decides whether to offer association.
 */
#include "shell/file_types.h"

#include <charconv>

namespace zv {
namespace {

constexpr RegRoot kClasses = RegRoot::ClassesRoot;
constexpr RegRoot kUser = RegRoot::CurrentUser;

// The document type's stored description ("<program name> file" in half-width katakana) and
// its open verb ("open with <program name>"): values of the classes store, written as the
// program has always written them whatever the language of the texts, so in UTF-8 bytes.
constexpr const char* kDocumentTypeValue =
    "\xE3\x80\x8C\xE3\x81\x9E\xE3\x82\x8B\xE3\x81\xB0\xE3\x82\x93\xE3\x81\x9F"
    "\xE5\x90\x9B\xE3\x80\x8D\xEF\xBE\x8C\xEF\xBD\xA7\xEF\xBD\xB2\xEF\xBE\x99";
constexpr const char* kOpenVerbValue =
    "\xE3\x80\x8C\xE3\x81\x9E\xE3\x82\x8B\xE3\x81\xB0\xE3\x82\x93\xE3\x81\x9F"
    "\xE5\x90\x9B\xE3\x80\x8D\xE3\x81\xA7\xE9\x96\x8B\xE3\x81\x8F";

std::string ExtKey(int n) { return std::string(kProgramKey) + "\\Ext\\" + std::to_string(n); }
std::string ClassKey(const std::string& ext) { return "." + ext; }

// A whole number written as text; nothing for anything else.
int NumberOr0(const std::string& text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // Only text consumed whole and above zero counts: "12" gives 12, while "12a", "-3", "0", "" and
  // a value too large for int (from_chars reports out of range) all give 0.
  return ec == std::errc() && end == text.data() + text.size() && n > 0 ? n : 0;
}

void SetCount(SettingsStore& store, int n) {
  store.RegWriteText(kUser, kProgramKey, "NumExtReg", std::to_string(n));
}

// Makes key "Ext\<to>" hold exactly what "Ext\<from>" holds.
void MoveExtKey(SettingsStore& store, int from, int to) {
  // The values are read before any key is deleted, and the target is emptied first so values it
  // held before do not mix with the moved ones; the source key goes last.
  const std::vector<RegValue> values = store.RegReadValues(kUser, ExtKey(from));
  store.RegDeleteKey(kUser, ExtKey(to));
  store.RegWriteTexts(kUser, ExtKey(to), values);
  store.RegDeleteKey(kUser, ExtKey(from));
}

}  // namespace

void RegisterDocumentType(SettingsStore& store, const std::string& program,
                          const DesktopFolders& f) {
  const std::string type = kDocumentType;
  store.RegWriteText(kClasses, type, "", kDocumentTypeValue);
  store.RegWriteText(kClasses, type + "\\DefaultIcon", "", program + ",1");
  store.RegWriteText(kClasses, type + "\\Shell\\open", "", kOpenVerbValue);
  // Both the program and %1 are quoted so paths holding blanks reach the program as single
  // arguments.
  store.RegWriteText(kClasses, type + "\\Shell\\open\\command", "", "\"" + program + "\" \"%1\"");
  WriteDesktopEntry(f, program);
}

int RegisteredCount(SettingsStore& store) {
  return NumberOr0(store.RegReadText(kUser, kProgramKey, "NumExtReg"));
}

std::string RegisteredExtension(SettingsStore& store, int n) {
  return store.RegReadText(kUser, ExtKey(n), "");
}

std::string OtherOwner(SettingsStore& store, const std::string& ext, const DesktopFolders& f) {
  const std::string owner = store.RegReadText(kClasses, ClassKey(ext), "");
  // An owner equal to kDocumentType is this program's own class, so only another value ends the
  // search here; otherwise the desktop's default decides, and our own desktop entry counts as
  // none.
  if (!owner.empty() && owner != kDocumentType) return owner;
  const std::string app = DefaultApplicationFor(f, MimeTypeOfExtension(ext));
  return app == kDesktopEntryName ? std::string() : app;
}

ExtensionCheck CheckExtension(SettingsStore& store, const std::string& ext, const DesktopFolders& f,
                              const Texts& texts) {
  ExtensionCheck check;
  const int number = NumberOr0(store.RegReadText(kClasses, ClassKey(ext), "zvExtNum"));
  // A stored number is believed only when it lies within 1..NumExtReg and Ext\<number> names the
  // same extension; zvExtNum "3" with NumExtReg at 2, for example, falls through as unregistered.
  if (number > 0 && number <= RegisteredCount(store) && RegisteredExtension(store, number) == ext) {
    check.number = number;
    return check;
  }
  if (!IsAssociableExtension(ext)) return check;
  // The desktop already opens these files with us, so the registration is made without asking and
  // reported through takenOver.
  if (DefaultApplicationFor(f, MimeTypeOfExtension(ext)) == kDesktopEntryName) {
    check.number = RegisterExtension(store, ext, f, texts).number;
    check.takenOver = true;
    return check;
  }
  check.offerAssociate = OtherOwner(store, ext, f).empty();
  return check;
}

Registration RegisterExtension(SettingsStore& store, const std::string& ext,
                               const DesktopFolders& f, const Texts& texts) {
  Registration r;
  // With two extensions registered, the new one becomes 3; the class key gets its default value
  // and its number in one write.
  r.number = RegisteredCount(store) + 1;
  store.RegWriteTexts(kClasses, ClassKey(ext),
                      {{"", kDocumentType}, {"zvExtNum", std::to_string(r.number)}});
  store.RegWriteText(kUser, ExtKey(r.number), "", ext);
  SetCount(store, r.number);
  r.why = AssociateExtension(f, ext, texts);
  return r;
}

std::string UnregisterExtension(SettingsStore& store, int n, const DesktopFolders& f,
                                const Texts& texts) {
  const int count = RegisteredCount(store);
  if (n < 1 || n > count) return {};
  const std::string ext = RegisteredExtension(store, n);
  if (!ext.empty()) {
    store.RegDeleteKey(kClasses, ClassKey(ext));
    DissociateExtension(f, ext, texts);
  }
  store.RegDeleteKey(kUser, ExtKey(n));
  // With count 4 and n 2, Ext\3 moves to Ext\2 and Ext\4 to Ext\3, MoveExtKey deleting each
  // source. The moved extensions' zvExtNum become 2 and 3, and NumExtReg becomes 3.
  for (int j = n; j < count; ++j) {
    MoveExtKey(store, j + 1, j);
    const std::string moved = RegisteredExtension(store, j);
    if (!moved.empty())
      store.RegWriteText(kClasses, ClassKey(moved), "zvExtNum", std::to_string(j));
  }
  SetCount(store, count - 1);
  return ext;
}

std::string AssociateCaption(const Texts& texts, const std::string& ext) {
  return texts(TextKey::AssociateItem, {ext});
}

std::string RemoveCaption(const Texts& texts, const std::string& ext) {
  return texts(TextKey::RemoveAssociationItem, {ext});
}

}  // namespace zv
