// Runs in the page before the game starts. The data folder (SDL's preference folder under /libsdl)
// lives in IndexedDB: it is loaded before main, and copied back after every save, so a reload or a
// closed tab keeps the game. Under node the game sees the real file system and none of this runs.
// The page (shell.html) is told through Module.nmSaveState when saving stops or works again, and
// through Module.nmGameEnded when main returns without starting the game (a bad page argument).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.NM_ASSETS = '/assets';
  if (typeof window === 'undefined') return;
  var folder = '/libsdl';
  FS.mkdir(folder);
  var failing = false;
  var tell = function (ok, why) {
    if (ok === !failing) return;
    failing = !ok;
    if (Module.nmSaveState) Module.nmSaveState(ok, why);
  };
  var store = null;
  try { store = window.indexedDB; } catch (e) { store = null; }
  if (!store) {
    // No storage at all (a private window of some browsers): the game plays from memory only.
    Module.nmFlush = function () { tell(false, 'no IndexedDB'); };
    tell(false, 'no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, folder);
  addRunDependency('nm-storage');
  FS.syncfs(true, function (err) {
    if (err) {
      console.error('numbermerge: the saved game cannot be read from the browser storage: ' + err);
      tell(false, String(err));
    }
    removeRunDependency('nm-storage');
  });
  // A connection the browser closed (site data cleared, storage evicted) stays closed: forget it, so the
  // next copy opens a new one and writes every file again.
  var reopen = function () {
    delete IDBFS.dbs[folder];
  };
  var busy = false;
  var again = false;
  var retry = null;
  var copy = function (secondTry) {
    busy = true;
    var finish = function (err) {
      busy = false;
      if (err && !secondTry) {
        reopen();
        copy(true);
        return;
      }
      Module.nmFlushes = (Module.nmFlushes || 0) + 1;
      if (err) {
        console.error('numbermerge: the game cannot be stored in the browser storage: ' + err);
        reopen();
        tell(false, String(err && err.message || err));
        // The browser may allow it again later (space freed, a permission given).
        if (!retry) retry = setTimeout(function () { retry = null; Module.nmFlush(); }, 5000);
      } else {
        Module.nmStored = (Module.nmStored || 0) + 1;
        tell(true, '');
      }
      if (again) {
        again = false;
        Module.nmFlush();
      }
    };
    var answered = false;
    // Emscripten's IndexedDB layer loses a failing transaction's error (and with it the answer) when the
    // connection goes mid-copy: after a while without one, the copy counts as failed.
    var watchdog = setTimeout(function () { done(new Error('no answer from the browser storage')); }, 4000);
    var done = function (err) {
      if (answered) return;
      answered = true;
      clearTimeout(watchdog);
      if (err && FS.syncFSRequests > 0) FS.syncFSRequests = 0;
      finish(err);
    };
    FS.syncfs(false, done);
  };
  Module.nmFlush = function () {
    if (busy) {
      again = true;
      return;
    }
    copy(false);
  };
});
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  // main came back without a frame loop: the game did not start (or ended at once).
  if (typeof window === 'undefined' || Browser.mainLoop.func) return;
  if (Module.nmGameEnded) Module.nmGameEnded(EXITSTATUS);
});
