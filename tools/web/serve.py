#!/usr/bin/env python3
"""Serves the web build of the game, as a static host would: each file with its type, compressed where it is worth it.

    tools/web/serve.py [--port 8080] [--local] [SITE_FOLDER]

It listens on every interface, so that a phone on the same network can open the game, and prints the addresses to
open; with --local it listens on this machine alone. A port of 0 takes a free one. It answers only for the files of the
site folder. Stop it with Ctrl+C.
"""
import argparse
import functools
import gzip
import http.server
import pathlib
import socket
import subprocess
import sys
import threading

ROOT = pathlib.Path(__file__).resolve().parents[2]
TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".html": "text/html; charset=utf-8",
    ".json": "application/json",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ogg": "audio/ogg",
}
# Files that a host would send compressed; images and sounds are compressed already.
COMPRESSED = {".wasm", ".js", ".mjs", ".html", ".json", ".data", ".webmanifest", ".svg"}


class Compressed:
    """The gzip of each file that is sent, made once and kept while the file stays as it was."""

    def __init__(self):
        self._lock = threading.Lock()
        self._kept = {}

    def of(self, path):
        stat = path.stat()
        key = (stat.st_mtime_ns, stat.st_size)
        with self._lock:
            kept = self._kept.get(path)
            if kept and kept[0] == key:
                return kept[1]
        body = gzip.compress(path.read_bytes(), compresslevel=9, mtime=0)
        with self._lock:
            self._kept[path] = (key, body)
        return body


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    compressed = Compressed()

    def end_headers(self):
        # A new build must reach the page at once, and the game never changes under a running page.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = path / "index.html"
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if path.suffix not in COMPRESSED or not wants_gzip or not path.is_file() or self.headers.get("Range"):
            return super().send_head()
        try:
            body = self.compressed.of(path)
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return _Body(body)

    def log_message(self, format, *args):
        sys.stderr.write("%s %s\n" % (self.address_string(), format % args))


class _Body:
    """What send_head hands to copyfile: the compressed bytes, read once."""

    def __init__(self, body):
        self._body = body

    def read(self, size=-1):
        body, self._body = self._body, b""
        return body

    def close(self):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def server_bind(self):
        # Both IPv4 and IPv6 where the machine has them.
        if self.address_family == socket.AF_INET6:
            self.socket.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 0)
        super().server_bind()


def network_addresses():
    """This machine's IPv4 addresses on its networks, as `hostname -I` lists them, without loopback ones."""
    try:
        listed = subprocess.run(["hostname", "-I"], capture_output=True, text=True, timeout=5).stdout.split()
    except (OSError, subprocess.SubprocessError):
        listed = []
    return [address for address in listed if ":" not in address and not address.startswith("127.")]


def main():
    parser = argparse.ArgumentParser(description="Serves the web build of the game.")
    parser.add_argument("--port", type=int, default=8080, help="the port to listen on; 0 takes a free one")
    parser.add_argument("--local", action="store_true", help="listen on this machine alone")
    parser.add_argument("site", nargs="?", type=pathlib.Path, default=ROOT / "build-web" / "site")
    options = parser.parse_args()
    if not (options.site / "index.html").is_file():
        sys.exit(f"serve: there is no {options.site / 'index.html'}: build the site first (tools/web/build.sh)")

    handler = functools.partial(Handler, directory=str(options.site.resolve()))
    if options.local:
        server = Server(("127.0.0.1", options.port), handler)
    else:
        try:
            Server.address_family = socket.AF_INET6
            server = Server(("::", options.port), handler)
        except OSError:
            Server.address_family = socket.AF_INET
            server = Server(("0.0.0.0", options.port), handler)
    port = server.server_address[1]

    print(f"Serving {options.site}", flush=True)
    print(f"On this machine, open http://localhost:{port}/", flush=True)
    if not options.local:
        addresses = network_addresses()
        for address in addresses:
            print(f"On a phone on the same network, open http://{address}:{port}/", flush=True)
        if not addresses:
            print("This machine has no address on a network, so no phone can reach it.", flush=True)
    print("Stop with Ctrl+C.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
