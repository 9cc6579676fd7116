#!/usr/bin/env python3
"""Checks that every source file includes only what its library builds on.

Reads the library declarations the build wrote (build/layers.tsv, from the
tarmacrush_library calls) and the #include lines of every library's files:
  - a quoted include must name a header of the file's own library or of a
    library it builds on (directly or through those below);
  - an angle include of a third-party header declared by some library
    (HEADERS) may appear only in the libraries that declare it;
  - every .h/.cpp under a library root must belong to a declared library.
Each fault is printed with both folders; the exit status is 1 if any.

Usage: check_layers.py LAYERS_TSV REPO_ROOT
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp')


class Library:
    def __init__(self, fields):
        self.name, self.root, self.folder, uses, headers, excluded = (fields + [''] * 6)[:6]
        self.uses = [u for u in uses.split(',') if u]
        self.headers = [h for h in headers.split(',') if h]
        self.excluded = [e for e in excluded.split(',') if e]

    @property
    def path(self):
        return os.path.join(self.root, self.folder)


def read_layers(tsv):
    libraries = {}
    with open(tsv) as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            lib = Library(line.rstrip('\n').split('\t'))
            libraries[lib.name] = lib
    return libraries


def closure(libraries, name):
    """Every library `name` builds on, itself included."""
    seen, todo = set(), [name]
    while todo:
        n = todo.pop()
        if n in seen or n not in libraries:
            continue
        seen.add(n)
        todo.extend(libraries[n].uses)
    return seen


def owner_of(include, folders):
    """The library whose folder the included path lies in, longest first."""
    for folder, lib in folders:
        if include.startswith(folder + '/'):
            return lib
    return None


def check(libraries, repo):
    faults = []
    with_folder = [lib for lib in libraries.values() if lib.folder]
    folders = sorted(((lib.folder, lib) for lib in with_folder), key=lambda p: -len(p[0]))
    header_owners = {}
    for lib in with_folder:
        for prefix in lib.headers:
            header_owners.setdefault(prefix, []).append(lib)

    for lib in with_folder:
        allowed = closure(libraries, lib.name)
        base = os.path.join(repo, lib.path)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, repo)
                if os.path.relpath(path, base) in lib.excluded:
                    continue
                with open(path, encoding='utf-8') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        kind, target = m.groups()
                        where = f'{rel}:{number}'
                        if kind == '"':
                            other = owner_of(target, folders)
                            if other and other.name not in allowed:
                                faults.append(
                                    f'{where}: {lib.path} includes "{target}" from {other.path}, '
                                    f'but {lib.name} does not build on {other.name} '
                                    f'(add it to USES in the tarmacrush_library call if it should)')
                            continue
                        for prefix, owners in header_owners.items():
                            if target.startswith(prefix) and lib not in owners:
                                only = ', '.join(o.path for o in owners)
                                faults.append(f'{where}: {lib.path} includes <{target}>, '
                                              f'which only {only} may include')

    # Ownership goes by the whole path, since one root may hold another's
    # libraries (server/ holds server/common, server/backend/... and more).
    paths = sorted(((lib.path, lib) for lib in with_folder), key=lambda p: -len(p[0]))
    roots = {lib.root for lib in with_folder}
    for root in sorted(roots):
        for dirpath, _, files in os.walk(os.path.join(repo, root)):
            sources = [f for f in files if f.endswith(SOURCE_SUFFIXES)]
            if not sources:
                continue
            folder = os.path.relpath(dirpath, repo)
            if not owner_of(os.path.join(folder, sources[0]), paths):
                faults.append(f'{folder}: belongs to no library '
                              f'(declare it with tarmacrush_library)')
    return faults


def main(argv):
    if len(argv) != 3 or argv[1] in ('-h', '--help'):
        print(__doc__.strip())
        return 0 if len(argv) == 2 else 2
    faults = check(read_layers(argv[1]), argv[2])
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) cross a layer the build does not allow')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
