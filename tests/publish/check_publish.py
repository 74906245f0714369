#!/usr/bin/python3
"""Nudgeling --publish against real local calendar servers (Radicale with a password, xandikos without)
and a stub server for what they never do, each read back independently: python3-caldav lists the
collection and recurring-ical-events expands it, and every event's next day must be the list's.

  check_publish.py NUDGELING OCCASION_DB_PY CASE...   cases: radicale xandikos stub atlogin keyring

The keyring case runs inside with_keyring.sh: a D-Bus session of its own with an unlocked GNOME Keyring.
"""
import datetime
import http.server
import importlib.util
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import caldav
import icalendar
import recurring_ical_events

NUDGELING = sys.argv[1]
spec = importlib.util.spec_from_file_location("occasion_db", sys.argv[2])
occasion_db = importlib.util.module_from_spec(spec)
spec.loader.exec_module(occasion_db)

WORK = tempfile.mkdtemp()
CONFIG = os.path.join(os.environ["XDG_CONFIG_HOME"], "zuduza", "zuduza.conf")
STATE = os.path.join(os.environ["XDG_STATE_HOME"], "zuduza", "publish.json")
TODAY = datetime.date(2027, 2, 1)

# Tricky rows and the days from TODAY to each one's next occurrence (28 February stands in for the 29th).
TRICKY = [
    (("Ann", "Birthday", "Feb", "29", "1992", "3"), 27),
    (("Bob", "Wedding", "Mar", "1", "", "0"), 28),
    (('Cé, "Q"', 'Name; day, "x"', "Dec", "24", "1980", "1"), 326),
    (("Zoë 日本", "Geburtstag", "Jan", "31", "", "0"), 364),
]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(port, proc):
    for _ in range(200):
        if proc and proc.poll() is not None:
            sys.exit(f"server ended: {proc.returncode}")
        try:
            socket.create_connection(("127.0.0.1", port), timeout=0.2).close()
            return
        except OSError:
            time.sleep(0.05)
    sys.exit("server never answered")


def configure(**settings):
    os.makedirs(os.path.dirname(CONFIG), exist_ok=True)
    with open(CONFIG, "w") as f:
        f.write("[Publish]\n")
        for key, value in settings.items():
            f.write(f"{key}={value}\n")


def write_list(rows):
    path = os.path.join(WORK, "Zuduza.mdb")
    if os.path.exists(path):
        os.remove(path)
    occasion_db.create(path, rows)


def publish(expect=0):
    run = subprocess.run([NUDGELING, "--publish"], cwd=WORK, capture_output=True, text=True, timeout=60)
    assert run.returncode == expect, (run.returncode, run.stdout, run.stderr)
    return run


