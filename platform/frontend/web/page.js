// The page around the game: the loading text; on the first tap, full screen, landscape and
// sound (browsers allow none of them sooner); links the game opens; and a readable message on
// any error instead of a blank or frozen canvas.
'use strict';

const $ = (id) => document.getElementById(id);

function nlPageError(text) {
  if (!$('error').classList.contains('shown'))
    console.error('page error: ' + text);
  $('error-text').textContent = text;
  $('loading').classList.remove('shown');
  $('error').classList.add('shown');
}
window.addEventListener('error', (e) => nlPageError(e.error && e.error.stack ? String(e.error.stack) : e.message));
window.addEventListener('unhandledrejection', (e) => nlPageError(String(e.reason && e.reason.stack || e.reason)));

if (!document.createElement('canvas').getContext('webgl2'))
  nlPageError('This browser gives the page no WebGL2, which the game draws with. ' +
              'A current Chrome, Firefox or Safari has it; check that hardware acceleration is on.');
$('canvas').addEventListener('webglcontextlost', (e) => {
  e.preventDefault();
  nlPageError('The browser took the graphics away from the page (WebGL context lost).');
});

// A tap, click or key, the events after which a browser lets a page go full screen and play
// sound: on a phone, full screen, then landscape where the browser lets a page lock it; the
// sound starts. Until full screen is granted, each gesture asks again.
let refusalTold = false;
function gesture(e) {
  const root = document.documentElement;
  const touch = matchMedia('(pointer: coarse)').matches;
  const grants = e.type !== 'pointerdown' || e.pointerType === 'mouse'; // a finger's: on lifting
  if (touch && grants && root.requestFullscreen && !document.fullscreenElement) {
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch((err) => {
        if (!refusalTold) console.log('[info] the browser keeps the page as it is: ' + err.message);
        refusalTold = true;
      });
  }
  resumeSound();
}
function resumeSound() {
  const sdl = window.Module && Module.SDL2;
  if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running')
    sdl.audioContext.resume();
}
for (const type of ['pointerdown', 'pointerup', 'keydown'])
  document.addEventListener(type, gesture, { capture: true, passive: true });

for (const id of ['link-close', 'link-address']) // followed or declined, the offer goes
  $(id).addEventListener('click', () => $('link').classList.remove('shown'));

// Held upright, behind the "turn your phone" screen, the game pauses as it does when the page
// loses the focus, and goes on once the phone is turned back.
const upright = matchMedia('(orientation: portrait)');
const followOrientation = () => window.dispatchEvent(new FocusEvent(upright.matches ? 'blur' : 'focus'));
upright.addEventListener('change', followOrientation);

// The game's last lines, for the message when it cannot start.
const printed = [];
function gameLine(text) {
  console.log(text);
  printed.push(text);
  if (printed.length > 8) printed.shift();
}

const query = new URLSearchParams(location.search);
var Module = {
  canvas: $('canvas'),
  // The game's flags, for tests and for trying things: ?args=--scene%20/content/house.json
  arguments: (query.get('args') || '').split(' ').filter(Boolean),
  print: gameLine,
  printErr: gameLine, // the game's log, not errors of the page
  setStatus: (text) => { if (text) $('loading-text').textContent = text.replace(/\(.*\)/, ''); },
  postRun: [() => {
    $('loading').classList.remove('shown');
    if (upright.matches) followOrientation();
  }],
  onAbort: (what) => nlPageError('The game stopped: ' + what),
  // Called by the game with an address of the build's allow-list, from a frame, which is not
  // a tap as far as the browser knows: when it blocks the new tab, the address is offered as a
  // link the next tap follows.
  nlOpenLink: (url) => {
    const tab = window.open(url, '_blank');
    if (tab) {
      tab.opener = null;
      return;
    }
    $('link-address').href = url;
    $('link-address').textContent = url;
    $('link').classList.add('shown');
  },
  nlGameEnded: () => $('ended').classList.add('shown'),
  nlStartFailed: () => nlPageError('The game could not start:\n' + printed.join('\n')),
};
