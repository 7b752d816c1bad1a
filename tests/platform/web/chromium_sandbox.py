"""Whether the test browser can run in Chromium's sandbox.

Chromium refuses its sandbox as root, and an ordinary user has one only where
user namespaces may be made (not in a chroot, nor in many containers) or where
the setuid helper is installed (Debian's chromium-sandbox). Elsewhere it stops
at start-up with "No usable sandbox"; the tests' browser then runs without.
"""
import os
import stat
import subprocess

SETUID_HELPER = "/usr/lib/chromium/chrome-sandbox"


def namespaces_usable():
    """Whether this user can make the namespaces Chromium's sandbox uses."""
    try:
        return subprocess.run(["unshare", "--user", "--pid", "--net", "--fork", "true"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=30).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


def setuid_helper_usable(path=SETUID_HELPER):
    try:
        info = os.stat(path)
    except OSError:
        return False
    return info.st_uid == 0 and bool(info.st_mode & stat.S_ISUID)


def flags():
    """The sandbox flags for the tests' Chromium."""
    if os.geteuid() == 0 or not (namespaces_usable() or setuid_helper_usable()):
        return ["--no-sandbox"]
    return []
