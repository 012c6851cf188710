// Runs in the page before the game starts. The data folder (SDL's preference folder under /libsdl)
// lives in IndexedDB: it is loaded before main, and copied back after every save, so a reload or a
// closed tab keeps the game. Under node the game sees the real file system and none of this runs.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.NM_ASSETS = '/assets';
  if (typeof window === 'undefined') return;
  var folder = '/libsdl';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('nm-storage');
  FS.syncfs(true, function (err) {
    if (err) console.error('numbermerge: the saved game cannot be read from the browser storage: ' + err);
    removeRunDependency('nm-storage');
  });
  var busy = false;
  var again = false;
  Module.nmFlush = function () {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('numbermerge: the game cannot be stored in the browser storage: ' + err);
      Module.nmFlushes = (Module.nmFlushes || 0) + 1;
      if (again) {
        again = false;
        Module.nmFlush();
      }
    });
  };
});
