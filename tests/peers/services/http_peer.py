"""An HTTP (or HTTPS) server for the tests.

Usage: http_peer.py MODE RECORD_FILE [CERT KEY]
MODE "ok" answers every GET and POST with 200; "hang" accepts connections and never answers.
Prints "ready PORT" once it listens on 127.0.0.1. Each request is appended to RECORD_FILE as one
JSON line (method, path, body).
"""
import http.server
import json
import signal
import socket
import ssl
import sys
import threading
import time

mode, record = sys.argv[1:3]
tls = sys.argv[3:5] if len(sys.argv) >= 5 else None


def write(entry):
    with open(record, "a", encoding="utf-8") as f:
        f.write(json.dumps(entry) + "\n")


class Handler(http.server.BaseHTTPRequestHandler):
    def answer(self, body=b""):
        write({"method": self.command, "path": self.path, "body": body.decode("utf-8", "replace")})
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"ok")

    def do_GET(self):
        self.answer()

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        self.answer(self.rfile.read(length))

    def log_message(self, *args):
        pass


signal.signal(signal.SIGTERM, lambda *a: sys.exit(0))

if mode == "hang":
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print("ready", listener.getsockname()[1], flush=True)
    held = []
    while True:
        conn, _ = listener.accept()
        write({"method": "ACCEPT", "path": "", "body": ""})
        held.append(conn)  # kept open, never read or answered
else:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    if tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(tls[0], tls[1])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("ready", server.server_address[1], flush=True)
    server.serve_forever()
