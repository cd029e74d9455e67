/*
 * Converts the journal to and from its "key = value" text. FormatJournalText writes a heading, one
 * numbered section for each area, species, gun and dog, then the best bag and the kept hunts.
 * ParseJournalText feeds each line to a Reader, which tracks the current section and its keys and
 * fills a Journal. The Reader rejects the whole text on the first line it cannot take.
 * Reader::Finish then requires every hunt section to name a date, area, dog and gun, and appends
 * the hunts in section-number order. Writing clamps counts and leaves out hunts the reader would
 * refuse.
 */
#include "state/JournalText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

// This text has the form IsJournalDate accepts, so a hunt stamped with it when the local time text
// is malformed is still written and read back.
const char* const kJournalNoDate = "0000-00-00 00:00";

namespace {

// The longest count the file may hold: kJournalMostCount has 13 digits.
constexpr size_t kMostDigits = 13;

// Every line begins with '#', so the reader skips the heading as comments.
constexpr const char* kHeading =
    "# Thistlebrook hunting journal: the records of every hunt, kept by the game.\n"
    "# One \"key = value\" a line. A line the game cannot read has the whole file\n"
    "# set aside as journal.txt.bad and the journal started anew.\n";

// ---- Writing ----------------------------------------------------------------

// Counts are kept within what reading takes, so a written file always reads
// back.
void PutLine(std::string& text, std::string_view key, int64_t value) {
  // Values are held to 0..kJournalMostCount, the range NumberIn accepts: -5 is written as 0.
  const int64_t kept = std::clamp<int64_t>(value, 0, kJournalMostCount);
  text.append(key).append(" = ").append(std::to_string(kept)).append("\n");
}

void PutSection(std::string& text, const std::string& comment, const std::string& section) {
  // Writes a blank line, a comment naming the entry for a person, then the bracketed name the
  // reader parses, e.g. "# Prairie" then "[area 3]".
  text.append("\n# ").append(comment).append("\n[").append(section).append("]\n");
}

void PutHunt(std::string& text, const JournalHunt& hunt) {
  // The date is written as text without checking; callers pass only hunts that Recordable has
  // checked.
  text.append("date = ").append(hunt.Date).append("\n");
  PutLine(text, "area", hunt.Area);
  PutLine(text, "dog", hunt.Dog);
  PutLine(text, "gun", hunt.Gun);
  PutLine(text, "seconds afield", hunt.SecondsAfield);
  PutLine(text, "shots fired", hunt.ShotsFired);
  PutLine(text, "coveys found", hunt.CoveysFound);
  for (int species = 0; species < kJournalSpecies; ++species) {
    const int64_t bagged = hunt.BirdsBagged[size_t(species)];
    // Zero bags are left out; the reader leaves an absent species at zero, so the hunt reads back
    // unchanged. Keys look like "species 7 bagged".
    if (bagged != 0) PutLine(text, "species " + std::to_string(species) + " bagged", bagged);
  }
}

// A hunt the file can hold: a date of the usual form and choices in range.
// Only those are written, so a written file always reads back.
bool Recordable(const JournalHunt& hunt) {
  // The name functions return "" for numbers out of range, so an empty first character marks a
  // choice the reader would refuse.
  return IsJournalDate(hunt.Date) && *AreaName(hunt.Area) != '\0' && *DogName(hunt.Dog) != '\0' &&
         *GunName(hunt.Gun) != '\0';
}

std::string Numbered(const char* kind, int number) {
  return std::string(kind) + " " + std::to_string(number);
}

// ---- Reading ----------------------------------------------------------------

std::string_view Trimmed(std::string_view text) {
  // Only spaces and tabs are trimmed; Reader::Line removes a trailing carriage return first and
  // refuses any other control character.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A whole number of digits only (no sign, no spaces inside), up to `most`.
std::optional<int64_t> NumberIn(std::string_view text, int64_t most) {
  // The length check keeps more than 13 digits away from from_chars, so the value fits int64_t.
  // Leading zeros count toward the limit, so a 14-digit "00000000000001" is refused.
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The digit loop already ensures from_chars reaches the end; `most` then caps the value, e.g. 3
  // for an area choice.
  if (error != std::errc{} || end != text.data() + text.size() || value > most) {
    return std::nullopt;
  }
  return value;
}

// "word N" with N from first to last: N, or nothing.
std::optional<int> NumberAfter(std::string_view text, std::string_view word, int first, int last) {
  // Needs the word, then exactly one space, then at least one more character. "hunt 3" gives 3;
  // "hunt" and "hunt " give nothing; "hunt  3" fails because NumberIn sees a leading space.
  if (text.size() <= word.size() + 1 || text.substr(0, word.size()) != word ||
      text[word.size()] != ' ') {
    return std::nullopt;
  }
  // Passing `last` as NumberIn's ceiling refuses numbers above range before the int conversion, so
  // the cast cannot overflow.
  const std::optional<int64_t> number = NumberIn(text.substr(word.size() + 1), last);
  if (!number || *number < first) return std::nullopt;
  return int(*number);
}

bool HasControlCharacter(std::string_view line) {
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // Tab is allowed because it may separate a key from its value. Any other byte below 0x20, or
    // DEL, makes the line and so the whole file unreadable. Bytes from 0x80 up pass.
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return true;
  }
  return false;
}

// None is the state before the first section header; a key/value line there is refused.
enum class Kind { None, Area, Species, Gun, Dog, BestBag, Hunt };

class Reader {
 public:
  bool Line(std::string_view line);
  std::optional<Journal> Finish();

