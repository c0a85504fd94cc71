// The binding files of the folder, each describing one group of classes; RegisterScriptClasses
// runs them in order. Split so that no file compiles every record and row family at once.
#pragma once

namespace data::bind {

// Records of the player's state beside the player and hero records.
void RegisterRecordClasses();
// The hero record, its value sets, the bag and the grouped table views.
void RegisterHeroClasses();
// The store's operations not declared with the first group.
void RegisterStoreOperations();
// The fight result holders and their GameData properties.
void RegisterFightStateClasses();

}  // namespace data::bind
