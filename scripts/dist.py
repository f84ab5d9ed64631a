#!/usr/bin/env python3
"""Packs the release archives: Vantrel-VERSION-win32.zip and -win64.zip, each
with the program and the user's guide in a folder of the same name, and
SHA256SUMS for both.

Usage: dist.py OUT_DIR WIN32_EXE WIN64_EXE

Everything in the archives comes from the commit, so that two builds of one
commit give the same bytes: the version from CMakeLists.txt, the entries'
times from SOURCE_DATE_EPOCH (the commit's time unless set), a fixed order and
fixed permissions."""
import hashlib
import os
import re
import subprocess
import sys
import time
import zipfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
GUIDE_NAME = "Vantrel.txt"


def project_version():
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r"^set\(VANTREL_FILE_VERSION ([0-9.]+)\)$", text, re.MULTILINE)
    if not match:
        raise SystemExit("CMakeLists.txt names no VANTREL_FILE_VERSION")
    return match.group(1)


def source_date_epoch():
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"])
    try:
        commit_time = subprocess.run(["git", "-C", str(SOURCE), "log", "-1", "--format=%ct"],
                                     check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        raise SystemExit(f"no commit to date the archives by; set SOURCE_DATE_EPOCH ({error})")
    return int(commit_time)


def guide(version):
    """The guide for Windows: CRLF lines, and a byte-order mark so that every
    Notepad reads it as UTF-8 rather than in the system's code page."""
    text = (SOURCE / "docs" / "guide.txt").read_text(encoding="utf-8")
    text = text.replace("@VANTREL_FILE_VERSION@", version)
    return b"\xef\xbb\xbf" + text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")


def entry(name, date_time, mode, compression=zipfile.ZIP_DEFLATED):
    info = zipfile.ZipInfo(name, date_time)
    info.create_system = 3  # Unix, so that the permissions below are read
    info.external_attr = mode << 16
    info.compress_type = compression
    return info


def write_archive(path, folder, files, date_time):
    """files: (name, bytes, mode) in the order they are stored."""
    with zipfile.ZipFile(path, "w") as archive:
        archive.writestr(entry(folder + "/", date_time, 0o40755, zipfile.ZIP_STORED), b"")
        for name, data, mode in files:
            archive.writestr(entry(f"{folder}/{name}", date_time, 0o100000 | mode), data,
                             compresslevel=9)


def main(out_dir, win32_exe, win64_exe):
    version = project_version()
    # Zip entries hold local times without a zone: the commit's time in UTC.
    date_time = time.gmtime(max(source_date_epoch(), 315532800))[:6]  # zip starts at 1980
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    sums = []
    for platform, exe in (("win32", win32_exe), ("win64", win64_exe)):
        folder = f"Vantrel-{version}-{platform}"
        archive = out / f"{folder}.zip"
        files = [("Vantrel.exe", Path(exe).read_bytes(), 0o755), (GUIDE_NAME, guide(version), 0o644)]
        partial = archive.with_suffix(".zip.partial")
        write_archive(partial, folder, files, date_time)
        partial.replace(archive)
        sums.append(f"{hashlib.sha256(archive.read_bytes()).hexdigest()}  {archive.name}\n")
        print(archive)
    (out / "SHA256SUMS").write_text("".join(sums), encoding="ascii", newline="\n")
    print(out / "SHA256SUMS")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
