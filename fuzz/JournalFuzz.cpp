// Fuzzes the hunting journal's reading with any journal.txt. The file reads
// as records exactly when its text parses and it is within the size limit.
// Records read must be ones the game could have counted, and writing them
// must give a text that reads back the same and is written the same again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/JournalFile.h"
#include "state/JournalText.h"

namespace fs = std::filesystem;

namespace {

// Set once by LLVMFuzzerInitialize and then shared by every run, each of which rewrites
// journal.txt in this folder.
fs::path& Folder() {
  static fs::path folder;
  return folder;
}

void Check(bool condition, const char* broken) {
  CheckFor("journal", condition, broken);
}

// Truncating makes the file hold exactly this input, even after a longer one. A failed write
// aborts, since the read that follows would otherwise test some other file.
void WriteText(const fs::path& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), std::streamsize(text.size()));
  Check(file.good(), "the input could not be written as journal.txt");
}

bool CountInRange(int64_t count) {
  return count >= 0 && count <= kJournalMostCount;
}

// Area, dog and gun are numbered from 1, and the date must pass IsJournalDate. Every count,
// including each bagged figure, must lie within 0 to kJournalMostCount.
bool HuntInRange(const JournalHunt& hunt) {
  bool inRange = IsJournalDate(hunt.Date) && hunt.Area >= 1 && hunt.Area <= kJournalAreas &&
                 hunt.Dog >= 1 && hunt.Dog <= kJournalDogs && hunt.Gun >= 1 &&
                 hunt.Gun <= kJournalGuns && CountInRange(hunt.SecondsAfield) &&
                 CountInRange(hunt.ShotsFired) && CountInRange(hunt.CoveysFound);
  for (int64_t bagged : hunt.BirdsBagged) inRange = inRange && CountInRange(bagged);
  return inRange;
}

// Walks every kind of record in the journal; the best bag is checked only when its date is set.
void CheckRecords(const Journal& journal) {
  for (const AreaJournal& area : journal.Areas) {
    Check(CountInRange(area.Hunts) && CountInRange(area.SecondsAfield),
          "an area count is out of range");
  }
  for (const SpeciesJournal& species : journal.Species) {
    Check(CountInRange(species.CoveysFlushed) && CountInRange(species.BirdsSeen) &&
              CountInRange(species.BirdsBagged),
          "a species count is out of range");
  }
  for (const GunJournal& gun : journal.Guns) {
    Check(CountInRange(gun.ShotsFired) && CountInRange(gun.BirdsHit),
          "a gun count is out of range");
  }
  for (const DogJournal& dog : journal.Dogs) {
    Check(
        CountInRange(dog.Hunts) && CountInRange(dog.CoveysFound) && CountInRange(dog.CoveysPointed),
        "a dog count is out of range");
  }
  Check(journal.Hunts.size() <= size_t(kJournalHuntsKept), "more hunts than are kept");
  for (const JournalHunt& hunt : journal.Hunts) Check(HuntInRange(hunt), "a hunt is out of range");
  Check(journal.BestBag.Date.empty() || HuntInRange(journal.BestBag),
        "the best bag is out of range");
}

}  // namespace

// The private folder is made the program directory once, before any input is tried.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Folder() = MakePrivateFolder("journal");
  SetProgramDirectory(Folder().string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The bytes are used as text exactly as given; no terminator is needed.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  WriteText(Folder() / "journal.txt", input);
  const JournalFileRead read = ReadJournalFile();
  // The expected outcome is worked out apart from the file reader, from the size limit and the
  // text parser alone, and the two must agree both ways.
  const bool readable = size <= kJournalMostBytes && ParseJournalText(input).has_value();
  Check((read.state == JournalFileState::Read) == readable,
        "the file was read when its text does not parse, or the other way round");
  if (read.state != JournalFileState::Read) return 0;
  CheckRecords(read.records);
  // Writing the records, reading that text back and writing again must give equal records and
  // identical text. The text must also stay within the size the reader accepts.
  const std::string written = FormatJournalText(read.records);
  Check(written.size() <= kJournalMostBytes, "the records write a file too large to read");
  const std::optional<Journal> again = ParseJournalText(written);
  Check(again.has_value(), "the records write a text that does not read back");
  Check(*again == read.records, "the records read back different");
  Check(FormatJournalText(*again) == written,
        "the records are written differently the second time");
  return 0;
}
