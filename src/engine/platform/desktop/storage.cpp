/*
 * Names the journal mode for preferences on this platform: write-ahead logging.
 */
#include "engine/platform/storage.h"

namespace Engine::Storage {

std::string_view PreferenceJournal() { return "WAL"; }

}  // namespace Engine::Storage
