// Put in front of the game's code: when main() has returned without handing its frames to the
// browser (a bad flag in ?args=, a scene that does not load), the page says so with what the
// game printed, instead of leaving a still canvas.
Module.postRun = Module.postRun || [];
Module.postRun.push(() => {
  if (!Browser.mainLoop.func)
    Module.nlStartFailed();
});
