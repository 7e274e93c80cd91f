/*
 * Reads and writes the saved preferences directly, with no cached copy, so a getter sees the last
 * value set. The defaults, 1 and 0, apply again after ResetProgress.
 */
#include "shooter/flow/GlobalValue.h"

#include "platform/prefs/PlayerPrefs.h"

int GlobalValue::LevelHighest() {
    return engine::PlayerPrefs::GetInt(kLevelHighestKey, 1);
}

void GlobalValue::SetLevelHighest(int level) {
    engine::PlayerPrefs::SetInt(kLevelHighestKey, level);
}

int GlobalValue::ChooseCharacterID() {
    return engine::PlayerPrefs::GetInt(kChooseCharacterIdKey, 0);
}

void GlobalValue::SetChooseCharacterID(int id) {
    engine::PlayerPrefs::SetInt(kChooseCharacterIdKey, id);
}

void GlobalValue::ResetProgress() {
    engine::PlayerPrefs::DeleteKey(kLevelHighestKey);
    engine::PlayerPrefs::DeleteKey(kChooseCharacterIdKey);
}
