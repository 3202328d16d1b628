#!/usr/bin/env python3
"""Holds the source tree to its layers: every library includes only what lies
below it, the engine's folders include each other without a cycle, and so do
the folders inside one layer (a folder and its subfolders).

Prints each offending include (file, line, what it reaches) and exits 1; with
no argument it reads the tree this file lives in."""
import os
import re
import sys

# Lowest first. A unit may include its own headers and those of any unit with
# a smaller rank; units of one rank may include each other only without a
# cycle (checked below).
RANKS = {
    'platform': 0,
    'core': 1,
    'models': 2,
    'engine/settings': 3, 'engine/hotkeys': 3, 'engine/audio': 3, 'engine/transcription': 3,
    'engine/ai': 3, 'engine/delivery': 3, 'engine/stats': 3,
    'engine/dictation': 4,
    'engine/startup': 5,
    'foundation': 6,
    'hud': 7, 'panel': 7, 'settings': 7,
    'onboarding': 8,
    'app': 9,
}
SOURCE_ROOTS = ('platform', 'core', 'models', 'engine', 'foundation', 'hud', 'panel', 'settings', 'onboarding', 'app')
# Quoted includes, and bracketed ones that name a folder of the tree: a
# project header reached as <onboarding/...> is still an include upward.
INCLUDE = re.compile(r'^\s*#\s*include\s+(?:"([^"]+)"|<((?:' + '|'.join(SOURCE_ROOTS) + r')/[^>]+)>)')


def unit_of(path):
    """The layer a file belongs to: the longest RANKS key that is a folder
    prefix of it, so onboarding/steps belongs to onboarding."""
    folder = os.path.dirname(path)
    best = None
    for unit in RANKS:
        if folder == unit or folder.startswith(unit + '/'):
            if best is None or len(unit) > len(best):
                best = unit
    return best


def scan(root):
    """The includes between units of one rank and between folders of one
    unit, each with where it is first made, and the faults found."""
    edges = {}
    folder_edges = {}
    faults = []
    for top in SOURCE_ROOTS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                # The platform's test doubles and X11 test helpers are not
                # part of the app's layers.
                if path.startswith(('platform/fake/', 'platform/linux/testing/')):
                    continue
                source = unit_of(path)
                if source is None:
                    faults.append(f'{path}: belongs to no layer (add its folder to RANKS)')
                    continue
                with open(os.path.join(root, path), encoding='utf-8') as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        included = match.group(1) or match.group(2)
                        target = unit_of(included)
                        # Every header of the tree is named by its path from
                        # the source root; a bare or relative name would hide
                        # which layer it comes from.
                        if target is None:
                            faults.append(f'{path}:{number}: includes "{included}", which names no layer '
                                          '(include it by its path from the source root)')
                            continue
                        if target == source:
                            here, there = os.path.dirname(path), os.path.dirname(included)
                            if here != there:
                                folder_edges.setdefault(here, {}).setdefault(there, f'{path}:{number}')
                            continue
                        if RANKS[target] > RANKS[source]:
                            faults.append(f'{path}:{number}: {source} includes {included} from above it ({target})')
                        elif RANKS[target] == RANKS[source]:
                            edges.setdefault(source, {}).setdefault(target, f'{path}:{number}')
    return edges, folder_edges, faults


def cycles(edges):
    """Each cycle in a graph of units or folders, as a list of its nodes."""
    found = []
    state = {}
    stack = []

    def visit(unit):
        state[unit] = 'open'
        stack.append(unit)
        for nxt in sorted(edges.get(unit, {})):
            if state.get(nxt) == 'open':
                found.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[unit] = 'done'

    for unit in sorted(edges):
        if unit not in state:
            visit(unit)
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    edges, folder_edges, faults = scan(root)
    for graph in (edges, folder_edges):
        for cycle in cycles(graph):
            where = ', '.join(f'{a} -> {b} at {graph[a][b]}' for a, b in zip(cycle, cycle[1:]))
            faults.append('include cycle: ' + where)
    for fault in faults:
        print('FAIL: ' + fault)
    if faults:
        return 1
    print('layers hold: no include from above, no cycle')
    return 0


if __name__ == '__main__':
    sys.exit(main())
