#!/usr/bin/python3
"""Runs Radicale with every request it answers profiled, and writes the profile (pstats) at exit.

  radicale_profile.py OUT.prof [RADICALE ARGUMENT...]

Radicale answers each request on a thread of its own, which a profiler started on the main thread never
sees: each request is profiled on its thread, and the threads' profiles are added up when Radicale ends
(SIGTERM).
"""
import atexit
import cProfile
import pstats
import sys
import threading

import radicale.app
import radicale.__main__

out = sys.argv.pop(1)
profiles = []
local = threading.local()
lock = threading.Lock()
answer = radicale.app.Application.__call__


def profiled(self, environ, start_response):
    profile = getattr(local, "profile", None)
    if profile is None:
        profile = local.profile = cProfile.Profile()
        with lock:
            profiles.append(profile)
    profile.enable()
    try:
        return answer(self, environ, start_response)
    finally:
        profile.disable()


def write():
    with lock:
        if profiles:
            stats = pstats.Stats(profiles[0])
            for profile in profiles[1:]:
                stats.add(profile)
            stats.dump_stats(out)


radicale.app.Application.__call__ = profiled
atexit.register(write)
sys.argv[0] = "radicale"
sys.exit(radicale.__main__.run())
