// The web build's start, as a phone's first visit sees it, over several loads in new browser profiles: the bytes sent
// before the first frame, compressed as tools/web/serve.py sends them (gzip, as a static host would) and as brotli would
// make them, and the time from the navigation to the first frame and to the first interactive frame.
//
//     node bench/web_load.mjs [--runs 5]        (after tools/web/build.sh; npm ci in tests/web)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import * as web from '../tests/web/harness.mjs';

const MegaByte = 1e6;
const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 5;

/// The page's own marks, in milliseconds from the start of the navigation: `firstFrame`, once the game has drawn its
/// first frame, and `interactive`, once its first frame that takes a touch is drawn.
async function marks(page) {
    return web.until('the first interactive frame', () =>
        page.evaluate(() => {
            const game = window.moxaland;
            return game && game.firstFrame && game.interactive
                ? { firstFrame: game.firstFrame, interactive: game.interactive }
                : null;
        }), { timeout: 120000, every: 50 });
}

/// Every file that the page asked for, with the bytes of its body as sent and its time of arrival.
function fetched(page) {
    return page.evaluate(() =>
        [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')].map((entry) => ({
            url: entry.name,
            sent: entry.encodedBodySize,
            size: entry.decodedBodySize,
            start: entry.startTime,
            end: entry.responseEnd,
        })));
}

function brotli(file) {
    const body = fs.readFileSync(file);
    return zlib.brotliCompressSync(body, {
        params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length },
    }).length;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

const server = await web.serve();
const browser = await web.launch();
const loads = [];
try {
    for (let run = 0; run < runs; ++run) {
        const phone = await web.phone(browser);
        await phone.page.goto(server.url);
        const seen = await marks(phone.page);
        loads.push({ ...seen, files: await fetched(phone.page) });
        await phone.context.close();
    }
} finally {
    await browser.close();
    await server.close();
}

// The files of the first load that had started before its first frame.
const first = loads[0];
const before = first.files.filter((file) => file.start < first.firstFrame);
const rows = before.map((file) => {
    const name = decodeURIComponent(new URL(file.url).pathname).replace(/^\//, '') || 'index.html';
    const local = path.join(web.site, name);
    return { name, size: file.size, sent: file.sent, brotli: fs.existsSync(local) ? brotli(local) : file.sent };
});
console.log(`load ${web.loadAverage()}; ${runs} loads in new profiles, served on localhost`);
console.log('\nfiles fetched before the first frame:');
console.log(`${'file'.padEnd(28)}${'size'.padStart(12)}${'gzip, sent'.padStart(14)}${'brotli'.padStart(12)}`);
const mb = (bytes) => `${(bytes / MegaByte).toFixed(2)} MB`;
for (const row of rows) console.log(`${row.name.padEnd(28)}${mb(row.size).padStart(12)}${mb(row.sent).padStart(14)}${mb(row.brotli).padStart(12)}`);
const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
console.log(`${'all'.padEnd(28)}${mb(total('size')).padStart(12)}${mb(total('sent')).padStart(14)}${mb(total('brotli')).padStart(12)}`);
console.log(`bytes sent before the first frame: ${mb(total('sent'))} with gzip, ${mb(total('brotli'))} with brotli (aim: at most 8 MB)`);

const seconds = (key) => loads.map((load) => load[key] / 1000);
const show = (values) => `median ${median(values).toFixed(2)} s (${values.map((v) => v.toFixed(2)).join(', ')})`;
console.log(`\nnavigation to the first frame: ${show(seconds('firstFrame'))} (aim: at most 3 s)`);
console.log(`navigation to the first interactive frame: ${show(seconds('interactive'))} (aim: at most 5 s)`);
console.log(`load ${web.loadAverage()}`);
