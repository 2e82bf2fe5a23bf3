// The web build in a real browser: Debian's headless chromium (WebGL2 on its SwiftShader
// rasteriser, no GPU) at a phone's size with touch, driven by puppeteer-core. It serves the page
// folder itself and checks, as a player's fingers would:
//   the menu is drawn and no page error comes; PLAY, a level, GO and SKIP reach the house; the
//   level chosen survives a reload; in the house the stick moves the player, the look area
//   turns the view and the pause button pauses; sound starts with the first tap; the credits'
//   link opens in the browser, or as the page's link where tabs are blocked; held upright,
//   the page asks to turn the phone and the game stands still; a game that cannot start, or
//   a page missing its content, says why on the page; and the whole page stays within 2 MB
//   gzipped, what a phone downloads on first opening it.
// Software WebGL draws a few frames a second, so every step waits for a line the game prints
// (its recording or trace, sent to the console); the time limits only end a run gone wrong.
//   node tests/web/run.mjs [PAGE_FOLDER] [--shots FOLDER] [--chromium PATH]
// PAGE_FOLDER defaults to build/web; --shots keeps a screenshot of each step there.
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const options = parseArguments(process.argv.slice(2));
const STEP_MS = 240_000; // one step on a slow machine; a healthy one takes seconds
// Where the controls are at 844 x 390 CSS pixels (the menu's and the house's own layouts).
const PHONE = { width: 844, height: 390 };
const AT = {
  play: [256, 183], levelList: [197, 160], hard: [197, 236], go: [775, 360], skip: [782, 358],
  stick: [120, 278], look: [560, 200], pause: [803, 40], credits: [256, 287], videoChannel: [335, 314],
};
const VIDEO_CHANNEL = 'https://nightlatch.example/videos'; // the build's default (game/CMakeLists.txt)
const HARD = 2; // the stored "Difficulty" of Hard
const PAGE_BUDGET = 2 * 1000 * 1000; // bytes, every file gzipped

function parseArguments(args) {
  const o = { folder: path.join(root, 'build/web'), shots: '', chromium: '/usr/lib/chromium/chromium' };
  for (let i = 0; i < args.length; ++i) {
    const flag = args[i];
    if (flag === '--shots' || flag === '--chromium') {
      if (i + 1 >= args.length) fail(`${flag} needs a value`);
      o[flag.slice(2)] = args[++i];
    } else if (flag.startsWith('--')) {
      fail(`unknown flag "${flag}"`);
    } else {
      o.folder = path.resolve(flag);
    }
  }
  if (!fs.existsSync(path.join(o.folder, 'index.html')))
    fail(`${o.folder} holds no page (index.html): build it with tools/web`);
  if (!fs.existsSync(o.chromium)) fail(`no chromium at ${o.chromium} (apt-get install chromium)`);
  return o;
}

function fail(message) {
  console.error(`tests/web: ${message}`);
  process.exit(2);
}

// The page folder on 127.0.0.1, as a plain static host serves it: no special headers. The file
// named `missing` is answered as not found.
function serve(folder, missing = '') {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.data': 'application/octet-stream' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile() ||
        path.basename(file) === missing) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// One page of the game: its console lines, the JSON ones parsed, and waits on them.
class Game {
  constructor(page, base) {
    this.page = page;
    this.base = base;
    this.lines = [];
    this.errors = [];
    this.waiters = [];
    page.on('console', (m) => this.take(m.text()));
    page.on('pageerror', (e) => this.errors.push(String(e)));
    page.on('error', (e) => this.errors.push('the page crashed: ' + e));
    page.on('requestfailed', (r) => this.errors.push(`${r.url()}: ${r.failure()?.errorText}`));
  }

  take(text) {
    let json = null;
    if (text.startsWith('{')) {
      try { json = JSON.parse(text); } catch { /* a line that only looks like JSON */ }
    }
    if (text.startsWith('page error: ')) this.errors.push(text);
    if (json && json.f !== undefined) this.frame = json.f;
    if (json && json.values) this.trace = json;
    this.lines.push({ text, json });
    for (const w of [...this.waiters]) this.check(w);
  }

  check(w) {
    for (; w.next < this.lines.length; ++w.next) {
      if (w.test(this.lines[w.next])) {
        this.waiters.splice(this.waiters.indexOf(w), 1);
        clearTimeout(w.timer);
        w.resolve(this.lines[w.next]);
        return;
      }
    }
  }

