#include "engine/platform/web/page.h"

#include <emscripten.h>

#include <utility>

#include "engine/core/log.h"

namespace Engine::Page {

namespace {

struct Callbacks {
    std::function<void(bool)> savesRead;
    std::function<void(bool)> savesClaimed;
    std::function<void(bool)> visibility;
    std::function<std::string(std::string_view)> answer;
    std::string lastAnswer;
};

Callbacks& Waiting() {
    static Callbacks callbacks;
    return callbacks;
}

// The JavaScript of the page's side, which the formatter would break: it is read as written.
// clang-format off

// The page's own state lives in Module.moxaland, so that a second look at it finds what the first one left.
//
// The save folder is stored as emscripten's IDBFS stores it, a record for each file and folder below it, so that the
// mount reads it in. But a store goes in one transaction that is asked for at once, from the files as they are at that
// moment, and is committed at once: a page that is closing may not live through the round trips of IDBFS's own, which
// first reads what the store holds. What the store holds is known instead from what was read in and written since.
EM_JS(void, Prepare, (), {
    if (Module.moxaland) return;
    const page = Module.moxaland = {claims: new Set(), folder: null, stored: null};
    page.look = () => {
        const files = {};
        const walk = path => {
            for (const name of FS.readdir(path)) {
                if (name === '.' || name === '..') continue;
                const child = path + '/' + name;
                const stat = FS.stat(child);
                files[child] = stat;
                if (FS.isDir(stat.mode)) walk(child);
            }
        };
        walk(page.folder);
        return files;
    };
    page.store = () => {
        const db = IDBFS.dbs[page.folder];
        if (!page.stored || !db || ABORT) return;
        const files = page.look();
        const stored = new Map();
        const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        for (const path in files) {
            const stat = files[path];
            stored.set(path, stat.mtime.getTime());
            if (page.stored.get(path) === stat.mtime.getTime()) continue;
            const entry = {timestamp: stat.mtime, mode: stat.mode};
            if (FS.isFile(stat.mode)) entry.contents = MEMFS.getFileDataAsTypedArray(FS.lookupPath(path).node);
            store.put(entry, path);
        }
        for (const path of page.stored.keys()) {
            if (!(path in files)) store.delete(path);
        }
        transaction.oncomplete = () => { page.stored = stored; };
        transaction.onerror = event => {
            event.preventDefault();
            _moxaland_log_warning(allocateUTF8('cannot save to the browser: ' + transaction.error));
        };
        if (transaction.commit) transaction.commit();
    };
});

EM_JS(char*, ReadParameter, (const char* key), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(key));
    return value === null ? 0 : allocateUTF8(value);
});

// A store that cannot be read is never written, so that what it holds is kept.
EM_JS(void, Mount, (const char* folder), {
    const page = Module.moxaland;
    page.folder = UTF8ToString(folder);
    const read = error => {
        if (error) {
            _moxaland_log_warning(allocateUTF8('cannot read the saves in the browser: ' + error));
        } else {
            page.stored = new Map();
            const files = page.look();
            for (const path in files) page.stored.set(path, files[path].mtime.getTime());
        }
        _moxaland_saves_read(error ? 0 : 1);
    };
    FS.mkdirTree(page.folder);
    try {
        FS.mount(IDBFS, {}, page.folder);
        FS.syncfs(true, read);
    } catch (error) {
        read(error || 'there is no IndexedDB');
    }
});

// The browser's lock manager drops a tab's lock when the tab goes, so none is ever stale; a page that is reloaded may
// find its former self holding it for a moment still, so a refusal is believed only after a few tries. A page served
// over plain HTTP to another machine has no lock manager: its tabs ask each other over a channel instead, and of two
// that ask at once the one with the lower number keeps the folder.
EM_JS(void, Claim, (const char* folder), {
    const path = UTF8ToString(folder);
    const name = 'moxaland saves ' + path;
    const answer = held => {
        if (held) Module.moxaland.claims.add(path);
        _moxaland_saves_claimed(held ? 1 : 0);
    };
    if (navigator.locks) {
        const attempt = triesLeft => navigator.locks.request(name, {ifAvailable: true}, lock => {
            if (lock === null && triesLeft > 0) {
                setTimeout(() => attempt(triesLeft - 1), 250);
                return undefined;
            }
            answer(lock !== null);
            return lock === null ? undefined : new Promise(() => {});
        });
        attempt(8);
        return;
    }
    if (typeof BroadcastChannel === 'undefined') {
        answer(true);
        return;
    }
    const channel = new BroadcastChannel(name);
    const number = Math.random();
    let state = 'asking';
    channel.onmessage = message => {
        const said = message.data;
        if (state === 'holding' && said.ask !== undefined) channel.postMessage({held: true});
        if (state !== 'asking') return;
        if (said.held || (said.ask !== undefined && said.ask < number)) {
            state = 'refused';
            channel.close();
            answer(false);
        }
    };
    channel.postMessage({ask: number});
    setTimeout(() => {
        if (state !== 'asking') return;
        state = 'holding';
        answer(true);
    }, 300);
});

