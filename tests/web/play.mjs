// Plays the browser build in Debian's headless Chromium: serves the built site on localhost, waits
// for the main menu, plays level 1 (its lesson up first) with taps on the canvas, reloads the page and expects level 2
// with the same money (the progress came back from IndexedDB), and saves a screenshot.
//
//   node play.mjs SITE_DIR SCREENSHOT.png [LESSON.png]
//
// SCREENSHOT.png is level 2's menu after the reload; LESSON.png, when given, level 1 with its lesson.
// Prints the first-frame time and exits non-zero with the reason on any failure.

import { createServer } from "node:http";
import { readFile, mkdtemp, rm, access } from "node:fs/promises";
import { constants } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import process from "node:process";
import puppeteer from "puppeteer-core";

const [siteDir, screenshotPath, lessonPath] = process.argv.slice(2);
if (!siteDir || !screenshotPath) {
  console.error("usage: node play.mjs SITE_DIR SCREENSHOT.png [LESSON.png]");
  process.exit(2);
}

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".png": "image/png" };

function serve(root) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(root, name === "/" ? "index.html" : path.normalize(name));
    if (!file.startsWith(path.resolve(root))) { response.writeHead(403).end(); return; }
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function findChromium() {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      try { await access(candidate, constants.X_OK); return candidate; } catch {}
    }
  }
  throw new Error("no chromium on PATH: install Debian's chromium (scripts/setup-deps)");
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
  const server = await serve(path.resolve(siteDir));
  const address = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(path.join(tmpdir(), "liftwell-chromium-"));
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: await findChromium(), headless: true, args,
                                           protocolTimeout: 120000 });
  const failures = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    page.on("console", (m) => { if (m.type() === "error" || m.type() === "warn") console.log(`page: ${m.text()}`); });
    page.on("pageerror", (e) => failures.push(`page error: ${e.message}`));

    const state = () => page.evaluate(() => (typeof liftwellState === "function" && typeof Module !== "undefined"
                                             && Module.calledRun ? liftwellState() : null));
    const shownViews = (s) => Object.values(s?.dump?.shown || {}).flatMap((views) => Object.keys(views));
    async function waitFor(what, test, seconds) {
      const until = Date.now() + seconds * 1000;
      let last = null;
      while (Date.now() < until) {
        if (failures.length) throw new Error(failures.join("; "));
        last = await state();
        if (last && test(last)) return last;
        await sleep(200);
      }
      throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last)}`);
    }
    const canvasOrigin = () => page.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      return { x: r.left, y: r.top };
    });
    async function tapAt(point) {
      const origin = await canvasOrigin();
      await page.touchscreen.tap(origin.x + point.x, origin.y + point.y);
    }
    async function press(view, field) {
      const point = await page.evaluate((v, f) => liftwellPressPoint(v, f), view, field);
      if (point.error) throw new Error(`cannot press ${view}.${field}: ${point.error}`);
      await tapAt(point);
    }
    async function tapFloor(index) {
      const s = await state();
      const point = s.floors[index];
      if (!point) throw new Error(`floor ${index} is not on the screen: ${JSON.stringify(s.floors)}`);
      await tapAt({ x: point[0], y: point[1] });
    }
    const menuUp = (s) => s.ready && shownViews(s).includes("UIMainMenuView");

    await page.goto(address, { waitUntil: "load" });
    const first = await waitFor("the main menu", menuUp, 120);
    const [firstFrameMs, menuMs] = await page.evaluate(() => [window.liftwellFirstFrameMs, performance.now()]);
    console.log(`web: first frame ${Math.round(firstFrameMs)} ms after the page was opened, the menu by ` +
                `${Math.round(menuMs)} ms; menu at level ${first.dump.level.index + 1}`);
    if (first.dump.level.index !== 0) throw new Error(`a fresh profile starts at level ${first.dump.level.index + 1}`);

    await press("UIMainMenuView", "_playButton");
    await waitFor("the level to start", (s) => shownViews(s).includes("UIGameplayView"), 20);
    // A fresh player's first level teaches the taps: its lesson is up before the first one.
    await waitFor("the first level's lesson", (s) => shownViews(s).includes("UITutorialView"), 10);
    await sleep(1000);
    if (lessonPath) await page.screenshot({ path: lessonPath });
    await tapFloor(1);
    await sleep(6000);
    await tapFloor(0);
    await waitFor("the level-completed screen", (s) => shownViews(s).includes("UILevelCompletedView"), 30);
    await sleep(3000);  // the payout counts up before the buttons take presses
    await press("UILevelCompletedView", "_noThanksButton");
    const won = await waitFor("the menu of level 2", (s) => menuUp(s) && s.dump.level.index === 1, 30);
    const money = won.dump.money;
    if (!(money > 0)) throw new Error(`level 1 paid nothing: money ${money}`);
    await waitFor("the saved data to reach IndexedDB", (s) => !s.saving, 20);
    console.log(`web: level 1 won, ${money} coins; reloading`);

    await page.reload({ waitUntil: "load" });
    const back = await waitFor("the main menu after the reload", menuUp, 120);
    if (back.dump.level.index !== 1 || back.dump.money !== money)
      throw new Error(`after the reload: level ${back.dump.level.index + 1} with ${back.dump.money} coins, ` +
                      `expected level 2 with ${money}`);
    await sleep(1500);
    await page.screenshot({ path: screenshotPath });
    console.log(`web: after the reload level 2 with ${money} coins; screenshot ${screenshotPath}`);
  } finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`web test failed: ${e.message}`);
  process.exit(1);
});