  // The first line from now on (or from line `from`) for which test(line) holds.
  waitFor(what, test, from = this.lines.length) {
    return new Promise((resolve, reject) => {
      const w = { test, next: from, resolve };
      w.timer = setTimeout(() => {
        this.waiters.splice(this.waiters.indexOf(w), 1);
        reject(new Error(`timed out waiting for ${what}; last lines:\n  ` +
          this.lines.slice(-5).map((l) => l.text.slice(0, 300)).join('\n  ')));
      }, STEP_MS);
      this.waiters.push(w);
      this.check(w);
    });
  }

  // Waits until the game has run `count` more frames (recording lines).
  frames(count) {
    const until = (this.frame ?? 0) + count;
    return this.waitFor(`frame ${until}`, (l) => l.json && l.json.f >= until);
  }

  // Waits for a trace line whose values pass test(values).
  traced(what, test) {
    return this.waitFor(what, (l) => l.json && l.json.values && test(l.json.values));
  }

  async open(args) {
    this.frame = undefined;
    await this.page.goto(`${this.base}/?args=${encodeURIComponent(args.join(' '))}`, { waitUntil: 'load' });
  }

  tap([x, y]) { return this.page.touchscreen.tap(x, y); }

  // A finger put down at `from`, moved to `to` and held until held() resolves.
  async drag(from, to, held) {
    const t = this.page.touchscreen;
    await t.touchStart(...from);
    for (let i = 1; i <= 4; ++i)
      await t.touchMove(from[0] + (to[0] - from[0]) * i / 4, from[1] + (to[1] - from[1]) * i / 4);
    try { return await held(); } finally { await t.touchEnd(); }
  }

  async shot(name) {
    const png = await this.page.screenshot({ encoding: 'base64' });
    if (options.shots) {
      fs.mkdirSync(options.shots, { recursive: true });
      fs.writeFileSync(path.join(options.shots, name + '.png'), Buffer.from(png, 'base64'));
    }
    return png;
  }

  // Share of the picture's pixels that are not near black, and how many colours it has, read
  // back by decoding the screenshot in the page itself.
  async picture(name) {
    const png = await this.shot(name);
    return this.page.evaluate(async (data) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const px = g.getImageData(0, 0, img.width, img.height).data;
      let lit = 0;
      const colours = new Set();
      for (let i = 0; i < px.length; i += 4) {
        if (px[i] + px[i + 1] + px[i + 2] > 90) ++lit;
        colours.add((px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | px[i + 2] >> 3);
      }
      return { lit: lit / (px.length / 4), colours: colours.size };
    }, png);
  }

  noErrors(step) {
    if (this.errors.length) throw new Error(`${step}: the page reported errors:\n  ${this.errors.join('\n  ')}`);
  }
}

function expect(ok, message) {
  if (!ok) throw new Error(message);
}

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
const recordArgs = ['--record', '/dev/stdout', '--seed', '3'];
const headerOf = (l) => l.json && l.json.format !== undefined;
const sceneTakesOver = (name) => (l) => l.json && l.json.sceneAt !== undefined && l.json.scene === name;

// The menu: drawn, PLAY, the level list, Hard (saved in the browser), GO, the intro, SKIP, the
// house.
async function menuToHouse(game, report) {
  const header = game.waitFor('the recording header', headerOf);
  await game.open(recordArgs);
  expect(!(await header).text.includes('"Difficulty"'), 'a fresh browser profile already had a stored level');
  await game.frames(30);
  const menu = await game.picture('1-menu');
  expect(menu.lit > 0.2 && menu.colours > 100, `the menu looks blank: ${JSON.stringify(menu)}`);
  game.noErrors('the menu');
  const sound = () => game.page.evaluate(() => window.Module?.SDL2?.audioContext?.state ?? 'no audio');
  expect((await sound()) !== 'running', 'the sound ran before any tap, which browsers do not allow');
  await game.tap(AT.play);
  await game.frames(20);
  expect((await sound()) === 'running', `after the first tap the sound is ${await sound()}, not running`);
  await game.shot('2-setup');
  await game.tap(AT.levelList);
  await game.frames(10);
  const saved = game.waitFor('the level saved in the browser storage', (l) => l.text.includes('saved in the browser storage'));
  await game.tap(AT.hard);
  await saved;
  await game.frames(10);
  await game.tap(AT.go);
  await game.waitFor('the intro', sceneTakesOver('intro'));
  await game.frames(20);
  await game.shot('3-intro');
  const start = Date.now();
  await game.tap(AT.skip);
  await game.waitFor('the house', sceneTakesOver('house'));
  report.houseLoadSeconds = (Date.now() - start) / 1000;
  game.noErrors('menu to house');
}

