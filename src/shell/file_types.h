#pragma once
// Machine extensions registered as file types of the program. The bookkeeping lives in the
// settings store: the document type "Zorvanta.file" and one key "."<ext> per extension (its
// default value the document type, "zvExtNum" its number n) in the classes store;
// "NumExtReg" and "Ext\<n>" (default value: the extension) under the program's key, where
// "Ext\<n>" also keeps that machine's file history. What the desktop needs to open such files
// with the program is written alongside (shell/desktop_files).

#include <string>

#include "model/texts.h"
#include "shell/desktop_files.h"
#include "shell/registry.h"

namespace zv {

inline constexpr const char* kDocumentType = "Zorvanta.file";

// First run: the document type in the classes store and the program's desktop entry.
void RegisterDocumentType(SettingsStore& store, const std::string& program,
                          const DesktopFolders& f);

// "NumExtReg" as a number; missing, negative or not a number counts as 0.
int RegisteredCount(SettingsStore& store);
// The extension registered as number n ("" when there is none).
std::string RegisteredExtension(SettingsStore& store, int n);

struct ExtensionCheck {
  int number = 0;               // the extension's registration number; 0 = not registered
  bool offerAssociate = false;  // no program opens these files: offer to associate them
  bool takenOver = false;       // the desktop already opened them with this program; now
                                // registered under number
};
// Looks at the loaded machine's extension. A desktop default that names this program is taken
// over (registered) without asking.
ExtensionCheck CheckExtension(SettingsStore& store, const std::string& ext, const DesktopFolders& f,
                              const Texts& texts);

// The program that opens files of the extension when it is not this one; "" when none does.
std::string OtherOwner(SettingsStore& store, const std::string& ext, const DesktopFolders& f);

struct Registration {
  int number = 0;
  std::string why;  // why the desktop could not be told, in the texts' language; "" when it was
};
// Registers the extension under the next number and associates it on the desktop.
Registration RegisterExtension(SettingsStore& store, const std::string& ext,
                               const DesktopFolders& f, const Texts& texts);

// Removes registration n. The later ones move down by one with everything their keys hold
// (the histories too) and their "zvExtNum" follows, so every machine keeps its history.
// Returns the extension removed ("" when n was not registered).
std::string UnregisterExtension(SettingsStore& store, int n, const DesktopFolders& f,
                                const Texts& texts);

// The menu captions of Option > Regist Extention.
std::string AssociateCaption(const Texts& texts, const std::string& ext);
std::string RemoveCaption(const Texts& texts, const std::string& ext);

}  // namespace zv
