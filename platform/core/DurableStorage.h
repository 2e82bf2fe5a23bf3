#pragma once
// Files the game owns (the settings, recordings) outlive the process once they are written and
// synced. In the page the files live in memory and are mirrored into the browser's persistent
// storage: keepWrittenFiles() copies them there. On desktop the write already made them durable.

namespace nl {

/// Called after a file was completely written (a settings file renamed into place, a recording
/// closed): in the page, starts copying the game's files to the browser's storage, all or
/// nothing in one transaction, so a reload finds either the old or the new file, never half of
/// one. Does nothing on desktop.
void keepWrittenFiles();

} // namespace nl
