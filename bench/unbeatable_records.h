#pragma once

// Stores records nobody can beat in the settings store, so a game the bench
// loses never stops on the name prompt. Only for a store of the bench's own.
void presetUnbeatableRecords();
