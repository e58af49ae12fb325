/*
 * Turns each state enum into its upper-case word and back, through one fixed table of value and
 * word pairs per enum. ToText and FromText search the same table, so a word read back gives the
 * value it was written from. None maps to and from the empty word in every table. Both directions
 * are linear searches over at most 17 pairs.
 */
#include "model/state_words.h"

#include <array>
#include <utility>

namespace zv {
namespace {

// N is given by hand; a larger N than the entries would fill the rest with pairs of the enum's
// zero value, None here, and the empty word.
template <typename E, std::size_t N>
using WordTable = std::array<std::pair<E, std::string_view>, N>;

// Each Caller value needs its own entry, because a value left out would show as the empty word and
// could not be read back.
constexpr WordTable<Caller, 17> kCallerWords{{
    {Caller::None, ""},
    {Caller::Form1, "FORM1"},
    {Caller::Form1Timer, "FORM1_TIMER"},
    {Caller::Form2Load, "FORM2_LOAD"},
    {Caller::Form3, "FORM3"},
    {Caller::Form3_2, "FORM3_2"},
    {Caller::Form4Ok, "FORM4_OK"},
    {Caller::Module1, "MODULE1"},
    {Caller::Init, "INIT"},
    {Caller::HScroll, "HSCROLL"},
    {Caller::OLessC, "O<C"},
    {Caller::Read2, "READ2"},
    {Caller::Original, "ORIGINAL"},
    {Caller::Quick, "QUICK"},
    {Caller::CloseOpen, "CLOSE_OPEN"},
    {Caller::Comb, "COMB"},
    {Caller::Or, "OR"},
}};

constexpr WordTable<Mode, 10> kModeWords{{
    {Mode::None, ""},
    {Mode::Basing, "BASING"},
    {Mode::Change, "CHANGE"},
    {Mode::Rpm, "RPM"},
    {Mode::Speed, "SPEED"},
    {Mode::Data, "DATA"},
    {Mode::List, "LIST"},
    {Mode::Qr, "QR"},
    {Mode::Ref, "REF"},
    {Mode::RefQr, "REF_QR"},
}};

constexpr WordTable<PendingAction, 4> kPendingWords{{
    {PendingAction::None, ""},
    {PendingAction::ChangeLoad, "CHANGE_LOAD"},
    {PendingAction::ChangeLoad2, "CHANGE_LOAD2"},
    {PendingAction::Endding, "ENDDING"},
}};

// "YES" and "NO" also stand in kYesNoWords, but each table is searched only for its own type, so
// the same word gives Changed::Yes here and YesNo::Yes there.
constexpr WordTable<Changed, 5> kChangedWords{{
    {Changed::None, ""},
    {Changed::Zero, "0"},
    {Changed::One, "1"},
    {Changed::Yes, "YES"},
    {Changed::No, "NO"},
}};

constexpr WordTable<YesNo, 3> kYesNoWords{{
    {YesNo::None, ""},
    {YesNo::Yes, "YES"},
    {YesNo::No, "NO"},
}};

constexpr WordTable<Result, 11> kResultWords{{
    {Result::None, ""},
    {Result::Ok, "OK"},
    {Result::Ng, "NG"},
    {Result::Data, "DATA"},
    {Result::Another, "ANOTHER"},
    {Result::AnotherList, "ANOTHER_LIST"},
    {Result::Diff, "DIFF"},
    {Result::Cancel, "CANCEL"},
    {Result::FullAuto, "FULLAUTO"},
    {Result::NoPlan, "NO_PLAN"},
    {Result::Over, "OVER"},
}};

template <typename E, std::size_t N>
std::string_view Lookup(const WordTable<E, N>& table, E value) {
  // A value with no entry gives the empty word, the same as None.
  for (const auto& [e, word] : table) {
    if (e == value) return word;
  }
  return {};
}

template <typename E, std::size_t N>
std::optional<E> Find(const WordTable<E, N>& table, std::string_view word) {
  // Comparison is exact and case-sensitive, so "ok" finds nothing, and the empty word finds None
  // because that pair comes first.
  for (const auto& [e, w] : table) {
    if (w == word) return e;
  }
  return std::nullopt;
}

}  // namespace

std::string_view ToText(Caller v) { return Lookup(kCallerWords, v); }
std::string_view ToText(Mode v) { return Lookup(kModeWords, v); }
std::string_view ToText(PendingAction v) { return Lookup(kPendingWords, v); }
std::string_view ToText(Changed v) { return Lookup(kChangedWords, v); }
std::string_view ToText(YesNo v) { return Lookup(kYesNoWords, v); }
std::string_view ToText(Result v) { return Lookup(kResultWords, v); }

template <>
std::optional<Caller> FromText<Caller>(std::string_view w) {
  return Find(kCallerWords, w);
}
template <>
std::optional<Mode> FromText<Mode>(std::string_view w) {
  return Find(kModeWords, w);
}
template <>
std::optional<PendingAction> FromText<PendingAction>(std::string_view w) {
  return Find(kPendingWords, w);
}
template <>
std::optional<Changed> FromText<Changed>(std::string_view w) {
  return Find(kChangedWords, w);
}
template <>
std::optional<YesNo> FromText<YesNo>(std::string_view w) {
  return Find(kYesNoWords, w);
}
template <>
std::optional<Result> FromText<Result>(std::string_view w) {
  return Find(kResultWords, w);
}

}  // namespace zv
