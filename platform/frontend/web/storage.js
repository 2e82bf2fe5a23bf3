// Put in front of the game's code: the game's home folder, where its settings and recordings
// live, is kept in the browser's persistent storage (IndexedDB). It is read in before the game
// starts and written back each time the game has completed a file (Module.nlKeepFiles). One
// write-back is one IndexedDB transaction holding every changed file whole, so a reload finds
// the old or the new file, never a part of one.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const home = '/home/web_user';
  FS.mount(IDBFS, {}, home);
  addRunDependency('nl-storage');
  FS.syncfs(true, (err) => {
    if (err)
      console.log('[warning] the browser keeps nothing for this page (' + err + '): settings last until it is closed');
    removeRunDependency('nl-storage');
  });
});

// The game's writes are whole by the time it calls this, and run between frames: a write-back
// asked for while one is under way follows it.
let nlSyncing = false;
let nlSyncAgain = false;
Module.nlKeepFiles = () => {
  if (nlSyncing) {
    nlSyncAgain = true;
    return;
  }
  nlSyncing = true;
  FS.syncfs(false, (err) => {
    nlSyncing = false;
    console.log(err ? '[warning] the browser storage was not written: ' + err
                    : '[info] saved in the browser storage');
    if (nlSyncAgain) {
      nlSyncAgain = false;
      Module.nlKeepFiles();
    }
  });
};