 private:
  bool Section(std::string_view name);
  bool Value(std::string_view key, std::string_view value);
  bool AreaValue(AreaJournal& area, std::string_view key, int64_t value);
  bool SpeciesValue(SpeciesJournal& species, std::string_view key, int64_t value);
  bool GunValue(GunJournal& gun, std::string_view key, int64_t value);
  bool DogValue(DogJournal& dog, std::string_view key, int64_t value);
  bool HuntValue(JournalHunt& hunt, std::string_view key, std::string_view value);
  JournalHunt& HuntOfSection();

  Journal journal_;
  // Hunt sections keyed by their number. The map's ordering lets Finish append hunt 1 first,
  // whatever order the sections take in the file.
  std::map<int, JournalHunt> hunts_;
  // Set once a [best bag] header is seen, so Finish checks the best bag only when the file has
  // one.
  bool bestBag_ = false;
  Kind kind_ = Kind::None;
  int number_ = 0;
  // A section may appear only once; a second [gun 2] fails the parse.
  std::set<std::pair<Kind, int>> sections_;
  // std::less<> allows lookup by string_view. Cleared at each header, so a key may appear in
  // different sections but not twice in one.
  std::set<std::string, std::less<>> keys_;  // of the section being read
};

bool Reader::Line(std::string_view line) {
  // Removed before the control-character check so that files with CRLF line ends are read.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (HasControlCharacter(line)) return false;
  line = Trimmed(line);
  if (line.empty() || line.front() == '#') return true;
  if (line.front() == '[') {
    if (line.back() != ']') return false;
    // Spaces inside the brackets are trimmed: "[ area 2 ]" reads as area 2.
    return Section(Trimmed(line.substr(1, line.size() - 2)));
  }
  const size_t equals = line.find('=');
  // Only the first '=' splits the line, so the value may itself hold '='. A key/value line before
  // any section is refused.
  if (equals == std::string_view::npos || kind_ == Kind::None) return false;
  const std::string_view key = Trimmed(line.substr(0, equals));
  // A repeated key within one section fails the whole read rather than letting the later value
  // win.
  if (!keys_.emplace(key).second) return false;
  return Value(key, Trimmed(line.substr(equals + 1)));
}

bool Reader::Section(std::string_view name) {
  keys_.clear();
  if (name == "best bag") {
    kind_ = Kind::BestBag;
    bestBag_ = true;
    // The best bag takes number 0 in sections_; it cannot collide with a hunt because the Kind
    // differs.
    return sections_.emplace(kind_, 0).second;
  }
  // Each word with its accepted range: "species 9" is the last species, and "hunt 21" is refused
  // because at most kJournalHuntsKept hunts are written.
  const std::array<std::tuple<const char*, Kind, int, int>, 5> kinds = {{
      {"area", Kind::Area, 1, kJournalAreas},
      {"species", Kind::Species, 0, kJournalSpecies - 1},
      {"gun", Kind::Gun, 1, kJournalGuns},
      {"dog", Kind::Dog, 1, kJournalDogs},
      {"hunt", Kind::Hunt, 1, kJournalHuntsKept},
  }};
  for (const auto& [word, kind, first, last] : kinds) {
    const std::optional<int> number = NumberAfter(name, word, first, last);
    if (!number) continue;
    kind_ = kind;
    number_ = *number;
    return sections_.emplace(kind_, number_).second;
  }
  // An unknown header such as "[fish 1]" fails the whole read.
  return false;
}

JournalHunt& Reader::HuntOfSection() {
  // operator[] creates the hunt entry on its first key, so a hunt section with no keys adds
  // nothing for Finish to check.
  return kind_ == Kind::BestBag ? journal_.BestBag : hunts_[number_];
}

bool Reader::Value(std::string_view key, std::string_view value) {
  // Best-bag and hunt sections hold a date and choices as well as counts, so HuntValue parses
  // their values instead of NumberIn.
  if (kind_ == Kind::BestBag || kind_ == Kind::Hunt) return HuntValue(HuntOfSection(), key, value);
  const std::optional<int64_t> count = NumberIn(value, kJournalMostCount);
  if (!count) return false;
  // Section has already range-checked number_, so the index is in bounds: species are stored from
  // 0 and the others from 1.
  const size_t index = size_t(number_ - (kind_ == Kind::Species ? 0 : 1));
  switch (kind_) {
    case Kind::Area:
      return AreaValue(journal_.Areas[index], key, *count);
    case Kind::Species:
      return SpeciesValue(journal_.Species[index], key, *count);
    case Kind::Gun:
      return GunValue(journal_.Guns[index], key, *count);
    case Kind::Dog:
      return DogValue(journal_.Dogs[index], key, *count);
    default:
      return false;
  }
}

bool Reader::AreaValue(AreaJournal& area, std::string_view key, int64_t value) {
  if (key == "hunts") {
    area.Hunts = value;
  } else if (key == "seconds afield") {
    area.SecondsAfield = value;
  } else {
    return false;
  }
  return true;
}

bool Reader::SpeciesValue(SpeciesJournal& species, std::string_view key, int64_t value) {
  if (key == "coveys flushed") {
    species.CoveysFlushed = value;
  } else if (key == "birds seen") {
    species.BirdsSeen = value;
  } else if (key == "birds bagged") {
    species.BirdsBagged = value;
  } else {
    return false;
  }
  return true;
}

bool Reader::GunValue(GunJournal& gun, std::string_view key, int64_t value) {
  if (key == "shots fired") {
    gun.ShotsFired = value;
  } else if (key == "birds hit") {
    gun.BirdsHit = value;
  } else {
    return false;
  }
  return true;
}

bool Reader::DogValue(DogJournal& dog, std::string_view key, int64_t value) {
  if (key == "hunts") {
    dog.Hunts = value;
  } else if (key == "coveys found") {
    dog.CoveysFound = value;
  } else if (key == "coveys pointed") {
    dog.CoveysPointed = value;
  } else {
    return false;
  }
  return true;
}

// The keys of a hunt's choices and their ranges.
std::optional<int> ChoiceIn(std::string_view key, std::string_view value) {
  // Each choice key with its highest number; all start at 1, so "area = 0" is refused, and so is
  // "gun = 7".
  const std::array<std::pair<const char*, int>, 3> choices = {
      {{"area", kJournalAreas}, {"dog", kJournalDogs}, {"gun", kJournalGuns}}};
  for (const auto& [name, last] : choices) {
    if (key != name) continue;
    const std::optional<int64_t> number = NumberIn(value, last);
    if (number && *number >= 1) return int(*number);
  }
  return std::nullopt;
}

bool Reader::HuntValue(JournalHunt& hunt, std::string_view key, std::string_view value) {
  if (key == "date") {
    // The date is stored only after its form is checked; a bad date fails the whole file.
    if (!IsJournalDate(value)) return false;
    hunt.Date = value;
    return true;
  }
  if (key == "area" || key == "dog" || key == "gun") {
    // ChoiceIn has already bounded the value to the range of the field the key names, and the
    // conditional below picks that field.
    const std::optional<int> choice = ChoiceIn(key, value);
    if (!choice) return false;
    (key == "area" ? hunt.Area : key == "dog" ? hunt.Dog : hunt.Gun) = *choice;
    return true;
  }
  const std::optional<int64_t> count = NumberIn(value, kJournalMostCount);
  if (!count) return false;
  if (key == "seconds afield") {
    hunt.SecondsAfield = *count;
  } else if (key == "shots fired") {
    hunt.ShotsFired = *count;
  } else if (key == "coveys found") {
    hunt.CoveysFound = *count;
  } else if (key.size() > 7 && key.substr(key.size() - 7) == " bagged") {
    const std::optional<int> species =
        NumberAfter(key.substr(0, key.size() - 7), "species", 0, kJournalSpecies - 1);
    if (!species) return false;
    hunt.BirdsBagged[size_t(*species)] = *count;
  } else {
    return false;
  }
  return true;
}

// A hunt names when, where, with which dog and with which gun, or it is
// not a hunt.
bool Whole(const JournalHunt& hunt) {
  // Zero and empty mean "never set". The value checks never store those for a key that was read,
  // since a date needs its form and choices start at 1.
  return !hunt.Date.empty() && hunt.Area != 0 && hunt.Dog != 0 && hunt.Gun != 0;
}

std::optional<Journal> Reader::Finish() {
  // A [best bag] without all four identifying keys fails the file. With no such section, BestBag
  // keeps its empty Date, which marks that there is no best bag.
  if (bestBag_ && !Whole(journal_.BestBag)) return std::nullopt;
  for (const auto& [number, hunt] : hunts_) {
    if (!Whole(hunt)) return std::nullopt;
    // Gaps in hunt numbers are allowed; hunts are appended in ascending number, which is oldest
    // first as the writer numbers them.
    journal_.Hunts.push_back(hunt);
  }
  return journal_;
}

}  // namespace