// After menuToHouse, a reload of the page: the stored level is still Hard.
async function levelKept(game) {
  const again = game.waitFor('the recording header after the reload', headerOf);
  await game.page.reload({ waitUntil: 'load' });
  const stored = (await again).json;
  const level = JSON.stringify(stored).match(/"Difficulty":(\d+)/);
  expect(level && Number(level[1]) === HARD, `after the reload the stored level is ${level ? level[1] : 'missing'}, not Hard (${HARD})`);
  game.noErrors('the reload');
}

// The house from its first frame: the opening ends, then the stick, the look area and pause.
async function houseControls(game, report) {
  const camera = 'Player/Head/Eyes/Camera';
  await game.open(['--scene', '/content/house.json', '--seed', '3', '--layout', '1', '--trace', '/dev/stdout',
                   '--watch', 'Player', '--watch', camera, '--watch', 'Player:CharacterControl.canMove',
                   '--watch', 'Player:CharacterControl.isPaused']);
  const control = await game.traced('control after the opening', (v) => v['Player:CharacterControl.canMove'] === true);
  report.frameMs = await frameTime(game);
  await game.shot('4-house');
  const before = control.json.values;
  const moved = await game.drag(AT.stick, [AT.stick[0], AT.stick[1] - 60], () =>
    game.traced('the player walking', (v) => distance(v.Player.position, before.Player.position) > 0.3));
  report.walked = distance(moved.json.values.Player.position, before.Player.position);
  const look = game.trace.values[camera].forward;
  const turned = await game.drag(AT.look, [AT.look[0] - 150, AT.look[1] + 40], () =>
    game.traced('the view turning', (v) => distance(v[camera].forward, look) > 0.2));
  report.turned = distance(turned.json.values[camera].forward, look);
  await game.tap(AT.pause);
  const paused = await game.traced('the pause', (v) => v['Player:CharacterControl.isPaused'] === true);
  await game.shot('5-paused');
  // Paused, game time stands still while frames go on.
  const still = await game.waitFor('frames while paused', (l) => l.json && l.json.frame >= paused.json.frame + 5);
  expect(still.json.time === paused.json.time, `game time ran on while paused: ${paused.json.time} -> ${still.json.time}`);
  game.noErrors('the house');
}

// Milliseconds a frame takes, measured over the next 2 seconds in the page.
function frameTime(game) {
  return game.page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const tick = () => (performance.now() - start < 2000 ? (++frames, requestAnimationFrame(tick))
                                                         : done((performance.now() - start) / Math.max(frames, 1)));
    requestAnimationFrame(tick);
  }));
}

// The credits panel's video channel link: a new tab with the address; where the browser blocks
// the tab, the page's own link to it.
async function creditsLink(game) {
  await game.open(recordArgs);
  await game.frames(30);
  await game.tap(AT.credits);
  await game.frames(20);
  const browser = game.page.browser();
  const opened = browser.waitForTarget((t) => t.url() === VIDEO_CHANNEL, { timeout: STEP_MS }).then(async (t) => {
    const tab = await t.page();
    await tab?.close();
    return 'a new tab';
  });
  await game.tap(AT.videoChannel);
  console.log(`tests/web: the video channel opened as ${await opened}`);
  await game.frames(10);
  // A browser that blocks the tab: the page offers the address itself, and goes back on a tap.
  await game.page.evaluate(() => { window.open = () => null; });
  await game.tap(AT.videoChannel);
  await game.page.waitForSelector('#link.shown', { timeout: STEP_MS });
  const href = await game.page.$eval('#link-address', (a) => a.href);
  expect(href === VIDEO_CHANNEL, `with the tab blocked the page offers ${href}, not ${VIDEO_CHANNEL}`);
  await game.shot('6-link');
  await game.page.tap('#link-close');
  await game.page.waitForSelector('#link:not(.shown)', { timeout: STEP_MS });
  await game.frames(10);
  game.noErrors('the credits link');
}

