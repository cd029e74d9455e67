#include "dog/Kennel.h"

#include <string>

#include "dog/DogChoice.h"
#include "dog/KennelFile.h"
#include "dog/KennelRecord.h"
#include "platform/Platform.h"
#include "state/GameState.h"

const char* const kKennelNotSavedMessage =
    "Thistlebrook could not save the kennel (kennel.dat). Your dogs' progress in this session "
    "will not be kept.";
const char* const kKennelDamagedMessage =
    "The kennel file kennel.dat was damaged and has been kept as kennel.dat.bad. A new kennel "
    "has been set up.";
const char* const kKennelDamagedNotKeptMessage =
    "The kennel file kennel.dat is damaged and could not be set aside, so it has been left as it "
    "is. A new kennel has been set up for this session; it will not be saved.";

std::string KennelDamagedMessage(const std::string& keptAs) {
  return "The kennel file kennel.dat was damaged and has been kept as " + keptAs +
         ". A new kennel has been set up.";
}

std::string KennelFolderMessage(const std::string& folder) {
  return "There is a folder named kennel.dat in " + folder +
         ", where the kennel file belongs. It has been left as it is. A new kennel has been set "
         "up for this session; it will not be saved while the folder is there.";
}

namespace {

constexpr int16_t kDefaultMouseSensitivity = 10;
constexpr int16_t kLastGun = 6;

// Values that would break the game later (an index into the kennel, a gun
// that does not exist, a speed the dog's moves divide by) are mended; all
// others are taken as stored.
void MendLoadedValues(GameState& game) {
  if (!IsDogNumber(game.DogChoice)) game.DogChoice = kFirstDog;
  if (game.GunChoice < 0 || game.GunChoice > kLastGun) game.GunChoice = 1;
  for (DogRecord& entry : game.Kennel) {
    if (entry.Speed < 1) entry.Speed = 1;
  }
}

void ApplyLoadedSettings(GameState& game) {
  game.Dog = game.Kennel[game.DogChoice - 1];
  if (game.MouseSensitivity == 0) game.MouseSensitivity = kDefaultMouseSensitivity;
  if (game.InvertY == 0) game.InvertY = 1;
  if (game.InvertY == -1) SetValue(game.chkInvertY, 1);
  if (game.InvertY == 1) SetValue(game.chkInvertY, 0);
}

// The damaged file is kept for the player before the default kennel's save
// could replace it. One that cannot be kept aside stays where it is, and is
// not written over this run.
void ReplaceDamagedKennel(GameState& game) {
  const std::string keptAs = SetKennelFileAside();
  game.KennelFileLeftAlone = keptAs.empty();
  ShowMessage(keptAs.empty() ? kKennelDamagedNotKeptMessage : KennelDamagedMessage(keptAs),
              MessageButtons::Ok, MessageIcon::Exclamation);
  SetDefaultKennel(game);
}

// A folder at the kennel's name is the player's: it is neither moved nor
// written over, and the game plays on with a kennel it does not save.
void KennelBesideAFolder(GameState& game) {
  game.KennelFileLeftAlone = true;
  ShowMessage(KennelFolderMessage(SaveDirectory()), MessageButtons::Ok, MessageIcon::Exclamation);
  SetDefaultKennel(game);
}

}  // namespace

void LoadKennelAtStartUp(GameState& game) {
  if (SaveFileExists(kKennelFileName)) {
    DataLoad(game);
  } else {
    SetDefaultKennel(game);
  }
  game.KennelLoaded = true;
}

void DataSave(GameState& game) {
  if (game.KennelFileLeftAlone) return;
  if (WriteKennelFile(PackKennelRecord(game))) return;
  // Play goes on; telling the player once is enough.
  if (game.KennelSaveFailureReported) return;
  game.KennelSaveFailureReported = true;
  ShowMessage(kKennelNotSavedMessage, MessageButtons::Ok, MessageIcon::Exclamation);
}

void DataLoad(GameState& game) {
  KennelRecord bytes{};
  switch (ReadKennelRecord(bytes)) {
    case KennelFileState::Missing:
      SetDefaultKennel(game);
      return;
    case KennelFileState::Folder:
      KennelBesideAFolder(game);
      return;
    case KennelFileState::Damaged:
      ReplaceDamagedKennel(game);
      return;
    case KennelFileState::Record:
      break;
  }
  UnpackKennelRecord(game, bytes);
  MendLoadedValues(game);
  ApplyLoadedSettings(game);
}

void SetDefaultKennel(GameState& game) {
  // Reach, middle skill, speed and range of dogs 1 to 4.
  static const int16_t kSkills[4][4] = {{3, 3, 5, 4}, {3, 4, 6, 4}, {3, 3, 3, 3}, {3, 2, 4, 2}};
  for (int dog = 0; dog < 4; ++dog) {
    game.Kennel[dog].Reach = kSkills[dog][0];
    game.Kennel[dog].MiddleSkill = kSkills[dog][1];
    game.Kennel[dog].Speed = kSkills[dog][2];
    game.Kennel[dog].Range = kSkills[dog][3];
  }
  game.DogChoice = kFirstDog;
  game.GunChoice = 1;
  game.MouseSensitivity = kDefaultMouseSensitivity;
  DataSave(game);
}