bool IsJournalDate(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00 00:00";
  if (text.size() != kForm.size()) return false;
  for (size_t at = 0; at < kForm.size(); ++at) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[at])) != 0;
    // Each '0' in the form stands for any digit, and every other character must match exactly. So
    // "0000-00-00 00:00" itself passes, which kJournalNoDate relies on.
    if (kForm[at] == '0' ? !digit : text[at] != kForm[at]) return false;
  }
  return true;
}

std::string FormatJournalText(const Journal& journal) {
  // Every area, species, gun and dog section is written, even when all its counts are zero.
  std::string text = kHeading;
  for (int area = 1; area <= kJournalAreas; ++area) {
    const AreaJournal& entry = journal.Areas[size_t(area - 1)];
    PutSection(text, AreaName(area), Numbered("area", area));
    PutLine(text, "hunts", entry.Hunts);
    PutLine(text, "seconds afield", entry.SecondsAfield);
  }
  for (int species = 0; species < kJournalSpecies; ++species) {
    const SpeciesJournal& entry = journal.Species[size_t(species)];
    PutSection(text, SpeciesName(species), Numbered("species", species));
    PutLine(text, "coveys flushed", entry.CoveysFlushed);
    PutLine(text, "birds seen", entry.BirdsSeen);
    PutLine(text, "birds bagged", entry.BirdsBagged);
  }
  for (int gun = 1; gun <= kJournalGuns; ++gun) {
    const GunJournal& entry = journal.Guns[size_t(gun - 1)];
    PutSection(text, GunName(gun), Numbered("gun", gun));
    PutLine(text, "shots fired", entry.ShotsFired);
    PutLine(text, "birds hit", entry.BirdsHit);
  }
  for (int dog = 1; dog <= kJournalDogs; ++dog) {
    const DogJournal& entry = journal.Dogs[size_t(dog - 1)];
    PutSection(text, DogName(dog), Numbered("dog", dog));
    PutLine(text, "hunts", entry.Hunts);
    PutLine(text, "coveys found", entry.CoveysFound);
    PutLine(text, "coveys pointed", entry.CoveysPointed);
  }
  // A best bag that is not recordable is left out entirely; reading then leaves BestBag with an
  // empty Date.
  if (Recordable(journal.BestBag)) {
    PutSection(text, "The best bag: " + HuntSummaryText(journal.BestBag), "best bag");
    PutHunt(text, journal.BestBag);
  }
  // Pointers into journal.Hunts, which is not changed while they are in use.
  std::vector<const JournalHunt*> hunts;
  for (const JournalHunt& hunt : journal.Hunts) {
    if (Recordable(hunt)) hunts.push_back(&hunt);
  }
  // Only the newest kJournalHuntsKept recordable hunts are written. With 23 recordable hunts,
  // first is 3, and they are numbered hunt 1 to hunt 20, which fits the reader's range.
  const size_t first =
      hunts.size() > size_t(kJournalHuntsKept) ? hunts.size() - kJournalHuntsKept : 0;
  for (size_t at = first; at < hunts.size(); ++at) {
    PutSection(text, HuntSummaryText(*hunts[at]), Numbered("hunt", int(at - first + 1)));
    PutHunt(text, *hunts[at]);
  }
  return text;
}

std::optional<Journal> ParseJournalText(std::string_view text) {
  // A byte-order mark, as some editors put at the start of a text file.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark is removed only at the very start of the text.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  Reader reader;
  while (!text.empty()) {
    // A last line without '\n' is still read, and a trailing '\n' ends the loop without an extra
    // empty line. The first line Reader refuses rejects the whole text.
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (!reader.Line(line)) return std::nullopt;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return reader.Finish();
}