// Held upright, the page covers the game with its "turn your phone" screen and the game stands
// still behind it; turned back, the game goes on. Runs on the credits page's recording.
async function upright(game) {
  const shown = () => game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  expect(!(await shown()), 'the "turn your phone" screen shows on a phone held sideways');
  await game.page.setViewport({ width: PHONE.height, height: PHONE.width, isMobile: true, hasTouch: true, isLandscape: false });
  expect(await shown(), 'held upright, the page does not ask to turn the phone');
  const still = game.frame;
  await displayFrames(game, 30);
  expect(game.frame <= still + 1, `the game ran ${game.frame - still} frames behind the "turn your phone" screen`);
  await game.shot('7-upright');
  await game.page.setViewport({ ...PHONE, isMobile: true, hasTouch: true, isLandscape: true });
  await game.frames(5);
}

// Waits for `count` frames of the display (the browser's frame callbacks), whether or not the
// game draws in them.
function displayFrames(game, count) {
  return game.page.evaluate((n) => new Promise((done) => {
    const tick = () => (--n > 0 ? requestAnimationFrame(tick) : done());
    requestAnimationFrame(tick);
  }), count);
}

// Every file of the page gzipped as a server would send it, by file, and the total.
function pageSize(report) {
  report.gzipped = {};
  for (const name of fs.readdirSync(options.folder))
    report.gzipped[name] = zlib.gzipSync(fs.readFileSync(path.join(options.folder, name)), { level: 9 }).length;
  const total = Object.values(report.gzipped).reduce((a, b) => a + b, 0);
  console.log('tests/web: gzipped bytes: ' + JSON.stringify(report.gzipped) + `, ${total} in all`);
  expect(total <= PAGE_BUDGET, `the page is ${total} bytes gzipped, over its ${PAGE_BUDGET}`);
}

// A flag the game does not know: the page shows the game's own message, not a still canvas.
async function badStart(game) {
  await game.open(['--frobnicate']);
  await game.page.waitForSelector('#error.shown', { timeout: STEP_MS });
  const text = await game.page.$eval('#error-text', (e) => e.textContent);
  expect(text.includes('unknown flag "--frobnicate"'), `the page's message does not say why: ${text}`);
  await game.shot('8-bad-start');
}

// A host that lost the content file: the page says the game stopped and which file failed.
async function missingContent(game) {
  const broken = await serve(options.folder, 'nightlatch.data');
  try {
    await game.page.goto(`http://127.0.0.1:${broken.address().port}/`, { waitUntil: 'load' });
    await game.page.waitForSelector('#error.shown', { timeout: STEP_MS });
    const text = await game.page.$eval('#error-text', (e) => e.textContent);
    expect(text.includes('nightlatch.data'), `the page's message does not name the missing file: ${text}`);
  } finally {
    broken.close();
  }
}

async function main() {
  const report = {};
  pageSize(report);
  const server = await serve(options.folder);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nightlatch-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: options.chromium,
    headless: true,
    args: [
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), // root has no sandbox of its own
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-dev-shm-usage', `--user-data-dir=${profile}`,
    ],
  });
  const started = Date.now();
  try {
    const page = await browser.newPage();
    await page.emulate({
      viewport: { ...PHONE, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true },
      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
    });
    const game = new Game(page, `http://127.0.0.1:${server.address().port}`);
    for (const [name, step] of [['menu to house', menuToHouse], ['level kept over a reload', levelKept],
                                ['house controls', houseControls],
                                ['credits link', creditsLink],
                                ['upright', upright], ['bad start', badStart],
                                ['missing content', missingContent]]) {
      const t = Date.now();
      await step(game, report);
      console.log(`tests/web: ${name}: ok (${((Date.now() - t) / 1000).toFixed(0)} s)`);
    }
    console.log(`tests/web: all passed in ${((Date.now() - started) / 1000).toFixed(0)} s; ` +
                `frame ${report.frameMs.toFixed(0)} ms in the house, walked ${report.walked.toFixed(2)} m, ` +
                `view turned by ${report.turned.toFixed(2)}, SKIP to house ${report.houseLoadSeconds.toFixed(1)} s`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`tests/web: FAILED: ${e.message}`);
  process.exit(1);
});
