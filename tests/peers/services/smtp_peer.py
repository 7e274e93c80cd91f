"""A mail server for the tests: STARTTLS and AUTH required, one account.

Usage: smtp_peer.py CERT KEY USER PASSWORD RECORD_FILE
Prints "ready PORT" once it listens on 127.0.0.1. Every accepted message is appended to
RECORD_FILE as one JSON line (envelope sender and recipients, the login used, the raw bytes as
latin-1 text); every refused login as {"refused": login}.
"""
import json
import logging
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

cert, key, user, password, record = sys.argv[1:6]
# Refused handshakes are part of the tests; their tracebacks are not news.
logging.getLogger("mail.log").setLevel(logging.CRITICAL)


def write(entry):
    with open(record, "a", encoding="utf-8") as f:
        f.write(json.dumps(entry) + "\n")


def authenticator(server, session, envelope, mechanism, auth_data):
    if not isinstance(auth_data, LoginPassword):
        return AuthResult(success=False, handled=False)
    login = auth_data.login.decode("utf-8", "replace")
    ok = login == user and auth_data.password.decode("utf-8", "replace") == password
    if not ok:
        write({"refused": login})
    return AuthResult(success=ok, handled=False, auth_data=login)


class Handler:
    async def handle_DATA(self, server, session, envelope):
        write({
            "from": envelope.mail_from,
            "to": envelope.rcpt_tos,
            "login": session.auth_data,
            "tls": session.ssl is not None,
            "data": envelope.original_content.decode("latin-1"),
        })
        return "250 OK"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)
port = free_port()
controller = Controller(Handler(), hostname="127.0.0.1", port=port, tls_context=context,
                        require_starttls=True, auth_required=True, auth_require_tls=True,
                        authenticator=authenticator)
controller.start()
print("ready", port, flush=True)
try:
    while True:
        time.sleep(3600)
except KeyboardInterrupt:
    pass
finally:
    controller.stop()
