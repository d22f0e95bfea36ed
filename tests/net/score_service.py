#!/usr/bin/env python3
"""The reference score service: the game's three resources over HTTP/1.1,
with accounts, challenges and games kept in SQLite.

  score_service.py --db FILE [--port N] [--key KEY] [--log FILE] [--watch FILE] [--fault F]
      Serves on 127.0.0.1 (port 0 picks a free one) and prints "PORT <n>"
      once it listens. Each request is appended to the log as one line:
      method, path, "present" or "absent" for the watched file, and the body.
      The fault "no-challenge" answers every challenge with 503; the fault
      "empty-reply" takes games with an empty 200 reply.
  score_service.py --dump FILE
      Prints every stored game, one line each: user, name and the eleven values.
  score_service.py --check-vectors FILE
      Checks the two rules against the shared test vectors.

Forms are decoded the standard way (a "+" is a blank). A challenge answer
is good for one post only.
"""

import argparse
import hashlib
import hmac
import http.server
import os
import random
import sqlite3
import struct
import sys
import urllib.parse
import zlib

VALUE_FIELDS = ["score", "mode", "diff", "gameTime", "glorpsUsed", "magicGlorps",
                "dropCount", "skullDropCount", "bounceCount", "gameStreak", "dropStreak"]
DEFAULT_KEY = "glorp-brixel-score-service"


def keyed_hash(key, text):
    return hmac.new(key.encode(), text.encode(), hashlib.sha256).digest()


def challenge_answer(key, numbers):
    digest = keyed_hash(key, "challenge " + " ".join(str(n) for n in numbers))
    return "".join(str(n) for n in struct.unpack(">4i", digest[:16]))


def check_value(key, name, values, password):
    text = name + "".join(" " + str(v) for v in values)
    crc = zlib.crc32(text.encode("latin-1")) & 0xFFFFFFFF
    digest = keyed_hash(key, "check %d %d" % (password, crc))
    return struct.unpack(">i", digest[:4])[0]


def int32(text):
    value = int(text)
    if not -2**31 <= value < 2**31:
        raise ValueError(text)
    return value


class Store:
    def __init__(self, path):
        self.db = sqlite3.connect(path)
        self.db.executescript("""
            CREATE TABLE IF NOT EXISTS accounts (user INTEGER PRIMARY KEY AUTOINCREMENT, pass INTEGER);
            CREATE TABLE IF NOT EXISTS challenges (answer TEXT PRIMARY KEY);
            CREATE TABLE IF NOT EXISTS games (user INTEGER, name TEXT, %s);
        """ % ", ".join(f + " INTEGER" for f in VALUE_FIELDS))

    def issue_challenge(self, key):
        numbers = [random.randint(-2**31, 2**31 - 1) for _ in range(4)]
        self.db.execute("INSERT OR IGNORE INTO challenges VALUES (?)", (challenge_answer(key, numbers),))
        self.db.commit()
        return numbers

    def take_challenge(self, answer):
        taken = self.db.execute("DELETE FROM challenges WHERE answer = ?", (answer,)).rowcount == 1
        self.db.commit()
        return taken

    def new_account(self):
        password = random.choice([-1, 1]) * random.randint(1, 2**31 - 1)
        user = self.db.execute("INSERT INTO accounts (pass) VALUES (?)", (password,)).lastrowid
        self.db.commit()
        return user, password

    def password_of(self, user):
        row = self.db.execute("SELECT pass FROM accounts WHERE user = ?", (user,)).fetchone()
        return row[0] if row else None

    def add_game(self, user, name, values):
        self.db.execute("INSERT INTO games VALUES (?, ?, %s)" % ", ".join("?" * len(values)),
                        [user, name] + values)
        self.db.commit()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body):
        data = body.encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(data)
        self.close_connection = True

    def record(self, body):
        options = self.server.options
        if options.log:
            watched = "present" if options.watch and os.path.exists(options.watch) else "absent"
            with open(options.log, "a") as log:
                log.write("%s %s %s %s\n" % (self.command, self.path, watched, body))

    def do_GET(self):
        self.record("")
        if self.path != "/glorp-brixel/challenge.php":
            return self.reply(404, "Not Found")
        if self.server.options.fault == "no-challenge":
            return self.reply(503, "Busy")
        numbers = self.server.store.issue_challenge(self.server.options.key)
        self.reply(200, " ".join(str(n) for n in numbers))

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("latin-1")
        self.record(body)
        try:
            form = urllib.parse.parse_qs(body, keep_blank_values=True, strict_parsing=True, encoding="latin-1")
        except ValueError:
            return self.reply(400, "ERROR")
        if any(len(values) != 1 for values in form.values()):
            return self.reply(400, "ERROR")
        form = {name: values[0] for name, values in form.items()}
        store = self.server.store
        if self.path == "/glorp-brixel/newacct.php":
            if not store.take_challenge(form.get("chalcode", "")):
                return self.reply(403, "ERROR")
            return self.reply(200, "%d %d" % store.new_account())
        if self.path == "/glorp-brixel/newgame.php":
            if not self.take_game(form):
                return self.reply(200, "ERROR")
            return self.reply(200, "" if self.server.options.fault == "empty-reply" else "OK")
        self.reply(404, "Not Found")

    def take_game(self, form):
        store = self.server.store
        try:
            user = int32(form["user"])
            check = int32(form["pass"])
            values = [int32(form[f]) for f in VALUE_FIELDS]
            name = form["name"]
        except (KeyError, ValueError):
            return False
        if not store.take_challenge(form.get("chalcode", "")):
            return False
        password = store.password_of(user)
        if password is None or check != check_value(self.server.options.key, name, values, password):
            return False
        store.add_game(user, name, values)
        return True


def check_vectors(path):
    failures = 0
    key = DEFAULT_KEY
    for line in open(path, encoding="latin-1"):
        fields = line.rstrip("\n").split("\t")
        if fields[0] == "key":
            key = fields[1]
        elif fields[0] == "challenge":
            numbers = [int(n) for n in fields[1].split()]
            failures += challenge_answer(key, numbers) != fields[2]
        elif fields[0] == "check":
            values = [int(n) for n in fields[3].split()]
            failures += check_value(key, fields[2], values, int(fields[1])) != int(fields[4])
    print("vectors: %d failed" % failures)
    return failures == 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--db")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--key", default=DEFAULT_KEY)
    parser.add_argument("--log")
    parser.add_argument("--watch")
    parser.add_argument("--fault", choices=["no-challenge", "empty-reply"])
    parser.add_argument("--dump")
    parser.add_argument("--check-vectors")
    options = parser.parse_args()
    if options.check_vectors:
        return 0 if check_vectors(options.check_vectors) else 1
    if options.dump:
        for row in sqlite3.connect(options.dump).execute("SELECT * FROM games"):
            print(" ".join(str(v) for v in row))
        return 0
    server = http.server.HTTPServer(("127.0.0.1", options.port), Handler)
    server.options = options
    server.store = Store(options.db)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