def state_bytes():
    try:
        with open(STATE, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def check_read_back(url, expected, auth=None, others=0):
    """The collection as python3-caldav lists it: one event per row, each on the expected day."""
    client = caldav.DAVClient(url, username=auth and auth[0], password=auth and auth[1])
    calendar = caldav.Calendar(client=client, url=url)
    days = {}
    foreign = 0
    for item in calendar.events():
        parsed = icalendar.Calendar.from_ical(item.data)
        event = next(iter(parsed.walk("VEVENT")))
        if not str(event["UID"]).startswith("zuduza-"):
            foreign += 1
            continue
        summary = str(event["SUMMARY"])
        assert summary not in days, f"{summary!r} twice"
        found = recurring_ical_events.of(parsed).between(TODAY, TODAY + datetime.timedelta(days=370))
        days[summary] = min(o["DTSTART"].dt for o in found) - TODAY
    want = {f"{row[0]}'s {row[1]}": datetime.timedelta(days=d) for row, d in expected}
    assert days == want, (days, want)
    assert foreign == others, foreign


class RadicaleLog:
    def __init__(self, path):
        self.path, self.seen = path, 0

    def requests(self):
        """The requests since the last call, counted by verb from the server's own log."""
        with open(self.path) as f:
            lines = f.read().splitlines()[self.seen:]
        self.seen += len(lines)
        counts = {}
        for line in lines:
            m = re.search(r"\[INFO\] (\w+) request for", line)
            if m:
                counts[m.group(1)] = counts.get(m.group(1), 0) + 1
        return counts


def start_radicale(folder, port):
    users = os.path.join(folder, "users")
    with open(users, "w") as f:
        f.write("alice:s3cret\n")
    log = os.path.join(folder, "log")
    proc = subprocess.Popen(["radicale", "--config", "", "--server-hosts", f"127.0.0.1:{port}",
                             "--auth-type", "htpasswd", "--auth-htpasswd-filename", users,
                             "--auth-htpasswd-encryption", "plain", "--auth-delay", "0", "--rights-type",
                             "owner_only", "--storage-filesystem-folder", os.path.join(folder, "collections"),
                             "--logging-level", "info"], stdout=open(log, "a"), stderr=subprocess.STDOUT)
    wait_for(port, proc)
    return proc


def put_foreign(url, auth=None):
    request = urllib.request.Request(url + "someone-else.ics", method="PUT", data=(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//EN\r\nBEGIN:VEVENT\r\nUID:other-1\r\n"
        "DTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270505\r\nSUMMARY:Theirs\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n").encode(), headers={"Content-Type": "text/calendar"})
    if auth:
        manager = urllib.request.HTTPPasswordMgrWithDefaultRealm()
        manager.add_password(None, url, *auth)
        opener = urllib.request.build_opener(urllib.request.HTTPBasicAuthHandler(manager))
    else:
        opener = urllib.request.build_opener()
    opener.open(request).close()


def case_radicale():
    folder = tempfile.mkdtemp()
    port = free_port()
    proc = start_radicale(folder, port)
    log = RadicaleLog(os.path.join(folder, "log"))
    url = f"http://127.0.0.1:{port}/alice/occasions/"
    auth = ("alice", "s3cret")
    try:
        # As secret-tool prints it: no final newline.
        configure(Url=url, User="alice", PasswordCommand="printf s3cret")
        rows = [row for row, _ in TRICKY]
        write_list(rows)
        first = publish()
        assert "s3cret" not in first.stdout + first.stderr
        check_read_back(url, TRICKY, auth)
        calendar = caldav.Calendar(client=caldav.DAVClient(url, username="alice", password="s3cret"), url=url)
        assert calendar.get_display_name() == "Brightdate occasions"
        log.requests()

        # Someone else's item stays; an edit is a delete and a create, a gone row a delete, a new one a create.
        put_foreign(url, auth)
        edited = [("Ann", "Birthday", "Feb", "29", "1992", "5"), TRICKY[2][0], TRICKY[3][0],
                  ("Eve", "Name day", "Feb", "2", "2001", "0")]
        expected = [(edited[0], 27), TRICKY[2], TRICKY[3], (edited[3], 1)]
        write_list(edited)
        log.requests()
        publish()
        counts = log.requests()
        assert counts.get("PUT") == 2 and counts.get("DELETE") == 2, counts
        check_read_back(url, expected, auth, others=1)

        # Nothing changed: nothing sent but the one listing.
        log.requests()
        publish()
        counts = log.requests()
        assert counts == {"REPORT": 1}, counts

        # A token the server no longer knows: dropped, the whole collection listed once more.
        with open(STATE) as f:
            state = json.load(f)
        state["token"] = "http://radicale.org/ns/sync/" + "0" * 64
        with open(STATE, "w") as f:
            json.dump(state, f)
        publish()
        counts = log.requests()
        assert counts == {"REPORT": 2}, counts
        with open(STATE) as f:
            assert json.load(f)["token"] != state["token"]

        # A wrong password: a clear message, the record untouched, the password never shown.
        before = state_bytes()
        configure(Url=url, User="alice", PasswordCommand="/bin/echo wrong-pw")
        run = publish(expect=1)
        assert "user name or password" in run.stderr and "wrong-pw" not in run.stderr, run.stderr
        assert state_bytes() == before
        configure(Url=url, User="alice")
        run = publish(expect=1)
        assert "Publish/PasswordCommand" in run.stderr, run.stderr

        # The server stopped halfway through a long publish; started again, the next publish ends the work
        # with no event twice and nothing written again that the first one wrote.
        configure(Url=url, User="alice", PasswordCommand="/bin/echo s3cret")
        many = [(f"Person {n}", "Birthday", occasion_db.MONTHS[n % 12], str(n % 28 + 1), "", "0")
                for n in range(400)]
        write_list(edited + many)
        log.requests()
        run = subprocess.Popen([NUDGELING, "--publish"], cwd=WORK, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
        sent = 0
        while sent < 50 and run.poll() is None:
            sent += log.requests().get("PUT", 0)
            time.sleep(0.005)
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        out, err = run.communicate(timeout=60)
        assert run.returncode == 1 and ("cannot be reached" in err or "no answer" in err), (run.returncode, err)
        proc = start_radicale(folder, port)
        log.requests()
        publish()
        counts = log.requests()
        assert 0 < counts.get("PUT", 0) < 400 and "DELETE" not in counts, counts
        client = caldav.DAVClient(url, username="alice", password="s3cret")
        uids = [str(next(iter(icalendar.Calendar.from_ical(item.data).walk("VEVENT")))["UID"])
                for item in caldav.Calendar(client=client, url=url).events()]
        assert len(uids) == len(set(uids)) == 404 + 1, len(uids)

        # Given only the server: the suite's collection in the user's calendar home, found once.
        os.remove(STATE)
        configure(Url=f"http://127.0.0.1:{port}/", User="alice", PasswordCommand="/bin/echo s3cret")
        write_list(rows)
        publish()
        check_read_back(f"http://127.0.0.1:{port}/alice/zuduza/", TRICKY, auth)
        log.requests()
        publish()
        assert log.requests() == {"REPORT": 1}
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(folder)
    os.remove(STATE)
    print("radicale: ok")


def case_xandikos():
    folder = tempfile.mkdtemp()
    port = free_port()
    proc = subprocess.Popen(["xandikos", "-d", os.path.join(folder, "x"), "--defaults", "-l", "127.0.0.1",
                             "-p", str(port)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for(port, proc)
        url = f"http://127.0.0.1:{port}/user/calendars/occasions/"
        configure(Url=url)
        write_list([row for row, _ in TRICKY])
        publish()
        check_read_back(url, TRICKY)
        edited = [TRICKY[0][0], TRICKY[1][0], ("Eve", "Name day", "Feb", "2", "2001", "0")]
        write_list(edited)
        publish()
        check_read_back(url, [TRICKY[0], TRICKY[1], (edited[2], 1)])

        # Given only the server: the suite's collection in the user's calendar home.
        os.remove(STATE)
        configure(Url=f"http://127.0.0.1:{port}/")
        publish()
        check_read_back(f"http://127.0.0.1:{port}/user/calendars/zuduza/", [TRICKY[0], TRICKY[1], (edited[2], 1)])
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(folder)
    os.remove(STATE)
    print("xandikos: ok")


class Stub(http.server.BaseHTTPRequestHandler):
    """A collection at /c/ (or under the home that discovery finds) kept in memory, with the one fault the
    test names."""
    mode = ""
    base = "/c/"
    away = ""  # the other host or port that "principal-away" names
    items = {}
    requests = []
    matches = []  # the If-Match of each DELETE
    first_at = None  # when the first request came (time.monotonic)

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_one(self):
        Stub.requests.append(self.command)
        Stub.first_at = Stub.first_at or time.monotonic()
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        if Stub.mode == "500":
            return self.answer(500)
        if Stub.mode == "stall":
            time.sleep(5)
            return self.answer(500)
        if Stub.mode == "nohome":
            return self.answer(409 if self.command == "MKCALENDAR" else 404)
        if Stub.mode in ("drip", "endless"):
            return self.without_end()
        if Stub.mode == "redirect":
            return self.answer(307, headers=[("Location", f"http://127.0.0.2:{self.server.server_port}/c/")])
        if Stub.mode.startswith(("wellknown", "principal")) and not self.path.startswith(Stub.base):
            return self.discovery()
        name = self.path[len(Stub.base):]
        if self.command == "REPORT":
            return self.answer(501)
        if self.command == "PROPFIND":
            responses = "".join(
                f"<d:response><d:href>{Stub.base}{n}</d:href><d:propstat><d:prop>"
                + ("" if Stub.mode == "noetag" else
                   f"<d:getetag>{'W/' if Stub.mode == 'weaklist' else ''}\"{etag}\"</d:getetag>")
                + "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
                for n, etag in Stub.items.items())
            return self.answer(207, ('<?xml version="1.0"?><d:multistatus xmlns:d="DAV:"><d:response>'
                                     f'<d:href>{Stub.base}</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>'
                                     '<c:calendar xmlns:c="urn:ietf:params:xml:ns:caldav"/>'
                                     '</d:resourcetype></d:prop></d:propstat></d:response>'
                                     + responses + "</d:multistatus>").encode())
        if self.command == "PUT":
            if name in Stub.items or Stub.mode == "conflict":
                return self.answer(412)
            Stub.items[name] = f"e{len(Stub.requests)}"
            headers = [("ETag", f'W/"{Stub.items[name]}"')] if Stub.mode == "weaketag" else []
            return self.answer(201, headers=headers)
        if self.command == "DELETE":
            Stub.matches.append(self.headers.get("If-Match"))
            # If-Match compares strongly: a weak ETag never matches.
            if (self.headers.get("If-Match") or "").startswith("W/"):
                return self.answer(412)
            Stub.items.pop(name, None)
            return self.answer(204)
        if self.command == "GET":
            if name not in Stub.items:
                return self.answer(404)
            return self.answer(200, b"BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", [("ETag", f'W/"{Stub.items[name]}"')])
        return self.answer(405)

    def without_end(self):
        """An answer that never ends: a byte every 0.2 s ("drip"), or as fast as it goes ("endless"); each
        stops by itself after 30 s or 200 MB, or when the client goes."""
        self.send_response(207)
        self.send_header("Content-Type", "application/xml")
        self.end_headers()
        chunk = b"x" if Stub.mode == "drip" else b"<a/>" * 16384
        sent, until = 0, time.monotonic() + 30
        try:
            while time.monotonic() < until and sent < 200 * 1024 * 1024:
                self.wfile.write(chunk)
                self.wfile.flush()
                sent += len(chunk)
                if Stub.mode == "drip":
                    time.sleep(0.2)
        except OSError:
            pass
        self.close_connection = True

    def discovery(self):
        """A server that is no WebDAV at its root, its well-known address sent on to the user's principal
        (on another host in "wellknown-away"), and the calendar home /home/ there; in "principal-away" its
        root names a principal at Stub.away, another host or port."""
        if Stub.mode == "principal-away" and self.path == "/":
            return self.answer(207, (
                '<?xml version="1.0"?><multistatus xmlns="DAV:"><response><href>/</href><propstat><prop>'
                f"<current-user-principal><href>{Stub.away}p/alice/</href></current-user-principal></prop>"
                "<status>HTTP/1.1 200 OK</status></propstat></response></multistatus>").encode())
        if self.path == "/.well-known/caldav":
            host = "127.0.0.2" if Stub.mode == "wellknown-away" else "127.0.0.1"
            return self.answer(301, headers=[("Location", f"http://{host}:{self.server.server_port}/p/alice/")])
        if self.path == "/p/alice/":
            return self.answer(207, (
                '<?xml version="1.0"?><multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">'
                "<response><href>/p/alice/</href><propstat><prop><resourcetype><principal/></resourcetype>"
                "<current-user-principal><href>/p/alice/</href></current-user-principal><C:calendar-home-set>"
                "<href>/home/</href></C:calendar-home-set></prop><status>HTTP/1.1 200 OK</status></propstat>"
                "</response></multistatus>").encode())
        return self.answer(405)

    do_GET = do_REPORT = do_PROPFIND = do_PUT = do_DELETE = do_MKCALENDAR = handle_one


class Away(http.server.BaseHTTPRequestHandler):
    """Another host or port a server may name: it only notes what reaches it, and answers as a principal
    would."""
    seen = []

    def log_message(self, *args):
        pass

    def handle_one(self):
        Away.seen.append((self.server.server_address, self.command, self.headers.get("Authorization")))
        self.send_response(404)
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_GET = do_REPORT = do_PROPFIND = do_PUT = do_DELETE = do_MKCALENDAR = handle_one


def start_stub(host="127.0.0.1", handler=None):
    server = http.server.ThreadingHTTPServer((host, 0), handler or Stub)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://{host}:{server.server_port}/c/"


def case_stub():
    server, url = start_stub()
    rows = [row for row, _ in TRICKY]
    write_list(rows)
    try:
        # No ETag at all: a second publish finds every item by its name and writes none again.
        for mode in ("noetag", "weaketag"):
            Stub.mode, Stub.items, Stub.requests = mode, {}, []
            configure(Url=url)
            publish()
            assert Stub.requests.count("PUT") == 4 and len(Stub.items) == 4, (mode, Stub.requests)
            with open(STATE) as f:
                etags = json.load(f)["items"]
            # A weak ETag from a write is never kept: the one listed afterwards is.
            assert sorted(etags.values()) == sorted(
                "" if mode == "noetag" else f'"{e}"' for e in Stub.items.values()), (mode, etags)
            Stub.requests = []
            publish()
            assert Stub.requests == ["REPORT", "PROPFIND"] if mode == "noetag" else len(Stub.requests) == 2, \
                (mode, Stub.requests)
            os.remove(STATE)

        # Weak ETags in the listing: never sent in If-Match (it compares strongly, so the delete could never
        # succeed); the item is read again and deleted as read.
        Stub.mode, Stub.items, Stub.requests, Stub.matches = "weaklist", {}, [], []
        publish()
        write_list(rows[1:])
        Stub.requests = []
        run = publish()
        assert "0 added, 1 removed, 3 in the collection" in run.stdout, (run.stdout, run.stderr, Stub.requests)
        assert Stub.matches == [None] and "GET" in Stub.requests, (Stub.matches, Stub.requests)
        write_list(rows)
        os.remove(STATE)

        # Every write refused with 412: the inventory once more, then a report, never a loop.
        Stub.mode, Stub.items, Stub.requests = "conflict", {}, []
        run = publish(expect=1)
        assert "changed on the server" in run.stderr, run.stderr
        # The first PROPFIND asks what the URL is: a calendar, so it is used as it is.
        assert Stub.requests == ["PROPFIND", "REPORT", "PROPFIND", "PUT", "PROPFIND", "PUT"], Stub.requests
        os.remove(STATE)

        # Given only the server: its well-known address, the principal, and the suite's collection in the
        # calendar home, found once and kept; a well-known address sent on to another host is refused.
        Stub.mode, Stub.items, Stub.requests, Stub.base = "wellknown", {}, [], "/home/zuduza/"
        configure(Url=url[:-len("c/")])
        publish()
        assert Stub.requests[:3] == ["PROPFIND"] * 3 and len(Stub.items) == 4, Stub.requests
        Stub.requests = []
        publish()
        assert Stub.requests == ["REPORT", "PROPFIND"], Stub.requests
        os.remove(STATE)
        Stub.mode, Stub.items, Stub.requests = "wellknown-away", {}, []
        run = publish(expect=1)
        assert f"another host, 127.0.0.2:{server.server_port}: refused" in run.stderr, run.stderr
        assert state_bytes() is None and not Stub.items, Stub.requests

        # A principal named on another host, or on another port of this one: refused before the user name,
        # the password or anything else goes there, the address named so that the person may give it.
        for host, message in [("127.0.0.2", "another host, 127.0.0.2:{port}: refused"),
                              ("127.0.0.1", "http://127.0.0.1:{port}/p/alice/, another port or scheme")]:
            away, away_url = start_stub(host, Away)
            try:
                Stub.mode, Stub.items, Stub.requests, Stub.away = "principal-away", {}, [], away_url[:-2]
                Away.seen = []
                configure(Url=url[:-len("c/")], User="alice", PasswordCommand="/bin/echo s3cret")
                run = publish(expect=1)
                assert message.format(port=away.server_port) in run.stderr, run.stderr
                assert "s3cret" not in run.stderr and Away.seen == [], (Away.seen, run.stderr)
                assert Stub.requests == ["PROPFIND"] and state_bytes() is None, Stub.requests
            finally:
                away.shutdown()
        Stub.base = "/c/"

        # Failures: each a clear message, nothing recorded.
        for mode, settings, message in [
            ("500", {}, "the server failed (500)"),
            ("stall", {"TimeoutSeconds": "1"}, "did not answer within 1 s"),
            ("redirect", {}, "another host, 127.0.0.2:"),
            # With a timeout of 1 s, each request ends within 4 s however the server sends.
            ("drip", {"TimeoutSeconds": "1"}, "the server did not finish answering within 4 s"),
            ("endless", {}, "the server's answer is larger than 64 MB: refused"),
            ("nohome", {}, "the folder above " + url + " does not exist on the server (409); give the server's address"),
            ("", {"Url": "http://192.0.2.1/c/"}, "plain http is allowed only to this machine"),
        ]:
            Stub.mode, Stub.items, Stub.requests = mode, {}, []
            configure(**{"Url": url, **settings})
            run = publish(expect=1)
            assert message in run.stderr, (mode, run.stderr)
            assert state_bytes() is None, mode
            assert len(Stub.requests) <= (4 if mode == "nohome" else 1), (mode, Stub.requests)
    finally:
        server.shutdown()
    print("stub: ok")


def login_pass(expect):
    """Nudgeling's pass without a screen, so its reminders go to stderr: the stderr lines, each with the
    time it came."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    run = subprocess.Popen([NUDGELING], cwd=WORK, env=env, stderr=subprocess.PIPE, text=True)
    lines = [(line.rstrip("\n"), time.monotonic()) for line in run.stderr]
    assert run.wait(timeout=60) == expect, (run.returncode, lines)
    return lines


def case_atlogin():
    """Publish/AtLogin: the pass publishes once its reminders are told, and tells a failure as its own."""
    server, url = start_stub()
    today = datetime.date.today()
    due = ("Dee", "Birthday", occasion_db.MONTHS[today.month - 1], str(today.day), "", "1")
    write_list([due] + [row for row, _ in TRICKY])
    reminder = "I remembered: Dee's Birthday is Today!"
    try:
        # Off unless chosen: the pass sends nothing.
        Stub.mode, Stub.items, Stub.requests, Stub.first_at = "", {}, [], None
        configure(Url=url)
        assert reminder in [line for line, _ in login_pass(0)]
        assert Stub.requests == [], Stub.requests

        # On: every row published, and not one request before the reminder was told.
        configure(Url=url, AtLogin="true")
        lines = login_pass(0)
        told = [at for line, at in lines if line == reminder]
        assert told and told[0] < Stub.first_at, lines
        assert not [line for line, _ in lines if "publish" in line], lines
        assert Stub.requests.count("PUT") == 5 and len(Stub.items) == 5, Stub.requests

        # A failure: told after the reminders on stderr, status 1, the record as it was; the next pass
        # publishes as if nothing had happened.
        before = state_bytes()
        write_list([due] + [row for row, _ in TRICKY[:2]])
        Stub.mode = "500"
        lines = [line for line, _ in login_pass(1)]
        failure = f"Nudgeling: cannot publish: {url}: the server failed (500)"
        assert reminder in lines and failure in lines and lines.index(reminder) < lines.index(failure), lines
        assert state_bytes() == before
        Stub.mode, Stub.requests = "", []
        login_pass(0)
        assert Stub.requests.count("DELETE") == 2 and len(Stub.items) == 3, Stub.requests
    finally:
        server.shutdown()
    os.remove(STATE)
    print("atlogin: ok")


def files_holding(folder, secret):
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            try:
                with open(path, "rb") as f:
                    if secret.encode() in f.read():
                        found.append(path)
            except OSError:
                pass
    return found


def case_keyring():
    """The password remembered in the keyring (as Brightdate's Publish window keeps it) is the one
    Nudgeling --publish uses, and it never reaches a file, stdout or stderr."""
    folder = tempfile.mkdtemp()
    port = free_port()
    proc = start_radicale(folder, port)
    url = f"http://127.0.0.1:{port}/alice/birthdays/"
    secret = "s3cret"
    try:
        write_list([row for row, _ in TRICKY])
        configure(Url=url, User="alice")
        run = publish(expect=1)
        assert "there is no password for alice" in run.stderr, run.stderr
        # Without a Secret Service at all: a clear failure, at once, never QtKeychain's plain file.
        run = subprocess.run([NUDGELING, "--publish"], cwd=WORK, capture_output=True, text=True, timeout=60,
                             env={**os.environ, "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + folder + "/no-bus"})
        assert run.returncode == 1 and "(the keyring failed: " in run.stderr, run.stderr

        subprocess.run(["secret-tool", "store", "--label", "Zuduza", "server", "Zuduza calendar server",
                        "user", f"alice@{url}", "type", "plaintext"], input=secret, text=True, check=True)
        run = publish()
        check_read_back(url, TRICKY, auth=("alice", secret))
        assert secret not in run.stdout + run.stderr, run
        # The test's home, config, data (the keyring's own file, encrypted) and state folders.
        leaked = files_holding(os.path.dirname(os.environ["HOME"]), secret)
        assert not leaked, leaked
    finally:
        proc.terminate()
        proc.wait()
    print("keyring: ok")


if __name__ == "__main__":
    for case in sys.argv[3:]:
        globals()["case_" + case]()
    shutil.rmtree(WORK)
