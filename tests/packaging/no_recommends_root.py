#!/usr/bin/python3
"""Builds a root file system holding what `apt-get install --no-install-recommends PACKAGE.deb`
puts on a minimal Debian system: the essential packages and the package's dependencies
(Depends and Pre-Depends, followed to the end), never what any of them only recommends or
suggests. The files come from the packages installed on this machine, so that no network is
needed; a dependency that this machine does not have is an error.

    no_recommends_root.py PACKAGE.deb ROOT     (prints the packages, one a line)
"""
import os
import re
import shutil
import stat
import subprocess
import sys


def query(fields, *packages):
    """dpkg-query's fields of installed packages (all of them when none are named)."""
    form = "\\t".join("${%s}" % f for f in ["Package", "Status"] + fields) + "\\n"
    out = subprocess.run(["dpkg-query", "-W", "-f", form, *packages], check=False,
                         capture_output=True, text=True).stdout
    rows = {}
    for line in out.splitlines():
        cells = line.split("\t")
        if len(cells) == 2 + len(fields) and cells[1].endswith(" installed"):
            rows[cells[0]] = cells[2:]
    return rows


def names(relations):
    """[[alternative, ...], ...] of a Depends field; versions and architectures left out."""
    groups = []
    for item in relations.split(","):
        item = item.strip()
        if not item:
            continue
        groups.append([re.split(r"[\s(:]", alt.strip(), maxsplit=1)[0] for alt in item.split("|")])
    return groups


def closure(start_relations):
    installed = query(["Depends", "Pre-Depends", "Provides", "Essential", "Priority"])
    providers = {}
    for package, (_, _, provides, _, _) in installed.items():
        for group in names(provides):
            providers.setdefault(group[0], []).append(package)
    wanted = [p for p, row in installed.items() if row[3] == "yes"]
    missing = []
    for group in names(start_relations):
        wanted.append(group)
    chosen = set()
    while wanted:
        item = wanted.pop()
        alternatives = item if isinstance(item, list) else [item]
        # apt takes the first alternative it can install; here, the first this machine has.
        pick = None
        for alt in alternatives:
            if alt in installed:
                pick = alt
                break
            if alt in providers:
                pick = sorted(providers[alt])[0]
                break
        if pick is None:
            missing.append(" | ".join(alternatives))
            continue
        if pick in chosen:
            continue
        chosen.add(pick)
        depends, pre_depends = installed[pick][0], installed[pick][1]
        wanted.extend(names(depends + "," + pre_depends))
    return sorted(chosen), missing


def main():
    deb, root = sys.argv[1], sys.argv[2]
    fields = subprocess.run(["dpkg-deb", "-f", deb, "Depends", "Pre-Depends"], check=True,
                            capture_output=True, text=True).stdout
    relations = ",".join(line.split(":", 1)[1] for line in fields.splitlines() if ":" in line)
    packages, missing = closure(relations)
    if missing:
        sys.exit("this machine lacks dependencies of the package: " + ", ".join(sorted(set(missing))))
    files = subprocess.run(["dpkg-query", "-L", *packages], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    listed = sorted({f for f in files if f.startswith("/") and os.path.lexists(f)})
    os.makedirs(root, exist_ok=True)
    # A merged /usr as on this machine: /bin, /lib and the others lead into /usr.
    for name in os.listdir("/"):
        target = os.path.join("/", name)
        if os.path.islink(target) and os.readlink(target).startswith("usr/"):
            os.makedirs(os.path.join(root, os.readlink(target)), exist_ok=True)
            os.symlink(os.readlink(target), os.path.join(root, name))
    listed = [f for f in listed if not os.path.islink(f) or f.count("/") > 1]
    with subprocess.Popen(["tar", "-C", "/", "--no-recursion", "-cf", "-", "-T", "-"],
                          stdin=subprocess.PIPE, stdout=subprocess.PIPE) as pack:
        unpack = subprocess.Popen(["tar", "-C", root, "-xf", "-"], stdin=pack.stdout)
        pack.stdout.close()
        pack.stdin.write("".join(f.lstrip("/") + "\n" for f in listed).encode())
        pack.stdin.close()
        if unpack.wait() != 0 or pack.wait() != 0:
            sys.exit("copying the packages' files failed")
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    # What the maintainer scripts of a real installation make: the users, the library cache,
    # a temporary folder and /dev/null.
    for name in ("passwd", "group"):
        master = os.path.join(root, "usr/share/base-passwd", name + ".master")
        if os.path.exists(master):
            shutil.copyfile(master, os.path.join(root, "etc", name))
    os.makedirs(os.path.join(root, "tmp"), exist_ok=True)
    os.chmod(os.path.join(root, "tmp"), 0o1777)
    os.makedirs(os.path.join(root, "dev"), exist_ok=True)
    null = os.path.join(root, "dev/null")
    try:
        os.mknod(null, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        os.chmod(null, 0o666)
    except OSError:  # without the right to make devices: a plain file in its place
        open(null, "w").close()
        os.chmod(null, 0o666)
    subprocess.run(["ldconfig", "-r", root], check=True)
    print("\n".join(packages))


if __name__ == "__main__":
    main()
