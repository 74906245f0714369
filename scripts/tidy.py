#!/usr/bin/env python3
"""Runs clang-tidy over our own sources, each file at most once for the same input.

    python3 scripts/tidy.py BUILD FOLDER... [--no-cache]

A file's result is kept under a key made of everything its analysis reads: the file's preprocessed text
(so a changed header re-checks every file that includes it), its compile flags, .clang-tidy, the header
filter and clang-tidy's version. The clone's own folder is taken out of the text and the flags first, so
that a fresh clone of an unchanged tree finds its results. Only clean results are kept: a finding is
reported again at every run until it is mended. Exits 1 when any file has a finding.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
from pathlib import Path


def tool(*names):
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    sys.exit(f"tidy.py: none of {', '.join(names)} is installed")


def cache_folder():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return Path(base) / "zuduza" / "clang-tidy"


def compile_arguments(entry):
    """The compile command's arguments without the compiler, the output and -c."""
    args = entry["arguments"][1:] if "arguments" in entry else shlex.split(entry["command"])[1:]
    kept = []
    skip = False
    for arg in args:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c" and arg != entry["file"]:
            kept.append(arg)
    return kept


class Analysis:
    def __init__(self, root, build, header_filter, use_cache):
        self.root = root
        self.build = build
        self.header_filter = header_filter
        self.tidy = tool("clang-tidy", "clang-tidy-14")
        # Clang's own preprocessor: it takes the #if branches clang-tidy takes.
        self.preprocessor = tool("clang++", "clang++-14")
        self.cache = cache_folder() if use_cache else None
        version = subprocess.run([self.tidy, "--version"], capture_output=True, text=True, check=True).stdout
        config = (root / ".clang-tidy").read_bytes()
        self.fixed = hashlib.sha256(version.encode() + b"\0" + config + b"\0" + header_filter.encode()).digest()

    def local(self, data: bytes) -> bytes:
        return data.replace(str(self.root).encode(), b"<root>")

    def key(self, entry):
        args = compile_arguments(entry)
        # -w: the compiler's own warnings about flags it does not know would only be noise here.
        preprocessed = subprocess.run(
            [self.preprocessor, "-E", "-w", *args, entry["file"]],
            cwd=entry["directory"],
            capture_output=True,
            check=False,
        )
        if preprocessed.returncode != 0:
            return None  # analysed every time: clang-tidy will say what is wrong
        digest = hashlib.sha256(self.fixed)
        digest.update(self.local(" ".join(args).encode() + b"\0" + entry["file"].encode() + b"\0"))
        digest.update(self.local(preprocessed.stdout))
        return digest.hexdigest()

    def check(self, entry):
        """(file, findings, from_cache)"""
        key = self.key(entry) if self.cache else None
        marker = self.cache / key[:2] / key if key else None
        if marker and marker.exists():
            return entry["file"], "", True
        result = subprocess.run(
            [self.tidy, "-quiet", "-p", str(self.build), entry["file"]],
            capture_output=True,
            text=True,
            check=False,
        )
        noise = re.compile(r"^(\d+ warnings? generated\.|Suppressed \d+ warnings|Use -header-filter|clang-tidy)")
        output = "\n".join(
            line for line in (result.stdout + result.stderr).splitlines() if line.strip() and not noise.match(line)
        )
        if result.returncode == 0 and not output and marker:
            marker.parent.mkdir(parents=True, exist_ok=True)
            marker.touch()
        return entry["file"], output if output or result.returncode == 0 else f"clang-tidy failed ({result.returncode})", False


def main():
    args = [a for a in sys.argv[1:] if a != "--no-cache"]
    if len(args) < 2:
        sys.exit(__doc__)
    use_cache = "--no-cache" not in sys.argv and os.environ.get("ZUDUZA_TIDY_CACHE", "on") != "off"
    root = Path.cwd().resolve()
    build = Path(args[0]).resolve()
    folders = args[1:]
    # .clang-tidy's header filter must name the same folders, so that a run by hand sees the same headers.
    header_filter = "/(" + "|".join(folders) + r")/([a-z]+/)?[a-z0-9_]+\.h$"
    configured = re.search(r"^HeaderFilterRegex: '(.*)'$", (root / ".clang-tidy").read_text(), re.M)
    if not configured or configured.group(1) != header_filter:
        sys.exit(f"tidy.py: .clang-tidy's HeaderFilterRegex should be '{header_filter}'")
    ours = re.compile("^" + re.escape(str(root)) + "/(" + "|".join(folders) + r")/.*\.cpp$")

    entries = [e for e in json.loads((build / "compile_commands.json").read_text()) if ours.match(e["file"])]
    analysis = Analysis(root, build, header_filter, use_cache)
    failed = 0
    cached = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for file, findings, from_cache in pool.map(analysis.check, entries):
            cached += from_cache
            if findings:
                failed += 1
                print(f"== {os.path.relpath(file, root)}\n{findings}", flush=True)
    print(
        f"clang-tidy: {len(entries)} files, {cached} unchanged since a clean analysis, "
        f"{len(entries) - cached} analysed, {failed} with findings"
        + ("" if use_cache else " (cache off)")
    )
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
