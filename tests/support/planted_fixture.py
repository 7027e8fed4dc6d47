"""Runs a checking script on a fixture tree of planted forms: every line marked "planted: KIND" (after //
or #) must be found as that kind at that file and line, nothing else may be found, and the check must
exit 1. The tests/check-*/run scripts use it; kind_of maps one finding's text to its kind."""
import os
import re
import subprocess
import sys


def run(check, fixture, kind_of, what):
    planted = set()
    for top, _, names in os.walk(fixture):
        for name in names:
            path = os.path.join(top, name)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = re.search(r"(?://|#)\s*planted:\s*(\w+)", line)
                    if m:
                        planted.add((os.path.relpath(path, fixture).replace(os.sep, "/"), number, m.group(1)))
    result = subprocess.run([sys.executable, check, "--root", fixture], capture_output=True, text=True)
    found = set()
    for line in result.stdout.splitlines():
        m = re.match(r"^([^:]+):(\d+): (.*)$", line)
        if m:
            found.add((m.group(1), int(m.group(2)), kind_of(m.group(3))))
    failed = False
    for path, number, kind in sorted(planted - found):
        print("%s:%d: the check misses the planted %s %s" % (path, number, kind, what))
        failed = True
    for path, number, kind in sorted(found - planted):
        print("%s:%d: the check finds %s where nothing is planted" % (path, number, kind))
        failed = True
    if result.returncode != 1:
        print("%s exited %d on the fixture (1 expected)" % (os.path.basename(check), result.returncode))
        failed = True
    if not planted:
        print("no planted %ss in %s" % (what, fixture))
        failed = True
    print("%s fixture: %d planted %s(s), %s" % (os.path.basename(check), len(planted), what,
                                                 "FAILED" if failed else "all found"))
    return 1 if failed else 0