EM_JS(int, Holds, (const char* folder), {
    return Module.moxaland.claims.has(UTF8ToString(folder)) ? 1 : 0;
});

EM_JS(void, Store, (), {
    Module.moxaland.store();
});

// A page that is left may come back from the browser's cache, and is shown again then.
EM_JS(void, ListenToVisibility, (), {
    document.addEventListener('visibilitychange', () => _moxaland_visibility(document.hidden ? 1 : 0));
    window.addEventListener('pagehide', () => _moxaland_visibility(1));
    window.addEventListener('pageshow', () => _moxaland_visibility(document.hidden ? 1 : 0));
});

EM_JS(void, ListenToPlaytest, (), {
    window.moxaland = window.moxaland || {};
    window.moxaland.playtest = line => {
        const text = allocateUTF8(String(line));
        const answer = UTF8ToString(_moxaland_playtest(text));
        _free(text);
        return answer;
    };
});

// The lock lasts while the page is shown: the browser lets go of it when the page is hidden, and it is taken again when
// the page comes back. Where there is no such lock, the screen does as it will.
EM_JS(void, SetScreenAwake, (int awake), {
    const page = Module.moxaland;
    page.keepAwake = awake !== 0;
    const take = () => {
        if (!page.keepAwake || page.wakeLock || document.hidden || !navigator.wakeLock) return;
        page.wakeLock = 'asking';
        navigator.wakeLock.request('screen').then(lock => {
            page.wakeLock = lock;
            lock.addEventListener('release', () => { page.wakeLock = null; });
            if (!page.keepAwake) lock.release();
        }, () => { page.wakeLock = null; });
    };
    if (!page.followsWake) {
        page.followsWake = true;
        document.addEventListener('visibilitychange', take);
    }
    if (page.keepAwake) take();
    else if (page.wakeLock && page.wakeLock !== 'asking') page.wakeLock.release();
});

EM_JS(void, Reveal, (), {
    document.body.classList.add('playing');
});

EM_JS(void, SetMark, (const char* name), {
    const key = UTF8ToString(name);
    window.moxaland = window.moxaland || {};
    if (window.moxaland[key] !== undefined) return;
    window.moxaland[key] = performance.now();
    performance.mark('moxaland ' + key);
});

EM_JS(void, Stop, (const char* message), {
    const text = UTF8ToString(message);
    const shown = document.getElementById('problem');
    if (shown) shown.textContent = text;
    document.body.classList.add('stopped');
});

// clang-format on

}  // namespace

std::optional<std::string> Parameter(std::string_view key) {
    char* value = ReadParameter(std::string(key).c_str());
    if (!value) return std::nullopt;
    std::string text(value);
    free(value);
    return text;
}

void MountSaves(const std::filesystem::path& folder, std::function<void(bool)> done) {
    Prepare();
    Waiting().savesRead = std::move(done);
    Mount(folder.c_str());
}

void ClaimSaves(const std::filesystem::path& folder, std::function<void(bool)> done) {
    Prepare();
    Waiting().savesClaimed = std::move(done);
    Claim(folder.c_str());
}

bool HoldsSaves(const std::filesystem::path& folder) {
    Prepare();
    return Holds(folder.c_str()) != 0;
}

void StoreSaves() {
    Prepare();
    Store();
}

void FollowVisibility(std::function<void(bool)> changed) {
    Waiting().visibility = std::move(changed);
    ListenToVisibility();
}

void Answer(std::function<std::string(std::string_view)> answer) {
    Waiting().answer = std::move(answer);
    ListenToPlaytest();
}

void KeepScreenOn(bool on) {
    Prepare();
    SetScreenAwake(on ? 1 : 0);
}

void ShowGame() { Reveal(); }

void Mark(std::string_view name) { SetMark(std::string(name).c_str()); }

void ShowProblem(std::string_view message) { Stop(std::string(message).c_str()); }

}  // namespace Engine::Page

using Engine::Page::Waiting;

extern "C" {

EMSCRIPTEN_KEEPALIVE void moxaland_log_warning(char* message) {
    Engine::Log::Warning("{}", message);
    free(message);
}

EMSCRIPTEN_KEEPALIVE void moxaland_saves_read(int readable) {
    if (const auto done = std::exchange(Waiting().savesRead, {})) done(readable != 0);
}

EMSCRIPTEN_KEEPALIVE void moxaland_saves_claimed(int held) {
    if (const auto done = std::exchange(Waiting().savesClaimed, {})) done(held != 0);
}

EMSCRIPTEN_KEEPALIVE void moxaland_visibility(int hidden) {
    if (const auto changed = Waiting().visibility) changed(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE const char* moxaland_playtest(const char* line) {
    Waiting().lastAnswer = Waiting().answer ? Waiting().answer(line) : std::string();
    return Waiting().lastAnswer.c_str();
}
}
