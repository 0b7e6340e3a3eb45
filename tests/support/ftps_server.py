#!/usr/bin/python3
"""A local FTP server for the upload tests: explicit TLS required (unless --plain), one account, its
home a folder the test gives. It prints "PORT <n>" once it listens on 127.0.0.1 (--port, or a free
port) and ends when its standard input closes (the test ended) or after --lifetime seconds. Every
command it receives goes to --log, one a line ("PASS" without its value), with "secure" or "clear" for the control channel.

Faults on request, by remote file name (the last part of the STOR path; "*.cml" names every file
with that ending):
  --drop NAME   the first send of NAME loses its connection after 64 KiB
  --cut NAME    every send of NAME loses its connection after 64 KiB
  --full NAME   every send of NAME is refused with the disk-full reply
  --refuse-once NAME  the first send of NAME is refused, the next ones are taken
  --hang NAME   the first send of NAME is never answered
  --short NAME  the first send of NAME keeps only its first 64 KiB, and is answered as complete
  --full-after NAME  every send of NAME is taken in, then answered with the disk-full reply
  --readonly    every send is refused (the account may only read)
  --silent      accepts every connection and never answers (no greeting, nothing)
"""
import argparse
import os
import socket
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

p = argparse.ArgumentParser()
p.add_argument("--root", required=True)
p.add_argument("--user", required=True)
p.add_argument("--password", required=True)
p.add_argument("--cert")
p.add_argument("--key")
p.add_argument("--log", required=True)
p.add_argument("--plain", action="store_true")
p.add_argument("--readonly", action="store_true")
p.add_argument("--silent", action="store_true")
p.add_argument("--full-after", default="")
p.add_argument("--drop", default="")
p.add_argument("--cut", default="")
p.add_argument("--full", default="")
p.add_argument("--hang", default="")
p.add_argument("--short", default="")
p.add_argument("--refuse-once", default="")
p.add_argument("--lifetime", type=float, default=600)
p.add_argument("--port", type=int, default=0)  # 0: a free one
args = p.parse_args()

log = open(args.log, "a", buffering=1)


def matches(pattern, name):
    if pattern.startswith("*"):
        return name.endswith(pattern[1:])
    return name == pattern

done_once = set()


class DroppingFile:
    """Writes through, but closes the whole session once 64 KiB have arrived."""

    def __init__(self, f, handler):
        self._f, self._handler, self._n = f, handler, 0

    def write(self, data):
        self._n += len(data)
        if self._n > 65536:
            self._handler.close()
            return
        return self._f.write(data)

    def __getattr__(self, name):
        return getattr(self._f, name)


class ShortFile:
    """Keeps the first 64 KiB of what is written and drops the rest without a word."""

    def __init__(self, f):
        self._f, self._n = f, 0

    def write(self, data):
        keep = max(0, min(len(data), 65536 - self._n))
        self._n += len(data)
        if keep:
            self._f.write(data[:keep])
        return len(data)

    def __getattr__(self, name):
        return getattr(self._f, name)


class FullAtEndFile:
    """Takes what is written and keeps none of it; the send is then answered as a full disk."""

    full_at_end = True

    def __init__(self, f):
        self._f = f

    def write(self, data):
        return len(data)

    def __getattr__(self, name):
        return getattr(self._f, name)


class FaultFS(AbstractedFS):
    def open(self, filename, mode):
        f = super().open(filename, mode)
        name = os.path.basename(filename)
        if "w" in mode and matches(args.drop, name) and name not in done_once:
            done_once.add(name)
            return DroppingFile(f, self.cmd_channel)
        if "w" in mode and matches(args.cut, name):
            return DroppingFile(f, self.cmd_channel)
        if "w" in mode and matches(args.full_after, name):
            return FullAtEndFile(f)
        if "w" in mode and matches(args.short, name) and ("short", name) not in done_once:
            done_once.add(("short", name))
            return ShortFile(f)
        return f


def make_handler(base):
    class Handler(base):
        def pre_process_command(self, line, cmd, arg):
            shown = "PASS" if cmd == "PASS" else line
            secure = getattr(self, "_ssl_established", False)
            log.write("%s %s\n" % ("secure" if secure else "clear", shown))
            return super().pre_process_command(line, cmd, arg)

        def ftp_STOR(self, file, mode="w"):
            name = os.path.basename(file)
            if matches(args.refuse_once, name) and ("refuse", name) not in done_once:
                done_once.add(("refuse", name))
                self.respond("451 Local error in processing.")
                return
            if matches(args.full, name):
                self.respond("452 Insufficient storage space.")
                return
            if matches(args.hang, name) and ("hang", name) not in done_once:
                done_once.add(("hang", name))
                return  # never answered
            return super().ftp_STOR(file, mode)

    return Handler


class HandshakingDTP(TLS_DTPHandler):
    """A data channel that lets a client finish its TLS handshake before the transfer command (the
    library's own closes such a channel as idle) and reads everything the TLS layer holds."""

    def readable(self):
        if self._ssl_accepting or self._ssl_want_read:
            return True
        return super().readable()

    def handle_read(self):
        # One read takes one TLS record at most; what the TLS layer holds already decrypted would
        # wait for socket data that never comes, and the end of the file would be lost.
        super().handle_read()
        pending = getattr(self.socket, "pending", None)
        while pending is not None and self.receive and not self._ssl_accepting and pending() > 0:
            super().handle_read()

    def handle_close(self):
        # The library takes a hang-up for the end of the file even while data wait unread.
        if self.receive and self.file_obj is not None and not self._closed:
            try:
                while True:
                    chunk = self.socket.recv(65536)
                    if not chunk:
                        break
                    self.file_obj.write(chunk)
            except Exception:
                pass
        super().handle_close()

    def close(self):
        if self.receive and getattr(self.file_obj, "full_at_end", False) and self._resp and self._resp[0].startswith("226"):
            self._resp = ("452 Insufficient storage space.", self._resp[1])
        super().close()


def watch_stdin():
    sys.stdin.read()
    os._exit(0)


if args.silent:
    # Holds every connection it accepts and says nothing on it.
    listener = socket.socket()
    listener.bind(("127.0.0.1", args.port))
    listener.listen(16)
    threading.Thread(target=watch_stdin, daemon=True).start()
    threading.Timer(args.lifetime, lambda: os._exit(0)).start()
    print("PORT %d" % listener.getsockname()[1], flush=True)
    held = []
    while True:
        conn, _ = listener.accept()
        held.append(conn)
        log.write("clear <connected>\n")


handler = make_handler(FTPHandler if args.plain else TLS_FTPHandler)
if not args.plain:
    handler.certfile = args.cert
    handler.keyfile = args.key
    handler.dtp_handler = HandshakingDTP
    handler.tls_control_required = True
    handler.tls_data_required = True
handler.abstracted_fs = FaultFS
handler.passive_ports = None
handler.banner = "ready"
handler.auth_failed_timeout = 0.1
authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, args.root, perm="elr" if args.readonly else "elradfmw")
handler.authorizer = authorizer

server = FTPServer(("127.0.0.1", args.port), handler)
port = server.socket.getsockname()[1]


threading.Thread(target=watch_stdin, daemon=True).start()
threading.Timer(args.lifetime, lambda: os._exit(0)).start()
print("PORT %d" % port, flush=True)
server.serve_forever(handle_exit=False)
