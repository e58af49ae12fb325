#pragma once
// Which language a window speaks: every text a user reads on it, gathered from its visible
// widgets (window title, labels, buttons, group boxes, the items of combo boxes, table
// headings, tooltips and the names a screen reader gives), and the check a session makes of
// them: in Japanese no text may be English only, in English no text may hold Japanese.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <vector>

#include "model/texts.h"
#include "shell/messages.h"

namespace zv::test {

// Kana, CJK symbols and ideographs, and the full-width forms.
inline bool HasJapanese(const QString& s) {
  for (const QChar c : s) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}

// A Latin word: a letter, then letters and digits. One with a digit is data (a machine's name
// "ZO4", a file's extension), one of a single letter a symbol.
inline const QRegularExpression& LatinWord() {
  static const QRegularExpression kWord(QStringLiteral("\\b[A-Za-z][A-Za-z0-9]*\\b"));
  return kWord;
}

// The words of every Japanese text of the catalogue: "FULL AUTO", "km/h", "rpm" and the like
// are the program's words in both languages.
inline const QSet<QString>& JapaneseWords() {
  static const QSet<QString> kWords = [] {
    QSet<QString> words;
    const QRegularExpression& word = LatinWord();
    for (int i = 0; i < kTextCount; ++i) {
      const QString ja = QString::fromUtf8(CatalogueOf(static_cast<TextKey>(i)).japanese);
      for (auto it = word.globalMatch(ja); it.hasNext();) words.insert(it.next().captured());
    }
    return words;
  }();
  return kWords;
}

// A text a reader of Japanese alone cannot read: a word of letters that no Japanese text of
// the catalogue uses. File patterns ("*.RAT") are data.
inline bool EnglishOnly(QString s) {
  s.remove(QRegularExpression(QStringLiteral("\\*\\.[A-Za-z0-9*]+")));
  for (auto it = LatinWord().globalMatch(s); it.hasNext();) {
    const QString w = it.next().captured();
    const bool data = w.size() < 2 || w.contains(QRegularExpression(QStringLiteral("[0-9]")));
    if (!data && !JapaneseWords().contains(w)) return true;
  }
  return false;
}

// The texts of this run in the language named as the Language setting is ("JP", "ENGLISH"),
// as start-up fills them.
inline void UseLanguage(Model& m, const char* language) {
  m.Language = language;
  m.JapanLocale = m.Language == "JP" ? 1 : 0;
  LoadMessages(m);
}

struct ShownText {
  QString where;  // the widget's object name and what of it
  QString text;
};

// What a window shows. data: object names of widgets whose text, items and tooltip are data
// (file names, folders, figures, setting values); what a screen reader calls them is checked
// all the same.
inline std::vector<ShownText> ShownTexts(const QWidget& window, const QSet<QString>& data = {}) {
  std::vector<ShownText> out;
  const auto add = [&out](const QWidget* w, const char* what, QString text) {
    text.remove(QLatin1Char('&'));  // mnemonics
    if (!text.trimmed().isEmpty()) {
      out.push_back({w->objectName() + QLatin1Char(' ') + QLatin1String(what), text});
    }
  };
  add(&window, "title", window.windowTitle());
  QList<const QWidget*> widgets{&window};
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    // Dialogs the window owns are windows of their own.
    if (w->window() == window.window() && w->isVisibleTo(&window)) widgets << w;
  }
  // The menus: every action the window offers.
  for (const QAction* a : window.findChildren<QAction*>()) {
    const auto* owner = qobject_cast<const QWidget*>(a->parent());
    if (!a->isVisible() || a->isSeparator() ||
        (owner != nullptr && owner->window() != window.window()))
      continue;
    add(&window, "menu", a->text());
    add(&window, "menu tooltip", a->toolTip());
  }
  for (const QWidget* w : widgets) {
    add(w, "accessible name", w->accessibleName());
    if (data.contains(w->objectName())) continue;
    add(w, "tooltip", w->toolTip());
    if (const auto* label = qobject_cast<const QLabel*>(w)) add(w, "text", label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      add(w, "text", button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) add(w, "title", group->title());
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) add(w, "item", combo->itemText(i));
    }
    if (const auto* table = qobject_cast<const QTableView*>(w);
        table != nullptr && table->model() != nullptr && table->horizontalHeader()->isVisible()) {
      for (int i = 0; i < table->model()->columnCount(); ++i) {
        add(w, "heading", table->model()->headerData(i, Qt::Horizontal).toString());
      }
    }
  }
  return out;
}

// Checks every text the window shows against the language of its texts; terms are texts that
// are the same in both languages (gear names, units). Returns how many texts were checked.
inline int ExpectSpeaks(const QWidget& window, const Texts& texts, const QSet<QString>& data = {},
                        const QStringList& terms = {}) {
  int checked = 0;
  for (const ShownText& t : ShownTexts(window, data)) {
    if (terms.contains(t.text)) continue;
    ++checked;
    if (texts.Japanese()) {
      EXPECT_FALSE(EnglishOnly(t.text)) << t.where.toStdString() << ": " << t.text.toStdString();
    } else {
      EXPECT_FALSE(HasJapanese(t.text)) << t.where.toStdString() << ": " << t.text.toStdString();
    }
  }
  return checked;
}

}  // namespace zv::test
