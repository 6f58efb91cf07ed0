"""The documents of the package, made at build time: what the metainfo and the Debian changelog
say of each version, from NEWS.md (its head gives the format), and the compressed manual page.

    package_docs.py releases NEWS.md VERSION DATE
        the <release> elements of the AppStream metainfo, newest first, on standard output;
        fails unless the newest version is VERSION, released on DATE
    package_docs.py changelog NEWS.md PACKAGE MAINTAINER OUT
        the Debian changelog of the native package, compressed into OUT
    package_docs.py gzip IN OUT
        IN compressed into OUT

Files are compressed as Debian's tools compress them: best compression, no name or time stamp.
"""

import gzip
import re
import sys
from datetime import date, datetime, timezone
from email.utils import format_datetime
from xml.sax.saxutils import escape

HEADING = re.compile(r"^## (\S+) \((\d{4}-\d{2}-\d{2})\)$")


def read_news(path):
    """The versions, newest first, as (version, date, changes); each change is the list of
    its lines as NEWS.md wraps them."""
    versions = []
    with open(path, encoding="utf-8") as news:
        for number, line in enumerate(news, 1):
            line = line.rstrip("\n")
            if line.startswith("## "):
                match = HEADING.match(line)
                if not match:
                    sys.exit(f"{path}:{number}: a version heading is '## <version> (<YYYY-MM-DD>)'")
                versions.append((match.group(1), date.fromisoformat(match.group(2)), []))
            elif versions and line.startswith("- "):
                versions[-1][2].append([line[2:].strip()])
            elif versions and versions[-1][2] and line.startswith("  ") and line.strip():
                versions[-1][2][-1].append(line.strip())
    return versions


def releases(path, version, released):
    versions = read_news(path)
    if not versions or versions[0][0] != version or versions[0][1].isoformat() != released:
        newest = f"{versions[0][0]} ({versions[0][1]})" if versions else "nothing"
        sys.exit(f"{path}: the newest version must be {version} ({released}), as CMakeLists.txt "
                 f"sets it, but is {newest}")
    for number, day, changes in versions:
        if not changes:
            sys.exit(f"{path}: version {number} lists no changes")
        print(f'    <release version="{escape(number)}" date="{day.isoformat()}">')
        print("      <description>")
        print("        <ul>")
        for change in changes:
            print(f"          <li>{escape(' '.join(change))}</li>")
        print("        </ul>")
        print("      </description>")
        print("    </release>")


def changelog(path, package, maintainer, out):
    entries = []
    for number, day, changes in read_news(path):
        lines = [f"{package} ({number}) unstable; urgency=medium", ""]
        for change in changes:
            lines.append("  * " + change[0])
            lines.extend("    " + more for more in change[1:])
        # Signed at noon UTC of the release day.
        signed = datetime(day.year, day.month, day.day, 12, tzinfo=timezone.utc)
        lines += ["", f" -- {maintainer}  {format_datetime(signed)}"]
        entries.append("\n".join(lines) + "\n")
    write_gzip("\n".join(entries).encode("utf-8"), out)


def write_gzip(data, out):
    with open(out, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw,
                                                compresslevel=9, mtime=0) as packed:
        packed.write(data)


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "releases":
        releases(*sys.argv[2:])
    elif len(sys.argv) == 6 and sys.argv[1] == "changelog":
        changelog(*sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == "gzip":
        with open(sys.argv[2], "rb") as source:
            write_gzip(source.read(), sys.argv[3])
    else:
        sys.exit(__doc__)
