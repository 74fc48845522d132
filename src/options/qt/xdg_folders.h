#pragma once
// The folders of the XDG base directory rules that the settings and the user's data are kept
// in. A relative path in XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME or XDG_STATE_HOME is
// invalid and ignored by the rules: IgnoreRelativeXdgFolders removes such a variable from the
// environment, so that the toolkit falls back to the folders below the home folder instead of
// putting the settings below whatever folder the program was started in. Call it at the start
// of main, before the toolkit reads the environment.

namespace wattora {

void IgnoreRelativeXdgFolders();

}  // namespace wattora
